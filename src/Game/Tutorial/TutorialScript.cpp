#include "Game/Tutorial/TutorialScript.h"

#include <utility>

#include "Engine/Tasks/FrameDelay.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/ButtonClick.h"

namespace Game::Tutorial {

TutorialScript::TutorialScript(std::string name)
    : name(std::move(name)), lifetime(std::make_unique<Engine::CancellationTokenSource>())
{
}

Engine::Task<bool> TutorialScript::Run()
{
    if (isRunning) co_return false;
    isRunning = true;
    // A lesson destroyed before may run again (after a soft restart's rebuild it is a new one anyway).
    if (lifetime->IsCancellationRequested()) lifetime = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = Token();
    bool completed = false;
    try {
        completed = co_await Steps();
    } catch (const Engine::OperationCanceledException&) {
        // Only a cancellation of this run ends quietly; any other is the lesson's own fault.
        if (!token.IsCancellationRequested()) throw;
        isRunning = false;
        co_return false;
    }
    // A run destroyed at its last step completed nothing the controller should build on.
    if (token.IsCancellationRequested()) completed = false;
    isRunning = false;
    co_return completed;
}

void TutorialScript::Destroy()
{
    // The source stays cancelled until the next run, so a step between two waits cannot wait on afresh.
    lifetime->Cancel();
    OnDestroy();
}

Engine::CancellationToken TutorialScript::Token() const
{
    return lifetime->Token();
}

Engine::Task<void> TutorialScript::Delay(std::int64_t milliseconds)
{
    return Engine::DelayMilliseconds(milliseconds, Token());
}

Engine::Task<void> TutorialScript::WaitFrames(int frames)
{
    return Engine::WaitFrames(frames, Token());
}

Engine::Task<void> TutorialScript::WaitUntil(std::function<bool()> predicate)
{
    // A named awaiter: the compiler destroys a temporary of the await expression twice.
    auto wait = Engine::WaitUntil(std::move(predicate), Token());
    co_await wait;
}

Engine::Task<void> TutorialScript::WaitClick(Engine::Button& button)
{
    return Engine::NextClick(button, Token());
}

} // namespace Game::Tutorial
