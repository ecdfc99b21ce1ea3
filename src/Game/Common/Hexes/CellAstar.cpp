#include "Game/Common/Hexes/CellAstar.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Game {

namespace {

// The neighbours of a hex of the 8 x 8 square, in the flat direction order. A board's hexes are a part of the
// square, so one table serves every board.
struct SquareNeighbours {
    std::array<std::int8_t, HexMath::NeighboursCount> cells{};
    int count = 0;
    CellAstar::Cells mask = 0;
};

constexpr std::array<SquareNeighbours, CellAstar::CellCount> MakeSquareNeighbours()
{
    constexpr int side = CellAstar::Side;
    std::array<SquareNeighbours, CellAstar::CellCount> square{};
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            SquareNeighbours& entry = square[static_cast<std::size_t>(x * side + y)];
            for (Position offset : HexMath::Flat::NeighbourOffsets(x)) {
                const Position next = Position{x, y} + offset;
                if (next.X < 0 || next.X >= side || next.Y < 0 || next.Y >= side) continue;
                entry.cells[static_cast<std::size_t>(entry.count++)] = static_cast<std::int8_t>(next.X * side + next.Y);
                entry.mask |= CellAstar::Bit(next);
            }
        }
    return square;
}

constexpr std::array<SquareNeighbours, CellAstar::CellCount> squareNeighbours = MakeSquareNeighbours();

} // namespace

CellAstar::CellAstar(int width, int height) : width(width), height(height)
{
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            boardCells |= Bit({x, y});
            centres[static_cast<std::size_t>(CellOf({x, y}))] = HexMath::Flat::ToPoint({x, y});
        }
}

CellAstar::Cells CellAstar::ReachOf(Position anchor, int distance) const
{
    const int cell = CellOf(anchor);
    if (distance == 0) return squareNeighbours[static_cast<std::size_t>(cell)].mask & boardCells;
    if (distance < 0) return 0;
    // Ring by ring: on a rectangle of hexes the steps between two of them never need to leave it, so the rings
    // of the square's neighbour table are the hex distance's.
    Cells within = Bit(anchor);
    Cells ring = within;
    for (int step = 0; step < distance && ring != 0; ++step) {
        Cells next = 0;
        for (Cells rest = ring; rest != 0; rest &= rest - 1)
            next |= squareNeighbours[static_cast<std::size_t>(std::countr_zero(rest))].mask;
        ring = next & ~within;
        within |= ring;
    }
    return within & boardCells;
}

int CellAstar::Search(Cells free, int from, Position anchor, int distance)
{
    const Cells reach = ReachOf(anchor, distance);
    // The goals are the hexes the estimate puts at zero: the reach and the anchor itself. Only free hexes are
    // entered after the start, so with no free goal and the start none, the search could only run out without
    // one (a target walled in by others, asked about again at every turn of the fighters that want it).
    const Cells goals = reach | Bit(anchor);
    const Cells freeGoals = goals & free & boardCells;
    const bool startIsGoal = ((goals >> from) & 1) != 0;
    if (freeGoals == 0 && !startIsGoal) return -1;
    // A walk mostly asks one or two hexes short of its goal, and every node but the goals has a total above what
    // such a goal's is: a step costs 1 and two hex centres lie at least 1.5 apart. A free goal next to a start
    // that is none has a total of 1, less than the start's estimate and the other neighbours' totals. The first
    // such goal pushed, the first in the neighbour order, rises to the top of the heap and stays there, equal goals
    // after it staying below: the search would take it at its first pop, as it is taken here without the heap.
    const SquareNeighbours& around = squareNeighbours[static_cast<std::size_t>(from)];
    if (!startIsGoal && (around.mask & freeGoals) != 0)
        for (int i = 0; i < around.count; ++i) {
            const int cell = around.cells[i];
            if (((freeGoals >> cell) & 1) == 0) continue;
            parents[cell] = static_cast<std::int8_t>(from);
            return cell;
        }
    const Engine::Vector2 anchorPoint = centres[static_cast<std::size_t>(CellOf(anchor))];
    const auto estimate = [&](int cell) {
        return (reach >> cell) & 1 ? 0.0f
                                   : Engine::Vector2::Distance(centres[static_cast<std::size_t>(cell)], anchorPoint);
    };
    const float startEstimate = estimate(from);
    // Two hexes short, no goal next to the start: the search pops the start's neighbour of the least total (the
    // start itself perhaps first, which adds nothing). When no other neighbour has that total, the heap's sift has
    // nothing to decide, and when a free goal stands next to that neighbour, that goal's total of 2 comes out
    // next, before the other neighbours (at least 2.5) and, with an estimate above 2, the start: again the first
    // such goal in the neighbour order.
    if (!startIsGoal && startEstimate > 2.0f) {
        const Cells entered = around.mask & free & boardCells;
        int best = -1;
        float bestTotal = 0.0f;
        bool alone = false;
        for (int i = 0; i < around.count; ++i) {
            const int cell = around.cells[i];
            if (((entered >> cell) & 1) == 0) continue;
            const float total = 1.0f + estimate(cell);
            if (best < 0 || total < bestTotal) {
                best = cell;
                bestTotal = total;
                alone = true;
            } else if (total == bestTotal) {
                alone = false;
            }
        }
        const SquareNeighbours* next = alone ? &squareNeighbours[static_cast<std::size_t>(best)] : nullptr;
        if (next && (next->mask & freeGoals) != 0)
            for (int i = 0; i < next->count; ++i) {
                const int cell = next->cells[i];
                if (((freeGoals >> cell) & 1) == 0) continue;
                parents[best] = static_cast<std::int8_t>(from);
                parents[cell] = static_cast<std::int8_t>(best);
                return cell;
            }
    }

    // As Astar: the start stays in the heap while it is expanded first.
    heap.Clear();
    Cells visited = Cells{1} << from;
    Node current{0.0f, startEstimate, startEstimate, from};
    heap.Push(current);
    for (;;) {
        // The estimate is zero exactly at the goals (the distance between two hex centres is none only from the
        // anchor to itself), so the general search's test of it is the goals' mask here.
        if ((goals >> current.cell) & 1) return current.cell;
        const Cells open = free & boardCells & ~visited;
        const SquareNeighbours& next = squareNeighbours[static_cast<std::size_t>(current.cell)];
        for (int i = 0; i < next.count; ++i) {
            const int cell = next.cells[i];
            if (((open >> cell) & 1) == 0) continue;
            Node node;
            node.cell = cell;
            node.path_cost = current.path_cost + 1.0f;
            node.remaining_cost = estimate(cell);
            node.total_cost = node.path_cost + node.remaining_cost;
            parents[cell] = static_cast<std::int8_t>(current.cell);
            visited |= Cells{1} << cell;
            heap.Push(node);
        }
        if (!heap.PopInto(current)) return -1;
    }
}

std::vector<Position> CellAstar::Path(Cells free, Position from, Position anchor, int distance)
{
    const int start = CellOf(from);
    const int goal = Search(free, start, anchor, distance);
    if (goal < 0) return {};
    std::size_t length = 0;
    for (int cell = goal; cell != start; cell = parents[cell]) ++length;
    std::vector<Position> path(length);
    for (int cell = goal; cell != start; cell = parents[cell]) path[--length] = PositionOf(cell);
    return path;
}

std::optional<Position> CellAstar::FirstStep(Cells free, Position from, Position anchor, int distance)
{
    const Question question{free, CellOf(from), CellOf(anchor), distance};
    if (lastQuestion == question) return lastStep;
    const int goal = Search(free, question.from, anchor, distance);
    std::optional<Position> step;
    if (goal >= 0 && goal != question.from) {
        int cell = goal;
        while (parents[cell] != question.from) cell = parents[cell];
        step = PositionOf(cell);
    }
    lastQuestion = question;
    lastStep = step;
    return step;
}

} // namespace Game
