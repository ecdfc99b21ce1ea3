/*
 * Holds the pets' shooting attacks, basic and ultimate. An attack makes its shots through the
 * owning fighter, and the damage is worked out in handlers that run on the hit. The spreading
 * bombs work in two waves: the centre's hit looks up who still lives beside it and sends them
 * follow-up projectiles whose tags mark aoe damage. The bullet attacks instead draw their targets
 * at the cast and give each shot a small share of the damage. Handlers, and the tags some
 * projectiles point to, belong to the ability, which has to outlive its shots.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Bombs.h"

#include <utility>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Pets {

using BattleCommon::Tag;
using BattleCommon::Tags;

namespace {

// Allies are meant from the given fighter's view, so for an enemy target these are its living team
// mates. The result is a vector of its own, which a caller may extend.
std::vector<CFighter*> AliveNeighbours(const HexBoard& board, const CFighter& fighter)
{
    std::vector<CFighter*> result;
    for (CFighter* neighbour : HexBoardExtensions::NeighbourAlliesInPlace(board, fighter))
        if (Filters::FighterIsAlive(*neighbour)) result.push_back(neighbour);
    return result;
}

} // namespace

// ---- BombAbility ----

BombAbility::BombAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), neighboursTags(damageTags().Replace(Tag::target, Tag::aoe))
{
}

Engine::Task<bool> BombAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return ChainShot(
        target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void BombAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // The spread below does not depend on this damage landing, since ApplyDamage reports nothing
    // back.
    ApplyDamage(Damage::Create(Owner(), target, damageTags(), DamageParameters()));
    if (!projectile.nextProjectiles) return;
    // Looked up after the centre's damage, so a neighbour that is dead by then gets no projectile.
    const auto neighbours = AliveNeighbours(Board(), target);
    if (neighbours.empty()) return;
    Owner().MultiShotNext(
        *projectile.nextProjectiles, neighbours, true, [this](FighterProjectile& next) { DoNeighbourDamage(next); },
        false);
}

void BombAbility::DoNeighbourDamage(FighterProjectile& projectile)
{
    const float multiplier = Args().GetFloat("neighbours_damage_multiplier");
    // Uses the same parameters as the centre's hit, scaled by the multiplier and under the aoe
    // tags prepared in the constructor.
    ApplyDamage(Damage::Create(Owner(), projectile.GetTarget(), neighboursTags, DamageParameters(), multiplier));
}

void BombAbility::ApplyDamage(Damage damage)
{
    // The centre and the neighbours both come through here, so the passives below can act on each
    // fighter the bomb damages, but not on one whose damage did not land.
    if (!damage.Apply()) return;
    CFighter& target = damage.Target();
    // Each passive is looked up at the hit and skipped when the owner lacks it; neither depends on
    // the other.
    if (auto* silence = Owner().TryGetPassive<Passives::Silence>()) silence->Apply(target);
    if (auto* dots = Owner().TryGetPassive<Passives::DotApplication>()) dots->TryApply(target);
}

// ---- BowShotAbility ----

Engine::Task<bool> BowShotAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        Kind(), target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void BowShotAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const float factor = Args().GetFloat("damage_factor");
    // Passes its own factor and the optional "damage" in place of DamageParameters. When "damage"
    // is missing, the empty value is passed on as it is.
    if (!Damage::Create(Owner(), target, damageTags(), factor, Args().TryGetInt("damage"), 0.05f).Apply()) return;
    const auto probability = Args().TryGetFloat("mana_lock_probability");
    // The duration is read only when the lock is about to be applied, so data without
    // "mana_lock_probability" needs no "mana_lock_duration".
    if (probability && Owner().CanApplyState(target, *probability))
        Engine::MakePooled<States::ManaLock>(Owner(), target, Args().GetInt("mana_lock_duration"))->Apply();
}

// ---- AutomaticTurnAbility ----

AutomaticTurnAbility::AutomaticTurnAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), aoeTags(damageTags().Replace(Tag::target, Tag::aoe))
{
}

BattleCommon::Tags AutomaticTurnAbility::DamageTags() const
{
    // Names the base class so that the call gets the inherited tags; an unqualified call would
    // come back here without end.
    return RangeAbility::DamageTags().Add(Tag::bullet);
}

Engine::Task<bool> AutomaticTurnAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    // The bool in the projectile's data says whether the shot was meant for the chosen target, and
    // so picks between target and aoe tags. The lambda captures nothing but the ability, so copies
    // of it may outlive this call.
    const auto hit = [this](FighterProjectile& projectile) {
        const bool aimed = projectile.Data.Get<bool>();
        // The 0.2 stands where BombAbility passes its multiplier: five shots on one fighter add up
        // to one full share.
        Damage::Create(Owner(), projectile.GetTarget(), aimed ? damageTags() : aoeTags, DamageParameters(), 0.2f)
            .Apply();
    };
    auto shot = Engine::MakePooled<Projectiles>();
    // The first shot goes to the chosen target without a draw, which is why the loop below counts
    // from 1.
    shot->AddNextTrackProjectiles({GetBattle().CreateFighterProjectile(target, false, hit, true, nullptr, nullptr)});
    auto pool = AliveNeighbours(Board(), target);
    // With the target added, the pool cannot be empty even when no neighbour lives. With two
    // living neighbours it holds three fighters, and one drawn before can be drawn again.
    pool.push_back(&target);
    for (int i = 1; i < ShotsNumber; ++i) {
        CFighter* member = Random().Element(pool);
        // A later shot that draws the target counts as aimed too and gets the same tags as the
        // first. Each shot is added as a track of its own.
        shot->AddNextTrackProjectiles(
            {GetBattle().CreateFighterProjectile(*member, false, hit, member == &target, nullptr, nullptr)});
    }
    const std::string& variant = GetAttackVariant();
    return Owner().Shot(variant, std::move(shot), std::move(cancellationToken));
}

// ---- FireBombAbility ----

FireBombAbility::FireBombAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
    : UltimateAbility(std::move(data), owner, index), neighboursTags(damageTags().Replace(Tag::target, Tag::aoe))
{
}

bool FireBombAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    return SelectTargetsForRangeAOE(targetsProvider.Enemies(), targets);
}

Engine::Task<bool> FireBombAbility::Attack(const std::vector<CFighter*>& targets,
                                           Engine::CancellationToken cancellationToken)
{
    // Only the first target is shot at, so the list must not be empty. The tags travel as a
    // pointer in the shot's data, where DoForTarget finds them.
    return Owner().ChainShot(
        Kind(), *targets.front(), false, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken), &damageTags());
}

void FireBombAbility::DoDamage(FighterProjectile& projectile)
{
    DoForTarget(projectile);
    // The neighbours' hits read a pointer to const tags: a shot's data is read as the type it was given.
    ProjectileTrack track;
    // The centre has been damaged by now, so only neighbours still alive at this point get a
    // projectile.
    for (CFighter* neighbour : AliveNeighbours(Board(), projectile.GetTarget()))
        track.push_back(GetBattle().CreateFighterProjectile(
            *neighbour, true, [this](FighterProjectile& next) { DoForTarget(next); }, &std::as_const(neighboursTags),
            nullptr, nullptr));
    projectile.nextProjectiles->AddNextTrackProjectiles(std::move(track));
}

// Serves both waves: the tags come from the projectile, target tags for the centre and aoe tags
// for its neighbours. Damage that does not land cannot set a fire.
void FireBombAbility::DoForTarget(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, *projectile.Data.Get<const Tags*>(), DamageParameters()).Apply()) return;
    if (Owner().CanApplyState(target, 0.99f)) StateUtils::CreateFireState(Owner(), target, Args())->Apply();
}

// ---- FlashBombAbility ----

bool FlashBombAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // The loop runs to its end, so with several allies next to an enemy the last one in the
    // provider's order is chosen.
    CFighter* chosen = nullptr;
    for (CFighter* member : targetsProvider.AllAllies())
        if (!HexBoardExtensions::NeighboursEnemies(Board(), *member).empty()) chosen = member;
    // Cleared before the early return, so that a refusal leaves no old targets in the caller's
    // list.
    targets.clear();
    if (!chosen) return false;
    targets.push_back(chosen);
    return true;
}

Engine::Task<bool> FlashBombAbility::Attack(const std::vector<CFighter*>& targets,
                                            Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        Kind(), *targets.front(), false,
        [this](FighterProjectile&) {
            CFighter& owner = Owner();
            for (CFighter* enemy : HexBoardExtensions::NeighboursEnemies(Board(), owner))
                if (owner.CanApplyState(*enemy, 0.99f))
                    StateUtils::CreateDistractionState(owner, *enemy, Args())->Apply();
        },
        std::move(cancellationToken));
}

// ---- ArmorpiercingBulletsAbility ----

bool ArmorpiercingBulletsAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    return SelectTargetsForRangeAOE(targetsProvider.Enemies(), targets);
}

BattleCommon::Tags ArmorpiercingBulletsAbility::DamageTags() const
{
    // Adds to the inherited tags, so the damage keeps what the base gives it.
    return UltimateAbility::DamageTags().Add(Tag::bullet);
}

Engine::Task<bool> ArmorpiercingBulletsAbility::Attack(const std::vector<CFighter*>& targets,
                                                       Engine::CancellationToken cancellationToken)
{
    ProjectileTrack projectiles;
    // Each shot draws from the whole group anew, so one target may be hit several times and
    // another not at all. The group must not be empty. The shots share one track, where
    // AutomaticTurnAbility adds a track for each.
    for (int i = 0; i < ShotsNumber; ++i)
        projectiles.push_back(GetBattle().CreateFighterProjectile(
            *Random().Element(targets), false, [this](FighterProjectile& projectile) { DoDamage(projectile); }, {},
            nullptr, nullptr));
    return Owner().MultiTrackShot(Kind(), std::move(projectiles), std::move(cancellationToken));
}

void ArmorpiercingBulletsAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // The multiplier is about one seventh, so two shots landing on the same fighter ask for about
    // 0.29 of the full damage.
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters(), 0.14285715f).Apply()) return;
    const auto probability = Args().TryGetFloat("dullness_probability");
    if (!probability || !Owner().CanApplyState(target, *probability)) return;
    // The factor and the duration are read only after the roll, so they matter only when
    // "dullness_probability" is given.
    const float factor = Args().GetFloat("dullness_factor");
    Engine::MakePooled<States::Dullness>(Owner(), target, factor, Args().GetInt("dullness_duration"))->Apply();
}

// ---- factories ----

DefaultPtr Bomb(Data data, CFighter& owner)
{
    // The caller owns the ability it gets. The data pointer is moved in, while the owner is only
    // referred to and must outlive the ability.
    return std::make_unique<BombAbility>(std::move(data), owner);
}

DefaultPtr BowShot(Data data, CFighter& owner)
{
    return std::make_unique<BowShotAbility>(std::move(data), owner);
}

DefaultPtr AutomaticTurn(Data data, CFighter& owner)
{
    return std::make_unique<AutomaticTurnAbility>(std::move(data), owner);
}

UltimatePtr FireBomb(Data data, CFighter& owner, int index)
{
    // Ultimates also take an index, which the constructor passes on to UltimateAbility; basic
    // attacks have none.
    return std::make_unique<FireBombAbility>(std::move(data), owner, index);
}

UltimatePtr FlashBomb(Data data, CFighter& owner, int index)
{
    return std::make_unique<FlashBombAbility>(std::move(data), owner, index);
}

UltimatePtr ArmorpiercingBullets(Data data, CFighter& owner, int index)
{
    return std::make_unique<ArmorpiercingBulletsAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Pets
