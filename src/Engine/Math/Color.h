#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A colour with straight (not premultiplied) alpha, each channel a float from 0 to 1 (values outside are kept:
// they are clamped only where a colour becomes bytes).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }

    // From bytes 0..255.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    // A hex colour, or one of the colour names of rich text and content ("red", "white", "orange", ...;
    // lower case), see the table in Color.cpp.
    static std::optional<Color> Parse(std::string_view text);
    // Hue, saturation and value from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value, float alpha = 1.0f);

    // "#RRGGBBAA", each channel clamped to 0..1 and rounded to the nearest byte.
    std::string ToHex() const;
    // The channel as a byte, clamped and rounded.
    static std::uint8_t ToByte(float channel);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color x, Color y) = default;
};

} // namespace Engine
