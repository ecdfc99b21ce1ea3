/*
 * Converts between enumeration values and their stored names by position: an entry's index in its
 * array is the number of the value. Name goes from a value to its text, and Read goes from JSON,
 * given as text or a number, to a value. Both take the array as a parameter, so the caller must
 * pair each enumeration with its own array.
 */
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Battle/BattleLogic/AbilityEnums.h"
#include "Game/Battle/BattleLogic/IStateConfig.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic::EnumNames {

// The stored names of the enumerations the battle writes by name, in the order of their numbers.
inline constexpr std::array<std::string_view, 3> AbilityType{"Range", "Melee", "Self"};
inline constexpr std::array<std::string_view, 7> AbilityTargetType{"None",    "All",    "Ally",       "Enemy",
                                                                   "Enemies", "Allies", "EnemyOrAlly"};
inline constexpr std::array<std::string_view, 3> AbilityTargetPriority{"Unset", "LessDistance", "RangeFirst"};
inline constexpr std::array<std::string_view, 1> AbilityCondition{"free_neighbour"};
inline constexpr std::array<std::string_view, 2> StateType{"Negative", "Positive"};
inline constexpr std::array<std::string_view, 4> StateMerge{"None", "Append", "Replace", "Merge"};
inline constexpr std::array<std::string_view, 3> FighterType{"Range", "Melee", "Any"};

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative values other than EOF, which a plain
    // char above 127 can become.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class E, std::size_t N>
std::string_view Name(E value, const std::array<std::string_view, N>& names)
{
    // A negative value turns into a huge index here, so the one upper-bound test rejects it as
    // well and an empty view is returned.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

// A name in any letter case, or a number of the enumeration; anything else is an ArgumentException.
template <class E, class Json, std::size_t N>
E Read(const Json& json, const std::array<std::string_view, N>& names, std::string_view what)
{
    if (json.is_number_integer()) {
        const auto number = json.template get<long long>();
        // Out-of-range numbers fall through to the throw below: with the three FighterType names,
        // 2 gives the last entry and 3 is refused.
        if (number >= 0 && number < static_cast<long long>(N)) return static_cast<E>(number);
    } else if (json.is_string()) {
        const auto text = json.template get<std::string>();
        // Digits in a string are compared as a name, so "1" does not select entry 1.
        for (std::size_t i = 0; i < N; ++i)
            if (EqualsIgnoringCase(text, names[i])) return static_cast<E>(i);
    }
    throw ArgumentException(fmt::format("{0}: not a value of the enumeration: {1}", what, json.dump()));
}

} // namespace Game::BattleLogic::EnumNames
