#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Game::BattleCommon {

// The battle tags carried by fighters, abilities, states and single damages. The numbers are part of the
// stored forms (JSON by number, design data), so the order never changes.
enum class Tag : int {
    none,
    ability,
    default_ability,
    state,
    aoe,
    target,
    dot,
    dont_distract,
    dont_dispel,
    stun,
    cant_dispel,
    mboss,
    boss,
    not_damaging,
    control,
    special,
    counter,
    state_immunity,
    hidden,
    control_ignore,
    melee,
    range,
    cant_dot,
    bullet,
    deathproof,
    cant_debuff,
    fatality,
    onyra,
    blood,
};

inline constexpr int TagCount = 29;

inline constexpr std::array<std::string_view, TagCount> TagNames{
    "none",       "ability",        "default_ability", "state",   "aoe",         "target",
    "dot",        "dont_distract",  "dont_dispel",     "stun",    "cant_dispel", "mboss",
    "boss",       "not_damaging",   "control",         "special", "counter",     "state_immunity",
    "hidden",     "control_ignore", "melee",           "range",   "cant_dot",    "bullet",
    "deathproof", "cant_debuff",    "fatality",        "onyra",   "blood",
};

// The tag's name; "" for a number outside the enumeration.
constexpr std::string_view TagName(Tag tag)
{
    const int index = static_cast<int>(tag);
    return index >= 0 && index < TagCount ? TagNames[static_cast<std::size_t>(index)] : std::string_view{};
}

constexpr bool IsDefinedTag(int number)
{
    return number >= 0 && number < TagCount;
}

} // namespace Game::BattleCommon
