/*
 * Runs effects that act on a fighter at a steady beat: damage, healing and changes of endurance.
 * Start hooks the beat to the owner's performer, and each beat reaches OnTick, which counts it,
 * takes the amount from CalcValuePerTick and passes it through ApplyValue to the subclass's
 * ApplyValueInternal. The last period cancels the state, and the disposal that follows calls Stop,
 * which ends the beat. ApplyRestValueAndCancel relies on the same count to pay out what is left.
 */
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::States {

using BattleCommon::Tag;

// ---- Dot ----

Dot::Dot(StateKind kind, Fighter& applier, CFighter& target, int period, int periodsNumber, std::string animation,
         bool aroundOwner)
    : SimpleState(kind, applier, target, std::nullopt), totalTicks(periodsNumber), period(period),
      aroundOwner(aroundOwner), animation(std::move(animation))
{
}

std::vector<CFighter*> Dot::NeighbourEnemies() const
{
    return HexBoardExtensions::NeighboursEnemies(Owner().Board(), Owner());
}

bool Dot::ApplyValue(CFighter& target, int value)
{
    // Asked anew at each application, so a tag gained or lost midway counts from the next tick.
    // OnTick has already counted a blocked tick, so the block does not lengthen the state. Healing
    // and endurance gains are blocked here too.
    if (target.HasStateWithTag(Tag::cant_dot)) return false;
    return ApplyValueInternal(target, value);
}

void Dot::Start()
{
    Owner().Performer().ListenBeats(beat, period);
}

Dot::~Dot() = default;

void Dot::Stop()
{
    beat.StopListening();
}

void Dot::OnTick()
{
    // Acting on a target may end this state and drop the owner's share of it; this share keeps the
    // members valid until the method returns.
    auto keep = shared_from_this();
    // Counted before acting, so code that runs during the tick sees this period as spent.
    ++passedTicks;
    ForEachTarget([this](CFighter& target) { ApplyValue(target, CalcValuePerTick(target)); });
    Owner().PlayAdditionalAnimation(animation);
    // The action above may already have ended the state, and Cancel asserts on one that is no
    // longer applied.
    if (passedTicks == totalTicks && IsApplied()) Cancel();
}

void Dot::ApplyRestValueAndCancel(float valueMultiplier)
{
    Logger::Assert(currentState == CurrentState::Started);
    auto keep = shared_from_this();
    const int rest = totalTicks - passedTicks;
    ForEachTarget([this, rest, valueMultiplier](CFighter& target) {
        // With 5 periods, 2 of them passed, 5 per tick and a multiplier of 0.5, this gives 3 * 5 *
        // 0.5 = 7.5, which rounds to 8.
        const float value = static_cast<float>(rest * CalcValuePerTick(target)) * valueMultiplier;
        const int rounded = BattleCommon::Utils::Round(static_cast<double>(value));
        if (rounded > 0) ApplyValue(target, rounded);
        Owner().PlayAdditionalAnimation(animation);
    });
    if (!IsDisposed()) Cancel();
}

// ---- DotDamage ----

DotDamage::DotDamage(StateKind kind, Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue,
                     std::string animation, bool aroundOwner)
    : Dot(kind, applier, target, period, periodsNumber, std::move(animation), aroundOwner), damageValue(damageValue)
{
}

const BattleCommon::Tags& DotDamage::DamageTags()
{
    static const BattleCommon::Tags set = BattleCommon::Tags::Create({Tag::state, Tag::dot});
    return set;
}

bool DotDamage::ApplyValueInternal(CFighter& target, int value)
{
    // The virtual damageTags() lets a subclass such as Bleeding change the tags while sharing this
    // way of dealing damage.
    Damage damage(Applier(), target, value, damageTags());
    return damage.Apply();
}

const BattleCommon::Tags& Bleeding::DamageTags()
{
    static const BattleCommon::Tags set = DotDamage::DamageTags().Add(Tag::blood);
    return set;
}

Bleeding::Bleeding(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue)
    : DotDamage(OwnKind, applier, target, period, periodsNumber, damageValue, "bleeding_fx")
{
}

Fire::Fire(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue)
    : DotDamage(OwnKind, applier, target, period, periodsNumber, damageValue, "fire_fx")
{
}

Poison::Poison(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue)
    : DotDamage(OwnKind, applier, target, period, periodsNumber, damageValue, "poison_fx")
{
}

Electrified::Electrified(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue)
    : DotDamage(StateKind::electrified, applier, target, period, periodsNumber, damageValue, "electrified_fx")
{
}

SelfFire::SelfFire(Fighter& applier, CFighter& target, int period, int periodsNumber, int damageValue)
    : DotDamage(StateKind::self_fire, applier, target, period, periodsNumber, damageValue, "self_fire_fx", true)
{
}

bool SelfFire::ApplyValueInternal(CFighter& target, int value)
{
    const bool dealt = DotDamage::ApplyValueInternal(target, value);
    // Plays on the burnt neighbour whether or not damage was dealt; the animation given to the
    // base plays on the owner, once per tick.
    target.PlayAdditionalAnimation("fire_fx");
    return dealt;
}

// ---- Healing, Injury, EnduranceRecovery ----

Healing::Healing(Fighter& applier, CFighter& target, int period, int periodsNumber, int heal)
    : Dot(StateKind::healing, applier, target, period, periodsNumber, "heal_fx"), heal(heal)
{
}

bool Healing::ApplyValueInternal(CFighter&, int value)
{
    // The owner is the target here, since aroundOwner keeps its default of false.
    BattleLogic::Heal healing(Applier(), Owner(), value);
    return healing.Apply();
}

Injury::Injury(Fighter& applier, CFighter& target, int period, int periodsNumber, int value)
    : Dot(OwnKind, applier, target, period, periodsNumber, "injury_fx"), value(value)
{
    Logger::Assert(value > 0);
}

bool Injury::ApplyValueInternal(CFighter& target, int amount)
{
    // Endurance is taken directly, without a Damage object, so there is no result to pass on and
    // the call reports true.
    target.DecEndurance(amount);
    return true;
}

EnduranceRecovery::EnduranceRecovery(Fighter& applier, CFighter& target, int period, int periodsNumber, int value)
    : Dot(StateKind::endurance_recovery, applier, target, period, periodsNumber, "recovery_fx"), value(value)
{
}

bool EnduranceRecovery::ApplyValueInternal(CFighter& target, int amount)
{
    target.AddEndurance(amount);
    return true;
}

} // namespace Game::BattleLogic::States
