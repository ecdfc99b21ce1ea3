#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Game/Utils/EnumText.h"

namespace Game::Map {

// What a point of the global map leads to; the numbers are those of the point records.
enum class TypeItem : std::int32_t { Location = 0, Dungeon = 1, BlackMarker = 2, Arena = 3, Patrol = 4 };

// A point's selection: `None` when no point is selected, `NotSelected` when another one is.
enum class TypeSelected : std::int32_t { Init = 0, None = 1, Selected = 2, NotSelected = 3 };

// The five types by name, for reading a type written by name or number.
std::span<const EnumMember> TypeItemMembers();
// The enumerator's name, or its number for a value outside the five.
std::string TypeItemName(TypeItem type);

} // namespace Game::Map
