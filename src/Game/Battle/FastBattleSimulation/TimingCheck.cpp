#include "Game/Battle/FastBattleSimulation/TimingCheck.h"

#include <array>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "Game/Battle/FastBattleSimulation/AnimationsInfo.h"

namespace Game::FastSimulation {

namespace {

struct Shots {
    std::vector<std::string> animations;
    int tracks = 0;
};

// The shooting animations of the abilities that exist, with the tracks one use fires.
const std::map<std::string, Shots, std::less<>>& AbilityShots()
{
    static const std::map<std::string, Shots, std::less<>> table{
        {"simple_melee", {{"atk_m1", "atk_m2"}, 1}},
        {"simple_range", {{"atk_r1", "atk_r2"}, 1}},
        {"do_nothing", {{}, 0}},
        {"random_movement", {{}, 0}},
    };
    return table;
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
        for (const auto& name : shots.animations) {
            const auto* animation = find(name);
            if (!animation) {
                errors.push_back(fmt::format("{0}: {1} has no animation {2}", kind, ability->Kind(), name));
                continue;
            }
            const int count = ShotsOf(*animation);
            if (count != shots.tracks)
                errors.push_back(fmt::format("{0}: {1} fires {2} tracks but {3} has {4} shots", kind, ability->Kind(),
                                             shots.tracks, name, count));
            for (const auto& track : animation->Tracks)
                for (const auto& clip : track.Clips)
                    if (const auto* shoot = dynamic_cast<const AnimationsInfo::ShootClip*>(clip.get())) {
                        if (!shoot->Muzzle.UseMaxVelocity && !(shoot->Muzzle.Velocity > 0.0f))
                            errors.push_back(fmt::format("{0}: {1}: a muzzle without a velocity", kind, name));
                        if (shoot->Muzzle.IsInvisibleProjectile) continue;
                        try {
                            container.GetProjectile(shoot->Muzzle.ProjectileTemplateName.value_or(std::string()));
                        } catch (const std::exception& e) {
                            errors.push_back(fmt::format("{0}: {1}: {2}", kind, name, e.what()));
                        }
                    }
        }
    }
    return errors;
}

} // namespace Game::FastSimulation
