#include "Game/Global/GameMode.h"

#include <array>
#include <utility>

namespace Game {

namespace {
constexpr std::array<std::pair<GameMode, std::string_view>, 4> names{{
    {GameMode::Default, "Default"},
    {GameMode::StandaloneBattle, "StandaloneBattle"},
    {GameMode::StandaloneBattleDump, "StandaloneBattleDump"},
    {GameMode::EndlessRandomBattle, "EndlessRandomBattle"},
}};
} // namespace

std::string ToString(GameMode mode)
{
    for (const auto& [value, name] : names)
        if (value == mode) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(mode));
}

std::optional<GameMode> ParseGameMode(std::string_view name)
{
    for (const auto& [value, text] : names)
        if (text == name) return value;
    return std::nullopt;
}

} // namespace Game
