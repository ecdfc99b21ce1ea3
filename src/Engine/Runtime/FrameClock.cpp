/*
 * Advances the clocks once per frame in BeginFrame, after which the loop calls NextFixedStep until
 * it answers false. Fixed time chases game time in whole steps, and the remainder carries over to
 * later frames.
 */
#include "Engine/Runtime/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Debug/Debug.h"

namespace Engine {

namespace {
// Accumulated sums of float deltas land a hair beside the exact multiple; a step due within this is run.
constexpr double stepTolerance = 1e-7;

bool IsPositive(float value)
{
    return std::isfinite(value) && value > 0.0f;
}
} // namespace

FrameClock::FrameClock(float fixedDeltaTime, float maximumDeltaTime)
    : fixedDeltaTime(IsPositive(fixedDeltaTime) ? fixedDeltaTime : 0.02f),
      maximumDeltaTime(IsPositive(maximumDeltaTime) ? maximumDeltaTime : 1.0f / 3.0f)
{
}

void FrameClock::SetFixedDeltaTime(float value)
{
    if (!IsPositive(value)) {
        Debug::LogError("The fixed time step must be above zero, not " + std::to_string(value));
        return;
    }
    fixedDeltaTime = value;
}

void FrameClock::SetMaximumDeltaTime(float value)
{
    if (!IsPositive(value)) {
        Debug::LogError("The maximum frame delta must be above zero, not " + std::to_string(value));
        return;
    }
    maximumDeltaTime = value;
}

void FrameClock::SetTimeScale(float value)
{
    if (!std::isfinite(value) || value < 0.0f) {
        Debug::LogError("The time scale is zero or above, not " + std::to_string(value));
        return;
    }
    timeScale = value;
}

void FrameClock::BeginFrame(float frameDelta)
{
    // A broken or backward delta counts as zero, so no clock runs back.
    if (!std::isfinite(frameDelta) || frameDelta < 0.0f) frameDelta = 0.0f;
    realTime += frameDelta;
    unscaledDeltaTime = std::min(frameDelta, maximumDeltaTime);
    unscaledTime += unscaledDeltaTime;
    // The scale applies after the cut, so at scale 2 the game delta can reach twice the maximum.
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    ++frameCount;
    inFixedStep = false;
}

bool FrameClock::NextFixedStep()
{
    // With a step of 0.02 and game time 0.05, steps run at 0.02 and 0.04; 0.06 is not yet due.
    if (fixedTime + fixedDeltaTime <= time + stepTolerance) {
        fixedTime += fixedDeltaTime;
        inFixedStep = true;
        return true;
    }
    inFixedStep = false;
    return false;
}

} // namespace Engine
