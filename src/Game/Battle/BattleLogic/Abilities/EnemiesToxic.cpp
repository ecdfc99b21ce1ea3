/*
 * Carries out the attacks of the toxic enemies: an Attack method starts an animated shot and hands
 * it a callback, and the callback does the work when the shot lands. Where a callback deals damage
 * and may add a state or a reaction, it applies the damage first and goes on only if Apply()
 * returned true. For ultimates SelectTargets runs first and fills the list that Attack uses; a
 * true result promises what Attack needs, which for the single-target ones is a non-empty list.
 * The callbacks capture this, so an ability has to outlive its running shots.
 */
#include "Game/Battle/BattleLogic/Abilities/EnemiesToxic.h"

#include <algorithm>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::EnemiesToxic {

// ---- BanditMeleeToxicAbility ----

Engine::Task<bool> BanditMeleeToxicAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    const std::string& variant = GetAttackVariant();
    // Any variant other than ATK_M1 takes the two-blow path below.
    if (variant == ATK_M1)
        return OneShot(variant, target, std::move(hit), std::move(cancellationToken), DoDamageVariance::Full);
    // Both blows share the same callback and differ by the DoDamageVariance stored in the
    // projectile, which DoDamage reads back to tell them apart.
    std::shared_ptr<IProjectile> projectiles[] = {
        owner.CreateProjectile(target, true, hit, false, DoDamageVariance::Half),
        owner.CreateProjectile(target, true, hit, true, DoDamageVariance::HalfWithState)};
    return owner.MultiTrackShot(variant, projectiles, std::move(cancellationToken));
}

void BanditMeleeToxicAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const auto variance = projectile.Data.Get<DoDamageVariance>();
    // Half and HalfWithState both give 0.5, so two landed blows add up to 0.5 + 0.5 = 1.0, the
    // multiplier of a single Full blow. Each blow makes and applies its own Damage, so one can
    // land while the other does not.
    const float multiplier = variance == DoDamageVariance::Full ? 1.0f : 0.5f;
    const bool applied = Damage::Create(Owner(), target, damageTags(), DamageParameters(), multiplier).Apply();
    // The first half blow stops here even when it landed, so an attack tries bleeding at most
    // once. The second depends on its own result alone: if the first lands and the second fails,
    // there is no bleeding.
    if (variance == DoDamageVariance::Half || !applied) return;
    if (Owner().CanApplyState(target, Args().GetFloat("bleeding_probability")))
        StateUtils::CreateBleedingState(Owner(), target, Args())->Apply();
}

// ---- BanditRangeToxicAbility ----

Engine::Task<bool> BanditRangeToxicAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void BanditRangeToxicAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // Reached only after a successful Apply(), so a missed shot makes no poison try.
    if (Owner().CanApplyState(target, Args().GetFloat("poison_probability")))
        StateUtils::CreatePoisonState(Owner(), target, Args())->Apply();
}

// ---- BanditBullToxicAbility ----

BanditBullToxicAbility::BanditBullToxicAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), hitProbability(Args().GetFloat("hit_probability"))
{
}

Engine::Task<bool> BanditBullToxicAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    // Drawn before the shot, because the result picks the animation and the callback together. An
    // "atk_m3" blow that then misses does not fall back to the plain one.
    if (Random().Check(hitProbability))
        return OneShot(
            "atk_m3", target, [this](FighterProjectile& projectile) { DoDamageAndHit(projectile); },
            std::move(cancellationToken));
    return OneShot(
        target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void BanditBullToxicAbility::DoDamage(FighterProjectile& projectile)
{
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
}

void BanditBullToxicAbility::DoDamageAndHit(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const float factor = Args().GetFloat("hit_damage_factor");
    // The factor goes in directly instead of DamageParameters(), so this blow scales with
    // "hit_damage_factor" and not with the parameters of the plain blow.
    if (!Damage::Create(Owner(), target, damageTags(), factor, 0, 0.05f).Apply()) return;
    States::PlayAnimation::Hit(Owner(), target, std::nullopt)->Apply();
}

// ---- FloozyToxicAbility ----

void FloozyToxicAbility::AfterHit(CFighter& target)
{
    // This replaces the base AfterHit without calling it, so the state the ordinary floozy tries
    // here is not tried as well.
    if (Owner().CanApplyState(target, Args().GetFloat("heal_block_probability")))
        StateUtils::CreateHealBlockState(Owner(), target, Args())->Apply();
}

// ---- BanditToxicImpaleAbility ----

bool BanditToxicImpaleAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // The assignment discards whatever the list held before.
    targets = Board().FilterNeighbours(Owner(), targetsProvider.Enemies());
    return !targets.empty();
}

Engine::Task<bool> BanditToxicImpaleAbility::Attack(const std::vector<CFighter*>& targets,
                                                    Engine::CancellationToken cancellationToken)
{
    // Only the first neighbour is struck, however many were selected. front() needs a non-empty
    // list, which SelectTargets ensures by returning false when no enemy is adjacent.
    return Owner().OneShot(
        "impale", *targets.front(), true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void BanditToxicImpaleAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply())
        States::PlayAnimation::Hit(Owner(), target, std::nullopt)->Apply();
}

// ---- BanditMeleeAOEAbility, BanditToxicVomitAbility ----

bool BanditMeleeAOEAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto hex = SelectTargetForMeleeAOE(targetsProvider.Enemies(), targets);
    if (!hex) return false;
    // NeedRotate() is false for this ability, so the facing must be set here. Selection therefore
    // has a side effect: a successful call turns the bandit even before Attack starts.
    Owner().SetLookToHex(*hex);
    return true;
}

Engine::Task<bool> BanditMeleeAOEAbility::Attack(const std::vector<CFighter*>& targets,
                                                 Engine::CancellationToken cancellationToken)
{
    // Animation() and DoDamage() are virtual, so a derived sweep changes its look and effect
    // without overriding Attack.
    return Owner().MultiShot(
        Animation(), targets, true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken), false);
}

void BanditMeleeAOEAbility::DoDamage(FighterProjectile& projectile)
{
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
}

// Runs per projectile, so each target of the sweep has its own damage result and its own poison
// try.
void BanditToxicVomitAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    if (Owner().CanApplyState(target, Args().GetFloat("poison_probability")))
        StateUtils::CreatePoisonState(Owner(), target, Args())->Apply();
}

// ---- BanditToxicSledgeHammerAbility ----

bool BanditToxicSledgeHammerAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    return SelectAdjacentEnemyTargets(targetsProvider, targets);
}

Engine::Task<bool> BanditToxicSledgeHammerAbility::Attack(const std::vector<CFighter*>& targets,
                                                          Engine::CancellationToken cancellationToken)
{
    // Like the impale, this strikes the first selected target only and relies on a non-empty list.
    return Owner().OneShot(
        "sledgehammer", *targets.front(), true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void BanditToxicSledgeHammerAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // Neither the fall nor the disorientation goes through CanApplyState: the landed blow is the
    // only condition checked here.
    States::PlayAnimation::Fall(Owner(), target, std::nullopt)->Apply();
    Engine::MakePooled<States::Disorientation>(Owner(), target)->Apply();
}

// ---- FloozyToxicScreamAbility ----

bool FloozyToxicScreamAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    // An empty list with a true result is intended: the scream needs no selected target and can
    // start with no enemy near, so Attack must not read the list.
    targets.clear();
    return true;
}

Engine::Task<bool> FloozyToxicScreamAbility::Attack(const std::vector<CFighter*>&,
                                                    Engine::CancellationToken cancellationToken)
{
    // The scream is aimed at the floozy herself; its landing slows the enemies around.
    return Owner().OneShot(
        "scream", Owner(), true, [this](FighterProjectile&) { DoScream(); }, std::move(cancellationToken));
}

void FloozyToxicScreamAbility::DoScream()
{
    CFighter& owner = Owner();
    // Enemies are gathered when the scream lands, not at selection, so deaths and moves in between
    // are taken into account.
    const auto nearest = HexBoard::SortByHexDistance(owner, owner.AliveEnemies());
    // The count is held between 0 and the number of living enemies. With 2 alive, "enemies_number"
    // 3 gives min(2, 3) = 2, and -1 gives min(2, 0) = 0, so the loop is skipped.
    const int count = std::min(static_cast<int>(nearest.size()), std::max(0, Args().GetInt("enemies_number")));
    for (int i = 0; i < count; ++i) {
        CFighter& enemy = *nearest[static_cast<std::size_t>(i)];
        // Each enemy has its own try, and a failed one is not made up for by the next nearest:
        // with a count of 3 and one failure, two are slowed.
        if (owner.CanApplyState(enemy, 0.99f)) StateUtils::CreateSlowdownState(owner, enemy, Args())->Apply();
    }
}

// ---- factories ----

std::unique_ptr<DefaultAbility> BanditMeleeToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    // The caller owns the returned ability, which refers to the fighter by reference, so the
    // fighter must outlive it.
    return std::make_unique<BanditMeleeToxicAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> BanditRangeToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<BanditRangeToxicAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> BanditBullToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<BanditBullToxicAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> FloozyToxic(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    // Construction and Attack come from FloozyAbility; only AfterHit differs.
    return std::make_unique<FloozyToxicAbility>(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> BaditToxicImpale(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    // Ultimates also pass on an index, which the basic attacks do not have.
    return std::make_unique<BanditToxicImpaleAbility>(std::move(data), owner, index);
}

std::unique_ptr<UltimateAbility> BaditToxicVomit(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<BanditToxicVomitAbility>(std::move(data), owner, index);
}

std::unique_ptr<UltimateAbility> BanditToxicSledgeHammer(std::shared_ptr<const IAbilityData> data, CFighter& owner,
                                                         int index)
{
    return std::make_unique<BanditToxicSledgeHammerAbility>(std::move(data), owner, index);
}

std::unique_ptr<UltimateAbility> FloozyToxicScream(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<FloozyToxicScreamAbility>(std::move(data), owner, index);
}

std::unique_ptr<UltimateAbility> BanditMeleeAOE(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    // The plain sweep, which is also the base of the vomit: "atk_aoe" with damage and no poison.
    return std::make_unique<BanditMeleeAOEAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::EnemiesToxic
