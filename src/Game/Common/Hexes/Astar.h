#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "Game/Common/Hexes/Position.h"
#include "Game/Extensions/MathUtils.h"

namespace Game {

// The open list of an A*: a binary min-heap in the first `size` entries of `array` (root at 0, children of i at
// 2i + 1 and 2i + 2) of nodes with a `total_cost` and a `path_cost`. Which of two equally good nodes comes out
// first is decided by these sift rules, and with it which path a search returns, so every search of the board
// sifts with this one heap. With a FixedCapacity the entries are held in place and the caller keeps the count
// within it; else they grow as needed.
template <class Node, std::size_t FixedCapacity = 0>
class AstarHeap {
public:
    // The room a growing heap takes at once, as Astar's node store.
    static constexpr std::size_t InitialNodes = 128;

    // a comes before b: a smaller total, or an equal total reached by a longer path.
    static bool Less(const Node& a, const Node& b)
    {
        return a.total_cost < b.total_cost || (a.total_cost == b.total_cost && a.path_cost > b.path_cost);
    }

    void Clear() { size = 0; }
    // Here, as PopInto, so that a search's loop inlines them.
    void Push(const Node& node)
    {
        if constexpr (FixedCapacity == 0)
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
    // The least node, or none when the heap is empty.
    std::optional<Node> Pop()
    {
        Node node;
        if (!PopInto(node)) return std::nullopt;
        return node;
    }
    // Pop without the copy into an optional: false, leaving `out` as it was, when the heap is empty.
    bool PopInto(Node& out)
    {
        if (size == 0) return false;
        out = array[0];
        --size;
        if (size == 0) return true;
        SiftDown(array[size]);
        return true;
    }
    int Size() const { return size; }

private:
    // Puts `moving` (the former last entry) into the hole the root left.
    void SiftDown(Node moving)
    {
        int index = 0;
        for (;;) {
            const int left = 2 * index + 1;
            const int right = left + 1;
            int taken = -1;
            if (left < size && Less(array[left], moving)) taken = left;
            if (right < size && Less(array[right], taken >= 0 ? array[taken] : moving)) taken = right;
            if (taken < 0) {
                array[index] = moving;
                return;
            }
            array[index] = array[taken];
            index = taken;
        }
    }

    using Storage = std::conditional_t<FixedCapacity == 0, std::vector<Node>, std::array<Node, FixedCapacity>>;

    int size = 0;
    Storage array = MakeStorage();

    static Storage MakeStorage()
    {
        if constexpr (FixedCapacity == 0)
            return std::vector<Node>(InitialNodes);
        else
            return Storage{};
    }
};

// A* over positions, parameterised by a neighbour function and an estimate; the goal is any position whose
// estimate is zero. Every step costs 1 while the estimates measure distances between hex centres, so the
// search leans towards the target rather than guaranteeing a shortest path. Among equally good nodes the
// heap's order (deeper first, then its own sift rules) decides which path comes out, so that order is fixed.
//
// The heap, the node store and the set of generated positions live in the object and are reused, so one
// Astar serves every search of its board. One search at a time.
class Astar {
public:
    // Room the heap and the node store take at once: a battle board's searches rarely need more, and a board
    // lives for one battle, so growing from nothing cost each battle a handful of allocations.
    static constexpr std::size_t InitialNodes = 128;

    Astar() { nodes.reserve(InitialNodes); }

    struct Node {
        Position state;
        float path_cost = 0.0f;
        float remaining_cost = 0.0f;
        float total_cost = 0.0f;
        // The node this one was reached from, as an index into the search's node store; -1 for the start.
        int parent = -1;
        // This node's own index in the node store.
        int index = 0;
    };

    using Heap = AstarHeap<Node>;

    using GetNeighbours = std::function<std::vector<Position>(Position)>;
    using EstimateCost = std::function<float(Position, Position)>;

    // The path from fromState towards toState: the start excluded, the goal included. Empty when the start is
    // already a goal and when no goal can be reached. getNeighbours(position) returns any range of positions,
    // enumerated once in its order; estimateCost(position, toState) must return exactly 0 at a goal.
    template <class Neighbours, class Estimate>
    std::vector<Position> Find(Neighbours&& getNeighbours, Estimate&& estimateCost, Position fromState,
                               Position toState);
    // The first position of the path Find would return, or none when that path is empty; it makes no list.
    template <class Neighbours, class Estimate>
    std::optional<Position> FindFirstStep(Neighbours&& getNeighbours, Estimate&& estimateCost, Position fromState,
                                          Position toState);

    // The same two searches with the neighbours handed over one at a time: forEachNeighbour(position, visit)
    // calls visit(next) for each neighbour in its order. The board's searches go this way, so that the scan of
    // the six hexes and the test of each against the search's set are one inlined loop without a list between.
    template <class ForEachNeighbour, class Estimate>
    std::vector<Position> FindVisiting(ForEachNeighbour&& forEachNeighbour, Estimate&& estimateCost, Position fromState,
                                       Position toState);
    template <class ForEachNeighbour, class Estimate>
    std::optional<Position> FindFirstStepVisiting(ForEachNeighbour&& forEachNeighbour, Estimate&& estimateCost,
                                                  Position fromState, Position toState);

private:
    // The positions generated in the current search, each marked with the number of the search that put it
    // there, so starting a search empties the set without touching it. Positions of a board up to
    // `DirectSide` hexes a side (every battle board) have a mark of their own; others go to open addressing over
    // a power-of-two table, which allocates nothing once it has grown to the board.
    class PositionSet {
    public:
        static constexpr int DirectSide = 16;

        void Clear();
        // Asked for every neighbour of every node: here, so that it is inlined.
        bool Contains(Position p) const
        {
            if (IsDirect(p)) return direct[DirectIndex(p)] == search;
            return !slots.empty() && slots[SlotOf(p)].search == search;
        }
        void Insert(Position p)
        {
            if (IsDirect(p)) {
                direct[DirectIndex(p)] = search;
                return;
            }
            InsertHashed(p);
        }

    private:
        static bool IsDirect(Position p)
        {
            return static_cast<unsigned>(p.X) < DirectSide && static_cast<unsigned>(p.Y) < DirectSide;
        }
        static std::size_t DirectIndex(Position p)
        {
            return static_cast<std::size_t>(p.X) * DirectSide + static_cast<std::size_t>(p.Y);
        }
        void InsertHashed(Position p);

        struct Slot {
            Position position;
            std::uint32_t search = 0;
        };
        std::size_t SlotOf(Position p) const
        {
            const auto x = static_cast<std::uint32_t>(p.X);
            const auto y = static_cast<std::uint32_t>(p.Y);
            std::uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
            h ^= h >> 15;
            const std::size_t mask = slots.size() - 1;
            std::size_t index = h & mask;
            while (slots[index].search == search && !(slots[index].position == p)) index = (index + 1) & mask;
            return index;
        }
        void Grow();

        std::array<std::uint32_t, DirectSide * DirectSide> direct{};
        std::vector<Slot> slots;
        std::size_t count = 0;
        std::uint32_t search = 1;
    };

    void Start(Position fromState, float estimate);
    // Asked for every new neighbour of every node: here, so that it is inlined.
    void Generate(const Node& from, Position state, float estimate)
    {
        Node node;
        node.state = state;
        node.path_cost = from.path_cost + 1.0f;
        node.remaining_cost = estimate;
        node.total_cost = node.path_cost + node.remaining_cost;
        node.parent = from.index;
        node.index = static_cast<int>(nodes.size());
        nodes.push_back(node);
        usedStates.Insert(state);
        heap.Push(node);
    }
    std::vector<Position> PathTo(const Node& node) const;
    std::optional<Position> FirstStepTo(const Node& node) const;
    // The goal node reached, or none.
    template <class ForEachNeighbour, class Estimate>
    std::optional<Node> Search(ForEachNeighbour&& forEachNeighbour, Estimate&& estimateCost, Position fromState,
                               Position toState);

    Heap heap;
    PositionSet usedStates;
    std::vector<Node> nodes;
};

template <class ForEachNeighbour, class Estimate>
std::optional<Astar::Node> Astar::Search(ForEachNeighbour&& forEachNeighbour, Estimate&& estimateCost,
                                         Position fromState, Position toState)
{
    Start(fromState, estimateCost(fromState, toState));
    Node current = nodes.front();
    for (;;) {
        if (MathUtils::IsEqual(current.remaining_cost, 0.0f)) return current;
        forEachNeighbour(current.state, [&](Position next) {
            if (!usedStates.Contains(next)) Generate(current, next, estimateCost(next, toState));
        });
        if (!heap.PopInto(current)) return std::nullopt;
    }
}

namespace AstarDetail {
// A neighbour function returning a range, as a visitor over it.
template <class Neighbours>
auto Visiting(Neighbours& getNeighbours)
{
    return [&getNeighbours](Position position, auto&& visit) {
        auto&& neighbours = getNeighbours(position);
        for (Position next : neighbours) visit(next);
    };
}
} // namespace AstarDetail

template <class Neighbours, class Estimate>
std::vector<Position> Astar::Find(Neighbours&& getNeighbours, Estimate&& estimateCost, Position fromState,
                                  Position toState)
{
    return FindVisiting(AstarDetail::Visiting(getNeighbours), estimateCost, fromState, toState);
}

template <class Neighbours, class Estimate>
std::optional<Position> Astar::FindFirstStep(Neighbours&& getNeighbours, Estimate&& estimateCost, Position fromState,
                                             Position toState)
{
    return FindFirstStepVisiting(AstarDetail::Visiting(getNeighbours), estimateCost, fromState, toState);
}

template <class ForEachNeighbour, class Estimate>
std::vector<Position> Astar::FindVisiting(ForEachNeighbour&& forEachNeighbour, Estimate&& estimateCost,
                                          Position fromState, Position toState)
{
    const std::optional<Node> goal = Search(forEachNeighbour, estimateCost, fromState, toState);
    if (!goal) return {};
    return PathTo(*goal);
}

template <class ForEachNeighbour, class Estimate>
std::optional<Position> Astar::FindFirstStepVisiting(ForEachNeighbour&& forEachNeighbour, Estimate&& estimateCost,
                                                     Position fromState, Position toState)
{
    const std::optional<Node> goal = Search(forEachNeighbour, estimateCost, fromState, toState);
    if (!goal) return std::nullopt;
    return FirstStepTo(*goal);
}

} // namespace Game
