#pragma once

#include <cstddef>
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
};

} // namespace Game
