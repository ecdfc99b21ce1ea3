/*
 * Turns a director's moves along a timeline into callbacks on the behaviours of its clips. AddClip
 * fills one slot per clip while the graph is built, and Start sets the time the first step counts
 * from. A playing evaluation then runs Leave before EnterAndProcess, so clips that are over hear
 * their pause before new ones play. Slot states carry between evaluations what each behaviour was
 * last told, and PauseClips reads the same states. Behaviour callbacks run through Guarded; one
 * that calls Abort ends the running evaluation at the next check of the flag. After DestroyNodes
 * the evaluating, pausing and stopping methods do nothing.
 */
#include "Engine/Timeline/TimelineGraph.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"

namespace Engine {

TimelineGraph::TimelineGraph(Director& owner, double duration) : owner(&owner)
{
    // The root is kept apart from the clip nodes, so NodeCount does not count it and DestroyNodes
    // does not visit it.
    roots.push_back(std::make_unique<TimelineNode>(*this, duration));
}

// Freeing the graph calls no behaviour; DestroyNodes has to run before this for OnPlayableDestroy
// to be heard.
TimelineGraph::~TimelineGraph() = default;

template <class Call>
void TimelineGraph::Guarded(const TimelineNode& node, const char* callback, Call&& call) noexcept
{
    try {
        call();
    } catch (...) {
        // A node gets its clip in AddClip, after its asset has made it, so a fault in
        // OnPlayableCreate is named by the clip being made.
        const TimelineClip* clip = node.Clip() ? node.Clip() : clipBeingMade;
        const TrackAsset* track = clip ? clip->ParentTrack() : nullptr;
        std::string message = "Timeline: ";
        message.append(callback)
            .append(" of the clip '")
            .append(clip ? clip->DisplayName() : std::string())
            .append("' on the track '")
            .append(track ? track->Name() : std::string())
            .append("' of '")
            .append(owner->GetGameObject().Name())
            .append("' failed: ")
            .append(ExceptionMessage(std::current_exception()));
        Debug::LogError(message);
    }
}

TimelineNode* TimelineGraph::CreateNode(std::shared_ptr<PlayableBehaviour> behaviour, double duration)
{
    // The node is listed before its callback runs, so nodes made inside OnPlayableCreate come
    // after it. The vector holds pointers, so its growth does not move nodes already handed out.
    nodes.push_back(std::make_unique<TimelineNode>(*this, duration, std::move(behaviour)));
    TimelineNode* node = nodes.back().get();
    if (PlayableBehaviour* made = node->Behaviour())
        Guarded(*node, "OnPlayableCreate", [&] { made->OnPlayableCreate(*node); });
    return node;
}

void TimelineGraph::Evaluate()
{
    owner->Evaluate();
}

void TimelineGraph::Evaluate(float deltaTime)
{
    owner->Advance(deltaTime);
}

void TimelineGraph::AddClip(const TimelineClip& clip, const TrackAsset& track, TimelineNode* node)
{
    // A clip held past its end stays active until the next clip of its track starts, or the timeline ends.
    double until = clip.End();
    if (clip.PostExtrapolation() == ClipExtrapolation::Hold) {
        // With a clip from 1 to 2 in a timeline of 10, a next clip starting at 4 gives 4, and no
        // later clip gives 10. Clips starting before this one's end do not shorten the hold.
        until = Root().Duration();
        for (const auto& other : track.Clips())
            if (other.get() != &clip && other->Start() >= clip.End()) until = std::min(until, other->Start());
        // A root duration shorter than the clip's end would otherwise cut the clip itself short.
        until = std::max(until, clip.End());
    }
    // Without a node the span is worked out from the clip: 2 seconds at time scale 1.5 give a
    // local span of 3.
    const double span = node ? node->Duration() : clip.Duration() * clip.TimeScale();
    slots.push_back(
        {&clip, &track, node, clip.Start(), clip.End(), clip.TimeScale(), clip.EaseInDuration(), until, span});
    if (node) node->clip = &clip;
}

float TimelineGraph::Slot::WeightAt(double time) const
{
    // No ease-in means full weight, and the test also keeps the division below from a zero. With
    // start 2 and ease-in 0.5, time 2.25 gives 0.5.
    if (!(easeIn > 0.0)) return 1.0f;
    return static_cast<float>(std::clamp((time - start) / easeIn, 0.0, 1.0));
}

TimelineGraph::Inside TimelineGraph::InsideAt(const Slot& slot, double time) const
{
    Inside at;
    // The start is inside and activeUntil is outside, so of two clips that meet at a time the
    // later one alone is active there. A clip without length is therefore never inside, and is
    // left to the pass-over branch of Leave.
    if (time < slot.start || !(time < slot.activeUntil)) return at;
    at.inside = true;
    if (time < slot.end) {
        at.local = (time - slot.start) * slot.timeScale;
    } else {
        at.held = true;
        at.local = slot.span;
    }
    return at;
}

Object* TimelineGraph::BindingOf(const Slot& slot) const
{
    return owner->GetGenericBinding(*slot.track);
}

void TimelineGraph::Start(double time)
{
    started = true;
    lastTime = time;
    lastValid = true;
    // Lets the first step count a clip starting exactly at `time` as passed; later steps leave out
    // their starting point.
    lastInclusive = true;
    // By index over the clips as they are: graph start comes to every clip's behaviour, in track and clip order.
    for (std::size_t i = 0; i < slots.size() && !aborted; ++i) {
        TimelineNode* node = slots[i].node;
        if (node && node->Behaviour()) Guarded(*node, "OnGraphStart", [&] { node->Behaviour()->OnGraphStart(*node); });
    }
}

void TimelineGraph::CallPause(Slot& slot, const FrameData& frame, FrameData::Cause cause)
{
    if (!slot.node || !slot.node->Behaviour()) return;
    // The frame is shared by the clips of one evaluation, so cause and weight are set on a copy.
    FrameData paused = frame;
    paused.cause = cause;
    paused.weight = slot.WeightAt(Root().Time());
    // Held: the callback may drop other holds on its behaviour.
    const auto behaviour = slot.node->behaviour;
    Guarded(*slot.node, "OnBehaviourPause", [&] { behaviour->OnBehaviourPause(*slot.node, paused); });
}

void TimelineGraph::Leave(double from, bool fromInclusive, double to, bool advancing, const FrameData& frame)
{
    for (std::size_t i = 0; i < slots.size() && !aborted; ++i) {
        Slot& slot = slots[i];
        const Inside at = InsideAt(slot, to);
        if (slot.state != SlotState::Idle) {
            if (at.inside) continue;
            // Stepped past its end: its local time reaches exactly the end. Jumped away: it stays where it was.
            const bool passedEnd = advancing && to >= slot.end;
            if (passedEnd && slot.node) slot.node->time = slot.node->Duration();
            // Set before the callback, so that a PauseClips reached from inside it finds the slot
            // idle and does not pause the clip twice.
            slot.state = SlotState::Idle;
            CallPause(slot, frame, passedEnd ? FrameData::Cause::ClipEnd : FrameData::Cause::ClipLeft);
            continue;
        }
        // A clip a step passes over whole is entered and played to its end in that evaluation, so that short
        // marker clips are never skipped.
        const bool startPassed = fromInclusive ? slot.start >= from : slot.start > from;
        if (!advancing || at.inside || !startPassed || to < slot.activeUntil || !slot.node) continue;
        if (!slot.node->Behaviour()) continue;
        const auto behaviour = slot.node->behaviour;
        FrameData entered = frame;
        entered.weight = slot.WeightAt(to);
        slot.node->time = 0.0;
        Guarded(*slot.node, "OnBehaviourPlay", [&] { behaviour->OnBehaviourPlay(*slot.node, entered); });
        if (aborted) return;
        slot.node->time = slot.node->Duration();
        CallPause(slot, frame, FrameData::Cause::ClipEnd);
    }
}

void TimelineGraph::EnterAndProcess(double to, const FrameData& frame)
{
    for (std::size_t i = 0; i < slots.size() && !aborted; ++i) {
        Slot& slot = slots[i];
        const Inside at = InsideAt(slot, to);
        if (!at.inside) continue;
        if (slot.node) slot.node->time = at.local;
        // PausedInside counts as entering too, so a resumed clip gets OnBehaviourPlay again before
        // its frame.
        const bool entering = slot.state != SlotState::Active;
        slot.state = SlotState::Active;
        if (!slot.node || !slot.node->Behaviour()) continue;
        const auto behaviour = slot.node->behaviour;
        FrameData processed = frame;
        processed.weight = slot.WeightAt(to);
        if (entering) {
            Guarded(*slot.node, "OnBehaviourPlay", [&] { behaviour->OnBehaviourPlay(*slot.node, processed); });
            if (aborted) return;
        }
        // The binding is asked of the director at each call and inside the guard, so a throw from
        // the lookup is logged like one from the behaviour.
        Guarded(*slot.node, "ProcessFrame", [&] { behaviour->ProcessFrame(*slot.node, processed, BindingOf(slot)); });
    }
}

void TimelineGraph::EvaluatePlaying(double to, double deltaTime, bool advancing, bool wrapped)
{
    if (destroyed) return;
    aborted = false;
    FrameData frame;
    frame.frameId = NextFrame();
    frame.deltaTime = deltaTime;
    // After Seek there is no earlier time to step from: clips left behind get ClipLeft, and those
    // jumped over are not played.
    const bool steps = advancing && lastValid;
    const double from = lastValid ? lastTime : to;
    const bool inclusive = lastInclusive;
    // In a timeline of 10, going from 9.8 to 0.3 becomes 9.8 to 10 and then 0 to 0.3. The second
    // part includes its start, so a marker at 0 is played on each lap.
    if (steps && wrapped) {
        // The end of the lap, then the start of the next one.
        Leave(from, inclusive, Root().Duration(), true, frame);
        if (aborted) return;
        Leave(0.0, true, to, true, frame);
    } else {
        Leave(from, inclusive, to, steps, frame);
    }
    if (aborted) return;
    EnterAndProcess(to, frame);
    lastTime = to;
    lastValid = true;
    lastInclusive = false;
}

void TimelineGraph::EvaluateStill(double time, double deltaTime)
{
    if (destroyed) return;
    aborted = false;
    FrameData frame;
    frame.frameId = NextFrame();
    frame.deltaTime = deltaTime;
    frame.evaluation = FrameData::Evaluation::Evaluate;
    // Slot states and the last time stay untouched, so a clip processed here still gets its
    // OnBehaviourPlay when playback reaches it.
    for (std::size_t i = 0; i < slots.size() && !aborted; ++i) {
        Slot& slot = slots[i];
        const Inside at = InsideAt(slot, time);
        if (!at.inside || !slot.node || !slot.node->Behaviour()) continue;
        slot.node->time = at.local;
        FrameData processed = frame;
        processed.weight = slot.WeightAt(time);
        const auto behaviour = slot.node->behaviour;
        Guarded(*slot.node, "ProcessFrame", [&] { behaviour->ProcessFrame(*slot.node, processed, BindingOf(slot)); });
    }
}

void TimelineGraph::PauseClips(FrameData::Cause cause)
{
    if (destroyed) return;
    // This clears the flag, so an Abort meant to end a running evaluation has to come after this
    // call. The loop below does not check it: one clip's callback cannot keep the others from
    // being told.
    aborted = false;
    FrameData frame;
    frame.frameId = NextFrame();
    const bool stopping = cause == FrameData::Cause::DirectorStopped;
    const double time = Root().Time();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.state == SlotState::Idle) continue;
        if (!stopping) {
            // A clip held at its end is frozen anyway; a pause there would read as its completion.
            if (slot.state != SlotState::Active || InsideAt(slot, time).held) continue;
            // Keeps a second pause from telling the clip again, while a later stop still reaches
            // it with DirectorStopped. A held clip stays Active instead, so it resumes without
            // another OnBehaviourPlay.
            slot.state = SlotState::PausedInside;
        } else {
            slot.state = SlotState::Idle;
        }
        CallPause(slot, frame, cause);
    }
}

void TimelineGraph::StopGraph()
{
    if (destroyed) return;
    // Goes by slots, so a node its asset made but did not hand back gets no OnGraphStop, though
    // DestroyNodes does reach it.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        TimelineNode* node = slots[i].node;
        if (!node || !node->Behaviour()) continue;
        const auto behaviour = node->behaviour;
        Guarded(*node, "OnGraphStop", [&] { behaviour->OnGraphStop(*node); });
    }
}

void TimelineGraph::DestroyNodes()
{
    if (destroyed) return;
    // Set before the callbacks, so a teardown that comes back here returns at once. The nodes
    // themselves stay allocated until the graph goes.
    destroyed = true;
    // By index over the nodes there now: a behaviour's teardown must not see nodes made after it.
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimelineNode& node = *nodes[i];
        const std::shared_ptr<PlayableBehaviour> behaviour = node.behaviour;
        if (behaviour) Guarded(node, "OnPlayableDestroy", [&] { behaviour->OnPlayableDestroy(node); });
    }
}

} // namespace Engine
