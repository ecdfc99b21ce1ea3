/*
 * Runs the pets' ultimates that hit groups. Each ability first fills a target list and returns
 * whether it is enough to cast on, then turns the list into shots of the owning fighter; damage,
 * healing and states come later, in the handlers that run when projectiles hit. The handlers
 * capture the ability itself, so it has to live until its shots are done. Two abilities work in
 * two waves, the first hit launching the next shots through nextProjectiles, and one is a
 * coroutine that moves the pet from target to target.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Area.h"

#include <algorithm>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Pets {

namespace {

// Compares addresses, in time linear in the list. Callers filter the board's fighters by the
// provider's lists with it, which keeps the board's order.
bool Contains(const std::vector<CFighter*>& fighters, const CFighter* fighter)
{
    return std::find(fighters.begin(), fighters.end(), fighter) != fighters.end();
}

} // namespace

// ---- AirStrikeAbility ----

bool AirStrikeAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // Returns true even for an empty list, where RazorVortexAbility refuses one.
    targets = targetsProvider.Enemies();
    return true;
}

Engine::Task<bool> AirStrikeAbility::Attack(const std::vector<CFighter*>& targets,
                                            Engine::CancellationToken cancellationToken)
{
    // The bomb carries the target list as its data, together with an empty Projectiles. The
    // targets are thus fixed at the cast and not looked up again when the bomb lands.
    auto bomb = GetBattle().CreateHexProjectile(
        Board().CenterPosition, [this](HexProjectile& projectile) { OnHit(projectile); }, std::move(targets),
        Engine::MakePooled<Projectiles>());
    return Owner().OneShot(Kind(), std::move(bomb), std::move(cancellationToken));
}

void AirStrikeAbility::OnHit(HexProjectile& projectile)
{
    // The type must match the vector given to CreateHexProjectile, as any_cast throws on any
    // other.
    const auto& targets = std::any_cast<const std::vector<CFighter*>&>(projectile.Data);
    Owner().MultiShotNext(
        *projectile.nextProjectiles, targets, false, [this](FighterProjectile& next) { DoDamage(next); }, false);
}

void AirStrikeAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // Leaves before the tiredness is tried, so damage that did not land cannot tire.
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    if (Owner().CanApplyState(target, Args().GetFloat("tiredness_probability")))
        StateUtils::CreateTirednessState(Owner(), target, Args())->Apply();
}

// ---- BallLightningAbility ----

bool BallLightningAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const int radius = Args().GetInt("radius");
    const auto& enemies = targetsProvider.Enemies();
    targets.clear();
    // Walks the board's occupants and keeps those the provider lists as enemies, so the order is
    // the board's. A lone enemy in range gives a list of one and the answer false.
    for (CFighter* fighter : Board().OccupantsInRadius<CFighter>(Owner().HexPosition(), radius))
        if (Contains(enemies, fighter)) targets.push_back(fighter);
    return targets.size() >= 2;
}

Engine::Task<bool> BallLightningAbility::Attack(const std::vector<CFighter*>& targets,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().MultiShot(
        Kind(), targets, true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken), false);
}

void BallLightningAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    const auto probability = Args().TryGetFloat("electrified_probability");
    // A missing probability means neither stagger nor state: the hit animation below goes with the
    // electrifying, not with the damage.
    if (!probability || !Owner().CanApplyState(target, *probability)) return;
    States::PlayAnimation::Hit(Owner(), target, Owner().HexPosition())->Apply();
    StateUtils::CreateElectrifiedState(Owner(), target, Args())->Apply();
}

// ---- FirePurgeAbility ----

bool FirePurgeAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto& enemies = targetsProvider.Enemies();
    const auto& allies = targetsProvider.Allies();
    targets.clear();
    // Both sides count towards the two: one enemy and one ally will do, and so will two allies
    // with no enemy near. Neighbours on neither list are left out.
    for (CFighter* fighter : HexBoardExtensions::NeighboursFightersInPlace(Board(), Owner()))
        if (Contains(enemies, fighter) || Contains(allies, fighter)) targets.push_back(fighter);
    return targets.size() >= 2;
}

Engine::Task<bool> FirePurgeAbility::Attack(const std::vector<CFighter*>& targets,
                                            Engine::CancellationToken cancellationToken)
{
    return Owner().MultiShot(
        Kind(), targets, true, [this](FighterProjectile& projectile) { OnHit(projectile); },
        std::move(cancellationToken), false);
}

void FirePurgeAbility::OnHit(FighterProjectile& projectile)
{
    CFighter& owner = Owner();
    CFighter& target = projectile.GetTarget();
    if (owner.IsEnemy(target)) {
        // The old fires are ended first. In the other order the new fire would be finished
        // together with them as soon as it was applied.
        StateUtils::FinishDotStates<States::Fire>(target, 1);
        StateUtils::CreateFireState(owner, target, Args())->Apply();
    } else if (!target.IsSummoned()) {
        // SelectTargets does not tell summoned allies apart, so the exclusion rests on the
        // condition above alone.
        StateUtils::TryCancelRandomNegativeState(owner, target);
        StateUtils::CreateRageState(owner, target, Args())->Apply();
    }
}

// ---- LuckyWhirlwindAbility ----

LuckyWhirlwindAbility::LuckyWhirlwindAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
    : UltimateAbility(std::move(data), owner, index),
      castUnlucky(Args().TryGetFloat("unlucky_probability").has_value()),
      castLucky(Args().TryGetFloat("lucky_probability").has_value())
{
}

bool LuckyWhirlwindAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    // The board's fighters around the owner, read in place: the same, in the same order, as its lazy enumeration.
    const FightersAround around = HexBoardExtensions::NeighboursFightersInPlace(Board(), Owner());
    // The provider is not asked here, so neighbours are taken without the filter that
    // FirePurgeAbility uses. The assignment replaces whatever the caller's vector held.
    targets.assign(around.begin(), around.end());
    return targets.size() >= 2;
}

Engine::Task<bool> LuckyWhirlwindAbility::Attack(const std::vector<CFighter*>& targets,
                                                 Engine::CancellationToken cancellationToken)
{
    return Owner().MultiShot(
        Kind(), targets, true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken), false);
}

void LuckyWhirlwindAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& owner = Owner();
    CFighter& target = projectile.GetTarget();
    if (owner.IsEnemy(target)) {
        const bool applied = Damage::Create(owner, target, damageTags(), DamageParameters()).Apply();
        // The state is tried last, only for damage that landed and only when the argument was
        // given at construction.
        if (applied && castUnlucky && owner.CanApplyState(target, 0.99f))
            StateUtils::CreateUnluckyState(owner, target, Args())->Apply();
        return;
    }
    // The enemy branch has returned, so whoever gets here must be an ally, and luck needs no roll
    // and no landed damage.
    Logger::Assert(owner.IsAlly(target));
    if (castLucky) StateUtils::CreateLuckyState(owner, target, Args())->Apply();
}

// ---- PoisonCloudAbility ----

bool PoisonCloudAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    return SelectTargetsForRangeAOE(targetsProvider.Enemies(), targets);
}

Engine::Task<bool> PoisonCloudAbility::Attack(const std::vector<CFighter*>& targets,
                                              Engine::CancellationToken cancellationToken)
{
    // Only the first target is shot at, so the list must not be empty. The rest of it goes unused,
    // because the spread is worked out anew around the main target when the shot lands.
    return Owner().ChainShot(
        Kind(), *targets.front(), false, [this](FighterProjectile& projectile) { DoMainTargetDamage(projectile); },
        std::move(cancellationToken));
}

void PoisonCloudAbility::DoMainTargetDamage(FighterProjectile& projectile)
{
    CFighter& main = projectile.GetTarget();
    DoDamage(main);
    // Sides are seen from the main target here: its allies are the pet's enemies, and its enemies
    // are the pet's own side. With two team mates and one fighter of the pet's side beside it, the
    // list holds two fighters, or three when "heal" is given.
    auto around = HexBoardExtensions::NeighbourAllies(Board(), main);
    if (Args().TryGetInt("heal"))
        for (CFighter* fighter : HexBoardExtensions::NeighboursEnemies(Board(), main)) around.push_back(fighter);
    // Without a place for the next shots the main target's damage stands and the cloud does not
    // spread.
    if (around.empty() || !projectile.nextProjectiles) return;
    Owner().MultiShotNext(
        *projectile.nextProjectiles, around, false, [this](FighterProjectile& next) { OnHit(next); }, false);
}

// Judges sides from the owner's view again, which lets one mixed list serve both damage and
// healing.
void PoisonCloudAbility::OnHit(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (Owner().IsEnemy(target))
        DoDamage(target);
    else
        DoHeal(target);
}

void PoisonCloudAbility::DoDamage(CFighter& target)
{
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // Ends the running poisons before the new one is tried, or the new one would be ended with
    // them.
    StateUtils::FinishDotStates<States::Poison>(target, 1);
    ApplyNagaPoison(Owner(), target, Args());
}

void PoisonCloudAbility::DoHeal(CFighter& target)
{
    // Fighters of the pet's side join the second wave only when "heal" is given, so the argument
    // is there to read.
    Heal(Owner(), target, Args().GetInt("heal")).Apply();
}

// ---- PunishingRazorsAbility ----

bool PunishingRazorsAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    targets.clear();
    // One of the two states is enough. They are tested at the cast, while the handler acts on what
    // the target still has when hit.
    for (CFighter* enemy : targetsProvider.Enemies())
        if (enemy->HasState(StateKind::injury) || enemy->HasState(StateKind::bleeding)) targets.push_back(enemy);
    return !targets.empty();
}

Engine::Task<bool> PunishingRazorsAbility::Attack(const std::vector<CFighter*>& targets,
                                                  Engine::CancellationToken cancellationToken)
{
    return Owner().MultiShot(
        Kind(), targets, false,
        [this](FighterProjectile& projectile) {
            CFighter& target = projectile.GetTarget();
            const float multiplier = Args().GetFloat("state_multiplier");
            // The strike creates no damage of its own; it only ends the two states. Where
            // FirePurgeAbility ends fires with a fixed factor of 1, the factor here comes from the
            // arguments and is the same for both.
            StateUtils::FinishDotStates<States::Injury>(target, multiplier);
            StateUtils::FinishDotStates<States::Bleeding>(target, multiplier);
        },
        std::move(cancellationToken), false);
}

// ---- RazorVortexAbility ----

bool RazorVortexAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    targets = targetsProvider.Enemies();
    return !targets.empty();
}

// A coroutine that reads targets again after each suspension, so the caller's vector must outlive
// the task.
Engine::Task<bool> RazorVortexAbility::Attack(const std::vector<CFighter*>& targets,
                                              Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // Kept in the coroutine's frame so that the fighter stays alive across the awaits below.
    auto self = owner.shared_from_this();
    const bool started = co_await owner.PlayAnimationAsync("razor_vortex_start", cancellationToken, true);
    if (!started) co_return false;
    // Taken after the opening animation, so it is the hex the pet really leaps from.
    const Position start = owner.HexPosition();
    bool struckAll = true;
    for (CFighter* target : targets) {
        // Checked in each round, since a later target may have died while the earlier strikes were
        // awaited.
        if (target->IsDied()) continue;
        const bool struck = co_await AttackTarget(target, cancellationToken);
        if (!struck) {
            struckAll = false;
            break;
        }
    }
    // Neither a dead target nor one without a free hex beside it clears struckAll, so the pet
    // still goes home after skipping them. A strike that returned false leaves the pet where it
    // stands.
    if (struckAll && owner.HexPosition() != start && Board().IsHexFree(start)) owner.PlaceToHex(start);
    // Runs with an empty token, so cancelling the attack does not reach the closing animation,
    // which also plays after a broken-off round. Its result is the attack's result, whatever
    // struckAll says.
    co_return co_await owner.PlayAnimationAsync("razor_vortex_end", {}, true);
}

Engine::Task<bool> RazorVortexAbility::AttackTarget(CFighter* target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    HexBoard& board = Board();
    // The first choice is the hex behind the target. If it is taken, a pet already next to the
    // target strikes from where it stands, and otherwise it gets the free neighbour hex nearest to
    // that first choice.
    Position wanted = HexBoard::BackPosition(target->LookToHex(), target->HexPosition());
    if (!board.IsHexFree(wanted)) {
        if (board.IsNeighbours(owner, *target)) {
            wanted = owner.HexPosition();
        } else {
            const auto nearest = board.NearestNeighbour(target->HexPosition(), wanted);
            // True, not false: this target is skipped and Attack goes on to the next, where false
            // would end the whole round.
            if (!nearest) co_return true;
            wanted = *nearest;
        }
    }
    // Placed first and turned afterwards, so that the pet faces the target from its new hex.
    owner.PlaceToHex(wanted);
    owner.LookTo(*target);
    co_return co_await owner.OneShot(
        "razor_vortex", *target, true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void RazorVortexAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    Damage damage = Damage::Create(Owner(), target, damageTags(), DamageParameters());
    // Has to be set before Apply to count for this strike. It is added to the value the damage
    // already has, not put in its place.
    if (const auto modifier = Args().TryGetFloat("crit_chance_modifier"))
        damage.CriticalProbabilityModificator += *modifier;
    if (!damage.Apply()) return;
    const auto probability = Args().TryGetFloat("state_probability");
    if (!probability || !Owner().CanApplyState(target, *probability)) return;
    // One strike gives one state, never both: a draw of 0.5 bleeds and one of 0.49 injures.
    if (Random().Range() >= 0.5)
        StateUtils::CreateBleedingState(Owner(), target, Args())->Apply();
    else
        StateUtils::CreateInjuryState(Owner(), target, Args())->Apply();
}

// ---- factories ----

UltimatePtr AirStrike(Data data, CFighter& owner, int index)
{
    // The factories pass ownership of the new ability to the caller. The owner goes in by
    // reference and must outlive it.
    return std::make_unique<AirStrikeAbility>(std::move(data), owner, index);
}

UltimatePtr BallLightning(Data data, CFighter& owner, int index)
{
    return std::make_unique<BallLightningAbility>(std::move(data), owner, index);
}

UltimatePtr FirePurge(Data data, CFighter& owner, int index)
{
    return std::make_unique<FirePurgeAbility>(std::move(data), owner, index);
}

UltimatePtr LuckyWhirlwind(Data data, CFighter& owner, int index)
{
    return std::make_unique<LuckyWhirlwindAbility>(std::move(data), owner, index);
}

UltimatePtr PoisonCloud(Data data, CFighter& owner, int index)
{
    return std::make_unique<PoisonCloudAbility>(std::move(data), owner, index);
}

UltimatePtr PunishingRazors(Data data, CFighter& owner, int index)
{
    return std::make_unique<PunishingRazorsAbility>(std::move(data), owner, index);
}

UltimatePtr RazorVortex(Data data, CFighter& owner, int index)
{
    return std::make_unique<RazorVortexAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Pets
