/*
 * Implements states that shift a fighter's numbers while they last. A constructor hands its kind
 * and factor to the base, Start registers the change with the owner and keeps a handle to it, and
 * Stop releases that handle, which takes the change away. Probabilities, speed, endurance, mana
 * and intelligence go through the owner's modifiers, while dealt and received damage are changed
 * by handlers that run during the damage calculation. The sign is applied either in the
 * constructor or in Start, so check both before changing one.
 */
#include "Game/Battle/BattleLogic/States/ModifierStates.h"

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::States {

namespace {

Logger& weaknessLogger = Logger::Create("States.Weakness");

} // namespace

ModifierState::ModifierState(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration,
                             float factor)
    : SimpleState(kind, applier, target, duration), factor(factor)
{
}

// Releases a single handle. States that hold a second one override this, and those with a listener
// call it after unlinking the listener.
void ModifierState::Stop()
{
    stop.Dispose();
}

CritChance::CritChance(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::crit_chance, applier, target, duration, factor)
{
}

void CritChance::Start()
{
    stop = Owner().AddCritProbabilityModifier(factor);
}

Dodge::Dodge(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::dodge, applier, target, duration, factor)
{
}

void Dodge::Start()
{
    stop = Owner().AddDodgeProbabilityModifier(factor);
}

Distraction::Distraction(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::distraction, applier, target, duration, factor)
{
}

void Distraction::Start()
{
    stop = Owner().AddMissProbabilityModifier(factor);
}

Lucky::Lucky(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::lucky, applier, target, duration, factor)
{
}

void Lucky::Start()
{
    // One factor feeds both numbers: 0.2 adds 0.2 to dodge and 0.2 to critical hits. Each modifier
    // has its own handle, as assigning both to `stop` would lose the first.
    stop = Owner().AddDodgeProbabilityModifier(factor);
    second = Owner().AddCritProbabilityModifier(factor);
}

void Lucky::Stop()
{
    // Replaces the base's Stop without calling it, so both handles must be released here.
    stop.Dispose();
    second.Dispose();
}

Unlucky::Unlucky(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::unlucky, applier, target, duration, factor)
{
}

void Unlucky::Start()
{
    // The sign is turned here and the field keeps the given value: with a factor of 0.2 both
    // modifiers are -0.2, yet Factor() returns 0.2.
    stop = Owner().AddCritProbabilityModifier(-factor);
    second = Owner().AddDodgeProbabilityModifier(-factor);
}

void Unlucky::Stop()
{
    stop.Dispose();
    second.Dispose();
}

Speed::Speed(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::speed, applier, target, duration, factor)
{
    storage().Set("factor", factor);
}

void Speed::Start()
{
    stop = Owner().AddSpeedModifier(factor);
}

Slowdown::Slowdown(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::slowdown, applier, target, duration, -factor)
{
    // Here `factor` is the constructor's parameter, not the field: given 0.3, the storage receives
    // 0.3 while the field holds -0.3.
    storage().Set("factor", factor);
}

Slowdown::Slowdown(Fighter& applier, CFighter& target, float factor)
    : ModifierState(StateKind::slowdown, applier, target, std::nullopt, -factor)
{
    storage().Set("factor", factor);
}

void Slowdown::Start()
{
    // The field is already negative, so it is added as it is; negating it again would speed the
    // owner up.
    stop = Owner().AddSpeedModifier(factor);
}

Lightness::Lightness(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::lightness, applier, target, duration, factor)
{
}

void Lightness::Start()
{
    // A larger factor adds less: 0.3 adds 0.7, and 1 adds nothing.
    stop = Owner().AddEnduranceModifier(1 - factor);
}

Tiredness::Tiredness(Fighter& applier, CFighter& target, float factor, int duration)
    : ModifierState(StateKind::tiredness, applier, target, duration, factor)
{
}

void Tiredness::Start()
{
    // Even a factor of 0 adds 1 here; 0.5 adds 1.5.
    stop = Owner().AddEnduranceModifier(1 + factor);
}

ManaBoost::ManaBoost(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::mana_boost, applier, target, duration, factor)
{
}

void ManaBoost::Start()
{
    stop = Owner().AddManaModifier(factor);
}

Dullness::Dullness(Fighter& applier, CFighter& target, float factor, int duration)
    : ModifierState(StateKind::dullness, applier, target, duration, factor)
{
}

void Dullness::Start()
{
    // Negated on the way in, so Factor() still returns the value given to the constructor.
    stop = Owner().AddIntelligenceModifier(-factor);
}

void DealtDamageScale::OnEvent(DamageCalcEvent& e)
{
    // Adding the negated factor is the very subtraction a lowering did: the damages stay bit for bit.
    e.Modifiers().IncreasePercent(percent);
}

Rage::Rage(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::rage, applier, target, duration, factor)
{
}

void Rage::Start()
{
    // The listener is a single member, so it must not be linked already when the state starts. Its
    // percent is set before linking, so the first event sees the right value.
    Logger::Assert(!scale.IsListening());
    scale.percent = factor;
    Owner().ListenCalcApplyDamage(scale);
}

void Rage::Stop()
{
    // The listener lives inside this state and must be unlinked before the state is destroyed, or
    // the event would reach a dead object.
    scale.StopListening();
    ModifierState::Stop();
}

Weakness::Weakness(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::weakness, applier, target, duration, factor)
{
    if (factor < 0) weaknessLogger.LogError(fmt::format("Invalid this.factor:{0}, {1}", factor, ToString()));
}

void Weakness::Start()
{
    Logger::Assert(!scale.IsListening());
    // Uses the same listener as Rage with the opposite sign: a factor of 0.3 gives a percent of
    // -0.3, which lowers the damage.
    scale.percent = -factor;
    Owner().ListenCalcApplyDamage(scale);
}

void Weakness::Stop()
{
    scale.StopListening();
    ModifierState::Stop();
}

Vulnerability::Vulnerability(Fighter& applier, CFighter& target, int duration, float factor)
    : ModifierState(StateKind::vulnerability, applier, target, duration, factor)
{
    storage().Set("factor", factor);
}

void Vulnerability::Start()
{
    // The handler captures a copy of the factor, so it needs no pointer back to the state.
    stop = Owner().OnCalcGetDamage([f = factor](DamageCalcEvent& e) { e.Modifiers().IncreasePercent(f); });
}

ShieldPassive::ShieldPassive(Fighter& applier, CFighter& target, int duration, int damage, float minDamagePct)
    : SimpleState(StateKind::shield_passive, applier, target, duration), damage(damage), minDamagePct(minDamagePct)
{
}

ShieldPassive::ShieldPassive(Fighter& applier, CFighter& target, int damage, float minDamagePct)
    : SimpleState(StateKind::shield_passive, applier, target, std::nullopt), damage(damage), minDamagePct(minDamagePct)
{
}

void ShieldPassive::Start()
{
    // Both numbers are copied into the handler. Unlike the percent changes above, this takes off
    // an absolute amount, with the minimum passed along so that the calculation can apply it.
    stop = Owner().OnCalcGetDamage(
        [d = damage, pct = minDamagePct](DamageCalcEvent& e) { e.Modifiers().DecreaseAbsolute(d, pct); });
}

void ShieldPassive::Stop()
{
    // This class does not derive from ModifierState, so it has to release its own handle.
    stop.Dispose();
}

} // namespace Game::BattleLogic::States
