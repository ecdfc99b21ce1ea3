/*
 * Turns the attacks of a set of enemy fighters into shots and applies the results when their
 * projectiles hit. An `Attack` picks the animation and the projectiles, gives them a handler and
 * returns the shot's task; damage and states wait for the handler, which gets one projectile at a
 * time. The handlers hold a plain `this`, so the ability must outlive its projectiles. A special
 * hit is either chosen in `Attack`, which then marks the projectile or gives it another handler,
 * or decided in the handler. Ultimates first fill a target list in `SelectTargets`, from which
 * their `Attack` takes its targets.
 */
#include "Game/Battle/BattleLogic/Abilities/Enemies.h"

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Enemies {

namespace {

// A projectile marked for the melee bandit's bleeding.
struct BleedingMark {};

} // namespace

// ---- BanditMeleeAbility ----

BanditMeleeAbility::BanditMeleeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), bleedingProbability(Args().TryGetFloat("bleeding_probability"))
{
}

// Whether the blow may cause bleeding is settled before it starts, because that choice also fixes
// the animation. The answer travels to `DoDamage` as a `BleedingMark` on the projectile, so two
// blows can't mix up their outcomes as they could through a field of the ability.
Engine::Task<bool> BanditMeleeAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    // The melee variants' kept "atk_m1": a blow makes no string of its own.
    if (bleedingProbability && Owner().CanApplyState(target, *bleedingProbability))
        return OneShot(AttackVariances()[0], target, std::move(hit), std::move(cancellationToken), BleedingMark{});
    // The plain blow, taken both when the data has no "bleeding_probability" and when
    // `CanApplyState` refuses; in the first case the state is not even asked about.
    return OneShot(target, std::move(hit), std::move(cancellationToken));
}

// The mark alone doesn't make the target bleed: the damage must also have been applied. The chance
// is not asked for again here, as `Attack` has already settled it.
void BanditMeleeAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const bool applied = Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply();
    if (applied && projectile.Data.TryGet<BleedingMark>())
        StateUtils::CreateBleedingState(Owner(), target, Args())->Apply();
}

// ---- BanditRangeAbility ----

BanditRangeAbility::BanditRangeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), weaknessProbability(Args().TryGetFloat("weakness_probability"))
{
}

// Unlike the melee bandit's bleeding, the weakness has no part in choosing the shot; it is decided
// on impact in `DoDamage`.
Engine::Task<bool> BanditRangeAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

// A hit that isn't applied, or data without "weakness_probability", returns before the random draw
// and so uses none up.
void BanditRangeAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    if (!weaknessProbability) return;
    // The comparison is strict: with a probability of 0.25, a draw of 0.2 weakens the target and a
    // draw of 0.25 does not.
    if (Random().Range() < static_cast<double>(*weaknessProbability)) {
        // Read at the first weakness this ability causes and kept for the later ones, so the
        // arguments are parsed at most once per ability.
        if (!weakness) weakness = StateUtils::ReadWeakness(Args());
        StateUtils::CreateWeaknessStateFrom(Owner(), target, *weakness)->Apply();
    }
}

// ---- BanditBullAbility ----

Engine::Task<bool> BanditBullAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // The damage is calculated once for the whole attack, so both blows are parts of the same
    // total instead of two separate calculations.
    const int total = Damage::Calc(owner, DamageParameters());
    const int heavy = Damage::Round(total * 0.7);
    // Taken as the remainder, not as a rounded 30%, so the parts add up to the total whatever the
    // rounding does: a total of 100 gives 70 and 30.
    const int light = total - heavy;
    const auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    HitHandler hits[] = {hit, hit};
    // The lighter part belongs to the first projectile and the heavier to the second. The parts
    // are stored as `int`, the type `DoDamage` asks for; change both together.
    ShotData parts[] = {light, heavy};
    HitHandler noMiss;
    // The shots point at the arrays and the empty miss handler in this frame, which ends as soon
    // as the task is returned. The pointers are therefore good only during the `MultiTrackShot`
    // call.
    const FighterShot shots[] = {{&target, true, &hits[0], &parts[0], &noMiss},
                                 {&target, true, &hits[1], &parts[1], &noMiss}};
    // The melee variants' kept "atk_m1": a blow makes no string of its own.
    return MultiTrackShot(AttackVariances()[0], shots, std::move(cancellationToken));
}

// The amount comes ready from the projectile, so the `Damage` is built directly; going through
// `DamageParameters()` here would calculate it anew for each part.
void BanditBullAbility::DoDamage(FighterProjectile& projectile)
{
    Damage damage(Owner(), projectile.GetTarget(), projectile.Data.Get<int>(), damageTags());
    damage.Apply();
}

// ---- BanditBullStunAbility ----

bool BanditBullStunAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    return SelectAdjacentEnemyTargets(targetsProvider, targets);
}

// Needs at least one target, as it strikes the first of the list that `SelectTargets` filled.
Engine::Task<bool> BanditBullStunAbility::Attack(const std::vector<CFighter*>& targets,
                                                 Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        MeleeAbility::ATK_M2, *targets.front(), true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

// The damage goes first and its result is ignored, so the stun check sees the target as the blow
// left it.
void BanditBullStunAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply();
    // Tried whether the blow landed or not.
    if (Owner().CanApplyState(target, Args().GetFloat("stun_probability")))
        StateUtils::CreateStunState(Owner(), target, Args())->Apply();
}

// ---- RobodogAbility ----

RobodogAbility::RobodogAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), multiProbability(Args().GetFloat("multi_probability"))
{
}

// One draw per attack chooses between the series of bites and the single bite. Each has its own
// handler, so a projectile needs no mark to tell them apart.
Engine::Task<bool> RobodogAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    if (Random().Range() < static_cast<double>(multiProbability)) {
        // The same target repeated `MultiShotsNumber` times: the series never spreads to other
        // enemies, and `DoMultiDamage` handles each bite by itself.
        const std::vector<CFighter*> bites(MultiShotsNumber, &target);
        return MultiTrackShot(
            ATK_M2, bites, [this](FighterProjectile& projectile) { DoMultiDamage(projectile); },
            std::move(cancellationToken));
    }
    return OneShot(
        ATK_M1, target,
        [this](FighterProjectile& projectile) {
            Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
        },
        std::move(cancellationToken));
}

// Runs for each bite of a series, with "multi_damage_factor" in place of the ability's usual
// `DamageParameters()`. The factor applies per bite, so changing it changes the series by that
// much times the number of bites that land.
void RobodogAbility::DoMultiDamage(FighterProjectile& projectile)
{
    const float factor = Args().GetFloat("multi_damage_factor");
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), factor, 0, 0.05f, 0.33333334f).Apply();
}

// ---- RobospiderAbility ----

Engine::Task<bool> RobospiderAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    // Drawn at every attack, before the hit. With a "sleep_probability" of 0.25, a draw of 0.1
    // plays `ATK_M2` and leads to `DoSleepDamage`, while 0.6 plays `ATK_M1` and can't cause sleep.
    const double draw = Random().Range();
    const float probability = Args().GetFloat("sleep_probability");
    if (draw < static_cast<double>(probability))
        return OneShot(
            ATK_M2, target, [this](FighterProjectile& projectile) { DoSleepDamage(projectile); },
            std::move(cancellationToken));
    return OneShot(
        ATK_M1, target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void RobospiderAbility::DoDamage(FighterProjectile& projectile)
{
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
}

// The chance was already spent in `Attack`, so sleep follows every applied hit here without
// another check.
void RobospiderAbility::DoSleepDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    Engine::MakePooled<States::Sleep>(Owner(), target, Args().GetInt("sleep_duration"))->Apply();
}

// ---- DronAbility ----

Engine::Task<bool> DronAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        "atk_r1", target, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void DronAbility::DoDamage(FighterProjectile& projectile)
{
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters()).Apply();
}

// ---- DronBurstAbility ----

bool DronBurstAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    return SelectTargetsForRangeAOE(targetsProvider.Enemies(), targets);
}

// Needs a non-empty list, since each projectile picks its target from it.
Engine::Task<bool> DronBurstAbility::Attack(const std::vector<CFighter*>& targets,
                                            Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    ProjectileTrack projectiles;
    projectiles.reserve(ShotsNumber);
    // Targets are drawn separately for each projectile, with repeats: one enemy may take several
    // shots and another none.
    for (int i = 0; i < ShotsNumber; ++i)
        projectiles.push_back(owner.CreateProjectile(*Random().Element(targets), false, hit, true));
    return owner.MultiTrackShot(Kind(), std::move(projectiles), std::move(cancellationToken));
}

void DronBurstAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // Each projectile carries an equal part of the attack; if `ShotsNumber` were 5, the share
    // would be 0.2.
    constexpr float share = 1.0f / static_cast<float>(ShotsNumber);
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters(), share).Apply()) return;
    // Asked for every applied shot, so an enemy hit by three projectiles of one burst gives
    // vulnerability three chances.
    if (!Owner().CanApplyState(target, Args().GetFloat("vulnerability_probability"))) return;
    const int duration = Args().GetInt("vulnerability_duration");
    const float factor = Args().GetFloat("vulnerability_factor");
    Engine::MakePooled<States::Vulnerability>(Owner(), target, duration, factor)->Apply();
}

// ---- AlienAbility ----

Engine::Task<bool> AlienAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    // Two projectiles at the same target, each with its own copy of the handler. Both use the full
    // `DamageParameters()`, not a half, and each can drain endurance on its own.
    std::shared_ptr<IProjectile> projectiles[] = {owner.CreateProjectile(target, false, hit, true),
                                                  owner.CreateProjectile(target, false, hit, true)};
    return owner.MultiTrackShot("atk_r1", projectiles, std::move(cancellationToken));
}

void AlienAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // Optional: without "endurance_probability" the attack only deals damage, makes no draw, and
    // doesn't need "endurance_value".
    const auto probability = Args().TryGetFloat("endurance_probability");
    if (!probability || !Random().Check(*probability)) return;
    target.DecEndurance(BattleUtils::ApplyDeviation(Random(), Args().GetInt("endurance_value"), 0.05f));
}

// ---- AlienFlashAbility ----

bool AlienFlashAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // Replaces whatever the list held with one random enemy, the one `Attack` reads back through
    // `front()`.
    targets = {Random().Element(targetsProvider.Enemies())};
    return true;
}

Engine::Task<bool> AlienFlashAbility::Attack(const std::vector<CFighter*>& targets,
                                             Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(
        "atk_r2", *targets.front(), false, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void AlienFlashAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // The chance is fixed in the code here, not read from the ability's arguments as the bandit
    // bull's stun chance is.
    if (Owner().CanApplyState(target, 0.99f)) StateUtils::CreateDistractionState(Owner(), target, Args())->Apply();
}

// ---- FloozyAbility ----

FloozyAbility::FloozyAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), meleeAttackVariances{MeleeAbility::ATK_M1, MeleeAbility::ATK_M2}
{
}

Engine::Task<bool> FloozyAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    // Adjacency is taken when the attack starts and affects only the animation; `DoDamage` is the
    // same close up and at range.
    const bool adjacent = Board().IsNeighbours(Owner(), target);
    // Either branch makes one draw: 0.3 picks the first animation of the list in use and 0.8 the
    // second. The reference stays valid because both lists belong to the ability.
    const std::string& animation = adjacent ? GetAttackVariant(&meleeAttackVariances) : GetAttackVariant();
    // Close up the floozy only strikes like a melee fighter: the shot stays a ranged one.
    return OneShot(
        animation, target, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void FloozyAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) AfterHit(target);
}

// Reached only through a hit whose damage was applied, so it doesn't check that again.
void FloozyAbility::AfterHit(CFighter& target)
{
    if (Owner().CanApplyState(target, Args().GetFloat("tiredness_probability")))
        StateUtils::CreateTirednessState(Owner(), target, Args())->Apply();
}

// ---- FloozyUndercutAbility ----

bool FloozyUndercutAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // The list is rebuilt from nothing, so targets left in it by an earlier selection can't pass
    // the distance test below.
    targets.clear();
    const Position from = Owner().HexPosition();
    // Enemies up to two hexes away qualify: distance 2 is in, distance 3 is out.
    for (CFighter* enemy : targetsProvider.Enemies())
        if (HexBoard::HexDistance(from, *enemy) < 3) targets.push_back(enemy);
    return !targets.empty();
}

Engine::Task<bool> FloozyUndercutAbility::Attack(const std::vector<CFighter*>& targets,
                                                 Engine::CancellationToken cancellationToken)
{
    // Dereferenced at once, so it relies on `SelectTargets` having found someone. One enemy is
    // struck, however many were in range.
    CFighter& target = *SelectEnemyTarget(targets);
    const char* animation = Board().IsNeighbours(Owner(), target) ? "undercut_m" : "undercut_r";
    return Owner().OneShot(
        animation, target, true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
        std::move(cancellationToken));
}

void FloozyUndercutAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    // The fall needs both an applied hit and the state check, whose chance is fixed in the code.
    if (Owner().CanApplyState(target, 0.99f)) States::PlayAnimation::Fall(Owner(), target, std::nullopt)->Apply();
}

// ---- factories ----

std::unique_ptr<DefaultAbility> BanditMelee(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    // Like the other factories, it hands the new ability to the caller through its base type and
    // moves the shared data in. The owner is passed by reference and must outlive the ability.
    return std::make_unique<BanditMeleeAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> BanditRange(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<BanditRangeAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> BanditBullAttack(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<BanditBullAbility>(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> BanditBullStun(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    // Ultimates also take an index, which is passed on unchanged; basic attacks have none.
    return std::make_unique<BanditBullStunAbility>(std::move(data), owner, index);
}

std::unique_ptr<DefaultAbility> Robodog(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<RobodogAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> Robospider(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<RobospiderAbility>(std::move(data), owner);
}

std::unique_ptr<DefaultAbility> Dron(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<DronAbility>(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> DronBurst(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<DronBurstAbility>(std::move(data), owner, index);
}

std::unique_ptr<DefaultAbility> Alien(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<AlienAbility>(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> AlienFlash(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<AlienFlashAbility>(std::move(data), owner, index);
}

std::unique_ptr<DefaultAbility> Floozy(std::shared_ptr<const IAbilityData> data, CFighter& owner)
{
    return std::make_unique<FloozyAbility>(std::move(data), owner);
}

std::unique_ptr<UltimateAbility> FloozyUndercut(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
{
    return std::make_unique<FloozyUndercutAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Enemies
