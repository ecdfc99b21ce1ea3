#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::DebugPanel {

// The number conversions of the developer panel's input row, as the standard invariant conversions read them:
// blanks around the number, an optional sign, decimal digits (and for floats a point and an exponent). A text
// that is no number fails with ArgumentException, a number outside the type with OverflowException; a float must
// be finite (an infinite or not-a-number value would reach the map and the camera).
class DebugInputReads {
public:
    static std::int32_t ToInt32(std::string_view text);
    static std::uint64_t ToULong(std::string_view text);
    static float ToFloat(std::string_view text);

    // The seconds of a time: days, hours, minutes and seconds, each read as an integer or 0 when it is none, summed
    // in 32-bit signed arithmetic that wraps (24856 days and more give a negative total) without overflowing.
    static std::int32_t TotalSeconds(std::string_view days, std::string_view hours, std::string_view minutes,
                                     std::string_view seconds);
    // The integer of a time field, or 0.
    static std::int32_t FieldOrZero(std::string_view text);
};

} // namespace Game::DebugPanel
