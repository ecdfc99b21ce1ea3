#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// Completes in the first frame whose game time (`Time::SinceStart`) is `seconds` past the frame it was
// started in; throws OperationCanceledException on cancellation, like the frame waits it is made of.
Task<void> DelayFrameTime(double seconds, CancellationToken token = {});

} // namespace Engine
