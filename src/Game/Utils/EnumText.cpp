/*
 * Finds the value of an enumeration member from a text: it trims the text, then lets the first
 * character decide between number and name. Both ways search the member table in order, so the
 * first match wins.
 */
#include "Game/Utils/EnumText.h"

#include <cstdint>

#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

bool IsBlank(char c)
{
    // The range runs from tab through line feed, vertical tab and form feed to carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

} // namespace

std::optional<int> ParseEnumText(std::span<const EnumMember> members, std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
        const auto number = NumberText::TryParseInt32(text);
        // A failed number is not tried as a name, so a member name must not begin with a digit.
        if (!number) return std::nullopt;
        for (const auto& member : members)
            if (member.value == *number) return member.value;
        return std::nullopt;
    }
    for (const auto& member : members)
        if (EqualsIgnoreCase(member.name, text)) return member.value;
    return std::nullopt;
}

} // namespace Game
