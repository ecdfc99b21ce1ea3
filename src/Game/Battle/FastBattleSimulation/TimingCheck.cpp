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

// The animations a passive plays when it acts (or makes its owner's attack play), each with the tracks one act
// fires; every passive kind of the battle is listed, those that play nothing with none.
const std::map<std::string, Shots, std::less<>>& PassiveShots()
{
    static const std::map<std::string, Shots, std::less<>> table{
        {"analgesia", {}},
        {"aoe_resistance", {}},
        {"bandit_bull_taunt", {}},
        {"bandit_toxic_rage", {{"rage", 1}}},
        {"boss_toxic_immunity", {}},
        {"deadly_explosion", {{"deadly_explosion", 0}}},
        {"deathproof", {}},
        {"debuffer", {{"debuffer", 1}}},
        {"deep_cleaning", {}},
        {"disguise", {}},
        // The razor's attack cuts every enemy around when this passive lets it.
        {"dissection", {{"dissection", 1}}},
        {"diversion", {{"diversion", 1}}},
        {"dont_attack_sleeping", {}},
        {"dot_application", {}},
        {"dot_resistance", {}},
        {"electro_shield", {}},
        {"endurance_charge", {{"endurance_charge", 1}}},
        {"endurance_recovery", {{"endurance_recovery", 1}}},
        // The charge at the start of a rest, then the sniper's charged shot.
        {"fatal_shot", {{"fatal_recharge", 0}, {"fatal_shot", 1}}},
        {"feather_armor", {{"feather_armor", 1}}},
        {"guardian", {{"guardian", 1}}},
        {"habit_to_target", {}},
        {"melee_shield", {}},
        {"pet_protection", {}},
        {"protection", {{"protection", 1}}},
        {"pyromanie", {}},
        {"rabies", {}},
        {"rebound", {}},
        {"resurrection", {{"resurection", 1}}},
        {"regeneration", {}},
        {"robot_resistance", {}},
        {"second_wind", {{"second_wind", 1}}},
        {"self_healing", {}},
        {"silence", {}},
        {"slowdown_bullets", {}},
        {"slowing_poison", {}},
        {"snake_agony", {{"snake_agony", 1}}},
        {"sudden_blow", {}},
        {"superfatality", {}},
        {"superlucky", {}},
        {"taste_of_blood", {}},
        {"thick_skin", {}},
        {"thirst_revenge", {}},
        {"vivacity_charge", {{"vivacity_charge", 1}}},
    };
    return table;
}

// The effects (of the effects file) a passive plays, each with the tracks it fires.
const std::map<std::string, Shots, std::less<>>& PassiveEffects()
{
    static const std::map<std::string, Shots, std::less<>> table{
        {"electro_shield", {{"electro_shield_fx", 1}}},
    };
    return table;
}

// The other views an ability turns its owner into, with the animations only that view plays: the owner's basic
// attack and passives play there too while it lasts.
struct OtherView {
    std::string Kind;
    Shots Animations;
};

const std::map<std::string, OtherView, std::less<>>& AbilityViews()
{
    static const std::map<std::string, OtherView, std::less<>> table{
        {"true_appearence", {"un_vampire_mutant", {{"stand", 0}, {"revert", 0}}}},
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

// An animation a fighter's ability or passive (`by`) plays, with the tracks one use of it fires.
struct Wanted {
    std::string by;
    std::string animation;
    int tracks;
};

// The shots of one animation: as many as the tracks wanted, each muzzle able to fly and each projectile known
// (with a death animation where the shot fires follow-ups).
void CheckShots(const std::string& kind, const std::string& by, const AnimationsInfo::ComplexAnimation& animation,
                int tracks, DataContainer& container, std::vector<std::string>& errors)
{
    const std::string& name = animation.Name;
    const int count = ShotsOf(animation);
    if (count != tracks)
        errors.push_back(fmt::format("{0}: {1} fires {2} tracks but {3} has {4} shots", kind, by, tracks, name, count));
    for (const auto& track : animation.Tracks)
        for (const auto& clip : track.Clips)
            if (const auto* shoot = dynamic_cast<const AnimationsInfo::ShootClip*>(clip.get())) {
                if (!shoot->Muzzle.UseMaxVelocity && !(shoot->Muzzle.Velocity > 0.0f))
                    errors.push_back(fmt::format("{0}: {1}: a muzzle without a velocity", kind, name));
                const bool follows = FiresFollowUps(by, name);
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
                        errors.push_back(fmt::format(
                            "{0}: {1}: its projectile has no death animation to fire the follow-ups", kind, name));
                } catch (const std::exception& e) {
                    errors.push_back(fmt::format("{0}: {1}: {2}", kind, name, e.what()));
                }
            }
}

// One view's timing record: the animations every fighter plays and those wanted of it.
void CheckView(const std::string& kind, DataContainer& container, const std::vector<Wanted>& wanted,
               std::vector<std::string>& errors)
{
    std::shared_ptr<const AnimationsInfo::Character> data;
    try {
        data = container.LoadFighter(kind);
    } catch (const std::exception& e) {
        errors.push_back(e.what());
        return;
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
    for (const auto& [by, name, tracks] : wanted) {
        if (const auto* animation = find(name))
            CheckShots(kind, by, *animation, tracks, container, errors);
        else if (tracks > 0 || !has(name))
            errors.push_back(fmt::format("{0}: {1} has no animation {2}", kind, by, name));
    }
}

} // namespace

bool KnowsShotsOf(std::string_view abilityKind)
{
    return AbilityShots().find(abilityKind) != AbilityShots().end();
}

bool KnowsShotsOfPassive(std::string_view passiveKind)
{
    return PassiveShots().find(passiveKind) != PassiveShots().end();
}

std::vector<std::string> CheckTimings(const BattleLogic::IFighterData& fighter, DataContainer& container)
{
    std::vector<std::string> errors;
    const std::string kind = fighter.PrefabName().empty() ? fighter.Kind() : fighter.PrefabName();
    // What the fighter's own view plays, what it plays in whichever view an ability turns it into (the basic
    // attack and the passives go along), and the effects it plays.
    std::vector<Wanted> own;
    std::vector<Wanted> alongside;
    std::vector<std::pair<std::string, Shots>> views;
    std::vector<Wanted> effects;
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
            own.push_back({ability->Kind(), name, tracks});
            if (i == 0) alongside.push_back({ability->Kind(), name, tracks});
        }
        if (const auto view = AbilityViews().find(ability->Kind()); view != AbilityViews().end()) {
            Shots animations = view->second.Animations;
            views.emplace_back(view->second.Kind, std::move(animations));
        }
    }
    for (const auto& passive : fighter.Passives()) {
        if (!passive || passive->Level() <= 0) continue;
        if (const auto known = PassiveShots().find(passive->Kind()); known != PassiveShots().end())
            for (const auto& [name, tracks] : known->second) {
                own.push_back({passive->Kind(), name, tracks});
                alongside.push_back({passive->Kind(), name, tracks});
            }
        if (const auto played = PassiveEffects().find(passive->Kind()); played != PassiveEffects().end())
            for (const auto& [name, tracks] : played->second) effects.push_back({passive->Kind(), name, tracks});
    }
    CheckView(kind, container, own, errors);
    for (const auto& [view, animations] : views) {
        std::vector<Wanted> wanted = alongside;
        for (const auto& [name, tracks] : animations) wanted.push_back({"the view " + view, name, tracks});
        CheckView(view, container, wanted, errors);
    }
    for (const auto& [by, name, tracks] : effects) {
        try {
            CheckShots(kind, by, *container.LoadEffect(name), tracks, container, errors);
        } catch (const std::exception& e) {
            errors.push_back(fmt::format("{0}: {1}: {2}", kind, by, e.what()));
        }
    }
    return errors;
}

} // namespace Game::FastSimulation
