#pragma once

#include <chrono>
#include <functional>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Tasks/Task.h"

namespace TestSupport {

// Steps the runtime's frames (`delta` seconds of frame time each) until `done` holds. Between frames it
// sleeps until the runtime's HTTP client has a result or a few milliseconds have passed, so a test waits on
// a loopback server without spinning. False when `limit` of real time passed first.
bool StepFramesUntil(Engine::Runtime& runtime, const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(10), float delta = 0.02f);

template <class T>
bool StepFramesUntilDone(Engine::Runtime& runtime, const Engine::Task<T>& task,
                         std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    return StepFramesUntil(
        runtime, [&task] { return task.IsCompleted(); }, limit);
}

} // namespace TestSupport
