#include "Engine/Timeline/TimelineTypes.h"

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TrackKinds.h"

namespace Engine {

void RegisterTimelineTypes(Runtime& runtime)
{
    TimelineAsset::RegisterKind(runtime);

    TrackKinds& kinds = runtime.Animation().Tracks();
    // {"source": {"exposed": "birth"}, "updateParticle": false}
    kinds.Register<ControlTrack>(std::string(ControlTrack::kind), [](const ComponentSettings& s) {
        auto asset = std::make_shared<ControlClipAsset>();
        if (auto source = s.Nested("source")) {
            asset->sourceGameObject.exposedName = source->String("exposed");
            if (asset->sourceGameObject.exposedName.empty())
                source->Fail("exposed", "a source in a timeline asset is named for the director to resolve");
            source->RejectUnread();
        }
        asset->updateParticle = s.Bool("updateParticle", asset->updateParticle);
        return asset;
    });
    // {"clip": "Anim/Hit"} or {"clip": {...a clip in place...}}
    Runtime* owner = &runtime;
    kinds.Register<AnimationTrack>(std::string(AnimationTrack::kind), [owner](const ComponentSettings& s) {
        auto asset = std::make_shared<AnimationPlayableAsset>();
        if (const nlohmann::json* node = s.Find("clip")) {
            if (node->is_string())
                asset->clip = std::static_pointer_cast<AnimationClip>(
                    owner->Assets().LoadOrThrow(node->get<std::string>(), AnimationClip::kind));
            else if (node->is_object())
                asset->clip = AnimationClip::Read(*node, s.PlaceOf("clip"));
            else
                s.Fail("clip", "expected a clip's path or a clip");
        }
        return asset;
    });
}

} // namespace Engine
