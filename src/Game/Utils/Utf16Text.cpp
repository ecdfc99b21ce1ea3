/*
 * Walks UTF-8 text while counting in UTF-16 units. Length, Prefix and Units all step through the
 * text with At, so they agree on where characters end and how many units each takes; the hash runs
 * over what Units returns.
 */
#include "Game/Utils/Utf16Text.h"

namespace Game {

namespace {

struct Character {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The character at `at`: its byte length and its UTF-16 length. Malformed input is taken one byte at a time.
Character At(std::string_view text, std::size_t at)
{
    // `at` must be below the text's size. The result is at least one byte, so the callers' loops
    // advance.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    std::size_t units = 1;
    // C0 and C1 could only start overlong forms, so they fall to the single-byte case along with
    // ASCII, stray continuation bytes and anything above F4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        units = 2;
    } else {
        return {1, 1};
    }
    // A sequence cut off by the end of the text; checking here keeps the loop below within bounds.
    if (at + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return {1, 1};
    return {length, units};
}

} // namespace

std::size_t Utf16Text::Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = At(text, at);
        at += c.bytes;
        units += c.units;
    }
    return units;
}

std::string Utf16Text::Prefix(std::string_view text, std::size_t units)
{
    std::size_t taken = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const Character c = At(text, at);
        // With 2 units allowed, "a" followed by U+1F600 stops after "a", since 1 + 2 exceeds 2.
        if (taken + c.units > units) break;
        taken += c.units;
        at += c.bytes;
    }
    return std::string(text.substr(0, at));
}

std::u16string Utf16Text::Units(std::string_view text)
{
    std::u16string units;
    // Enough for any text, as no character gives more units than it has bytes.
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character c = At(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        if (c.bytes == 1) {
            units.push_back(static_cast<char16_t>(lead));
        } else {
            // Keeps the lead byte's payload bits; each continuation byte then adds six.
            char32_t point = lead & (c.bytes == 2 ? 0x1F : c.bytes == 3 ? 0x0F : 0x07);
            for (std::size_t i = 1; i < c.bytes; ++i)
                point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
            if (point < 0x10000) {
                units.push_back(static_cast<char16_t>(point));
            } else {
                // Surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower
                // ten bits 0x200 give DE00.
                point -= 0x10000;
                units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
            }
        }
        at += c.bytes;
    }
    return units;
}

std::int32_t Utf16Text::StringHash32(std::string_view text)
{
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    const std::u16string units = Units(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t& accumulator = i % 2 == 0 ? first : second;
        // Unsigned, because overflow must wrap. For "a", first becomes 177573 ^ 97 = 177604 and
        // second stays 5381.
        accumulator = (accumulator * 33U) ^ static_cast<std::uint32_t>(units[i]);
    }
    return static_cast<std::int32_t>(first + second * 1566083941U);
}

} // namespace Game
