#pragma once

#include <memory>

#include "Game/GameData/GameDictionary.h"

namespace Game {

// A hold on the design data. Model objects that keep design rows (class records, configurations, level
// tables) keep the dictionary they took them from, so a replaced dictionary never leaves them reading freed
// rows.
using DictionaryRef = std::shared_ptr<const GameDictionary>;

// The current design data; an InvalidOperationException "GameDictionary is not initialized" without one.
DictionaryRef CurrentDictionary();

} // namespace Game
