/*
 * Works out from health after a hit, plus the hit's value, whether that hit crossed a health line.
 */
#include "Game/Battle/BattleLogic/Passives/PassiveRules.h"

#include "Game/Battle/BattleLogic/CFighter.h"

namespace Game::BattleLogic::Passives {

namespace {

float ShareBefore(const CFighter& fighter, int hitValue)
{
    return static_cast<float>(fighter.Health() + hitValue) / static_cast<float>(fighter.MaxHealth);
}

} // namespace

bool PassiveRules::CrossedHealthLine(const CFighter& owner, float threshold, int hitValue)
{
    // A threshold of 0 would keep the loop below from ever ending.
    if (!(threshold > 0)) return false;
    const float share = owner.HealthPct();
    // With threshold 0.25, a hit of 10 that leaves 45 of 100 health moves the line to 0.5; the
    // share before was 0.55, so it was crossed.
    float line = threshold;
    while (line < share) line += threshold;
    if (line >= 1) return false;
    return ShareBefore(owner, hitValue) >= line;
}

bool PassiveRules::CrossedAllyLine(const CFighter& ally, float share, int hitValue)
{
    return ally.HealthPct() <= share && ShareBefore(ally, hitValue) > share;
}

} // namespace Game::BattleLogic::Passives
