/*
 * Makes directors, timeline assets and two track kinds readable from content.
 * RegisterTimelineTypes hands the runtime a reader for each, plus the director methods that
 * content may call by name; the readers run later, when matching settings turn up. ReadDirector
 * gives the director its timeline first, then matches bindings by name against that timeline's
 * output tracks, while references are stored under their names without such a check. The two clip
 * readers each build a fresh clip asset and overwrite what the settings mention.
 */
#include "Engine/Timeline/TimelineTypes.h"

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TrackKinds.h"

namespace Engine {

namespace {
// An object, or one of its components when the reference names one.
Object* ResolveTarget(const ComponentSettings& s, const nlohmann::json& node, const std::string& where)
{
    // {"ref": "Model", "component": "Animator"} yields the Animator, {"ref": "Fx"} the object
    // itself. A node that is not an object also goes to ResolveObject, which gets the place for
    // its errors.
    if (node.is_object() && node.contains("component")) return s.ResolveComponent(node, where);
    return s.ResolveObject(node, where);
}

// {"timeline": {"asset": "Timelines/Show"}, "playOnAwake": false, "updateMode": "manual", "wrapMode": "hold",
//  "time": 0.5, "bindings": {"Body": {"ref": "Model", "component": "Animator"}}, "references": {"birth": {"ref":
//  "Fx"}, "flash": {"asset": "Materials/Flash"}}}
void ReadDirector(Director& director, const ComponentSettings& s)
{
    // Must come before the bindings, which look their tracks up in the director's current
    // timeline.
    director.SetTimeline(s.AssetRef<TimelineAsset>("timeline"));
    // The director's present value is the fallback here and for both modes, so a member left out
    // changes nothing.
    director.SetPlayOnAwake(s.Bool("playOnAwake", director.PlayOnAwake()));
    director.SetTimeUpdateMode(
        s.Enum("updateMode", director.TimeUpdateMode(),
               {{"gameTime", DirectorUpdateMode::GameTime}, {"manual", DirectorUpdateMode::Manual}}));
    director.SetWrapMode(
        s.Enum("wrapMode", director.WrapMode(),
               {{"hold", DirectorWrapMode::Hold}, {"loop", DirectorWrapMode::Loop}, {"none", DirectorWrapMode::None}}));
    if (s.Has("time")) director.SetTime(s.Float("time", 0.0f));
    if (const nlohmann::json* bindings = s.Find("bindings")) {
        if (!bindings->is_object()) s.Fail("bindings", "expected an object of track names and references");
        for (const auto& [trackName, node] : bindings->items()) {
            const std::string where = s.PlaceOf("bindings") + "." + trackName;
            TrackAsset* track = nullptr;
            // Without a timeline the search is skipped and the first binding throws below. If
            // several output tracks share the name, the first one gets the binding.
            if (director.Timeline())
                for (TrackAsset* candidate : director.Timeline()->GetOutputTracks())
                    if (candidate->Name() == trackName) {
                        track = candidate;
                        break;
                    }
            // A misspelt track name fails the load instead of leaving a track silently unbound;
            // for the track Body the place ends in ".Body".
            if (!track) throw SceneFormatError(where + ": the timeline has no track '" + trackName + "'");
            director.SetGenericBinding(*track, ResolveTarget(s, node, where));
        }
    }
    if (const nlohmann::json* references = s.Find("references")) {
        if (!references->is_object()) s.Fail("references", "expected an object of names and references");
        for (const auto& [name, node] : references->items()) {
            const std::string where = s.PlaceOf("references") + "." + name;
            // The "asset" member alone decides the branch: {"asset": "Materials/Flash"} is stored
            // as an asset, {"ref": "Fx"} as a scene object or component.
            if (node.is_object() && node.contains("asset"))
                director.SetReferenceAsset(name, s.ResolveAsset(node, where, {}));
            else
                director.SetReferenceValue(name, ResolveTarget(s, node, where));
        }
    }
}
} // namespace

void RegisterTimelineTypes(Runtime& runtime)
{
    runtime.Types().Register<Director>("Director", ReadDirector);
    runtime.Calls()
        .For<Director>()
        .Add("Play", &Director::Play)
        .Add("Pause", &Director::Pause)
        .Add("Resume", &Director::Resume)
        .Add("Stop", &Director::Stop);

    TimelineAsset::RegisterKind(runtime);

    TrackKinds& kinds = runtime.Animation().Tracks();
    // {"source": {"exposed": "birth"}, "updateParticle": false, "postPlayback": "revert"}
    kinds.Register<ControlTrack>(std::string(ControlTrack::kind), [](const ComponentSettings& s) {
        // The new asset's own member values serve as the fallbacks below, so the defaults live in
        // ControlClipAsset and not here.
        auto asset = std::make_shared<ControlClipAsset>();
        if (auto source = s.Nested("source")) {
            asset->sourceGameObject.exposedName = source->String("exposed");
            // A timeline asset cannot point into a scene, so a source must carry a name, such as
            // "birth", that a director's references can supply. Leaving "source" out altogether is
            // accepted.
            if (asset->sourceGameObject.exposedName.empty())
                source->Fail("exposed", "a source in a timeline asset is named for the director to resolve");
            // Has to follow the read of "exposed", or that member would itself count as unread.
            source->RejectUnread();
        }
        asset->updateParticle = s.Bool("updateParticle", asset->updateParticle);
        asset->postPlayback = s.Enum("postPlayback", asset->postPlayback,
                                     {{"revert", ControlPostPlayback::Revert},
                                      {"inactive", ControlPostPlayback::Inactive},
                                      {"active", ControlPostPlayback::Active}});
        return asset;
    });
    // {"clip": "Anim/Hit"} or {"clip": {...a clip in place...}}
    Runtime* owner = &runtime;
    // The reader outlives this call inside the track kinds, so it captures a pointer to the
    // runtime and asks for the asset cache only when a clip is read.
    kinds.Register<AnimationTrack>(std::string(AnimationTrack::kind), [owner](const ComponentSettings& s) {
        auto asset = std::make_shared<AnimationPlayableAsset>();
        if (const nlohmann::json* node = s.Find("clip")) {
            // A string is a path loaded through the asset cache; the static cast relies on the
            // requested kind to guarantee an AnimationClip. An object is parsed in place, with its
            // position passed along for error messages.
            if (node->is_string())
                asset->clip = std::static_pointer_cast<AnimationClip>(
                    owner->Assets().LoadOrThrow(node->get<std::string>(), AnimationClip::kind));
            else if (node->is_object())
                asset->clip = AnimationClip::Read(*node, s.PlaceOf("clip"));
            else
                s.Fail("clip", "expected a clip's path or a clip");
        }
        // With no "clip" member the asset is still returned, its clip left as constructed.
        return asset;
    });
}

} // namespace Engine
