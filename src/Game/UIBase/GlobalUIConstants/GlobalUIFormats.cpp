/*
 * Formats numbers, amounts and remaining times for the UI, with number layout left to NumberText
 * and words to the translator. The time functions share one path: TimeParts::FromSeconds splits
 * the seconds into units, a time that is nothing becomes "0", and each function then picks the
 * units it shows. Unit letters are read from the translator's language on each call, so a language
 * change shows in the next formatted text.
 */
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

#include <cmath>

#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Utils/NumberText.h"

namespace Game::GlobalUIConstants {

namespace {

// A tick is 100 nanoseconds, so a second has 10,000,000 of them and a millisecond 10,000.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
constexpr std::int64_t MaxTicks = INT64_MAX;
// The largest millisecond count that can be multiplied by 10,000 without overflowing 64 bits.
constexpr std::int64_t MaxMilliseconds = MaxTicks / 10'000;

struct Units {
    std::string_view day, hour, minute, second;
};

Units CurrentUnits()
{
    if (Translator::Singleton().IsRU()) return {"д", "ч", "м", "с"};
    return {"d", "h", "m", "c"};
}

std::string Colored(std::string_view colorName, const std::string& text)
{
    return "<color=\"" + std::string(colorName) + "\">" + text + "</color>";
}

} // namespace

std::string Translate(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

std::string GetSignedNumber(int value)
{
    return NumberText::FormatSigned(value, 0);
}

std::string_view GetColorNameFromSignedNumber(double signedNumber)
{
    // Negative zero also compares equal to 0.0 and is white.
    if (signedNumber == 0.0) return "white";
    return signedNumber > 0.0 ? "green" : "red";
}

std::string GetColoredSignedNumber(int value)
{
    return Colored(GetColorNameFromSignedNumber(value), GetSignedNumber(value));
}

std::string GetColoredSignedNumber(float value)
{
    return Colored(GetColorNameFromSignedNumber(value), NumberText::FormatSigned(value, 1, 7));
}

std::string FormatAmountN0(int amount)
{
    return NumberText::FormatGrouped(amount);
}

std::string FormatAmountX(int amount)
{
    return fmt::format("x{}", amount);
}

std::string FormatAmountXN0(int amount)
{
    return fmt::format("x{}", FormatAmountN0(amount));
}

std::string FormatMseconds(int msces)
{
    const float seconds = static_cast<float>(msces) / 1000.0f;
    // The fraction is tested before rounding: 2000 gives exactly 2 and is written whole, while
    // 1999 gives 1.999 and takes the one-decimal form.
    const bool hasFraction = seconds != std::trunc(seconds);
    const std::string number =
        hasFraction ? NumberText::FormatFixed(seconds, 1) : NumberText::FormatGeneral(seconds, 9);
    return number + Translate("sec");
}

std::string FormatPercent(double percents)
{
    return NumberText::FormatGeneral(NumberText::RoundToEven(percents * 100.0)) + "%";
}

std::string FormatName(std::string_view name, int level)
{
    return fmt::format("{} {}.{}", name, Translate("level_short_1"), level);
}

TimeParts TimeParts::FromSeconds(double seconds)
{
    TimeParts parts;
    // NaN needs its own test because it compares false with everything, so the check for negatives
    // would let it through to the integer conversion.
    if (std::isnan(seconds) || seconds < 0.0) {
        parts.isNothing = true;
        return parts;
    }
    // Whole milliseconds, halves up, as the clock's spans are made from seconds.
    const double milliseconds = seconds * 1000.0 + 0.5;
    // The limit is compared as a double before the cast, since converting an out-of-range double
    // to an integer is undefined. For 59.9996 seconds the sum is 60000.1, cut to 60000 ms, which
    // is exactly one minute and not 59 seconds.
    const std::int64_t ticks = milliseconds >= static_cast<double>(MaxMilliseconds)
                                   ? MaxTicks
                                   : static_cast<std::int64_t>(milliseconds) * 10'000;
    parts.days = ticks / TicksPerDay;
    // Each remainder drops what the larger unit already holds: 90061 seconds give 1 day, 1 hour, 1
    // minute and 1 second, with 25 total hours.
    parts.hours = static_cast<int>(ticks / TicksPerHour % 24);
    parts.minutes = static_cast<int>(ticks / TicksPerMinute % 60);
    parts.seconds = static_cast<int>(ticks / TicksPerSecond % 60);
    parts.totalHours = ticks / TicksPerHour;
    return parts;
}

std::string GetFormattedTime1(double remainingTime)
{
    const TimeParts t = TimeParts::FromSeconds(remainingTime);
    if (t.isNothing) return "0";
    // Total hours are used because this format has no days: 90061 seconds read "25:01:01".
    const std::string hours = t.totalHours < 1 ? std::string() : NumberText::FormatTwoDigits(t.totalHours) + ":";
    return hours + NumberText::FormatTwoDigits(t.minutes) + ":" + NumberText::FormatTwoDigits(t.seconds);
}

std::string GetFormattedTime2(double remainingTime, bool withSeconds)
{
    const TimeParts t = TimeParts::FromSeconds(remainingTime);
    if (t.isNothing) return "0";
    const Units u = CurrentUnits();
    std::string out;
    const auto add = [&](std::int64_t value, std::string_view unit) { out += fmt::format("{}{} ", value, unit); };
    // Units are tested independently, so a zero in the middle is left out: 3605 seconds give hours
    // and seconds with no minutes. Without seconds, a time under a minute gives an empty text.
    if (t.days >= 1) add(t.days, u.day);
    if (t.hours >= 1) add(t.hours, u.hour);
    if (t.minutes >= 1) add(t.minutes, u.minute);
    if (withSeconds) add(t.seconds, u.second);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string GetFormattedTime3(double remainingTime)
{
    const TimeParts t = TimeParts::FromSeconds(remainingTime);
    if (t.isNothing) return "0";
    const Units u = CurrentUnits();
    const auto pair = [](std::int64_t a, std::string_view ua, std::int64_t b, std::string_view ub) {
        return fmt::format("{}{} {}{}", a, ua, b, ub);
    };
    // The largest nonzero unit picks the pair, and the smaller one is written even when zero:
    // 86460 seconds read "1d 0h".
    if (t.days >= 1) return pair(t.days, u.day, t.hours, u.hour);
    if (t.hours >= 1) return pair(t.hours, u.hour, t.minutes, u.minute);
    if (t.minutes >= 1) return pair(t.minutes, u.minute, t.seconds, u.second);
    return fmt::format("{}{}", t.seconds, u.second);
}

} // namespace Game::GlobalUIConstants
