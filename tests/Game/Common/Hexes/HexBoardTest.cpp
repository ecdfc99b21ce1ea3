/*
 * Checks the hex board: which cells are free, taken or blocked, who stands on them, and what the
 * neighbour, ring, distance and path queries answer. Occupants carry their own position and the
 * cells point back at them, so many tests compare both sides after a success and after a refusal.
 * Refused changes are compared through a text snapshot of the whole board, or of the fine grid.
 * Occupants covering several hexes follow rules of their own and are refused by some of the
 * queries. The last group checks that the optional fine grid follows the cells.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/PathFindBoard.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"
#include "TestOccupant.h"

using Game::HexBoard;
using Game::HexMath;
using Game::HexState;
using Game::IHexPositionHolder;
using Game::Position;
using TestSupport::OtherOccupant;
using TestSupport::Snapshot;
using TestSupport::TestOccupant;

namespace {

// The offsets of a multi-hex occupant anchored in an odd column: all six neighbours of the anchor.
std::vector<Position> AroundOddAnchor()
{
    // These offsets hold for odd columns only. In an even column the slanting neighbours lie one
    // row higher: (1, 1), (1, 0), (-1, 0) and (-1, 1).
    return {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
}

class HexBoardTest : public ::testing::Test {
protected:
    HexBoard board{7, 7};
};

} // namespace

// ---- construction, blocking and printing ----

TEST(HexBoardConstructionTest, ObstaclesAreOccupiedWithoutOccupant)
{
    // The second obstacle lies outside the 7 x 7 board: it has no cell to occupy, yet it stays in
    // the list that OccupiedHexes returns.
    HexBoard board(7, 7, false, {{2, 2}, {9, 9}});
    EXPECT_FALSE(board.IsHexFree({2, 2}));
    EXPECT_TRUE(board.InBoard({2, 2}));
    EXPECT_EQ(board.GetOccupant({2, 2}), nullptr);
    EXPECT_EQ(board.OccupiedHexes(), (std::vector<Position>{{2, 2}, {9, 9}}));
    EXPECT_EQ(board.CenterPosition, Position(3, 3));
    // The third constructor argument decides whether a fine grid exists; without it the pointer is
    // null.
    EXPECT_EQ(board.PathFindBoard(), nullptr);

    TestOccupant fighter({3, 3});
    ASSERT_TRUE(board.AddOccupant(fighter));
    const auto all = board.NeighboursOccupants({2, 3}).ToVector();
    // The null entry is the obstacle at (2, 2), which is taken but has no occupant. Callers of the
    // untyped query have to expect nulls; the typed one drops them.
    EXPECT_EQ(all, (std::vector<IHexPositionHolder*>{&fighter, nullptr}));
    EXPECT_EQ(board.NeighboursOccupants<TestOccupant>({2, 3}).ToVector(), std::vector<TestOccupant*>{&fighter});
}

TEST(HexBoardConstructionTest, SizeGivenAsPairAndInvalidSizes)
{
    HexBoard board(std::pair{5, 3});
    EXPECT_EQ(board.Width, 5);
    EXPECT_EQ(board.Height, 3);
    // The centre is half of each side, rounded down: 5 / 2 = 2 and 3 / 2 = 1.
    EXPECT_EQ(board.CenterPosition, Position(2, 1));
    EXPECT_THROW(HexBoard(-1, 7), std::invalid_argument);
}

TEST(HexBoardConstructionTest, BlockedColumnsAreInvalidAndUnblockGivesCellsBack)
{
    HexBoard board(7, 7, false, {{0, 2}});
    TestOccupant fighter({0, 4});
    ASSERT_TRUE(board.AddOccupant(fighter));

    // While the column is blocked its cells answer as if they were off the board, yet the occupant
    // is remembered and comes back when the column is unblocked.
    board.BlockVerical(0);
    for (int y = 0; y < 7; ++y) EXPECT_FALSE(board.InBoard({0, y}));
    EXPECT_EQ(board.GetOccupant({0, 4}), nullptr);

    board.UnblockVertical(0);
    // The obstacle had no occupant to come back to.
    EXPECT_TRUE(board.IsHexFree({0, 2}));
    EXPECT_EQ(board.GetOccupant({0, 4}), &fighter);

    // A wrong column number throws, unlike a wrong position, which the queries answer with false
    // or null.
    EXPECT_THROW(board.BlockVerical(7), std::out_of_range);
    EXPECT_THROW(board.UnblockVertical(-1), std::out_of_range);
}

// A series fights one battle after another on one board: renewed, it is the board a constructor makes with the new
// obstacles, whatever the last battle left on it (occupants, a blocked column, an old obstacle, a kept search).
TEST(HexBoardConstructionTest, RenewedBoardIsANewBoardWithTheNewObstacles)
{
    HexBoard board(7, 7, false, {{2, 2}});
    TestOccupant stayer({3, 3});
    TestOccupant target({5, 5});
    ASSERT_TRUE(board.AddOccupant(stayer));
    ASSERT_TRUE(board.AddOccupant(target));
    ASSERT_TRUE(board.FirstStepToNeighbour({1, 1}, target).has_value());
    board.BlockVerical(0);

    board.Renew({{4, 4}, {9, 9}});
    const HexBoard made(7, 7, false, {{4, 4}, {9, 9}});
    std::vector<std::tuple<int, int, HexState>> renewedCells;
    std::vector<std::tuple<int, int, HexState>> madeCells;
    // ForEachHex reports states but not occupants, so the occupants are checked separately below.
    board.ForEachHex([&](int x, int y, HexState state) { renewedCells.emplace_back(x, y, state); });
    made.ForEachHex([&](int x, int y, HexState state) { madeCells.emplace_back(x, y, state); });
    EXPECT_EQ(renewedCells, madeCells);
    EXPECT_EQ(board.OccupiedHexes(), (std::vector<Position>{{4, 4}, {9, 9}}));
    EXPECT_TRUE(board.IsHexFree({2, 2}));
    EXPECT_FALSE(board.IsHexFree({4, 4}));
    EXPECT_EQ(board.GetOccupant({3, 3}), nullptr);
    // Column 0 was blocked before the renewal and is open again without a call to UnblockVertical.
    EXPECT_TRUE(board.InBoard({0, 3}));

    // The searches read the new cells: the target placed again is reached as on a new board, from the old
    // occupant's hex too.
    HexBoard fresh(7, 7, false, {{4, 4}, {9, 9}});
    ASSERT_TRUE(board.AddOccupant(target));
    // The same occupant is put on both boards, so both searches aim at one and the same position.
    ASSERT_TRUE(fresh.AddOccupant(target));
    EXPECT_EQ(board.FirstStepToNeighbour({1, 1}, target), fresh.FirstStepToNeighbour({1, 1}, target));
    EXPECT_EQ(board.FindPathToNeighbour({3, 3}, target), fresh.FindPathToNeighbour({3, 3}, target));
}

// A board with the fine grid has to be constructed anew for each use; Renew fails its assertion
// even with no obstacles.
TEST(HexBoardConstructionTest, ABoardWithTheFineGridIsNotRenewed)
{
    HexBoard board(7, 7, true);
    EXPECT_THROW(board.Renew({}), Game::Logger::AssertException);
}

// The inner loop runs over y: all of column 0 is visited before column 1.
TEST(HexBoardConstructionTest, ForEachHexGoesColumnByColumn)
{
    HexBoard board(2, 3, false, {{1, 0}});
    std::vector<std::tuple<int, int, HexState>> seen;
    board.ForEachHex([&](int x, int y, HexState state) { seen.emplace_back(x, y, state); });
    const std::vector<std::tuple<int, int, HexState>> expected{{0, 0, HexState::Free}, {0, 1, HexState::Free},
                                                               {0, 2, HexState::Free}, {1, 0, HexState::Occupied},
                                                               {1, 1, HexState::Free}, {1, 2, HexState::Free}};
    EXPECT_EQ(seen, expected);
}

TEST(HexBoardConstructionTest, PrintBoardWritesOneLinePerColumn)
{
    HexBoard board(2, 3, false, {{1, 0}});
    board.BlockVerical(0);
    TestSupport::LogCapture log;
    board.PrintBoard();
    // The whole board goes out as a single log record with line breaks inside, not as one record
    // per column.
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].type, Engine::LogType::Log);
    EXPECT_EQ(log.records[0].message, "==========BOARD==============\n"
                                      "0: Blocked; Blocked; Blocked; \n"
                                      "1: Occupied; Free; Free; \n"
                                      "=============================");
}

// ---- occupants ----

TEST_F(HexBoardTest, AddRemoveAndReplaceSingleHexOccupants)
{
    TestOccupant a({3, 3}), b({3, 3});
    EXPECT_TRUE(board.AddOccupant(a));
    EXPECT_EQ(board.GetOccupant({3, 3}), &a);

    const std::string before = Snapshot(board);
    EXPECT_FALSE(board.AddOccupant(b));
    // Now neither call can succeed: cell (3, 3) holds `a`, and cell (4, 4), which `b` names as its
    // own, is empty. A removal needs the cell to hold that very occupant.
    b.SetHexPosition({4, 4});
    EXPECT_FALSE(board.RemoveOccupant(b, {3, 3}));
    EXPECT_FALSE(board.RemoveOccupant(b));
    EXPECT_EQ(Snapshot(board), before);

    b.SetHexPosition({3, 3});
    // Replacing takes the cell without a prior removal. `a` still records (3, 3) but is no longer
    // there, so its own removal fails afterwards.
    EXPECT_TRUE(board.ReplaceOccupant(b));
    EXPECT_EQ(board.GetOccupant({3, 3}), &b);
    EXPECT_FALSE(board.RemoveOccupant(a));
    EXPECT_TRUE(board.RemoveOccupant(b));
    EXPECT_TRUE(board.IsHexFree({3, 3}));
}

TEST_F(HexBoardTest, PositionsOutsideTheBoardOrBlockedFailAndChangeNothing)
{
    // Makes (6, 3) a position within the size of the board that is still invalid, beside the four
    // that lie past its edges.
    board.BlockVerical(6);
    TestOccupant inside({2, 2});
    ASSERT_TRUE(board.AddOccupant(inside));
    const std::string before = Snapshot(board);

    for (Position p : {Position(-1, 0), Position(7, 3), Position(3, -1), Position(3, 7), Position(6, 3)}) {
        SCOPED_TRACE(p.ToString());
        EXPECT_FALSE(board.InBoard(p));
        EXPECT_FALSE(board.IsHexFree(p));
        EXPECT_EQ(board.GetOccupant(p), nullptr);
        TestOccupant outside(p);
        EXPECT_FALSE(board.AddOccupant(outside));
        EXPECT_FALSE(board.ReplaceOccupant(outside));
        EXPECT_FALSE(board.RemoveOccupant(outside));
        // The occupant is really on the board here; only the position given is wrong, and that
        // alone must stop the removal.
        EXPECT_FALSE(board.RemoveOccupant(inside, p));
        EXPECT_FALSE(board.MoveOccupant(inside, p));
        EXPECT_EQ(inside.HexPosition(), Position(2, 2));
        // The hex pushed from is valid, but a target that is not on the board gives no answer.
        EXPECT_FALSE(board.PushBackPosition(Position(2, 2), p).has_value());
    }
    EXPECT_EQ(Snapshot(board), before);
}

TEST_F(HexBoardTest, MoveOccupant)
{
    TestOccupant walker({1, 1}), other({2, 2});
    ASSERT_TRUE(board.AddOccupant(walker));
    ASSERT_TRUE(board.AddOccupant(other));

    // A successful move updates three things together: the old cell, the new cell and the
    // occupant's own position.
    EXPECT_TRUE(board.MoveOccupant(walker, {1, 2}));
    EXPECT_EQ(walker.HexPosition(), Position(1, 2));
    EXPECT_TRUE(board.IsHexFree({1, 1}));
    EXPECT_EQ(board.GetOccupant({1, 2}), &walker);

    // Onto someone else's hex: the walker stays where it was, on the board.
    const std::string before = Snapshot(board);
    TestSupport::LogCapture log;
    EXPECT_FALSE(board.MoveOccupant(walker, {2, 2}));
    EXPECT_EQ(walker.HexPosition(), Position(1, 2));
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "MoveOccupant"));

    // An occupant whose record names a cell that does not hold it cannot be moved.
    TestOccupant stray({4, 4});
    EXPECT_FALSE(board.MoveOccupant(stray, {4, 5}));
    EXPECT_EQ(stray.HexPosition(), Position(4, 4));
    EXPECT_EQ(Snapshot(board), before);
}

// What a reader keeps of the cells stays right while the count stands: each change of a cell moves it on, a read
// does not.
TEST_F(HexBoardTest, EveryChangeOfACellMovesTheCountOnAndAReadDoesNot)
{
    TestOccupant walker({1, 1});
    // `act` answers whether it did what it is named for.
    const auto moves = [this](const char* name, const std::function<bool()>& act) {
        const auto before = board.CellChanges();
        EXPECT_TRUE(act()) << name;
        return board.CellChanges() != before;
    };
    EXPECT_TRUE(moves("add", [&] { return board.AddOccupant(walker); }));
    EXPECT_FALSE(moves("read", [&] { return board.GetOccupant({1, 1}) == &walker; }));
    EXPECT_FALSE(moves("free", [&] { return board.IsHexFree({1, 2}); }));
    EXPECT_TRUE(moves("move", [&] { return board.MoveOccupant(walker, {1, 2}); }));
    EXPECT_TRUE(moves("remove", [&] { return board.RemoveOccupant(walker); }));
    // The comma operator supplies the `true` that `act` has to return, whatever BlockVerical
    // itself returns.
    EXPECT_TRUE(moves("block", [&] { return board.BlockVerical(6), true; }));
    EXPECT_TRUE(moves("renew", [&] { return board.Renew({}), true; }));
}

// A board without the fine grid moves a single-hex occupant by its cells alone; with the grid, removals go through
// the grid's discs. Either way each move answers alike and leaves the same cells, the free hexes' searches seeing
// them as on a board made with the occupants where they stand.
TEST(HexBoardMovesTest, MovesAnswerAlikeWithAndWithoutTheFineGrid)
{
    // One move of the walker and the answer expected. The moves run in order on the same board,
    // each from where the last one left the walker.
    struct Move {
        const char* what;
        Position to;
        bool moved;
    };
    const Move moves[] = {
        {"to a free hex", {1, 2}, true},
        {"onto its own hex", {1, 2}, true},
        {"onto the other's hex", {2, 2}, false},
        {"back", {1, 1}, true},
    };
    for (const bool fineGrid : {false, true}) {
        SCOPED_TRACE(fineGrid ? "fine grid" : "cells only");
        HexBoard board(7, 7, fineGrid);
        TestOccupant walker({1, 1}), other({2, 2});
        ASSERT_TRUE(board.AddOccupant(walker));
        ASSERT_TRUE(board.AddOccupant(other));
        TestSupport::LogCapture log;
        Position at = walker.HexPosition();
        for (const Move& move : moves) {
            SCOPED_TRACE(move.what);
            EXPECT_EQ(board.MoveOccupant(walker, move.to), move.moved);
            // A refused move leaves the expected position alone, so the checks below also prove
            // that the walker did not leave.
            if (move.moved) at = move.to;
            EXPECT_EQ(walker.HexPosition(), at);
            EXPECT_EQ(board.GetOccupant(at), &walker);
            EXPECT_EQ(board.GetOccupant({2, 2}), &other);
            // Of the two cells the walker uses, exactly the one it stands on is taken; a cell left
            // behind as taken would show here.
            for (Position p : {Position(1, 1), Position(1, 2)}) EXPECT_EQ(board.IsHexFree(p), p != at) << p;
        }
        TestOccupant stray({4, 4});
        EXPECT_FALSE(board.MoveOccupant(stray, {4, 5}));
        EXPECT_EQ(stray.HexPosition(), Position(4, 4));
        // The stray occupant was never added, so the failed move may neither put it on the board
        // nor mark either cell.
        EXPECT_TRUE(board.IsHexFree({4, 4}));
        EXPECT_TRUE(board.IsHexFree({4, 5}));
        // The searches see the cells as a board made with the two where they stand now.
        ASSERT_TRUE(board.MoveOccupant(walker, {1, 2}));
        HexBoard fresh(7, 7, fineGrid);
        TestOccupant placed({1, 2}), second({2, 2});
        ASSERT_TRUE(fresh.AddOccupant(placed));
        ASSERT_TRUE(fresh.AddOccupant(second));
        for (Position from : {Position(0, 1), Position(1, 1), Position(0, 3)}) {
            // The target is on neither board; the search needs only its position. That same
            // position is given directly to FindPathToNeighbour below.
            const TestOccupant target({3, 2});
            EXPECT_EQ(board.FirstStepToNeighbour(from, target), fresh.FirstStepToNeighbour(from, target)) << from;
            EXPECT_EQ(board.FindPathToNeighbour(from, {3, 2}), fresh.FindPathToNeighbour(from, {3, 2})) << from;
        }
    }
}

TEST_F(HexBoardTest, CanBePlacedAndPlaceOccupant)
{
    TestOccupant first({3, 3}), second({3, 3});
    EXPECT_TRUE(board.CanBePlaced(first));
    ASSERT_TRUE(board.PlaceOccupant(first));
    EXPECT_FALSE(board.CanBePlaced(second));
    // Placing falls back to a nearby hex when the wanted one is taken and writes that hex into the
    // occupant, whereas AddOccupant would just return false.
    ASSERT_TRUE(board.PlaceOccupant(second));
    // The first free neighbour in direction order.
    EXPECT_EQ(second.HexPosition(), Position(3, 4));
    EXPECT_EQ(board.GetOccupant({3, 4}), &second);
}

TEST_F(HexBoardTest, MultiHexOccupantNeedsAnOddAnchorColumn)
{
    TestOccupant even({2, 3}, AroundOddAnchor());
    // An even anchor column is refused by an exception, not by a false return, and before any cell
    // is changed.
    EXPECT_THROW(board.AddOccupant(even), Game::NotImplementedException);
    EXPECT_THROW(board.ReplaceOccupant(even), Game::NotImplementedException);
    EXPECT_TRUE(board.IsHexFree({2, 3}));

    TestOccupant big({3, 3}, AroundOddAnchor());
    EXPECT_TRUE(board.CanBePlaced(big));
    ASSERT_TRUE(board.AddOccupant(big));
    for (Position p : HexBoard::OccupiedPositions(big)) EXPECT_EQ(board.GetOccupant(p), &big) << p;
    // The anchor and its six offsets make seven cells.
    EXPECT_EQ(HexBoard::OccupiedPositions(big).size(), 7u);

    EXPECT_TRUE(board.RemoveOccupant(big));
    for (Position p : HexBoard::OccupiedPositions(big)) EXPECT_TRUE(board.IsHexFree(p)) << p;
}

TEST_F(HexBoardTest, MultiHexOccupantSkipsOffsetCellsThatAreNotFree)
{
    TestOccupant small({3, 4});
    ASSERT_TRUE(board.AddOccupant(small));
    TestOccupant big({3, 3}, AroundOddAnchor());
    EXPECT_FALSE(board.CanBePlaced(big));
    // AddOccupant asks only for a free anchor and passes over offset cells that are taken, so it
    // succeeds where CanBePlaced says no. Code that needs the full footprint has to ask
    // CanBePlaced first.
    ASSERT_TRUE(board.AddOccupant(big));
    EXPECT_EQ(board.GetOccupant({3, 4}), &small);
    EXPECT_EQ(board.GetOccupant({4, 3}), &big);

    // A big occupant that cannot stand where it is has no nearest free position of its own.
    TestOccupant blocked({3, 3}, AroundOddAnchor());
    // The anchor is held by `big`, so placing has to look for another hex, and that search exists
    // for single-hex occupants only.
    try {
        board.PlaceOccupant(blocked);
        FAIL() << "expected NotImplementedException";
    } catch (const Game::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "NearestFreePositionFor not implemented for Big occupants");
    }
}

TEST_F(HexBoardTest, IsNeighboursOfSingleAndMultiHexOccupants)
{
    TestOccupant big({3, 3}, AroundOddAnchor());
    ASSERT_TRUE(board.AddOccupant(big));
    // The big occupant reaches up to (3, 4), so (3, 5) touches it although it is two hexes from
    // the anchor, while (3, 6) does not. The answers must be the same with the arguments swapped.
    TestOccupant touching({3, 5}), apart({3, 6});
    EXPECT_TRUE(board.IsNeighbours(big, touching));
    EXPECT_TRUE(board.IsNeighbours(touching, big));
    EXPECT_FALSE(board.IsNeighbours(big, apart));
    EXPECT_FALSE(board.IsNeighbours(apart, big));
    EXPECT_TRUE(board.IsNeighbours(touching, apart));

    TestOccupant otherBig({5, 3}, AroundOddAnchor());
    // Two multi-hex occupants cannot be compared; the assertion fires instead of giving an answer.
    EXPECT_THROW(board.IsNeighbours(big, otherBig), Game::Logger::AssertException);
}

// Every pair of single-hex occupants on, beside and off a board with a blocked column: they touch exactly when
// the second stands on a valid neighbour cell of the first.
TEST(HexBoardNeighbourhoodTest, SingleHexOccupantsTouchOnValidNeighbourCells)
{
    HexBoard board(7, 7, false, {{2, 2}});
    board.BlockVerical(6);
    // Coordinates from -2 to 9 go past every edge of the 7 x 7 board, so the first occupant may
    // itself stand outside and still touch a hex inside.
    for (int x1 = -2; x1 < 10; ++x1)
        for (int y1 = -2; y1 < 10; ++y1)
            for (int x2 = -2; x2 < 10; ++x2)
                for (int y2 = -2; y2 < 10; ++y2) {
                    const TestOccupant a({x1, y1}), b({x2, y2});
                    bool expected = false;
                    // Neighbours leaves out invalid cells but keeps occupied ones, so the obstacle
                    // at (2, 2) still counts as a neighbour cell.
                    for (Position p : board.Neighbours(a.HexPosition())) expected = expected || p == b.HexPosition();
                    ASSERT_EQ(board.IsNeighbours(a, b), expected) << a.HexPosition() << " ~ " << b.HexPosition();
                }
}

// ---- neighbourhoods ----

TEST(HexBoardNeighbourhoodTest, NeighboursBesideBlockedColumnsInDirectionOrder)
{
    HexBoard board(7, 7);
    board.BlockVerical(0);
    board.BlockVerical(6);
    // The full order begins straight above and goes clockwise. The two left neighbours, (0, 2) and
    // (0, 3), are missing because column 0 is blocked; the rest keep their order.
    EXPECT_EQ(board.Neighbours(Position(1, 3)).ToVector(), (std::vector<Position>{{1, 4}, {2, 3}, {2, 2}, {1, 2}}));
    EXPECT_EQ(board.Circle({1, 3}, 1).ToVector(), board.Neighbours(Position(1, 3)).ToVector());
}

TEST_F(HexBoardTest, RingsAreWalkedFromTheLeftUpperCorner)
{
    // The walk starts two steps to the left and up from the centre and goes clockwise; ring 2 has
    // 6 * 2 = 12 hexes.
    const std::vector<Position> ring2{{1, 4}, {2, 4}, {3, 5}, {4, 4}, {5, 4}, {5, 3},
                                      {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 2}, {1, 3}};
    EXPECT_EQ(board.Circle({3, 3}, 2).ToVector(), ring2);

    // The centres lie in odd and even columns because the neighbour offsets depend on the column's
    // parity.
    for (Position centre : {Position(3, 3), Position(4, 3), Position(2, 2)}) {
        const auto ring3 = board.Circle(centre, 3).ToVector();
        EXPECT_FALSE(ring3.empty());
        for (Position p : ring3) EXPECT_EQ(HexBoard::HexDistance(centre, p), 3) << centre << " " << p;
    }
    // The walk still starts at the corner outside the board; that hex is passed over and the next
    // one on the board comes first.
    EXPECT_EQ(board.Circle({2, 2}, 3).ToVector().front(), Position(0, 4)); // (-1, 4) lies outside

    // Radius 1 of the ring walk begins with the left-up neighbour, unlike Neighbours.
    EXPECT_EQ(board.CircleInternal({3, 3}, 1).ToVector().front().Position, Position(2, 3));
    // Ring 0 is empty; the centre is not given back as its own ring.
    EXPECT_TRUE(board.Circle({3, 3}, 0).ToVector().empty());
}

TEST_F(HexBoardTest, FreeQueriesSkipOccupiedAndObstacleCells)
{
    HexBoard withObstacle(7, 7, false, {{3, 4}});
    TestOccupant a({4, 3});
    ASSERT_TRUE(withObstacle.AddOccupant(a));
    // The obstacle at (3, 4) and the occupant at (4, 3) drop out and the other four neighbours
    // keep direction order.
    EXPECT_EQ(withObstacle.NeighboursFree(Position(3, 3)).ToVector(),
              (std::vector<Position>{{4, 2}, {3, 2}, {2, 2}, {2, 3}}));
    TestOccupant at33({3, 3});
    EXPECT_EQ(withObstacle.NeighboursFree(at33).ToVector(), withObstacle.NeighboursFree(Position(3, 3)).ToVector());
    for (Position p : withObstacle.CircleFree({3, 3}, 2)) EXPECT_TRUE(withObstacle.IsHexFree(p));
}

TEST_F(HexBoardTest, QueriesReadTheCellsWhenEnumerated)
{
    TestOccupant placed({0, 0});
    std::vector<Position> seen;
    for (Position p : board.NeighboursFree(Position(3, 3))) {
        seen.push_back(p);
        // Taking the next free neighbour while enumerating hides it from the rest of the enumeration.
        if (seen.size() == 1) {
            placed.SetHexPosition({4, 3});
            ASSERT_TRUE(board.AddOccupant(placed));
        }
    }
    // Hex (4, 3) would have been second. It was taken after the query was made but before the walk
    // reached it, so it is missing.
    EXPECT_EQ(seen, (std::vector<Position>{{3, 4}, {4, 2}, {3, 2}, {2, 2}, {2, 3}}));
}

TEST_F(HexBoardTest, MultiHexNeighbourhoodIsTheRingAtDistanceTwo)
{
    TestOccupant big({3, 3}, AroundOddAnchor());
    ASSERT_TRUE(board.AddOccupant(big));
    TestOccupant near({3, 5}), far({3, 6});
    ASSERT_TRUE(board.AddOccupant(near));
    ASSERT_TRUE(board.AddOccupant(far));
    EXPECT_EQ(board.NeighboursOccupants<TestOccupant>(big).ToVector(), std::vector<TestOccupant*>{&near});
    // A temporary occupant is read at the call, before it goes away.
    auto aroundTemporary = board.NeighboursOccupants<TestOccupant>(TestOccupant({3, 3}, AroundOddAnchor()));
    EXPECT_EQ(aroundTemporary.ToVector(), std::vector<TestOccupant*>{&near});
    // All twelve hexes of ring 2 around the anchor lie on this board; the six cells the occupant
    // covers are not among its neighbours.
    EXPECT_EQ(board.NeighboursHexes(big).ToVector().size(), 12u);
    try {
        // The result is not enumerated, so the exception has to come from the call itself. Thrown
        // inside a lazily run body it would not show until the first element was asked for.
        board.Neighbours(big);
        FAIL() << "expected NotImplementedException";
    } catch (const Game::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Occupant with BoardHexes not implemented Neighbours");
    }
    EXPECT_THROW(board.NeighboursFree(big), Game::NotImplementedException);
}

TEST_F(HexBoardTest, NeighboursOccupantsAreListedOnceAndFilteredByType)
{
    TestOccupant big({3, 3}, AroundOddAnchor());
    ASSERT_TRUE(board.AddOccupant(big));
    OtherOccupant other({4, 5});
    ASSERT_TRUE(board.AddOccupant(other));
    // (4, 4) touches the other occupant and two cells of the big one.
    EXPECT_EQ(board.NeighboursOccupants({4, 4}).ToVector(), (std::vector<IHexPositionHolder*>{&other, &big}));
    EXPECT_EQ(board.NeighboursOccupants<OtherOccupant>({4, 4}).ToVector(), std::vector<OtherOccupant*>{&other});
}

TEST_F(HexBoardTest, OccupantsInRadiusRingByRingWithRepeats)
{
    TestOccupant ring2({3, 5}), ring1({3, 4});
    OtherOccupant otherType({4, 3});
    // The cast gives the list a single pointer type; the object stays an OtherOccupant, which the
    // filtered query below relies on.
    for (TestOccupant* o : {&ring2, &ring1, static_cast<TestOccupant*>(&otherType)}) ASSERT_TRUE(board.AddOccupant(*o));

    // Radius 0 covers no hexes, not even the centre.
    EXPECT_TRUE(board.OccupantsInRadius<TestOccupant>({3, 3}, 0).ToVector().empty());
    EXPECT_EQ(board.OccupantsInRadius<TestOccupant>({3, 3}, 2).ToVector(),
              (std::vector<TestOccupant*>{&ring1, &otherType, &ring2}));
    EXPECT_EQ(board.OccupantsInRadius<OtherOccupant>({3, 3}, 2).ToVector(), std::vector<OtherOccupant*>{&otherType});

    HexBoard big(7, 7);
    TestOccupant giant({3, 3}, AroundOddAnchor());
    ASSERT_TRUE(big.AddOccupant(giant));
    // Hex (4, 4) touches two cells of the giant, and this query lists an occupant once per cell,
    // unlike NeighboursOccupants. Code that applies an effect to each result has to remove repeats
    // itself.
    EXPECT_EQ(big.OccupantsInRadius<TestOccupant>({4, 4}, 1).ToVector(), (std::vector<TestOccupant*>{&giant, &giant}));
}

TEST_F(HexBoardTest, NearestNeighbourAndNearestFreePosition)
{
    EXPECT_EQ(board.NearestNeighbour({3, 3}, {3, 0}), Position(3, 2));
    EXPECT_EQ(board.NearestFreePosition({3, 3}), Position(3, 3));

    // With the hex straight above taken, the two upper neighbours are mirror images: neighbour order decides.
    TestOccupant above({3, 4});
    ASSERT_TRUE(board.AddOccupant(above));
    // Hexes (4, 3) and (2, 3) are equally near to (3, 6); (4, 3) comes earlier in neighbour order
    // and wins.
    EXPECT_EQ(board.NearestNeighbour({3, 3}, {3, 6}), Position(4, 3));
    ASSERT_TRUE(board.RemoveOccupant(above));

    TestOccupant centre({3, 3});
    ASSERT_TRUE(board.AddOccupant(centre));
    EXPECT_EQ(board.NearestFreePosition({3, 3}), Position(3, 4));
    EXPECT_EQ(board.NearestFreePositionFor(centre), Position(3, 4));
    // Hex (0, 0) is free, yet the answer is a neighbour of it: this query does not offer the
    // position it searches from, unlike NearestFreePosition.
    EXPECT_EQ(board.NearestFreePositionFor(centre, {0, 0}), Position(0, 1));
}

TEST(HexBoardFreePositionTest, FullBoardAnswersZero)
{
    std::vector<Position> all;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) all.push_back({x, y});
    HexBoard board(3, 3, false, all);
    // The zero position is also a real hex, so this answer alone does not tell a full board from
    // one where (0, 0) is free. NearestNeighbour answers with an empty optional instead.
    EXPECT_EQ(board.NearestFreePosition({1, 1}), Position(0, 0));
    EXPECT_FALSE(board.NearestNeighbour({1, 1}, {0, 0}).has_value());
}

TEST(HexBoardFreePositionTest, SearchStopsAtTheRingOfTheSmallerSide)
{
    // Lists every hex of the board except one as an obstacle, so the search has a single hex to
    // find.
    auto allBut = [](int width, int height, Position free) {
        std::vector<Position> cells;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (Position(x, y) != free) cells.push_back({x, y});
        return cells;
    };
    // The far corner of a 4 x 4 board lies on ring 4 around (0, 0): the last ring searched.
    ASSERT_EQ(HexBoard::HexDistance({0, 0}, {3, 3}), 4);
    EXPECT_EQ(HexBoard(4, 4, false, allBut(4, 4, {3, 3})).NearestFreePosition({0, 0}), Position(3, 3));
    // On a 5 x 3 board rings stop at 3, so a free hex at distance 4 is not found.
    ASSERT_EQ(HexBoard::HexDistance({0, 0}, {4, 2}), 4);
    // The zero position comes back although (0, 0) is itself an obstacle here.
    EXPECT_EQ(HexBoard(5, 3, false, allBut(5, 3, {4, 2})).NearestFreePosition({0, 0}), Position(0, 0));
}

TEST_F(HexBoardTest, PushBackPosition)
{
    // The push goes on in the same hex direction, which is not the same as repeating the
    // difference in coordinates. From (1, 3) to (2, 3) the step is (1, 0), but out of an even
    // column the same direction is (1, 1), giving (3, 4) and not (3, 3).
    EXPECT_EQ(board.PushBackPosition({1, 3}, {2, 3}), Position(3, 4));
    TestOccupant behind({3, 4});
    ASSERT_TRUE(board.AddOccupant(behind));
    // A taken hex behind the target gives no answer; no other hex is tried.
    EXPECT_FALSE(board.PushBackPosition({1, 3}, {2, 3}).has_value());
    EXPECT_FALSE(board.PushBackPosition({3, 1}, {3, 0}).has_value()); // behind is off the board
}

// ---- distances and sorting ----

TEST_F(HexBoardTest, DistancesToMultiHexOccupants)
{
    TestOccupant big({3, 3}, AroundOddAnchor());
    // The distance runs to the nearest covered cell: from (3, 6) it is 2 to (3, 4), although the
    // anchor is 3 away.
    EXPECT_EQ(HexBoard::HexDistance({3, 6}, big), 2);
    EXPECT_EQ(HexBoard::HexDistance({3, 6}, TestOccupant({3, 3})), 3);
    EXPECT_FLOAT_EQ(HexBoard::Distance({3, 6}, TestOccupant({3, 3})), HexBoard::Distance({3, 6}, {3, 3}));
    // Only the count of hexes is defined for a multi-hex occupant; the float distance refuses it.
    EXPECT_THROW(HexBoard::Distance({3, 6}, big), Game::NotImplementedException);
}

TEST_F(HexBoardTest, SortByDistanceKeepsInputOrderOnTies)
{
    TestOccupant from({3, 3});
    // Pairs at exactly equal distances (mirror images across column 3).
    auto a = std::make_shared<TestOccupant>(Position(5, 3));
    auto b = std::make_shared<TestOccupant>(Position(4, 3));
    auto c = std::make_shared<TestOccupant>(Position(1, 3));
    auto d = std::make_shared<TestOccupant>(Position(2, 3));
    const std::vector<std::shared_ptr<TestOccupant>> items{a, b, c, d};
    // `b` and `d` are both 1 hex away, `a` and `c` both 2. Within each pair the input order has to
    // stay, so the sort must be stable and the distances of mirrored hexes must compare exactly
    // equal.
    EXPECT_EQ(HexBoard::SortByHexDistance(from, items), (std::vector<std::shared_ptr<TestOccupant>>{b, d, a, c}));
    EXPECT_EQ(HexBoard::SortByDistance(from, items), (std::vector<std::shared_ptr<TestOccupant>>{b, d, a, c}));
}

TEST_F(HexBoardTest, FilterNeighboursByAnchor)
{
    TestOccupant me({3, 3}), up({3, 4}), far({3, 6}), right({4, 3});
    // None of these is added to the board; the filters judge by the recorded positions and keep
    // the order of the list.
    const std::vector<TestOccupant*> items{&far, &up, &right};
    EXPECT_EQ(board.FilterNeighbours(me, items), (std::vector<TestOccupant*>{&up, &right}));
    EXPECT_EQ(board.FilterNotNeighbours(me, items), std::vector<TestOccupant*>{&far});
    TestOccupant big({3, 3}, AroundOddAnchor());
    EXPECT_THROW(board.FilterNeighbours(big, items), Game::NotImplementedException);
}

// ---- the fine grid kept in step ----

TEST(HexBoardFineGridTest, DiscsFollowObstaclesAndOccupants)
{
    HexBoard board(7, 7, true, {{2, 2}, {-1, 0}});
    Game::PathFindBoard* grid = board.PathFindBoard();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Width, 9 * 3 + 6);
    EXPECT_EQ(grid->Height, 6 * 7 + 1);

    const Position obstacle = HexMath::MapFlatToPointly({2, 2});
    // An obstacle blocks out to ring 3 of the fine grid, while a single-hex occupant, checked
    // below, blocks only to ring 2.
    for (Position p : grid->Circle(obstacle, 3)) EXPECT_FALSE(grid->IsPassable(p)) << p;
    // An obstacle listed outside the board blocks nothing, not even the fine cells it would map onto.
    EXPECT_TRUE(grid->IsPassable(HexMath::MapFlatToPointly({1, 0})));

    TestOccupant walker({5, 5});
    // Fine cells have coordinates of their own, so a board position has to be mapped before the
    // grid is asked about it.
    const Position fine = HexMath::MapFlatToPointly({5, 5});
    ASSERT_TRUE(board.AddOccupant(walker));
    for (Position p : grid->Circle(fine, 2)) EXPECT_FALSE(grid->IsPassable(p));
    for (Position p : grid->Circle(fine, 3)) EXPECT_TRUE(grid->IsPassable(p));
    EXPECT_TRUE(board.RemoveOccupant(walker));
    for (Position p : grid->Circle(fine, 2)) EXPECT_TRUE(grid->IsPassable(p));
}

TEST(HexBoardFineGridTest, FreeingADiscFreesCellsAnOverlappingDiscStillCovers)
{
    // The anchor of a big occupant and an obstacle next to it both block radius 3, and those discs share cells.
    HexBoard board(7, 7, true, {{3, 4}});
    Game::PathFindBoard& grid = *board.PathFindBoard();
    TestOccupant big({3, 3}, AroundOddAnchor());
    ASSERT_TRUE(board.AddOccupant(big));

    // The centre is added by hand because ring 0 of Circle is empty.
    auto disc = [&](Position centre) {
        std::vector<Position> cells{centre};
        for (int ring = 1; ring <= 3; ++ring)
            for (Position p : grid.Circle(centre, ring)) cells.push_back(p);
        return cells;
    };
    const auto anchorDisc = disc(HexMath::MapFlatToPointly({3, 3}));
    std::vector<Position> shared;
    for (Position p : disc(HexMath::MapFlatToPointly({3, 4})))
        if (std::find(anchorDisc.begin(), anchorDisc.end(), p) != anchorDisc.end()) shared.push_back(p);
    // If the discs did not overlap, the loop over the shared cells below would pass without
    // checking anything.
    ASSERT_FALSE(shared.empty());

    ASSERT_TRUE(board.RemoveOccupant(big));
    // There is no counting: the obstacle still stands, yet the cells its disc shared are passable.
    for (Position p : shared) EXPECT_TRUE(grid.IsPassable(p)) << p;
    // The big occupant passed over (3, 4) because the obstacle held it, so removing it does not
    // free that disc, and the discs it does free do not reach this centre.
    EXPECT_FALSE(grid.IsPassable(HexMath::MapFlatToPointly({3, 4})));
}

TEST(HexBoardFineGridTest, ReplacingKeepsTheDiscOfWhoeverHeldTheCell)
{
    HexBoard board(7, 7, true);
    Game::PathFindBoard& grid = *board.PathFindBoard();
    TestOccupant small({3, 3});
    ASSERT_TRUE(board.AddOccupant(small));
    TestOccupant big({3, 3}, AroundOddAnchor());
    ASSERT_TRUE(board.ReplaceOccupant(big));
    EXPECT_EQ(board.GetOccupant({3, 3}), &big);

    // The anchor took an occupied cell, so its wider disc was not drawn; the offset cells were free and were.
    const Position anchor = HexMath::MapFlatToPointly({3, 3});
    // Rings 2 and 3 together tell the discs apart: the small occupant's disc ends at ring 2, while
    // the anchor of a big one would also block ring 3.
    for (Position p : grid.Circle(anchor, 2)) EXPECT_FALSE(grid.IsPassable(p));
    for (Position p : grid.Circle(anchor, 3)) EXPECT_TRUE(grid.IsPassable(p)) << p;
    for (Position p : grid.Circle(HexMath::MapFlatToPointly({3, 4}), 2)) EXPECT_FALSE(grid.IsPassable(p));
}

TEST(HexBoardFineGridTest, FailedMoveLeavesTheFineGridAsItWas)
{
    HexBoard board(7, 7, true);
    TestOccupant a({3, 3}), b({3, 4});
    ASSERT_TRUE(board.AddOccupant(a));
    ASSERT_TRUE(board.AddOccupant(b));
    // The grid is compared as a whole, so a disc freed for the attempt and not drawn again would
    // show.
    const std::string before = Snapshot(*board.PathFindBoard());
    TestSupport::LogCapture log;
    EXPECT_FALSE(board.MoveOccupant(a, {3, 4}));
    EXPECT_EQ(Snapshot(*board.PathFindBoard()), before);
}

TEST(HexBoardFineGridTest, FailedMoveOfAMultiHexOccupantGivesBackEveryCell)
{
    std::vector<Position> withFurtherHexes = AroundOddAnchor();
    // Adds three hexes at distance 2 from the anchor, so the occupant also covers cells outside
    // the ring of neighbours. From (3, 4) they land on (3, 6), (3, 2) and (5, 4), all on the 9 x 9
    // board.
    withFurtherHexes.insert(withFurtherHexes.end(), {{0, 2}, {0, -2}, {2, 0}});
    for (const std::vector<Position>& offsets : {AroundOddAnchor(), withFurtherHexes}) {
        SCOPED_TRACE(offsets.size());
        HexBoard board(9, 9, true);
        // Column 7 is odd like the start column, so the move gets past the rule on anchor columns
        // and fails on the blocker instead of throwing.
        TestOccupant big({3, 4}, offsets), blocker({7, 4});
        ASSERT_TRUE(board.AddOccupant(big));
        ASSERT_TRUE(board.AddOccupant(blocker));
        const std::string cells = Snapshot(board);
        const std::string grid = Snapshot(*board.PathFindBoard());
        TestSupport::LogCapture log;
        EXPECT_FALSE(board.MoveOccupant(big, {7, 4}));
        EXPECT_EQ(big.HexPosition(), Position(3, 4));
        EXPECT_EQ(Snapshot(board), cells);
        // Neighbouring discs of one occupant overlap, and freeing one also clears the cells it
        // shares with the next. The grid matches again only if the complete set of discs is back.
        EXPECT_EQ(Snapshot(*board.PathFindBoard()), grid);
    }
}
