#include "Game/Battle/FastBattleSimulation/TimingCheck.h"

#include <array>
#include <map>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"

namespace Game::FastSimulation {

namespace {

// The animations an ability plays when it shoots, each with the tracks one use of it fires.
using Shots = std::vector<std::pair<std::string, int>>;

const std::map<std::string, Shots, std::less<>>& AbilityShots()
{
    static const Shots plainMelee{{"atk_m1", 1}, {"atk_m2", 1}};
    static const Shots plainRange{{"atk_r1", 1}, {"atk_r2", 1}};
    static const std::map<std::string, Shots, std::less<>> table{
        {"simple_melee", plainMelee},
        {"simple_range", plainRange},
        {"do_nothing", {}},
        {"random_movement", {}},
        {"bandit_melee", plainMelee},
        {"bandit_range", plainRange},
        // A light and a heavy blow, one track each.
        {"bandit_bull", {{"atk_m1", 2}}},
        {"bandit_bull_stun", {{"atk_m2", 1}}},
        {"robodog", {{"atk_m1", 1}, {"atk_m2", 3}}},
        {"robospider", plainMelee},
        {"dron", {{"atk_r1", 1}}},
        {"dron_burst", {{"dron_burst", 6}}},
        {"alien", {{"atk_r1", 2}}},
        {"alien_flash", {{"atk_r2", 1}}},
        {"floozy", {{"atk_m1", 1}, {"atk_m2", 1}, {"atk_r1", 1}, {"atk_r2", 1}}},
        {"floozy_undercut", {{"undercut_m", 1}, {"undercut_r", 1}}},
        {"bandit_melee_toxic", {{"atk_m1", 1}, {"atk_m2", 2}}},
        {"bandit_toxic_impale", {{"impale", 1}}},
        {"bandit_toxic_vomit", {{"vomit", 1}}},
        {"bandit_range_toxic", plainRange},
        {"babdit_bull_toxic", {{"atk_m1", 1}, {"atk_m2", 1}, {"atk_m3", 1}}},
        {"bandit_toxic_sledgehammer", {{"sledgehammer", 1}}},
        {"floozy_toxic", {{"atk_m1", 1}, {"atk_m2", 1}, {"atk_r1", 1}, {"atk_r2", 1}}},
        {"floozy_toxic_scream", {{"scream", 1}}},
        {"boss_toxic",
         {{"atk_m14", 1},
          {"atk_m23", 1},
          {"atk_m34", 1},
          {"atk_m43", 1},
          {"atk_m54", 1},
          {"atk_r1", 1},
          {"atk_r2", 1},
          {"atk_r3", 1},
          {"atk_r4", 1}}},
        {"boss_toxic_aoe", {{"atk_m_aoe", 1}, {"atk_r_aoe", 1}}},
        // The buff, then the kill its state strikes: five blows close up, one shot from afar.
        {"boss_toxic_kill",
         {{"buff_kill", 1},
          {"kill_m14", 5},
          {"kill_m23", 5},
          {"kill_m34", 5},
          {"kill_m43", 5},
          {"kill_m54", 5},
          {"kill_r1", 1},
          {"kill_r2", 1}}},
        // The pets: split blows one track per part, bursts one per bullet; an ultimate's start and end
        // animations shoot nothing.
        {"turtle_strike", {{"atk_m1", 1}, {"atk_m2", 1}}},
        {"djeb", {{"atk_m1", 1}, {"atk_m2", 2}}},
        {"punch", {{"atk_m1", 2}, {"atk_m2", 1}}},
        {"razor", {{"atk_m1", 2}, {"atk_m2", 1}}},
        {"vampire_bite", {{"atk_m1", 2}, {"atk_m2", 1}}},
        {"electro_stick", {{"atk_m1", 3}, {"atk_m2", 3}}},
        {"flamethrower", {{"atk_m1", 5}, {"atk_m2", 5}}},
        {"bomb", {{"atk_r1", 1}, {"atk_r2", 1}}},
        {"bow_shot", {{"bow_shot", 1}}},
        {"automatic_turn", {{"atk_r1", 5}, {"atk_r2", 5}}},
        {"blaster", {{"atk_r1", 1}, {"atk_r2", 2}}},
        {"sniper_shot", {{"atk_r1", 1}, {"atk_r2", 1}}},
        {"poison_shot", {{"atk_r1", 1}, {"atk_r2", 1}}},
        {"shock", {{"atk_r1", 1}, {"atk_r2", 1}}},
        {"tortoise_shell", {{"tortoise_shell", 1}}},
        {"taunt", {{"taunt", 1}}},
        {"uppercut", {{"uppercut", 5}}},
        {"quake", {{"quake", 1}}},
        {"fascination", {{"fascination", 1}}},
        {"fire_bomb", {{"fire_bomb", 1}}},
        {"flash_bomb", {{"flash_bomb", 1}}},
        {"armorpiercing_bullets", {{"armorpiercing_bullets", 7}}},
        {"crush", {{"crush", 1}}},
        {"headshot", {{"headshot_targetting", 2}, {"headshot", 1}}},
        {"kick_butt", {{"kick_butt", 3}}},
        {"fatality", {{"fatality", 1}}},
        {"cybernetic_bat", {{"cybernetic_bat", 1}}},
        {"discharge", {{"discharge", 1}}},
        {"petrification", {{"petrification", 1}}},
        {"anesthesia", {{"anesthesia", 1}}},
        {"air_strike", {{"air_strike", 1}}},
        {"ball_lightning", {{"ball_lightning", 1}}},
        {"fire_purge", {{"fire_purge", 1}}},
        {"lucky_whirlwind", {{"lucky_whirlwind", 1}}},
        {"poison_cloud", {{"poison_cloud", 1}}},
        {"punishing_razors", {{"punishing_razors", 1}}},
        {"razor_vortex", {{"razor_vortex_start", 0}, {"razor_vortex", 1}, {"razor_vortex_end", 0}}},
        {"first_aid", {{"first_aid", 1}}},
        {"handy_lizard", {{"handy_lizard", 1}, {"handy_lizard_heal", 1}}},
        {"flying_hammer", {{"flying_hammer_p1", 1}, {"flying_hammer_p2", 0}}},
        {"true_appearence", {{"true_appearence", 0}, {"true_appearence_revert", 0}}},
    };
    return table;
}

// The shots whose projectile fires follow-ups when it lands (chains, bombs, the hammer's throw): the
// projectile must have a death animation that shoots them.
bool FiresFollowUps(std::string_view abilityKind, std::string_view animation)
{
    static const std::set<std::pair<std::string, std::string>, std::less<>> shots{
        {"bomb", "atk_r1"},           {"bomb", "atk_r2"},
        {"shock", "atk_r1"},          {"shock", "atk_r2"},
        {"fire_bomb", "fire_bomb"},   {"poison_cloud", "poison_cloud"},
        {"air_strike", "air_strike"}, {"flying_hammer", "flying_hammer_p1"}};
    return shots.count({std::string(abilityKind), std::string(animation)}) > 0;
}

constexpr std::array<std::string_view, 5> EveryFighterPlays{"death", "resurrect", "tired", "hit", "fall"};

int ShotsOf(const AnimationsInfo::ComplexAnimation& animation)
{
    int shots = 0;
    for (const auto& track : animation.Tracks) {
        if (!track.IsShootTrack()) continue;
        for (const auto& clip : track.Clips)
            if (const auto* shoot = dynamic_cast<const AnimationsInfo::ShootClip*>(clip.get()))
                shots += shoot->ShotsNumber;
    }
    return shots;
}

} // namespace

bool KnowsShotsOf(std::string_view abilityKind)
{
    return AbilityShots().find(abilityKind) != AbilityShots().end();
}

std::vector<std::string> CheckTimings(const BattleLogic::IFighterData& fighter, DataContainer& container)
{
    std::vector<std::string> errors;
    const std::string kind = fighter.PrefabName().empty() ? fighter.Kind() : fighter.PrefabName();
    std::shared_ptr<const AnimationsInfo::Character> data;
    try {
        data = container.LoadFighter(kind);
    } catch (const std::exception& e) {
        errors.push_back(e.what());
        return errors;
    }
    const auto find = [&data](std::string_view name) -> const AnimationsInfo::ComplexAnimation* {
        for (const auto& complex : data->ComplexAnimations)
            if (complex->Name == name) return complex.get();
        return nullptr;
    };
    const auto has = [&data, &find](std::string_view name) {
        for (const auto& simple : data->SimpleAnimations)
            if (simple.Name == name) return true;
        return find(name) != nullptr;
    };
    for (const auto name : EveryFighterPlays)
        if (!has(name)) errors.push_back(fmt::format("{0}: no animation {1}", kind, name));

    const auto abilities = fighter.Abilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const auto& ability = abilities[i];
        if (!ability || ability->Level() <= 0) continue;
        auto known = AbilityShots().find(ability->Kind());
        Shots shots;
        if (known != AbilityShots().end())
            shots = known->second;
        else if (i == 0)
            shots = ability->AbilityType() == BattleLogic::AbilityType::Melee ? AbilityShots().at("simple_melee")
                                                                              : AbilityShots().at("simple_range");
        for (const auto& [name, tracks] : shots) {
            const auto* animation = find(name);
            if (!animation) {
                errors.push_back(fmt::format("{0}: {1} has no animation {2}", kind, ability->Kind(), name));
                continue;
            }
            const int count = ShotsOf(*animation);
            if (count != tracks)
                errors.push_back(fmt::format("{0}: {1} fires {2} tracks but {3} has {4} shots", kind, ability->Kind(),
                                             tracks, name, count));
            for (const auto& track : animation->Tracks)
                for (const auto& clip : track.Clips)
                    if (const auto* shoot = dynamic_cast<const AnimationsInfo::ShootClip*>(clip.get())) {
                        if (!shoot->Muzzle.UseMaxVelocity && !(shoot->Muzzle.Velocity > 0.0f))
                            errors.push_back(fmt::format("{0}: {1}: a muzzle without a velocity", kind, name));
                        const bool follows = FiresFollowUps(ability->Kind(), name);
                        if (shoot->Muzzle.IsInvisibleProjectile) {
                            if (follows)
                                errors.push_back(
                                    fmt::format("{0}: {1}: an invisible projectile fires no follow-ups", kind, name));
                            continue;
                        }
                        try {
                            const auto projectile =
                                container.GetProjectile(shoot->Muzzle.ProjectileTemplateName.value_or(std::string()));
                            if (follows && !(projectile && projectile->DeathAnimation))
                                errors.push_back(fmt::format("{0}: {1}: its projectile has no death animation to "
                                                             "fire the follow-ups",
                                                             kind, name));
                        } catch (const std::exception& e) {
                            errors.push_back(fmt::format("{0}: {1}: {2}", kind, name, e.what()));
                        }
                    }
        }
    }
    return errors;
}

} // namespace Game::FastSimulation
