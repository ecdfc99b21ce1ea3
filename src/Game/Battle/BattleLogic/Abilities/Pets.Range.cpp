/*
 * Carries out four ranged pet attacks: a shot that may split in two, a counted sniper volley, a
 * poison shot and a shock that jumps between fighters. Attack launches projectiles with a handler,
 * and the handler applies damage on landing and then tries the follow-up state or jump only if the
 * damage was applied. The sniper ability keeps its shot count between attacks, while a shock keeps
 * its progress in an object shared by the hits of one chain. The poison step is a set of free
 * functions, so code outside the poison shot can use it with its own args.
 */
#include "Game/Battle/BattleLogic/Abilities/Pets.Range.h"

#include <algorithm>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/DeathPassives.h"
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic::Pets {

using BattleCommon::Tag;

// ---- BlasterAbility ----

Engine::Task<bool> BlasterAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    CFighter& owner = Owner();
    const auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    const std::string& variant = GetAttackVariant();
    // The int tells DoDamage which part landed: 1 is the undivided shot, 2 the small part and 3
    // the large one.
    if (variant == "atk_r1") return OneShot(variant, target, hit, std::move(cancellationToken), 1);
    std::shared_ptr<IProjectile> projectiles[] = {owner.CreateProjectile(target, false, hit, false, 2),
                                                  owner.CreateProjectile(target, false, hit, true, 3)};
    return owner.MultiTrackShot(variant, projectiles, std::move(cancellationToken));
}

void BlasterAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const int part = projectile.Data.Get<int>();
    // The undivided shot passes no multiplier, while parts 2 and 3 deal 0.3 and 0.7. Part 2 stops
    // after its damage, so a split shot tries the poison once, with its larger part.
    const std::optional<float> multiplier = part == 1 ? std::nullopt : std::optional<float>(part == 2 ? 0.3f : 0.7f);
    if (!Damage::Create(Owner(), target, damageTags(), DamageParameters(), multiplier).Apply() || part == 2) return;
    const auto probability = Args().TryGetFloat("poison_probability");
    if (probability && Owner().CanApplyState(target, *probability))
        StateUtils::CreatePoisonState(Owner(), target, Args())->Apply();
}

// ---- SniperShotAbility ----

SniperShotAbility::SniperShotAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), weaknessProbability(Args().TryGetFloat("weakness_probability"))
{
}

Engine::Task<bool> SniperShotAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    auto hit = [this](FighterProjectile& projectile) { DoDamage(projectile); };
    auto* fatalShot = Owner().TryGetPassive<Passives::FatalShot>();
    // An activated passive takes the place of the ordinary shot and returns before the counter
    // moves, so a fatal shot does not use up a place in the volley. The passive's pointer travels
    // with the projectile for DoDamage.
    if (fatalShot && fatalShot->Activated)
        return OneShot("fatal_shot", target, std::move(hit), std::move(cancellationToken), fatalShot);
    // Shots are counted when fired, whether or not they land. With "shots" at 3 and the count at
    // zero, the first two attacks use variants[0], and the third uses variants[1] and sets the
    // count back to zero. Both entries must exist in the variant list.
    ++shots;
    if (!shotsPerVolley) shotsPerVolley = Args().GetInt("shots");
    // "atk_r1" and "atk_r2" are the range variants' kept names: an ordinary shot makes no string of its own.
    const std::vector<std::string>& variants = AttackVariances();
    if (shots < *shotsPerVolley) return OneShot(variants[0], target, std::move(hit), std::move(cancellationToken));
    shots = 0;
    return OneShot(variants[1], target, std::move(hit), std::move(cancellationToken));
}

void SniperShotAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    Damage damage = Damage::Create(Owner(), target, damageTags(), DamageParameters());
    auto* const* fatal = projectile.Data.TryGet<Passives::FatalShot*>();
    // The flag is tested again on landing, because another shot carrying the same passive may have
    // used it up meanwhile. It is cleared before Apply, so the fatal shot is spent even if the
    // damage is not applied. TryGet returns a pointer to the stored pointer, hence the double
    // dereference; it is null for ordinary shots.
    if (fatal && (*fatal)->Activated) {
        damage.CriticalDamageFactor = (*fatal)->Args().GetFloat("damage_multiplier");
        damage.CriticalProbabilityModificator = 1;
        (*fatal)->Activated = false;
    }
    if (!damage.Apply()) return;
    if (!weaknessProbability || !Owner().CanApplyState(target, *weaknessProbability)) return;
    // The weakness parameters are parsed at the first successful try and then reused, so shots
    // that cause no weakness never pay for the parsing.
    if (!weakness) weakness = StateUtils::ReadWeakness(Args());
    StateUtils::CreateWeaknessStateFrom(Owner(), target, *weakness)->Apply();
}

// ---- PoisonShotAbility ----

PoisonShotAbility::PoisonShotAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), poisonProbability(Args().TryGetFloat("poison_probability"))
{
}

Engine::Task<bool> PoisonShotAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    return OneShot(
        target, [this](FighterProjectile& projectile) { DoDamage(projectile); }, std::move(cancellationToken));
}

void PoisonShotAbility::DoDamage(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // Both the probability and the parsed poison are members, so repeated hits do not go back to
    // the args for them.
    if (Damage::Create(Owner(), target, damageTags(), DamageParameters()).Apply())
        ApplyNagaPoison(Owner(), target, Args(), poisonProbability, poison);
}

void ApplyNagaPoison(CFighter& naga, CFighter& target, const BattleCommon::VariadicArgs& args)
{
    ApplyNagaPoison(naga, target, args, args.TryGetFloat("poison_probability"));
}

void ApplyNagaPoison(CFighter& naga, CFighter& target, const BattleCommon::VariadicArgs& args,
                     std::optional<float> probability)
{
    // This cache lasts for one call only, so callers of this overload have the args parsed again
    // at each successful try.
    std::optional<StateUtils::Periodic> read;
    ApplyNagaPoison(naga, target, args, probability, read);
}

// The other overloads end up here. A filled cache wins over args, so a caller must keep one cache
// per set of args. A missing probability means no poison.
void ApplyNagaPoison(CFighter& naga, CFighter& target, const BattleCommon::VariadicArgs& args,
                     std::optional<float> probability, std::optional<StateUtils::Periodic>& read)
{
    if (!probability || !naga.CanApplyState(target, *probability)) return;
    if (!read) read = StateUtils::ReadPoison(args);
    auto poison = StateUtils::CreatePoisonStateFrom(naga, target, *read);
    if (!poison->Apply()) return;
    // The slowing passive works on the poison just created, so it gets its turn only after that
    // poison was applied.
    if (auto* slowingPoison = naga.TryGetPassive<Passives::SlowingPoison>()) slowingPoison->TryApply(*poison);
}

// ---- ShockAbility ----

ShockAbility::ShockAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : RangeAbility(std::move(data), owner), aoeDamageTags(damageTags().Replace(Tag::target, Tag::aoe))
{
}

Engine::Task<bool> ShockAbility::Attack(CFighter& target, Engine::CancellationToken cancellationToken)
{
    // Each attack gets its own Application, so chains in flight at the same time do not mix their
    // counts or target lists. The handlers share ownership of it, which keeps it alive until the
    // last hit is done; it refers to the ability by plain pointer, so the ability must outlive the
    // chain.
    auto application = Engine::MakePooled<Application>(*this, std::move(cancellationToken));
    return application->Apply(application, target);
}

ShockAbility::Application::Application(ShockAbility& parent, Engine::CancellationToken cancellationToken)
    : parent(&parent), cancellationToken(std::move(cancellationToken)),
      neighbour_probability(parent.Args().TryGetFloat("neighbour_probability")),
      neighbour_damage_multiplier_delta(parent.Args().TryGetFloat("neighbour_damage_multiplier_delta"))
{
}

Engine::Task<bool> ShockAbility::Application::Apply(std::shared_ptr<Application> self, CFighter& target)
{
    return parent->ChainShot(target, Hit{{}, std::move(self)}, cancellationToken);
}

void ShockAbility::Application::DoDamage(const std::shared_ptr<Application>& self, FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // The target is noted before a jump is considered, which also keeps ShotNeighbour from
    // choosing the fighter the shot starts from.
    if (std::find(alredyShootedTargets.begin(), alredyShootedTargets.end(), &target) == alredyShootedTargets.end())
        alredyShootedTargets.push_back(&target);
    const bool first = shootCount < 1;
    // The delta is used as the multiplier itself and does not build up from jump to jump: with 0.5
    // the hits deal 1.0, 0.5, 0.5 and so on. Without the argument, later hits pass no multiplier.
    const std::optional<float> multiplier = first ? std::optional<float>(1.0f) : neighbour_damage_multiplier_delta;
    const BattleCommon::Tags& tags = first ? parent->damageTags() : parent->aoeDamageTags;
    const bool applied = Damage::Create(parent->Owner(), target, tags, parent->DamageParameters(), multiplier).Apply();
    ++shootCount;
    if (!applied || !neighbour_probability) return;
    // The random check comes first, so a draw is made even when there is no list to add a next
    // projectile to. Swapping the two conditions would change the random sequence.
    if (parent->Random().Check(*neighbour_probability) && projectile.nextProjectiles)
        ShotNeighbour(self, target, *projectile.nextProjectiles);
}

void ShockAbility::Application::ShotNeighbour(const std::shared_ptr<Application>& self, CFighter& from,
                                              Projectiles& nextProjectiles)
{
    // The nearest living team member not hit yet; of equal distances the first in the team's order, as a stable
    // sort by distance would put first. Read off the team: no list of the candidates.
    CFighter* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& member : from.GetTeam().Fighters()) {
        CFighter* fighter = member.get();
        if (!Filters::FighterIsAlive(*fighter)) continue;
        if (std::find(alredyShootedTargets.begin(), alredyShootedTargets.end(), fighter) != alredyShootedTargets.end())
            continue;
        const float distance = HexBoard::Distance(from.HexPosition(), *fighter);
        // The strict comparison keeps the earlier member on a tie: distances of 2, 1 and 1 in team
        // order select the second one.
        if (!nearest || distance < nearestDistance) {
            nearest = fighter;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    // The next hit shares this same Application, so it sees the raised count and the targets
    // already struck. The chain ends when damage is not applied, the check fails or no fresh
    // living member is left.
    parent->Owner().ChainShotNext(nextProjectiles, *nearest, false, Hit{{}, self});
}

// ---- factories ----

DefaultPtr Blaster(Data data, CFighter& owner)
{
    return std::make_unique<BlasterAbility>(std::move(data), owner);
}

DefaultPtr SniperShot(Data data, CFighter& owner)
{
    return std::make_unique<SniperShotAbility>(std::move(data), owner);
}

DefaultPtr PoisonShot(Data data, CFighter& owner)
{
    return std::make_unique<PoisonShotAbility>(std::move(data), owner);
}

DefaultPtr Shock(Data data, CFighter& owner)
{
    // The ability itself holds only lasting settings such as the aoe tags, so one instance can
    // serve attack after attack without being reset.
    return std::make_unique<ShockAbility>(std::move(data), owner);
}

} // namespace Game::BattleLogic::Pets
