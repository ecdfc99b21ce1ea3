#include "Game/Common/Hexes/Astar.h"

#include <algorithm>

namespace Game {

void Astar::Heap::Push(const Node& node)
{
    if (static_cast<int>(array.size()) < size + 1) array.resize(2 * static_cast<std::size_t>(size + 1));
    int index = size;
    while (index != 0) {
        const int parent = (index + 1) / 2 - 1;
        if (!Less(node, array[parent])) break;
        array[index] = array[parent];
        index = parent;
    }
    array[index] = node;
    ++size;
}

std::optional<Astar::Node> Astar::Heap::Pop()
{
    if (size == 0) return std::nullopt;
    const Node result = array[0];
    --size;
    if (size == 0) return result;

    const Node moving = array[size];
    int index = 0;
    for (;;) {
        const int left = 2 * index + 1;
        const int right = left + 1;
        int taken = -1;
        if (left < size && Less(array[left], moving)) taken = left;
        if (right < size && Less(array[right], taken >= 0 ? array[taken] : moving)) taken = right;
        if (taken < 0) {
            array[index] = moving;
            break;
        }
        array[index] = array[taken];
        index = taken;
    }
    return result;
}

void Astar::Start(Position fromState, float estimate)
{
    heap.Clear();
    usedStates.clear();
    nodes.clear();
    nodes.push_back(Node{fromState, 0.0f, estimate, estimate, -1, 0});
    heap.Push(nodes.front());
    usedStates.insert(fromState);
}

void Astar::Generate(const Node& from, Position state, float estimate)
{
    Node node;
    node.state = state;
    node.path_cost = from.path_cost + 1.0f;
    node.remaining_cost = estimate;
    node.total_cost = node.path_cost + node.remaining_cost;
    node.parent = from.index;
    node.index = static_cast<int>(nodes.size());
    nodes.push_back(node);
    usedStates.insert(state);
    heap.Push(node);
}

std::vector<Position> Astar::PathTo(const Node& node) const
{
    std::vector<Position> path;
    for (int index = node.index; nodes[index].parent >= 0; index = nodes[index].parent)
        path.push_back(nodes[index].state);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Game
