#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/Common/Hexes/Astar.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Common/Hexes/Position.h"

namespace Game {

// The board's search for a board of at most 8 x 8 hexes (every battle and room board) towards a target on one
// of them: node for node and tie for tie the search Astar makes with the board's free neighbours and its reach
// estimate (zero where the target counts as reached, else the distance between the hex centres), with each hex a
// bit of one word. The hex (x, y) is the bit x * 8 + y. What it spares is the work around the order, not the
// order: the neighbours read from one table of the 8 x 8 square, the free and the visited hexes tested as masks,
// the goal worked out once per search as a mask, and the last first step kept while the free hexes and the
// question stay the same (a fighter with no way through asks again at every turn until someone moves).
class CellAstar {
public:
    using Cells = std::uint64_t;
    static constexpr int Side = 8;
    static constexpr int CellCount = Side * Side;

    static bool Fits(int width, int height) { return width >= 0 && height >= 0 && width <= Side && height <= Side; }
    // The bit of a hex of the board.
    static constexpr Cells Bit(Position p) { return Cells{1} << (p.X * Side + p.Y); }

    CellAstar(int width, int height);

    bool Contains(Position p) const
    {
        return static_cast<unsigned>(p.X) < static_cast<unsigned>(width) &&
               static_cast<unsigned>(p.Y) < static_cast<unsigned>(height);
    }
    // The board's hexes from which `anchor` (a hex of the board) counts as reached: its neighbours for distance 0,
    // else the hexes within distance of it (none for a negative distance).
    Cells ReachOf(Position anchor, int distance) const;

    // The path over the hexes of `free` from `from` towards `anchor` (both hexes of the board), as
    // Astar::Find returns it: the start excluded, empty when the start is a goal or no goal can be reached.
    std::vector<Position> Path(Cells free, Position from, Position anchor, int distance);
    // Its first hex, or none for an empty path.
    std::optional<Position> FirstStep(Cells free, Position from, Position anchor, int distance);

private:
    struct Node {
        float path_cost;
        float remaining_cost;
        float total_cost;
        int cell;
    };
    struct Question {
        Cells free;
        int from;
        int anchor;
        int distance;
        bool operator==(const Question&) const = default;
    };

    static constexpr int CellOf(Position p) { return p.X * Side + p.Y; }
    static Position PositionOf(int cell) { return {cell / Side, cell % Side}; }
    // The goal's cell, or -1 when none can be reached; parents then leads back to the start.
    int Search(Cells free, int from, Position anchor, int distance);

    int width;
    int height;
    Cells boardCells = 0;
    // The hex centres of the board's cells (the others are never read).
    std::array<Engine::Vector2, CellCount> centres;
    // The cell each generated cell was reached from.
    std::array<std::int8_t, CellCount> parents;
    // Every cell is generated at most once, the start included.
    AstarHeap<Node, CellCount> heap;
    std::optional<Question> lastQuestion;
    std::optional<Position> lastStep;
};

} // namespace Game
