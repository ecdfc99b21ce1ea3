#include "Game/Tutorial/TutorialScript.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Tasks/FrameDelay.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/UI/ButtonClick.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialScript");
    return logger;
}

} // namespace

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

Engine::Task<void> TutorialScript::Cancellable(Engine::Task<void> work)
{
    return Engine::WithCancellation(std::move(work), Token());
}

Engine::Task<void> TutorialScript::WaitFor(const std::function<Engine::Subscription(std::function<void()>)>& subscribe)
{
    // The flag lives in this frame and the subscription, declared after it, ends first.
    bool happened = false;
    Engine::Subscription subscription = subscribe([&happened] { happened = true; });
    co_await WaitUntil([&happened] { return happened; });
}

Engine::Task<void> TutorialScript::TapAnywhere(TapStage& stage)
{
    stage.SetAllScreenButtonActive(true);
    bool tapped = false;
    Engine::Subscription tap = stage.OnAllScreenClicked([&tapped] { tapped = true; });
    try {
        co_await WaitUntil([&tapped] { return tapped; });
    } catch (const Engine::OperationCanceledException&) {
        stage.SetAllScreenButtonActive(false);
        throw;
    }
    stage.SetAllScreenButtonActive(false);
}

Engine::Task<void> TutorialScript::ShowConversation(ConversationStage& stage, std::string dialogFile,
                                                    std::string dialogKind)
{
    // Listened to before the conversation opens: a dialog that closes at once is not missed.
    bool hidden = false;
    Engine::Subscription hiding = stage.OnConversationHidden([&hidden] { hidden = true; });
    bool shown = false;
    try {
        shown = stage.DisplayFromFile(dialogFile, dialogKind);
    } catch (const std::exception& e) {
        log().LogError(e.what());
    }
    if (!shown) {
        log().LogWarning(fmt::format("failed DisplayFromFile, forced continue, dialogFile='{0}', dialogKind='{1}'",
                                     dialogFile, dialogKind));
        co_return;
    }
    co_await WaitUntil([&hidden] { return hidden; });
}

} // namespace Game::Tutorial
