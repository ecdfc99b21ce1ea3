/*
 * Carries out the pet ultimates that need more than one plain shot: walking to an ally to heal it,
 * summoning or healing a helper, throwing a hammer that comes back, and changing the pet's own
 * form. An empty target list is not always a refusal here: two of the selections return true with
 * no targets, and their Attack then works on the pet itself. The longer attacks are coroutines
 * that hold the owner while suspended and check the result of most steps before going on, so the
 * order of their awaits is the order of the action.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Special.h"

#include <algorithm>
#include <optional>

#include "Engine/Tasks/PooledShared.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/AsyncUtils.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/States/VampireMutant.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Pets {

using BattleCommon::Tag;

namespace {

// Returns from inside the loop, so it yields the first free hex in the board's own order, or
// nothing when the hex is closed in.
std::optional<Position> FirstFreeNeighbour(const HexBoard& board, Position hex)
{
    for (Position free : board.NeighboursFree(hex)) return free;
    return std::nullopt;
}

} // namespace

// ---- FirstAidAbility ----

bool FirstAidAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    std::vector<CFighter*> wounded;
    for (CFighter* ally : targetsProvider.Allies())
        if (ally->HealthPct() < 1) wounded.push_back(ally);
    targets.clear();
    if (wounded.empty()) return false;
    // Stable, so allies with equal shares keep the provider's order: of 0.9, 0.4 and 0.4 the first
    // 0.4 comes to the front. If that one is neither adjacent nor has a free hex beside it, the
    // ultimate is refused even when the 0.9 ally stands next to the pet.
    std::stable_sort(wounded.begin(), wounded.end(),
                     [](const CFighter* a, const CFighter* b) { return a->HealthPct() < b->HealthPct(); });
    CFighter* ally = wounded.front();
    // Only the most wounded ally is considered, reachable or not.
    if (!Board().IsNeighbours(Owner(), *ally) && !FirstFreeNeighbour(Board(), ally->HexPosition())) return false;
    targets.push_back(ally);
    return true;
}

Engine::Task<bool> FirstAidAbility::Attack(const std::vector<CFighter*>& targets,
                                           Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // Keeps the pet alive through the walk, the heal and the walk back.
    auto self = owner.shared_from_this();
    CFighter* target = targets.front();
    // Set only if the pet has to walk, so it also tells the end of the routine whether there is a
    // way back to make.
    std::optional<Position> wayBack;
    if (!Board().IsNeighbours(owner, *target)) {
        // Looked up again instead of being passed on from the selection, so the walk uses a hex
        // that is free now.
        const auto hex = FirstFreeNeighbour(Board(), target->HexPosition());
        if (!hex) co_return false;
        // Must be taken before the move, which changes the owner's position.
        wayBack = owner.HexPosition();
        const bool moved = co_await owner.MoveToHex(*hex, true, true, cancellationToken);
        if (!moved) co_return false;
    }
    owner.LookTo(*target);
    const bool healed = co_await owner.OneShot(
        "first_aid", *target, true, [this](FighterProjectile& projectile) { DoHeal(projectile); }, cancellationToken);
    // A heal that was not completed ends the action where the pet stands; the way back is walked
    // only after a finished one.
    if (!healed) co_return false;
    if (!wayBack) co_return true;
    // The old hex may have been occupied during the heal; the nearest free one to it is then used.
    if (!Board().IsHexFree(*wayBack)) wayBack = Board().NearestFreePosition(*wayBack);
    co_return co_await owner.MoveToHex(*wayBack, true, true, std::move(cancellationToken));
}

void FirstAidAbility::DoHeal(FighterProjectile& projectile)
{
    CFighter& owner = Owner();
    CFighter& target = projectile.GetTarget();
    // The three effects are independent: the result of the heal is not looked at, the endurance
    // has its own check, and the passive's cleaning follows whatever came before.
    Heal(owner, target, Args().GetInt("health")).Apply();
    if (const auto probability = Args().TryGetFloat("endurance_probability"))
        if (Random().Check(*probability)) target.AddEndurance(Args().GetInt("endurance"));
    if (auto* deepCleaning = owner.TryGetPassive<Passives::DeepCleaning>()) deepCleaning->Apply(target);
}

// ---- HandyLizardAbility ----

bool HandyLizardAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    targets.clear();
    // The count is tested before Summoned() is dereferenced, so a pet without summons never
    // reaches the dereference.
    if (Owner().SummonedCount() > 0)
        for (CFighter* summon : *Owner().Summoned())
            if (Filters::FighterIsAlive(*summon)) targets.push_back(summon);
    // Only the first living summon decides. At 0.8 the ultimate is refused, at 0.5 it heals, and
    // with none alive the list stays empty and the result is true, which Attack takes as the order
    // to spawn.
    if (!targets.empty() && static_cast<double>(targets.front()->HealthPct()) > 0.7) {
        targets.clear();
        return false;
    }
    return true;
}

Engine::Task<bool> HandyLizardAbility::Attack(const std::vector<CFighter*>& targets,
                                              Engine::CancellationToken cancellationToken)
{
    if (targets.empty())
        return Owner().SelfShot(
            "handy_lizard", [this] { DoSpawn(); }, std::move(cancellationToken));
    return Owner().OneShot(
        "handy_lizard_heal", *targets.front(), false,
        [this](FighterProjectile& projectile) {
            CFighter& summon = projectile.GetTarget();
            // Based on the maximum health of the summon, not of the pet.
            Heal::Create(Owner(), summon, summon.MaxHealth, 0.05f).Apply();
        },
        std::move(cancellationToken));
}

// Runs as the handler of the self shot. The new fighter's start is not awaited, so the shot does
// not wait for it, and it is tied to the owner's stop token instead of the attack's, so the end of
// this cast does not cancel it.
void HandyLizardAbility::DoSpawn()
{
    CFighter& owner = Owner();
    const int level = Args().GetInt("lizard_level");
    auto lizard = GetBattle().SpawnFighter(owner, "sm_handy_lizard", level, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    // A full board spawns nothing (the battle logs it).
    if (lizard) GetBattle().SpawnedFighterStart(lizard, owner.StopToken()).Forget();
}

// ---- FlyingHammerAbility ----

const BattleCommon::Tags& FlyingHammerAbility::DamageTagsOfHammer()
{
    // Built once at the first call and kept for the whole run, which makes returning a reference
    // valid.
    static const BattleCommon::Tags tags = BattleCommon::Tags::Create({Tag::state, Tag::target});
    return tags;
}

bool FlyingHammerAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // The reverse of an adjacent strike: enemies next to the pet are left out, and if all are
    // adjacent the ultimate is refused.
    const auto distant = Board().FilterNotNeighbours(Owner(), targetsProvider.Enemies());
    targets.clear();
    if (distant.empty()) return false;
    SelectEnemyTargets(distant, targets);
    return true;
}

Engine::Task<bool> FlyingHammerAbility::Attack(const std::vector<CFighter*>& targets,
                                               Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    CFighter& target = *targets.front();
    Engine::TaskCompletionSource<> returned;
    // The return's handlers hold the source they complete: a projectile may outlive this routine.
    const auto onReturned = [returned](FighterProjectile&) mutable { returned.TrySetResult(); };
    // The return is created first because the hammer needs it as its follow-up. The same handler
    // is passed in two places; whichever call comes first completes the wait, and TrySetResult
    // makes a second one harmless.
    auto hammerBack = GetBattle().CreateFighterProjectile(owner, false, onReturned, {}, onReturned, nullptr);
    auto follow = Engine::MakePooled<Projectiles>();
    follow->AddNextTrackProjectiles({hammerBack});
    auto hammer = GetBattle().CreateFighterProjectile(
        target, false, [this](FighterProjectile& projectile) { DoDamage(projectile); }, {}, nullptr, follow);
    const bool shot = co_await owner.Shot("flying_hammer_p1", Projectiles::OneShot(hammer), cancellationToken);
    // A hammer that never started will bring no return, so waiting would be pointless and the
    // shot's own result is given.
    if (!hammer->Started()) co_return shot;
    owner.PlayIdle();
    // A return that never flies must not hold the pet for ever: the end of the action (the pet's death, a
    // control, the end of its loop) ends the wait too.
    co_await WaitOrCancelled(returned.GetTask(), cancellationToken);
    // Given an empty token instead of the attack's, so a cancellation that ended the wait does not
    // also cut the catching animation.
    co_return co_await owner.PlayAnimationAsync("flying_hammer_p2", {}, true);
}

void FlyingHammerAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // Uses the hammer's own tags, and blocks healing only if the damage was applied.
    if (Damage::Create(Owner(), target, DamageTagsOfHammer(), DamageParameters()).Apply())
        StateUtils::CreateHealBlockState(Owner(), target, Args())->Apply();
}

// ---- TrueAppearenceAbility ----

bool TrueAppearenceAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    // The pet acts on itself, so there is nothing to pick and the ultimate is always available.
    targets.clear();
    return true;
}

Engine::Task<bool> TrueAppearenceAbility::Attack(const std::vector<CFighter*>&,
                                                 Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    const bool appeared = co_await owner.PlayAnimationAsync("true_appearence", cancellationToken, true);
    // Stopping here leaves the pet unchanged, since neither the view nor the state has been
    // touched yet.
    if (!appeared) co_return false;
    co_await owner.Performer().ReplaceFighterView(self, "un_vampire_mutant");
    // Applied only after the new view is in place, so the state starts on the changed fighter. The
    // stand animation comes last, and its result does not undo the change.
    Engine::MakePooled<States::VampireMutant>(owner, owner, *this)->Apply();
    co_return co_await owner.PlayAnimationAsync("stand", std::move(cancellationToken), true);
}

// ---- factories ----

UltimatePtr FirstAid(Data data, CFighter& owner, int index)
{
    // Same pattern for all four factories: the data is moved in and the owner is only referenced.
    return std::make_unique<FirstAidAbility>(std::move(data), owner, index);
}

UltimatePtr HandyLizard(Data data, CFighter& owner, int index)
{
    return std::make_unique<HandyLizardAbility>(std::move(data), owner, index);
}

UltimatePtr FlyingHammer(Data data, CFighter& owner, int index)
{
    return std::make_unique<FlyingHammerAbility>(std::move(data), owner, index);
}

UltimatePtr TrueAppearence(Data data, CFighter& owner, int index)
{
    return std::make_unique<TrueAppearenceAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Pets
