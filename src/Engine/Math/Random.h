#pragma once

#include <cstdint>

namespace Engine {

// The process's random generator for game code outside battles (made-up teams and names, simulated delays).
// Battles draw from their own logged generator, never from this one. It starts from the system's entropy;
// `InitState` fixes the sequence for tests and tools. Safe for concurrent callers.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // An integer from `minInclusive` up to `maxExclusive`, each equally likely; `minInclusive` when the range
    // is empty (max not above min).
    static int Range(int minInclusive, int maxExclusive);
    // A float from `minInclusive` to `maxInclusive`, both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // A float from 0 to 1, both ends included.
    static float Value();
};

} // namespace Engine
