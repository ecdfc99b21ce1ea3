/*
 * Builds the regular expressions that recognise placeholders in description texts. Fixed patterns
 * are made by filling a format with a named group on first use and are then kept for the life of
 * the program, so the returned references stay valid. The level pattern depends on its argument
 * and is built on every call.
 */
#include "Game/UIBase/NamedPatterns/NamedPatternsCollection.h"

#include <fmt/format.h>

namespace Game::NamedPatternsCollection {

namespace {

// Each pattern is its format filled once, on first use.
template <const std::string_view& Format, const std::string_view& Part>
const std::string& Filled()
{
    // Each pair of format and part is its own instantiation with its own static string, so the
    // accessors do not share a pattern.
    static const std::string pattern = fmt::format(fmt::runtime(Format), Part);
    return pattern;
}

// In the raw string the backslash reaches the regular expression and makes the dot literal, while
// {0} is filled by fmt: the result is sp\.(?<value>\w+). A brace meant for the expression itself
// would have to be doubled.
constexpr std::string_view PrevStorageVariableFormat = R"(sp\.{0})";
constexpr std::string_view CurrentStorageVariableFormat = R"(s\.{0})";
constexpr std::string_view PetVariableFormat = R"(p\.{0})";
// \w also matches underscores, so the group first runs over the closing pair and then backs off:
// "__KEY_fire_ball__" gives "fire_ball".
constexpr std::string_view KeyTranslatorKeyFormat = R"(__KEY_{0}__)";
constexpr std::string_view PetTranslatorKeyFormat = R"(__PET_{0}__)";
constexpr std::string_view AbilityTranslatorKeyFormat = R"(__AB_{0}__)";
constexpr std::string_view PassiveTranslatorKeyFormat = R"(__PAB_{0}__)";
constexpr std::string_view ExpTranslatorKeyFormat = R"(__EXP_{0}__)";
constexpr std::string_view RaceTranslatorKeyFormat = R"(__RACE_{0}__)";
constexpr std::string_view StateTranslatorKeyFormat = R"(__STATE_{0}__)";

} // namespace

const std::string& PrevStorageVariable()
{
    return Filled<PrevStorageVariableFormat, WordNamedPattern>();
}
const std::string& CurrentStorageVariable()
{
    return Filled<CurrentStorageVariableFormat, WordNamedPattern>();
}
const std::string& PetVariable()
{
    return Filled<PetVariableFormat, WordNamedPattern>();
}
const std::string& KeyTranslatorKey()
{
    return Filled<KeyTranslatorKeyFormat, WordNamedPattern>();
}
const std::string& PetTranslatorKey()
{
    return Filled<PetTranslatorKeyFormat, WordNamedPattern>();
}
const std::string& AbilityTranslatorKey()
{
    return Filled<AbilityTranslatorKeyFormat, WordNamedPattern>();
}
const std::string& PassiveTranslatorKey()
{
    return Filled<PassiveTranslatorKeyFormat, WordNamedPattern>();
}
const std::string& ExpTranslatorKey()
{
    // Digits only, unlike its neighbours: "__EXP_12__" matches and "__EXP_ab__" does not.
    return Filled<ExpTranslatorKeyFormat, NumberNamedPattern>();
}
const std::string& RaceTranslatorKey()
{
    return Filled<RaceTranslatorKeyFormat, WordNamedPattern>();
}
const std::string& StateTranslatorKey()
{
    return Filled<StateTranslatorKeyFormat, WordNamedPattern>();
}

const std::string& StateVariable()
{
    // Has the groups "kind" and "arg" but no "value". The dot ends the kind, so
    // "state_burn_long.dmg" gives "burn_long" and "dmg".
    static const std::string pattern =
        fmt::format(R"(state_{0}\.{1})", StateKindNamedPattern, StateArgumentNamedPattern);
    return pattern;
}

std::string LevelStorageVariable(int level)
{
    // The dot right after the number keeps levels apart: the pattern for 1 does not match
    // "s13.dmg".
    return fmt::format(R"(s{0}\.{1})", level, WordNamedPattern);
}

} // namespace Game::NamedPatternsCollection
