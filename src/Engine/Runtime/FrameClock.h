#pragma once

#include <cstdint>

namespace Engine {

// The time facts of the frame loop. Times accumulate in double precision so that fixed steps do not drift
// against the frame time over a long session; deltas are handed out as floats.
//
// Three clocks: game time follows the time scale (0 stops it, and with it the fixed steps); unscaled time is
// the same frames without the scale (still cut to the maximum delta); real time is every frame's delta as the
// backend measured it, neither scaled nor cut, so it also counts the time the application spent paused.
class FrameClock {
public:
    FrameClock(float fixedDeltaTime, float maximumDeltaTime);

    // In FixedUpdate the fixed step, elsewhere the delta of the current (or last) frame.
    float DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
    float FixedDeltaTime() const { return fixedDeltaTime; }
    // Steps of zero or less (or not a number) are refused with an error.
    void SetFixedDeltaTime(float value);
    // Frame deltas are cut to this, so that one long frame (a debugger stop, a resume) does not run a flood
    // of fixed steps.
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    void SetMaximumDeltaTime(float value);

    // Seconds from the start to the beginning of this frame; in FixedUpdate the time of the fixed step.
    double SinceStart() const { return inFixedStep ? fixedTime : time; }

    // Multiplies every frame delta of game time from the next frame on. Negative or not-a-number values are
    // refused with an error.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);
    // The delta of this frame before the time scale, and the sum of them.
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double UnscaledSinceStart() const { return unscaledTime; }
    // Seconds of real time up to the beginning of this frame.
    double RealtimeSinceStartup() const { return realTime; }
    // Frames begun so far: 1 in the first frame.
    std::int64_t FrameCount() const { return frameCount; }
    bool InFixedStep() const { return inFixedStep; }

    // Frame loop side.
    void BeginFrame(float frameDelta);
    // Enters the next fixed step when one is due, else leaves fixed-step mode and answers false.
    bool NextFixedStep();

private:
    float fixedDeltaTime;
    float maximumDeltaTime;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
