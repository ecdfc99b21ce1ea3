#pragma once

#include <array>
#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Tasks/ValueOrTask.h"
#include "Game/Battle/BattleLogic/Abilities/Ability.h"
#include "Game/Battle/BattleLogic/AnimationStop.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Subsystems/Tickable/TickListener.h"

namespace Game::BattleLogic {

class ITargetsProvider;

// What a basic attack's targeting answers: the target (or none) at once, as nearly every turn finds it, or the enemy
// a walk towards a target starts from, out of reach. The walk is taken in the basic attack's routine itself
// (DefaultAbility::Routine), not in a routine of its own: one frame and one task fewer for every walk.
class TargetChoice {
public:
    // Implicit: a targeting returns the target it has.
    TargetChoice(CFighter* target) : fighter(target), kind(Kind::Immediate) {}
    static TargetChoice WalkFrom(const FighterDistance& first) { return {first.Fighter, first.Distance, Kind::Walk}; }
    // No targeting made yet: the routine makes its own after its rest phase.
    static TargetChoice NotYet() { return {nullptr, 0, Kind::NotYet}; }

    bool IsMade() const { return kind != Kind::NotYet; }
    // The answer is there at once, with no walk to make.
    bool IsImmediate() const { return kind == Kind::Immediate; }
    // The answer at once (none for a walk).
    CFighter* Target() const { return kind == Kind::Immediate ? fighter : nullptr; }
    // The enemy a walk starts from.
    FighterDistance WalkStart() const { return {fighter, distance}; }

private:
    enum class Kind : int { NotYet, Immediate, Walk };
    // Two words, so that a routine takes it in registers.
    TargetChoice(CFighter* fighter, int distance, Kind kind) : fighter(fighter), distance(distance), kind(kind) {}

    CFighter* fighter;
    int distance = 0;
    Kind kind;
};

// The base of every basic attack. One Run is one step of the fighter's basic-attack behaviour: it rests when
// the fighter is out of endurance, finds a target (moving towards it when needed), executes the attack, pays
// its endurance and gives its team mana.
class DefaultAbility : public Ability {
public:
    enum class EnduranceState : int { Spend = 0, Refill = 1, StartRefill = 2 };

    DefaultAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner);

    bool IsDefault() const { return true; }
    const DefaultAbility* AsDefault() const final { return this; }
    bool IsUltimate() const { return false; }
    virtual bool IsMelee() const = 0;

    class Turn;

    // True when an attack was executed. The caller holds the owner until the task ends.
    Engine::Task<bool> Run(ITargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken)
    {
        return Routine(targetsProvider, std::move(cancellationToken), TargetChoice::NotYet());
    }
    // What Run does, awaited in the frame of the routine that awaits it: for the fighter's own loop, which takes a
    // turn at every cycle. Defined with that loop (CFighter.Loop.cpp), the one place that takes turns, and inlined
    // into it.
    inline Turn TakeTurn(ITargetsProvider& targetsProvider, const Engine::CancellationToken& cancellationToken);
    // One logged draw: below 0.6 the first variance, otherwise the second (the class's own when none). The name
    // is the list's own, which lives as long as the ability.
    const std::string& GetAttackVariant(const std::vector<std::string>* variances = nullptr);

    EnduranceState EState = EnduranceState::Spend;

protected:
    BattleCommon::Tags DamageTags() const override;
    // The two attack animations.
    virtual const std::vector<std::string>& AttackVariances() const = 0;
    // The attack on the target (animation, shot, damage on hit); the result is not used by Run.
    virtual Engine::Task<bool> Attack(CFighter& target, Engine::CancellationToken cancellationToken) = 0;
    // The target, or the enemy a walk towards one starts from; null when nothing can be attacked. The token by
    // reference: nearly every targeting answers at once.
    virtual TargetChoice DoTargeting(ITargetsProvider& targetsProvider,
                                     const Engine::CancellationToken& cancellationToken) = 0;
    // What a walk asks of an attack that walks (one whose targeting may answer TargetChoice::WalkFrom): whether an
    // enemy is in its reach, and the first hex of a way to one (none without a way). An attack that never walks
    // has every enemy in reach.
    virtual bool InReach(const FighterDistance& enemy) const;
    virtual std::optional<Position> FirstStepTowards(CFighter& enemy) const;

private:
    // One round of a walk, from the first enemy of the order (the `known` one, or else the provider's): the target
    // when an enemy is in reach, none when no enemy is left or no way leads to any, or else the hex to step to.
    struct WalkRound {
        bool done;
        CFighter* target;
        Position next;
    };

    // Run from its start, or from a targeting already made (its rest phase found nothing to do).
    Engine::Task<bool> Routine(ITargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken,
                               TargetChoice targeting);
    WalkRound NextWalkRound(ITargetsProvider& targetsProvider, const FighterDistance* known);
    // The attack's start, for a turn taken at once and for the routine alike: the turn to the target and the
    // listeners.
    void BeginAttack(CFighter& target);
    // The attack's end: its listeners, the endurance it costs and the team's mana.
    void EndAttack(CFighter& target);

    // What a rest keeps while its animation plays: the stop that ends the animation when the endurance is full and
    // the listener that refills it at every tick, which stops first, however the frame that keeps them ends, and
    // at the rest's end. The refill is over once its action is cancelled, as the animation is.
    struct RestHold {
        RestHold() = default;
        RestHold(const RestHold&) = delete;
        RestHold& operator=(const RestHold&) = delete;
        struct Refill final : TickListener {
            void OnTick(float seconds) override;
            DefaultAbility* ability = nullptr;
            // The ability's owner, asked at every tick without going through the ability.
            CFighter* owner = nullptr;
            AnimationStop* tiredness = nullptr;
            // The action's token, which the frame that keeps the hold keeps too.
            const Engine::CancellationToken* token = nullptr;
        };
        AnimationStop tiredness;
        Refill refill;
    };

    // What a rest's start answers: that it began, at once as nearly every start does, or from the routine of a
    // handler's own work before it.
    using RestStart = Engine::ValueOrTask<bool>;

    RestStart StartRefillEndurance(Engine::CancellationToken cancellationToken);
    // The rest after a handler's own work (the handler's task already started).
    Engine::Task<bool> StartRefillEnduranceAfter(Engine::Task<bool> custom, bool doDefault,
                                                 Engine::CancellationToken cancellationToken);
    // Starts a rest in the hold: the task is its animation, which the rest's end stops.
    Engine::Task<bool> Rest(RestHold& hold, const Engine::CancellationToken& cancellationToken);
    // A rest on its own, while the fighter goes on.
    Engine::Task<> RefillEndurance(Engine::CancellationToken cancellationToken);
    [[gnu::noinline]] void DoRefill(float dt, RestHold::Refill& refill);
    void CancelRestState();
};

// A basic attack's turn, awaited in place: nearly every turn attacks a target the targeting had at once, without a
// rest before it. Such a turn needs no routine of its own: the attack's task is awaited here and the attack's end is
// done when the awaiting routine resumes, at the moment Run's routine would have done it. Any other turn (a rest, a
// walk, no target) goes through Run's routine.
class [[nodiscard]] DefaultAbility::Turn {
public:
    // A turn ended before its attack (its action was cancelled).
    Turn() = default;
    explicit Turn(Engine::Task<bool> routine) : task(std::move(routine)) {}
    Turn(DefaultAbility& ability, CFighter& target, Engine::Task<bool> attack)
        : ability(&ability), target(&target), task(std::move(attack))
    {
    }

    // Forced inline, as its destructor: the loop that awaits every turn is past the compiler's inlining budget.
    [[gnu::always_inline]] ~Turn() = default;
    Turn(Turn&&) = default;
    Turn& operator=(Turn&&) = default;

    bool await_ready() const noexcept { return !task.IsValid() || task.IsCompleted(); }
    [[gnu::always_inline]] void await_suspend(std::coroutine_handle<> continuation)
    {
        task.operator co_await().await_suspend(continuation);
    }
    [[gnu::always_inline]] void await_resume()
    {
        if (!task.IsValid()) return;
        // A failed attack or routine fails the turn, before the attack's end.
        (void)task.GetResult();
        if (ability) ability->EndAttack(*target);
    }

private:
    DefaultAbility* ability = nullptr;
    CFighter* target = nullptr;
    Engine::Task<bool> task;
};

} // namespace Game::BattleLogic
