/*
 * Computes hit and heal amounts from the applier's strength, bonuses and a random deviation, then
 * carries them through to the target. Damage::Apply first lets handlers collect modifiers in a
 * DamageCalcEvent, then settles miss, dodge and critical in that order, folds the modifiers into
 * the value, and only then hands the hit to the target between "before" and "after" events. Each
 * draw uses the applier's generator, so the number and order of draws affect later results. Heals
 * take a shorter path: the target's handlers may change or reject one before it is given.
 */
#include "Game/Battle/BattleLogic/Damage.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

using BattleCommon::Tag;

std::string_view DamageModeName(DamageMode mode)
{
    // The names are literals, so the returned view never dangles; a value outside the enum yields
    // an empty view.
    switch (mode) {
    case DamageMode::Unapllied:
        return "Unapllied";
    case DamageMode::Damage:
        return "Damage";
    case DamageMode::Dodge:
        return "Dodge";
    case DamageMode::Miss:
        return "Miss";
    case DamageMode::Skip:
        return "Skip";
    }
    return {};
}

// Both values start equal and part only when a change is not forwarded to the pure one. The
// fighters are kept as pointers and must outlive the damage.
Damage::Damage(Fighter& applier, CFighter& target, int value, const BattleCommon::Tags& tags)
    : Tags(tags), applier(&applier), target(&target), pureValue(value), value(value)
{
}

Damage Damage::Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags, int damageValue)
{
    return Damage(applier, target, damageValue, tags);
}

Damage Damage::Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags, std::optional<float> factor,
                      std::optional<int> damageBonus, float deviation, std::optional<float> multiplier)
{
    const int value = BattleUtils::CalcDamage(applier.Random(), applier.Strength(), factor.value_or(1.0f),
                                              damageBonus.value_or(0), deviation, multiplier.value_or(1.0f));
    return Damage(applier, target, value, tags);
}

Damage::Parameters Damage::Parameters::Of(const BattleCommon::VariadicArgs& args)
{
    // An absent argument stays empty here; the default is chosen where the parameters are used.
    Parameters parameters;
    parameters.Bonus = args.TryGetInt("damage");
    parameters.Factor = args.TryGetFloat("damage_factor");
    parameters.Deviation = args.TryGetFloat("damage_deviation");
    return parameters;
}

Damage Damage::Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags,
                      const BattleCommon::VariadicArgs& args, std::optional<float> multiplier)
{
    return Create(applier, target, tags, Parameters::Of(args), multiplier);
}

Damage Damage::Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags, const Parameters& parameters,
                      std::optional<float> multiplier)
{
    const int value = BattleUtils::CalcDamage(applier.Random(), applier.Strength(), parameters.Factor.value_or(1.0f),
                                              parameters.Bonus.value_or(0), BattleSettings::DamageDeviationDefault,
                                              multiplier.value_or(1.0f));
    return Damage(applier, target, value, tags);
}

// This takes a draw from the applier's generator, so even asking for a number without dealing it
// shifts later results.
int Damage::Calc(Fighter& applier, const BattleCommon::VariadicArgs& args, float multiplier)
{
    return BattleUtils::CalcDamage(
        applier.Random(), applier.Strength(),
        args.TryGetFloat("damage_factor").value_or(BattleSettings::DamageFactorDefault),
        args.TryGetInt("damage").value_or(BattleSettings::DamageBonusDefault),
        args.TryGetFloat("damage_deviation").value_or(BattleSettings::DamageDeviationDefault), multiplier);
}

int Damage::Calc(Fighter& applier, const Parameters& parameters, float multiplier)
{
    return BattleUtils::CalcDamage(applier.Random(), applier.Strength(),
                                   parameters.Factor.value_or(BattleSettings::DamageFactorDefault),
                                   parameters.Bonus.value_or(BattleSettings::DamageBonusDefault),
                                   parameters.Deviation.value_or(BattleSettings::DamageDeviationDefault), multiplier);
}

void Damage::SetValue(int newValue, bool forwarded)
{
    // Must run before value is overwritten, as it needs the old one: with value 100 and pure value
    // 120, SetValue(70, true) gives 70 and 90.
    if (forwarded) pureValue += newValue - value;
    value = newValue;
}

bool Damage::Apply()
{
    Logger::Assert(mode == DamageMode::Unapllied);
    // A skipped hit leaves before any event or draw, so no handler called from here sees it.
    if (target->Health() < 1 || target->LState() != CFighter::LifeState::Alive) {
        mode = DamageMode::Skip;
        return false;
    }
    // Damage tagged as a state cannot miss, be dodged or become critical, and bypasses the
    // applier's handlers; the target's still run.
    const bool stateDamage = Tags.Has(Tag::state);
    DamageCalcEvent calc(*this);
    if (!stateDamage) applier->CalcApplyDamageEvent(calc);
    target->CalcGetDamageEvent(calc);

    if (stateDamage) {
        mode = DamageMode::Damage;
    } else {
        // The intelligence gap shifts two chances in opposite directions: 300 against 100 gives
        // 0.2, which lowers dodge and raises critical by 0.2 before clamping.
        const float h = static_cast<float>(applier->Intelligence() - target->Intelligence()) / 1000.0f;
        BRandom& random = applier->Random();
        const float miss = std::clamp(applier->MissProbability() + MissProbabilityModificator,
                                      BattleSettings::MIN_MISS_PROBABILITY, BattleSettings::MAX_MISS_PROBABILITY);
        // The checks' arguments are made only for a draw log that keeps them, and only such a log asks for the
        // applier's name, which the applier keeps (a fighter makes it when first asked): a bare battle's damages
        // set up nothing for them.
        const auto arguments = [this] {
            return std::tuple<int, std::string_view, int>(value, applier->IdentificatorRef(), target->Id());
        };
        // A miss ends the checks, so neither dodge nor critical is drawn after it.
        if (random.CheckWith(miss, "[{0}] Damage.IsMiss {1}:{2}", arguments)) {
            mode = DamageMode::Miss;
        } else {
            bool dodged = false;
            // Infinities are handled before the clamp, which would otherwise reduce them to the
            // maximum or minimum probability and still leave the outcome to a check.
            if (DoodgeProbabilityModificator == std::numeric_limits<float>::infinity()) {
                dodged = true;
            } else if (DoodgeProbabilityModificator != -std::numeric_limits<float>::infinity()) {
                // The 0.05 base applies only to a target without dodge modifiers. For example, a
                // dodge probability of 0.3 with h at 0.2 and no modificator gives 0.1 before
                // clamping.
                const float d = target->HasDoodgeProbabilityModifiers() ? target->DoodgeProbability() : 0.05f;
                const float dodge =
                    std::clamp(d - h + DoodgeProbabilityModificator, BattleSettings::MIN_DODGE_PROBABILITY,
                               BattleSettings::MAX_DODGE_PROBABILITY);
                dodged = random.CheckWith(dodge, "[{0}] Damage.IsDodge {1}:{2}", arguments);
            }
            if (dodged) {
                mode = DamageMode::Dodge;
            } else {
                mode = DamageMode::Damage;
                const float critical =
                    std::clamp(h + applier->CritProbability() + CriticalProbabilityModificator,
                               BattleSettings::MIN_CRIT_PROBABILITY, BattleSettings::MAX_CRIT_PROBABILITY);
                if (random.CheckWith(critical, "[{0}] Damage.IsCritial {1}:{2}", arguments)) {
                    isCritical = true;
                    // The critical bonus joins the modifiers the handlers collected, so all of
                    // them take effect together in ApplyModifiers below.
                    calc.Modifiers().IncreasePercent(CriticalDamageFactor);
                }
            }
        }
    }

    // Precedes the "before" events so that their handlers see the modified value. Missed and
    // dodged hits also pass through from here on, so a handler must check the mode before treating
    // the hit as landed.
    calc.ApplyModifiers();
    if (!stateDamage) applier->BeforeApplyDamageEvent(*this);
    target->BeforeGetDamageEvent(*this);
    target->ApplyDamage(*this);
    // Set after the target has processed the hit, so IsApplied is false in "before" handlers and
    // can be true only in "after" ones.
    applied = true;
    if (!stateDamage) applier->AfterApplyDamageEvent(*this);
    target->AfterGetDamageEvent(*this);
    target->GetTeam().AfterGetDamageEvent(*this);
    return mode == DamageMode::Damage;
}

ValueModifiers& DamageCalcEvent::Modifiers()
{
    if (!modifiers) modifiers.emplace(1);
    return *modifiers;
}

void DamageCalcEvent::ApplyModifiers()
{
    // If nobody asked for modifiers, the value skips their minimum too: a damage of 0 stays 0.
    if (!modifiers) return;
    const int newValue = modifiers->Apply(damage->value);
    damage->pureValue += newValue - damage->value;
    damage->value = newValue;
    // Clearing them keeps a second call from applying the same changes twice.
    modifiers->Reset();
}

Heal::Heal(Fighter& applier, CFighter& target, int value, std::string animation)
    : Value(value), applier(&applier), target(&target), animation(std::move(animation))
{
}

Heal Heal::Create(Fighter& applier, CFighter& target, int value, float deviation)
{
    return Heal(applier, target, BattleUtils::ApplyDeviation(applier.Random(), value, deviation));
}

std::string Heal::Animation() const
{
    return animation.empty() ? std::string(BattleSettings::heal_fx) : animation;
}

bool Heal::Apply()
{
    if (!target->IsAlive()) return false;
    // Handlers run before the rejection test and before Value is read, so they can both cancel the
    // heal and change its amount.
    target->GetHealEvent(*this);
    if (rejected) return false;
    target->Heal(Value);
    return true;
}

ValueModifiers& HealCalcEvent::Modifiers()
{
    if (!modifiers) modifiers.emplace(1);
    return *modifiers;
}

void HealCalcEvent::ApplyModifiers()
{
    if (modifiers) heal->Value = modifiers->Apply(heal->Value);
}

int BattleUtils::ApplyDeviation(BRandom& random, int value, float deviation)
{
    const double d = random.Range(-deviation, deviation);
    return Round(d * value + value);
}

int BattleUtils::CalcDamage(BRandom& random, int strength, float factor, int bonus, float deviation, float multiplier)
{
    const double d = random.Range(-deviation, deviation);
    const float base = static_cast<float>(strength) * factor + static_cast<float>(bonus);
    // The bonus is varied and multiplied along with the strength, and rounding happens once at the
    // end: strength 100, factor 1.5 and bonus 10 give base 160; a draw of 0.025 makes it 164, and
    // multiplier 2 gives 328.
    return Round((d * static_cast<double>(base) + static_cast<double>(base)) * static_cast<double>(multiplier));
}

} // namespace Game::BattleLogic
