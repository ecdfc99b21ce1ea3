#pragma once

#include <cstdint>

namespace Engine {

// The time facts of the frame loop. Times accumulate in double precision so that fixed steps do not drift
// against the frame time over a long session; deltas are handed out as floats.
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
    double time = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
