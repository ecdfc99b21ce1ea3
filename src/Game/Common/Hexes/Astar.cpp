/*
 * Holds the parts of the search that do not depend on its callables: the reset before each search,
 * the set of generated positions, and the walk back over parent indices from a goal.
 */
#include "Game/Common/Hexes/Astar.h"

#include <utility>

namespace Game {

void Astar::PositionSet::Clear()
{
    count = 0;
    // A new number makes all old marks stale at once. Zero means never marked, so it is skipped
    // when the counter wraps.
    if (++search != 0) return;
    // The search numbers went round: forget the old marks for good.
    for (Slot& slot : slots) slot.search = 0;
    direct.fill(0);
    search = 1;
}

void Astar::PositionSet::InsertHashed(Position p)
{
    // At most half full, so SlotOf's probing always meets a free slot and ends: with 32 of 64
    // taken, the table doubles first.
    if ((count + 1) * 2 > slots.size()) Grow();
    Slot& slot = slots[SlotOf(p)];
    if (slot.search == search) return;
    slot.position = p;
    slot.search = search;
    ++count;
}

void Astar::PositionSet::Grow()
{
    const std::size_t size = slots.empty() ? 64 : slots.size() * 2;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
    count = 0;
    for (const Slot& slot : old)
        if (slot.search == search) InsertHashed(slot.position);
}

void Astar::Start(Position fromState, float estimate)
{
    heap.Clear();
    usedStates.Clear();
    nodes.clear();
    nodes.push_back(Node{fromState, 0.0f, estimate, estimate, -1, 0});
    heap.Push(nodes.front());
    usedStates.Insert(fromState);
}

std::vector<Position> Astar::PathTo(const Node& node) const
{
    // Walked twice, to size the path first: it is then filled from its end in one allocation.
    std::size_t length = 0;
    for (int index = node.index; nodes[index].parent >= 0; index = nodes[index].parent) ++length;
    std::vector<Position> path(length);
    for (int index = node.index; nodes[index].parent >= 0; index = nodes[index].parent)
        path[--length] = nodes[index].state;
    return path;
}

std::optional<Position> Astar::FirstStepTo(const Node& node) const
{
    if (nodes[node.index].parent < 0) return std::nullopt;
    // Stops one node after the start: for the chain 0, 4, 9 it moves from 9 to 4.
    int index = node.index;
    while (nodes[nodes[index].parent].parent >= 0) index = nodes[index].parent;
    return nodes[index].state;
}

} // namespace Game
