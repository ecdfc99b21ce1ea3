/*
 * Computes repeatable two-dimensional gradient noise with no state beyond a constant table.
 * Perlin2 finds the unit cell around a point, hashes the four corners through the table, takes a
 * gradient value at each and blends the four with eased weights. The same input gives the same
 * output, whatever was asked before.
 */
#include "Engine/Animation/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
// The fixed permutation of the classic gradient noise, so every build draws the same pattern.
constexpr std::array<std::uint8_t, 256> permutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Looks up x, adds y and looks up again, so the order of the two matters. The masks wrap both:
// Perlin2 may pass xi + 1 = 256, which reads entry 0 and joins the pattern up at its border.
int Hash(int x, int y)
{
    return permutation[static_cast<std::size_t>((permutation[static_cast<std::size_t>(x & 255)] + y) & 255)];
}

// A weight curve whose slope is zero at 0 and at 1, so neighbouring cells meet without a crease:
// 0.25 becomes about 0.104, 0.5 stays 0.5.
float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The dot product of the offset with one of eight gradient directions.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
} // namespace

float Noise::Perlin2(float x, float y)
{
    // Floor rather than a plain cast keeps the offsets of negative input from 0 up: x = -0.25
    // gives fx = -1, cell 255 and dx = 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int xi = static_cast<int>(fx) & 255;
    const int yi = static_cast<int>(fy) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each offset is measured from its own corner, hence the minus 1 on the far sides.
    const float bottom = Lerp(Gradient(Hash(xi, yi), dx, dy), Gradient(Hash(xi + 1, yi), dx - 1.0f, dy), u);
    const float top =
        Lerp(Gradient(Hash(xi, yi + 1), dx, dy - 1.0f), Gradient(Hash(xi + 1, yi + 1), dx - 1.0f, dy - 1.0f), u);
    // The raw value lies within [-1, 1]; content wants 0..1.
    return std::clamp((Lerp(bottom, top, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

} // namespace Engine
