/*
 * Decodes and encodes UTF-8 one code point at a time and maps small letters to capitals by ranges.
 * DecodeFirst does the checking, and DecodeAt builds on it to walk a string, moving at least one
 * byte per call so that a loop over malformed text ends. Nothing is kept between calls.
 */
#include "Engine/Text/Unicode.h"

#include <cstdint>

namespace Engine::Unicode {

namespace {
bool IsOdd(char32_t c)
{
    return (c & 1u) != 0;
}
} // namespace

std::optional<Decoded> DecodeFirst(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) return Decoded{lead, 1};
    // The lead byte's high bits give the length and its low bits the top of the value; `minimum`
    // is the smallest value that needs that many bytes.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // C3 A9 starts at 3 and becomes (3 << 6) | 0x29 = 0xE9, é.
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), values past the last code point, and
    // UTF-16 surrogates.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return Decoded{value, length};
}

char32_t DecodeAt(std::string_view text, std::size_t& offset)
{
    const auto decoded = DecodeFirst(text.substr(offset));
    if (!decoded) {
        // Only one byte is skipped, so C3 41 gives U+FFFD and then A.
        ++offset;
        return replacementCharacter;
    }
    offset += decoded->length;
    return decoded->codePoint;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC comes out as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(char32_t c)
{
    std::string out;
    AppendUtf8(out, c);
    return out;
}

char32_t ToUpper(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1: à to þ except the division sign; ÿ has its capital elsewhere; ß has no single capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: mostly capital and small letter side by side.
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // Capitals are even here, each small letter one above: 0x101 gives 0x100.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return IsOdd(c) ? c - 1 : c;
    // The parity is the other way round: 0x13A gives 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return IsOdd(c) ? c : c - 1;
    // Greek.
    if (c == 0x3C2) return 0x3A3;
    // The final sigma has to be caught before this, as 0x3C2 - 0x20 is no letter.
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return IsOdd(c) ? c - 1 : c;
    // Pairs start at an odd value here, because 0x4C0 has its small letter at 0x4CF: 0x4C2 gives
    // 0x4C1.
    if (c >= 0x4C1 && c <= 0x4CE) return IsOdd(c) ? c : c - 1;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

} // namespace Engine::Unicode
