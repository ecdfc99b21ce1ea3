/*
 * Builds the board and carries out every change to its cells: obstacles, blocked columns, and
 * occupants placed, moved and taken off. Adding an occupant goes through Take and removing one
 * through Release, which write the cell with SetCell, so that the free-hex mask and the change
 * count follow, and then update the fine grid if there is one. An occupant carries its own
 * position, and removal looks for it there by default, so position and cells have to change
 * together. A move is a removal followed by an addition, with the freed cells recorded so that a
 * failure can be undone.
 */
#include "Game/Common/Hexes/HexBoard.h"

#include <stdexcept>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Game/Common/Hexes/Astar.h"
#include "Game/Common/Hexes/PathFindBoard.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

int CheckedSize(int value, const char* name)
{
    // Runs in the constructor's initializer list, so a negative size is refused before any cell is
    // allocated or the size is cast to an unsigned type.
    if (value < 0) throw ArgumentException(std::string("HexBoard: negative ") + name + " " + std::to_string(value));
    return value;
}

} // namespace

std::string_view ToString(HexState state)
{
    switch (state) {
    case HexState::Free:
        return "Free";
    case HexState::Occupied:
        return "Occupied";
    case HexState::Blocked:
        return "Blocked";
    }
    // Reached only by a value that is none of the enumerators, such as one made by a cast.
    return "Unknown";
}

HexBoard::HexBoard(int width, int height, bool withSmoothPathFinding, std::vector<Game::Position> occupiedHexes)
    : Width(CheckedSize(width, "width")), Height(CheckedSize(height, "height")), CenterPosition(width / 2, height / 2),
      occupiedHexes(std::move(occupiedHexes)), cellSearch(CellAstar::Fits(Width, Height))
{
    // The cells are laid out column by column, as IndexOf expects: with Height 8, (2, 3) is cell 2
    // * 8 + 3 = 19. Changing the order of these loops would break every lookup.
    board.reserve(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) board.push_back(Hex{HexState::Free, {x, y}, nullptr});
    MarkObstacles();

    if (withSmoothPathFinding) {
        // Width / 2 is an integer division: an 8 x 8 board gets a fine grid of 42 x 49, a 7 x 8
        // board one of 33 x 49.
        pathFindBoard = std::make_unique<Game::PathFindBoard>(9 * (Width / 2) + 6, 6 * Height + 1);
        // Obstacles outside the board have no fine cells of their own: the fine mapping of a negative column
        // would land on the fine cells of a real hex.
        for (Game::Position p : this->occupiedHexes)
            if (ValidCell(p)) pathFindBoard->SetOccupied(HexMath::MapFlatToPointly(p), PathFindFullOccupiedRadius);
    }
}

HexBoard::HexBoard(std::pair<int, int> size, bool withSmoothPathFinding, std::vector<Game::Position> occupiedHexes)
    : HexBoard(size.first, size.second, withSmoothPathFinding, std::move(occupiedHexes))
{
}

// Defined here, where Astar and PathFindBoard are complete types; the header only declares them,
// and the unique_ptr members need the full types to delete what they own.
HexBoard::~HexBoard() = default;

void HexBoard::MarkObstacles()
{
    // The state is written directly, not through SetCell, so the mask is rebuilt from nothing
    // below. The occupant stays null, which is what tells an obstacle from an occupied cell.
    // Listing a position twice changes nothing.
    for (Game::Position p : occupiedHexes)
        if (Hex* cell = ValidCell(p)) cell->State = HexState::Occupied;
    freeCells = 0;
    if (cellSearch)
        for (const Hex& cell : board)
            if (cell.IsFree()) freeCells |= CellAstar::Bit(cell.Position);
}

void HexBoard::Renew(std::vector<Game::Position> obstacles)
{
    Logger::Assert(!pathFindBoard, "HexBoard.Renew: a board with the fine grid is made anew");
    occupiedHexes = std::move(obstacles);
    // Occupants are dropped without being told: their own positions still name the old hexes. The
    // cells are also written past SetCell, so the change count is moved on by hand, once for the
    // whole renewal.
    for (Hex& cell : board) cell = cell.Free();
    ++cellChanges;
    MarkObstacles();
}

HexBoard::Hex* HexBoard::ValidCell(Game::Position p)
{
    Hex* cell = CellAt(p);
    return cell && cell->State != HexState::Blocked ? cell : nullptr;
}

void HexBoard::CheckColumn(int i, const char* operation) const
{
    if (i < 0 || i >= Width)
        throw IndexOutOfRangeException(std::string("HexBoard.") + operation + ": column " + std::to_string(i) +
                                       " is not on a board of width " + std::to_string(Width));
}

void HexBoard::BlockVerical(int i)
{
    // The check must come first: CellAt gives nullptr outside the board, and the loop dereferences
    // it unchecked.
    CheckColumn(i, "BlockVerical");
    for (int y = 0; y < Height; ++y) {
        Hex& cell = *CellAt({i, y});
        SetCell(cell, cell.Block());
    }
}

void HexBoard::UnblockVertical(int i)
{
    CheckColumn(i, "UnblockVertical");
    for (int y = 0; y < Height; ++y) {
        Hex& cell = *CellAt({i, y});
        SetCell(cell, cell.Unblock());
    }
}

void HexBoard::ForEachHex(const std::function<void(int, int, HexState)>& action) const
{
    // Each state is read just before its call, so a change the action makes to a later cell is
    // seen.
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) action(x, y, Cell({x, y}).State);
}

void HexBoard::PrintBoard() const
{
    std::string text = "==========BOARD==============\n";
    for (int x = 0; x < Width; ++x) {
        text += std::to_string(x) + ": ";
        for (int y = 0; y < Height; ++y) {
            text += ToString(Cell({x, y}).State);
            text += "; ";
        }
        text += "\n";
    }
    text += "=============================";
    Engine::Debug::Log(text);
}

// ---- occupants ----

void HexBoard::Take(Hex& cell, IHexPositionHolder& occupant, int radius)
{
    // The fine grid gets a disc of `radius` around the hex's fine cell. Release must be given the
    // same radius to lift that disc again.
    SetCell(cell, cell.Occupy(&occupant));
    if (pathFindBoard) pathFindBoard->SetOccupied(HexMath::MapFlatToPointly(cell.Position), radius);
}

bool HexBoard::Release(Hex& cell, const IHexPositionHolder& occupant, int radius, FreedCells* freed)
{
    // Only a cell holding this very occupant is freed, so an occupant that was overwritten by
    // ReplaceOccupant cannot clear its successor's cell.
    if (!cell.IsOccupied() || cell.Occupant != &occupant) return false;
    SetCell(cell, cell.Free());
    // Recorded before the fine grid is asked, because the cell is already free by then: if SetFree
    // answers false, the caller still has what it needs to restore it.
    if (freed) freed->push_back({cell.Position, radius});
    return pathFindBoard ? pathFindBoard->SetFree(HexMath::MapFlatToPointly(cell.Position), radius) : true;
}

bool HexBoard::CanBePlaced(const IHexPositionHolder& occupant) const
{
    const Game::Position anchor = occupant.HexPosition();
    if (!IsHexFree(anchor)) return false;
    if (!occupant.HasBoardHexes()) return true;
    // Neighbours off the board or blocked are not in this list, so a multi-hex occupant may stand
    // at the edge; only an occupied neighbour refuses it.
    for (Game::Position p : ValidNeighbourPositions(anchor))
        if (!IsHexFree(p)) return false;
    return true;
}

bool HexBoard::PlaceOccupant(IHexPositionHolder& occupant)
{
    // For a multi-hex occupant that cannot stand here, NearestFreePositionFor throws before the
    // position is set, so the occupant is left unchanged.
    if (!CanBePlaced(occupant)) occupant.SetHexPosition(NearestFreePositionFor(occupant));
    return AddOccupant(occupant);
}

bool HexBoard::AddOccupant(IHexPositionHolder& occupant)
{
    const Game::Position anchor = occupant.HexPosition();
    Hex* cell = ValidCell(anchor);
    if (!cell) return false;
    if (!occupant.HasBoardHexes()) {
        if (!cell->IsFree()) return false;
        Take(*cell, occupant, PathFindOccupiedRadius);
        return true;
    }
    // Tested before any cell is taken, so the exception leaves the board as it was. MoveOccupant
    // relies on this when it undoes a move.
    if (!HexMath::IsOdd(anchor.X)) throw NotImplementedException();
    if (!cell->IsFree()) return false;
    Take(*cell, occupant, PathFindFullOccupiedRadius);
    for (Game::Position offset : occupant.BoardHexes()) {
        Hex* part = ValidCell(anchor + offset);
        // Only the anchor has to be free. Further cells that are invalid or taken are passed over
        // and the occupant is still added.
        if (part && part->IsFree()) Take(*part, occupant, PathFindOccupiedRadius);
    }
    return true;
}

bool HexBoard::ReplaceOccupant(IHexPositionHolder& occupant)
{
    auto replace = [this, &occupant](Hex& cell, int radius) {
        const bool wasFree = cell.IsFree();
        SetCell(cell, cell.Occupy(&occupant));
        // A cell taken from someone else keeps the fine-grid disc that someone put there.
        if (wasFree && pathFindBoard) pathFindBoard->SetOccupied(HexMath::MapFlatToPointly(cell.Position), radius);
    };

    const Game::Position anchor = occupant.HexPosition();
    Hex* cell = ValidCell(anchor);
    if (!cell) return false;
    if (!occupant.HasBoardHexes()) {
        replace(*cell, PathFindOccupiedRadius);
        return true;
    }
    if (!HexMath::IsOdd(anchor.X)) throw NotImplementedException();
    replace(*cell, PathFindFullOccupiedRadius);
    for (Game::Position offset : occupant.BoardHexes()) {
        Hex* part = ValidCell(anchor + offset);
        if (!part) break;
        replace(*part, PathFindOccupiedRadius);
    }
    return true;
}

bool HexBoard::Remove(IHexPositionHolder& occupant, Game::Position position, FreedCells* freed)
{
    Hex* cell = ValidCell(position);
    if (!cell) return false;
    if (!occupant.HasBoardHexes()) return Release(*cell, occupant, PathFindOccupiedRadius, freed);
    // The anchor alone decides whether a multi-hex removal happens. The other cells are each
    // checked by Release, so those the occupant never got are left alone.
    if (!cell->IsOccupied() || cell->Occupant != &occupant) return false;
    Release(*cell, occupant, PathFindFullOccupiedRadius, freed);
    for (Game::Position offset : occupant.BoardHexes())
        if (Hex* part = ValidCell(position + offset)) Release(*part, occupant, PathFindOccupiedRadius, freed);
    return true;
}

void HexBoard::Restore(IHexPositionHolder& occupant, const FreedCells& freed)
{
    // The recorded cells came from ValidCell, so CellAt finds them. Each is taken with the radius
    // it was freed with, and cells the occupant did not hold stay untouched.
    freed.ForEach([&](const FreedCell& cell) { Take(*CellAt(cell.position), occupant, cell.radius); });
}

bool HexBoard::RemoveOccupant(IHexPositionHolder& occupant)
{
    return Remove(occupant, occupant.HexPosition(), nullptr);
}

bool HexBoard::RemoveOccupant(IHexPositionHolder& occupant, Game::Position position)
{
    return Remove(occupant, position, nullptr);
}

bool HexBoard::MoveOccupant(IHexPositionHolder& occupant, Game::Position position)
{
    const Game::Position from = occupant.HexPosition();
    Hex* const fromCell = ValidCell(from);
    Hex* const toCell = ValidCell(position);
    if (!fromCell || !toCell) return false;
    // A walk's step: a single-hex occupant onto a free hex of a board without the fine grid, whose removal cannot
    // be refused, so there is nothing to undo. The same cells change in the same order as below.
    if (!pathFindBoard && fromCell->IsOccupied() && fromCell->Occupant == &occupant && !occupant.HasBoardHexes() &&
        (toCell->IsFree() || toCell == fromCell)) {
        // Freeing comes before occupying, so a move onto the occupant's own hex ends with the cell
        // occupied. In the other order it would end free.
        SetCell(*fromCell, fromCell->Free());
        occupant.SetHexPosition(position);
        SetCell(*toCell, toCell->Occupy(&occupant));
        return true;
    }
    // The old cells are freed before the new ones are tested, so that a multi-hex occupant can
    // shift onto hexes it covers itself.
    FreedCells freed;
    if (!Remove(occupant, from, &freed)) {
        // A single-hex removal can report the fine grid's refusal after the cell was freed; put it back.
        Restore(occupant, freed);
        return false;
    }
    occupant.SetHexPosition(position);

    bool added = false;
    try {
        added = AddOccupant(occupant);
    } catch (...) {
        // Reached, for example, when a multi-hex occupant moves from column 3 to column 4:
        // AddOccupant refuses the even column, the occupant goes back to column 3 and the caller
        // still gets the exception.
        occupant.SetHexPosition(from);
        Restore(occupant, freed);
        throw;
    }
    if (added) return true;

    // The target was not free. Rather than leave the occupant off the board with a position naming someone
    // else's cell, undo the removal.
    logger.LogWarning("MoveOccupant: " + position.ToString() + " is not free; the occupant stays on " +
                      from.ToString());
    occupant.SetHexPosition(from);
    Restore(occupant, freed);
    return false;
}

Astar& HexBoard::PathFinder()
{
    // Made at the first general search and then kept for the board's lifetime.
    if (!astar) astar = std::make_unique<Astar>();
    return *astar;
}

CellAstar& HexBoard::CellPathFinder()
{
    // SearchTowards asks for this only when cellSearch is set, since CellAstar has room for 8 x 8
    // cells at most.
    if (!cellAstar) cellAstar.emplace(Width, Height);
    return *cellAstar;
}

} // namespace Game
