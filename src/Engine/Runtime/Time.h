#pragma once

#include <cstdint>

namespace Engine {

// The frame time of the current runtime, for game code (see FrameClock).
class Time {
public:
    // In Update the frame's delta; in FixedUpdate the fixed step.
    static float DeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    // Seconds since the start, at the beginning of this frame (of this fixed step in FixedUpdate).
    static double SinceStart();
    static std::int64_t FrameCount();
    static bool InFixedTimeStep();

    // Game time runs at this rate (1 normal, 0 stopped); see FrameClock for the three clocks.
    static float TimeScale();
    static void SetTimeScale(float value);
    static float UnscaledDeltaTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
};

} // namespace Engine
