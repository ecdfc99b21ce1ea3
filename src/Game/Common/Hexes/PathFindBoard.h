#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/Common/Hexes/NeighbourPositions.h"
#include "Game/Common/Hexes/Position.h"

namespace Game {

class Astar;

// The fine path grid of a board: pointy hexes (HexMath::Pointly), three across each board hex, where every
// occupant blocks a small disc. Searches on it, straightened by PathAlignment, give the smooth walking lines
// of the world map. Cells are passable or not; there is no counting, so freeing a disc frees all of it, also
// where another occupant's disc overlaps.
class PathFindBoard {
public:
    // Discs are drawn from the ring tables of the pointy layout, which stop at distance 3.
    static constexpr int MaxCircleRadius = 3;

    PathFindBoard(int width, int height);
    ~PathFindBoard();
    PathFindBoard(const PathFindBoard&) = delete;
    PathFindBoard& operator=(const PathFindBoard&) = delete;

    const int Width;
    const int Height;

    bool InBoard(Position p) const { return p.X >= 0 && p.X < Width && p.Y >= 0 && p.Y < Height; }
    // Inside the grid and passable.
    bool IsPassable(Position p) const { return InBoard(p) && board[Index(p)]; }

    // The neighbours inside the grid, in the pointy direction order of the row's parity.
    NeighbourPositions Neighbours(Position p) const;
    NeighbourPositions NeighboursFree(Position p) const;
    // The ring at distance radius (0 to 3) inside the grid, in the order of the ring tables. Any other radius
    // raises NotImplementedException "PathFindBoard circle more than 3 radius".
    std::vector<Position> Circle(Position p, int radius) const;

    // Makes p and the rings 1 to radius around it impassable. False, changing nothing, when p is outside the
    // grid; a radius above 3 raises the error of Circle before any cell changes.
    bool SetOccupied(Position p, int radius);
    // The same, making the cells passable.
    bool SetFree(Position p, int radius);

    // The walking line from one fine cell to another as cell centres in fine-cell units, the start excluded;
    // straightened by PathAlignment when optimize is set. Empty when the start is the goal or it is walled off.
    std::vector<Engine::Vector2> FindPath(Position from, Position to, bool optimize);

    // Removes the cells a straight walk can skip: first the corners of gentle (60 degree) turns, then, pass
    // after pass until nothing changes, every cell in line with the cells before and after it. The first and
    // the last cells always stay; paths of fewer than three cells come back unchanged.
    static std::vector<Position> PathAlignment(const std::vector<Position>& path);

private:
    int Index(Position p) const { return p.X * Height + p.Y; }
    bool SetDisc(Position p, int radius, bool passable);

    std::vector<bool> board;
    std::unique_ptr<Astar> astar;
};

} // namespace Game
