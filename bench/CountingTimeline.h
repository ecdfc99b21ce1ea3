#pragma once

// A clip kind doing what a typical game clip does per frame, and timelines of it, for the benchmarks that drive
// many directors.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineGraph.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Bench {

// What a typical game clip does per frame: reads its local time and keeps a little state.
class CountingBehaviour final : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(Engine::TimelineNode&, const Engine::FrameData&) override { ++plays; }
    void OnBehaviourPause(Engine::TimelineNode&, const Engine::FrameData&) override { ++pauses; }
    void ProcessFrame(Engine::TimelineNode& node, const Engine::FrameData& frame, Engine::Object*) override
    {
        last = node.Time() + static_cast<double>(frame.weight);
    }
    int plays = 0;
    int pauses = 0;
    double last = 0.0;
};

class CountingClip final : public Engine::ClipAsset {
public:
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<CountingClip>(*this); }
    Engine::TimelineNode* CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject&,
                                         const Engine::TimelineClip& clip) override
    {
        return graph.CreateNode(std::make_shared<CountingBehaviour>(), clip.Duration());
    }
};

class CountingTrack final : public Engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    std::string_view Kind() const override { return "Counting"; }

protected:
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override
    {
        return std::make_shared<CountingClip>();
    }
    std::string DefaultClipName() const override { return "CountingClip"; }
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override { return std::make_unique<CountingTrack>(Name()); }
};

// Tracks of clips one after another, each 0.2 s, the tracks shifted against each other so that clips keep
// entering and leaving.
template <class TTrack = CountingTrack>
inline std::shared_ptr<Engine::TimelineAsset> CountingTimeline(int tracks, int clips)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    for (int t = 0; t < tracks; ++t) {
        std::string name(1, 'T');
        name += std::to_string(t);
        auto& track = timeline->CreateTrack<TTrack>(std::move(name));
        for (int c = 0; c < clips; ++c) {
            Engine::TimelineClip& clip = track.CreateDefaultClip();
            clip.SetStart(0.05 * t + 0.2 * c);
            clip.SetDuration(0.2);
        }
    }
    return timeline;
}

// `count` looping directors of `timeline`, their times 0.01 s apart, each driven by an item added to `group`.
inline std::vector<std::unique_ptr<Game::DirectorTickableItem>>
LoopingDirectors(Game::TickableManager::Group& group, const std::shared_ptr<Engine::TimelineAsset>& timeline, int count)
{
    std::vector<std::unique_ptr<Game::DirectorTickableItem>> items;
    for (int i = 0; i < count; ++i) {
        auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
        director->SetTimeline(timeline);
        director->SetWrapMode(Engine::DirectorWrapMode::Loop);
        director->SetTime(0.01 * i);
        items.push_back(std::make_unique<Game::DirectorTickableItem>(director, 1.0f, false, nullptr, "bench"));
        group.Add(*items.back());
    }
    return items;
}

} // namespace Bench
