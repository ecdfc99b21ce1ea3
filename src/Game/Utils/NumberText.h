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
};

} // namespace Game
