#pragma once

#include <cstdint>

namespace Game::BattleLogic {

// How an ability reaches its target. The numbers are those of the design data and the dumps.
enum class AbilityType : std::int32_t { Range = 0, Melee = 1, Self = 2 };

enum class AbilityTargetType : std::int32_t {
    None = 0,
    All = 1,
    Ally = 2,
    Enemy = 3,
    Enemies = 4,
    Allies = 5,
    EnemyOrAlly = 6,
};

enum class AbilityTargetPriority : std::int32_t { Unset = 0, LessDistance = 1, RangeFirst = 2 };

enum class AbilityCondition : std::int32_t { free_neighbour = 0 };

} // namespace Game::BattleLogic
