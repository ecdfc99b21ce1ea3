/*
 * Pet abilities that work in two stages: Attack builds the shot and returns its task, and the
 * handlers passed along apply damage, heals and states when a projectile hits. For the ultimates
 * SelectTargets comes first and settles what Attack may assume, since the base class's Apply stops
 * when it returns false. An effect that depends on a landed blow is tried only after the damage's
 * own Apply has returned true. The handlers capture `this`, so an ability has to outlive the shots
 * it started.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Strikes.h"

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Pets {

// ---- TurtleStrikeAbility ----

Engine::Task<bool> TurtleStrikeAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

// The damage goes first because its result decides about the insult: a blow that did not apply
// ends here, before the state try.
void TurtleStrikeAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const float factor = Args().GetFloat("damage_factor");
    if (!Damage::Create(Owner(), target, damageTags(), factor, Args().TryGetInt("damage"), 0.05f).Apply()) return;
    // Without "insult_probability" the strike is plain damage and CanApplyState is not asked.
    // "insult_duration" is read only after a successful try, so args without an insult need not
    // hold it.
    const auto probability = Args().TryGetFloat("insult_probability");
    if (probability && Owner().CanApplyState(target, *probability))
        Engine::MakePooled<States::Insult>(Owner(), target, Args().GetInt("insult_duration"))->Apply();
}

// ---- DjebAbility ----

DjebAbility::DjebAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), healProbability(Args().TryGetFloat("heal_probability"))
{
}

Engine::Task<bool> DjebAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    const std::string& variant = GetAttackVariant();
    // Reckoned before the variant is looked at, so both variants share out the same total and the
    // handlers only read their part from the projectile's Data.
    const int total = Damage::Calc(owner, DamageParameters());
    if (variant == ATK_M1)
        return OneShot(
            variant, target, [this](FighterProjectile& projectile) { DoDamageAndHeal(projectile); },
            std::move(cancellationToken), total);
    // The second part is the remainder, not a rounding of its own, so the two always add up to the
    // total: 57 gives 45.6, rounded to 46, and 11. A total of 1 gives 1 and 0.
    const int first = Damage::Round(static_cast<double>(total) * 0.8);
    // The order pairs hits[0] with parts[0]: only the first part can heal, so one attack brings
    // one heal at most.
    HitHandler hits[] = {[this](FighterProjectile& projectile) { DoDamageAndHeal(projectile); },
                         [this](FighterProjectile& projectile) { DoDamage(projectile); }};
    ShotData parts[] = {first, total - first};
    HitHandler noMiss;
    // The entries point at locals of a function that is not a coroutine, so these pointers hold
    // only until the return below; whatever the shot needs later has to be taken during the call.
    const FighterShot shots[] = {{&target, true, &hits[0], &parts[0], &noMiss, false},
                                 {&target, true, &hits[1], &parts[1], &noMiss}};
    return MultiTrackShot(variant, shots, std::move(cancellationToken));
}

void DjebAbility::DoDamageAndHeal(FighterProjectile& projectile)
{
    CFighter& owner = Owner();
    const bool applied =
        Damage::Create(owner, projectile.GetTarget(), damageTags(), projectile.Data.Get<int>()).Apply();
    // No number is drawn for a pet without "heal_probability" or for a blow that did not apply.
    if (!healProbability || !applied) return;
    // The comparison is strict: with 0.25 a draw of 0.24 heals and one of 0.25 does not.
    if (Random().Range() < static_cast<double>(*healProbability)) {
        // The amount stays for the ability's later heals; a pet that never gets here needs no
        // "heal" in its args.
        if (!heal) heal = Args().GetInt("heal");
        Heal::Create(owner, owner, *heal, 0.05f).Apply();
    }
}

void DjebAbility::DoDamage(FighterProjectile& projectile)
{
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), projectile.Data.Get<int>()).Apply();
}

// ---- TortoiseShellAbility ----

bool TortoiseShellAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    std::vector<CFighter*> unshielded;
    for (CFighter* ally : targetsProvider.Allies())
        if (!ally->HasState(StateKind::shield_active)) unshielded.push_back(ally);
    // Cleared before the early return, so a failed selection leaves no old targets behind; the
    // check after it keeps the draw from an empty list.
    targets.clear();
    if (unshielded.empty()) return false;
    targets.push_back(Random().Element(unshielded));
    return true;
}

Engine::Task<bool> TortoiseShellAbility::Attack(const std::vector<CFighter*>& targets,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().MultiShot(
        Kind(), targets, true,
        [this](FighterProjectile& projectile) {
            // Read when the projectile hits, not when the shot starts.
            const int capacity = Args().GetInt("shield_active_capacity");
            Engine::MakePooled<States::ShieldActive>(Owner(), projectile.GetTarget(), capacity)->Apply();
        },
        std::move(cancellationToken), false);
}

// ---- TauntAbility ----

bool TauntAbility::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    targets.clear();
    // Keeps a second passive shield from being laid over a running one. The taunt alone does not
    // hold the ultimate back.
    if (Owner().HasState(StateKind::shield_passive)) return false;
    targets.push_back(&Owner());
    return true;
}

Engine::Task<bool> TauntAbility::Attack(const std::vector<CFighter*>& targets,
                                        Engine::CancellationToken cancellationToken)
{
    return Owner().MultiShot(
        Kind(), targets, true, [this](FighterProjectile&) { OnHit(); }, std::move(cancellationToken), false);
}

// The two effects are independent, and args that name just one give just that one.
// "shield_passive_damage" is only tested for presence here; the state is built from the whole
// args.
void TauntAbility::OnHit()
{
    CFighter& owner = Owner();
    if (const auto duration = Args().TryGetInt("taunt_duration"))
        Engine::MakePooled<States::Taunt>(owner, owner, *duration)->Apply();
    if (Args().TryGetInt("shield_passive_damage")) StateUtils::CreateShieldPassiveState(owner, owner, Args())->Apply();
}

// ---- UppercutAbility ----

UppercutAbility::UppercutAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
    : UltimateAbility(std::move(data), owner, index), littleDamage(Args().GetInt("little_damage"))
{
}

bool UppercutAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    // Every adjacent enemy is kept here; the one to be struck is chosen in Attack.
    targets = Board().FilterNeighbours(Owner(), targetsProvider.Enemies());
    return !targets.empty();
}

Engine::Task<bool> UppercutAbility::Attack(const std::vector<CFighter*>& targets,
                                           Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    // Relies on SelectTargets having let only a non-empty list through. The pet's current target
    // is preferred if it is adjacent, then a random enemy that is targeting the pet, then a random
    // one of the list. It is chosen once, so the whole flurry goes to the same fighter.
    CFighter& target = *SelectEnemyTarget(targets);
    ProjectileTrack projectiles;
    for (int i = 0; i < LittleShotsNumber; ++i)
        projectiles.push_back(GetBattle().CreateFighterProjectile(
            target, true, [this](FighterProjectile& projectile) { DoLittleDamage(projectile); }, {}, nullptr, nullptr));
    projectiles.push_back(GetBattle().CreateFighterProjectile(
        target, true, [this](FighterProjectile& projectile) { DoFallDamage(projectile); }, {}, nullptr, nullptr));
    return owner.MultiTrackShot(Kind(), std::move(projectiles), std::move(cancellationToken));
}

// The result of Apply is dropped: a punch that does not apply changes nothing for the hits after
// it.
void UppercutAbility::DoLittleDamage(FighterProjectile& projectile)
{
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), littleDamage).Apply();
}

void UppercutAbility::DoFallDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply()) return;
    const auto probability = Args().TryGetFloat("fall_probability");
    // With 0.25 a draw of 0.2 knocks the target down and one of 0.25 staggers it. Without
    // "fall_probability" nothing is drawn and the target staggers.
    if (probability && Random().Range() < static_cast<double>(*probability))
        States::PlayAnimation::Fall(Owner(), target, std::nullopt)->Apply();
    else
        States::PlayAnimation::Hit(Owner(), target, std::nullopt)->Apply();
}

// ---- QuakeAbility ----

bool QuakeAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    targets = HexBoardExtensions::NeighboursEnemies(Board(), Owner());
    // May return true with an empty list, so Attack must cope with no targets. At exactly half
    // health this way is closed and an adjacent enemy is needed.
    if (Owner().HealthPct() > 0.5f && targetsProvider.Allies().size() > 1) return true;
    return !targets.empty();
}

Engine::Task<bool> QuakeAbility::Attack(const std::vector<CFighter*>& targets,
                                        Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    ProjectileTrack projectiles;
    for (CFighter* target : targets)
        projectiles.push_back(GetBattle().CreateFighterProjectile(
            *target, true, [this](FighterProjectile& projectile) { DoDamage(projectile); }, {}, nullptr, nullptr));
    // Added whatever the list holds: with no adjacent enemy it is the only projectile, and the
    // shot still brings the taunt.
    projectiles.push_back(GetBattle().CreateSelfProjectile(
        [this] { Engine::MakePooled<States::Taunt>(Owner(), Owner(), Args().GetInt("taunt_duration"))->Apply(); }));
    return owner.MultiShot(Kind(), std::move(projectiles), std::move(cancellationToken));
}

void QuakeAbility::DoDamage(FighterProjectile& projectile)
{
    // Only the factor comes from the args; the number after it is fixed at 0, where the turtle's
    // strike passes an optional "damage".
    const float factor = Args().GetFloat("damage_factor");
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), factor, 0, 0.05f).Apply();
}

// ---- FascinationAbility ----

bool FascinationAbility::SelectTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    targets.clear();
    // Leaving out the fascinated keeps the charm from being spent on an enemy that already has it;
    // with all of them charmed the ultimate is not used.
    for (CFighter* enemy : targetsProvider.Enemies())
        if (!enemy->HasState(StateKind::fascinated)) targets.push_back(enemy);
    return !targets.empty();
}

Engine::Task<bool> FascinationAbility::Attack(const std::vector<CFighter*>& targets,
                                              Engine::CancellationToken cancellationToken)
{
    // Takes the first of the list only, in the provider's order and without a draw. front() needs
    // the non-empty list that SelectTargets ensures.
    return Owner().MultiShot(
        Kind(), {targets.front()}, false,
        [this](FighterProjectile& projectile) {
            const int duration = Args().GetInt("fascination_duration");
            Engine::MakePooled<States::Fascinated>(Owner(), projectile.GetTarget(), duration)->Apply();
        },
        std::move(cancellationToken), false);
}

// ---- factories ----

DefaultPtr TurtleStrike(Data data, CFighter& owner)
{
    return std::make_unique<TurtleStrikeAbility>(std::move(data), owner);
}

// The constructor already reads "heal_probability", so the data must be complete when this is
// called.
DefaultPtr Djeb(Data data, CFighter& owner)
{
    return std::make_unique<DjebAbility>(std::move(data), owner);
}

UltimatePtr TortoiseShell(Data data, CFighter& owner, int index)
{
    return std::make_unique<TortoiseShellAbility>(std::move(data), owner, index);
}

UltimatePtr Taunt(Data data, CFighter& owner, int index)
{
    return std::make_unique<TauntAbility>(std::move(data), owner, index);
}

// "little_damage" is read during construction and kept, not looked up at each punch.
UltimatePtr Uppercut(Data data, CFighter& owner, int index)
{
    return std::make_unique<UppercutAbility>(std::move(data), owner, index);
}

UltimatePtr Quake(Data data, CFighter& owner, int index)
{
    return std::make_unique<QuakeAbility>(std::move(data), owner, index);
}

UltimatePtr Fascination(Data data, CFighter& owner, int index)
{
    return std::make_unique<FascinationAbility>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Pets
