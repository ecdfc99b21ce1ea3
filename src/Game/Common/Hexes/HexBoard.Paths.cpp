// Searches over the board's free hexes and the smooth walking line on the fine grid.
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "Game/Common/Hexes/Astar.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Common/Hexes/PathFindBoard.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

// Zero on a hex from which the target is reached (next to it, or within the distance), else the distance to
// the target's anchor; a multi-hex target is reached from any of its hexes.
struct ReachEstimate {
    std::span<const Game::Position> covered; // empty: the anchor alone
    int distance;                            // 0: next to
    // The search asks every estimate towards the same anchor: its centre is worked out once.
    Game::Position anchor;
    Engine::Vector2 anchorPoint = HexMath::Flat::ToPoint(anchor);

    bool Reaches(Game::Position p, Game::Position q) const
    {
        return distance == 0 ? HexBoard::IsNeighbour(p, q) : HexBoard::HexDistance(p, q) <= distance;
    }
    float Distance(Game::Position p, Game::Position t) const
    {
        return Engine::Vector2::Distance(HexMath::Flat::ToPoint(p),
                                         t == anchor ? anchorPoint : HexMath::Flat::ToPoint(t));
    }
    float operator()(Game::Position p, Game::Position t) const
    {
        if (covered.empty()) return Reaches(p, t) ? 0.0f : Distance(p, t);
        for (Game::Position q : covered)
            if (Reaches(p, q)) return 0.0f;
        return Distance(p, t);
    }
};

std::vector<Game::Position> CoveredHexes(const IHexPositionHolder& target)
{
    return target.HasBoardHexes() ? HexBoard::OccupiedPositions(target) : std::vector<Game::Position>{};
}

} // namespace

float HexBoard::findPathToNeighbourEstimateCost(Game::Position p, Game::Position t)
{
    return ReachEstimate{{}, 0, t}(p, t);
}

template <class Result>
Result HexBoard::SearchTowards(Game::Position from, const IHexPositionHolder* target, Game::Position to, int distance)
{
    constexpr bool firstStep = std::is_same_v<Result, std::optional<Game::Position>>;
    // Nearly every search: a board of at most 8 x 8 hexes and a single-hex target standing on it.
    if (cellSearch && (!target || !target->HasBoardHexes())) {
        CellAstar& search = CellPathFinder();
        if (search.Contains(from) && search.Contains(to)) {
            if constexpr (firstStep)
                return search.FirstStep(freeCells, from, to, distance);
            else
                return search.Path(freeCells, from, to, distance);
        }
    }
    return SearchInGeneral<Result>(from, target, to, distance);
}

template <class Result>
Result HexBoard::SearchInGeneral(Game::Position from, const IHexPositionHolder* target, Game::Position to, int distance)
{
    constexpr bool firstStep = std::is_same_v<Result, std::optional<Game::Position>>;
    const std::vector<Game::Position> covered = target ? CoveredHexes(*target) : std::vector<Game::Position>{};
    const ReachEstimate estimate{covered, distance, to};
    // The free neighbours in FreeNeighbourPositions' order, straight to the search.
    const auto neighbours = [this](Game::Position p, auto&& visit) {
        for (Game::Position offset : HexMath::Flat::NeighbourOffsets(p.X))
            if (IsHexFree(p + offset)) visit(p + offset);
    };
    if constexpr (firstStep)
        return PathFinder().FindFirstStepVisiting(neighbours, estimate, from, to);
    else
        return PathFinder().FindVisiting(neighbours, estimate, from, to);
}

std::vector<Game::Position> HexBoard::FindPathToNeighbour(Game::Position from, Game::Position to)
{
    return SearchTowards<std::vector<Game::Position>>(from, nullptr, to, 0);
}

std::vector<Game::Position> HexBoard::FindPathToNeighbour(Game::Position from, const IHexPositionHolder& target)
{
    return SearchTowards<std::vector<Game::Position>>(from, &target, target.HexPosition(), 0);
}

std::vector<Game::Position> HexBoard::FindPathToDistance(Game::Position from, Game::Position to, int distance)
{
    return SearchTowards<std::vector<Game::Position>>(from, nullptr, to, distance);
}

std::vector<Game::Position> HexBoard::FindPathToDistance(Game::Position from, const IHexPositionHolder& target,
                                                         int distance)
{
    return SearchTowards<std::vector<Game::Position>>(from, &target, target.HexPosition(), distance);
}

std::optional<Game::Position> HexBoard::FirstStepToNeighbour(Game::Position from, const IHexPositionHolder& target)
{
    return SearchTowards<std::optional<Game::Position>>(from, &target, target.HexPosition(), 0);
}

std::optional<Game::Position> HexBoard::FirstStepToDistance(Game::Position from, const IHexPositionHolder& target,
                                                            int distance)
{
    return SearchTowards<std::optional<Game::Position>>(from, &target, target.HexPosition(), distance);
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
