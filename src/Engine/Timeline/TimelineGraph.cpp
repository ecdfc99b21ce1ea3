#include "Engine/Timeline/TimelineGraph.h"

namespace Engine {

TimelineGraph::TimelineGraph(Director& owner, double duration) : owner(&owner)
{
    roots.push_back(std::make_unique<TimelineNode>(*this, duration));
}

TimelineGraph::~TimelineGraph() = default;

TimelineNode* TimelineGraph::CreateNode(std::shared_ptr<PlayableBehaviour> behaviour, double duration)
{
    nodes.push_back(std::make_unique<TimelineNode>(*this, duration, std::move(behaviour)));
    TimelineNode* node = nodes.back().get();
    if (PlayableBehaviour* made = node->Behaviour()) made->OnPlayableCreate(*node);
    return node;
}

void TimelineGraph::AddClip(const TimelineClip& clip, const TrackAsset& track, TimelineNode* node)
{
    slots.push_back({&clip, &track, node});
    if (node) node->clip = &clip;
}

void TimelineGraph::DestroyNodes()
{
    if (destroyed) return;
    destroyed = true;
    // By index over the nodes there now: a behaviour's teardown must not see nodes made after it.
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimelineNode& node = *nodes[i];
        // Held: the callback may drop the last other hold on its behaviour.
        const std::shared_ptr<PlayableBehaviour> behaviour = node.behaviour;
        if (behaviour) behaviour->OnPlayableDestroy(node);
    }
}

} // namespace Engine
