#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Engine/Math/Vector2.h"
#include "Game/Common/Hexes/Position.h"

namespace Game {

// Geometry of the two hex layouts, in hex units. Everything is a pure function of its arguments.
//
// Integer formulas use 32-bit truncating division, and some are exact hex-grid results only for non-negative
// coordinates (said where so); they are applied to all inputs alike. Parity is the mathematical one: -1 is odd.
// As in Position, coordinates that leave the 32-bit range wrap; a distance that does not fit in an int fails
// with OverflowException.
class HexMath {
public:
    static constexpr int NeighboursCount = 6;
    // Fine path cells across one board hex.
    static constexpr int FlatPointlyScale = 3;

    using Offsets6 = std::array<Position, 6>;
    using Offsets12 = std::array<Position, 12>;
    using Offsets18 = std::array<Position, 18>;

    static constexpr bool IsOdd(int value) { return (value & 1) != 0; }

    // Flat-topped hexes standing in columns: the battle board and the room boards. Y grows upwards and each
    // even column stands half a hex higher than the odd columns beside it.
    class Flat {
        // Neighbour offsets in direction order: Up, RightUp, RightDown, Down, LeftDown, LeftUp.
        static constexpr Offsets6 _oddNeighbours{{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
        static constexpr Offsets6 _evenNeighbours{{{0, 1}, {1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}}};

        // A coordinate worked out exactly, kept as Position keeps its sums: wrapped to 32 bits.
        static int Wrap(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }
        // The row part of HexDiff, exactly.
        static constexpr std::int64_t HexDiffY(Position p1, Position p2)
        {
            const std::int64_t x1 = p1.X;
            const std::int64_t x2 = p2.X;
            return x2 / 2 + x2 % 2 + std::int64_t{p1.Y} - p2.Y - (x2 + x1 % 2) / 2;
        }
        // The steps between two hexes (for non-negative coordinates), exactly, in 64 bits: the same number as the
        // 32-bit formula wherever that one does not overflow.
        static constexpr std::int64_t Steps(Position p1, Position p2)
        {
            const Position& a = p1.Y >= p2.Y ? p1 : p2;
            const Position& b = p1.Y >= p2.Y ? p2 : p1;
            const auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
            const std::int64_t dx = abs(std::int64_t{a.X} - b.X);
            const std::int64_t dy = abs(HexDiffY(a, b));
            return std::max(dy + dx / 2, dx);
        }
        // The distances between the hexes of the square of SquareSide hexes from the origin, which holds every
        // battle and room board: the cell of (x, y) is x * SquareSide + y, the entry of two cells a * cells + b.
        static constexpr int SquareSide = 8;
        static constexpr int SquareCells = SquareSide * SquareSide;
        static const std::array<std::uint8_t, SquareCells * SquareCells> squareDistances;
        static constexpr std::size_t SquareEntry(Position p1, Position p2)
        {
            return static_cast<std::size_t>((p1.X * SquareSide + p1.Y) * SquareCells + p2.X * SquareSide + p2.Y);
        }
        static constexpr std::array<std::uint8_t, SquareCells * SquareCells> MakeSquareDistances();
        [[noreturn]] static void ThrowDistanceOverflow(Position p1, Position p2);
        // HexDistance off the square, out of line: the table's read alone is small enough to be inlined wherever
        // a distance is asked.
        static int StepsOffSquare(Position p1, Position p2);

    public:
        static constexpr float HexWidth = 2.0f;
        static constexpr float HexHeight = 1.7320508f;
        // A full unit, not half the height: the rows of centres and the sector borders of
        // NeighbourFromVector are laid out with it.
        static constexpr float HexHalfHeight = 1.0f;
        static constexpr float HexHalfWidth = 1.0f;
        static constexpr float HexQuarterWidth = 0.5f;

        static constexpr const Offsets6& NeighbourOffsets(int x) { return IsOdd(x) ? _oddNeighbours : _evenNeighbours; }

        static Position UpHex(Position p) { return p + NeighbourOffsets(p.X)[0]; }
        static Position RightUpHex(Position p) { return p + NeighbourOffsets(p.X)[1]; }
        static Position RightDownHex(Position p) { return p + NeighbourOffsets(p.X)[2]; }
        static Position DownHex(Position p) { return p + NeighbourOffsets(p.X)[3]; }
        static Position LeftDownHex(Position p) { return p + NeighbourOffsets(p.X)[4]; }
        static Position LeftUpHex(Position p) { return p + NeighbourOffsets(p.X)[5]; }

        // The hex centre, the distances and the neighbourhood test are asked for every candidate of a targeting
        // and every node of a path search: defined here, so that they are inlined.
        static Engine::Vector2 ToPoint(Position p)
        {
            const float x = HexQuarterWidth * static_cast<float>(3LL * p.X) + HexHalfWidth;
            float y = HexHeight * static_cast<float>(p.Y);
            if (!IsOdd(p.X)) y += HexHalfHeight;
            return {x, y};
        }
        // The hex holding a point; every hex centre maps back to its own hex.
        static Position PointToHex(Engine::Vector2 point);

        static Position HexDiff(Position p1, Position p2)
        {
            return {Wrap(std::int64_t{p1.X} - p2.X), Wrap(HexDiffY(p1, p2))};
        }
        // Whether p lies in the square whose distances come from the table.
        static constexpr bool InSquare(Position p)
        {
            return static_cast<unsigned>(p.X) < SquareSide && static_cast<unsigned>(p.Y) < SquareSide;
        }
        // The distances from a hex of the square to each of its hexes, at SquareCell: a pass over many hexes from
        // one reads one row of the table.
        static const std::uint8_t* SquareDistancesFrom(Position p) { return &squareDistances[SquareEntry(p, {0, 0})]; }
        static constexpr unsigned SquareCell(Position p)
        {
            return static_cast<unsigned>(p.X) * SquareSide + static_cast<unsigned>(p.Y);
        }
        // Steps between two hexes (for non-negative coordinates); symmetric. Asked for every enemy of every
        // targeting: on the board, read from a table.
        static int HexDistance(Position p1, Position p2)
        {
            if (InSquare(p1) && InSquare(p2)) return squareDistances[SquareEntry(p1, p2)];
            return StepsOffSquare(p1, p2);
        }
        // Whether p2 is one of the six neighbours of p1 (for non-negative coordinates; never for p1 = p2).
        static bool IsNeighbours(Position p1, Position p2)
        {
            if (InSquare(p1) && InSquare(p2)) return squareDistances[SquareEntry(p1, p2)] == 1;
            const Position d = HexDiff(p2, p1);
            for (Position offset : _evenNeighbours)
                if (offset == d) return true;
            return false;
        }
        // Euclidean distance between the two hex centres.
        static float PointsDistance(Position p1, Position p2)
        {
            return Engine::Vector2::Distance(ToPoint(p1), ToPoint(p2));
        }

        // The neighbour of pos lying in the direction of v. The sector borders lie at 45 degrees from the
        // horizontal; a vector without a direction (zero, or not a number) gives the Down neighbour.
        static Position NeighbourFromVector(Position pos, Engine::Vector2 v);
        // The neighbour of toHex on the far side from fromHex.
        static Position BackPosition(Position fromHex, Position toHex);
    };

    // Pointy-topped hexes lying in rows: the fine path grid and the world-map navigation grid. Each even row
    // is shifted half a hex to the right of the odd rows. The tables named odd serve the even rows and those
    // named even serve the odd rows.
    // kept-name: Pointly (for pointy-topped), spelled so on purpose.
    class Pointly {
        // Direction order: 0 up-right, 1 right, 2 down-right, 3 down-left, 4 left, 5 up-left.
        static constexpr Offsets6 _oddNeighbours{{{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}}};
        static constexpr Offsets12 _oddNeighbours2{
            {{1, 2}, {2, 1}, {2, 0}, {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-1, -1}, {-2, 0}, {-1, 1}, {-1, 2}, {0, 2}}};
        static constexpr Offsets18 _oddNeighbours3{{{-3, 0},
                                                    {-2, 1},
                                                    {-2, 2},
                                                    {-1, 3},
                                                    {0, 3},
                                                    {1, 3},
                                                    {2, 3},
                                                    {2, 2},
                                                    {3, 1},
                                                    {3, 0},
                                                    {3, -1},
                                                    {2, -2},
                                                    {2, -3},
                                                    {1, -3},
                                                    {0, -3},
                                                    {-1, -3},
                                                    {-2, -2},
                                                    {-2, -1}}};
        static constexpr Offsets6 _evenNeighbours{{{0, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
        // (-2, 0) stands at the end, out of the circular order; the order of this table is kept as it is.
        static constexpr Offsets12 _evenNeighbours2{
            {{1, 2}, {1, 1}, {2, 0}, {1, -1}, {1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {0, 2}, {-2, 0}}};
        static constexpr Offsets18 _evenNeighbours3{{{-3, 0},
                                                     {-3, 1},
                                                     {-2, 2},
                                                     {-2, 3},
                                                     {-1, 3},
                                                     {0, 3},
                                                     {1, 3},
                                                     {2, 2},
                                                     {2, 1},
                                                     {3, 0},
                                                     {2, -1},
                                                     {2, -2},
                                                     {1, -3},
                                                     {0, -3},
                                                     {-1, -3},
                                                     {-2, -3},
                                                     {-2, -2},
                                                     {-3, -1}}};

    public:
        // kept-name: hexWidth, lower-case unlike its neighbours, on purpose.
        static constexpr float hexWidth = 1.7320508f;
        static constexpr float HexHeight = 2.0f;
        static constexpr float HexQuarterHeight = 0.5f;
        static constexpr float HexHalfHeight = 1.0f;
        static constexpr float HexHalfWidth = hexWidth * 0.5f;

        static const Offsets6& NeighboursOffsets(int y) { return IsOdd(y) ? _evenNeighbours : _oddNeighbours; }
        static const Offsets12& Circle2Offsets(int y) { return IsOdd(y) ? _evenNeighbours2 : _oddNeighbours2; }
        static const Offsets18& Circle3Offsets(int y) { return IsOdd(y) ? _evenNeighbours3 : _oddNeighbours3; }

        static Engine::Vector2 ToPoint(Position p);
        // The hex whose centre is nearest to the point (for non-negative coordinates).
        static Position PointToHex(Engine::Vector2 point);
        static float PointsDistance(Position p1, Position p2);
        // The direction index (0 to 5) leading from p1 to p2, or -1 when p2 is not a neighbour of p1.
        static int DirectionBetweenHexes(Position p1, Position p2);
        // Coordinates in which the centres are an affine image of the plane, so straight lines stay straight.
        static Position NormalizePosition(Position p);
        // Whether the three hex centres lie on one straight line (for non-negative rows).
        static bool IsInLine(Position p1, Position p2, Position p3);
    };

    // The fine path cell standing for the centre of a board hex: 4.5 fine columns per board column and 6 fine
    // rows per board row, each even board column three fine rows higher than its odd neighbours.
    static Position MapFlatToPointly(Position p);
};

} // namespace Game
