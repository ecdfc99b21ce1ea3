#pragma once

#include <cstdint>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// Completes in the first frame whose game time (`Time::SinceStart`) is `seconds` past the frame it was
// started in; throws OperationCanceledException on cancellation, like the frame waits it is made of.
Task<void> DelayFrameTime(double seconds, CancellationToken token = {});

// The same wait given in milliseconds of game time: a pause or a slowed clock stretches it.
Task<void> DelayMilliseconds(std::int64_t milliseconds, CancellationToken token = {});

// Completes after `frames` frame updates (none or fewer: in the next frame, so a caller always yields once);
// throws OperationCanceledException on cancellation.
Task<void> WaitFrames(int frames, CancellationToken token = {});

} // namespace Engine
