/*
 * Implements the toxic boss's basic attack and its two ultimates, one hitting a group of enemies
 * and one putting a state on the boss itself. Targeting splits the enemies into those next to the
 * boss and the rest, and prefers the near ones. The attack then starts an animation on the owner
 * and passes a callback, and damage or states are applied only when that callback runs. Each
 * projectile's melee flag decides which tags its damage carries and, for the area ultimate, which
 * effect follows.
 */
#include "Game/Battle/BattleLogic/Abilities/BossToxic.h"

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/BossToxicKill.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::BossToxic {

using BattleCommon::Tag;
using BattleCommon::Tags;

// Gives the animation suffix for a target on one of five exact hexes, such as "m23" for hex (2,
// 3). No value for any other hex means the attack is a ranged one.
std::optional<std::string> SelectMeleeAttakVariant(Position targetHex)
{
    struct Entry {
        Position hex;
        const char* suffix;
    };
    static constexpr Entry table[] = {
        {{1, 4}, "m14"}, {{2, 3}, "m23"}, {{3, 4}, "m34"}, {{4, 3}, "m43"}, {{5, 4}, "m54"},
    };
    for (const Entry& entry : table)
        if (entry.hex == targetHex) return std::string(entry.suffix);
    return std::nullopt;
}

// First the enemies next to the boss, then the others, both in the order of `enemies`. The
// pointers are borrowed.
std::pair<std::vector<CFighter*>, std::vector<CFighter*>> SplitEnemies(const HexBoard& board, const CFighter& boss,
                                                                       const std::vector<CFighter*>& enemies)
{
    std::pair<std::vector<CFighter*>, std::vector<CFighter*>> split;
    for (CFighter* enemy : enemies) (board.IsNeighbours(*enemy, boss) ? split.first : split.second).push_back(enemy);
    return split;
}

namespace {

// `base` and `tag` matter only while the cache is empty, so each cache must be used with one fixed
// pair. The reference returned points into the cache.
const Tags& CachedWith(std::optional<Tags>& cache, const Tags& base, Tag tag)
{
    if (!cache) cache = base.Add(tag);
    return *cache;
}

} // namespace

// ---- the basic attack ----

BossToxicAbility::BossToxicAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : DefaultAbility(std::move(data), owner)
{
}

// One list shared by all instances, built at the first call.
const std::vector<std::string>& BossToxicAbility::AttackVariances() const
{
    static const std::vector<std::string> variances{"atk_r1", "atk_r2"};
    return variances;
}

const Tags& BossToxicAbility::meleeDamageTags() const
{
    return CachedWith(cachedMeleeTags, damageTags(), Tag::melee);
}

const Tags& BossToxicAbility::rangeDamageTags() const
{
    return CachedWith(cachedRangeTags, damageTags(), Tag::range);
}

TargetChoice BossToxicAbility::DoTargeting(ITargetsProvider& targetsProvider, const Engine::CancellationToken&)
{
    const auto [adjacent, others] = SplitEnemies(Board(), Owner(), targetsProvider.Enemies());
    // Distant enemies are considered only when nobody is adjacent: with one enemy adjacent and
    // four far away, the adjacent one is chosen.
    return Random().Element(adjacent.empty() ? others : adjacent);
}

// Hands back the owner's task directly. The callback captures `this`, so the ability must live
// until the shot is over.
Engine::Task<bool> BossToxicAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto handler = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    const Position hex = target.HexPosition();
    // The table goes first because its hexes overlap the column ranges below: (2, 3) gives
    // "atk_m23", not "atk_r3". The melee flag follows this table, not a neighbour test.
    if (const auto variant = SelectMeleeAttakVariant(hex))
        return owner.OneShot("atk_" + *variant, target, true, std::move(handler), std::move(cancellationToken));
    std::string animation;
    // Ranged animations go by the target's column: (2, 5) gives "atk_r3", (5, 5) gives "atk_r4",
    // and column 3 takes a variant.
    if (hex.X <= 2)
        animation = "atk_r3";
    else if (hex.X == 3)
        animation = GetAttackVariant();
    else
        animation = "atk_r4";
    return owner.OneShot(std::move(animation), target, false, std::move(handler), std::move(cancellationToken));
}

void BossToxicAbility::DoDamage(FighterProjectile& projectile)
{
    const Tags& tags = projectile.IsMelee ? meleeDamageTags() : rangeDamageTags();
    Damage::Create(Owner(), projectile.GetTarget(), tags, DamageParameters()).Apply();
}

// ---- the area ultimate ----

const Tags& BossToxicAOEAbility::meleeDamageTags() const
{
    return CachedWith(cachedMeleeTags, damageTags(), Tag::melee);
}

const Tags& BossToxicAOEAbility::rangeDamageTags() const
{
    return CachedWith(cachedRangeTags, damageTags(), Tag::range);
}

// Wants at least two enemies in one group and never mixes the groups. One adjacent and three far
// gives the three; two adjacent and four far gives the two; one and one gives false with an empty
// list.
bool BossToxicAOEAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    auto [adjacent, others] = SplitEnemies(Board(), Owner(), targetsProvider.Enemies());
    if (adjacent.size() > 1) {
        targets = std::move(adjacent);
        return true;
    }
    if (others.size() > 1) {
        targets = std::move(others);
        return true;
    }
    targets.clear();
    return false;
}

Engine::Task<bool> BossToxicAOEAbility::Attack(const std::vector<CFighter*>& targets,
                                               Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // The first target speaks for all, since `SelectTargets` fills the list from one group. The
    // list must not be empty.
    const bool melee = Board().IsNeighbours(*targets.front(), owner);
    // Either "atk_m_aoe" or "atk_r_aoe".
    const std::string animation = std::string("atk_") + (melee ? "m" : "r") + "_aoe";
    return owner.MultiShot(
        animation, targets, melee, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken), false);
}

void BossToxicAOEAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const Tags& tags = projectile.IsMelee ? meleeDamageTags() : rangeDamageTags();
    // When the damage reports false, the target gets neither the fall nor the poison.
    if (!Damage::Create(Owner(), target, tags, DamageParameters()).Apply()) return;
    if (projectile.IsMelee)
        States::PlayAnimation::Fall(Owner(), target, std::nullopt)->Apply();
    else
        StateUtils::CreatePoisonState(Owner(), target, Args())->Apply();
}

// ---- the kill buff ----

bool BosttToxicKillAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    // No targets are needed, as the effect goes to the owner. True with an empty list still lets
    // the ultimate run, and `Attack` ignores the list.
    targets.clear();
    return true;
}

Engine::Task<bool> BosttToxicKillAbility::Attack(const std::vector<CFighter*>&,
                                                 Engine::CancellationToken cancellationToken)
{
    // The state is applied from the shot's callback, not when the ultimate starts.
    return Owner().SelfShot(
        "buff_kill", [this] { ApplyKillState(); }, std::move(cancellationToken));
}

void BosttToxicKillAbility::ApplyKillState()
{
    // Both values come from the ability's args at the moment the callback runs. The owner is
    // passed twice because it is both the source and the bearer of the state.
    const int wait = Args().GetInt("kill_wait");
    const float factor = Args().GetFloat("damage_factor");
    Engine::MakePooled<States::BossToxicKill>(Owner(), Owner(), wait, factor)->Apply();
}

// ---- factories ----

std::unique_ptr<DefaultAbility> Default(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    // The parameters and return type of these factories have to match the creator's function
    // pointer types, as the kind tables store their addresses.
    return std::make_unique<BossToxicAbility>(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> AOEUltimate(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<BossToxicAOEAbility>(std::move(data), owner, index);
}

std::unique_ptr<UltimateAbility> BuffKillUltimate(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<BosttToxicKillAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::BossToxic
