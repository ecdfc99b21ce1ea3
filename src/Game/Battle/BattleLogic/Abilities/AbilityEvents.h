#pragma once

#include <cstdint>
#include <vector>

#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

class Ability;

// Published by an ability before and after it executes (an execution that fails publishes only Before).
struct AbilityExecutingEventArgs {
    enum class Phase : std::int32_t { Before = 0, After = 1 };

    AbilityExecutingEventArgs(BattleLogic::Ability* ability, Phase when, std::vector<CFighter*> targets);

    Phase When;
    BattleLogic::Ability* Ability;
    std::vector<CFighter*> Targets;
};

} // namespace Game::BattleLogic
