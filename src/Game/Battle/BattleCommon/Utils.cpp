/*
 * Parses a tag from text and rounds the values that the inline Round passes on. ParseTag relies on
 * TryParseTag, which trims the text, reads it as a number or as a name depending on its first
 * character, and reports failure as an empty optional that ParseTag turns into an exception.
 * Letter case is folded for ASCII only, whatever the locale.
 */
#include "Game/Battle/BattleCommon/Utils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "Game/Utils/Exceptions.h"

namespace Game::BattleCommon {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<Tag> TryParseTag(std::string_view text)
{
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    const bool numeric = (trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '+' || trimmed[0] == '-';
    if (numeric) {
        // std::from_chars accepts a minus sign but no plus, so a leading plus is cut off first.
        std::string_view digits = trimmed[0] == '+' ? trimmed.substr(1) : trimmed;
        int number = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The pointer test refuses trailing text: "12abc" parses as 12 but stops at the "a".
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
        if (!IsDefinedTag(number)) return std::nullopt;
        return static_cast<Tag>(number);
    }
    for (int i = 0; i < TagCount; ++i)
        if (EqualsIgnoreCase(trimmed, TagNames[static_cast<std::size_t>(i)])) return static_cast<Tag>(i);
    return std::nullopt;
}

} // namespace

int Utils::RoundOutside(double value)
{
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    // The limits are tested before the cast: 3e9 gives INT_MAX.
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

Tag Utils::ParseTag(std::string_view text)
{
    if (auto tag = TryParseTag(text)) return *tag;
    throw InvalidCastException("Try parse tag [" + std::string(text) + "]");
}

} // namespace Game::BattleCommon
