/*
 * Parses two unrelated duration notations and checks nicknames and kinds. StringToSeconds sums
 * unit-tagged parts into unsigned seconds, while CreateDuration reads a signed clock-like text
 * from left to right, with ReadDigits moving a shared position forward. Malformed text ends in a
 * FormatException and a value out of range in an OverflowException, whereas the two validity
 * checks just return false.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

#include <cstdint>
#include <string>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

[[noreturn]] void ThrowOverflow()
{
    throw OverflowException("Arithmetic operation resulted in an overflow.");
}

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of decimal digits at `pos` into `value`; false when there is none. A value beyond `limit`
// fails with OverflowException, so that no number of digits can wrap it.
bool ReadDigits(std::string_view text, std::size_t& pos, std::int64_t limit, std::int64_t& value,
                const std::string& overflowMessage)
{
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // Cannot overflow: the value was at most `limit` before this step, and the limits passed
        // in are far below a tenth of the 64-bit range.
        value = value * 10 + (text[pos] - '0');
        if (value > limit) throw OverflowException(overflowMessage);
        ++pos;
    }
    return pos > start;
}

} // namespace

// Parts are split at colons and each ends in its unit, so "1h:30m" is 3600 + 1800 = 5400. Units
// may repeat or come in any order. Empty text and a trailing colon both leave an empty part and
// fail.
std::uint32_t StringToSeconds(std::string_view s)
{
    std::uint32_t total = 0;
    std::size_t start = 0;
    while (true) {
        const auto end = s.find(':', start);
        const std::string_view part = s.substr(start, end == std::string_view::npos ? s.npos : end - start);
        // The number comes first, so a part without one fails whatever its unit.
        if (part.empty()) throw FormatException("The input string '' was not in a correct format.");
        const std::uint32_t number = NumberText::ParseUInt32(part.substr(0, part.size() - 1));
        std::uint32_t unitSeconds = 0;
        switch (part.back()) {
        case 'd':
            unitSeconds = 86400;
            break;
        case 'h':
            unitSeconds = 3600;
            break;
        case 'm':
            unitSeconds = 60;
            break;
        case 's':
            unitSeconds = 1;
            break;
        default:
            // An unknown unit is logged and keeps the factor 0, so its part adds nothing: "10x:5s"
            // gives 5.
            ExtensionsLogger().LogError("Unexpected lastChar='" + std::string(1, part.back()) + "'");
            break;
        }
        std::uint32_t seconds = 0;
        // Both the product and the sum must fit 32 bits: "49710d" is 4294944000 and passes,
        // "49711d" does not.
        if (__builtin_mul_overflow(number, unitSeconds, &seconds) || __builtin_add_overflow(total, seconds, &total))
            ThrowOverflow();
        if (end == std::string_view::npos) return total;
        start = end + 1;
    }
}

google::protobuf::Duration CreateDuration(std::string_view item)
{
    const std::string bad = "String '" + std::string(item) + "' was not recognized as a valid TimeSpan.";
    const std::string outOfRange = "The TimeSpan string '" + std::string(item) +
                                   "' could not be parsed because at least one of the numeric components is out "
                                   "of range or contains too many digits.";
    std::string_view text = item;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';

    // A Duration holds at most 315,576,000,000 seconds (about 10,000 years) either way; no component
    // read below may pass that, so none can overflow on the way.
    constexpr std::int64_t MaxSeconds = 315576000000;
    constexpr std::int64_t MaxDays = MaxSeconds / 86400;
    std::int64_t days = 0;
    std::int64_t hours = 0;
    // The first number is taken as hours until a dot shows that it was days. "1.02:03:04.5" gives
    // 1 day, 2 hours, 3 minutes and 4 seconds, so 93784 seconds and 500000000 nanos.
    if (!ReadDigits(text, pos, MaxDays, hours, outOfRange)) throw FormatException(bad);
    if (pos < text.size() && text[pos] == '.') {
        days = hours;
        ++pos;
        if (!ReadDigits(text, pos, MaxDays, hours, outOfRange)) throw FormatException(bad);
    }
    // Minutes are required, so a lone number such as "5" is refused.
    if (pos >= text.size() || text[pos] != ':') throw FormatException(bad);
    ++pos;
    std::int64_t minutes = 0;
    if (!ReadDigits(text, pos, MaxDays, minutes, outOfRange)) throw FormatException(bad);
    std::int64_t seconds = 0;
    std::int32_t nanos = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadDigits(text, pos, MaxDays, seconds, outOfRange)) throw FormatException(bad);
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            const std::size_t start = pos;
            while (pos < text.size() && IsDigit(text[pos])) ++pos;
            const std::size_t digits = pos - start;
            if (digits == 0) throw FormatException(bad);
            if (digits > 7) throw OverflowException(outOfRange);
            std::int32_t ticks = 0;
            // Pads the fraction to seven digits, in units of 100 nanoseconds: ".5" becomes
            // 5000000, then 500000000 nanos.
            for (std::size_t i = 0; i < 7; ++i) ticks = ticks * 10 + (i < digits ? text[start + i] - '0' : 0);
            nanos = ticks * 100;
        }
    }
    if (pos != text.size()) throw FormatException(bad);
    // Checked only after the whole text has parsed, so bad syntax is reported ahead of a bad
    // range. "24:00" fails here, "1.00:00" is a full day.
    if (hours > 23 || minutes > 59 || seconds > 59) throw OverflowException(outOfRange);

    const std::int64_t totalSeconds = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    // MaxDays days alone reach the limit exactly, so hours or a fraction on top must still be
    // refused.
    if (totalSeconds > MaxSeconds || (totalSeconds == MaxSeconds && nanos > 0)) throw OverflowException(outOfRange);
    google::protobuf::Duration duration;
    // A Duration needs seconds and nanos of the same sign, so both are negated together.
    duration.set_seconds(negative ? -totalSeconds : totalSeconds);
    duration.set_nanos(negative ? -nanos : nanos);
    return duration;
}

bool IsValidNickname(std::string_view s)
{
    // UTF-16 units of UTF-8 text: one per character of up to three bytes, two for a four-byte one; a byte
    // that begins no character counts one on its own.
    std::size_t units = 0;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        // The length test runs first and keeps the loop below from reading past the end when a
        // character is cut off.
        bool whole = length > 1 && i + length <= s.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!whole) length = 1;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    // A four-byte character plus one letter is 3 units and just long enough.
    return units >= 3 && units <= 16;
}

bool IsValidKind(std::string_view kind)
{
    // The empty test must come first, since front() needs a character.
    return !kind.empty() && !IsDigit(kind.front()) && kind.find(' ') == std::string_view::npos;
}

} // namespace Game::ProtoEntitiesExtensions
