#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Director;
class TimelineGraph;

// A node of a playing timeline's graph, with its own local time and duration in seconds. Valid while its
// graph exists: the graph goes when its director stops or is destroyed.
class TimelineNode {
public:
    TimelineNode(TimelineGraph& graph, double duration) : graph(&graph), duration(duration) {}
    TimelineNode(const TimelineNode&) = delete;
    TimelineNode& operator=(const TimelineNode&) = delete;

    TimelineGraph& Graph() const { return *graph; }
    double Time() const { return time; }
    void SetTime(double value) { time = value; }
    double Duration() const { return duration; }
    void SetDuration(double value) { duration = value; }

private:
    TimelineGraph* graph;
    double time = 0.0;
    double duration;
};

// What a director builds to play its timeline. Its root node (index 0) stands for the whole timeline: its
// time is the director's time and its duration the timeline's, as they were when play began.
class TimelineGraph {
public:
    TimelineGraph(Director& owner, double duration);
    TimelineGraph(const TimelineGraph&) = delete;
    TimelineGraph& operator=(const TimelineGraph&) = delete;

    Director& Owner() const { return *owner; }
    std::size_t RootCount() const { return roots.size(); }
    // Null past the last root.
    TimelineNode* GetRoot(std::size_t index) const { return index < roots.size() ? roots[index].get() : nullptr; }
    TimelineNode& Root() const { return *roots.front(); }

    // One evaluation at the nodes' current times.
    void Evaluate() { ++frameId; }
    // Counts the evaluations since the graph was built.
    std::uint64_t FrameId() const { return frameId; }

private:
    Director* owner;
    std::vector<std::unique_ptr<TimelineNode>> roots;
    std::uint64_t frameId = 0;
};

} // namespace Engine
