#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/Abilities/Ability.h"
#include "Game/Battle/BattleLogic/Disablers.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

class TargetsProvider;

// The base of every ultimate. A subclass says whom it wants (SelectTargets) and what it does (Attack); the
// base owns the cooldown in battle milliseconds (initial cooldown, counted freezes that keep the rest
// exactly), the disabling by states, the execution sequence and the shared target choices.
class UltimateAbility : public Ability {
public:
    UltimateAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);
    ~UltimateAbility() override;
    const UltimateAbility* AsUltimate() const final { return this; }

    // Whether the ultimate can act now and on whom (cooldown ignored).
    virtual bool SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets) = 0;

    const int Index;
    int Cooldown() const { return Data().Cooldown(); }
    std::int64_t CurrentCooldown() const { return currentCooldown; }
    std::int64_t RestCooldownTime() const { return restCooldownTime; }
    int CooldownFrozenCounter() const { return cooldownFrozenCounter; }
    bool Disabled() const { return restHolds > 0 || (disablers && disablers->Disabled()); }

    // Starts the cooldown: the data's Cooldown, or with init its initial cooldown when it has one.
    void Start(bool init);
    // Counted inline: a rest freezes every ultimate of its fighter, and only a running cooldown's first freeze and
    // last thaw reach its timer.
    void FreezeCooldown()
    {
        if (cooldownFrozenCounter < 1 && currentCooldown != 0) PauseCooldown();
        ++cooldownFrozenCounter;
    }
    void UnFreezeCooldown()
    {
        Logger::Assert(cooldownFrozenCounter > 0);
        if (--cooldownFrozenCounter <= 0 && currentCooldown != 0) ScheduleCooldown(restCooldownTime);
    }
    // One disabling hold; the ultimate stays disabled while any is held.
    [[nodiscard]] Engine::Subscription Disable();
    // A rest's hold: the cooldown frozen and the ultimate disabled until the rest lets go. Counted in place rather
    // than held as a disabling handle: a rest holds every ultimate of its fighter, some twenty times a battle, and
    // its end lets go of each as surely as a handle would.
    void HoldForRest()
    {
        FreezeCooldown();
        ++restHolds;
    }
    void ReleaseRestHold()
    {
        UnFreezeCooldown();
        --restHolds;
    }
    // False without targets while the cooldown runs; else SelectTargets decides. Inline: every turn of a fighter
    // asks it of its ultimates, and most find them cooling down.
    bool CanBeApplied(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
    {
        if (currentCooldown < 1) return SelectTargets(targetsProvider, targets);
        targets.clear();
        return false;
    }
    Engine::Task<> Execute(std::vector<CFighter*> targets, Engine::CancellationToken cancellationToken,
                           bool skipCooldown);
    // Execute in three steps, for a caller that awaits the attack in its own frame (the fighter's loop, at every
    // ultimate it chooses): BeginExecute, then the attack awaited on the same targets, then EndExecute.
    void BeginExecute(const std::vector<CFighter*>& targets);
    Engine::Task<bool> ExecutionAttack(const std::vector<CFighter*>& targets,
                                       Engine::CancellationToken cancellationToken)
    {
        return Attack(targets, std::move(cancellationToken));
    }
    void EndExecute(const std::vector<CFighter*>& targets, bool skipCooldown);
    // An extra use that leaves the cooldown as it is.
    Engine::Task<> Apply(TargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken);
    void Dispose();

protected:
    // The targets are the executing use's own list, which lives until the attack ends and is read again after it:
    // an attack that needs a list of its own copies it.
    virtual Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                                      Engine::CancellationToken cancellationToken) = 0;

    // The owner's current target when a candidate, else a random one of those attacking the owner, else a
    // random candidate. The candidates must not be empty.
    CFighter* SelectEnemyTarget(const std::vector<CFighter*>& targets);
    // That choice as the only target, set in place: the list keeps its room (a fighter's loop keeps one list of its
    // ultimates' targets for all its turns).
    void SelectEnemyTargets(const std::vector<CFighter*>& candidates, std::vector<CFighter*>& targets);
    // The same among the candidates next to the owner.
    CFighter* SelectMeleeEnemyTarget(const std::vector<CFighter*>& targets);
    std::vector<CFighter*> SelectMeleeEnemyTargets(const std::vector<CFighter*>& targets);
    // SelectEnemyTargets among the enemies next to the owner; false, with no targets, when none stands there.
    bool SelectAdjacentEnemyTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets);
    // The centre hex of the sweep over three neighbouring hexes that hits the most adjacent enemies (at
    // least two), one of the best drawn; none otherwise.
    std::optional<Position> SelectTargetForMeleeAOE(const std::vector<CFighter*>& enemies,
                                                    std::vector<CFighter*>& targets);
    // The largest group of a fighter and its neighbours among the given ones (the fighter first), as the
    // targets; false, with no targets, when no two are neighbours.
    bool SelectTargetsForRangeAOE(const std::vector<CFighter*>& fighters, std::vector<CFighter*>& targets);
    Engine::Task<bool> ShotUltimate(std::string animation, CFighter& target, FighterProjectile::Handler whenHit,
                                    Engine::CancellationToken cancellationToken);

private:
    void ScheduleCooldown(std::int64_t miliseconds);
    void CooldownFinished();
    // A running cooldown's first freeze: its timer waits (its start, or its thaw, started it) and goes off the clock.
    void PauseCooldown();
    // For a performer that reads debug texts.
    std::string_view CooldownText();

    std::optional<Disablers> disablers;
    std::int64_t currentCooldown = 0;
    std::int64_t restCooldownTime = 0;
    int cooldownFrozenCounter = 0;
    int restHolds = 0;
    std::string cooldownText;
    // The cooldown's timer, kept in the ultimate and started again after it ran out or was paused: every rest pauses
    // and resumes every cooldown of its fighter. It ends with the ultimate.
    class CooldownTimer final : public DelayListener {
    public:
        explicit CooldownTimer(UltimateAbility& ultimate) : ultimate(ultimate) {}
        void OnDelayEnd() override { ultimate.CooldownFinished(); }

    private:
        UltimateAbility& ultimate;
    };
    CooldownTimer cooldownTimer{*this};
};

// The placeholder of an unknown ultimate kind: it never finds targets, so the loop never chooses it.
class EmptyUltimate final : public UltimateAbility {
public:
    using UltimateAbility::UltimateAbility;
    bool CheckTarget(CFighter&) override { return false; }
    bool SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets) override;

protected:
    Engine::Task<bool> Attack(const std::vector<CFighter*>& targets,
                              Engine::CancellationToken cancellationToken) override;
};

} // namespace Game::BattleLogic
