#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/Vector3.h"

namespace Game::FastSimulation {

// What a headless battle knows of a character's animations: how long each lasts, where inside a timeline
// animation the character shoots, from which point, with which projectile and how fast it flies, and how long
// the projectile's own birth and death animations last. All times are seconds of timeline time, positions are
// in the character's local space, velocities in scene units per second. The records are made once (read from
// the timing files) and never changed.
struct AnimationsInfo {
    // The tag of a call-action clip.
    enum class CallActionClipTag : std::int32_t { None = 0, AnimComplete = 10, AnimFinish = 11, UltimateEnd = 20 };

    // The track type whose clips are all shots.
    static constexpr std::string_view ShootTrackType = "Tarnwick.Playables.ShootTrack";
    // The "$type" texts of the clip records that are not plain clips.
    static constexpr std::string_view ShootClipTypeName = "FastSimulation.AnimationsInfo.ShootClip";
    static constexpr std::string_view CallActionClipTypeName = "FastSimulation.AnimationsInfo.CallActionClip";

    struct SimpleAnimation {
        std::string Name;
        float Duration = 0;
        bool Loop = false;
    };

    struct Clip {
        Clip() = default;
        Clip(double start, double end, double duration) : Start(start), End(end), Duration(duration) {}
        virtual ~Clip() = default;
        double Start = 0;
        double End = 0;
        double Duration = 0;
    };

    struct CallActionClip final : Clip {
        CallActionClip(double start, double end, double duration, CallActionClipTag tag)
            : Clip(start, end, duration), tag(tag)
        {
        }
        CallActionClipTag tag = CallActionClipTag::None;
    };

    struct Muzzle {
        bool IsInvisibleProjectile = false;
        std::optional<std::string> ProjectileTemplateName;
        bool UseMaxVelocity = false;
        float Velocity = 0;
        Engine::Vector3 Position;
    };

    struct ShootClip final : Clip {
        ShootClip(double start, double end, double duration, Muzzle muzzle, int shotsNumber)
            : Clip(start, end, duration), Muzzle(std::move(muzzle)), ShotsNumber(shotsNumber)
        {
        }
        AnimationsInfo::Muzzle Muzzle;
        int ShotsNumber = 0;
    };

    struct Track {
        std::string Type;
        std::string Name;
        double Start = 0;
        double End = 0;
        double Duration = 0;
        std::vector<std::shared_ptr<const Clip>> Clips;
        // The track type names the shoot track (a module name after a comma is allowed).
        bool IsShootTrack() const;
    };

    struct ComplexAnimation {
        std::string Name;
        double Duration = 0;
        std::vector<Track> Tracks;
        bool Loop = false;
    };

    struct Projectile {
        std::shared_ptr<const ComplexAnimation> BirthAnimation;
        std::shared_ptr<const ComplexAnimation> DeathAnimation;
    };

    struct Character {
        std::string Name;
        float MoveSpeed = 0;
        std::vector<SimpleAnimation> SimpleAnimations;
        std::vector<std::shared_ptr<const ComplexAnimation>> ComplexAnimations;
        Engine::Vector3 EffectPoint;
    };

    using ProjectilesMap = std::map<std::string, std::shared_ptr<const Projectile>, std::less<>>;
    using EffectsMap = std::map<std::string, std::shared_ptr<const ComplexAnimation>, std::less<>>;

    // Readers of the timing files. Keys match in any letter case; a member that is null or absent takes its
    // zero value, except the required ones, whose absence fails naming the parameter ("name", "tracks",
    // "type", "clips", "muzzle"; a character also needs both animation arrays). A malformed text or a value
    // of the wrong type is an ArgumentException; a clip whose "$type" names no clip record is refused.
    static Character ReadCharacter(std::string_view text);
    static ProjectilesMap ReadProjectiles(std::string_view text);
    static EffectsMap ReadEffects(std::string_view text);
    static Character ReadCharacterJson(const nlohmann::ordered_json& json);
    static ComplexAnimation ReadComplexAnimation(const nlohmann::ordered_json& json);

    // The same forms written (null members left out, enumerations by name, "$type" first in the clip
    // records that are not plain clips).
    static nlohmann::ordered_json Write(const Character& character);
    static nlohmann::ordered_json Write(const ComplexAnimation& animation);
    static nlohmann::ordered_json Write(const ProjectilesMap& projectiles);
    static nlohmann::ordered_json Write(const EffectsMap& effects);
};

} // namespace Game::FastSimulation
