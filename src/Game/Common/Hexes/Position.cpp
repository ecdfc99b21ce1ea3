/*
 * Implements the coordinate operations that can leave the 32-bit range, along with the text form.
 * Products wrap by way of unsigned arithmetic, while absolute values, quotients and differences go
 * through helpers with range checks.
 */
#include "Game/Common/Hexes/Position.h"
#include "Game/Utils/Exceptions.h"

#include <climits>
#include <cstdint>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

namespace Game {

namespace {

int Wrap(std::uint32_t value)
{
    return static_cast<int>(value);
}
// Unsigned products wrap modulo 2^32 where signed ones would be undefined: 2147483647 * 2 comes
// back through Wrap as -2.
std::uint32_t Bits(int value)
{
    return static_cast<std::uint32_t>(value);
}

int CheckedAbs(int value)
{
    if (value == INT_MIN)
        throw OverflowException("Position: the absolute value of " + std::to_string(value) + " does not fit");
    return value < 0 ? -value : value;
}

int CheckedDivide(int value, int divisor)
{
    if (divisor == -1 && value == INT_MIN)
        throw OverflowException("Position: " + std::to_string(value) + " / -1 does not fit");
    return value / divisor;
}

// Subtracts in long long, since two ints can lie further apart than an int can hold; 3 and -2 give
// 5.
int CheckedDifference(int a, int b)
{
    const long long difference = static_cast<long long>(a) - b;
    if (difference < INT_MIN || difference > INT_MAX)
        throw OverflowException("Position: the distance between " + std::to_string(a) + " and " + std::to_string(b) +
                                " does not fit");
    return static_cast<int>(difference < 0 ? -difference : difference);
}

} // namespace

Position operator*(Position a, int n)
{
    return {Wrap(Bits(a.X) * Bits(n)), Wrap(Bits(a.Y) * Bits(n))};
}

Position operator/(Position a, int n)
{
    // Handled before CheckedDivide, which looks only at the -1 case; integer division by 0 is
    // undefined.
    if (n == 0) return Position::Zero;
    return {CheckedDivide(a.X, n), CheckedDivide(a.Y, n)};
}

Position Position::Abs() const
{
    return {CheckedAbs(X), CheckedAbs(Y)};
}

Position Position::AbsDec(Position other) const
{
    return {CheckedDifference(X, other.X), CheckedDifference(Y, other.Y)};
}

std::string Position::ToString() const
{
    return fmt::format("[{}:{}]", X, Y);
}

std::ostream& operator<<(std::ostream& out, Position position)
{
    return out << position.ToString();
}

} // namespace Game
