#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Unicode {

// A character decoded from UTF-8 and the number of bytes it took.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The character at the start of `text`; none when the text is empty or does not start with a well-formed,
// shortest-form sequence.
std::optional<Decoded> DecodeFirst(std::string_view text);
// The character at `offset`, moving `offset` past it; an ill-formed byte reads as U+FFFD and is skipped alone.
char32_t DecodeAt(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& out, char32_t c);
std::string Encode(char32_t c);

// The simple (one character to one character) upper-case mapping of the alphabets the game's texts use (Latin,
// Greek, Cyrillic); other characters come back as they are.
char32_t ToUpper(char32_t c);

constexpr char32_t replacementCharacter = 0xFFFD;

} // namespace Engine::Unicode
