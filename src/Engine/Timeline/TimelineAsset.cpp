/*
 * Makes, copies, measures and reads timelines, and turns their clip assets into graph nodes. Clips
 * come from CreateClip, from Clone or from a document through Read, and enter their track through
 * Adopt, which sets the pointer back to it. Lengths are not stored on a track or timeline: End and
 * Duration go through the clips at each call. A track carries a lineage that Clone extends, by
 * which a director finds the copy of a track it has a binding for.
 */
#include "Engine/Timeline/TimelineAsset.h"

#include <algorithm>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Timeline/AnimationPlayable.h"
#include "Engine/Timeline/ControlPlayable.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineGraph.h"
#include "Engine/Timeline/TrackKinds.h"

namespace Engine {

namespace {
int NewInstanceId()
{
    // Without a current runtime the id is 0, so assets made then cannot be told apart by it.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->NextInstanceId() : 0;
}

ClipExtrapolation ReadExtrapolation(const ComponentSettings& s)
{
    return s.Enum("postExtrapolation", ClipExtrapolation::None,
                  {{"none", ClipExtrapolation::None},
                   {"hold", ClipExtrapolation::Hold},
                   {"loop", ClipExtrapolation::Loop},
                   {"pingPong", ClipExtrapolation::PingPong},
                   {"continue", ClipExtrapolation::Continue}});
}
} // namespace

ClipAsset::ClipAsset() : instanceId(NewInstanceId()) {}

ClipAsset::ClipAsset(const ClipAsset&) : instanceId(NewInstanceId()) {}

TimelineNode* ClipAsset::CreatePlayable(TimelineGraph& graph, GameObject& owner, const TimelineClip& clip)
{
    (void)owner;
    // The node's length is in the clip's local time: 2 seconds on the timeline at a time scale of
    // 3 make 6 local seconds. The node gets no behaviour.
    return graph.CreateNode(nullptr, clip.Duration() * clip.TimeScale());
}

TimelineNode* ControlClipAsset::CreatePlayable(TimelineGraph& graph, GameObject& owner, const TimelineClip& clip)
{
    (void)owner;
    // The reference is resolved now, so a later change to the director's reference table reaches
    // only graphs built after it.
    return graph.CreateNode(
        std::make_shared<ControlPlayableBehaviour>(graph.Resolver().Resolve(sourceGameObject), postPlayback),
        clip.Duration() * clip.TimeScale());
}

std::optional<double> AnimationPlayableAsset::Duration() const
{
    // Without a clip there is no length to offer, and CreateClip and Read keep to the default
    // duration.
    if (!clip) return std::nullopt;
    return static_cast<double>(clip->Length());
}

TimelineNode* AnimationPlayableAsset::CreatePlayable(TimelineGraph& graph, GameObject& owner,
                                                     const TimelineClip& timelineClip)
{
    (void)owner;
    return graph.CreateNode(std::make_shared<AnimationPlayableBehaviour>(clip),
                            timelineClip.Duration() * timelineClip.TimeScale());
}

float TimelineClip::WeightAt(double timelineTime) const
{
    // Covers a clip without ease-in and keeps the division below from a zero divisor. A start of 2
    // and an ease-in of 0.5 give 0.5 at time 2.25, and 1 from 2.5 on.
    if (!(easeIn > 0.0)) return 1.0f;
    return static_cast<float>(std::clamp((timelineTime - start) / easeIn, 0.0, 1.0));
}

TimelineClip& TrackAsset::CreateDefaultClip()
{
    return CreateClip(CreateDefaultClipAsset());
}

TimelineClip& TrackAsset::CreateClip(std::shared_ptr<ClipAsset> asset)
{
    auto clip = std::make_unique<TimelineClip>();
    clip->SetStart(End());
    if (asset) {
        if (const auto duration = asset->Duration(); duration && *duration > 0.0) clip->SetDuration(*duration);
    }
    clip->SetAsset(std::move(asset));
    clip->SetDisplayName(DefaultClipName());
    TimelineClip& made = Adopt(std::move(clip));
    // Called after Adopt, so the hook gets a clip that already has its track, asset and name.
    OnClipCreated(made);
    return made;
}

TimelineClip& TrackAsset::Adopt(std::unique_ptr<TimelineClip> clip)
{
    clip->track = this;
    // Clips are held by pointer, so references given out stay valid as the vector grows.
    clips.push_back(std::move(clip));
    return *clips.back();
}

double TrackAsset::End() const
{
    double end = 0.0;
    // Clips need not be in time order, so the last one in the list may not end last.
    for (const auto& clip : clips) end = std::max(end, clip->End());
    return end;
}

std::unique_ptr<TrackAsset> TrackAsset::Clone() const
{
    std::unique_ptr<TrackAsset> copy = CloneEmpty();
    // The original's lineage goes behind what CloneEmpty put there, since IsCopyOf takes the front
    // entry as a track's own mark. If the original holds A and the new track begins with B, the
    // copy holds B, A; a copy of that holds C, B, A and still counts as a copy of the first.
    copy->lineage.insert(copy->lineage.end(), lineage.begin(), lineage.end());
    for (const auto& clip : clips) {
        auto made = std::make_unique<TimelineClip>(*clip);
        // The copied clip shares its asset with the original at first; cloning gives it one of its
        // own.
        if (made->asset) made->asset = made->asset->Clone();
        copy->Adopt(std::move(made));
    }
    return copy;
}

bool TrackAsset::IsCopyOf(const TrackAsset& other) const
{
    // A track counts as a copy of itself, but an original does not count as a copy of its copy.
    return std::find(lineage.begin(), lineage.end(), other.lineage.front()) != lineage.end();
}

TimelineClip& AnimationTrack::CreateClip(std::shared_ptr<AnimationClip> clip)
{
    auto asset = std::make_shared<AnimationPlayableAsset>();
    const std::string name = clip && !clip->Name().empty() ? clip->Name() : DefaultClipName();
    asset->clip = std::move(clip);
    TimelineClip& made = TrackAsset::CreateClip(std::move(asset));
    // The base method has set the default name by now, so the clip's own name must come after it.
    made.SetDisplayName(name);
    return made;
}

TrackAsset& TimelineAsset::AddTrack(std::unique_ptr<TrackAsset> track)
{
    tracks.push_back(std::move(track));
    return *tracks.back();
}

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const
{
    std::vector<TrackAsset*> outputs;
    outputs.reserve(tracks.size());
    for (const auto& track : tracks) outputs.push_back(track.get());
    return outputs;
}

double TimelineAsset::Duration() const
{
    double duration = 0.0;
    for (const auto& track : tracks) duration = std::max(duration, track->End());
    return duration;
}

std::shared_ptr<TimelineAsset> TimelineAsset::Clone() const
{
    auto copy = std::make_shared<TimelineAsset>();
    copy->name = name;
    for (const auto& track : tracks) copy->tracks.push_back(track->Clone());
    return copy;
}

std::shared_ptr<TimelineAsset> TimelineAsset::Read(const nlohmann::json& document, const std::string& where,
                                                   const TrackKinds& kinds)
{
    ComponentSettings s(document, where);
    // Looked up only to mark the key as known, or RejectUnread would refuse it.
    s.Find("kind");
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = s.String("name");
    if (const nlohmann::json* list = s.Find("tracks")) {
        if (!list->is_array()) s.Fail("tracks", "expected an array of tracks");
        for (std::size_t t = 0; t < list->size(); ++t) {
            const std::string trackPlace = s.PlaceOf("tracks") + "[" + std::to_string(t) + "]";
            ComponentSettings ts = s.At((*list)[t], trackPlace);
            const std::string type = ts.String("type");
            if (!kinds.Has(type)) ts.Fail("type", "no track kind is registered as '" + type + "'");
            std::unique_ptr<TrackAsset> track = kinds.MakeTrack(type, ts.String("name", type + "Track"));
            if (const nlohmann::json* clips = ts.Find("clips")) {
                if (!clips->is_array()) ts.Fail("clips", "expected an array of clips");
                for (std::size_t c = 0; c < clips->size(); ++c) {
                    const std::string clipPlace = ts.PlaceOf("clips") + "[" + std::to_string(c) + "]";
                    ComponentSettings cs = ts.At((*clips)[c], clipPlace);
                    std::shared_ptr<ClipAsset> asset;
                    if (auto settings = cs.Nested("asset")) {
                        asset = kinds.ReadClip(type, *settings);
                        settings->RejectUnread();
                    }
                    if (!asset) asset = track->CreateDefaultClipAsset();
                    auto clip = std::make_unique<TimelineClip>();
                    clip->SetStart(cs.Float("start", 0.0f));
                    const auto assetDuration = asset ? asset->Duration() : std::nullopt;
                    // A duration in the document wins, then the asset's length if it is above 0,
                    // then the default.
                    clip->SetDuration(cs.Float("duration", static_cast<float>(assetDuration && *assetDuration > 0.0
                                                                                  ? *assetDuration
                                                                                  : TimelineClip::defaultDuration)));
                    if (clip->Start() < 0.0) cs.Fail("start", "a clip starts at 0 or later");
                    if (clip->Duration() < 0.0) cs.Fail("duration", "a duration is not negative");
                    clip->SetDisplayName(cs.String("name", track->DefaultClipName()));
                    clip->SetEaseInDuration(cs.Float("easeIn", 0.0f));
                    clip->SetTimeScale(cs.Float("timeScale", 1.0f));
                    if (!(clip->TimeScale() > 0.0)) cs.Fail("timeScale", "a time scale is above 0");
                    clip->SetPostExtrapolation(ReadExtrapolation(cs));
                    clip->SetAsset(std::move(asset));
                    cs.RejectUnread();
                    // Adopt and not CreateClip, which would move the clip to the track's end and
                    // call OnClipCreated.
                    track->Adopt(std::move(clip));
                }
            }
            // The kind reads its own keys once the clips are in place, and before RejectUnread,
            // which would otherwise refuse those keys.
            kinds.ReadTrack(*track, ts);
            ts.RejectUnread();
            timeline->tracks.push_back(std::move(track));
        }
    }
    s.RejectUnread();
    return timeline;
}

void TimelineAsset::RegisterKind(Runtime& runtime)
{
    Runtime* owner = &runtime;
    runtime.Assets().RegisterKind(std::string(kind), [owner](const nlohmann::json& document, const std::string& path) {
        // The track kinds are fetched at each read, not at registration. The captured runtime
        // pointer must stay valid for as long as the reader can be called.
        return Read(document, path, owner->Animation().Tracks());
    });
}

} // namespace Engine
