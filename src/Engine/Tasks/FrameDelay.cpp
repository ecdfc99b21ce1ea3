#include "Engine/Tasks/FrameDelay.h"

#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/FrameQueue.h"

namespace Engine {

Task<void> DelayFrameTime(double seconds, CancellationToken token)
{
    const double due = Time::SinceStart() + seconds;
    co_await WaitUntil([due] { return Time::SinceStart() >= due; }, token);
}

} // namespace Engine
