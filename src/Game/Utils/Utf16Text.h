#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

// Lengths and cuts of UTF-8 text counted the way the player's texts were specified: in UTF-16 code units (a
// character outside the basic plane counts two). A byte that begins no valid UTF-8 sequence counts one unit
// and stays as it is.
class Utf16Text {
public:
    static std::size_t Length(std::string_view text);

    // The longest start of `text` of at most `units` units that ends between two characters: a cut never
    // splits a UTF-8 sequence, nor a character that would need two units when only one is left.
    static std::string Prefix(std::string_view text, std::size_t units);

    // The text's UTF-16 code units, in order (a malformed byte is one unit of its own value).
    static std::u16string Units(std::string_view text);

    // A 32-bit hash of the text's UTF-16 units, the same on every run and device: two accumulators from 5381,
    // the units at even places going into the first and those at odd places into the second (each times 33,
    // then exclusive-or the unit, wrapping at 32 bits); the hash is first + second x 1566083941, read as signed.
    static std::int32_t StringHash32(std::string_view text);
};

} // namespace Game
