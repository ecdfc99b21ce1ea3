#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Numbers as the game writes them into texts (logs, error messages, replay places): invariant, the
// shortest digits that read back to the same value, fixed notation for decimal exponents from -4 to 14 and
// "1E-05" / "1E+15" beyond. Never depends on the process locale.
class NumberText {
public:
    static std::string Format(float value);
    static std::string Format(double value);
    // The double whose shortest text is the float's shortest text (0.1f -> 0.1). JSON documents hold doubles;
    // storing a float this way makes a writer print "0.1" rather than "0.10000000149011612", and reading it
    // back as a float gives the same float.
    static double ForJson(float value);

    // Reading numbers from texts (design tables, settings, item texts), again never through the locale:
    //  - integers: an optional sign and decimal digits, with white space (tab, line feed, vertical tab, form
    //    feed, carriage return, blank) allowed around them;
    //  - floats: the same around digits with an optional "." and an optional exponent ("e" or "E", an optional
    //    sign, digits). No thousands separators and no words such as "Infinity" or "NaN": a value beyond the
    //    float range is an overflow, since a table that says 1e39 means a mistake; one too small reads as 0;
    //  - truth values: "True" or "False" in any letter case, with white space or NUL characters around them.
    enum class Status { Ok, Format, Overflow };
    static Status ReadInt32(std::string_view text, std::int32_t& value);
    static Status ReadUInt32(std::string_view text, std::uint32_t& value);
    static Status ReadFloat(std::string_view text, float& value);

    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    static std::optional<std::uint32_t> TryParseUInt32(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<bool> TryParseBool(std::string_view text);

    // The same, failing with FormatException ("The input string '…' was not in a correct format.") or
    // OverflowException ("Value was either too large or too small for an Int32.", "… a UInt32.", "… a Single.").
    static std::int32_t ParseInt32(std::string_view text);
    static std::uint32_t ParseUInt32(std::string_view text);
    static float ParseFloat(std::string_view text);
    static bool ParseBool(std::string_view text);

    // Numbers as the UI shows them to the player (NumberText.Display.cpp), invariant unless named otherwise.
    // The general format with up to `significantDigits` digits: 1/3 is "0.333333333333333", 1e15 "1E+15",
    // 1e-5 "1E-05"; "NaN", "Infinity", "-Infinity"; a negative zero is "0".
    static std::string FormatGeneral(double value, int significantDigits = 15);
    // Rounded to `decimals` decimals, halves away from zero (0.125 -> 0.13).
    static double RoundAwayFromZero(double value, int decimals);
    // Rounded to a whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
    static double RoundToEven(double value);
    // The three-section signed format "+#;-#;0" (`maxDecimals` 0) or "+#.#;-#.#;0" (1): the value cut to
    // `significantDigits` digits, then rounded to at most `maxDecimals` decimals with halves away from zero,
    // without a leading zero ("+.5") or trailing ones ("+1"); a value that rounds to zero is "0".
    static std::string FormatSigned(double value, int maxDecimals = 0, int significantDigits = 15);
    // "N0" of en-US: thousands grouped with commas (1234567 -> "1,234,567").
    static std::string FormatGrouped(std::int64_t value);
    // "#,0" with another group separator (a blank: 1234567 -> "1 234 567").
    static std::string FormatGrouped(std::int64_t value, char separator);
    // Fixed decimals, halves away from zero ("F1": 1.25 -> "1.3", 0.999 -> "1.0"); a result of zero has no sign.
    static std::string FormatFixed(double value, int decimals);
    // At least two digits ("00": 5 -> "05", -5 -> "-05", 125 -> "125").
    static std::string FormatTwoDigits(std::int64_t value);
};

} // namespace Game
