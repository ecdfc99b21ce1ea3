/*
 * Records what a timeline does to its tracks, clips and nodes as text lines in one trace, so that
 * a test can compare the order of calls. A track hands its trace pointer to the clip assets it
 * makes, and an asset's CreatePlayable passes it on to a new behaviour, which writes a line for
 * each callback. Nothing here owns the trace, so it must outlive them. Set the track's trace
 * before adding clips, since an asset takes the pointer when it is made.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/Timeline/TimelineGraph.h"

namespace TestSupport {

using TimelineTrace = std::vector<std::string>;

inline const char* CauseName(Engine::FrameData::Cause cause)
{
    switch (cause) {
    case Engine::FrameData::Cause::Evaluation:
        return "";
    case Engine::FrameData::Cause::ClipEnd:
        return ",end";
    case Engine::FrameData::Cause::ClipLeft:
        return ",left";
    case Engine::FrameData::Cause::DirectorPaused:
        return ",paused";
    case Engine::FrameData::Cause::DirectorStopped:
        return ",stopped";
    }
    return "";
}

// Writes every sequencer callback it gets as "<tag>.<Callback>", with the node's local time where the callback
// carries a frame ("a.Play@0.25", "a.Pause@1.00,end"), and the frame ids it saw.
class RecordingBehaviour final : public Engine::PlayableBehaviour {
public:
    RecordingBehaviour(TimelineTrace& trace, std::string tag) : trace(&trace), tag(std::move(tag)) {}

    void OnGraphStart(Engine::TimelineNode&) override { Note("GraphStart"); }
    void OnGraphStop(Engine::TimelineNode&) override { Note("GraphStop"); }
    // The asset sets `inited` once CreateNode has returned, so a create callback that comes later
    // writes a different line.
    void OnPlayableCreate(Engine::TimelineNode&) override { Note(inited ? "Create(after init!)" : "Create"); }
    void OnPlayableDestroy(Engine::TimelineNode&) override { Note("Destroy"); }
    void OnBehaviourPlay(Engine::TimelineNode& node, const Engine::FrameData& frame) override
    {
        Note("Play", node, frame);
    }
    void OnBehaviourPause(Engine::TimelineNode& node, const Engine::FrameData& frame) override
    {
        Note("Pause", node, frame);
    }
    void ProcessFrame(Engine::TimelineNode& node, const Engine::FrameData& frame, Engine::Object* binding) override
    {
        lastBinding = binding;
        lastWeight = frame.weight;
        Note("Process", node, frame);
    }

    bool inited = false;
    // One id per callback that carries a frame, in call order; the other callbacks add none, so
    // indexes here do not match those of the trace.
    std::vector<std::uint64_t> frames;
    // Called after each line it writes, with the line.
    std::function<void(const std::string&)> onNote;
    Engine::Object* lastBinding = nullptr;
    float lastWeight = 1.0f;

private:
    void Note(const char* callback) { Write(tag + "." + callback); }
    void Note(const char* callback, Engine::TimelineNode& node, const Engine::FrameData& frame)
    {
        // Stored before the line is written, so `onNote` already finds this frame's id.
        frames.push_back(frame.frameId);
        Write(fmt::format("{}.{}@{:.2f}{}", tag, callback, node.Time(), CauseName(frame.cause)));
    }
    void Write(std::string line)
    {
        trace->push_back(line);
        // Gets the local string, not the trace's element, so the text stays valid if the callback
        // makes the trace grow.
        if (onNote) onNote(line);
    }

    TimelineTrace* trace;
    std::string tag;
};

// A clip kind that records: its node's behaviour records, and the asset notes when it sets the behaviour up.
class RecordingClipAsset final : public Engine::ClipAsset {
public:
    RecordingClipAsset(TimelineTrace* trace = nullptr, std::string tag = {}) : trace(trace), tag(std::move(tag)) {}

    // The copy writes to the same trace and starts with the weak references to behaviours this
    // asset has already made.
    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<RecordingClipAsset>(*this); }
    Engine::TimelineNode* CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject& owner,
                                         const Engine::TimelineClip& clip) override
    {
        // The behaviour takes the trace by reference, so a null one must not get past here.
        if (!trace) return nullptr;
        auto made = std::make_shared<RecordingBehaviour>(*trace, tag);
        // Clip length converted to the node's local time: a duration of 2 at time scale 1.5 gives
        // 3.
        Engine::TimelineNode* node = graph.CreateNode(made, clip.Duration() * clip.TimeScale());
        trace->push_back(tag + ".Init(" + std::string(owner.Name()) + ")");
        made->inited = true;
        behaviours.push_back(made);
        return node;
    }

    TimelineTrace* trace;
    std::string tag;
    // Gains an entry with each node made; being weak, it does not keep a behaviour alive, so
    // lock() may give null.
    std::vector<std::weak_ptr<RecordingBehaviour>> behaviours;
};

// A track of recording clips that notes its two hooks.
class RecordingTrack final : public Engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    static constexpr std::string_view kind = "Recording";
    std::string_view Kind() const override { return kind; }

    void OnGraphCreated(Engine::TimelineGraph&, Engine::GameObject& owner, int inputCount) override
    {
        if (trace)
            trace->push_back(Name() + ".Hook(" + std::string(owner.Name()) + "," + std::to_string(inputCount) + ")");
    }

    // A recording clip from `start` to `end` tagged `tag`.
    Engine::TimelineClip& Add(std::string tag, double start, double end)
    {
        Engine::TimelineClip& clip = CreateClip(std::make_shared<RecordingClipAsset>(trace, std::move(tag)));
        clip.SetStart(start);
        // The clip takes a length, not an end: from 1 to 3 sets 2.
        clip.SetDuration(end - start);
        return clip;
    }

    // While null, the hooks write nothing and newly added clips make no node.
    TimelineTrace* trace = nullptr;

protected:
    void OnClipCreated(Engine::TimelineClip& clip) override
    {
        if (trace)
            trace->push_back(Name() + ".ClipCreated(" + clip.DisplayName() +
                             ", on track: " + (clip.ParentTrack() == this ? "yes" : "no") + ")");
    }
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override
    {
        return std::make_shared<RecordingClipAsset>(trace, "default");
    }
    std::string DefaultClipName() const override { return "RecordingClip"; }
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override
    {
        auto copy = std::make_unique<RecordingTrack>(Name());
        // Without this the copy's hooks would be silent.
        copy->trace = trace;
        return copy;
    }
};

} // namespace TestSupport
