#pragma once

namespace Engine {

// Smooth pseudo-random patterns for content that must wobble the same way on every run.
class Noise {
public:
    // Two-dimensional gradient noise over the plane, from 0 to 1: 0.5 at every point of the integer lattice,
    // continuous with a continuous slope, repeating every 256 units along each axis.
    static float Perlin2(float x, float y);
};

} // namespace Engine
