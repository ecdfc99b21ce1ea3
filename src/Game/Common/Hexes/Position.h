#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

namespace Game {

// The integer coordinate of one hex: `X` the column, `Y` the row. The same type names board hexes, fine path
// cells and world-map cells, so it carries no layout of its own (the layouts are in HexMath).
//
// Arithmetic is that of 32-bit two's-complement integers: sums, differences and products wrap instead of
// being undefined, and the two results no 32-bit integer can hold (the absolute value and the quotient by -1
// of the smallest integer) raise std::overflow_error.
struct Position {
    static const Position Zero;

    int X = 0;
    int Y = 0;

    constexpr Position() = default;
    constexpr Position(int x, int y) : X(x), Y(y) {}
    constexpr explicit Position(std::pair<int, int> xy) : X(xy.first), Y(xy.second) {}

    bool Equals(Position other) const { return *this == other; }
    friend constexpr bool operator==(Position a, Position b) = default;

    // Inline: the board's searches add offsets to every hex they look at.
    friend constexpr Position operator+(Position a, Position b)
    {
        return {static_cast<int>(static_cast<unsigned>(a.X) + static_cast<unsigned>(b.X)),
                static_cast<int>(static_cast<unsigned>(a.Y) + static_cast<unsigned>(b.Y))};
    }
    friend constexpr Position operator-(Position a, Position b)
    {
        return {static_cast<int>(static_cast<unsigned>(a.X) - static_cast<unsigned>(b.X)),
                static_cast<int>(static_cast<unsigned>(a.Y) - static_cast<unsigned>(b.Y))};
    }
    friend Position operator*(Position a, int n);
    // Truncating division of both coordinates; a divisor of 0 gives (0, 0) rather than failing.
    friend Position operator/(Position a, int n);

    Position Abs() const;
    // The component-wise absolute difference to another position.
    Position AbsDec(Position other) const;

    // "[X:Y]", for example "[3:4]".
    std::string ToString() const;
};

inline constexpr Position Position::Zero{0, 0};

std::ostream& operator<<(std::ostream& out, Position position);

} // namespace Game

template <>
struct std::hash<Game::Position> {
    std::size_t operator()(Game::Position p) const noexcept
    {
        const auto packed =
            (static_cast<unsigned long long>(static_cast<unsigned>(p.X)) << 32) | static_cast<unsigned>(p.Y);
        return std::hash<unsigned long long>{}(packed);
    }
};
