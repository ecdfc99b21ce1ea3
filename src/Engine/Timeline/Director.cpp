#include "Engine/Timeline/Director.h"

#include "Engine/Runtime/Time.h"

namespace Engine {

void Director::SetTimeline(std::shared_ptr<TimelineAsset> value)
{
    if (value == timeline) return;
    Stop();
    timeline = std::move(value);
}

double Director::Time() const
{
    return graph ? graph->Root().Time() : time;
}

void Director::SetTime(double value)
{
    time = value;
    if (graph) graph->Root().SetTime(value);
}

double Director::Duration() const
{
    return timeline ? timeline->Duration() : 0.0;
}

bool Director::EnsureGraph()
{
    if (graph) return true;
    if (!timeline) return false;
    // Built aside: a track's hook or a clip asset may reach the director while the graph is made.
    const std::shared_ptr<TimelineAsset> source = timeline;
    auto built = std::make_unique<TimelineGraph>(*this, source->Duration());
    built->Root().SetTime(time);
    GameObject& owner = GetGameObject();
    for (TrackAsset* track : source->GetOutputTracks()) {
        track->OnGraphCreated(*built, owner, static_cast<int>(track->Clips().size()));
        for (const auto& clip : track->Clips()) {
            TimelineNode* node = clip->Asset() ? clip->Asset()->CreatePlayable(*built, owner, *clip) : nullptr;
            built->AddClip(*clip, *track, node);
        }
    }
    if (graph || timeline != source) {
        built->DestroyNodes();
        return graph != nullptr;
    }
    graph = std::move(built);
    graphTimeline = source;
    return true;
}

void Director::DropGraph()
{
    std::unique_ptr<TimelineGraph> gone = std::move(graph);
    if (gone) gone->DestroyNodes();
    graphTimeline.reset();
}

void Director::Play()
{
    if (EnsureGraph()) playing = true;
}

void Director::Pause()
{
    playing = false;
}

void Director::Resume()
{
    if (graph) playing = true;
}

void Director::Stop()
{
    playing = false;
    DropGraph();
    time = 0.0;
}

void Director::Evaluate()
{
    if (EnsureGraph()) graph->Evaluate();
}

void Director::Advance(float deltaTime)
{
    if (!graph) return;
    if (!playing) {
        graph->Evaluate();
        return;
    }
    TimelineNode& root = graph->Root();
    const double next = root.Time() + static_cast<double>(deltaTime);
    if (next < root.Duration()) {
        root.SetTime(next);
        graph->Evaluate();
        return;
    }
    root.SetTime(root.Duration());
    graph->Evaluate();
    Stop();
}

void Director::Awake()
{
    if (playOnAwake) Play();
}

void Director::Update()
{
    if (updateMode == DirectorUpdateMode::GameTime && IsPlaying()) Advance(Engine::Time::DeltaTime());
}

void Director::OnDestroy()
{
    playing = false;
    DropGraph();
}

Component* Director::CopyTo(GameObject& target) const
{
    Director* copy = target.AddComponent<Director>();
    copy->timeline = timeline;
    copy->playOnAwake = playOnAwake;
    copy->updateMode = updateMode;
    return copy;
}

} // namespace Engine
