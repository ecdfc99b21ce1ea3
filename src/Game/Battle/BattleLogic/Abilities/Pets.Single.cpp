/*
 * Carries out the pet ultimates that act on a single enemy. SelectTargets fills the caller's list
 * and returns false when it finds nobody; Attack then reads that list without checking it, so it
 * may run only after a selection that returned true. Attack starts the shot on the owner and hands
 * it a handler bound to the ability, and the handler does the real work on the fighter its
 * projectile carries. Where damage is followed by a chance of a state, damage that fails to apply
 * ends the handler before any chance is tried. The factories at the end build the abilities for a
 * given owner and index.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Single.h"

#include <algorithm>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Pets {

using BattleCommon::Tag;

namespace {

// Prefers ranged fighters without ever losing the choice: the input order is kept, and a non-empty
// input gives a non-empty result. With five candidates of which two are ranged, those two are
// returned; with none ranged, all five are.
std::vector<CFighter*> RangeFirst(const std::vector<CFighter*>& candidates)
{
    std::vector<CFighter*> ranged;
    for (CFighter* fighter : candidates)
        if (Filters::RangeFilter(*fighter)) ranged.push_back(fighter);
    return ranged.empty() ? candidates : ranged;
}

} // namespace

// ---- CrushAbility ----

bool CrushAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto adjacent = Board().FilterNeighbours(Owner(), targetsProvider.Enemies());
    targets.clear();
    // Leaving here keeps the draw below from being asked for an element of an empty list.
    if (adjacent.empty()) return false;
    // The draw is made once, during selection, so Attack has no choice left to make and simply
    // takes the front.
    targets.push_back(Random().Element(adjacent));
    return true;
}

Engine::Task<bool> CrushAbility::Attack(const std::vector<CFighter*>& targets,
                                        Engine::CancellationToken cancellationToken)
{
    // Not a coroutine: the list is read before this returns, so the reference to it is not kept
    // while the shot is in flight. The handler does keep a plain `this`, so the ability has to
    // live as long as its projectile can call back. The flag is true here and in the kick, whose
    // targets are adjacent, and false in this file's other shots.
    return Owner().OneShot(
        Kind(), *targets.front(), true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void CrushAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // A missing argument means the ability has no stun at all: the test below stops at the empty
    // optional and CanApplyState is not asked.
    const auto probability = Args().TryGetFloat("stun_probability");
    if (probability && Owner().CanApplyState(target, *probability))
        StateUtils::CreateStunState(Owner(), target, Args())->Apply();
}

// ---- HeadshotAbility ----

bool HeadshotAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto& enemies = targetsProvider.Enemies();
    targets.clear();
    if (enemies.empty()) return false;
    // Drawn from all enemies, with no test of distance, unlike the crush.
    targets.push_back(Random().Element(enemies));
    return true;
}

Engine::Task<bool> HeadshotAbility::Attack(const std::vector<CFighter*>& targets,
                                           Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // Holds the owner across the awaits below; without it the fighter could be released while the
    // routine is suspended and `owner` would dangle.
    auto self = owner.shared_from_this();
    // Copied out before the first await, because the list belongs to the caller and is only a
    // reference here.
    CFighter* target = targets.front();
    std::shared_ptr<IProjectile> aim = GetBattle().CreateTargetingToFighterProjectile(*target);
    ProjectileTrack aiming;
    // The same projectile goes in twice, so both aiming tracks share one object instead of aiming
    // at two.
    aiming.push_back(aim);
    aiming.push_back(aim);
    auto shot = Projectiles::MultiTrackShot(std::move(aiming));
    // The token is copied here because the real shot below still needs it; only that last use may
    // move it.
    const bool aimed = co_await owner.Shot("headshot_targetting", std::move(shot), cancellationToken);
    if (!aimed) co_return false;
    co_return co_await owner.OneShot(
        "headshot", *target, false, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void HeadshotAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    const auto probability = Args().TryGetFloat("fall_probability");
    // No hex is given, so this fall has no point to be pushed away from, while the kick passes the
    // pet's own position.
    if (probability && Owner().CanApplyState(target, *probability))
        States::PlayAnimation::Fall(Owner(), target, std::nullopt)->Apply();
}

// ---- KickButtAbility ----

bool KickButtAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // Keeps every adjacent enemy; the single one to kick is picked later, in Attack.
    targets = Board().FilterNeighbours(Owner(), targetsProvider.Enemies());
    return !targets.empty();
}

Engine::Task<bool> KickButtAbility::Attack(const std::vector<CFighter*>& targets,
                                           Engine::CancellationToken cancellationToken)
{
    CFighter* target = SelectEnemyTarget(targets);
    // Builds a handler for a given share of the blow. The multiplier is captured by value because
    // the handlers run after this function has returned and its locals are gone.
    const auto strike = [this](float multiplier) {
        return [this, multiplier](FighterProjectile& projectile) {
            Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters(), multiplier).Apply();
        };
    };
    // Asks nothing about the strikes, so the fall comes even if the first of them did no damage.
    // The pet's hex is read when this track lands, not when the attack starts.
    const auto legKick = [this](FighterProjectile& projectile) {
        States::PlayAnimation::Fall(Owner(), projectile.GetTarget(), Owner().HexPosition())->Apply();
    };
    // The order of the list is the order of the tracks, so the fall sits between the two strikes.
    // Their shares add up to 1: a blow of 100 is dealt as 20 and then 80.
    return Owner().MultiTrackShot(Kind(), {{target, strike(0.2f)}, {target, legKick}, {target, strike(0.8f)}}, true,
                                  std::move(cancellationToken));
}

// ---- FatalityAbility ----

float FatalityAbility::SortFunction(const CFighter& enemy)
{
    // A share, not an amount: an enemy with 300 of 1000 (0.3) is chosen before one with 200 of 400
    // (0.5).
    return enemy.HealthPct();
}

bool FatalityAbility::StateFilter(const State& state)
{
    return state.StateType() == StateType::Positive && !state.Tags().Has(Tag::cant_debuff);
}

BattleCommon::Tags FatalityAbility::DamageTags() const
{
    // Adds to the base class's tags instead of replacing them, so whatever reacts to an ordinary
    // ultimate still recognises this one.
    return UltimateAbility::DamageTags().Add(Tag::fatality);
}

bool FatalityAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto& enemies = targetsProvider.Enemies();
    targets.clear();
    // The loop asks only while there are enemies.
    if (enemies.empty()) return false;
    // The first of a stable sort is the earliest of the least: found in one pass, without a sorted copy.
    targets.push_back(*std::min_element(enemies.begin(), enemies.end(), [](const CFighter* a, const CFighter* b) {
        // The comparison has to stay strict: with `<=` a later enemy of equal share would displace
        // the earlier one.
        return SortFunction(*a) < SortFunction(*b);
    }));
    return true;
}

Engine::Task<bool> FatalityAbility::Attack(const std::vector<CFighter*>& targets,
                                           Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // Done before the shot starts, so that the crit chance is already on the pet when the damage
    // is worked out. Both the probability and the state's values come from the passive's
    // arguments, not from this ability's, and without the passive no random check is made.
    if (auto* superFatality = owner.TryGetPassive<Passives::SuperFatality>()) {
        const float probability = superFatality->Args().GetFloat("crit_chance_probability");
        if (Random().Check(probability))
            StateUtils::CreateCritChanceState(owner, owner, superFatality->Args())->Apply();
    }
    return owner.OneShot(
        Kind(), *targets.front(), false, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void FatalityAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    const auto probability = Args().TryGetFloat("debuff_probability");
    if (!probability || !Owner().CanApplyState(target, *probability)) return;
    // The states are gathered first and one is cancelled after the loop, so a cancellation cannot
    // disturb the list being walked. The shared pointers also keep the chosen state alive during
    // its own Cancel.
    std::vector<std::shared_ptr<State>> positive;
    for (const auto& state : target.States())
        if (StateFilter(*state)) positive.push_back(state);
    // A passed check may still change nothing if no state qualifies. With positive states A, B and
    // C, of which B is tagged `cant_debuff`, the draw is between A and C.
    if (!positive.empty()) Random().Element(positive)->Cancel();
}

// ---- CyberneticBatAbility ----

bool CyberneticBatAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto& enemies = targetsProvider.Enemies();
    targets.clear();
    if (enemies.empty()) return false;
    // The enemies are known to be non-empty here, so RangeFirst hands on at least one candidate.
    SelectEnemyTargets(RangeFirst(enemies), targets);
    return true;
}

Engine::Task<bool> CyberneticBatAbility::Attack(const std::vector<CFighter*>& targets,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        "cybernetic_bat", *targets.front(), false, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void CyberneticBatAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // The chance is fixed in code, while the distraction's own values are read from the arguments.
    if (Owner().CanApplyState(target, 0.99f)) StateUtils::CreateDistractionState(Owner(), target, Args())->Apply();
}

// ---- DischargeAbility ----

bool DischargeAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // Takes the whole list in the provider's order; Attack uses only its front, so that order
    // decides who is hit.
    targets = targetsProvider.Enemies();
    return !targets.empty();
}

Engine::Task<bool> DischargeAbility::Attack(const std::vector<CFighter*>& targets,
                                            Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        Kind(), *targets.front(), false, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void DischargeAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // Optional, like the stun of the crush: without the argument the shot only deals damage.
    const auto probability = Args().TryGetFloat("disorientation_probability");
    if (probability && Owner().CanApplyState(target, *probability))
        Engine::MakePooled<States::Disorientation>(Owner(), target)->Apply();
}

// ---- PetrificationAbility ----

bool PetrificationAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    targets = targetsProvider.Enemies();
    return !targets.empty();
}

Engine::Task<bool> PetrificationAbility::Attack(const std::vector<CFighter*>& targets,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        Kind(), *targets.front(), false,
        [this](FighterProjectile& projectile) {
            // Both values are read when the projectile lands. No damage is dealt and no chance is
            // checked, so nothing here can stop the state from being tried.
            const int duration = Args().GetInt("petrification_duration");
            const float shieldFactor = Args().GetFloat("shield_factor");
            Engine::MakePooled<States::Petrification>(Owner(), projectile.GetTarget(), duration, shieldFactor)->Apply();
        },
        std::move(cancellationToken));
}

// ---- AnesthesiaAbility ----

bool AnesthesiaAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    std::vector<CFighter*> candidates;
    // This filter runs before the preference for ranged fighters. If the only ranged enemy is
    // rejected and a melee one passes, the melee one is the sole candidate and is taken.
    for (CFighter* enemy : targetsProvider.Enemies())
        if (Filters::NotUnderControlAndStun(*enemy)) candidates.push_back(enemy);
    targets.clear();
    // Enemies may exist and still all be filtered out; the ultimate is then not available.
    if (candidates.empty()) return false;
    SelectEnemyTargets(RangeFirst(candidates), targets);
    return true;
}

Engine::Task<bool> AnesthesiaAbility::Attack(const std::vector<CFighter*>& targets,
                                             Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        Kind(), *targets.front(), false,
        [this](FighterProjectile& projectile) {
            // Applied directly, with no damage before it; the duration is read on landing.
            Engine::MakePooled<States::Sleep>(Owner(), projectile.GetTarget(), Args().GetInt("sleep_duration"))
                ->Apply();
        },
        std::move(cancellationToken));
}

// ---- factories ----

UltimatePtr Crush(Data data, CFighter& owner, int index)
{
    // The factories share one pattern: the data handle is moved into the ability, while the owner
    // is passed by reference and stays owned elsewhere.
    return std::make_unique<CrushAbility>(std::move(data), owner, index);
}

UltimatePtr Headshot(Data data, CFighter& owner, int index)
{
    return std::make_unique<HeadshotAbility>(std::move(data), owner, index);
}

UltimatePtr KickButt(Data data, CFighter& owner, int index)
{
    return std::make_unique<KickButtAbility>(std::move(data), owner, index);
}

UltimatePtr Fatality(Data data, CFighter& owner, int index)
{
    return std::make_unique<FatalityAbility>(std::move(data), owner, index);
}

UltimatePtr CyberneticBat(Data data, CFighter& owner, int index)
{
    return std::make_unique<CyberneticBatAbility>(std::move(data), owner, index);
}

UltimatePtr Discharge(Data data, CFighter& owner, int index)
{
    return std::make_unique<DischargeAbility>(std::move(data), owner, index);
}

UltimatePtr Petrification(Data data, CFighter& owner, int index)
{
    return std::make_unique<PetrificationAbility>(std::move(data), owner, index);
}

UltimatePtr Anesthesia(Data data, CFighter& owner, int index)
{
    return std::make_unique<AnesthesiaAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Pets
