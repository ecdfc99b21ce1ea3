#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"

namespace Engine {

// Whether a playing director advances by itself with the frame time or only when told (`Advance`).
enum class DirectorUpdateMode { GameTime, Manual };
// What a playing director does at the timeline's end: stays there playing (Hold), starts over (Loop) or stops
// (None, the default).
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
// Paused covers a director that does not play at all.
enum class PlayState { Paused = 0, Playing = 1 };

// Plays one timeline on its object.
//
// `Play` builds the timeline's graph (each track's build hook, then one node per clip) when there is none, starts
// it (graph start for every clip) at the director's time and raises `Played`; on a paused director it resumes.
// Every evaluation then moves the clips: a clip the time enters (or playback starts or resumes inside) gets its
// behaviour's play and, in the same evaluation, its frame processing; while inside, frame processing once per
// evaluation; a step past its end sets its local time to exactly its duration and pauses it; a jump out pauses it
// short of its end. A step that passes over a whole clip plays it and pauses it at its end in that evaluation.
// In each evaluation the clips that stop come first, then the clips the time is inside, each group in track
// and clip order.
//
// `Pause` pauses the active clips (the time still inside them) and raises `Paused`; `Resume` raises `Played`
// and the next evaluation plays them again. `Stop` pauses the active clips, stops the graph, destroys every node,
// raises `Stopped` and leaves the director at time 0, not playing; it can play again (a new graph). At the end of
// the timeline with wrap None a playing director evaluates the end once more and stops like that; Hold stays at
// the end, playing; Loop starts over and the clips enter again. A timeline that lasts no time ends in the
// evaluation that starts it, whatever the wrap. The events come inside the call or the evaluation that causes
// them; a director stopped from inside its own evaluation stops when that evaluation has unwound.
//
// In game-time mode a playing director advances by the scaled frame time in the frame's animation phase (unless a
// control clip of another timeline drives it); in manual mode only by `Advance`. The operations are virtual so
// that sequencer kinds (and test doubles) can stand in for a director.
class Director : public Component {
public:
    const std::shared_ptr<TimelineAsset>& Timeline() const { return timeline; }
    // A new timeline stops what was playing. Bindings of tracks the new timeline copied are carried over to the
    // copies; bindings of tracks it does not hold are dropped.
    void SetTimeline(std::shared_ptr<TimelineAsset> value);
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    DirectorUpdateMode TimeUpdateMode() const { return updateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode value) { updateMode = value; }
    DirectorWrapMode WrapMode() const { return wrapMode; }
    void SetWrapMode(DirectorWrapMode value) { wrapMode = value; }

    // In seconds; the root node's time while a graph exists. Setting it makes the next evaluation a jump.
    double Time() const;
    void SetTime(double value);
    // The timeline's duration; 0 without a timeline.
    double Duration() const;
    PlayState State() const { return IsPlaying() ? PlayState::Playing : PlayState::Paused; }
    // The graph while playing or paused (or built by `Evaluate`); null when stopped.
    TimelineGraph* Graph() const { return graph.get(); }
    bool IsGraphValid() const { return graph && graph->IsValid(); }

    virtual bool IsPlaying() const { return playing; }
    // Nothing without a timeline; a playing director goes on as it is.
    virtual void Play();
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    // Evaluates the graph at its current time without advancing, building it first when there is none. A director
    // that does not play only gets frame processing of the clips its time is inside.
    virtual void Evaluate();
    // While playing: moves the time on by `deltaTime` seconds and evaluates (see the wrap modes). While paused:
    // evaluates in place. Without a graph: nothing.
    virtual void Advance(float deltaTime);

    Event<Director&>& Played() { return played; }
    Event<Director&>& Paused() { return paused; }
    Event<Director&>& Stopped() { return stopped; }

    // What a track plays on (an animator, a component, an object); for tracks of this director's timeline.
    void SetGenericBinding(const TrackAsset& track, Object* value);
    // Null when the track has none (or it is gone).
    Object* GetGenericBinding(const TrackAsset& track) const;
    void ClearGenericBinding(const TrackAsset& track);

    // The reference table: objects that clip assets name by exposed name.
    void SetReferenceValue(std::string name, Object* value);
    // The object of the name, with `found` telling whether the table holds the name.
    Object* GetReferenceValue(std::string_view name, bool& found) const;
    void ClearReferenceValue(std::string_view name);
    // The object the table holds for the reference's name (when it is one of T), else its default value.
    template <class T>
    T* Resolve(const ExposedReference<T>& reference) const
    {
        if (!reference.exposedName.empty()) {
            bool found = false;
            Object* value = GetReferenceValue(reference.exposedName, found);
            if (found) return dynamic_cast<T*>(value);
        }
        return reference.defaultValue.Get();
    }

    // The asset entries of the table: assets (materials, say) that clip assets name by exposed name.
    void SetReferenceAsset(std::string name, std::shared_ptr<Asset> value);
    std::shared_ptr<Asset> GetReferenceAsset(std::string_view name, bool& found) const;
    void ClearReferenceAsset(std::string_view name);
    // The asset the table holds for the reference's name (when it is a T), else its default value.
    template <class T>
    std::shared_ptr<T> Resolve(const ExposedAssetReference<T>& reference) const
    {
        if (!reference.exposedName.empty()) {
            bool found = false;
            std::shared_ptr<Asset> value = GetReferenceAsset(reference.exposedName, found);
            if (found) return std::dynamic_pointer_cast<T>(value);
        }
        return reference.defaultValue;
    }

    // Control clips of other timelines drive this director while they are active; game time leaves it alone then.
    void AddParentDriver() { ++parentDrivers; }
    void RemoveParentDriver() { parentDrivers = parentDrivers > 0 ? parentDrivers - 1 : 0; }
    bool IsDrivenByParent() const { return parentDrivers > 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Binding {
        const TrackAsset* track;
        Ref<Object> value;
    };
    // Builds the graph at the director's time when there is none (each track's hook, then the node of each of its
    // clips); false without a timeline.
    bool EnsureGraph();
    // A playing evaluation of the graph at `to`, then the end of the timeline when `ended`.
    void RunPlaying(double to, double deltaTime, bool advancing, bool wrapped, bool ended);
    // The pause, graph stop and teardown of a stop, then `Stopped` when `raise`.
    void TearDown(bool raise);
    // What calls made inside an evaluation asked for, once it is over.
    void AfterEvaluation();
    bool InTimeline(const TrackAsset& track) const;

    std::shared_ptr<TimelineAsset> timeline;
    bool playOnAwake = true;
    DirectorUpdateMode updateMode = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrapMode = DirectorWrapMode::None;
    bool playing = false;
    double time = 0.0;
    // Shared with an evaluation in progress, which may outlive the director's hold on it.
    std::shared_ptr<TimelineGraph> graph;
    // The timeline the graph was built from, kept while its clips are played.
    std::shared_ptr<TimelineAsset> graphTimeline;
    std::vector<Binding> bindings;
    std::map<std::string, Ref<Object>, std::less<>> references;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> referenceAssets;
    int parentDrivers = 0;
    int evaluating = 0;
    bool stopRequested = false;
    bool pauseRequested = false;
    bool destroyRequested = false;
    Event<Director&> played;
    Event<Director&> paused;
    Event<Director&> stopped;
};

} // namespace Engine
