/*
 * Answers each question about a room's side from one table, indexed by the enum's number. The
 * lookups all go through Of, which checks the range first, so a value cast from a bad number
 * throws instead of reading outside the table. FromName goes the other way, from text to enum, and
 * returns nothing for text that does not parse.
 */
#include "Game/Common/Direction.h"

#include <string>

#include "Game/Utils/EnumText.h"
#include "Game/Utils/Exceptions.h"

namespace Game::DirectionOperations {

namespace {

struct Side {
    std::string_view name;
    Direction invert;
    Engine::Vector3 vector;
    Position hex;
    Engine::Vector3 position;
    Engine::Vector3 arrow;
    Engine::Vector3 enter;
    Engine::Vector3 angles;
    Position enterHex;
};

// Row order must follow the enum's values, since Of picks a row by number alone: West is 2, so it
// is the third row.
constexpr std::array<Side, 4> sides{{
    {"North", Direction::South, {0, 0, 1}, {3, 7}, {0, 0, 5.5f}, {0, 0, 5.7f}, {0, 0, 6}, {0, 180, 0}, {3, 4}},
    {"South", Direction::North, {0, 0, -1}, {3, 0}, {0, 0, -5.5f}, {0, 0, -6}, {0, 0, -6}, {0, 0, 0}, {3, 2}},
    {"West", Direction::East, {-1, 0, 0}, {0, 3}, {-5.5f, 0, 0}, {-4, 0, 0}, {-6, 0, 0}, {0, 90, 0}, {2, 3}},
    {"East", Direction::West, {1, 0, 0}, {6, 3}, {5.5f, 0, 0}, {4, 0, 0}, {6, 0, 0}, {0, -90, 0}, {4, 3}},
}};

const Side& Of(Direction direction, std::string_view message = "Unknown direction:")
{
    const auto index = static_cast<std::int32_t>(direction);
    // The enum can hold any 32-bit number. The test is made while the index is signed, so -1 is
    // caught before the cast to an unsigned index.
    if (index < 0 || index >= static_cast<std::int32_t>(sides.size()))
        throw ArgumentException(std::string(message) + std::to_string(index));
    return sides[static_cast<std::size_t>(index)];
}

} // namespace

std::string_view Name(Direction direction)
{
    return Of(direction).name;
}

std::optional<Direction> FromName(std::string_view name)
{
    // These numbers must match the enum, as the parsed value is cast to it without a range check
    // here.
    static constexpr std::array<EnumMember, 4> members{{{"North", 0}, {"South", 1}, {"West", 2}, {"East", 3}}};
    const auto value = ParseEnumText(members, name);
    if (!value) return std::nullopt;
    return static_cast<Direction>(*value);
}

Direction Invert(Direction direction)
{
    return Of(direction, "Unknown direction: ").invert;
}
Engine::Vector3 VectorByDirection(Direction direction)
{
    return Of(direction).vector;
}
Position HexByDirection(Direction direction)
{
    return Of(direction).hex;
}
Engine::Vector3 PositionByDirection(Direction direction)
{
    return Of(direction).position;
}
Engine::Vector3 PositionByDirectionForArrows(Direction direction)
{
    return Of(direction).arrow;
}
Engine::Vector3 PositionToEnterRoom(Direction direction)
{
    return Of(direction).enter;
}
Engine::Vector3 AnglesByDirection(Direction direction)
{
    return Of(direction).angles;
}
Position HexEnterRoom(Direction direction)
{
    return Of(direction).enterHex;
}

} // namespace Game::DirectionOperations
