#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The UI's shared number and time formats, beside the sprite names of GlobalUIConstants.h. Texts of other
// languages come through the translator; unit letters follow its language.
namespace Game::GlobalUIConstants {

inline constexpr float MoveDialogsDuration = 0.3f;
inline constexpr std::string_view RaceIconPrefix = "symbol_";
inline constexpr std::string_view DialogBackgroundPrefix = "dialog_bg_";
inline constexpr std::string_view SignedNumberFormat = "+#;-#;0";

// The translation of the key.
std::string Translate(std::string_view key);

// "+5", "-3", "0".
std::string GetSignedNumber(int value);
// "white" for zero, "green" above, "red" below (and for NaN).
std::string_view GetColorNameFromSignedNumber(double signedNumber);
// The signed number in a named colour tag: <color="green">+5</color>.
std::string GetColoredSignedNumber(int value);
// The same with at most one decimal ("+#.#;-#.#;0"); a value that rounds to zero is "0", coloured after the
// value itself.
std::string GetColoredSignedNumber(float value);
// "1,234,567" (en-US, whatever the player's language).
std::string FormatAmountN0(int amount);
// "x12"
std::string FormatAmountX(int amount);
// "x1,500"
std::string FormatAmountXN0(int amount);
// Seconds with one decimal when there is a fraction ("1.5"), else whole ("2"), then the translated "sec".
std::string FormatMseconds(int msces);
// Times 100, rounded with halves to even, then "%": 0.125 -> "12%".
std::string FormatPercent(double percents);
// "<name> <level_short_1>.<level>"
std::string FormatName(std::string_view name, int level);

// A remaining time in its parts. NaN, negative and −∞ times are nothing (`IsNothing`); +∞ and times beyond
// the longest span the clock can hold (10675199 days and a bit) are that longest span.
struct TimeParts {
    bool isNothing = false;
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::int64_t totalHours = 0;

    static TimeParts FromSeconds(double seconds);
};

// "01:02:05" (total hours, not limited to a day), "00:59" below an hour; "0" for a time that is nothing.
std::string GetFormattedTime1(double remainingTime);
// "1h 1m 1c": days, hours and minutes when at least 1, then the seconds when `withSeconds`; "0" for nothing.
std::string GetFormattedTime2(double remainingTime, bool withSeconds = true);
// The two largest units ("1d 1h", "1m 1c"), or the seconds alone ("5c"); "0" for nothing.
std::string GetFormattedTime3(double remainingTime);

} // namespace Game::GlobalUIConstants
