/*
 * Alters damage and target choice from inside the owner's events, with no queued action. Handlers
 * at the calculation stage adjust modifiers or probabilities, those before the hit rewrite its
 * value, and those after it react to the outcome. HabitToTarget and Disguise link two stages: the
 * after-handler gathers what the next calculation reads. OnDeactivate ends the subscriptions and,
 * in those two, drops what was gathered.
 */
#include "Game/Battle/BattleLogic/Passives/DamagePassives.h"

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/EventPriorities.h"

namespace Game::BattleLogic::Passives {

using BattleCommon::Tag;

// ---- AoeResistance ----

AoeResistance::AoeResistance(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), damageValue(Args().GetInt("damage")),
      minDamagePct(Args().GetFloat("min_damage_pct"))
{
}

void AoeResistance::OnActivate()
{
    disposable = Owner().OnCalcGetDamage([this](DamageCalcEvent& e) {
        if (!e.Damage().Tags.Has(Tag::aoe)) return;
        // The reduction goes through the event's modifiers and leaves the damage's own value alone
        // at this stage; the second argument limits how far it may cut.
        e.Modifiers().DecreaseAbsolute(damageValue, minDamagePct);
        Executed();
    });
}

void AoeResistance::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- MeleeShield ----

MeleeShield::MeleeShield(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), damageValue(Args().GetInt("damage")),
      minDamagePct(Args().GetFloat("min_damage_pct"))
{
}

void MeleeShield::OnActivate()
{
    disposable = Owner().OnCalcGetDamage([this](DamageCalcEvent& e) {
        // Both tags are required: a melee damage without the ability tag passes unchanged.
        if (!e.Damage().Tags.HasAll({Tag::ability, Tag::melee})) return;
        e.Modifiers().DecreaseAbsolute(damageValue, minDamagePct);
        Executed();
    });
}

void MeleeShield::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Analgesia ----

void Analgesia::OnActivate()
{
    disposable = Owner().OnAfterGetDamage([this](Damage& damage) {
        // Damage that was not applied ends here, before the draw, and gives no endurance.
        if (!damage.IsApplied()) return;
        if (!Random().Check(Args().GetFloat("probability"))) return;
        Owner().AddEndurance(Args().GetInt("endurance"));
        Owner().PlayAdditionalAnimation("recovery_fx");
        Executed();
    });
}

void Analgesia::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Deathproof ----

void Deathproof::OnActivate()
{
    disposable = Owner().OnBeforeGetDamage(
        [this](Damage& damage) {
            // Damage equal to the remaining health counts as lethal: at 40 health a hit of 40 goes
            // on to the draw, while one of 39 is left alone. The chance is therefore drawn for
            // lethal hits only.
            if (damage.Mode() != DamageMode::Damage || damage.Value() < Owner().Health()) return;
            if (!Random().Check(Args().GetFloat("probability"))) return;
            Owner().ShowMessage(Kind(), Owner().IsPlayer());
            damage.SetValue(1);
            // Add returns the extended set, so it has to be assigned back for later handlers to
            // see the tag.
            damage.Tags = damage.Tags.Add(Tag::deathproof);
            Executed();
        },
        EventPriorities::BeforeGetDamage(EventPriorities::Kind::passive_deathproof));
}

void Deathproof::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- PetProtection ----

PetProtection::PetProtection(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), damagePct(Args().GetFloat("damage_pct"))
{
}

void PetProtection::OnActivate()
{
    disposable = Owner().OnBeforeGetDamage(
        [this](Damage& damage) {
            const auto* summoned = Owner().Summoned();
            if (!summoned || summoned->empty() || damage.Mode() != DamageMode::Damage || !damage.Tags.Has(Tag::ability))
                return;
            // With a damage of 40 and "damage_pct" 0.25 the share is 10 and the owner keeps 30.
            // The owner's part is found by subtraction, so the two add up to the original value
            // whichever way the share was rounded.
            const int share =
                BattleCommon::Utils::Round(static_cast<double>(static_cast<float>(damage.Value()) * damagePct));
            damage.SetValue(damage.Value() - share, true);
            CFighter* summon = Random().Element(*summoned);
            // The share is a new damage with the same applier and tags, so the summon takes it as
            // a hit from the original source.
            Damage(damage.Applier(), *summon, share, damage.Tags).Apply();
            Executed();
        },
        EventPriorities::BeforeGetDamage(EventPriorities::Kind::passive_pet_protection));
}

void PetProtection::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- HabitToTarget ----

HabitToTarget::HabitToTarget(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), critModificator(Args().GetFloat("crit_modificator"))
{
}

void HabitToTarget::OnActivate()
{
    // Calculation reads the bonus and the after-handler updates it, so a hit is affected only by
    // earlier ones. With "crit_modificator" 0.1, two hits without a critical give the third +0.2;
    // if that one is critical, the entry is erased and the fourth gets nothing extra.
    disposables.Add(Owner().OnCalcApplyDamage([this](DamageCalcEvent& e) {
        Damage& damage = e.Damage();
        if (!damage.Tags.Has(Tag::ability)) return;
        auto it = modificators.find(damage.Target().Id());
        if (it != modificators.end()) damage.CriticalProbabilityModificator += it->second;
    }));
    disposables.Add(Owner().OnAfterApplyDamage([this](Damage& damage) {
        if (!damage.Tags.Has(Tag::ability)) return;
        // Keyed by id, so the map holds no pointer to a target that may be gone.
        const int id = damage.Target().Id();
        if (damage.IsCritial()) {
            modificators.erase(id);
            return;
        }
        auto it = modificators.find(id);
        if (it == modificators.end())
            modificators.emplace(id, critModificator);
        else
            it->second += critModificator;
    }));
}

void HabitToTarget::OnDeactivate(bool force)
{
    if (force)
        disposables.Dispose();
    else
        disposables.Clear();
    modificators.clear();
}

// ---- Disguise ----

void Disguise::OnActivate()
{
    // A local of OnActivate that both handlers copy, since they run long after it has gone out of
    // scope.
    const auto counts = [this](const Damage& damage) {
        return &damage.Target() == &Owner() && damage.Tags.HasAll({Tag::ability, Tag::range});
    };
    disposables.Add(Owner().OnCalcGetDamage([this, counts](DamageCalcEvent& e) {
        if (counts(e.Damage())) e.Damage().DoodgeProbabilityModificator += accumulatedFactor;
    }));
    disposables.Add(Owner().OnAfterGetDamage([this, counts](Damage& damage) {
        if (!counts(damage)) return;
        // With "dodge_modificator" 0.05, three damaging hits raise the factor to 0.15 and a dodge
        // sets it back to 0. Modes other than these two leave it as it is.
        if (damage.Mode() == DamageMode::Dodge)
            accumulatedFactor = 0;
        else if (damage.Mode() == DamageMode::Damage)
            accumulatedFactor += Args().GetFloat("dodge_modificator");
    }));
}

void Disguise::OnDeactivate(bool force)
{
    accumulatedFactor = 0;
    if (force)
        disposables.Dispose();
    else
        disposables.Clear();
}

// ---- DontAttackSleeping ----

void DontAttackSleeping::OnActivate()
{
    // Only a normal priority is lowered, so one that has already been set to something else is
    // kept. The event may come without an enemy, hence the null test.
    disposable = Owner().OnCalcMyTargetPriority([](TargetPriorityEvent& e) {
        if (e.Enemy && e.Enemy->HasState(StateKind::sleep) && e.Priority == TargetPriority::Normal)
            e.Priority = TargetPriority::Low;
    });
}

void DontAttackSleeping::OnDeactivate(bool)
{
    disposable.Dispose();
}

} // namespace Game::BattleLogic::Passives
