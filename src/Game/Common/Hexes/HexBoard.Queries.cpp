// The board's read-only questions: neighbourhoods, rings, free positions and distances.
#include <algorithm>
#include <limits>

#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

constexpr const char* MultiHexNeighboursError = "Occupant with BoardHexes not implemented Neighbours";
constexpr const char* MultiHexNearestFreeError = "NearestFreePositionFor not implemented for Big occupants";

// Direction indices of the flat layout, in the order the legs of a ring are walked from its left-upper corner.
constexpr int RingLegs[] = {1 /*RightUp*/, 2 /*RightDown*/, 3 /*Down*/, 4 /*LeftDown*/, 5 /*LeftUp*/, 0 /*Up*/};

// The generator is taken by value, so it moves into this coroutine's frame and the inner walk
// lives as long as the outer one that reads from it.
Generator<Position> PositionsOf(Generator<HexBoard::Hex> cells)
{
    for (const HexBoard::Hex& cell : cells) co_yield cell.Position;
}

} // namespace

// ---- neighbourhoods ----

Generator<HexBoard::Hex> HexBoard::NeighbourCells(Game::Position p) const
{
    // Cell answers Hex::Null for a position outside the board, and that hex is Blocked, so the one
    // state test drops both off-board and blocked neighbours. At a corner of the board fewer than
    // six cells come out, still in direction order.
    for (int direction = 0; direction < HexMath::NeighboursCount; ++direction) {
        const Hex& cell = Cell(p + HexMath::Flat::NeighbourOffsets(p.X)[direction]);
        if (cell.State != HexState::Blocked) co_yield cell;
    }
}

Generator<Game::Position> HexBoard::FreePositions(Generator<Hex> cells) const
{
    for (const Hex& cell : cells)
        if (cell.IsFree()) co_yield cell.Position;
}

Generator<IHexPositionHolder*> HexBoard::DistinctOccupants(Generator<Hex> cells) const
{
    std::vector<IHexPositionHolder*> seen;
    // A multi-hex occupant can fill several of the cells, hence the list of those already given.
    // Obstacles carry a null occupant and are matched like any other pointer: cells holding A,
    // null, A, null give A, null. A caller must be ready for that null.
    for (const Hex& cell : cells) {
        if (!cell.IsOccupied() || std::find(seen.begin(), seen.end(), cell.Occupant) != seen.end()) continue;
        seen.push_back(cell.Occupant);
        co_yield cell.Occupant;
    }
}

NeighbourPositions HexBoard::ValidNeighbourPositions(Game::Position p) const
{
    NeighbourPositions result;
    for (Game::Position offset : HexMath::Flat::NeighbourOffsets(p.X))
        if (InBoard(p + offset)) result.push_back(p + offset);
    return result;
}

NeighbourPositions HexBoard::NeighboursOfSingle(const IHexPositionHolder& occupant) const
{
    // A multi-hex occupant is refused here, which is how FilterNeighbours and FilterNotNeighbours
    // come to throw for one before they look at their items.
    if (occupant.HasBoardHexes()) throw NotImplementedException(MultiHexNeighboursError);
    return ValidNeighbourPositions(occupant.HexPosition());
}

Generator<HexBoard::Hex> HexBoard::NeighboursHexes(Game::Position p) const
{
    return NeighbourCells(p);
}

Generator<HexBoard::Hex> HexBoard::NeighboursHexes(const IHexPositionHolder& occupant) const
{
    // The ring at distance 1 is the multi-hex occupant's own body, so what surrounds it starts at
    // distance 2.
    if (occupant.HasBoardHexes()) return CircleInternal(occupant.HexPosition(), 2);
    return NeighbourCells(occupant.HexPosition());
}

Generator<Game::Position> HexBoard::Neighbours(Game::Position p) const
{
    return PositionsOf(NeighbourCells(p));
}

Generator<Game::Position> HexBoard::Neighbours(const IHexPositionHolder& occupant) const
{
    // This is a plain function that returns a generator, not a coroutine, so the exception is
    // raised at the call and the occupant's position is read then, not at the first step of the
    // enumeration.
    if (occupant.HasBoardHexes()) throw NotImplementedException(MultiHexNeighboursError);
    return Neighbours(occupant.HexPosition());
}

std::vector<Game::Position> HexBoard::OccupiedPositions(const IHexPositionHolder& occupant)
{
    const Game::Position anchor = occupant.HexPosition();
    std::vector<Game::Position> result{anchor};
    if (!occupant.HasBoardHexes()) return result;
    // The offsets are added without a board check, so an occupant near the edge can list positions
    // that are off the board. Callers that need a cell must test for one.
    for (Game::Position offset : occupant.BoardHexes()) result.push_back(anchor + offset);
    return result;
}

Generator<Game::Position> HexBoard::Circle(Game::Position p, int radius) const
{
    // CircleInternal with radius 1 would visit the same six hexes, but beginning at LeftUp;
    // Neighbours keeps the order that begins at Up.
    if (radius == 1) return Neighbours(p);
    return PositionsOf(CircleInternal(p, radius));
}

Generator<HexBoard::Hex> HexBoard::CircleInternal(Game::Position p, int radius) const
{
    // The walk goes `radius` steps left-up to a corner, then along six legs of `radius` steps
    // each, so radius 2 looks at 12 positions. The last step only leads back to the corner, which
    // was given first. Radius 0 gives nothing.
    Game::Position current = p;
    for (int step = 0; step < radius; ++step) current = HexMath::Flat::LeftUpHex(current);
    for (int direction : RingLegs) {
        for (int step = 0; step < radius; ++step) {
            const Hex& cell = Cell(current);
            if (cell.State != HexState::Blocked) co_yield cell;
            // The step is taken even when the cell was skipped, so a ring partly off the board is
            // still walked to its end. The offsets depend on the column and must be looked up anew
            // from the current hex.
            current = current + HexMath::Flat::NeighbourOffsets(current.X)[direction];
        }
    }
}

Generator<Game::Position> HexBoard::NeighboursFree(Game::Position p) const
{
    return FreePositions(NeighbourCells(p));
}

Generator<Game::Position> HexBoard::NeighboursFree(const IHexPositionHolder& occupant) const
{
    if (occupant.HasBoardHexes()) throw NotImplementedException(MultiHexNeighboursError);
    return FreePositions(NeighbourCells(occupant.HexPosition()));
}

Generator<Game::Position> HexBoard::CircleFree(Game::Position p, int radius) const
{
    if (radius == 1) return FreePositions(NeighbourCells(p));
    return FreePositions(CircleInternal(p, radius));
}

std::optional<Game::Position> HexBoard::NearestNeighbour(Game::Position p, Game::Position from) const
{
    std::optional<Game::Position> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Game::Position candidate : FreeNeighbourPositions(p)) {
        const float distance = HexMath::Flat::PointsDistance(candidate, from);
        // The strict comparison keeps the earlier of equal candidates: distances 2.0, 1.5, 1.5
        // give the second. Without a free neighbour the result stays empty.
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Generator<IHexPositionHolder*> HexBoard::NeighboursOccupants(Game::Position p) const
{
    return DistinctOccupants(NeighbourCells(p));
}

bool HexBoard::IsNeighbours(const IHexPositionHolder& o1, const IHexPositionHolder& o2) const
{
    const IHexPositionHolder* single = &o1;
    const IHexPositionHolder* other = &o2;
    // After this, `single` is the occupant that covers one hex, and only `other` may cover
    // several.
    if (o1.HasBoardHexes()) {
        Logger::Assert(!o2.HasBoardHexes(), "HexBoard.IsNeighbours: both occupants cover several hexes");
        std::swap(single, other);
    }
    const Game::Position p = single->HexPosition();
    const bool otherSingle = !other->HasBoardHexes();
    // Two fighters on the board (nearly every question): the neighbourhood test of the square's table on a
    // valid cell is the search among the valid neighbours.
    if (otherSingle && HexMath::Flat::InSquare(p) && HexMath::Flat::InSquare(other->HexPosition()))
        return InBoard(other->HexPosition()) && IsNeighbour(p, other->HexPosition());
    // Reached for a multi-hex `other`, or when a position lies outside the table's square. One
    // covered hex among the valid neighbours is enough.
    const NeighbourPositions around = ValidNeighbourPositions(p);
    if (otherSingle) return around.Contains(other->HexPosition());
    for (Game::Position p : OccupiedPositions(*other))
        if (around.Contains(p)) return true;
    return false;
}

// ---- free positions ----

Game::Position HexBoard::SearchFreeAround(Game::Position p) const
{
    // p itself is never tested. Within a ring the first free hex in walking order wins, not the
    // one whose centre is closest.
    const NeighbourPositions free = FreeNeighbourPositions(p);
    if (!free.empty()) return free[0];
    // On an 8 x 5 board the radii tried are 2 to 5. If all fail, the answer (0, 0) looks like a
    // real hex, so a caller has to check that it is free, as AddOccupant does.
    for (int radius = 2; radius - 1 < Width && radius - 1 < Height; ++radius)
        for (const Hex& cell : CircleInternal(p, radius))
            if (cell.IsFree()) return cell.Position;
    return Game::Position::Zero;
}

Game::Position HexBoard::NearestFreePosition(Game::Position p) const
{
    if (IsHexFree(p)) return p;
    return SearchFreeAround(p);
}

Game::Position HexBoard::NearestFreePositionFor(const IHexPositionHolder& occupant) const
{
    return NearestFreePositionFor(occupant, occupant.HexPosition());
}

Game::Position HexBoard::NearestFreePositionFor(const IHexPositionHolder& occupant, Game::Position position) const
{
    if (occupant.HasBoardHexes()) throw NotImplementedException(MultiHexNearestFreeError);
    return SearchFreeAround(position);
}

std::optional<Game::Position> HexBoard::PushBackPosition(Game::Position from, Game::Position to) const
{
    const Game::Position back = BackPosition(from, to);
    // The hex behind may be off the board; Hex::Null is not free, so that case gives none just as
    // an occupied or blocked hex does.
    if (!IsHexFree(back)) return std::nullopt;
    return back;
}

// ---- distances ----

int HexBoard::HexDistance(Game::Position p1, const IHexPositionHolder& occupant)
{
    if (!occupant.HasBoardHexes()) return HexDistance(p1, occupant.HexPosition());
    // The list holds at least the anchor, so the starting maximum is always replaced. Covered
    // hexes at distances 3, 2 and 4 give 2.
    int nearest = std::numeric_limits<int>::max();
    for (Game::Position p : OccupiedPositions(occupant)) nearest = std::min(nearest, HexDistance(p1, p));
    return nearest;
}

float HexBoard::Distance(Game::Position p1, const IHexPositionHolder& occupant)
{
    if (occupant.HasBoardHexes()) throw NotImplementedException();
    return Distance(p1, occupant.HexPosition());
}

} // namespace Game
