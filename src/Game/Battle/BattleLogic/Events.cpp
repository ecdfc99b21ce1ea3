/*
 * Holds the constructors of the event arguments, which store what they are given and refuse a null
 * fighter or ability at once.
 */
#include "Game/Battle/BattleLogic/Events.h"

#include "Game/Battle/BattleLogic/Abilities/AbilityEvents.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

CustomDeathArgs::CustomDeathArgs(std::string animationName, std::shared_ptr<BattleLogic::Projectiles> projectiles)
    : AnimationName(std::move(animationName)), Projectiles(std::move(projectiles))
{
}

DieEvent::DieEvent(CFighter* fighter) : fighter(fighter)
{
    // Fighter() dereferences this pointer without a test, so null has to be stopped here.
    if (!fighter) throw ArgumentNullException("fighter");
}

AbilityExecutingEventArgs::AbilityExecutingEventArgs(BattleLogic::Ability* ability, Phase when,
                                                     std::span<CFighter* const> targets)
    : When(when), Ability(ability), Targets(targets)
{
    if (!ability) throw ArgumentNullException("ability");
}

} // namespace Game::BattleLogic
