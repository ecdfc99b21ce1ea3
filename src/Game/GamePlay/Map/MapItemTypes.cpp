/*
 * Pairs the point types with their names in one table, which TypeItemName searches by number. A
 * new enumerator needs an entry here, or its name comes out as digits.
 */
#include "Game/GamePlay/Map/MapItemTypes.h"

#include <array>

namespace Game::Map {

std::span<const EnumMember> TypeItemMembers()
{
    static constexpr std::array<EnumMember, 5> members{
        {{"Location", 0}, {"Dungeon", 1}, {"BlackMarker", 2}, {"Arena", 3}, {"Patrol", 4}}};
    return members;
}

std::string TypeItemName(TypeItem type)
{
    for (const EnumMember& member : TypeItemMembers())
        if (member.value == static_cast<int>(type)) return std::string(member.name);
    return std::to_string(static_cast<int>(type));
}

} // namespace Game::Map
