#include <algorithm>
#include <memory>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Common/Hexes/Astar.h"
#include "Game/Common/Hexes/CellAstar.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/PathFindBoard.h"
#include "Game/Utils/Exceptions.h"
#include "TestOccupant.h"

using Game::Astar;
using Game::CellAstar;
using Game::HexBoard;
using Game::HexMath;
using Game::PathFindBoard;
using Game::Position;
using TestSupport::Snapshot;
using TestSupport::TestOccupant;

namespace {

Astar::Node MakeNode(float total, float path, int tag)
{
    Astar::Node node;
    node.total_cost = total;
    node.path_cost = path;
    node.remaining_cost = total - path;
    node.index = tag;
    return node;
}

std::vector<int> PopAll(Astar::Heap& heap)
{
    std::vector<int> tags;
    while (auto node = heap.Pop()) tags.push_back(node->index);
    return tags;
}

// Whether any free hex satisfying the goal can be reached from `from` over free hexes.
template <class Goal>
bool GoalReachable(const HexBoard& board, Position from, Goal isGoal)
{
    std::set<std::pair<int, int>> seen{{from.X, from.Y}};
    std::queue<Position> open;
    open.push(from);
    while (!open.empty()) {
        const Position p = open.front();
        open.pop();
        for (Position n : board.NeighboursFree(p)) {
            if (!seen.insert({n.X, n.Y}).second) continue;
            if (isGoal(n)) return true;
            open.push(n);
        }
    }
    return false;
}

// A hex of the 7 x 7 board (or of the square from `first` with the given side), x drawn first.
Position RandomHex(std::mt19937& random, int first = 0, int side = 7)
{
    const int x = first + static_cast<int>(random() % static_cast<unsigned>(side));
    const int y = first + static_cast<int>(random() % static_cast<unsigned>(side));
    return {x, y};
}

// Twelve obstacles (some may fall on the same hex).
std::vector<Position> RandomObstacles(std::mt19937& random)
{
    std::vector<Position> obstacles;
    for (int i = 0; i < 12; ++i) obstacles.push_back(RandomHex(random));
    return obstacles;
}

} // namespace

// ---- the heap's order, which picks among equally good nodes ----

TEST(AstarHeapTest, EqualTotalsPopTheDeeperNodeFirst)
{
    for (bool deeperFirst : {true, false}) {
        Astar::Heap heap;
        if (deeperFirst) {
            heap.Push(MakeNode(5, 3, 3));
            heap.Push(MakeNode(5, 2, 2));
        } else {
            heap.Push(MakeNode(5, 2, 2));
            heap.Push(MakeNode(5, 3, 3));
        }
        EXPECT_EQ(PopAll(heap), (std::vector<int>{3, 2}));
    }
}

TEST(AstarHeapTest, EqualNodesFollowTheSiftRulesNotInsertionOrder)
{
    Astar::Heap heap;
    for (int tag : {1, 2, 3}) heap.Push(MakeNode(4, 1, tag));
    // The last entry moves to the root on the first pop and stays ahead of its equal sibling.
    EXPECT_EQ(PopAll(heap), (std::vector<int>{1, 3, 2}));
}

TEST(AstarHeapTest, PopsInOrderAndGrowsAsNeeded)
{
    std::mt19937 random(7);
    Astar::Heap heap;
    std::vector<Astar::Node> pushed;
    for (int i = 0; i < 300; ++i) {
        const auto node = MakeNode(static_cast<float>(random() % 20), static_cast<float>(random() % 5), i);
        pushed.push_back(node);
        heap.Push(node);
    }
    EXPECT_EQ(heap.Size(), 300);
    std::optional<Astar::Node> previous;
    int count = 0;
    while (auto node = heap.Pop()) {
        if (previous) {
            EXPECT_FALSE(Astar::Heap::Less(*node, *previous));
        }
        previous = node;
        ++count;
    }
    EXPECT_EQ(count, 300);
    EXPECT_FALSE(heap.Pop().has_value());
    heap.Push(MakeNode(1, 1, 9));
    heap.Clear();
    EXPECT_FALSE(heap.Pop().has_value());
}

// ---- the search itself ----

TEST(AstarTest, FirstGeneratedOfEqualNodesWins)
{
    // A diamond: S reaches G through A or B, equally good. The neighbour order decides.
    const Position S{0, 0}, A{1, 0}, B{0, 1}, G{1, 1};
    auto estimate = [&](Position p, Position) { return p == G ? 0.0f : (p == S ? 2.0f : 1.0f); };
    auto graph = [&](bool aFirst) {
        return [=](Position p) {
            if (p == S) return aFirst ? std::vector<Position>{A, B} : std::vector<Position>{B, A};
            if (p == A || p == B) return std::vector<Position>{G};
            return std::vector<Position>{};
        };
    };
    Astar astar;
    EXPECT_EQ(astar.Find(graph(true), estimate, S, G), (std::vector<Position>{A, G}));
    EXPECT_EQ(astar.Find(graph(false), estimate, S, G), (std::vector<Position>{B, G}));
}

TEST(AstarTest, EmptyWhenStartIsAGoalOrNoGoalCanBeReached)
{
    auto line = [](Position p) {
        std::vector<Position> out;
        if (p.X > 0) out.push_back({p.X - 1, 0});
        if (p.X < 5) out.push_back({p.X + 1, 0});
        return out;
    };
    auto distance = [](Position p, Position goal) { return static_cast<float>(std::abs(goal.X - p.X)); };
    Astar astar;
    EXPECT_EQ(astar.Find(line, distance, {1, 0}, {4, 0}), (std::vector<Position>{{2, 0}, {3, 0}, {4, 0}}));
    EXPECT_TRUE(astar.Find(line, distance, {4, 0}, {4, 0}).empty());
    EXPECT_TRUE(astar.Find(line, distance, {1, 0}, {9, 0}).empty());
    // The object is reused: a later search starts afresh.
    EXPECT_EQ(astar.Find(line, distance, {3, 0}, {1, 0}), (std::vector<Position>{{2, 0}, {1, 0}}));
}

// Positions near the origin are marked in place, others in a table: a walled square searched at the origin, far
// out, across the edge of the marks and at negative positions finds the same path, shifted. The wall makes the
// search come back to visited positions, so a mark lost or misread would show as a longer or different path.
TEST(AstarTest, TheSameSearchAnywhereFindsTheSamePathShifted)
{
    const auto square = [](Position origin) {
        return [origin](Position p) {
            std::vector<Position> out;
            const int x = p.X - origin.X;
            const int y = p.Y - origin.Y;
            for (const Position d : std::vector<Position>{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
                const int nx = x + d.X;
                const int ny = y + d.Y;
                // A wall across the square at x == 3, open only at its top row.
                if (nx < 0 || ny < 0 || nx > 6 || ny > 6 || (nx == 3 && ny != 6)) continue;
                out.push_back({origin.X + nx, origin.Y + ny});
            }
            return out;
        };
    };
    const auto distance = [](Position p, Position goal) {
        return static_cast<float>(std::abs(goal.X - p.X) + std::abs(goal.Y - p.Y));
    };
    Astar astar;
    const auto atOrigin = astar.Find(square({0, 0}), distance, {0, 0}, {6, 0});
    ASSERT_EQ(atOrigin.size(), 18u);
    for (const Position origin : std::vector<Position>{{100, 200}, {12, 12}, {-3, -40}, {0, 0}}) {
        SCOPED_TRACE(origin.ToString());
        const auto shifted = astar.Find(square(origin), distance, origin, {origin.X + 6, origin.Y});
        ASSERT_EQ(shifted.size(), atOrigin.size());
        for (std::size_t i = 0; i < shifted.size(); ++i)
            EXPECT_EQ(shifted[i], (Position{origin.X + atOrigin[i].X, origin.Y + atOrigin[i].Y})) << i;
    }
}

// ---- searches on the board ----

TEST(HexBoardPathTest, PathToNeighbourOnAnEmptyBoard)
{
    HexBoard board(7, 7);
    const auto path = board.FindPathToNeighbour({1, 3}, {5, 3});
    // Traced by hand from the estimates and the heap's tie rules.
    EXPECT_EQ(path, (std::vector<Position>{{2, 2}, {3, 3}, {4, 3}}));
    EXPECT_TRUE(board.CheckPathToNeighbour(path, {5, 3}));
}

TEST(HexBoardPathTest, PathToDistanceEndsAtTheFirstHexWithinReach)
{
    HexBoard board(7, 7);
    ASSERT_EQ(HexBoard::HexDistance({1, 3}, {5, 3}), 4);
    EXPECT_EQ(board.FindPathToDistance({1, 3}, {5, 3}, 2), (std::vector<Position>{{2, 2}, {3, 3}}));
    EXPECT_TRUE(board.FindPathToDistance({3, 3}, {5, 3}, 2).empty());
}

TEST(HexBoardPathTest, EmptyWhenAlreadyThereOrWalledOff)
{
    HexBoard board(7, 7);
    EXPECT_TRUE(board.FindPathToNeighbour({4, 3}, {5, 3}).empty());
    EXPECT_TRUE(board.FindPathToNeighbour({5, 3}, {5, 3}).empty());

    std::vector<Position> wall;
    for (Position p : board.Neighbours(Position(5, 3))) wall.push_back(p);
    HexBoard walled(7, 7, false, wall);
    EXPECT_TRUE(walled.FindPathToNeighbour({1, 3}, {5, 3}).empty());
    EXPECT_TRUE(walled.FindPathToDistance({1, 3}, {5, 3}, 1).empty());
}

TEST(HexBoardPathTest, TargetsThatCoverSeveralHexes)
{
    HexBoard board(7, 7);
    TestOccupant big({3, 3}, {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}});
    ASSERT_TRUE(board.AddOccupant(big));
    const auto covered = HexBoard::OccupiedPositions(big);
    auto touches = [&](Position p) {
        for (Position q : covered)
            if (HexBoard::IsNeighbour(p, q)) return true;
        return false;
    };

    const auto toNeighbour = board.FindPathToNeighbour({0, 6}, big);
    ASSERT_FALSE(toNeighbour.empty());
    EXPECT_TRUE(touches(toNeighbour.back()));

    const auto toDistance = board.FindPathToDistance({6, 6}, big, 2);
    ASSERT_FALSE(toDistance.empty());
    EXPECT_LE(HexBoard::HexDistance(toDistance.back(), big), 2);
    EXPECT_EQ(board.FindPathToNeighbour({0, 6}, TestOccupant({5, 3})), board.FindPathToNeighbour({0, 6}, {5, 3}));
}

TEST(HexBoardPathTest, CheckPathToNeighbour)
{
    HexBoard board(7, 7);
    TestOccupant blocker({2, 2});
    EXPECT_FALSE(board.CheckPathToNeighbour({}, {5, 3}));
    EXPECT_FALSE(board.CheckPathToNeighbour({{2, 2}, {3, 3}}, {5, 3}));
    ASSERT_TRUE(board.AddOccupant(blocker));
    EXPECT_FALSE(board.CheckPathToNeighbour({{2, 2}, {3, 3}, {4, 3}}, {5, 3}));
    EXPECT_TRUE(board.CheckPathToNeighbour({{2, 3}, {3, 3}, {4, 3}}, {5, 3}));
}

TEST(HexBoardPathTest, RandomBoardsPathsStayOnFreeHexesAndStopAtTheFirstGoal)
{
    std::mt19937 random(2024);
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        HexBoard board(7, 7, false, RandomObstacles(random));
        const Position from = RandomHex(random);
        const Position to = RandomHex(random);
        const int reach = static_cast<int>(random() % 3);
        SCOPED_TRACE(from.ToString() + " -> " + to.ToString() + " within " + std::to_string(reach));

        // The neighbour estimate is also zero on the target hex itself (its distance to itself), so a search
        // that starts there is already at its goal.
        auto isGoal = [&](Position p) {
            return reach == 0 ? HexBoard::IsNeighbour(p, to) || p == to : HexBoard::HexDistance(p, to) <= reach;
        };
        const auto path = reach == 0 ? board.FindPathToNeighbour(from, to) : board.FindPathToDistance(from, to, reach);
        if (path.empty()) {
            EXPECT_TRUE(isGoal(from) || !GoalReachable(board, from, isGoal));
            continue;
        }
        ++found;
        EXPECT_FALSE(isGoal(from));
        Position previous = from;
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_TRUE(HexBoard::IsNeighbour(previous, path[i]));
            EXPECT_TRUE(board.IsHexFree(path[i]));
            EXPECT_EQ(isGoal(path[i]), i + 1 == path.size());
            previous = path[i];
        }
    }
    EXPECT_GT(found, 50);
}

TEST(HexBoardPathTest, FirstStepIsTheFirstHexOfThePathOrNone)
{
    std::mt19937 random(77);
    int steps = 0;
    int none = 0;
    for (int round = 0; round < 200; ++round) {
        HexBoard board(7, 7, false, RandomObstacles(random));
        const Position from = RandomHex(random);
        // Every other round the target covers its neighbours as well.
        const Position anchor = RandomHex(random, 1, 5);
        const TestOccupant target =
            round % 2 == 0 ? TestOccupant(anchor) : TestOccupant(anchor, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}});
        const int reach = static_cast<int>(random() % 3);
        SCOPED_TRACE(from.ToString() + " -> " + anchor.ToString() + " within " + std::to_string(reach));

        const auto path =
            reach == 0 ? board.FindPathToNeighbour(from, target) : board.FindPathToDistance(from, target, reach);
        const auto step =
            reach == 0 ? board.FirstStepToNeighbour(from, target) : board.FirstStepToDistance(from, target, reach);
        if (path.empty()) {
            EXPECT_FALSE(step.has_value());
            ++none;
        } else {
            ASSERT_TRUE(step.has_value());
            EXPECT_EQ(*step, path.front());
            ++steps;
        }
    }
    EXPECT_GT(steps, 50);
    EXPECT_GT(none, 10);
}

// ---- the board's search on boards of at most 8 x 8 hexes ----

// Every shape it serves, every anchor and every reach: the masks are the neighbourhood test and the hex distance
// the general search asks, hex for hex.
TEST(CellAstarTest, ReachMasksAreTheNeighbourTestAndTheHexDistance)
{
    for (int width = 1; width <= CellAstar::Side; ++width)
        for (int height = 1; height <= CellAstar::Side; ++height) {
            const CellAstar search(width, height);
            for (int ax = 0; ax < width; ++ax)
                for (int ay = 0; ay < height; ++ay) {
                    const Position anchor{ax, ay};
                    for (int distance = -1; distance <= 12; ++distance) {
                        const CellAstar::Cells reach = search.ReachOf(anchor, distance);
                        CellAstar::Cells expected = 0;
                        for (int x = 0; x < width; ++x)
                            for (int y = 0; y < height; ++y) {
                                const Position p{x, y};
                                const bool reached = distance == 0 ? HexBoard::IsNeighbour(p, anchor)
                                                                   : HexBoard::HexDistance(p, anchor) <= distance;
                                if (reached) expected |= CellAstar::Bit(p);
                            }
                        ASSERT_EQ(reach, expected)
                            << width << "x" << height << " around " << anchor.ToString() << " within " << distance;
                    }
                }
        }
}

namespace {

// The general search over the board's free hexes with the board's estimate: what every search must answer.
std::vector<Position> GeneralPath(const HexBoard& board, Position from, Position to, int distance)
{
    const auto neighbours = [&board](Position p, auto&& visit) {
        for (Position offset : HexMath::Flat::NeighbourOffsets(p.X))
            if (board.IsHexFree(p + offset)) visit(p + offset);
    };
    const auto estimate = [distance](Position p, Position t) {
        const bool reached = distance == 0 ? HexBoard::IsNeighbour(p, t) : HexBoard::HexDistance(p, t) <= distance;
        return reached ? 0.0f : HexBoard::Distance(p, t);
    };
    Astar astar;
    return astar.FindVisiting(neighbours, estimate, from, to);
}

// Whether two of the start's free neighbours are equally good first steps: the heap's order picks one of them.
bool FirstStepsTie(const HexBoard& board, Position from, Position to, int distance)
{
    std::vector<float> totals;
    for (Position offset : HexMath::Flat::NeighbourOffsets(from.X)) {
        const Position p = from + offset;
        if (!board.IsHexFree(p)) continue;
        const bool reached = distance == 0 ? HexBoard::IsNeighbour(p, to) : HexBoard::HexDistance(p, to) <= distance;
        totals.push_back(1.0f + (reached ? 0.0f : HexBoard::Distance(p, to)));
    }
    std::sort(totals.begin(), totals.end());
    return totals.size() >= 2 && totals[0] == totals[1];
}

} // namespace

// Boards of every size up to 8 x 8 (and a few beyond, searched the general way) whose hexes are taken, moved,
// freed and blocked between the questions: every answer, asked once or again on the same board, is the general
// search's, ties included, also from or towards a hex off the board.
TEST(HexBoardPathTest, SearchesAnswerAsTheGeneralSearchWhileTheBoardChanges)
{
    std::mt19937 random(4242);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int paths = 0;
    int ties = 0;
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + below(round % 10 == 0 ? 10 : 8);
        const int height = 1 + below(round % 10 == 0 ? 10 : 8);
        std::vector<Position> obstacles;
        for (int i = below(width * height / 4 + 1); i > 0; --i) obstacles.push_back({below(width), below(height)});
        HexBoard board(width, height, false, obstacles);
        std::vector<std::unique_ptr<TestOccupant>> occupants;
        for (int i = 0; i < 4; ++i) {
            occupants.push_back(std::make_unique<TestOccupant>(Position{below(width), below(height)}));
            board.AddOccupant(*occupants.back());
        }
        // Now and then a hex just off the board.
        const auto anyHex = [&]() -> Position {
            if (below(12) == 0) return {below(width + 2) - 1, below(height + 2) - 1};
            return {below(width), below(height)};
        };
        for (int question = 0; question < 8; ++question) {
            TestOccupant& moving = *occupants[static_cast<std::size_t>(below(4))];
            switch (below(4)) {
            case 0:
                board.MoveOccupant(moving, anyHex());
                break;
            case 1:
                board.RemoveOccupant(moving);
                board.AddOccupant(moving);
                break;
            case 2:
                board.BlockVerical(below(width));
                break;
            default:
                board.UnblockVertical(below(width));
                break;
            }
            const Position from = below(2) == 0 ? moving.HexPosition() : anyHex();
            const Position to = anyHex();
            const int distance = below(4);
            const TestOccupant target(to);
            const auto check = [&]() {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + from.ToString() + " -> " +
                             to.ToString() + " within " + std::to_string(distance) + "\n" + Snapshot(board));
                const auto expected = GeneralPath(board, from, to, distance);
                const std::optional<Position> expectedStep =
                    expected.empty() ? std::nullopt : std::optional<Position>(expected.front());
                for (int again = 0; again < 2; ++again) {
                    EXPECT_EQ(distance == 0 ? board.FirstStepToNeighbour(from, target)
                                            : board.FirstStepToDistance(from, target, distance),
                              expectedStep);
                }
                EXPECT_EQ(distance == 0 ? board.FindPathToNeighbour(from, to)
                                        : board.FindPathToDistance(from, to, distance),
                          expected);
                EXPECT_EQ(distance == 0 ? board.FindPathToNeighbour(from, target)
                                        : board.FindPathToDistance(from, target, distance),
                          expected);
                if (!expected.empty()) ++paths;
                if (FirstStepsTie(board, from, to, distance)) ++ties;
                return expectedStep;
            };
            // The same question once more after someone stepped onto the answer (or moved elsewhere).
            const std::optional<Position> step = check();
            board.MoveOccupant(*occupants[static_cast<std::size_t>(below(4))], step ? *step : anyHex());
            check();
        }
    }
    // The comparison saw paths, and first steps decided between equals.
    EXPECT_GT(paths, 1200);
    EXPECT_GT(ties, 200);
}

// A target whose neighbours are all taken: a search that has no free goal, and a start that is none, ends at once
// with no path; one with a free goal (the hex of the target itself when it stands elsewhere, a hex further out
// within reach) still searches. Each answer is the general search's and, where worked out by hand, that one.
TEST(HexBoardPathTest, AWalledInTargetAnswersAsTheGeneralSearch)
{
    const Position target(3, 3);
    std::vector<Position> wall;
    const HexBoard open(7, 7);
    for (Position p : open.Neighbours(target)) wall.push_back(p);
    HexBoard board(7, 7, false, wall);
    TestOccupant standing(target);
    struct Case {
        bool occupied;
        Position from;
        int distance;
        std::optional<Position> step;
    };
    const Case cases[] = {
        {true, {0, 3}, 0, std::nullopt},       // no free goal
        {true, {0, 3}, 1, std::nullopt},       // the wall is the reach, the target's own hex taken
        {false, {0, 3}, 0, std::nullopt},      // the free hex of the target is a goal, but the wall closes it
        {true, {3, 0}, 2, Position(3, 1)},     // the second ring is free: the search runs
        {true, wall.front(), 0, std::nullopt}, // the start itself is a goal: no step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " within " + std::to_string(c.distance) +
                     (c.occupied ? " occupied" : " free"));
        if (c.occupied) board.AddOccupant(standing);
        const auto expected = GeneralPath(board, c.from, target, c.distance);
        const std::optional<Position> step = c.distance == 0 ? board.FirstStepToNeighbour(c.from, standing)
                                                             : board.FirstStepToDistance(c.from, standing, c.distance);
        EXPECT_EQ(step, expected.empty() ? std::nullopt : std::optional<Position>(expected.front()));
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(c.distance == 0 ? board.FindPathToNeighbour(c.from, target)
                                  : board.FindPathToDistance(c.from, target, c.distance),
                  expected);
        if (c.occupied) board.RemoveOccupant(standing);
    }
}

// A start one hex short of its goal steps onto the first goal among its neighbours in their order (up, right up,
// right down, down, left down, left up), a taken one passed over; two hexes short, onto its neighbour nearest the
// target, the way through to the first goal next to that one: each as the general search takes it. The target
// stands on (4, 4). From (2, 4) the hexes (3, 5) and (3, 4) are both next to it, from (1, 4) the hexes (2, 4) and
// (2, 3) both two hexes away; from (4, 1) none of its neighbours is next to it, (4, 2) is the nearest, and (4, 3)
// next to both.
TEST(HexBoardPathTest, AStartAStepOrTwoShortWalksTowardsTheFirstFreeGoal)
{
    const Position target(4, 4);
    struct Case {
        Position from;
        int distance;
        std::vector<Position> taken;
        std::vector<Position> path;
    };
    const Case cases[] = {
        {{2, 4}, 0, {}, {{3, 5}}},         // the first of two goals
        {{2, 4}, 0, {{3, 5}}, {{3, 4}}},   // the second, the first taken
        {{1, 4}, 2, {}, {{2, 4}}},         // the first of two within reach
        {{1, 4}, 2, {{2, 4}}, {{2, 3}}},   // the second, the first taken
        {{4, 1}, 0, {}, {{4, 2}, {4, 3}}}, // two hexes short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " within " + std::to_string(c.distance) + ", " +
                     std::to_string(c.taken.size()) + " taken");
        HexBoard board(8, 8);
        TestOccupant standing(target);
        board.AddOccupant(standing);
        std::vector<std::unique_ptr<TestOccupant>> others;
        for (Position p : c.taken) {
            others.push_back(std::make_unique<TestOccupant>(p));
            board.AddOccupant(*others.back());
        }
        EXPECT_EQ(GeneralPath(board, c.from, target, c.distance), c.path);
        EXPECT_EQ(c.distance == 0 ? board.FirstStepToNeighbour(c.from, standing)
                                  : board.FirstStepToDistance(c.from, standing, c.distance),
                  std::optional<Position>(c.path.front()));
        EXPECT_EQ(c.distance == 0 ? board.FindPathToNeighbour(c.from, target)
                                  : board.FindPathToDistance(c.from, target, c.distance),
                  c.path);
    }
}

// ---- the fine grid ----

TEST(PathFindBoardTest, DiscsAndTheirLimits)
{
    PathFindBoard grid(20, 20);
    EXPECT_FALSE(grid.SetOccupied({-1, 3}, 2));
    EXPECT_FALSE(grid.SetFree({20, 3}, 2));

    ASSERT_TRUE(grid.SetOccupied({10, 10}, 1));
    EXPECT_FALSE(grid.IsPassable({10, 10}));
    for (Position p : grid.Neighbours({10, 10})) EXPECT_FALSE(grid.IsPassable(p));
    for (Position p : grid.Circle({10, 10}, 2)) EXPECT_TRUE(grid.IsPassable(p));
    EXPECT_TRUE(grid.NeighboursFree({10, 10}).empty());

    const std::string before = Snapshot(grid);
    try {
        grid.SetOccupied({5, 5}, 4);
        FAIL() << "expected NotImplementedException";
    } catch (const Game::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "PathFindBoard circle more than 3 radius");
    }
    EXPECT_EQ(Snapshot(grid), before);
    EXPECT_THROW(grid.Circle({5, 5}, -1), Game::NotImplementedException);
    EXPECT_TRUE(grid.Circle({5, 5}, 0).empty());
    // At a corner only the cells inside the grid remain, in table order.
    EXPECT_EQ(grid.Neighbours({0, 0}).size(), 3u);
}

TEST(PathFindBoardTest, StraightPathAlongARow)
{
    PathFindBoard grid(12, 6);
    const auto points = grid.FindPath({2, 2}, {6, 2}, false);
    std::vector<Engine::Vector2> expected;
    for (int x = 3; x <= 6; ++x) expected.push_back(HexMath::Pointly::ToPoint({x, 2}));
    EXPECT_EQ(points, expected);
    EXPECT_EQ(grid.FindPath({2, 2}, {6, 2}, true),
              (std::vector<Engine::Vector2>{HexMath::Pointly::ToPoint({3, 2}), HexMath::Pointly::ToPoint({6, 2})}));
    EXPECT_TRUE(grid.FindPath({2, 2}, {2, 2}, false).empty());
}

TEST(PathFindBoardTest, PathAlignment)
{
    struct Case {
        const char* name;
        std::vector<Position> path;
        std::vector<Position> expected;
    };
    const Case cases[] = {
        {"two cells", {{1, 2}, {4, 4}}, {{1, 2}, {4, 4}}},
        {"straight line of five", {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, {{1, 2}, {5, 2}}},
        {"one gentle turn", {{1, 2}, {2, 2}, {3, 2}, {4, 3}}, {{1, 2}, {2, 2}, {4, 3}}},
        {"one sharp turn", {{2, 2}, {3, 2}, {3, 3}}, {{2, 2}, {3, 2}, {3, 3}}},
        // After a corner is cut its successor is not examined, although it would now look like a corner too.
        {"cut corner skips its successor", {{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 3}}, {{1, 2}, {3, 3}, {5, 3}}},
        // A diagonal run across rows straightens to its ends too.
        {"diagonal", {{2, 2}, {3, 3}, {3, 4}, {4, 5}, {4, 6}}, {{2, 2}, {4, 6}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PathFindBoard::PathAlignment(c.path), c.expected) << c.name;
}

// ---- smooth paths on a board with the fine grid ----

TEST(HexBoardSmoothPathTest, WalkerOnTheStartIsLiftedForTheSearchAndPutBack)
{
    HexBoard board(7, 7, true);
    TestOccupant walker({1, 3});
    ASSERT_TRUE(board.AddOccupant(walker));
    const std::string cellsBefore = Snapshot(board);
    const std::string gridBefore = Snapshot(*board.PathFindBoard());
    const Position fineFrom = HexMath::MapFlatToPointly({1, 3});
    const Position fineTo = HexMath::MapFlatToPointly({5, 3});
    // With its own disc in place the walker could not leave its cell.
    ASSERT_TRUE(board.PathFindBoard()->FindPath(fineFrom, fineTo, false).empty());

    const auto raw = board.FindSmoothPath({1, 3}, {5, 3}, false);
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.back(), HexMath::Pointly::ToPoint(fineTo));
    EXPECT_EQ(Snapshot(board), cellsBefore);
    EXPECT_EQ(Snapshot(*board.PathFindBoard()), gridBefore);
    EXPECT_EQ(board.GetOccupant({1, 3}), &walker);

    const auto smooth = board.FindSmoothPath({1, 3}, {5, 3}, true);
    EXPECT_LT(smooth.size(), raw.size());
    EXPECT_EQ(smooth.back(), raw.back());
}

TEST(HexBoardSmoothPathTest, RefusedStartsAndTargets)
{
    HexBoard board(7, 7, true, {{4, 4}});
    TestOccupant other({5, 3});
    ASSERT_TRUE(board.AddOccupant(other));
    EXPECT_TRUE(board.FindSmoothPath({1, 3}, {5, 3}, false).empty());
    EXPECT_TRUE(board.FindSmoothPath({1, 3}, {4, 4}, false).empty());
    EXPECT_TRUE(board.FindSmoothPath({-1, 3}, {2, 3}, false).empty());
    board.BlockVerical(0);
    EXPECT_TRUE(board.FindSmoothPath({0, 3}, {2, 3}, false).empty());

    HexBoard plain(7, 7);
    TestOccupant walker({1, 3});
    ASSERT_TRUE(plain.AddOccupant(walker));
    EXPECT_THROW(plain.FindSmoothPath({1, 3}, {5, 3}, false), std::logic_error);
    EXPECT_EQ(plain.GetOccupant({1, 3}), &walker);
}
