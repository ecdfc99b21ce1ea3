/*
 * Basic attacks that deal the ability's plain damage, one that only waits, and a wandering
 * ultimate for summons. The two strikes hand OneShot a handler that deals the damage at the hit,
 * while the waiting and wandering ones are coroutines that hold a shared pointer to their fighter
 * across each suspension. The wandering ultimate runs through the base class's Execute, which does
 * not read the result of Attack.
 */
#include "Game/Battle/BattleLogic/Abilities/Simple.h"

#include <algorithm>
#include <climits>

#include "Game/Battle/BattleLogic/AsyncUtils.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

namespace Simple {

Engine::Task<bool> SimpleMeleeAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        target,
        [this](FighterProjectile& projectile) {
            Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
        },
        std::move(cancellationToken));
}

// Does the same as the melee strike; what sets the two apart comes from their base classes.
Engine::Task<bool> SimpleRangeAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        target,
        [this](FighterProjectile& projectile) {
            Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
        },
        std::move(cancellationToken));
}

const std::vector<std::string>& DoNothingAbility::AttackVariances() const
{
    throw NotImplementedException("Do Nothing Ability has no attacks");
}

// Takes the first enemy as it stands, without a search or a move; null when there is none.
TargetChoice DoNothingAbility::DoTargeting(ITargetsProvider& targetsProvider, const Engine::CancellationToken&)
{
    const auto& enemies = targetsProvider.Enemies();
    return enemies.empty() ? nullptr : enemies.front();
}

Engine::Task<bool> DoNothingAbility::Attack(CFighter&, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    // With no ultimate to wait for there is nothing to wake up for, so the attack lasts until it
    // is cancelled.
    if (owner.Ultimates().empty()) {
        co_await WhenCancelled(cancellationToken);
        co_return false;
    }
    int shortest = INT_MAX;
    for (const auto& ultimate : owner.Ultimates()) shortest = std::min(shortest, ultimate->Cooldown());
    // Waits by the full cooldown lengths, not by the time left: 8000 and 5000 give 5000. A
    // shortest cooldown of 0 becomes 1000, as a zero delay would bring the fighter back here at
    // once, over and over.
    co_return co_await owner.Performer().DelayAsync(shortest == 0 ? 1000 : shortest, cancellationToken, "do_nothing");
}

std::unique_ptr<DefaultAbility> Melee(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<SimpleMeleeAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> Range(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<SimpleRangeAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> DoNothing(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<DoNothingAbility>(std::move(data), owner);
}

} // namespace Simple

namespace Summons {

// Needs no target, so it is always ready; with the empty list the base class does not turn the
// fighter before the walk.
bool RandomMovementAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    targets = TargetsProvider::Empty();
    return true;
}

Engine::Task<bool> RandomMovementAbility::Attack(const std::vector<CFighter*>&,
                                                 Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    for (int i = 0; i < HexesCount; ++i) {
        std::vector<Position> free;
        // Asked anew at every step, because the fighter has moved and other hexes may have been
        // taken meanwhile. A hex it has just left can be drawn again.
        for (Position p : Board().NeighboursFree(owner.HexPosition())) free.push_back(p);
        if (free.empty()) co_return false;
        const Position hex = Random().Element(free);
        const bool moved = co_await owner.MoveToHex(hex, true, true, cancellationToken);
        // A failed step ends the walk early. The base class still starts the cooldown afterwards,
        // unless told to skip it.
        if (!moved) co_return false;
    }
    co_return true;
}

std::unique_ptr<UltimateAbility> RandomMovement(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<RandomMovementAbility>(std::move(data), owner, index);
}

} // namespace Summons

} // namespace Game::BattleLogic
