/*
 * Implements states that change how a fighter is targeted, hurt, healed or able to act. Apart from
 * ManaLock, each Start attaches handlers or disables ultimates and keeps the handles in a member,
 * and Stop disposes them, so the effect lasts from one call to the other. The handlers do their
 * work on the event, damage, heal or incoming state passed to them. Some states also end
 * themselves from inside a handler, through TryCancel.
 */
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"

#include <algorithm>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/EventPriorities.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::States {

using BattleCommon::Tag;

namespace {

Logger& manaLockLogger = Logger::Create("States.ManaLock");

// A handler that ends the state when it is still applied; it holds the state while it runs.
std::function<void(CFighter&)> CancelOnEvent(State& state)
{
    // The state owns the subscription that holds this handler, so a shared pointer captured here
    // would form a cycle. The weak one lets the state go, and the handler then does nothing.
    return [weak = state.weak_from_this()](CFighter&) {
        if (auto self = weak.lock()) self->TryCancel();
    };
}

int RoundShare(float factor, int value)
{
    // The product is taken in float and widened only for rounding: factor 0.25 of 40 gives 10.
    return BattleCommon::Utils::Round(static_cast<double>(factor * static_cast<float>(value)));
}

} // namespace

// ---- Petrification ----

Petrification::Petrification(Fighter& applier, CFighter& target, int duration, float shieldFactor)
    : SimpleState(StateKind::petrification, applier, target, duration), shieldFactor(shieldFactor)
{
}

void Petrification::Start()
{
    CFighter& owner = Owner();
    // This pause is matched by the Resume in Stop; one without the other would upset the fighter's
    // pause count.
    owner.Pause();
    stop = std::make_unique<Engine::CompositeDisposable>();
    stop->Add(owner.OnGetState([](State& incoming) {
        // Either tag is enough for a refusal, and PlayAnimation is recognised by its class
        // instead. The handler judges incoming states only and does not remove those already
        // applied.
        if (incoming.Tags().HasAny({Tag::control, Tag::stun}) || StateAs<PlayAnimation>(incoming)) incoming.Reject();
    }));
    stop->Add(owner.OnCalcEnemyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::Low; }));
    stop->Add(owner.OnCalcGetDamage([f = shieldFactor](DamageCalcEvent& e) { e.Modifiers().DecreasePercent(f); }));
}

void Petrification::Stop()
{
    if (stop) {
        // The member is emptied before the handles are disposed, so a call that comes back here
        // meanwhile finds nothing left to dispose.
        auto held = std::move(stop);
        held->Dispose();
    }
    Owner().Resume();
}

// ---- Invisible ----

Invisible::Invisible(Fighter& applier, CFighter& target, int duration)
    : SimpleState(StateKind::invisible, applier, target, duration)
{
}

Invisible::Invisible(Fighter& applier, CFighter& target, CFighter& summon)
    : SimpleState(StateKind::invisible, applier, target, std::nullopt), summon(&summon)
{
    // With no duration given, the state counts on the summon's death still to come, or on a
    // cancel, to end it.
    Logger::Assert(summon.IsAlive());
}

void Invisible::Start()
{
    stop = std::make_unique<Engine::CompositeDisposable>();
    stop->Add(Owner().OnCalcEnemyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::Low; }));
    // This handler sits on the summon, not on the owner, but its handle shares the composite and
    // is dropped with the other.
    if (summon) stop->Add(summon->OnDied(CancelOnEvent(*this)));
}

void Invisible::Stop()
{
    if (stop) {
        auto held = std::move(stop);
        held->Dispose();
    }
    // The death handler is already disposed, so this kill does not call TryCancel again. The alive
    // check covers the other way in, where the summon's own death ended the state.
    if (summon && summon->IsAlive()) summon->Kill();
}

// ---- Taunt ----

Taunt::Taunt(Fighter& applier, CFighter& target, std::optional<int> duration)
    : SimpleState(StateKind::taunt, applier, target, duration)
{
}

void Taunt::Start()
{
    stop = Owner().OnCalcEnemyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::High; });
}

void Taunt::Stop()
{
    stop.Dispose();
}

// ---- Insult ----

Insult::Insult(Fighter& applier, CFighter& target, int duration)
    : SimpleState(StateKind::insult, applier, target, duration)
{
}

void Insult::Start()
{
    Logger::Assert(!disposable);
    disposable = std::make_unique<Engine::CompositeDisposable>();
    // Null when the applier is not a fighter: there is then no death to watch, the priority
    // handler changes nothing, and the state simply runs its duration.
    auto* applier = Applier().AsCFighter();
    if (applier) disposable->Add(applier->OnDied(CancelOnEvent(*this)));
    // Only the applier's own choice of target is changed; other enemies keep the priority they
    // had.
    disposable->Add(Owner().OnCalcEnemyTargetPriority([applier](TargetPriorityEvent& e) {
        if (applier && e.Enemy == applier) e.Priority = TargetPriority::High;
    }));
}

void Insult::Stop()
{
    if (!disposable) return;
    auto held = std::move(disposable);
    held->Dispose();
}

// ---- Protected ----

Protected::Protected(Fighter& applier, CFighter& target, int duration, float factor)
    : SimpleState(StateKind::protected_, applier, target, duration), factor(factor)
{
}

const BattleCommon::Tags& Protected::DamageTags()
{
    // Built on the first call and shared by reference afterwards, so it does not depend on the
    // initialization order of statics in other source files.
    static const BattleCommon::Tags set = BattleCommon::Tags::Create({Tag::state});
    return set;
}

void Protected::Start()
{
    // The handler captures a bare this, so the subscription must not outlive the state; the
    // priority sets its place among the other handlers of the same event.
    stop = Owner().OnBeforeGetDamage([this](Damage& damage) { Divert(damage); },
                                     EventPriorities::BeforeGetDamage(EventPriorities::Kind::state_protected));
}

void Protected::Stop()
{
    stop.Dispose();
}

void Protected::Divert(Damage& damage)
{
    if (!damage.IsDamage() || damage.Diverted) return;
    // Only a fighter can take a share; protection given by anything else keeps the hit whole.
    auto* protector = Applier().AsCFighter();
    if (!protector) return;
    // Applying the share can run other handlers that end this state; the shared pointer keeps it
    // alive until the method returns.
    auto keep = shared_from_this();
    const int value = damage.Value();
    // Only the kept part is rounded and the share is what remains, so no point is lost or added:
    // factor 0.3 of 11 keeps 3 and sends 8.
    const int kept = RoundShare(factor, value);
    damage.SetValue(kept, true);
    Damage share(damage.Applier(), *protector, value - kept, DamageTags());
    // Must be set before Apply, since the protector may carry the same state and its Divert checks
    // this mark.
    share.Diverted = true;
    share.Apply();
}

// ---- ShieldActive ----

ShieldActive::ShieldActive(Fighter& applier, CFighter& target, int capacity)
    : SimpleState(StateKind::shield_active, applier, target, std::nullopt), capacity(capacity)
{
}

void ShieldActive::Start()
{
    stop = Owner().OnBeforeGetDamage([this](Damage& damage) { Absorb(damage); },
                                     EventPriorities::BeforeGetDamage(EventPriorities::Kind::shield_active));
}

void ShieldActive::Stop()
{
    stop.Dispose();
}

void ShieldActive::Absorb(Damage& damage)
{
    // TryCancel below may release the last other reference to the state while this method is still
    // running.
    auto keep = shared_from_this();
    const int value = damage.Value();
    // With capacity 100 and 80 already absorbed, a hit of 50 passes 30 and uses up the last 20; a
    // hit of 10 passes 0. The max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    const int passed = std::clamp(value + allAbsorbedDamage - capacity, 0, std::max(0, value));
    allAbsorbedDamage += value - passed;
    damage.SetValue(passed, false);
    if (allAbsorbedDamage >= capacity) TryCancel();
}

// ---- Conversion ----

Conversion::Conversion(Fighter& applier, CFighter& target, int duration, float factor)
    : SimpleState(StateKind::conversion, applier, target, duration), factor(factor)
{
}

void Conversion::Start()
{
    // Runs after the damage and leaves it unchanged. Factor 0.5 of 30 gives 15 endurance, while a
    // share that rounds to 0, such as 0.1 of 3, adds nothing.
    disposable = Owner().OnAfterGetDamage([this](Damage& damage) {
        const int endurance = RoundShare(factor, damage.Value());
        if (endurance > 0) Owner().AddEndurance(endurance);
    });
}

void Conversion::Stop()
{
    disposable.Dispose();
}

// ---- HealBlock ----

HealBlock::HealBlock(Fighter& applier, CFighter& target, int duration)
    : SimpleState(StateKind::heal_block, applier, target, duration)
{
}

void HealBlock::Start()
{
    stop = Owner().OnGetHeal([](BattleLogic::Heal& heal) { heal.Reject(); });
}

void HealBlock::Stop()
{
    stop.Dispose();
}

// ---- Silence ----

Silence::Silence(Fighter& applier, CFighter& target, int duration)
    : SimpleState(StateKind::silence, applier, target, duration)
{
}

void Silence::Start()
{
    stop = std::make_unique<Engine::CompositeDisposable>();
    // The ultimates are gone through once, at the start; one the owner gained later would not be
    // disabled by this state.
    for (const auto& ultimate : Owner().Ultimates()) stop->Add(ultimate->Disable());
}

void Silence::Stop()
{
    if (!stop) return;
    auto held = std::move(stop);
    held->Dispose();
}

// ---- ManaLock ----

ManaLock::ManaLock(Fighter& applier, CFighter& target, int duration)
    : SimpleState(StateKind::mana_lock, applier, target, duration)
{
}

// The lock has no effect yet; its errors say so once in a run rather than at every bomb.
void ManaLock::Start()
{
    manaLockLogger.LogErrorOnce("Not Implemented - Lock");
}

void ManaLock::Stop()
{
    manaLockLogger.LogErrorOnce("Not Implemented - Unlock");
}

} // namespace Game::BattleLogic::States
