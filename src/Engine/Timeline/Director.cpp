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
    graph = std::make_unique<TimelineGraph>(*this, timeline->Duration());
    graph->Root().SetTime(time);
    return true;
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
    graph.reset();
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
    graph.reset();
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
