#pragma once

#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic::Passives {

// The health lines of the passives that react to hard hits.
class PassiveRules {
public:
    // Whether a hit of hitValue took the owner across one of its lines t, t+t, ... (summed in single
    // precision): the first line at or above its share after the hit, when that line is below 1, and the share
    // before the hit at or above it. A threshold that is not positive has no lines.
    static bool CrossedHealthLine(const CFighter& owner, float threshold, int hitValue);
    // Whether a hit of hitValue took an ally from above the share to at most the share.
    static bool CrossedAllyLine(const CFighter& ally, float share, int hitValue);
};

} // namespace Game::BattleLogic::Passives
