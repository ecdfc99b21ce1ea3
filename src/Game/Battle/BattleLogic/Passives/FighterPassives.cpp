/*
 * Gives fighters standing reactions to states, damage, deaths, rests and turns. Most passives
 * subscribe in OnActivate and let go in OnDeactivate; Silence and SlowingPoison hold no
 * subscription and act when other code calls them. Handlers first filter by flags, tags or present
 * states and then, where chance is involved, draw. The effect follows at once as a state, a heal
 * or a damage modifier, or later through a coroutine whose projectile callback applies it.
 * Executed reports that the passive took effect or, for some queued actions, that it has begun.
 */
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Single.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Passives {

using BattleCommon::Tag;

namespace {

Logger& logger = Logger::Create("Passives");

// Multiplies in float and rounds once at the end, so small shares are not cut off early: a factor
// of 0.25 and a value of 80 give 20.
int RoundShare(float factor, int value)
{
    return BattleCommon::Utils::Round(static_cast<double>(factor * static_cast<float>(value)));
}

} // namespace

// ---- RobotResistance ----

void RobotResistance::OnActivate()
{
    // Only the kind is looked at, so the source of the state and its strength make no difference.
    disposable = Owner().OnGetState([](State& state) {
        if (state.Kind == StateKind::bleeding || state.Kind == StateKind::poison) state.Reject();
    });
}

void RobotResistance::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- SecondWind ----

void SecondWind::OnActivate()
{
    dispose = Owner().OnStartEnduranceRefill([this](EnduranceRefillEvent& e) {
        const float probability = Args().GetFloat("probability");
        // A strict comparison with a raw draw: at a probability of 0.2 a draw of 0.15 passes and
        // one of 0.25 does not.
        if (!(Random().Range() < static_cast<double>(probability))) return;
        // The event carries the replacement for the rest. Returning before this line leaves the
        // ordinary rest in place.
        e.CustomFunction = [this](Engine::CancellationToken token) { return DoSecondWind(std::move(token)); };
    });
}

Engine::Task<bool> SecondWind::DoSecondWind(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    // The effects sit in the shot's callback, so a second wind cancelled before that point grants
    // neither endurance nor rage. The shot's own result goes back to the rest that was replaced.
    co_return co_await owner.SelfShot(
        Kind(), [this] { ApplySecondWind(); }, std::move(cancellationToken));
}

void SecondWind::ApplySecondWind()
{
    CFighter& owner = Owner();
    owner.AddEndurance(RoundShare(Args().GetFloat("endurance_factor"), owner.MaxEndurance()));
    StateUtils::CreateRageState(owner, owner, Args())->Apply();
    Executed();
}

void SecondWind::OnDeactivate(bool)
{
    dispose.Dispose();
}

// ---- SelfHealing ----

SelfHealing::SelfHealing(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability"))
{
}

void SelfHealing::OnActivate()
{
    disposable = Owner().OnAfterGetDamage([this](Damage&) {
        if (!Random().Check(probability)) return;
        Heal::Create(Owner(), Owner(), Args().GetInt("heal"), 0.05f).Apply();
        Executed();
    });
}

void SelfHealing::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Silence ----

void Silence::Apply(CFighter& target)
{
    // Tested before CanApplyState, so a target that is already silent costs no try and its running
    // silence is not renewed.
    if (target.HasState(StateKind::silence)) return;
    if (!Owner().CanApplyState(target, Args().GetFloat("probability"))) return;
    Engine::MakePooled<States::Silence>(Owner(), target, Args().GetInt("silence_duration"))->Apply();
    Executed();
}

// ---- SlowdownBullets ----

void SlowdownBullets::OnActivate()
{
    disposable = Owner().OnAfterApplyDamage([this](Damage& damage) {
        // Both filters are needed: the tag leaves out the owner's other damage, and IsApplied
        // leaves out bullets that did not take effect.
        if (!damage.IsApplied() || !damage.Tags.Has(Tag::bullet)) return;
        CFighter& target = damage.Target();
        if (!Owner().CanApplyState(target, Args().GetFloat("slowdown_probability"))) return;
        StateUtils::CreateSlowdownState(Owner(), target, Args())->Apply();
        Executed();
    });
}

void SlowdownBullets::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- SlowingPoison ----

SlowingPoison::SlowingPoison(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability"))
{
}

void SlowingPoison::TryApply(States::Poison& poison)
{
    if (!Random().Check(probability)) return;
    // poison.Owner() is the fighter that carries the poison, so it stands in the target's place
    // here. No duration is passed, unlike for Silence, because the slowdown hangs on the poison.
    auto slowdown = Engine::MakePooled<States::Slowdown>(Owner(), poison.Owner(), Args().GetFloat("slowdown_factor"));
    // Linked before Apply, so the slowdown is never active without the poison knowing of it.
    poison.AddDependState(slowdown);
    slowdown->Apply();
    Executed();
}

// ---- SnakeAgony ----

void SnakeAgony::OnActivate()
{
    dispose = Owner().OppositeTeam().OnFighterDied([this](CFighter& dead) {
        if (dead.IsSummoned()) return;
        if (!Random().Check(Args().GetFloat("probability"))) return;
        Owner().ScheduleAction(
            [this](TargetsProvider&, Engine::CancellationToken token) { return DoSnakeAgony(std::move(token)); });
    });
}

Engine::Task<> SnakeAgony::DoSnakeAgony(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    // Neighbours are gathered when the action runs, not when the enemy died, so allies who have
    // moved since are judged by their present hexes. Adding the owner means the list is never
    // empty, even when it stands alone.
    auto targets = HexBoardExtensions::NeighbourAllies(Board(), owner);
    targets.push_back(&owner);
    Executed();
    co_await owner.MultiShot(
        "snake_agony", targets, false,
        [this](FighterProjectile& projectile) {
            StateUtils::CreateHealingState(Owner(), projectile.GetTarget(), Args())->Apply();
        },
        std::move(cancellationToken), false);
}

void SnakeAgony::OnDeactivate(bool)
{
    dispose.Dispose();
}

// ---- SuddenBlow ----

SuddenBlow::SuddenBlow(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability"))
{
}

void SuddenBlow::OnActivate()
{
    disposable = Owner().OnAfterApplyDamage([this](Damage& damage) {
        if (!damage.IsDamage()) return;
        CFighter& target = damage.Target();
        // A target that is already vulnerable is passed over before the draw, so the state is
        // neither stacked nor prolonged from here.
        if (target.HasState(StateKind::vulnerability)) return;
        if (!Random().Check(probability)) return;
        StateUtils::CreateVulnerabilityState(Owner(), target, Args())->Apply();
        Executed();
    });
}

void SuddenBlow::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- SuperFatality ----

SuperFatality::SuperFatality(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), repeatProbability(Args().TryGetFloat("repeat_probability"))
{
}

void SuperFatality::OnActivate()
{
    // Without the argument there is no subscription, which is why the handler below may
    // dereference the optional without testing it.
    if (!repeatProbability) return;
    disposable = Owner().OnAfterApplyDamage([this](Damage& damage) {
        // The blow must have landed, carry both tags and have left its target dead; a fatality
        // that the target survives gives no repeat.
        if (!damage.IsApplied() || !damage.Tags.HasAll({Tag::ability, Tag::fatality}) || !damage.Target().IsDied())
            return;
        if (!Random().Check(*repeatProbability, "superfatality")) return;
        // Nothing here marks a blow as a repeat, so a repeated fatality that kills and meets the
        // same conditions may draw again.
        Owner().ScheduleAction([this](TargetsProvider& targetsProvider, Engine::CancellationToken token) {
            return TryRepeatFatality(targetsProvider, std::move(token));
        });
    });
}

Engine::Task<> SuperFatality::TryRepeatFatality(TargetsProvider& targetsProvider,
                                                Engine::CancellationToken cancellationToken)
{
    // The kill that queued this action may have been the last enemy.
    if (!targetsProvider.HasEnemies()) co_return;
    Pets::FatalityAbility* fatality = nullptr;
    // A failed dynamic_cast stores null, so after a loop without a match the pointer is null, not
    // left over from an earlier ability. The first match wins.
    for (const auto& ultimate : Owner().Ultimates())
        if ((fatality = dynamic_cast<Pets::FatalityAbility*>(ultimate.get()))) break;
    // Without the fatality the repeat has nothing to repeat.
    if (!fatality) co_return;
    // `fatality` is a raw pointer into the owner's ultimates; holding the owner keeps it from
    // being destroyed with them during the await.
    auto self = Owner().shared_from_this();
    Executed();
    co_await fatality->Apply(targetsProvider, std::move(cancellationToken));
}

void SuperFatality::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- SuperLucky ----

void SuperLucky::OnActivate()
{
    disposable = Owner().OnAfterApplyDamage([this](Damage& damage) {
        if (!damage.IsApplied() || !damage.IsCritial() || !damage.Tags.Has(Tag::default_ability)) return;
        // An owner that is already lucky leaves before the draw, so a run of critical hits does
        // not renew the state.
        if (Owner().HasState(StateKind::lucky)) return;
        const float probability = Args().GetFloat("lucky_probability");
        if (!(Random().Range() < static_cast<double>(probability))) return;
        StateUtils::CreateLuckyState(Owner(), Owner(), Args())->Apply();
        Executed();
    });
}

void SuperLucky::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- TasteOfBlood ----

TasteOfBlood::TasteOfBlood(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), healthValue(Args().GetInt("health"))
{
}

void TasteOfBlood::OnActivate()
{
    // Listens to damage taken by the enemy team, not to damage dealt by the owner, so bleeding
    // caused by a teammate heals the owner too. The three tags together single out the ticks from
    // direct blood damage.
    disposable = Owner().OppositeTeam().OnAfterGetDamage([this](Damage& damage) {
        if (!damage.IsApplied() || !damage.Tags.HasAll({Tag::state, Tag::dot, Tag::blood})) return;
        Heal::Create(Owner(), Owner(), healthValue, 0.05f).Apply();
        Executed();
    });
}

void TasteOfBlood::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- ThickSkin ----

ThickSkin::ThickSkin(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), shieldDamage(Args().GetInt("shield_damage")),
      minDamagePct(Args().GetFloat("shield_min_damage_pct"))
{
}

void ThickSkin::OnActivate()
{
    // Works while the damage is still being calculated: the handler changes the modifiers and
    // leaves the health alone. The shield and the floor are handed over together, so that the
    // reduction can be limited where it is computed.
    dispose = Owner().OnCalcGetDamage([this](DamageCalcEvent& e) {
        if (!e.Damage().Tags.HasAll({Tag::ability, Tag::range})) return;
        e.Modifiers().DecreaseAbsolute(shieldDamage, minDamagePct);
        Executed();
    });
}

void ThickSkin::OnDeactivate(bool)
{
    dispose.Dispose();
}

// ---- ThirstRevenge ----

ThirstRevenge::ThirstRevenge(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), damageFactor(Args().GetFloat("damage_factor"))
{
}

void ThirstRevenge::OnActivate()
{
    disposable = std::make_unique<Engine::CompositeDisposable>();
    disposable->Add(Owner().GetTeam().OnFighterDied([this](CFighter& dead) {
        // Ids are remembered rather than deaths counted, so an ally who is resurrected and falls
        // again does not raise the bonus twice.
        if (dead.IsSummoned() || diedAllies.count(dead.Id()) > 0) return;
        logger.LogWarning("un_dog need thirst_revenge_fx");
        diedAllies.insert(dead.Id());
    }));
    disposable->Add(Owner().OnCalcApplyDamage([this](DamageCalcEvent& e) {
        // The bonus grows linearly and is worked out anew for each calculation: a factor of 5 with
        // three fallen allies gives 15. A death therefore counts from the next calculation on.
        const float product = damageFactor * static_cast<float>(diedAllies.size());
        // A rise of 0 changes nothing; the modifiers are left unmade then.
        if (product == 0) return;
        e.Modifiers().IncreasePercent(product);
        if (product > 0) Executed();
    }));
}

// Only the subscriptions go. diedAllies is kept, so the bonus is back at the next activation, but
// deaths in between are not recorded.
void ThirstRevenge::OnDeactivate(bool)
{
    disposable.reset();
}

// ---- VampireRegeneration ----

VampireRegeneration::VampireRegeneration(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index),
      healValue(BattleCommon::Utils::Round(static_cast<double>(Args().GetInt("heal")) /
                                           static_cast<double>(owner.Data()->EnduranceRefillTime())))
{
}

// healValue was fixed in the constructor as the share of one tick: a heal of 30 over a refill time
// of 3 gives 10. The division is done in double, so 10 over 4 reaches the rounding as 2.5 and not
// as 2.
void VampireRegeneration::OnActivate()
{
    disposable = Owner().OnEnduranceRefill([this] {
        Owner().Heal(healValue);
        Executed();
    });
}

void VampireRegeneration::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- VivacityCharge ----

VivacityCharge::VivacityCharge(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability"))
{
}

void VivacityCharge::OnActivate()
{
    // A cooldown cut short by a pause would otherwise keep the passive silent for the rest of the battle.
    inCooldown = false;
    disposables = std::make_unique<Engine::CompositeDisposable>();
    disposables->Add(Owner().OnLifeCycle([this](ITargetsProvider& targetsProvider) {
        // These tests precede the draw, so turns on which the charge could not be sent use up no
        // random number.
        if (inCooldown || Owner().ScheduledActionsCount() > 0 || targetsProvider.Allies().size() < 2) return;
        if (!(Random().Range() < static_cast<double>(probability))) return;
        Owner().ScheduleAction([this](TargetsProvider& provider, Engine::CancellationToken token) {
            return DoVivacityCharge(provider, std::move(token));
        });
        // Set when the action is queued, not when it ends, so turns passing before the shot has
        // landed cannot queue another charge.
        inCooldown = true;
    }));
}

Engine::Task<> VivacityCharge::DoVivacityCharge(TargetsProvider& targetsProvider,
                                                Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    // Drawn from the provider given to the action, so the choice falls among the allies as they
    // are now, not as they were at the turn that queued it.
    CFighter* ally = Random().Element(targetsProvider.Allies());
    owner.LookTo(*ally);
    Executed();
    co_await owner.OneShot(
        Kind(), *ally, false,
        [this](FighterProjectile& projectile) {
            StateUtils::CreateRageState(Owner(), projectile.GetTarget(), Args())->Apply();
        },
        std::move(cancellationToken));
    // The pointer is null if the passive was deactivated during the shot. No timer is started
    // then, and the flag stays set until OnActivate clears it. Otherwise the cooldown begins only
    // after the shot: 800 ms of shot and a cooldown of 5000 free the passive 5800 ms after the
    // shot began.
    if (disposables)
        disposables->Add(owner.Performer().Delay(
            Args().GetInt("cooldown"), [this] { inCooldown = false; }, "vivacity_charge"));
}

void VivacityCharge::OnDeactivate(bool)
{
    // Resetting also empties the pointer that DoVivacityCharge tests, so a charge still in flight
    // cannot add a timer to a stopped passive.
    disposables.reset();
}

} // namespace Game::BattleLogic::Passives
