#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Game/Common/Generator.h"
#include "Game/Common/Hexes/CellAstar.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Common/Hexes/IHexPositionHolder.h"
#include "Game/Common/Hexes/NeighbourPositions.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Utils/Logger.h"

namespace Game {

class Astar;
class PathFindBoard;

enum class HexState { Free = 0, Occupied = 1, Blocked = 2 };

std::string_view ToString(HexState state);

// A rectangle of Width x Height hexes in the flat layout, each free, occupied or blocked. It answers where
// occupants stand, what is around a hex, where the nearest free hex is, and finds paths over free hexes;
// with smooth path finding it keeps a fine path grid (PathFindBoard) in step with its occupants.
//
// A cell is valid when it is inside the board and not blocked. Positions outside the board or on blocked
// cells are never errors: queries answer false or none, or skip them.
//
// A multi-hex occupant is treated as its anchor plus the six hexes around it: placing checks the anchor's
// neighbours, its neighbourhood is the ring at distance 2, and its anchor must stand in an odd column.
//
// Sequence queries (Generator) are lazy: each cell is read when the enumeration reaches it, so a caller that
// changes the board while enumerating sees the change. The board must outlive the enumeration.
class HexBoard {
public:
    // One cell. Its operations return a changed copy.
    struct Hex {
        // The answer for a position outside the board.
        static const Hex Null;

        HexState State = HexState::Free;
        Game::Position Position;
        IHexPositionHolder* Occupant = nullptr;

        Hex Occupy(IHexPositionHolder* occupant) const { return {HexState::Occupied, Position, occupant}; }
        Hex Free() const { return {HexState::Free, Position, nullptr}; }
        // Keeps the occupant, so that unblocking gives the cell back to it.
        Hex Block() const { return {HexState::Blocked, Position, Occupant}; }
        Hex Unblock() const { return {Occupant ? HexState::Occupied : HexState::Free, Position, Occupant}; }
        bool IsFree() const { return State == HexState::Free; }
        bool IsOccupied() const { return State == HexState::Occupied; }
    };

    static constexpr int PathFindOccupiedRadius = 2;
    static constexpr int PathFindFullOccupiedRadius = 3;

    // occupiedHexes are taken as occupied without an occupant (obstacles); listed positions outside the board
    // mark nothing. withSmoothPathFinding adds the fine path grid for smooth walking.
    HexBoard(int width, int height, bool withSmoothPathFinding = false, std::vector<Game::Position> occupiedHexes = {});
    HexBoard(std::pair<int, int> size, bool withSmoothPathFinding = false,
             std::vector<Game::Position> occupiedHexes = {});
    ~HexBoard();
    HexBoard(const HexBoard&) = delete;
    HexBoard& operator=(const HexBoard&) = delete;

    const int Width;
    const int Height;
    const Game::Position CenterPosition;

    // The fine path grid, or none.
    Game::PathFindBoard* PathFindBoard() const { return pathFindBoard.get(); }
    const std::vector<Game::Position>& OccupiedHexes() const { return occupiedHexes; }
    // The board as its constructor leaves it with these obstacles: every other hex free, no occupant. Its search
    // tables depend on its size alone and stay, so that a series fights one battle after another on one board.
    // A board with the fine grid is made anew instead (asserted).
    void Renew(std::vector<Game::Position> obstacles);

    // Blocks every cell of column i, keeping its occupant; the fine grid is not touched. i must be a column of
    // the board (std::out_of_range otherwise).
    // kept-name: BlockVerical, spelled so on purpose.
    void BlockVerical(int i);
    // Gives every cell of column i back to its occupant, or frees it.
    void UnblockVertical(int i);
    // action(X, Y, state) for every cell, columns outermost.
    void ForEachHex(const std::function<void(int, int, HexState)>& action) const;
    // The board's states, one line per column, to the engine's debug log.
    void PrintBoard() const;

    // ---- single cells ----

    bool InBoard(Game::Position p) const { return Cell(p).State != HexState::Blocked; }
    bool IsHexFree(Game::Position p) const { return Cell(p).IsFree(); }
    // The occupant of a valid occupied cell, else none (also for an obstacle cell). Inline: the neighbour
    // queries of the targeting ask it for each of six hexes.
    IHexPositionHolder* GetOccupant(Game::Position p) const
    {
        const Hex& cell = Cell(p);
        return cell.IsOccupied() ? cell.Occupant : nullptr;
    }
    // Moves on at every change of a cell (an occupant placed, moved or taken off, an obstacle): while it stands,
    // whatever was read off the cells reads the same.
    std::uint32_t CellChanges() const { return cellChanges; }

    // ---- occupants ----

    bool CanBePlaced(const IHexPositionHolder& occupant) const;
    // Adds the occupant at its hex when it can stand there, else moves it to the nearest free hex first.
    bool PlaceOccupant(IHexPositionHolder& occupant);
    // Takes the occupant's free cell (and, for a multi-hex occupant, each of its further cells that is valid
    // and free). A multi-hex occupant anchored in an even column raises NotImplementedException.
    bool AddOccupant(IHexPositionHolder& occupant);
    // Takes the occupant's valid cell whatever it held (another occupant is overwritten).
    bool ReplaceOccupant(IHexPositionHolder& occupant);
    // Frees the cells at the occupant's hex (or at position) that hold this very occupant.
    bool RemoveOccupant(IHexPositionHolder& occupant);
    bool RemoveOccupant(IHexPositionHolder& occupant, Game::Position position);
    // Moves the occupant to position. When the move cannot complete the occupant stays where it was, on the
    // board and with its old position, and the result is false.
    bool MoveOccupant(IHexPositionHolder& occupant, Game::Position position);

    // ---- neighbourhoods, in the flat direction order Up, RightUp, RightDown, Down, LeftDown, LeftUp ----

    Generator<Hex> NeighboursHexes(Game::Position p) const;
    // The ring at distance 2 for a multi-hex occupant, else the neighbours of its hex.
    Generator<Hex> NeighboursHexes(const IHexPositionHolder& occupant) const;
    Generator<Game::Position> Neighbours(Game::Position p) const;
    // A multi-hex occupant raises NotImplementedException at the call.
    Generator<Game::Position> Neighbours(const IHexPositionHolder& occupant) const;
    // The anchor, then anchor + each offset; just the hex of a single-hex occupant.
    static std::vector<Game::Position> OccupiedPositions(const IHexPositionHolder& occupant);
    // Neighbours for radius 1, else the ring at distance radius.
    Generator<Game::Position> Circle(Game::Position p, int radius) const;
    // The valid cells of the ring at distance radius, walked from its left-upper corner.
    Generator<Hex> CircleInternal(Game::Position p, int radius) const;
    Generator<Game::Position> NeighboursFree(Game::Position p) const;
    Generator<Game::Position> NeighboursFree(const IHexPositionHolder& occupant) const;
    Generator<Game::Position> CircleFree(Game::Position p, int radius) const;
    // The free neighbour of p whose centre is nearest to the centre of from; ties keep neighbour order.
    std::optional<Game::Position> NearestNeighbour(Game::Position p, Game::Position from) const;
    // The occupants of the occupied neighbour cells, each once; an obstacle cell gives one nullptr.
    Generator<IHexPositionHolder*> NeighboursOccupants(Game::Position p) const;
    template <class T>
    Generator<T*> NeighboursOccupants(Game::Position p) const;
    template <class T>
    Generator<T*> NeighboursOccupants(const IHexPositionHolder& occupant) const;
    static bool IsNeighbour(Game::Position p1, Game::Position p2) { return HexMath::Flat::IsNeighbours(p1, p2); }
    // Whether the two touch; at most one of them may cover several hexes (Logger::Assert otherwise).
    bool IsNeighbours(const IHexPositionHolder& o1, const IHexPositionHolder& o2) const;
    // The items (pointers to occupants) whose hex lies among Neighbours(position), in input order. Only the
    // anchor of a multi-hex item counts.
    template <class Range>
    auto FilterNeighbours(const IHexPositionHolder& position, const Range& occupants) const;
    template <class Range>
    auto FilterNotNeighbours(const IHexPositionHolder& position, const Range& occupants) const;
    // The occupants of type T ring by ring up to radius, repeats kept; nothing for radius <= 0.
    template <class T>
    Generator<T*> OccupantsInRadius(Game::Position p, int radius) const;

    // ---- free positions ----

    // p when free, else the first free hex of its neighbours, then of the rings 2, 3, ... up to the smaller
    // board side; (0, 0) when none is found.
    Game::Position NearestFreePosition(Game::Position p) const;
    // The same search around the occupant's hex (or position) without testing the start itself. A multi-hex
    // occupant raises NotImplementedException.
    Game::Position NearestFreePositionFor(const IHexPositionHolder& occupant) const;
    Game::Position NearestFreePositionFor(const IHexPositionHolder& occupant, Game::Position position) const;
    // The hex behind `to` seen from `from`, when it is valid and free.
    std::optional<Game::Position> PushBackPosition(Game::Position from, Game::Position to) const;
    static Game::Position BackPosition(Game::Position from, Game::Position to)
    {
        return HexMath::Flat::BackPosition(from, to);
    }

    // ---- distances ----

    static int HexDistance(Game::Position p1, Game::Position p2) { return HexMath::Flat::HexDistance(p1, p2); }
    // To the nearest hex a multi-hex occupant covers.
    static int HexDistance(Game::Position p1, const IHexPositionHolder& occupant);
    static float Distance(Game::Position p1, Game::Position p2) { return HexMath::Flat::PointsDistance(p1, p2); }
    // A multi-hex occupant raises NotImplementedException.
    static float Distance(Game::Position p1, const IHexPositionHolder& occupant);
    // Items (pointers to occupants) by ascending distance from `from`; equal distances keep input order.
    template <class Range>
    static auto SortByHexDistance(const IHexPositionHolder& from, const Range& items);
    template <class Range>
    static auto SortByDistance(const IHexPositionHolder& from, const Range& items);

    // ---- paths over free hexes (occupied hexes, the target's included, are never entered) ----

    // To a hex next to `to` (or next to any hex of a multi-hex target).
    std::vector<Game::Position> FindPathToNeighbour(Game::Position from, Game::Position to);
    std::vector<Game::Position> FindPathToNeighbour(Game::Position from, const IHexPositionHolder& target);
    // To a hex within distance of `to` (or of any hex of a multi-hex target).
    std::vector<Game::Position> FindPathToDistance(Game::Position from, Game::Position to, int distance);
    std::vector<Game::Position> FindPathToDistance(Game::Position from, const IHexPositionHolder& target, int distance);
    // The first hex of the path the search of the same name would return, or none for an empty path; these make
    // no list, for a walker that takes one step and searches again.
    std::optional<Game::Position> FirstStepToNeighbour(Game::Position from, const IHexPositionHolder& target);
    std::optional<Game::Position> FirstStepToDistance(Game::Position from, const IHexPositionHolder& target,
                                                      int distance);
    bool CheckPathToNeighbour(const std::vector<Game::Position>& path, Game::Position to) const;
    // A smooth line between two board hexes on the fine grid, as points in fine-cell units. An occupant
    // standing on `from` is lifted off the board for the search. Needs the fine grid (std::logic_error
    // otherwise).
    std::vector<Engine::Vector2> FindSmoothPath(Game::Position from, Game::Position to, bool optimize);

private:
    static inline Logger& logger = Logger::Create("HexBoard");

    // A cell freed by a removal, kept so that a removal can be undone exactly.
    struct FreedCell {
        Game::Position position;
        int radius;
    };

    // The cells one removal frees, in order. A single-hex occupant frees one and a multi-hex one seven, so
    // they are held in place: a move happens at every step of a walk. Only a larger occupant spills over.
    class FreedCells {
    public:
        void push_back(FreedCell cell)
        {
            if (count < held.size())
                held[count++] = cell;
            else
                spilled.push_back(cell);
        }
        template <class Action>
        void ForEach(Action&& action) const
        {
            for (std::size_t i = 0; i < count; ++i) action(held[i]);
            for (const FreedCell& cell : spilled) action(cell);
        }

    private:
        std::array<FreedCell, 1 + HexMath::NeighboursCount> held{};
        std::size_t count = 0;
        std::vector<FreedCell> spilled;
    };

    static float findPathToNeighbourEstimateCost(Game::Position p, Game::Position t);

    // The cell, or Hex::Null outside the board. These four are asked for every hex a search looks at: here, so
    // that they are inlined.
    const Hex& Cell(Game::Position p) const { return Contains(p) ? board[IndexOf(p)] : Hex::Null; }
    bool Contains(Game::Position p) const { return p.X >= 0 && p.X < Width && p.Y >= 0 && p.Y < Height; }
    std::size_t IndexOf(Game::Position p) const
    {
        return static_cast<std::size_t>(p.X) * static_cast<std::size_t>(Height) + static_cast<std::size_t>(p.Y);
    }
    // The cell, or nullptr outside the board.
    Hex* CellAt(Game::Position p) { return Contains(p) ? &board[IndexOf(p)] : nullptr; }
    // The cell when valid, else nullptr.
    Hex* ValidCell(Game::Position p);
    void CheckColumn(int i, const char* operation) const;

    void Take(Hex& cell, IHexPositionHolder& occupant, int radius);
    bool Release(Hex& cell, const IHexPositionHolder& occupant, int radius, FreedCells* freed);
    // Every change of a cell goes through here, so that the free hexes' mask follows it.
    void SetCell(Hex& cell, const Hex& value)
    {
        cell = value;
        ++cellChanges;
        if (!cellSearch) return;
        const CellAstar::Cells bit = CellAstar::Bit(cell.Position);
        freeCells = cell.IsFree() ? freeCells | bit : freeCells & ~bit;
    }
    bool Remove(IHexPositionHolder& occupant, Game::Position position, FreedCells* freed);
    void Restore(IHexPositionHolder& occupant, const FreedCells& freed);

    Generator<Hex> NeighbourCells(Game::Position p) const;
    Generator<Game::Position> FreePositions(Generator<Hex> cells) const;
    Generator<IHexPositionHolder*> DistinctOccupants(Generator<Hex> cells) const;
    template <class T>
    static Generator<T*> OfType(Generator<IHexPositionHolder*> occupants);
    NeighbourPositions ValidNeighbourPositions(Game::Position p) const;
    // The valid neighbours of a single-hex occupant; a multi-hex one has none defined.
    NeighbourPositions NeighboursOfSingle(const IHexPositionHolder& occupant) const;
    // Asked for every node a search expands: here, so that it is inlined.
    NeighbourPositions FreeNeighbourPositions(Game::Position p) const
    {
        NeighbourPositions result;
        for (Game::Position offset : HexMath::Flat::NeighbourOffsets(p.X))
            if (IsHexFree(p + offset)) result.push_back(p + offset);
        return result;
    }
    Game::Position SearchFreeAround(Game::Position p) const;
    // Marks the obstacles on cells that are all free and works out the free hexes' mask.
    void MarkObstacles();
    Astar& PathFinder();
    CellAstar& CellPathFinder();
    // One search towards `to`, or towards any hex of a multi-hex target: the whole path or its first step.
    template <class Result>
    Result SearchTowards(Game::Position from, const IHexPositionHolder* target, Game::Position to, int distance);
    // The search of a multi-hex target, of a larger board or off the board: out of line, so that a walk's search on
    // the cells saves no registers and takes no room on the stack for it.
    template <class Result>
    [[gnu::noinline]] Result SearchInGeneral(Game::Position from, const IHexPositionHolder* target, Game::Position to,
                                             int distance);

    std::vector<Hex> board;
    std::unique_ptr<Game::PathFindBoard> pathFindBoard;
    std::vector<Game::Position> occupiedHexes;
    std::unique_ptr<Astar> astar;
    // A board of at most 8 x 8 hexes keeps its free hexes as bits too, for the searches of CellAstar, which is
    // made at the first of them.
    bool cellSearch;
    CellAstar::Cells freeCells = 0;
    std::uint32_t cellChanges = 0;
    std::optional<CellAstar> cellAstar;
};

inline constexpr HexBoard::Hex HexBoard::Hex::Null{HexState::Blocked, Game::Position{-1, -1}, nullptr};

// ---- templates ----

namespace HexBoardDetail {

// Items of the occupant lists are pointers (raw or smart) to occupants.
template <class Item>
const IHexPositionHolder& HolderOf(const Item& item)
{
    return *item;
}

template <class Range>
using ItemsOf = std::vector<std::ranges::range_value_t<Range>>;

} // namespace HexBoardDetail

template <class T>
Generator<T*> HexBoard::OfType(Generator<IHexPositionHolder*> occupants)
{
    for (IHexPositionHolder* occupant : occupants)
        if (T* typed = dynamic_cast<T*>(occupant)) co_yield typed;
}

template <class T>
Generator<T*> HexBoard::NeighboursOccupants(Game::Position p) const
{
    return OfType<T>(NeighboursOccupants(p));
}

// Not a coroutine itself: the occupant is read at the call, so a temporary one cannot dangle.
template <class T>
Generator<T*> HexBoard::NeighboursOccupants(const IHexPositionHolder& occupant) const
{
    return OfType<T>(DistinctOccupants(NeighboursHexes(occupant)));
}

template <class T>
Generator<T*> HexBoard::OccupantsInRadius(Game::Position p, int radius) const
{
    if (radius <= 0) co_return;
    for (const Hex& cell : NeighboursHexes(p))
        if (cell.IsOccupied())
            if (T* typed = dynamic_cast<T*>(cell.Occupant)) co_yield typed;
    for (int ring = 2; ring <= radius; ++ring)
        for (const Hex& cell : CircleInternal(p, ring))
            if (cell.IsOccupied())
                if (T* typed = dynamic_cast<T*>(cell.Occupant)) co_yield typed;
}

template <class Range>
auto HexBoard::FilterNeighbours(const IHexPositionHolder& position, const Range& occupants) const
{
    const NeighbourPositions around = NeighboursOfSingle(position);
    HexBoardDetail::ItemsOf<Range> result;
    for (const auto& item : occupants)
        if (around.Contains(HexBoardDetail::HolderOf(item).HexPosition())) result.push_back(item);
    return result;
}

template <class Range>
auto HexBoard::FilterNotNeighbours(const IHexPositionHolder& position, const Range& occupants) const
{
    const NeighbourPositions around = NeighboursOfSingle(position);
    HexBoardDetail::ItemsOf<Range> result;
    for (const auto& item : occupants)
        if (!around.Contains(HexBoardDetail::HolderOf(item).HexPosition())) result.push_back(item);
    return result;
}

template <class Range>
auto HexBoard::SortByHexDistance(const IHexPositionHolder& from, const Range& items)
{
    using Item = std::ranges::range_value_t<Range>;
    std::vector<std::pair<int, Item>> keyed;
    for (const auto& item : items)
        keyed.emplace_back(HexDistance(from.HexPosition(), HexBoardDetail::HolderOf(item)), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    HexBoardDetail::ItemsOf<Range> result;
    for (auto& [key, item] : keyed) result.push_back(std::move(item));
    return result;
}

template <class Range>
auto HexBoard::SortByDistance(const IHexPositionHolder& from, const Range& items)
{
    using Item = std::ranges::range_value_t<Range>;
    std::vector<std::pair<float, Item>> keyed;
    for (const auto& item : items)
        keyed.emplace_back(Distance(from.HexPosition(), HexBoardDetail::HolderOf(item)), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    HexBoardDetail::ItemsOf<Range> result;
    for (auto& [key, item] : keyed) result.push_back(std::move(item));
    return result;
}

} // namespace Game
