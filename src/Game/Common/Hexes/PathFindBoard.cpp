/*
 * Keeps a grid of passable and blocked cells and turns searches over it into walking lines. Discs
 * of cells are blocked or freed ring by ring in one flat array, and a search asks that array about
 * neighbours while it runs, so occupants have to be entered before FindPath is called. The cells
 * found may be thinned by PathAlignment and are turned into points last.
 */
#include "Game/Common/Hexes/PathFindBoard.h"

#include <list>
#include <stdexcept>
#include <string>

#include "Game/Common/Hexes/Astar.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

constexpr const char* CircleRadiusError = "PathFindBoard circle more than 3 radius";

// Called from the initialiser list for Width and Height, which are initialised before the cell
// array, so a negative size throws before the cast to size_t could turn it into a huge cell count.
int CheckedSize(int value, const char* name)
{
    if (value < 0)
        throw ArgumentException(std::string("PathFindBoard: negative ") + name + " " + std::to_string(value));
    return value;
}

} // namespace

PathFindBoard::PathFindBoard(int width, int height)
    : Width(CheckedSize(width, "width")), Height(CheckedSize(height, "height")),
      board(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), true)
{
}

// Defaulted here because deleting through unique_ptr needs the full Astar type, which the header
// only forward-declares.
PathFindBoard::~PathFindBoard() = default;

NeighbourPositions PathFindBoard::Neighbours(Position p) const
{
    NeighbourPositions result;
    for (Position offset : HexMath::Pointly::NeighboursOffsets(p.Y)) {
        const Position n = p + offset;
        if (InBoard(n)) result.push_back(n);
    }
    return result;
}

NeighbourPositions PathFindBoard::NeighboursFree(Position p) const
{
    NeighbourPositions result;
    for (Position offset : HexMath::Pointly::NeighboursOffsets(p.Y)) {
        const Position n = p + offset;
        if (IsPassable(n)) result.push_back(n);
    }
    return result;
}

// Radius 0 gives an empty list, not p itself, which is why SetDisc writes the centre cell
// separately.
std::vector<Position> PathFindBoard::Circle(Position p, int radius) const
{
    std::vector<Position> result;
    auto keep = [&](const auto& offsets) {
        for (Position offset : offsets) {
            const Position n = p + offset;
            if (InBoard(n)) result.push_back(n);
        }
    };
    switch (radius) {
    case 0:
        break;
    case 1:
        keep(HexMath::Pointly::NeighboursOffsets(p.Y));
        break;
    case 2:
        keep(HexMath::Pointly::Circle2Offsets(p.Y));
        break;
    case 3:
        keep(HexMath::Pointly::Circle3Offsets(p.Y));
        break;
    default:
        throw NotImplementedException(CircleRadiusError);
    }
    return result;
}

bool PathFindBoard::SetDisc(Position p, int radius, bool passable)
{
    // Index does no range check: with Height 10, (0, 10) would give 10, the slot of (1, 0).
    if (!InBoard(p)) return false;
    // Checked first so that a refused disc leaves no partial trace.
    if (radius > MaxCircleRadius) throw NotImplementedException(CircleRadiusError);
    board[Index(p)] = passable;
    // Circle drops cells outside the grid, so a disc at the border is cut off there.
    for (int ring = 1; ring <= radius; ++ring)
        for (Position cell : Circle(p, ring)) board[Index(cell)] = passable;
    return true;
}

bool PathFindBoard::SetOccupied(Position p, int radius)
{
    return SetDisc(p, radius, false);
}

bool PathFindBoard::SetFree(Position p, int radius)
{
    return SetDisc(p, radius, true);
}

std::vector<Engine::Vector2> PathFindBoard::FindPath(Position from, Position to, bool optimize)
{
    // Made on the first search and kept for the later ones.
    if (!astar) astar = std::make_unique<Astar>();
    std::vector<Position> cells =
        astar->Find([this](Position p) { return NeighboursFree(p); },
                    [](Position p, Position goal) { return HexMath::Pointly::PointsDistance(p, goal); }, from, to);
    if (optimize) cells = PathAlignment(cells);
    std::vector<Engine::Vector2> points;
    points.reserve(cells.size());
    for (Position cell : cells) points.push_back(HexMath::Pointly::ToPoint(cell));
    return points;
}

std::vector<Position> PathFindBoard::PathAlignment(const std::vector<Position>& path)
{
    if (path.size() < 3) return path;
    std::list<Position> cells(path.begin(), path.end());

    // Corner pass. With a the direction from a cell back to its predecessor and b the one on to its
    // successor, an odd a + b is a straight pass or a sharp turn, an even one a gentle turn whose corner can
    // be cut. After a cut the successor is not examined.
    for (auto it = std::next(cells.begin()); it != cells.end() && std::next(it) != cells.end();) {
        // For example, back 0 and on 3 add up to 3, a straight cell left to the line passes; back
        // 0 and on 2 add up to 2, and the cell is cut.
        const int a = HexMath::Pointly::DirectionBetweenHexes(*it, *std::prev(it));
        const int b = HexMath::Pointly::DirectionBetweenHexes(*it, *std::next(it));
        if (HexMath::IsOdd(a + b)) {
            ++it;
            continue;
        }
        // The successor's new predecessor is no longer adjacent to it. Stepping past it keeps both
        // direction lookups on cells that were neighbours in the input.
        it = cells.erase(it);
        ++it;
    }

    // Line passes, until one removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        for (auto it = std::next(cells.begin()); it != cells.end() && std::next(it) != cells.end();) {
            if (!HexMath::Pointly::IsInLine(*std::prev(it), *it, *std::next(it))) {
                ++it;
                continue;
            }
            // The cell after a removed one is skipped, hence the repeated passes: of A B C D E in
            // one line, the first pass removes B and D, the second C.
            it = cells.erase(it);
            ++it;
            removed = true;
        }
    }
    return {cells.begin(), cells.end()};
}

} // namespace Game
