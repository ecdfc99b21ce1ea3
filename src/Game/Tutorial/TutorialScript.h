#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Tutorial/ITutorial.h"

namespace Engine {
class Button;
}

namespace Game::Tutorial {

class TapStage;
class ConversationStage;

// The common body of a lesson: the running guard and the waits, all cancelled by `Destroy`.
//
// `Run` returns false at once while a run is in progress; otherwise it runs `Steps`. A run that `Destroy` cancels
// ends quietly with false (and may run again); a step that throws ends `Run` with that exception and leaves the
// lesson marked as running, so the controller's error path (which logs, destroys and releases) decides.
// The waits test once per frame in the frame-update phase; delays count game time.
class TutorialScript : public ITutorial {
public:
    Engine::Task<bool> Run() final;
    // Cancels every wait of the running `Run`, then `OnDestroy`. Safe to call at any time, also twice.
    void Destroy() final;

    bool IsRunning() const { return isRunning; }
    const std::string& ScriptName() const { return name; }

protected:
    explicit TutorialScript(std::string name);

    // The lesson's steps in order; true when completed.
    virtual Engine::Task<bool> Steps() = 0;
    // The lesson's own part of `Destroy`: subscriptions, blocks it set, the overlay where it uses it.
    virtual void OnDestroy() {}

    // The token of the current run: cancelled by `Destroy`.
    Engine::CancellationToken Token() const;
    Engine::Task<void> Delay(std::int64_t milliseconds);
    Engine::Task<void> WaitFrames(int frames);
    Engine::Task<void> WaitUntil(std::function<bool()> predicate);
    // The button's next click (e.g. the overlay's full-screen button: a tap anywhere continues).
    Engine::Task<void> WaitClick(Engine::Button& button);
    // Awaits work the lesson cannot cancel (a request, a scene load): `Destroy` ends the wait, the work goes on.
    Engine::Task<void> Cancellable(Engine::Task<void> work);
    // Until the first call of the handler `subscribe` is given; the subscription ends with the wait.
    Engine::Task<void> WaitFor(const std::function<Engine::Subscription(std::function<void()>)>& subscribe);
    // A tap anywhere: the overlay's full-screen button is on for its next click, then off again; the overlay
    // stays as it is.
    Engine::Task<void> TapAnywhere(TapStage& stage);
    // Shows the conversation and waits until its dialog hides. One that does not show (missing, or its display
    // fails) is passed over with the warning "failed DisplayFromFile, forced continue, ...": nothing would hide it.
    Engine::Task<void> ShowConversation(ConversationStage& stage, std::string dialogFile, std::string dialogKind);

private:
    std::string name;
    bool isRunning = false;
    std::unique_ptr<Engine::CancellationTokenSource> lifetime;
};

} // namespace Game::Tutorial
