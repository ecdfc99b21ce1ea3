/*
 * Carries out five pet melee attacks as one or more projectiles whose hit handlers deal the damage
 * when they land. An Attack method picks the variant, splits the blow and packs into the
 * projectile's data what the handler must know, such as a damage part, a kind or a flame number.
 * The handler reads that data back with the same type, creates and applies the damage, and tries a
 * state only if the damage was applied. The abilities read their numbers from Args() or
 * DamageParameters(), and some keep tags, probabilities or parsed states between hits. The
 * factories at the end hand the abilities out under a common pointer type.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Melee.h"

#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/States/VampireMutant.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Pets {

using BattleCommon::Tag;
using BattleCommon::Tags;

// ---- PunchAbility ----

PunchAbility::PunchAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), hitProbability(Args().TryGetFloat("hit_probability"))
{
}

Engine::Task<bool> PunchAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    const std::string& variant = GetAttackVariant();
    // The total is reckoned once, when the attack starts, and travels as an int, so both parts
    // come from the same calculation and the handlers do no reckoning of their own.
    const int total = Damage::Calc(owner, DamageParameters());
    if (variant != ATK_M1)
        return OneShot(
            variant, target, [this](FighterProjectile& projectile) { DoDamage(projectile); },
            std::move(cancellationToken), total);
    // Only the first part is rounded and the second is the remainder, so the two add up to the
    // total whatever the rounding does. A total of 10 gives 8 and 2.
    const int first = Damage::Round(static_cast<double>(total) * 0.8);
    HitHandler hits[] = {[this](FighterProjectile& projectile) { DoDamage(projectile); },
                         [this](FighterProjectile& projectile) { DoLittleDamage(projectile); }};
    ShotData parts[] = {first, total - first};
    HitHandler noMiss;
    // The shots point into the local arrays above, which end when Attack returns, so these
    // pointers hold only during the MultiTrackShot call. An entry's index ties handler and part
    // together: hits[0] goes with the large part, hits[1] with the remainder.
    const FighterShot shots[] = {{&target, true, &hits[0], &parts[0], &noMiss},
                                 {&target, true, &hits[1], &parts[1], &noMiss}};
    return MultiTrackShot(variant, shots, std::move(cancellationToken));
}

void PunchAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // The int is the whole total for a single blow and the first part for a split one. If the
    // damage is not applied, or the args have no hit probability, no stagger is tried.
    if (!Damage::Create(Owner(), target, damageTags(), projectile.Data.Get<int>()).Apply()) return;
    if (hitProbability && Owner().CanApplyState(target, *hitProbability))
        States::PlayAnimation::Hit(Owner(), target, std::nullopt)->Apply();
}

void PunchAbility::DoLittleDamage(FighterProjectile& projectile)
{
    // The result of Apply is dropped on purpose of the split: the remainder has no state attached
    // to it.
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), projectile.Data.Get<int>()).Apply();
}

// ---- RazorAbility ----

RazorAbility::RazorAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), neighboursTags(damageTags().Replace(Tag::target, Tag::aoe))
{
}

Engine::Task<bool> RazorAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    const auto hit = [this](FighterProjectile& projectile) { OnHit(projectile); };
    if (auto* dissection = owner.TryGetPassive<Passives::Dissection>()) {
        // The draw is made only for an owner with the passive, and before the attack variant is
        // chosen, so moving it would change the order in which random numbers are used. The
        // comparison is strict: with a probability of 0.25 a draw of 0.1 passes and one of 0.25
        // does not.
        const double draw = Random().Range();
        if (draw < static_cast<double>(dissection->Args().GetFloat("probability"))) {
            // Executed is called as soon as the draw passes, before the neighbours are counted.
            // With fewer than two enemies around, the passive has still been told, and the attack
            // goes on as an ordinary one.
            dissection->Executed();
            const auto neighbours = HexBoardExtensions::NeighboursEnemies(Board(), owner);
            if (neighbours.size() >= 2) {
                ProjectileTrack projectiles;
                // The enemies are those around the owner, not around the target. The aimed one is
                // recognised by address and keeps the ordinary tags through its Target kind, while
                // the others get the aoe tags in OnHit.
                for (CFighter* neighbour : neighbours)
                    projectiles.push_back(
                        owner.CreateProjectile(*neighbour, true, hit, false,
                                               neighbour == &target ? DamageKind::Target : DamageKind::Neighbour));
                return owner.MultiShot("dissection", std::move(projectiles), std::move(cancellationToken));
            }
        }
    }
    const std::string& variant = GetAttackVariant();
    if (variant == ATK_M1) {
        std::shared_ptr<IProjectile> projectiles[] = {
            owner.CreateProjectile(target, true, hit, true, DamageKind::Normal),
            owner.CreateProjectile(target, true, hit, false, DamageKind::Little)};
        return MultiTrackShot(variant, projectiles, std::move(cancellationToken));
    }
    return OneShot(variant, target, hit, std::move(cancellationToken), DamageKind::Target);
}

// The kind stored with the projectile decides everything here: Normal deals 0.8 and Little 0.2,
// while Target and Neighbour deal the full 1.0. Neighbour alone switches to the aoe tags. Little
// leaves after its damage even when it landed, so a split blow tries the injury once, whereas a
// dissection tries it for each enemy it hurt.
void RazorAbility::OnHit(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const auto kind = projectile.Data.Get<DamageKind>();
    const Tags& tags = kind == DamageKind::Neighbour ? neighboursTags : damageTags();
    const float multiplier = kind == DamageKind::Little ? 0.2f : (kind == DamageKind::Normal ? 0.8f : 1.0f);
    if (!Damage::Create(Owner(), target, tags, DamageParameters(), multiplier).Apply() || kind == DamageKind::Little)
        return;
    const auto probability = Args().TryGetFloat("injury_probability");
    if (probability && Owner().CanApplyState(target, *probability))
        StateUtils::CreateInjuryState(Owner(), target, Args())->Apply();
}

// ---- VampireBiteAbility ----

Engine::Task<bool> VampireBiteAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    const std::string& variant = GetAttackVariant();
    if (variant == ATK_M1) {
        // The large part carries 0.8 as a float, which DoDamage looks for. The small one needs no
        // data because its handler has the 0.2 built in.
        std::shared_ptr<IProjectile> projectiles[] = {
            owner.CreateProjectile(
                target, true, [this](FighterProjectile& projectile) { DoDamage(projectile); }, true, 0.8f),
            owner.CreateProjectile(
                target, true, [this](FighterProjectile& projectile) { DoLittleDamage(projectile); }, false)};
        return MultiTrackShot(variant, projectiles, std::move(cancellationToken));
    }
    return OneShot(
        variant, target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void VampireBiteAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& owner = Owner();
    CFighter& target = projectile.GetTarget();
    // A single blow is sent without data, so TryGet gives null and the multiplier falls back to
    // 1.0. The stored value must stay a float for the 0.8 part to be found.
    const float* part = projectile.Data.TryGet<float>();
    const float multiplier = part ? *part : 1.0f;
    // While a VampireMutant state is present, the first one supplies the damage arguments. The
    // bleeding probability and the bleeding itself still come from this ability's own Args().
    const auto mutants = owner.GetStates<States::VampireMutant>();
    const BattleCommon::VariadicArgs& damageArgs = mutants.empty() ? Args() : mutants.front()->DamageArgs();
    if (!Damage::Create(owner, target, damageTags(), damageArgs, multiplier).Apply()) return;
    const auto probability = Args().TryGetFloat("bleeding_probability");
    // The bleeding check looks at the owner, not the target, and stands before CanApplyState, so a
    // bleeding owner makes no try at all.
    if (probability && !owner.HasState(StateKind::bleeding) && owner.CanApplyState(target, *probability))
        StateUtils::CreateBleedingState(owner, target, Args())->Apply();
}

void VampireBiteAbility::DoLittleDamage(FighterProjectile& projectile)
{
    // The small part keeps to the ability's own parameters even during the transformation, so a
    // split blow can then mix two sources: 0.8 of the state's damage and 0.2 of the ordinary one.
    Damage::Create(Owner(), projectile.GetTarget(), damageTags(), DamageParameters(), 0.2f).Apply();
}

// ---- ElectroStickAbility ----

Engine::Task<bool> ElectroStickAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    const std::string& variant = GetAttackVariant();
    constexpr float third = 1.0f / 3.0f;
    ProjectileTrack projectiles;
    // The variant only names the attack; the split is the same for all of them. The flags put the
    // state on the last projectile in the track, so one attack tries to electrify at most once.
    for (bool applyState : {false, false, true})
        projectiles.push_back(GetBattle().CreateFighterProjectile(
            target, true, [this](FighterProjectile& projectile) { DoDamage(projectile); },
            ProjectileData(third, applyState), nullptr, nullptr));
    return MultiTrackShot(variant, std::move(projectiles), std::move(cancellationToken));
}

void ElectroStickAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& owner = Owner();
    CFighter& target = projectile.GetTarget();
    const auto data = projectile.Data.Get<ProjectileData>();
    // Damage is created anew for each third, so the hits succeed or fail separately. If the last
    // one is not applied, the state is not tried, even when the first two landed.
    if (!Damage::Create(owner, target, damageTags(), DamageParameters(), data.DamageMultiplier).Apply() ||
        !data.ApplyState)
        return;
    const auto probability = Args().TryGetFloat("electrified_probability");
    if (probability && !owner.HasState(StateKind::electrified) && owner.CanApplyState(target, *probability))
        StateUtils::CreateElectrifiedState(owner, target, Args())->Apply();
}

// ---- FlamethrowerAbility ----

FlamethrowerAbility::FlamethrowerAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : MeleeAbility(std::move(data), owner), neighboursTags(damageTags().Replace(Tag::target, Tag::aoe)),
      fireProbability(Args().TryGetFloat("fire_probability"))
{
}

Engine::Task<bool> FlamethrowerAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    HitHandler hits[ShootsNumber];
    ShotData flames[ShootsNumber];
    HitHandler noMiss;
    FighterShot shots[ShootsNumber];
    // Flames are numbered from 1 while the arrays start at 0, so the last flame carries 5, which
    // OnMainHit compares with ShootsNumber. The shots hold pointers to these local arrays and
    // share one empty miss handler.
    for (int flame = 1; flame <= ShootsNumber; ++flame) {
        const auto i = static_cast<std::size_t>(flame - 1);
        hits[i] = [this](FighterProjectile& projectile) { OnMainHit(projectile); };
        flames[i] = flame;
        shots[i] = {&target, true, &hits[i], &flames[i], &noMiss};
    }
    const std::string& variant = GetAttackVariant();
    return MultiTrackShot(variant, shots, std::move(cancellationToken));
}

// The target is compared first because a fresh or cleared record has a null target and possibly no
// board. A matching target means the record was filled as a whole, so the board may then be
// dereferenced.
inline bool FlamethrowerAbility::KnownWithoutAllies(const CFighter& target) const
{
    // The query reads the fighters on the cells around the target (every change of a cell moves the board's
    // count on), whether they are alive (a change of that moves the side's stamp, members or not) and the two
    // hexes.
    return noAllies.target == &target && noAllies.board->CellChanges() == noAllies.cellChanges &&
           target.GetTeam().TargetsStamp() == noAllies.targetsStamp && target.HexPosition() == noAllies.targetHex &&
           Owner().HexPosition() == noAllies.ownerHex;
}

void FlamethrowerAbility::OnMainHit(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const bool withState = projectile.Data.Get<int>() == ShootsNumber;
    // The target is struck before its neighbours are looked up, so the lookup and the stamps
    // recorded below already reflect what this hit changed. The neighbours are struck whether or
    // not the target's own damage was applied.
    DoDamage(target, damageTags(), withState);
    if (KnownWithoutAllies(target)) return;
    const HexBoard& board = Board();
    const auto neighbours = HexBoardExtensions::NeighbourAlliesInPlace(board, target, Owner());
    if (neighbours.empty()) {
        // If flame 1 finds nobody and nothing changes afterwards, flame 2 at the same target stops
        // at the check above without asking the board again.
        noAllies = {&target,
                    &board,
                    target.HexPosition(),
                    Owner().HexPosition(),
                    board.CellChanges(),
                    target.GetTeam().TargetsStamp()};
        return;
    }
    // Only an empty answer is kept. Clearing the target makes the next flame query afresh, also
    // when allies were found but none of them stands next to the owner.
    noAllies.target = nullptr;
    for (CFighter* neighbour : neighbours)
        if (board.IsNeighbours(Owner(), *neighbour)) DoDamage(*neighbour, neighboursTags, withState);
}

void FlamethrowerAbility::DoDamage(CFighter& target, const Tags& tags, bool withState)
{
    if (!Damage::Create(Owner(), target, tags, DamageParameters(), DamageMultiplier).Apply() || !withState) return;
    if (!fireProbability || !Owner().CanApplyState(target, *fireProbability)) return;
    // The fire's parameters are parsed at the first successful try and reused for this ability's
    // lifetime, so later changes to the args would not be noticed. Neighbours hit by the fifth
    // flame can catch fire too, each with its own try.
    if (!fire) fire = StateUtils::ReadFire(Args());
    StateUtils::CreateFireStateFrom(Owner(), target, *fire)->Apply();
}

// ---- factories ----

DefaultPtr Punch(Data data, CFighter& owner)
{
    // The caller becomes the owner of the ability, but the fighter is only referred to and must
    // outlive it, since Owner() is used at every attack.
    return std::make_unique<PunchAbility>(std::move(data), owner);
}

DefaultPtr Razor(Data data, CFighter& owner)
{
    return std::make_unique<RazorAbility>(std::move(data), owner);
}

DefaultPtr VampireBite(Data data, CFighter& owner)
{
    return std::make_unique<VampireBiteAbility>(std::move(data), owner);
}

DefaultPtr ElectroStick(Data data, CFighter& owner)
{
    return std::make_unique<ElectroStickAbility>(std::move(data), owner);
}

DefaultPtr Flamethrower(Data data, CFighter& owner)
{
    return std::make_unique<FlamethrowerAbility>(std::move(data), owner);
}

} // namespace Game::BattleLogic::Pets
