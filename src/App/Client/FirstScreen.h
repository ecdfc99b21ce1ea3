#pragma once

#include "Engine/Tasks/Task.h"

namespace Client {

// The first screen of a windowed game after the start-up: the room map opened at the player's location (the
// first location when the player has none yet). A location that cannot be opened is said and the window stays.
Engine::Task<> OpenPlayerLocation();

} // namespace Client
