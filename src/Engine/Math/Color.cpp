/*
 * Converts colours between text, hue-based values, bytes and float channels. Parse sends text
 * starting with '#' to FromHex and looks up the rest by name, and both end in FromBytes. On the
 * way out, ToHex passes each channel through ToByte, the one place here where values are clamped.
 */
#include "Engine/Math/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Engine {

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The names content and rich text may use for colours.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 16> namedColors{{
    {"black", 0x000000FF},
    {"blue", 0x0000FFFF},
    {"brown", 0xA52A2AFF},
    {"clear", 0x00000000},
    {"cyan", 0x00FFFFFF},
    {"gray", 0x808080FF},
    {"green", 0x00FF00FF},
    {"grey", 0x808080FF},
    {"lightblue", 0xADD8E6FF},
    {"magenta", 0xFF00FFFF},
    {"orange", 0xFFA500FF},
    {"purple", 0x800080FF},
    {"red", 0xFF0000FF},
    {"white", 0xFFFFFFFF},
    {"yellow", 0xFFFF00FF},
    {"lime", 0x00FF00FF},
}};
} // namespace

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form, which fills only three bytes, comes out
    // opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    // Seven characters give i = 0 to 2 and nine give 0 to 3, so both digits read are within the
    // text.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.empty() && text.front() == '#') return FromHex(text);
    for (const auto& [name, rgba] : namedColors) {
        // Each cast keeps the low 8 bits: for orange, 0xFFA500FF >> 16 is 0xFFA5, which becomes
        // green 0xA5.
        if (name == text)
            return FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                             static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
    }
    return std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value, float alpha)
{
    // Only the fraction of the hue counts, so 1.25 and 0.25 are the same: h is 1.5, sector 1, f
    // 0.5.
    const float h = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round to a fraction of exactly 1, making h 6; the remainder brings
    // it back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0:
        return {value, t, p, alpha};
    case 1:
        return {q, value, p, alpha};
    case 2:
        return {p, value, t, alpha};
    case 3:
        return {p, q, value, alpha};
    case 4:
        return {t, p, value, alpha};
    default:
        return {value, p, q, alpha};
    }
}

std::uint8_t Color::ToByte(float channel)
{
    // Written as a negation so that NaN, which fails every comparison, also becomes 0 and never
    // reaches lround.
    if (!(channel > 0.0f)) return 0;
    // Halves round up here: 0.5 gives 127.5, then 128, which ToHex writes as 80.
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

std::string Color::ToHex() const
{
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

} // namespace Engine
