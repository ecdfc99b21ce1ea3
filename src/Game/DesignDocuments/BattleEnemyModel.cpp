/*
 * Converts an enemy between its text form and its fields. ToString writes a line for people to
 * read, which FromString does not accept.
 */
#include "Game/DesignDocuments/BattleEnemyModel.h"

#include <charconv>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/TextSplit.h"

namespace Game {

namespace {

// std::from_chars skips no spaces and stops at the first odd character, so "12x" is caught by
// comparing stop with end.
std::int32_t ParseNumber(std::string_view part, std::string_view text)
{
    std::int32_t value = 0;
    const auto* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, value);
    if (part.empty() || error != std::errc() || stop != end)
        throw ArgumentException("Not an integer '" + std::string(part) + "' in enemy '" + std::string(text) + "'");
    return value;
}

} // namespace

std::string BattleEnemyModel::ToString() const
{
    return Kind + ":" + std::to_string(Level) + ": health = " + (Health ? std::to_string(*Health) : std::string()) +
           ", Stars = " + std::to_string(Stars);
}

// "un_cat:3:50" gives level 3 and health 50, while "un_cat" alone gives level 1 and no health.
BattleEnemyModel BattleEnemyModel::FromString(std::string_view text)
{
    const auto parts = Split(text, ':');
    BattleEnemyModel model;
    model.Kind = std::string(parts[0]);
    model.Level = parts.size() > 1 ? ParseNumber(parts[1], text) : 1;
    if (parts.size() > 2) model.Health = ParseNumber(parts[2], text);
    return model;
}

} // namespace Game
