#pragma once

namespace Engine {

// Four floats: a lightmap's scale and offset (x and y scale, x and y offset), a viewport, a shader vector.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

} // namespace Engine
