/*
 * Inspects a cutscene's timeline and reports what it finds through the log alone, changing neither
 * the timeline nor the cutscene. The structural checks come first and build on each other, so the
 * first one that fails ends the inspection. The scan of the transform clips comes after them and
 * only warns.
 */
#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/Playables/Clips/CallMethod.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes {

// Returns nothing to the caller. A log without "doubtful" warnings says something about the
// transform clips only if no "stop check" error stands there too.
void CutsceneBase::Assert_CheckTimeline() const
{
    const Engine::Director* director = mainPlayable.Get();
    // A missing director or timeline leaves the list empty and ends in the same error as a
    // timeline without tracks.
    std::vector<Engine::TrackAsset*> allTracks;
    if (director && director->Timeline()) allTracks = director->Timeline()->GetOutputTracks();
    if (allTracks.empty()) {
        Log().LogError("stop check because 0 allTracks");
        return;
    }
    // Removes the nulls from the local list only. The list is tested for emptiness again below
    // because it may have held nothing but nulls.
    const auto nulls = std::erase(allTracks, nullptr);
    if (nulls > 0) Log().LogWarning(fmt::format("null tracks found, count={0}, delete them...", nulls));
    if (allTracks.empty()) {
        Log().LogError("stop check because 0 allTracks");
        return;
    }
    std::vector<const Playables::CallMethodTrack*> callMethodTracks;
    for (const Engine::TrackAsset* track : allTracks)
        if (auto* callTrack = dynamic_cast<const Playables::CallMethodTrack*>(track))
            callMethodTracks.push_back(callTrack);
    if (callMethodTracks.empty()) {
        Log().LogError("stop check because 0 callMethodTracks");
        return;
    }
    std::vector<const Playables::CallMethodTrack*> lifecycleTracks;
    for (const auto* track : callMethodTracks)
        if (track->Name() == LifecycleTrack) lifecycleTracks.push_back(track);
    // Exactly one track may carry the lifecycle name: none and two are both refused. The size test
    // also makes the front() calls below valid.
    if (lifecycleTracks.size() != 1) {
        Log().LogError(fmt::format("stop check because bad lifecycleTracks.Length={0}", lifecycleTracks.size()));
        return;
    }
    if (lifecycleTracks.front()->Clips().size() != 1) {
        Log().LogError(fmt::format("stop check because bad lifecycleTrackTimelineClips.Length={0}",
                                   lifecycleTracks.front()->Clips().size()));
        return;
    }
    for (const Engine::TrackAsset* track : allTracks) {
        const auto* transformTrack = dynamic_cast<const Playables::ChangeTransformTrack*>(track);
        if (!transformTrack) continue;
        // The bound object serves only to name the track in the warning; an unbound track is still
        // scanned and shows up as 'null'.
        const Engine::Object* bound = director->GetGenericBinding(*track);
        const std::string boundName = bound ? std::string(bound->Name()) : std::string("null");
        for (const auto& clip : transformTrack->Clips()) {
            const auto* asset = dynamic_cast<const Playables::ChangeTransformClip*>(clip->Asset().get());
            if (!asset) continue;
            const Playables::ChangeTransformClipData& data = asset->DataField();
            // Pairs each value with its label so that one loop covers all six. The entries point
            // into the clip's data, and a clip can raise up to six warnings.
            const std::pair<const char*, const Playables::Vector3ChangeTransformDataItem*> items[] = {
                {"Position.From", &data.position.from}, {"Position.To", &data.position.to},
                {"Rotation.From", &data.rotation.from}, {"Rotation.To", &data.rotation.to},
                {"Scale.From", &data.scale.from},       {"Scale.To", &data.scale.to}};
            for (const auto& [name, item] : items)
                if (item->valueSpace == Playables::ValueSpace::World)
                    Log().LogWarning(fmt::format("doubtful {0}={1}, clip=[s:{2}, e:{3}], TrackBinding='{4}'", name,
                                                 static_cast<int>(item->valueSpace), clip->Start(), clip->End(),
                                                 boundName));
        }
    }
}

} // namespace Game::Cutscenes
