#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"

#include <climits>
#include <stdexcept>

#include "Engine/Tasks/PooledShared.h"

#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

using BattleCommon::Tag;

namespace {

// The rest's animations, their lengths known where they are used: a text made from one is a short copy.
constexpr std::string_view TiredAnimation = "tired";
constexpr std::string_view RecoveryEffect = "recovery_fx";

// A guard against an endless walk.
class StackOverflowException : public std::runtime_error {
public:
    explicit StackOverflowException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace

DefaultAbility::DefaultAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : Ability(std::move(data), owner)
{
}

BattleCommon::Tags DefaultAbility::DamageTags() const
{
    return Ability::DamageTags().Add(Tag::default_ability);
}

void DefaultAbility::BeginAttack(CFighter& target)
{
    if (NeedRotate()) Owner().LookTo(target);
    CFighter* const targets[] = {&target};
    if (HasExecuteListeners()) BeforExecuteEvent(targets);
}

bool DefaultAbility::InReach(const FighterDistance&) const
{
    return true;
}

std::optional<Position> DefaultAbility::FirstStepTowards(CFighter&) const
{
    return std::nullopt;
}

// A round mostly ends at the first enemy of the order (in reach, or a step towards it): the others are sorted only
// when no way leads to it, and one without a way is skipped.
DefaultAbility::WalkRound DefaultAbility::NextWalkRound(ITargetsProvider& targetsProvider, const FighterDistance* known)
{
    const AbilityTargetPriority priority = Data().TargetPriority();
    const FighterDistance* first = known ? known : targetsProvider.FirstEnemy(priority);
    if (!first) return {true, nullptr, {}};
    if (InReach(*first)) return {true, first->Fighter, {}};
    // Only the first hex of a way is walked before the search starts over, so only it is asked for.
    if (const std::optional<Position> next = FirstStepTowards(*first->Fighter)) return {false, nullptr, *next};
    // The provider's buffer, whose first entry is the enemy just tried.
    const auto& sorted = targetsProvider.SortEnemies(priority);
    for (auto entry = sorted.begin() + (sorted.empty() ? 0 : 1); entry != sorted.end(); ++entry) {
        if (InReach(*entry)) return {true, entry->Fighter, {}};
        if (const std::optional<Position> next = FirstStepTowards(*entry->Fighter)) return {false, nullptr, *next};
    }
    return {true, nullptr, {}};
}

void DefaultAbility::EndAttack(CFighter& target)
{
    CFighter& owner = Owner();
    CFighter* const targets[] = {&target};
    CountEndedExecution();
    if (HasExecuteListeners()) AfterExecuteEvent(targets);
    if (EState == EnduranceState::Spend && !owner.SpendEndurance(RequiredEndurance()))
        EState = EnduranceState::StartRefill;
    owner.AddMana(BattleSettings::MANA_FOR_DEFAULT_ABILITY, true);
}

Engine::Task<bool> DefaultAbility::Routine(ITargetsProvider& targetsProvider,
                                           Engine::CancellationToken cancellationToken, TargetChoice targeting)
{
    // No hold on the owner of its own: every caller holds it for as long as this runs (the owner's loop, its debug
    // action and CFighter::Attack, whose callers the loop awaits).
    CFighter& owner = Owner();
    if (!targeting.IsMade()) {
        bool restPhase = true;
        if (EState == EnduranceState::Spend) {
            if (owner.Endurance() == 0)
                EState = EnduranceState::StartRefill;
            else
                restPhase = false;
        }
        if (restPhase) {
            if (owner.Endurance() == owner.MaxEndurance()) {
                EState = EnduranceState::Spend;
                CancelRestState();
            }
            if (EState == EnduranceState::StartRefill) {
                const bool resting = co_await StartRefillEndurance(cancellationToken);
                EState = resting ? EnduranceState::Refill : EnduranceState::Spend;
            }
            if (EState == EnduranceState::Refill) {
                // The rest is part of this routine, not a routine of its own, as the execution is: what it holds
                // lives in this frame until its animation ends.
                RestHold rest;
                co_await Rest(rest, cancellationToken);
            }
        }
        if (cancellationToken.IsCancellationRequested()) co_return false;
        targeting = DoTargeting(targetsProvider, cancellationToken);
    }

    CFighter* target = targeting.Target();
    if (!targeting.IsImmediate()) {
        // The walk: one hex at a time, the owner's move awaited in this frame, the search made again from the new
        // hex, until an enemy is in reach or none can be reached. The first round starts from the enemy the
        // targeting found, on the same board.
        const FighterDistance start = targeting.WalkStart();
        const FighterDistance* known = &start;
        for (int step = 1;; known = nullptr) {
            const WalkRound round = NextWalkRound(targetsProvider, known);
            if (round.done) {
                target = round.target;
                break;
            }
            const bool moved = owner.Arrived(co_await owner.StartMoveToHex(round.next, true, true, cancellationToken));
            if (!moved || cancellationToken.IsCancellationRequested()) break;
            targetsProvider.Reset();
            if (++step == INT_MAX) throw StackOverflowException("DoTargeting cycle");
        }
    }
    owner.SetCurrentTarget(target);
    if (cancellationToken.IsCancellationRequested()) co_return false;

    if (target) {
        // The execution is part of this routine, not a routine of its own: one frame less for every attack.
        BeginAttack(*target);
        co_await Attack(*target, cancellationToken);
        EndAttack(*target);
        co_return true;
    }
    switch (EState) {
    case EnduranceState::Refill:
        RefillEndurance(cancellationToken).Forget();
        break;
    case EnduranceState::Spend: {
        owner.PlayIdle();
        const auto& enemies = targetsProvider.Enemies();
        if (!enemies.empty()) {
            owner.LookTo(*enemies.front());
            co_await Wait(BattleSettings::WaitTargetTime, cancellationToken);
        } else {
            co_await Wait(BattleSettings::WaitNoTargetsTime, cancellationToken);
        }
        break;
    }
    case EnduranceState::StartRefill:
        Logger::Assert(false, "a rest must have begun before the targeting");
        break;
    }
    co_return false;
}

const std::string& DefaultAbility::GetAttackVariant(const std::vector<std::string>* variances)
{
    const auto& list = variances ? *variances : AttackVariances();
    const double draw = Random().Range();
    return draw < 0.6 ? list[0] : list[1];
}

DefaultAbility::RestStart DefaultAbility::StartRefillEndurance(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    EnduranceRefillEvent e;
    owner.StartEnduranceRefillEvent(e);
    // Nearly every rest begins at once: a routine only for the rest a handler runs its own work before.
    if (e.CustomFunction) {
        Engine::Task<bool> custom = e.CustomFunction(cancellationToken);
        return StartRefillEnduranceAfter(std::move(custom), e.DoDefault, std::move(cancellationToken));
    }
    Engine::MakePooled<States::RefillEndurance>(owner)->Apply();
    return true;
}

Engine::Task<bool> DefaultAbility::StartRefillEnduranceAfter(Engine::Task<bool> custom, bool doDefault,
                                                             Engine::CancellationToken cancellationToken)
{
    auto self = Owner().shared_from_this();
    co_await custom;
    if (!doDefault || cancellationToken.IsCancellationRequested()) co_return false;
    Engine::MakePooled<States::RefillEndurance>(Owner())->Apply();
    co_return true;
}

Engine::Task<bool> DefaultAbility::Rest(RestHold& hold, const Engine::CancellationToken& cancellationToken)
{
    CFighter& owner = Owner();
    // The refill reaches this ability, the stop and the token by plain pointers: the hold's listener stops whenever
    // the frame that keeps it and the token ends, resumed or destroyed, and before the stop goes; that frame holds
    // the fighter, which owns this ability.
    IBattlePerformer& performer = owner.Performer();
    // The tick's name is a debug text: made (once per fighter) only for a performer that reads it.
    const std::string_view reason = performer.ReadsDebugTexts() ? std::string_view(owner.RestReason()) : "";
    hold.refill.ability = this;
    hold.refill.owner = &owner;
    hold.refill.tiredness = &hold.tiredness;
    hold.refill.token = &cancellationToken;
    performer.ListenTicks(hold.refill, reason);
    owner.PlayAdditionalAnimation(std::string(RecoveryEffect));
    return performer.PlayStoppableAnimationAsync(owner, std::string(TiredAnimation), cancellationToken, hold.tiredness);
}

Engine::Task<> DefaultAbility::RefillEndurance(Engine::CancellationToken cancellationToken)
{
    auto self = Owner().shared_from_this();
    RestHold rest;
    co_await Rest(rest, cancellationToken);
}

// It runs at every tick of every rest: a tick that only adds makes no call, and any other goes on in DoRefill.
void DefaultAbility::RestHold::Refill::OnTick(float seconds)
{
    if (token->IsCancellationRequested()) return;
    if (owner->TryRefillEnduranceQuietly(static_cast<std::int64_t>(seconds * 1000.0f))) return;
    ability->DoRefill(seconds, *this);
}

// The rest's end stops its animation in one call, as the cancellation of its action would: the routine that awaits it
// resumes inside the stop.
void DefaultAbility::DoRefill(float dt, RestHold::Refill& refill)
{
    if (!Owner().RefillEndurance(static_cast<std::int64_t>(dt * 1000.0f))) return;
    CancelRestState();
    EState = EnduranceState::Spend;
    // No tick reaches an ended rest, whenever the frame that keeps it resumes.
    refill.StopListening();
    refill.tiredness->Stop();
}

void DefaultAbility::CancelRestState()
{
    // Only the rest state has this kind; found by kind, as this runs at every turn.
    for (const auto& rest : Owner().States())
        if (rest->Kind == StateKind::refill_endurance && rest->IsApplied()) {
            rest->Cancel();
            return;
        }
}

} // namespace Game::BattleLogic
