/*
 * Builds delays from the frame queue's waits, which do the polling and the cancelling.
 */
#include "Engine/Tasks/FrameDelay.h"

#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/FrameQueue.h"

namespace Engine {

Task<void> DelayFrameTime(double seconds, CancellationToken token)
{
    const double due = Time::SinceStart() + seconds;
    // Zero or negative seconds are already due, so the wait does not suspend.
    co_await WaitUntil([due] { return Time::SinceStart() >= due; }, token);
}

Task<void> DelayMilliseconds(std::int64_t milliseconds, CancellationToken token)
{
    // Dividing as double keeps the fraction: 250 gives 0.25, not 0.
    co_await DelayFrameTime(static_cast<double>(milliseconds) / 1000.0, std::move(token));
}

Task<void> WaitFrames(int frames, CancellationToken token)
{
    int left = frames < 1 ? 1 : frames;
    while (left-- > 0) co_await NextFrame(token);
}

} // namespace Engine
