#pragma once

#include <memory>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

// Passives of decisive moments: raising a fallen ally, growing stronger when an ally falls, a decoy when badly
// hurt, rage or a dropped taunt at low health, and a charged shot instead of a rest. Counts read in the
// constructors last as long as the passive, across rests and resurrections.
namespace Game::BattleLogic::Passives {

// A fallen ally of the team (not the owner, not a summon) may be raised next to the owner (a check with
// "probability"), "count" times in the battle. A fighter whose death is still being processed is not raised.
class Resurrection final : public PassiveState {
public:
    Resurrection(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    int Count() const { return count; }

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Raise(CFighter* ally, Engine::CancellationToken cancellationToken);
    bool HasFreeNeighbour() const;

    int count;
    Engine::Subscription disposable;
};

// A death in the team may (a check with "probability"; none while one waits) make the owner explode into
// endurance, lightness, mana boost and speed. Each further death while one waits queues one more.
class DeadlyExplosion final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Explode(Engine::CancellationToken cancellationToken);

    bool scheduled = false;
    Engine::Subscription disposable;
};

// A landed hit across one of the owner's health lines sends out a decoy "sm_r2d2" that hides the owner while
// it lives, "count" times in the battle. The decoy comes when the check with "probability" fails. On a full
// board nothing is spawned and the owner does not hide.
class Diversion final : public PassiveState {
public:
    Diversion(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    int Count() const { return count; }

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Divert(Engine::CancellationToken cancellationToken);
    void SpawnDecoy();

    float probability;
    float healthThreshold;
    int count;
    Engine::Subscription disposable;
};

// At or below "health_pct" the owner rages once per activation.
class BanditToxicRage final : public PassiveState {
public:
    BanditToxicRage(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<> Rage(Engine::CancellationToken cancellationToken);

    float healthPct;
    bool scheduled = false;
    Engine::Subscription disposable;
};

// The owner taunts from its activation until a hit leaves it at or below "health_pct".
class BanditBullTaunt final : public PassiveState {
public:
    BanditBullTaunt(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    float healthPct;
    std::unique_ptr<Engine::CompositeDisposable> disposable;
};

// A rest may be replaced (a check with "probability") by charging a fatal shot, which the sniper's next basic
// attack fires.
class FatalShot final : public PassiveState {
public:
    using PassiveState::PassiveState;

    // A charged shot is ready; the sniper's attack clears it when the shot lands.
    bool Activated = false;

protected:
    void OnActivate() override;
    void OnDeactivate(bool force) override;

private:
    Engine::Task<bool> Charge(Engine::CancellationToken cancellationToken);

    Engine::Subscription disposable;
};

} // namespace Game::BattleLogic::Passives
