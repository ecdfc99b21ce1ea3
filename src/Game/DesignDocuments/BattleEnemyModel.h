#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// One enemy of a battle as designers and quests describe it: a kind at a level, with an optional current
// health (absent: full health) and the levels of its abilities and passives in slot order. Level files, quest
// battles, patrols and dungeons all name enemies this way; the rooms turn them into monsters.
//
// Kept to plain data here so that the design documents can read it without the location model.
struct BattleEnemyModel {
    std::string Kind;
    std::int32_t Level = 0;
    std::optional<std::int32_t> Health;
    std::int32_t Stars = 0;
    std::optional<std::vector<std::int32_t>> AbilitiesLevels;
    std::optional<std::vector<std::int32_t>> PassivesLevels;
    std::optional<double> HealthChangedTime;

    friend bool operator==(const BattleEnemyModel&, const BattleEnemyModel&) = default;

    // For logs: "<kind>:<level>: health = <health or empty>, Stars = <stars>".
    std::string ToString() const;
    // The short form "kind[:level[:health]]": level 1 when not given, no health when not given; parts after
    // the third are ignored. Not the inverse of ToString. A level or health that is not a decimal integer is
    // an ArgumentException.
    static BattleEnemyModel FromString(std::string_view text);
};

} // namespace Game
