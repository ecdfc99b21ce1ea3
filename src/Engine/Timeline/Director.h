#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"

namespace Engine {

// Whether a playing director advances by itself with the frame time or only when told (`Advance`).
enum class DirectorUpdateMode { GameTime, Manual };

// Plays one timeline on its object. `Play` builds the timeline's graph and starts the clock at the
// director's time; `Pause` holds it, `Resume` lets it go on, `Stop` drops the graph and puts the time back
// to 0. Playing past the timeline's end evaluates the end once more and stops (timelines do not wrap).
// In game-time mode a playing director advances once per frame; in manual mode only by `Advance`.
// The operations are virtual so that sequencer kinds (and test doubles) can stand in for a director.
class Director : public Component {
public:
    const std::shared_ptr<TimelineAsset>& Timeline() const { return timeline; }
    // A new timeline stops what was playing.
    void SetTimeline(std::shared_ptr<TimelineAsset> value);
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    DirectorUpdateMode TimeUpdateMode() const { return updateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode value) { updateMode = value; }

    // In seconds; the root node's time while a graph exists.
    double Time() const;
    void SetTime(double value);
    // The timeline's duration; 0 without a timeline.
    double Duration() const;
    // The graph while playing or paused; null when stopped.
    TimelineGraph* Graph() const { return graph.get(); }

    virtual bool IsPlaying() const { return playing; }
    // Nothing without a timeline; a playing director goes on as it is.
    virtual void Play();
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    // Evaluates the graph at its current time, building it first when there is none.
    virtual void Evaluate();
    // While playing: moves the time on by `deltaTime` seconds and evaluates; at or past the end, evaluates
    // the end and stops. While paused: evaluates in place. Without a graph: nothing.
    virtual void Advance(float deltaTime);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    Component* CopyTo(GameObject& target) const override;

private:
    // Builds the graph at the director's time when there is none (each track's hook, then the node of each of its
    // clips); false without a timeline.
    bool EnsureGraph();
    // Tears the graph down (every node's destroy callback) and forgets it.
    void DropGraph();

    std::shared_ptr<TimelineAsset> timeline;
    bool playOnAwake = true;
    DirectorUpdateMode updateMode = DirectorUpdateMode::GameTime;
    bool playing = false;
    double time = 0.0;
    std::unique_ptr<TimelineGraph> graph;
    // The timeline the graph was built from, kept while its clips are played.
    std::shared_ptr<TimelineAsset> graphTimeline;
};

} // namespace Engine
