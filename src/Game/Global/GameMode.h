#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// What the client runs once it has loaded: the game, or one of the standalone battle scenes.
enum class GameMode : std::int32_t {
    Default = 0,
    StandaloneBattle = 1,
    StandaloneBattleDump = 2,
    EndlessRandomBattle = 3,
};

// The name of a mode; the number for a value outside the four.
std::string ToString(GameMode mode);
std::optional<GameMode> ParseGameMode(std::string_view name);

} // namespace Game
