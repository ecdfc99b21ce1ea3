#pragma once

#include "Engine/Tasks/Task.h"

namespace Client {

// The start-up on the local server (local mode): runs the connection start-up against the device's own answers
// (the local-mode phase before it has read the patrol documents and the local quest definitions; the finishing
// phase after it starts the quests) and prints the player it brought (id,
// level, resources, pets, bottles, supplies). The player is saved when the application quits. A failed start-up prints
// its errors and ends the run with 1.
Engine::Task<> RunLocalStartUp();

} // namespace Client
