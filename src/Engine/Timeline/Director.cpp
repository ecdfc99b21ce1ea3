/*
 * Runs a timeline by building a graph of nodes from it, moving the graph's root time and
 * evaluating, and taking the graph down at a stop. Play, Evaluate and Advance lead into the graph,
 * whose clip callbacks may call back into the director. `evaluating` counts the graph calls in
 * progress; while it is above 0, Pause, Stop and OnDestroy only leave a request, for
 * AfterEvaluation to carry out once the count is back at 0. Local shared pointers keep the graph
 * alive across those calls.
 */
#include "Engine/Timeline/Director.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

namespace {
Runtime* RuntimeOfDirector(const Component& component)
{
    Scene* scene = component.GetGameObject().GetScene();
    return scene ? &scene->GetRuntime() : nullptr;
}
} // namespace

void Director::SetTimeline(std::shared_ptr<TimelineAsset> value)
{
    if (value == timeline) return;
    Stop();
    // Bindings follow a track into the copies of it the new timeline holds.
    std::vector<Binding> kept;
    if (value) {
        for (TrackAsset* track : value->GetOutputTracks()) {
            for (const Binding& binding : bindings) {
                if (binding.track == track || track->IsCopyOf(*binding.track)) {
                    kept.push_back({track, binding.value});
                    break;
                }
            }
        }
    }
    bindings = std::move(kept);
    // The old timeline is let go only after the bindings are matched, because they point at its
    // tracks and IsCopyOf reads them.
    timeline = std::move(value);
}

double Director::Time() const
{
    return graph ? graph->Root().Time() : time;
}

void Director::SetTime(double value)
{
    time = value;
    if (graph) {
        graph->Root().SetTime(value);
        graph->Seek();
    }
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
    auto built = std::make_shared<TimelineGraph>(*this, source->Duration());
    built->Root().SetTime(time);
    GameObject& owner = GetGameObject();
    // A track hook or a clip asset that throws is logged and leaves out only its own part: that clip plays
    // without a node, the rest of the timeline as built.
    const auto failed = [&](const char* what, const TrackAsset& track, const TimelineClip* clip) {
        // Must be called inside a catch handler, since the message ends with the text of the
        // current exception.
        std::string message = "Director: ";
        message.append(what).append(" of the track '").append(track.Name()).append("'");
        if (clip) message.append(", clip '").append(clip->DisplayName()).append("'");
        message.append(" of '")
            .append(owner.Name())
            .append("' failed: ")
            .append(ExceptionMessage(std::current_exception()));
        Debug::LogError(message);
    };
    for (TrackAsset* track : source->GetOutputTracks()) {
        try {
            track->OnGraphCreated(*built, owner, static_cast<int>(track->Clips().size()));
        } catch (...) {
            failed("OnGraphCreated", *track, nullptr);
        }
        for (const auto& clip : track->Clips()) {
            TimelineNode* node = nullptr;
            built->SetClipBeingMade(clip.get());
            try {
                if (clip->Asset()) node = clip->Asset()->CreatePlayable(*built, owner, *clip);
            } catch (...) {
                failed("CreatePlayable", *track, clip.get());
            }
            // Stands after the handler so that it is cleared after a throw too. The clip is then
            // added even when its node is null.
            built->SetClipBeingMade(nullptr);
            built->AddClip(*clip, *track, node);
        }
    }
    // The hooks above may have built another graph, changed the timeline or destroyed the
    // director. This build is then thrown away, and the result tells whether another graph stands
    // in its place.
    if (graph || timeline != source || IsDestroyed()) {
        built->DestroyNodes();
        return graph != nullptr;
    }
    graph = std::move(built);
    graphTimeline = source;
    return true;
}

void Director::Play()
{
    if (playing) return;
    if (graph && graph->HasStarted()) {
        Resume();
        return;
    }
    // While a stop waits for the evaluation to unwind, starting is refused, or that stop would end
    // the new playback.
    if (evaluating > 0 && stopRequested) return;
    if (!EnsureGraph()) return;
    const std::shared_ptr<TimelineGraph> started = graph;
    ++evaluating;
    started->Start(started->Root().Time());
    --evaluating;
    if (graph != started) return;
    // Set only after Start, so a Pause from a start callback finds nothing to pause, while a Stop
    // is kept as a request and carried out after Played is raised.
    playing = true;
    played.Raise(*this);
    if (evaluating == 0) AfterEvaluation();
}

void Director::Pause()
{
    if (!playing || !graph) return;
    playing = false;
    if (evaluating > 0) {
        pauseRequested = true;
        return;
    }
    const std::shared_ptr<TimelineGraph> held = graph;
    ++evaluating;
    held->PauseClips(FrameData::Cause::DirectorPaused);
    --evaluating;
    paused.Raise(*this);
    AfterEvaluation();
}

void Director::Resume()
{
    if (playing || !graph || !graph->HasStarted()) return;
    playing = true;
    // Resuming inside the evaluation that asked for the pause withdraws it: the clips are not
    // paused and Paused is not raised.
    pauseRequested = false;
    played.Raise(*this);
}

void Director::Stop()
{
    if (evaluating > 0) {
        playing = false;
        if (graph) {
            stopRequested = true;
            graph->Abort();
        }
        return;
    }
    TearDown(true);
}

void Director::TearDown(bool raise)
{
    playing = false;
    stopRequested = false;
    pauseRequested = false;
    const std::shared_ptr<TimelineGraph> gone = graph;
    // With no graph there is nothing to stop: the time goes back to 0 and Stopped is not raised.
    if (!gone) {
        time = 0.0;
        return;
    }
    // Held above 0 so that a Stop from one of these callbacks does not start a second teardown
    // inside this one.
    ++evaluating;
    gone->PauseClips(FrameData::Cause::DirectorStopped);
    gone->StopGraph();
    // Gone before the teardown: a node's destroy callback sees a stopped director.
    graph.reset();
    graphTimeline.reset();
    time = 0.0;
    gone->DestroyNodes();
    --evaluating;
    if (raise) stopped.Raise(*this);
}

void Director::AfterEvaluation()
{
    if (evaluating > 0) return;
    // Destroying outranks a stop, and a stop outranks a pause: the first one found tears the graph
    // down, and TearDown clears the lesser requests.
    if (destroyRequested) {
        destroyRequested = false;
        TearDown(false);
        return;
    }
    if (stopRequested) {
        TearDown(true);
        return;
    }
    if (pauseRequested) {
        pauseRequested = false;
        if (!graph) return;
        const std::shared_ptr<TimelineGraph> held = graph;
        ++evaluating;
        held->PauseClips(FrameData::Cause::DirectorPaused);
        --evaluating;
        paused.Raise(*this);
        // The clips' pause callbacks may have asked for a stop or destroyed the director, so the
        // requests are looked at again.
        AfterEvaluation();
    }
}

void Director::RunPlaying(double to, double deltaTime, bool advancing, bool wrapped, bool ended)
{
    // Held: a clip's callback may destroy the director, or stop it and drop the graph.
    const std::shared_ptr<Object> self = shared_from_this();
    const std::shared_ptr<TimelineGraph> held = graph;
    ++evaluating;
    // Set on the root directly, since SetTime would also call Seek and turn an ordinary step into
    // a jump.
    held->Root().SetTime(to);
    held->EvaluatePlaying(to, deltaTime, advancing, wrapped);
    --evaluating;
    // The end becomes a stop request only if playback is still on. A callback that pauses in the
    // last evaluation therefore leaves the director paused at the end, not stopped.
    if (ended && graph == held && playing && !stopRequested) stopRequested = true;
    AfterEvaluation();
}

void Director::Evaluate()
{
    if (evaluating > 0) {
        Debug::LogError("Director.Evaluate: '" + std::string(GetGameObject().Name()) +
                        "' is evaluated from inside its own evaluation; the call is left out");
        return;
    }
    if (!EnsureGraph()) return;
    const double at = graph->Root().Time();
    const double duration = graph->Root().Duration();
    if (!playing) {
        const std::shared_ptr<Object> self = shared_from_this();
        const std::shared_ptr<TimelineGraph> held = graph;
        ++evaluating;
        held->EvaluateStill(at, 0.0);
        --evaluating;
        AfterEvaluation();
        return;
    }
    // At (or past) the end nothing moves on; wrap None ends there, and so does a timeline that lasts no time.
    const bool atEnd = at >= duration;
    const bool ends = atEnd && (wrapMode == DirectorWrapMode::None || !(duration > 0.0));
    // A time set past the end is evaluated at the end: at 5 with a duration of 4 the clips see 4,
    // in Loop mode too, since only Advance wraps the time.
    RunPlaying(std::min(at, duration), 0.0, true, false, ends);
}

void Director::Advance(float deltaTime)
{
    if (!graph) return;
    if (evaluating > 0) {
        Debug::LogError("Director.Advance: '" + std::string(GetGameObject().Name()) +
                        "' is advanced from inside its own evaluation; the call is left out");
        return;
    }
    if (!playing) {
        const std::shared_ptr<Object> self = shared_from_this();
        const std::shared_ptr<TimelineGraph> held = graph;
        ++evaluating;
        held->EvaluateStill(held->Root().Time(), 0.0);
        --evaluating;
        AfterEvaluation();
        return;
    }
    // A negative, infinite or NaN step counts as 0, so the clips are still evaluated but the time
    // stands.
    const double step = std::isfinite(deltaTime) ? std::max(static_cast<double>(deltaTime), 0.0) : 0.0;
    const double duration = graph->Root().Duration();
    double next = graph->Root().Time() + step;
    bool wrapped = false;
    bool ended = false;
    // Handled before the wrap modes, as fmod with a duration of 0 would give NaN.
    if (!(duration > 0.0)) {
        next = 0.0;
        ended = true;
    } else if (next >= duration) {
        switch (wrapMode) {
        case DirectorWrapMode::None:
            next = duration;
            ended = true;
            break;
        case DirectorWrapMode::Hold:
            next = duration;
            break;
        case DirectorWrapMode::Loop:
            // With a duration of 4, a step of 1 from 3.5 lands on 0.5, and so does a step of 9;
            // several rounds in one step are reported as a single wrap.
            next = std::fmod(next, duration);
            wrapped = true;
            break;
        }
    }
    RunPlaying(next, step, true, wrapped, ended);
}

void Director::SetGenericBinding(const TrackAsset& track, Object* value)
{
    // Bindings hold plain track pointers, so only tracks that the director's timeline keeps alive
    // are accepted.
    if (!InTimeline(track)) {
        Debug::LogError("Director.SetGenericBinding: the track '" + track.Name() + "' is not on the timeline of '" +
                        std::string(GetGameObject().Name()) + "'");
        return;
    }
    for (Binding& binding : bindings) {
        if (binding.track == &track) {
            binding.value = Ref<Object>(value);
            return;
        }
    }
    bindings.push_back({&track, Ref<Object>(value)});
}

Object* Director::GetGenericBinding(const TrackAsset& track) const
{
    for (const Binding& binding : bindings)
        if (binding.track == &track) return binding.value.Get();
    return nullptr;
}

void Director::ClearGenericBinding(const TrackAsset& track)
{
    std::erase_if(bindings, [&](const Binding& binding) { return binding.track == &track; });
}

bool Director::InTimeline(const TrackAsset& track) const
{
    if (!timeline) return false;
    const auto tracks = timeline->GetOutputTracks();
    return std::find(tracks.begin(), tracks.end(), &track) != tracks.end();
}

void Director::SetReferenceValue(std::string name, Object* value)
{
    references.insert_or_assign(std::move(name), Ref<Object>(value));
}

Object* Director::GetReferenceValue(std::string_view name, bool& found) const
{
    auto at = references.find(name);
    // `found` separates a name set to null from a name the table lacks; Resolve turns to the
    // default value of a named reference only in the second case.
    found = at != references.end();
    return found ? at->second.Get() : nullptr;
}

void Director::ClearReferenceValue(std::string_view name)
{
    if (auto at = references.find(name); at != references.end()) references.erase(at);
}

void Director::SetReferenceAsset(std::string name, std::shared_ptr<Asset> value)
{
    referenceAssets.insert_or_assign(std::move(name), std::move(value));
}

std::shared_ptr<Asset> Director::GetReferenceAsset(std::string_view name, bool& found) const
{
    auto at = referenceAssets.find(name);
    found = at != referenceAssets.end();
    return found ? at->second : nullptr;
}

void Director::ClearReferenceAsset(std::string_view name)
{
    if (auto at = referenceAssets.find(name); at != referenceAssets.end()) referenceAssets.erase(at);
}

void Director::Awake()
{
    if (playOnAwake) Play();
}

void Director::OnEnable()
{
    if (Runtime* runtime = RuntimeOfDirector(*this)) runtime->Animation().Register(*this);
}

void Director::OnDisable()
{
    // Only the registration goes; the graph, the time and the playing state stay, so a director
    // enabled again can continue from there.
    if (Runtime* runtime = RuntimeOfDirector(*this)) runtime->Animation().Unregister(*this);
}

void Director::OnDestroy()
{
    if (Runtime* runtime = RuntimeOfDirector(*this)) runtime->Animation().Unregister(*this);
    // The clips are told as at a stop; nobody hears the director's own stop as it goes.
    if (evaluating > 0) {
        playing = false;
        // AfterEvaluation does the teardown later; RunPlaying holds a reference that keeps the
        // director alive until then.
        destroyRequested = true;
        if (graph) graph->Abort();
        return;
    }
    TearDown(false);
}

Component* Director::CopyTo(GameObject& target) const
{
    Director* copy = target.AddComponent<Director>();
    // The timeline is shared, not cloned, which keeps the track pointers in the copied bindings
    // valid. The graph, the time and the playing state are not carried over.
    copy->timeline = timeline;
    copy->playOnAwake = playOnAwake;
    copy->updateMode = updateMode;
    copy->wrapMode = wrapMode;
    copy->bindings = bindings;
    copy->references = references;
    copy->referenceAssets = referenceAssets;
    return copy;
}

void Director::RemapReferences(const CloneMap& map)
{
    // Object references are pointed at their clones; asset entries stay the same for the original
    // and the clone.
    for (Binding& binding : bindings) binding.value = map.Remap(binding.value);
    for (auto& [name, value] : references) value = map.Remap(value);
}

} // namespace Engine
