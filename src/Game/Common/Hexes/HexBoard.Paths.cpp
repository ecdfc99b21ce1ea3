// Searches over the board's free hexes and the smooth walking line on the fine grid.
#include <stdexcept>

#include "Game/Common/Hexes/Astar.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/PathFindBoard.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

float HexBoard::findPathToNeighbourEstimateCost(Game::Position p, Game::Position t)
{
    return IsNeighbour(p, t) ? 0.0f : Distance(p, t);
}

std::vector<Game::Position> HexBoard::FindPathToNeighbour(Game::Position from, Game::Position to)
{
    return PathFinder().Find([this](Game::Position p) { return FreeNeighbourPositions(p); },
                             &HexBoard::findPathToNeighbourEstimateCost, from, to);
}

std::vector<Game::Position> HexBoard::FindPathToNeighbour(Game::Position from, const IHexPositionHolder& target)
{
    if (!target.HasBoardHexes()) return FindPathToNeighbour(from, target.HexPosition());
    const std::vector<Game::Position> covered = OccupiedPositions(target);
    auto estimate = [&covered](Game::Position p, Game::Position t) {
        for (Game::Position q : covered)
            if (IsNeighbour(p, q)) return 0.0f;
        return Distance(p, t);
    };
    return PathFinder().Find([this](Game::Position p) { return FreeNeighbourPositions(p); }, estimate, from,
                             target.HexPosition());
}

std::vector<Game::Position> HexBoard::FindPathToDistance(Game::Position from, Game::Position to, int distance)
{
    auto estimate = [distance](Game::Position p, Game::Position t) {
        return HexDistance(p, t) <= distance ? 0.0f : Distance(p, t);
    };
    return PathFinder().Find([this](Game::Position p) { return FreeNeighbourPositions(p); }, estimate, from, to);
}

std::vector<Game::Position> HexBoard::FindPathToDistance(Game::Position from, const IHexPositionHolder& target,
                                                         int distance)
{
    if (!target.HasBoardHexes()) return FindPathToDistance(from, target.HexPosition(), distance);
    const std::vector<Game::Position> covered = OccupiedPositions(target);
    auto estimate = [&covered, distance](Game::Position p, Game::Position t) {
        for (Game::Position q : covered)
            if (HexDistance(p, q) <= distance) return 0.0f;
        return Distance(p, t);
    };
    return PathFinder().Find([this](Game::Position p) { return FreeNeighbourPositions(p); }, estimate, from,
                             target.HexPosition());
}

bool HexBoard::CheckPathToNeighbour(const std::vector<Game::Position>& path, Game::Position to) const
{
    return !path.empty() && IsNeighbour(path.back(), to) && IsHexFree(path.front());
}

std::vector<Engine::Vector2> HexBoard::FindSmoothPath(Game::Position from, Game::Position to, bool optimize)
{
    // Checked before anything is lifted off the board, so that a misuse cannot leave the walker removed.
    if (!pathFindBoard)
        throw InvalidOperationException("HexBoard.FindSmoothPath: the board was built without smooth path finding");
    const Hex& start = Cell(from);
    if (start.State == HexState::Blocked || !IsHexFree(to)) return {};

    // The walker's own disc blocks the fine cells around its start; lift it off for the search and put it back
    // on exactly the cells it held, whatever happens.
    IHexPositionHolder* walker = start.IsOccupied() ? start.Occupant : nullptr;
    FreedCells freed;
    if (walker) Remove(*walker, walker->HexPosition(), &freed);
    struct PutBack {
        HexBoard& board;
        IHexPositionHolder* walker;
        const FreedCells& freed;
        ~PutBack()
        {
            if (walker) board.Restore(*walker, freed);
        }
    } putBack{*this, walker, freed};

    return pathFindBoard->FindPath(HexMath::MapFlatToPointly(from), HexMath::MapFlatToPointly(to), optimize);
}

} // namespace Game
