#pragma once

#include <cstdint>
#include <span>

#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

class Ability;

// Published by an ability before and after it executes (an execution that fails publishes only Before).
struct AbilityExecutingEventArgs {
    enum class Phase : std::int32_t { Before = 0, After = 1 };

    AbilityExecutingEventArgs(BattleLogic::Ability* ability, Phase when, std::span<CFighter* const> targets);

    Phase When;
    BattleLogic::Ability* Ability;
    // The ability's targets, valid while the event is handled (every execution raises two, so they are not
    // copied).
    std::span<CFighter* const> Targets;
};

} // namespace Game::BattleLogic
