/*
 * Reads numbers strictly from typed text. Both integer conversions share ReadInteger, which checks
 * the form first and the range second, so a malformed text and a number that is too large end in
 * different exceptions; ToFloat keeps the same order. TotalSeconds builds on FieldOrZero, which
 * turns any failed read into 0. There is no shared state, and the views are only read during the
 * call.
 */
#include "Game/DebugPanel/DebugInputReads.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "Game/Utils/Exceptions.h"

namespace Game::DebugPanel {

namespace {

constexpr const char* FormatMessage = "Input string was not in a correct format.";

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Trims, takes off one sign, insists on digits, and only then converts and applies the limits of
// T. " +12 " reads as 12, while "+-5", "- 5" and "1.0" fail on the digit check.
template <class T>
T ReadInteger(std::string_view text, const char* typeName)
{
    std::string_view number = Trim(text);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (number.empty()) throw ArgumentException(FormatMessage);
    for (const char c : number)
        if (c < '0' || c > '9') throw ArgumentException(FormatMessage);
    // The digits as a magnitude, then the sign: "-0" reads as 0 in every type.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    const std::string overflow = std::string("Value was either too large or too small for ") + typeName + ".";
    // Everything left is a digit, so the only way the conversion can still fail is a magnitude
    // beyond 64 bits.
    if (error == std::errc::result_out_of_range || end != number.data() + number.size())
        throw OverflowException(overflow);
    if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (negative) {
            if (magnitude > limit + 1) throw OverflowException(overflow);
            // The lowest value is returned directly because its magnitude does not fit T: for 32
            // bits, 2147483648 is one more than the maximum and could not be held as a positive
            // number to negate.
            return magnitude == limit + 1 ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(magnitude));
        }
        if (magnitude > limit) throw OverflowException(overflow);
        return static_cast<T>(magnitude);
    } else {
        // For unsigned types "-0" is accepted as 0, and "-1" counts as out of range, not as
        // malformed.
        if (negative && magnitude != 0) throw OverflowException(overflow);
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw OverflowException(overflow);
        return static_cast<T>(magnitude);
    }
}

} // namespace

std::int32_t DebugInputReads::ToInt32(std::string_view text)
{
    return ReadInteger<std::int32_t>(text, "an Int32");
}

std::uint64_t DebugInputReads::ToULong(std::string_view text)
{
    return ReadInteger<std::uint64_t>(text, "a UInt64");
}

float DebugInputReads::ToFloat(std::string_view text)
{
    std::string_view number = Trim(text);
    // std::from_chars does not take a leading plus, so it is removed here.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    if (number.empty()) throw ArgumentException(FormatMessage);
    // Only digits, one sign, a point and an exponent: no "inf", "nan" or hexadecimal forms.
    for (const char c : number) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) throw ArgumentException(FormatMessage);
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // The character filter lets texts such as "1.5.2" or "1e5e" through; the conversion stops
    // early on them, and the unread rest shows that they are no number. This test precedes the
    // range test, so a malformed text is never reported as an overflow.
    if (error == std::errc::invalid_argument || end != number.data() + number.size())
        throw ArgumentException(FormatMessage);
    // The text is read as a double and held against the float limits before narrowing: "1e39" is a
    // valid double but lies above the float maximum of about 3.4e38, so it fails here instead of
    // becoming infinite.
    if (error == std::errc::result_out_of_range || !std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw OverflowException("Value was either too large or too small for a Single.");
    }
    return static_cast<float>(value);
}

std::int32_t DebugInputReads::FieldOrZero(std::string_view text)
{
    try {
        // Out of range counts as unreadable too: "2147483648" gives 0, just like an empty field.
        return ToInt32(text);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t DebugInputReads::TotalSeconds(std::string_view days, std::string_view hours, std::string_view minutes,
                                           std::string_view seconds)
{
    // Unsigned arithmetic wraps by definition; the result is the two's-complement value of the 32-bit total.
    const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
    // Negative fields work as well, since they wrap into the right remainder: 1 day and -1 hour
    // give 86400 - 3600 = 82800. 24856 days make 2147558400, which comes back as -2147408896.
    const std::uint32_t total = u(FieldOrZero(days)) * 86400u + u(FieldOrZero(hours)) * 3600u +
                                u(FieldOrZero(minutes)) * 60u + u(FieldOrZero(seconds));
    return static_cast<std::int32_t>(total);
}

} // namespace Game::DebugPanel
