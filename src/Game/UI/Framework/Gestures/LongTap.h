#pragma once

#include <memory>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game {

// A long press in two stages on a UI element: after the finger has been down for `startDelay` the press is
// started (the element may highlight), after a further `completeDelay` it is completed. Lifting the finger or
// leaving the element before that fails it, telling whether it had started. The timers run on the Default
// tick group, so they follow its clock, time scale and pause; they end with the component's disabling or
// destruction, and a new press replaces those of the previous one.
class LongTap final : public Engine::Component,
                      public Engine::IPointerDown,
                      public Engine::IPointerUp,
                      public Engine::IPointerExit {
public:
    enum class Phase { None = 0, Clicked = 1, Started = 2 };

    struct FailedEventArgs {
        bool IsStarted = false;
        // "[FailedEventArgs: IsStarted=<True|False>]"
        std::string ToString() const;
    };

    float startDelay = 0.5f;
    float completeDelay = 0.5f;

    float StartDelay() const { return startDelay; }
    float CompleteDelay() const { return completeDelay; }
    Phase CurrentPhase() const { return phase; }

    Engine::Event<LongTap&>& Started() { return started; }
    Engine::Event<LongTap&, const FailedEventArgs&>& Failed() { return failed; }
    Engine::Event<LongTap&>& Completed() { return completed; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;

protected:
    void OnDisable() override;
    void OnDestroy() override { DisposeTimers(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    using Timer = std::shared_ptr<TickableManager::Group::ScheduledItemSimple>;

    void TryComplete(bool isOk);
    void DisposeTimers();
    void OnStarted();
    void OnFailed(const FailedEventArgs& e);
    void OnCompleted();
    static TickableManager::Group& DefaultGroup();

    Phase phase = Phase::None;
    Timer lateStartDisposable;
    Timer lateCompleteDisposable;
    Engine::Event<LongTap&> started;
    Engine::Event<LongTap&, const FailedEventArgs&> failed;
    Engine::Event<LongTap&> completed;
};

} // namespace Game
