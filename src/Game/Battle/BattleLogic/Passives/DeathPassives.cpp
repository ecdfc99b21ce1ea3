/*
 * Turns deaths, hits on the owner and starting rests into special actions. OnActivate subscribes
 * to an event and OnDeactivate drops that subscription, while counters stay in the object between
 * the two. A handler filters the event and may make a random check; it then either queues a
 * coroutine through ScheduleAction or puts one in place of the rest. Time passes between queueing,
 * running and landing, so conditions tested in a handler may be tested again in the coroutine or
 * in its projectile callback. The coroutines hold a shared pointer to the owner while they wait.
 */
#include "Game/Battle/BattleLogic/Passives/DeathPassives.h"

#include "Engine/Reactive/Disposable.h"
#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/EventPriorities.h"
#include "Game/Battle/BattleLogic/Passives/PassiveRules.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Passives {

namespace {

Logger& diversionLogger = Logger::Create("Diversion");

} // namespace

// ---- Resurrection ----

Resurrection::Resurrection(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), count(Args().GetInt("count"))
{
}

// The loop is used only to ask whether the range has a first element: one free hex returns true at
// once, an empty range falls through to false.
bool Resurrection::HasFreeNeighbour() const
{
    for ([[maybe_unused]] Position hex : Board().NeighboursFree(Owner().HexPosition())) return true;
    return false;
}

void Resurrection::OnActivate()
{
    // A death only queues a raise and leaves count alone. With count 1, two deaths in a row can
    // therefore queue two raises; if the first lands, count is 0 and the second ends at the
    // opening test of Raise.
    disposable = Owner().GetTeam().OnFighterDied([this](CFighter& dead) {
        if (count == 0 || &dead == &Owner() || dead.IsSummoned()) return;
        if (!Random().Check(Args().GetFloat("probability"))) return;
        if (!HasFreeNeighbour()) return;
        Owner().ScheduleAction([this, ally = &dead](TargetsProvider&, Engine::CancellationToken token) {
            return Raise(ally, std::move(token));
        });
    });
}

Engine::Task<> Resurrection::Raise(CFighter* ally, Engine::CancellationToken cancellationToken)
{
    // The action may run long after the death: by now the ally may be up again, the last charge
    // spent or the hexes around the owner filled.
    if (!ally->IsDied() || count <= 0 || !HasFreeNeighbour()) co_return;
    CFighter& owner = Owner();
    // Kept in the coroutine frame so that the `owner` reference stays valid across the co_await.
    auto self = owner.shared_from_this();
    owner.LookTo(*ally);
    co_await owner.OneShot(
        "resurection", *ally, false,
        [this](FighterProjectile& projectile) {
            CFighter& target = projectile.GetTarget();
            // The same doubts return for the flight time, because another raise may have landed
            // first.
            if (target.LState() != CFighter::LifeState::Died || count == 0) return;
            target.Resurrect(Args().GetInt("health"), Owner().HexPosition());
            // The charge is paid at the landing, after Resurrect, so a shot that is cancelled
            // before that costs nothing.
            --count;
            Executed();
        },
        std::move(cancellationToken));
}

void Resurrection::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- DeadlyExplosion ----

void DeadlyExplosion::OnActivate()
{
    // Explode clears the flag only near its end. A run cut short would leave it set, and the first
    // death after the next activation would then skip its check.
    scheduled = false;
    disposable = Owner().GetTeam().OnFighterDied([this](CFighter&) {
        // The short circuit matters: while the flag is set no random number is drawn. Deaths of
        // summons count here, unlike in Resurrection.
        if (!scheduled && !Random().Check(Args().GetFloat("probability"))) return;
        Owner().ScheduleAction(
            [this](TargetsProvider&, Engine::CancellationToken token) { return Explode(std::move(token)); });
        scheduled = true;
    });
}

Engine::Task<> DeadlyExplosion::Explode(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    co_await owner.PlayAnimationAsync("deadly_explosion", std::move(cancellationToken), true);
    owner.AddEndurance(Args().GetInt("endurance"));
    StateUtils::CreateLightnessState(owner, owner, Args())->Apply();
    const int manaBoostDuration = Args().GetInt("mana_boost_duration");
    const float manaBoostFactor = Args().GetFloat("mana_boost_factor");
    Engine::MakePooled<States::ManaBoost>(owner, owner, manaBoostDuration, manaBoostFactor)->Apply();
    StateUtils::CreateSpeedState(owner, owner, Args())->Apply();
    scheduled = false;
    Executed();
}

void DeadlyExplosion::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- Diversion ----

Diversion::Diversion(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability")),
      healthThreshold(Args().GetFloat("health_pct_threshold")), count(Args().GetInt("count"))
{
}

void Diversion::OnActivate()
{
    // The cheap filters and the health line come before the check, so hits that cannot lead to a
    // decoy use up no random number.
    disposable = Owner().OnAfterGetDamage([this](Damage& damage) {
        if (!damage.IsApplied() || Owner().SummonedCount() > 0 || count == 0) return;
        if (!PassiveRules::CrossedHealthLine(Owner(), healthThreshold, damage.Value())) return;
        // The decoy comes when the check fails.
        if (Random().Check(probability)) return;
        Owner().ScheduleAction(
            [this](TargetsProvider&, Engine::CancellationToken token) { return Divert(std::move(token)); });
    });
}

Engine::Task<> Diversion::Divert(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // Two hits may both queue a diversion before the first decoy appears; the later one stops here
    // without a shot.
    if (owner.SummonedCount() > 0 || count == 0) co_return;
    auto self = owner.shared_from_this();
    Executed();
    co_await owner.SelfShot(
        "diversion", [this] { SpawnDecoy(); }, std::move(cancellationToken));
}

void Diversion::SpawnDecoy()
{
    CFighter& owner = Owner();
    // The decoy has to exist before the owner hides, since the Invisible state is built around it.
    // Without a free hex the result is empty, and the early return keeps both the owner's
    // visibility and the charge.
    auto decoy = GetBattle().SpawnFighter(owner, "sm_r2d2", 1, std::nullopt, Args().GetInt("health"), std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    if (!decoy) {
        diversionLogger.LogWarning("no free hex for a decoy of " + owner.ToString());
        return;
    }
    Engine::MakePooled<States::Invisible>(owner, owner, *decoy)->Apply();
    // This is a plain callback that cannot await, so the decoy's start runs detached, tied to the
    // owner's stop token.
    GetBattle().SpawnedFighterStart(decoy, owner.StopToken()).Forget();
    --count;
}

void Diversion::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- BanditToxicRage ----

BanditToxicRage::BanditToxicRage(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), healthPct(Args().GetFloat("health_pct"))
{
}

void BanditToxicRage::OnActivate()
{
    disposable = Owner().OnAfterGetDamage([this](Damage&) {
        // Health exactly at healthPct already qualifies. The flag keeps further hits from queueing
        // a second rage while one is pending.
        if (Owner().HealthPct() > healthPct || scheduled) return;
        scheduled = true;
        Owner().ScheduleAction(
            [this](TargetsProvider&, Engine::CancellationToken token) { return Rage(std::move(token)); });
    });
}

Engine::Task<> BanditToxicRage::Rage(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    co_await owner.OneShot(
        "rage", owner, true,
        [this](FighterProjectile&) {
            // The subscription doubles as the mark that rage is still due. It is empty after a
            // deactivation during the flight, and then no rage is applied; disposing it after the
            // rage ends the listening for this activation.
            if (disposable.IsEmpty()) return;
            StateUtils::CreateRageState(Owner(), Owner(), Args())->Apply();
            disposable.Dispose();
        },
        std::move(cancellationToken));
    // Reached without a landing, this lets a later low-health hit try again; after a landed rage
    // no handler is left to queue one.
    scheduled = false;
}

void BanditToxicRage::OnDeactivate(bool)
{
    disposable.Dispose();
}

// ---- BanditBullTaunt ----

BanditBullTaunt::BanditBullTaunt(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), healthPct(Args().GetFloat("health_pct"))
{
}

void BanditBullTaunt::OnActivate()
{
    CFighter& owner = Owner();
    auto taunt = Engine::MakePooled<States::Taunt>(owner, owner);
    taunt->Apply();
    // The taunt's cancellation and the damage subscription share one composite, so a single
    // Dispose ends both, whether a hit or OnDeactivate comes first.
    disposable = std::make_unique<Engine::CompositeDisposable>();
    disposable->Add(std::make_shared<Engine::Disposable>([taunt] { taunt->TryCancel(); }));
    disposable->Add(owner.OnAfterGetDamage(
        [this](Damage&) {
            if (Owner().HealthPct() > healthPct || !disposable) return;
            // Moving the pointer out first leaves `disposable` null, so a nested call during
            // Dispose finds nothing to end twice. The local also keeps the composite alive until
            // Dispose returns.
            auto ending = std::move(disposable);
            ending->Dispose();
        },
        EventPriorities::AfterGetDamage(EventPriorities::Kind::passive_badit_bull_taunt)));
}

void BanditBullTaunt::OnDeactivate(bool)
{
    if (!disposable) return;
    auto ending = std::move(disposable);
    ending->Dispose();
}

// ---- FatalShot ----

void FatalShot::OnActivate()
{
    disposable = Owner().OnStartEnduranceRefill([this](EnduranceRefillEvent& e) {
        if (!Random().Check(Args().GetFloat("probability"))) return;
        // Setting the function replaces the rest; a failed check leaves the event untouched and
        // the rest goes on as usual.
        e.CustomFunction = [this](Engine::CancellationToken token) { return Charge(std::move(token)); };
    });
}

Engine::Task<bool> FatalShot::Charge(Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    const bool played = co_await owner.PlayAnimationAsync("fatal_recharge", std::move(cancellationToken), true);
    // An animation that did not play through yields no charged shot and no endurance, and the
    // caller is told by false.
    if (!played) co_return false;
    owner.ShowMessage("ab_" + Kind(), owner.IsPlayer());
    Activated = true;
    const float factor = Args().GetFloat("endurance_factor");
    // The gain is a share of the maximum, not of what is missing: a factor of 0.5 with a maximum
    // of 8 adds 4.
    owner.AddEndurance(
        BattleCommon::Utils::Round(static_cast<double>(factor * static_cast<float>(owner.MaxEndurance()))));
    Executed();
    co_return true;
}

void FatalShot::OnDeactivate(bool)
{
    disposable.Dispose();
}

} // namespace Game::BattleLogic::Passives
