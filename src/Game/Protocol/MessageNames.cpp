/*
 * Converts schema names to capitalised names without underscores, one character at a time.
 * PropertyName only raises the first letter of each part, while EnumValueShortName also drops the
 * enum's name as prefix and lowers runs of capitals.
 */
#include "Game/Protocol/MessageNames.h"

namespace Game::Protocol {

namespace {

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsLetter(char c)
{
    return IsUpper(c) || IsLower(c);
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
// ASCII only on purpose: schema names are ASCII, and the locale of the process must not matter.
char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// "player_id" becomes "PlayerId"; letters inside a part keep their case.
std::string PropertyName(std::string_view declaredName)
{
    std::string result;
    result.reserve(declaredName.size());
    bool capitalise = true;
    for (char c : declaredName) {
        if (c == '_') {
            capitalise = true;
            continue;
        }
        result += capitalise ? ToUpper(c) : c;
        capitalise = false;
    }
    return result;
}

// For enum "Color", "Color_DARK_RED" becomes "DarkRed". The prefix match is case-sensitive, so
// "COLOR_RED" gives "ColorRed".
std::string EnumValueShortName(std::string_view declaredName, std::string_view enumName)
{
    std::string_view rest = declaredName;
    // The size check comes first so that the index of the underscore is in range.
    if (rest.size() > enumName.size() && rest.starts_with(enumName) && rest[enumName.size()] == '_')
        rest.remove_prefix(enumName.size() + 1);

    std::string result;
    result.reserve(rest.size());
    char previous = '_';
    for (char c : rest) {
        if (c != '_') {
            if (!IsLetter(c))
                result += c;
            else if (previous == '_' || IsDigit(previous))
                result += ToUpper(c);
            else if (IsUpper(previous))
                result += ToLower(c);
            else
                result += c;
        }
        // Keeps the declared character, not the written one: otherwise "RED" would become "ReD",
        // as D would follow a lowered e.
        previous = c;
    }
    return result;
}

std::string EnumValueShortName(const google::protobuf::EnumValueDescriptor& value)
{
    return EnumValueShortName(value.name(), value.type()->name());
}

} // namespace Game::Protocol
