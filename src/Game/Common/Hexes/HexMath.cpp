#include "Game/Common/Hexes/HexMath.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

// Truncation toward zero of a scene coordinate. Points far outside any grid (and not-a-number, which has no
// hex) saturate instead of overflowing, leaving room for the +-1 corrections of the point lookups.
int TruncateToInt(float value)
{
    constexpr float limit = 1073741824.0f; // 2^30
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

// The products of IsInLine are defined as 32-bit integer arithmetic, overflow included.
std::uint32_t Bits(int value)
{
    return static_cast<std::uint32_t>(value);
}

// A coordinate worked out exactly, kept as Position keeps its sums: wrapped to 32 bits.
int Wrap(std::int64_t value)
{
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

} // namespace

// ---- Flat ----

constexpr std::array<std::uint8_t, HexMath::Flat::SquareCells * HexMath::Flat::SquareCells>
HexMath::Flat::MakeSquareDistances()
{
    std::array<std::uint8_t, SquareCells * SquareCells> distances{};
    for (int x1 = 0; x1 < SquareSide; ++x1)
        for (int y1 = 0; y1 < SquareSide; ++y1)
            for (int x2 = 0; x2 < SquareSide; ++x2)
                for (int y2 = 0; y2 < SquareSide; ++y2)
                    distances[SquareEntry({x1, y1}, {x2, y2})] = static_cast<std::uint8_t>(Steps({x1, y1}, {x2, y2}));
    return distances;
}

constinit const std::array<std::uint8_t, HexMath::Flat::SquareCells* HexMath::Flat::SquareCells>
    HexMath::Flat::squareDistances = MakeSquareDistances();

Position HexMath::Flat::PointToHex(Engine::Vector2 point)
{
    const float w = HexQuarterWidth * 3.0f;
    float px = point.x;
    float py = point.y;
    int c = TruncateToInt(px / w);
    if (IsOdd(c)) py += HexHalfHeight;
    int r = TruncateToInt(py / HexHeight);
    const float e = px - w * static_cast<float>(c);
    const float g = py - HexHeight * static_cast<float>(r);
    if (e < HexQuarterWidth) {
        // The left strip of a column, where the cell may belong to the column on the left.
        if (g > HexHalfHeight) {
            if ((HexHeight - g) * HexQuarterWidth < HexHalfHeight * (HexQuarterWidth - e)) {
                r += IsOdd(c) ? 0 : 1;
                c -= 1;
            }
        } else if (g * HexQuarterWidth < HexHalfHeight * (HexQuarterWidth - e)) {
            r -= IsOdd(c) ? 1 : 0;
            c -= 1;
        }
    }
    return {c, r};
}

int HexMath::Flat::StepsOffSquare(Position p1, Position p2)
{
    const std::int64_t distance = Steps(p1, p2);
    if (distance > INT_MAX) ThrowDistanceOverflow(p1, p2);
    return static_cast<int>(distance);
}

void HexMath::Flat::ThrowDistanceOverflow(Position p1, Position p2)
{
    throw OverflowException("HexDistance: the distance from " + p1.ToString() + " to " + p2.ToString() +
                            " does not fit in an int");
}

Position HexMath::Flat::NeighbourFromVector(Position pos, Engine::Vector2 v)
{
    constexpr float k = HexHalfHeight;
    // Written so that a not-a-number component fails each comparison, as the table of sectors expects.
    if (v.y > 0) {
        if (v.x > 0) return v.y < k * v.x ? RightUpHex(pos) : UpHex(pos);
        return v.y < k * std::fabs(v.x) ? LeftUpHex(pos) : UpHex(pos);
    }
    if (v.x > 0) return std::fabs(v.y) < k * v.x ? RightDownHex(pos) : DownHex(pos);
    return std::fabs(v.y) < k * std::fabs(v.x) ? LeftDownHex(pos) : DownHex(pos);
}

Position HexMath::Flat::BackPosition(Position fromHex, Position toHex)
{
    const Engine::Vector2 v = ToPoint(toHex) - ToPoint(fromHex);
    const float length = v.Magnitude();
    // Same hex: no direction, which the sectors answer with Down.
    if (length == 0.0f) return DownHex(toHex);
    return NeighbourFromVector(toHex, v / length);
}

// ---- Pointly ----

Engine::Vector2 HexMath::Pointly::ToPoint(Position p)
{
    float x = hexWidth * static_cast<float>(p.X);
    if (!IsOdd(p.Y)) x += HexHalfWidth;
    const float y = static_cast<float>(3LL * p.Y) * 0.5f + 1.0f;
    return {x, y};
}

Position HexMath::Pointly::PointToHex(Engine::Vector2 point)
{
    constexpr float rowHeight = HexQuarterHeight * 3.0f;
    float px = point.x;
    const float py = point.y;
    int r = TruncateToInt(py / rowHeight);
    if (IsOdd(r)) px += HexHalfWidth;
    int c = TruncateToInt(px / hexWidth);
    const float lx = px - hexWidth * static_cast<float>(c);
    const float ly = py - rowHeight * static_cast<float>(r);
    if (ly < HexQuarterHeight) {
        // The bottom strip of a row band, where the cell may belong to the row below.
        if (lx > HexHalfWidth) {
            if (ly * HexHalfWidth < (lx - HexHalfWidth) * HexQuarterHeight) {
                c += IsOdd(r) ? 0 : 1;
                r -= 1;
            }
        } else if (ly * HexHalfWidth < (HexHalfWidth - lx) * HexQuarterHeight) {
            c -= IsOdd(r) ? 1 : 0;
            r -= 1;
        }
    }
    return {c, r};
}

float HexMath::Pointly::PointsDistance(Position p1, Position p2)
{
    return Engine::Vector2::Distance(ToPoint(p1), ToPoint(p2));
}

int HexMath::Pointly::DirectionBetweenHexes(Position p1, Position p2)
{
    const Offsets6& offsets = NeighboursOffsets(p1.Y);
    for (int i = 0; i < NeighboursCount; ++i)
        if (p1 + offsets[i] == p2) return i;
    return -1;
}

Position HexMath::Pointly::NormalizePosition(Position p)
{
    return {Wrap(std::int64_t{p.X} + p.Y / 2), p.Y};
}

bool HexMath::Pointly::IsInLine(Position p1, Position p2, Position p3)
{
    const Position a = NormalizePosition(p1);
    const Position b = NormalizePosition(p2);
    const Position c = NormalizePosition(p3);
    const std::uint32_t left = (Bits(b.Y) - Bits(a.Y)) * Bits(c.X) - (Bits(b.X) - Bits(a.X)) * Bits(c.Y);
    const std::uint32_t right = Bits(a.X) * Bits(b.Y) - Bits(b.X) * Bits(a.Y);
    return left == right;
}

// ---- both layouts ----

Position HexMath::MapFlatToPointly(Position p)
{
    const std::int64_t column = 9 * std::int64_t{p.X / 2};
    const std::int64_t row = 6 * std::int64_t{p.Y};
    if (IsOdd(p.X)) return {Wrap(column + 7), Wrap(row)};
    return {Wrap(column + 3), Wrap(row + 3)};
}

} // namespace Game
