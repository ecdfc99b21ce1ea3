/*
 * Runs frames on the calling thread until a condition holds; done is asked before the clock, so
 * one already met succeeds even with a zero limit.
 */
#include "Support/HttpFrames.h"

#include "Engine/Net/HttpClient.h"

namespace TestSupport {

bool StepFramesUntil(Engine::Runtime& runtime, const std::function<bool()>& done, std::chrono::milliseconds limit,
                     float delta)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        runtime.Http().WaitForResults(std::chrono::milliseconds(5));
        runtime.RunFrame(delta);
    }
    return true;
}

} // namespace TestSupport
