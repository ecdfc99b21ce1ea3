#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Director;
class Object;
class TimelineClip;
class TimelineGraph;
class TimelineNode;
class TrackAsset;

// What a callback of an evaluation is told: the evaluation's frame id (new for every evaluation, and for the
// pause or stop that a call of the director makes outside one), the step of the timeline's time since the previous
// evaluation, the clip's weight (its ease-in), whether the graph plays or is only evaluated where it stands, and
// why a pause comes.
struct FrameData {
    enum class Evaluation {
        Playback, // the director plays
        Evaluate, // a director that does not play is evaluated at its time
    };
    enum class Cause {
        Evaluation,      // an evaluation
        ClipEnd,         // the time passed the clip's end (its local time is exactly its duration)
        ClipLeft,        // the time jumped away from the clip (its local time short of its end)
        DirectorPaused,  // the director paused with the time still inside the clip
        DirectorStopped, // the director stopped or went with the clip active
    };
    std::uint64_t frameId = 0;
    double deltaTime = 0.0;
    float weight = 1.0f;
    Evaluation evaluation = Evaluation::Playback;
    Cause cause = Cause::Evaluation;
};

// The work of one node of a playing graph, called by the sequencer:
//  - OnPlayableCreate inside the node's creation (before the clip asset sets the behaviour up), OnPlayableDestroy
//    when the graph is torn down (the director stops, ends, changes its timeline or goes);
//  - OnGraphStart when playback of the graph starts, OnGraphStop when the director stops;
//  - OnBehaviourPlay when the timeline's time enters the clip (or playback starts, or resumes, inside it), then
//    ProcessFrame in that same evaluation and in every evaluation while the clip is active; OnBehaviourPause when
//    the time passes the clip's end (local time exactly the duration), jumps out of it, or the director pauses or
//    stops (see FrameData::Cause).
// `binding` is what the director binds the clip's track to (null without a binding).
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(TimelineNode& node) { (void)node; }
    virtual void OnGraphStop(TimelineNode& node) { (void)node; }
    virtual void OnPlayableCreate(TimelineNode& node) { (void)node; }
    virtual void OnPlayableDestroy(TimelineNode& node) { (void)node; }
    virtual void OnBehaviourPlay(TimelineNode& node, const FrameData& frame) { (void)node, (void)frame; }
    virtual void OnBehaviourPause(TimelineNode& node, const FrameData& frame) { (void)node, (void)frame; }
    virtual void ProcessFrame(TimelineNode& node, const FrameData& frame, Object* binding)
    {
        (void)node, (void)frame, (void)binding;
    }
};

// A node of a playing timeline's graph, with its own local time and duration in seconds and the behaviour that
// does its work. Valid while its graph exists: the graph goes when its director stops or is destroyed.
class TimelineNode {
public:
    TimelineNode(TimelineGraph& graph, double duration, std::shared_ptr<PlayableBehaviour> behaviour = nullptr)
        : graph(&graph), duration(duration), behaviour(std::move(behaviour))
    {
    }
    TimelineNode(const TimelineNode&) = delete;
    TimelineNode& operator=(const TimelineNode&) = delete;

    TimelineGraph& Graph() const { return *graph; }
    double Time() const { return time; }
    void SetTime(double value) { time = value; }
    double Duration() const { return duration; }
    void SetDuration(double value) { duration = value; }
    PlayableBehaviour* Behaviour() const { return behaviour.get(); }
    template <class T>
    std::shared_ptr<T> GetBehaviour() const
    {
        return std::dynamic_pointer_cast<T>(behaviour);
    }
    // The clip this node plays; null for a root, or for a node its clip asset made but did not hand back.
    const TimelineClip* Clip() const { return clip; }

private:
    friend class TimelineGraph;

    TimelineGraph* graph;
    double time = 0.0;
    double duration;
    std::shared_ptr<PlayableBehaviour> behaviour;
    const TimelineClip* clip = nullptr;
};

// What a director builds to play its timeline. Its root node (index 0) stands for the whole timeline: its time is
// the director's time and its duration the timeline's, as they were when play began. Clip assets add the nodes of
// their clips (`CreateNode`) while the director builds the graph.
class TimelineGraph {
public:
    TimelineGraph(Director& owner, double duration);
    TimelineGraph(const TimelineGraph&) = delete;
    TimelineGraph& operator=(const TimelineGraph&) = delete;
    ~TimelineGraph();

    Director& Owner() const { return *owner; }
    // The director, whose reference table resolves exposed references.
    Director& Resolver() const { return *owner; }
    std::size_t RootCount() const { return roots.size(); }
    // Null past the last root.
    TimelineNode* GetRoot(std::size_t index) const { return index < roots.size() ? roots[index].get() : nullptr; }
    TimelineNode& Root() const { return *roots.front(); }

    // A new node with its behaviour; the behaviour's OnPlayableCreate runs before this returns.
    TimelineNode* CreateNode(std::shared_ptr<PlayableBehaviour> behaviour, double duration);
    // Every node made, in the order made.
    std::size_t NodeCount() const { return nodes.size(); }
    TimelineNode* GetNode(std::size_t index) const { return index < nodes.size() ? nodes[index].get() : nullptr; }

    bool IsValid() const { return !destroyed; }
    // Evaluates the graph through its director (see Director::Evaluate, Director::Advance).
    void Evaluate();
    void Evaluate(float deltaTime);
    // The id of the last evaluation (or pause) since the graph was built; 0 before the first.
    std::uint64_t FrameId() const { return frameId; }

    // The director's part. `AddClip` records each clip's node as its asset made it (null for a clip left out).
    void AddClip(const TimelineClip& clip, const TrackAsset& track, TimelineNode* node);
    // The clip whose asset is making its node now (null between clips), for the faults told meanwhile.
    void SetClipBeingMade(const TimelineClip* clip) { clipBeingMade = clip; }
    bool HasStarted() const { return started; }
    // Playback starts at `time`: a clip whose start is exactly there is entered (and one that lasts no time there
    // is played through) by the first evaluation.
    void Start(double time);
    // The time was set: the next evaluation is a jump, not a step.
    void Seek() { lastValid = false; }
    // A playing evaluation at the root's time `to`, `deltaTime` after the previous one. A step (`advancing`)
    // passes the ends and starts of clips on its way; a jump only enters and leaves. With `wrapped` the step
    // went through the timeline's end and on from its start.
    void EvaluatePlaying(double to, double deltaTime, bool advancing, bool wrapped);
    // An evaluation of a graph that does not play: frame processing of the clips the time is inside, no play or
    // pause.
    void EvaluateStill(double time, double deltaTime);
    // Pauses the active clips as the director pauses (clips held at their end stay as they are) or stops (every
    // clip that played).
    void PauseClips(FrameData::Cause cause);
    void StopGraph();
    // OnPlayableDestroy for every node in the order made; once.
    void DestroyNodes();
    // Ends the evaluation that is running at the callback now running (the director stopped inside it).
    void Abort() { aborted = true; }

private:
    enum class SlotState {
        Idle,
        Active,
        PausedInside, // paused by the director with the time inside it: its behaviour was told to pause
    };
    // A clip's times are taken when the graph is built (as the root's duration is), and kept next to each other:
    // every evaluation reads them for every clip.
    struct Slot {
        const TimelineClip* clip;
        const TrackAsset* track;
        TimelineNode* node;
        double start;
        double end;
        double timeScale;
        double easeIn;
        // Where the clip stops being active: its end, or with Hold the next clip of its track or the timeline's end.
        double activeUntil;
        // The node's duration, the local time at the clip's end.
        double span;
        SlotState state = SlotState::Idle;

        float WeightAt(double time) const;
    };
    struct Inside {
        bool inside = false;
        bool held = false;
        double local = 0.0;
    };

    Inside InsideAt(const Slot& slot, double time) const;
    std::uint64_t NextFrame() { return ++frameId; }
    // Clips that stop being active on the way from `from` to `to`, and clips passed over whole.
    void Leave(double from, bool fromInclusive, double to, bool advancing, const FrameData& frame);
    // Clips the time is inside: entered where new, then processed.
    void EnterAndProcess(double to, const FrameData& frame);
    Object* BindingOf(const Slot& slot) const;
    void CallPause(Slot& slot, const FrameData& frame, FrameData::Cause cause);
    // Runs one callback of a clip's behaviour. A callback that throws is logged with its clip and track and ends
    // only itself: the evaluation, the stop and the teardown go on, and the director is never left wedged.
    template <class Call>
    void Guarded(const TimelineNode& node, const char* callback, Call&& call) noexcept;

    Director* owner;
    std::vector<std::unique_ptr<TimelineNode>> roots;
    std::vector<std::unique_ptr<TimelineNode>> nodes;
    std::vector<Slot> slots;
    std::uint64_t frameId = 0;
    double lastTime = 0.0;
    bool lastValid = false;
    bool lastInclusive = false;
    bool started = false;
    bool destroyed = false;
    bool aborted = false;
    const TimelineClip* clipBeingMade = nullptr;
};

} // namespace Engine
