#pragma once

#include <cstdint>

namespace Engine {

// A colour of 8 bits per channel: red, green, blue and alpha, each 0 to 255.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace Engine
