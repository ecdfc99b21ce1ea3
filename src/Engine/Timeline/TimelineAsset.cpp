#include "Engine/Timeline/TimelineAsset.h"

#include <algorithm>

namespace Engine {

TimelineClip& TrackAsset::CreateDefaultClip()
{
    auto clip = std::make_unique<TimelineClip>();
    clip->SetStart(End());
    clip->SetAsset(CreateDefaultClipAsset());
    clip->SetDisplayName(DefaultClipName());
    TimelineClip& made = *clip;
    clips.push_back(std::move(clip));
    return made;
}

double TrackAsset::End() const
{
    double end = 0.0;
    for (const auto& clip : clips) end = std::max(end, clip->End());
    return end;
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

} // namespace Engine
