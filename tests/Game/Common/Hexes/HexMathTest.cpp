/*
 * Checks the hex grid arithmetic of two layouts: Flat, where every other column is shifted, and
 * Pointly, where every other row is. Expected values come from hand-worked literals, from a
 * breadth-first search over a layout's own neighbour table, and from the geometry of the hex
 * centres. The search can only be as right as the table it walks, so the flat neighbours are
 * pinned by literals in the first test. Because the shift depends on parity, many cases come in
 * pairs, one for an even and one for an odd column or row.
 */
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Common/Hexes/HexMath.h"
#include "Game/Utils/Exceptions.h"

using Game::HexMath;
using Game::Position;
using Flat = Game::HexMath::Flat;
using Pointly = Game::HexMath::Pointly;
using Engine::Vector2;

namespace {

// With a centre-to-corner length of 1, a hex measures the square root of three between opposite
// sides, which is also the spacing of centres within a flat column or a pointy row.
constexpr float Sqrt3 = 1.7320508f;

// Step distances from one hex by breadth-first search over a layout's own neighbour table.
template <class NeighboursOf>
std::map<std::pair<int, int>, int> StepDistances(Position from, int size, NeighboursOf neighboursOf)
{
    // Serves as both the result and the visited set; the start is entered at 0 so that no
    // neighbour can queue it again.
    std::map<std::pair<int, int>, int> distance{{{from.X, from.Y}, 0}};
    std::queue<Position> open;
    open.push(from);
    while (!open.empty()) {
        const Position p = open.front();
        open.pop();
        for (Position offset : neighboursOf(p)) {
            const Position n = p + offset;
            // The grid has no edge, so this bound ends the search. It reaches a full size beyond
            // the patch from 0 to size on each side, leaving room for shortest paths that leave
            // the patch on the way.
            if (n.X < -size || n.X > 2 * size || n.Y < -size || n.Y > 2 * size) continue;
            // The insertion succeeds only on the first visit, and breadth-first order makes that
            // visit the shortest. The hex p is already in the map, so reading its distance creates
            // no entry.
            if (distance.emplace(std::pair{n.X, n.Y}, distance[{p.X, p.Y}] + 1).second) open.push(n);
        }
    }
    return distance;
}

void ExpectPoint(Vector2 actual, Vector2 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

} // namespace

// ---- flat ----

TEST(HexMathFlatTest, NeighboursInDirectionOrderForBothColumnParities)
{
    struct Case {
        Position p;
        Position up, rightUp, rightDown, down, leftDown, leftUp;
    };
    // Even columns sit higher, so a side neighbour has the same or the next Y; in odd columns it
    // has the same or the previous one. Right up of (2, 3) is (3, 4), but right up of (3, 3) is
    // (4, 3).
    const Case cases[] = {
        {{3, 3}, {3, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}, {2, 3}},
        {{2, 3}, {2, 4}, {3, 4}, {3, 3}, {2, 2}, {1, 3}, {1, 4}},
        // Negative columns keep their mathematical parity: -1 is odd.
        {{-1, 0}, {-1, 1}, {0, 0}, {0, -1}, {-1, -1}, {-2, -1}, {-2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.ToString());
        EXPECT_EQ(Flat::UpHex(c.p), c.up);
        EXPECT_EQ(Flat::RightUpHex(c.p), c.rightUp);
        EXPECT_EQ(Flat::RightDownHex(c.p), c.rightDown);
        EXPECT_EQ(Flat::DownHex(c.p), c.down);
        EXPECT_EQ(Flat::LeftDownHex(c.p), c.leftDown);
        EXPECT_EQ(Flat::LeftUpHex(c.p), c.leftUp);
    }
}

TEST(HexMathFlatTest, HexCentres)
{
    // Columns are 1.5 apart and even ones are raised by 1, not by half a row: (2, 1) lies at x = 1
    // + 2 * 1.5 = 4 and y = Sqrt3 + 1.
    ExpectPoint(Flat::ToPoint({0, 0}), {1.0f, 1.0f});
    ExpectPoint(Flat::ToPoint({1, 0}), {2.5f, 0.0f});
    ExpectPoint(Flat::ToPoint({2, 1}), {4.0f, Sqrt3 + 1.0f});
    ExpectPoint(Flat::ToPoint({3, 2}), {5.5f, 2 * Sqrt3});
}

TEST(HexMathFlatTest, EveryCentreMapsBackToItsHex)
{
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) EXPECT_EQ(Flat::PointToHex(Flat::ToPoint({x, y})), Position(x, y));
}

TEST(HexMathFlatTest, PointsInTheLeftStripOfAColumn)
{
    struct Case {
        Vector2 point;
        Position hex;
    };
    // Columns start every 1.5 units, and in the first 0.5 the slanted sides of a hex leave room
    // for the column to its left. Column 2 starts at x = 3, so x = 3.1 is in its strip and Y
    // decides, while x = 4.4 is past it.
    const Case cases[] = {
        // Even column 2, left strip: upper-left, lower-left, and the middle that stays in column 2.
        {{3.1f, Sqrt3 + 1.5f}, {1, 2}},
        {{3.1f, Sqrt3 + 0.3f}, {1, 1}},
        {{3.1f, Sqrt3 + 0.9f}, {2, 1}},
        // Odd column 1, left strip.
        {{1.6f, 0.5f}, {0, 0}},
        {{1.6f, 1.2f}, {0, 0}},
        // Away from the strip the column decides.
        {{4.4f, 2.0f}, {2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Flat::PointToHex(c.point), c.hex) << c.point.x << ", " << c.point.y;
}

TEST(HexMathFlatTest, PointsFarAwayOrNotANumberDoNotOverflow)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a float that is NaN or beyond the int range is undefined in C++, so such input
    // needs handling before the cast. Only a normal return is asked for here; the resulting hex is
    // left open.
    EXPECT_NO_THROW(Flat::PointToHex({1e30f, -1e30f}));
    EXPECT_NO_THROW(Flat::PointToHex({nan, nan}));
    EXPECT_NO_THROW(Pointly::PointToHex({-1e30f, 1e30f}));
    EXPECT_NO_THROW(Pointly::PointToHex({nan, 1.0f}));
}

TEST(HexMathFlatTest, CentreDistancesDifferBetweenNeighbours)
{
    // The raise of 1 makes side neighbours unequally far. From (2, 3) the centre of (3, 4) is
    // Sqrt3 - 1 higher and that of (3, 3) is 1 lower, both 1.5 across, giving 1.669 and 1.803.
    EXPECT_NEAR(Flat::PointsDistance({2, 3}, {2, 4}), 1.7320508f, 1e-5f);
    EXPECT_NEAR(Flat::PointsDistance({2, 3}, {3, 4}), 1.6691011f, 1e-5f);
    EXPECT_NEAR(Flat::PointsDistance({2, 3}, {3, 3}), 1.8027756f, 1e-5f);
    EXPECT_EQ(Flat::PointsDistance({4, 4}, {4, 4}), 0.0f);
}

TEST(HexMathFlatTest, HexDistanceExamples)
{
    // Crossing four columns can gain two rows on the way, since right up raises Y only from an
    // even column; the two rows left make 4 + 2 = 6.
    EXPECT_EQ(Flat::HexDistance({1, 1}, {5, 5}), 6);
    EXPECT_EQ(Flat::HexDistance({3, 3}, {3, 3}), 0);
    for (Position offset : Flat::NeighbourOffsets(2)) EXPECT_EQ(Flat::HexDistance({2, 3}, Position(2, 3) + offset), 1);
}

TEST(HexMathFlatTest, HexDistanceIsTheStepCountForNonNegativeCoordinates)
{
    const int size = 9;
    for (int fx = 0; fx < size; ++fx)
        for (int fy = 0; fy < size; ++fy) {
            const Position from{fx, fy};
            const auto steps = StepDistances(from, size, [](Position p) { return Flat::NeighbourOffsets(p.X); });
            for (int x = 0; x < size; ++x)
                for (int y = 0; y < size; ++y) {
                    ASSERT_EQ(Flat::HexDistance(from, {x, y}), steps.at({x, y})) << from << " -> " << Position(x, y);
                    // The same step count must come out with the arguments swapped, although the
                    // two ends may lie in columns of different parity.
                    ASSERT_EQ(Flat::HexDistance({x, y}, from), steps.at({x, y}));
                    ASSERT_EQ(Flat::IsNeighbours(from, {x, y}), steps.at({x, y}) == 1)
                        << from << " ~ " << Position(x, y);
                }
        }
}

TEST(HexMathFlatTest, ExtremeCoordinatesWrapAndADistanceThatDoesNotFitIsRefused)
{
    // The difference is first minus second, so INT_MIN - 1 wraps to INT_MAX.
    EXPECT_EQ(Flat::HexDiff({INT_MIN, 0}, {1, 0}), Position(INT_MAX, 1));
    EXPECT_EQ(Flat::HexDiff({1, INT_MAX}, {INT_MAX, INT_MIN}), Position(-2147483646, -1));
    EXPECT_EQ(Flat::HexDistance({INT_MAX, 0}, {0, 0}), INT_MAX);
    // The columns are 2^32 - 1 apart and a step crosses at most one, so the count cannot fit an
    // int and must throw rather than wrap.
    EXPECT_THROW(Flat::HexDistance({INT_MAX, 0}, {INT_MIN, 0}), Game::OverflowException);
    EXPECT_THROW(Flat::HexDistance({0, INT_MIN}, {0, INT_MAX}), Game::OverflowException);
    EXPECT_FALSE(Flat::IsNeighbours({INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}));
    EXPECT_EQ(HexMath::Pointly::NormalizePosition({INT_MAX, INT_MAX}), Position(-1073741826, INT_MAX));
    // A flat row spans six fine rows, with three added in even columns. 6 * INT_MAX wraps to -6 in
    // the odd column; 6 * INT_MIN wraps to 0, and the even column makes it 3.
    EXPECT_EQ(HexMath::MapFlatToPointly({INT_MAX, INT_MAX}), Position(1073741822, -6));
    EXPECT_EQ(HexMath::MapFlatToPointly({INT_MIN, INT_MIN}), Position(-1073741821, 3));
}

TEST(HexMathFlatTest, IsNeighboursExamples)
{
    EXPECT_TRUE(Flat::IsNeighbours({2, 2}, {3, 3}));
    EXPECT_FALSE(Flat::IsNeighbours({3, 2}, {4, 3}));
    EXPECT_TRUE(Flat::IsNeighbours({3, 2}, {4, 2}));
    EXPECT_FALSE(Flat::IsNeighbours({3, 2}, {3, 2}));
}

TEST(HexMathFlatTest, NeighbourFromVectorSectors)
{
    const Position p{2, 3};
    struct Case {
        Vector2 v;
        Position expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The larger component picks between a side and a vertical neighbour, and the signs pick which
    // one. Zero and NaN vectors have no direction but must still give a neighbour: down.
    const Case cases[] = {
        {{1.0f, 0.5f}, Flat::RightUpHex(p)},
        {{0.5f, 1.0f}, Flat::UpHex(p)},
        {{-1.0f, 0.5f}, Flat::LeftUpHex(p)},
        {{-0.5f, 1.0f}, Flat::UpHex(p)},
        {{1.0f, -0.5f}, Flat::RightDownHex(p)},
        {{0.5f, -1.0f}, Flat::DownHex(p)},
        {{-1.0f, -0.5f}, Flat::LeftDownHex(p)},
        {{-0.5f, -1.0f}, Flat::DownHex(p)},
        // On the 45 degree border the vertical neighbour wins.
        {{1.0f, 1.0f}, Flat::UpHex(p)},
        {{0.0f, 0.0f}, Flat::DownHex(p)},
        {{nan, nan}, Flat::DownHex(p)},
    };
    for (const Case& c : cases) EXPECT_EQ(Flat::NeighbourFromVector(p, c.v), c.expected) << c.v.x << ", " << c.v.y;
}

TEST(HexMathFlatTest, BackPosition)
{
    // The result continues the step from the first hex to the second. (1, 3) to (2, 3) is right
    // up, and right up of (2, 3) is (3, 4); equal hexes give no direction and fall to down.
    EXPECT_EQ(Flat::BackPosition({1, 3}, {2, 3}), Position(3, 4));
    EXPECT_EQ(Flat::BackPosition({3, 4}, {3, 3}), Position(3, 2));
    EXPECT_EQ(Flat::BackPosition({4, 4}, {4, 4}), Flat::DownHex({4, 4}));
}

// ---- pointy ----

TEST(HexMathPointlyTest, HexCentres)
{
    ExpectPoint(Pointly::ToPoint({0, 0}), {Sqrt3 / 2, 1.0f});
    ExpectPoint(Pointly::ToPoint({0, 1}), {0.0f, 2.5f});
    ExpectPoint(Pointly::ToPoint({2, 2}), {2 * Sqrt3 + Sqrt3 / 2, 4.0f});
}

TEST(HexMathPointlyTest, EveryPointMapsToTheNearestCentre)
{
    for (float x = 0.01f; x < 12.0f; x += 0.137f)
        for (float y = 0.01f; y < 12.0f; y += 0.137f) {
            const Vector2 point{x, y};
            const Position hex = Pointly::PointToHex(point);
            const float found = Vector2::Distance(point, Pointly::ToPoint(hex));
            // This 3 x 3 block holds all six neighbours for either row parity. The tolerance below
            // admits points on a shared side, where rounding may favour either centre.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const float other = Vector2::Distance(point, Pointly::ToPoint(hex + Position(dx, dy)));
                    ASSERT_LE(found, other + 1e-4f) << x << ", " << y << " -> " << hex;
                }
        }
}

TEST(HexMathPointlyTest, JustAboveTheBottomVertexStaysInTheHex)
{
    for (Position hex : {Position(3, 4), Position(3, 5)}) {
        const Vector2 centre = Pointly::ToPoint(hex);
        // The bottom corner lies 1 below the centre, so 0.95 down the hex is very narrow; a point
        // on each side of the corner tests both slanted sides.
        EXPECT_EQ(Pointly::PointToHex({centre.x - 0.01f, centre.y - 0.95f}), hex);
        EXPECT_EQ(Pointly::PointToHex({centre.x + 0.01f, centre.y - 0.95f}), hex);
    }
}

TEST(HexMathPointlyTest, RingTablesHoldTheHexesAtTheirDistanceInOrder)
{
    for (int y : {4, 5}) {
        SCOPED_TRACE(y);
        const Position centre{6, y};
        const auto steps = StepDistances(centre, 12, [](Position p) { return Pointly::NeighboursOffsets(p.Y); });
        auto expectRing = [&](const auto& offsets, int radius) {
            std::set<std::pair<int, int>> seen;
            for (Position offset : offsets) {
                const Position p = centre + offset;
                EXPECT_EQ(steps.at({p.X, p.Y}), radius) << offset;
                seen.insert({offset.X, offset.Y});
            }
            // Exactly 6 * radius hexes lie at a given distance, so this many distinct offsets,
            // each at the right distance, means that none is missing.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(6 * radius));
        };
        expectRing(Pointly::NeighboursOffsets(y), 1);
        expectRing(Pointly::Circle2Offsets(y), 2);
        expectRing(Pointly::Circle3Offsets(y), 3);
    }
    // The one entry out of circular order is kept where it stands.
    EXPECT_EQ(Pointly::Circle2Offsets(1).back(), Position(-2, 0));
}

TEST(HexMathPointlyTest, DirectionBetweenHexes)
{
    // The direction is the index into NeighboursOffsets for the row of the first hex. Index 0 is
    // (1, 1) from an even row but (0, 1) from an odd one; a hex that is no neighbour, or the same
    // hex, gives -1.
    EXPECT_EQ(Pointly::DirectionBetweenHexes({4, 4}, {5, 5}), 0);
    EXPECT_EQ(Pointly::DirectionBetweenHexes({4, 5}, {4, 6}), 0);
    EXPECT_EQ(Pointly::DirectionBetweenHexes({4, 4}, {6, 4}), -1);
    EXPECT_EQ(Pointly::DirectionBetweenHexes({4, 4}, {4, 4}), -1);
    for (Position p : {Position(4, 4), Position(4, 5)})
        for (int i = 0; i < HexMath::NeighboursCount; ++i)
            EXPECT_EQ(Pointly::DirectionBetweenHexes(p, p + Pointly::NeighboursOffsets(p.Y)[i]), i);
}

TEST(HexMathPointlyTest, InLineExactlyWhenTheCentresAreCollinear)
{
    // Brute force against the centres themselves over a patch of non-negative cells.
    const int size = 6;
    std::vector<Position> cells;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) cells.push_back({x, y});
    for (Position a : cells)
        for (Position b : cells)
            for (Position c : {Position(0, 0), Position(3, 2), Position(5, 5), Position(2, 4)}) {
                const Vector2 pa = Pointly::ToPoint(a), pb = Pointly::ToPoint(b), pc = Pointly::ToPoint(c);
                const float cross = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
                // The cross product is zero for collinear centres, including when a equals b,
                // whatever c is. Otherwise it is a whole multiple of 1.5 * Sqrt3 / 2, about 1.3,
                // so the tolerance absorbs only rounding.
                ASSERT_EQ(Pointly::IsInLine(a, b, c), std::fabs(cross) < 1e-3f) << a << b << c;
            }
}

TEST(HexMathTest, MapFlatToPointly)
{
    // X advances by 4.5 per flat column from 3, rounded down: 3, 7, 12, 16. Y is six per flat row
    // plus three in even columns, so (2, 1) gives 6 + 3 = 9.
    EXPECT_EQ(HexMath::MapFlatToPointly({0, 0}), Position(3, 3));
    EXPECT_EQ(HexMath::MapFlatToPointly({1, 0}), Position(7, 0));
    EXPECT_EQ(HexMath::MapFlatToPointly({2, 1}), Position(12, 9));
    EXPECT_EQ(HexMath::MapFlatToPointly({3, 2}), Position(16, 12));
}
