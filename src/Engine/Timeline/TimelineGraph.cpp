#include "Engine/Timeline/TimelineGraph.h"

namespace Engine {

TimelineGraph::TimelineGraph(Director& owner, double duration) : owner(&owner)
{
    roots.push_back(std::make_unique<TimelineNode>(*this, duration));
}

} // namespace Engine
