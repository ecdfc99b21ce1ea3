/*
 * Each passive here puts one handler or modifier on its owner in OnActivate, keeps the handle in
 * `disposable` and lets it go in OnDeactivate, so its rule holds only between the two calls.
 * Handlers for incoming states may reject the state, and some then put another one on the owner.
 * Handlers that run after damage look at a hit that was applied and answer it with a state or a
 * projectile. Where a rule depends on chance, the draw comes from the owner's random source and
 * the odds from the passive's arguments. Executed(), where a handler calls it, tells the passive's
 * observers that the rule fired.
 */
#include "Game/Battle/BattleLogic/Passives/GuardPassives.h"

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/PassiveRules.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"

namespace Game::BattleLogic::Passives {

using BattleCommon::Tag;

// ---- Rebound ----

Rebound::Rebound(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability"))
{
}

void Rebound::OnActivate()
{
    // The handler holds a plain `this`, so the subscription must end before the passive does.
    disposable = Owner().OnGetState([this](State& state) {
        // These tests come before the check, so no draw is spent on a state that is already
        // rejected or cannot be turned.
        if (state.IsRejected() || !state.IsNegative() || state.Tags().Has(Tag::dont_dispel)) return;
        if (!Random().Check(probability)) return;
        CFighter& owner = Owner();
        const bool hasCritChance = owner.HasState(StateKind::crit_chance);
        const bool hasDodge = owner.HasState(StateKind::dodge);
        state.Reject();
        bool dodge;
        // Crit chance is tested first, so an owner with both states gets dodge, as does one with
        // crit chance alone; dodge alone gives crit chance. Only an owner with neither costs a
        // second draw: 0.3 gives dodge, 0.7 gives crit chance.
        if (hasCritChance)
            dodge = true;
        else if (hasDodge)
            dodge = false;
        else
            dodge = Random().Range() < 0.5;
        if (dodge)
            StateUtils::CreateDodgeState(owner, owner, Args())->Apply();
        else
            StateUtils::CreateCritChanceState(owner, owner, Args())->Apply();
        Executed();
    });
}

// The force flag is ignored: a pause and a final end both just drop the subscription, and a later
// OnActivate makes a new one.
void Rebound::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- DotResistance ----

void DotResistance::OnActivate()
{
    disposable = Owner().OnGetState([this](State& state) {
        if (!state.Tags().Has(Tag::dot)) return;
        // The probability is read at each event rather than kept in a field as Rebound does.
        if (!Random().Check(Args().GetFloat("probability"))) return;
        state.Reject();
        Executed();
    });
}

void DotResistance::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- BossToxicImmunity ----

void BossToxicImmunity::OnActivate()
{
    // The decision rests on the state's kind alone, so the handler captures nothing and makes no
    // draw.
    disposable = Owner().OnGetState([](State& state) {
        if (state.Kind == StateKind::fascinated || state.Kind == StateKind::disorientation) state.Reject();
    });
}

void BossToxicImmunity::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Pyromanie ----

void Pyromanie::OnActivate()
{
    disposable = Owner().OnAfterGetDamage([this](Damage& damage) {
        // An owner that already has self_fire is passed over, so a second critical hit neither
        // adds another such state nor costs a draw.
        if (!damage.IsApplied() || !damage.IsCritial() || Owner().HasState(StateKind::self_fire)) return;
        if (!Random().Check(Args().GetFloat("probability"))) return;
        const int period = Args().GetInt("self_fire_period");
        const int periodsNumber = Args().GetInt("self_fire_periods_number");
        const int damageValue = Args().GetInt("self_fire_damage");
        // Period, count and damage are all ints, so the compiler would not notice two of them
        // swapped.
        Engine::MakePooled<States::SelfFire>(Owner(), Owner(), period, periodsNumber, damageValue)->Apply();
        Executed();
    });
}

void Pyromanie::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Rabies ----

Rabies::Rabies(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability")),
      healthThreshold(Args().GetFloat("health_pct_threshold"))
{
}

void Rabies::OnActivate()
{
    disposable = Owner().OnAfterGetDamage([this](Damage& damage) {
        // The rule adds the hit's value back to the owner's current health, so it has to run once
        // the damage has been taken off.
        if (!damage.IsApplied() || !PassiveRules::CrossedHealthLine(Owner(), healthThreshold, damage.Value())) return;
        // The comparison is strict: a draw equal to the probability does not fire, and neither
        // does a NaN probability.
        if (!(Random().Range() < static_cast<double>(probability))) return;
        StateUtils::CreateSpeedState(Owner(), Owner(), Args())->Apply();
        Executed();
    });
}

void Rabies::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- ElectroShield ----

const BattleCommon::Tags& ElectroShield::DamageTags()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const BattleCommon::Tags tags = BattleCommon::Tags::Create({Tag::counter, Tag::target});
    return tags;
}

void ElectroShield::OnActivate()
{
    disposable = Owner().OnAfterGetDamage([this](Damage& damage) {
        if (!damage.IsApplied() || !damage.IsCritial()) return;
        auto* applier = damage.Applier().AsCFighter();
        // The damage's source need not be a fighter; without this test a null pointer would be
        // followed.
        if (!applier || !applier->IsEnemy(Owner())) return;
        const float probability = Args().GetFloat("probability");
        if (!(Random().Range() < static_cast<double>(probability))) return;
        // The counter-damage is created in the callback, not here, and strikes whatever target the
        // projectile then reports. The callback holds a plain `this`, so the passive must still
        // exist when it runs.
        auto projectile = GetBattle().CreateFighterProjectile(
            *applier, false,
            [this](FighterProjectile& p) { Damage::Create(Owner(), p.GetTarget(), DamageTags(), Args()).Apply(); }, {},
            nullptr, nullptr);
        Owner().PlayEffect("electro_shield_fx", Projectiles::OneShot(std::move(projectile)));
        Executed();
    });
}

void ElectroShield::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- FireImmunity ----

void FireImmunity::OnActivate()
{
    disposable = Owner().OnGetState([this](State& state) {
        // Other kinds leave before the draw, so they do not advance the random source.
        if (state.Kind != StateKind::fire) return;
        const double draw = Random().Range();
        if (!(draw < static_cast<double>(Args().GetFloat("probability")))) return;
        state.Reject();
        const int heal = Args().GetInt("heal");
        const int period = Args().GetInt("healing_period");
        const int periodsNumber = Args().GetInt("healing_periods_number");
        // The healing is applied after the fire state is rejected, with the owner in both fighter
        // arguments; the amount goes last, after the period and the count.
        Engine::MakePooled<States::Healing>(Owner(), Owner(), period, periodsNumber, heal)->Apply();
    });
}

void FireImmunity::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- ManaBoost ----

ManaBoost::ManaBoost(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), factor(Args().TryGetFloat("factor").value_or(0.0f))
{
}

void ManaBoost::OnActivate()
{
    // The modifier is added even when the factor is 0, and it lasts until the handle is disposed.
    disposable = Owner().AddManaModifier(factor);
}

void ManaBoost::OnDeactivate(bool)
{
    disposable.Dispose();
}

} // namespace Game::BattleLogic::Passives
