#pragma once

#include <memory>
#include <optional>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/IDisposable.h"
#include "Engine/UI/EventHandlers.h"

namespace Game::Presentation {

// Tells a double tap on a character from a single one: two clicks at most `timeLimit` seconds apart are
// `Completed` at the second click; a lone click is `Failed` once the limit has passed on the Default tick group.
class DoubleTap final : public Engine::Component, public Engine::IPointerClick {
public:
    float timeLimit = 0.2f;

    ~DoubleTap() override;

    Engine::Event<DoubleTap&>& Failed() { return failed; }
    Engine::Event<DoubleTap&>& Completed() { return completed; }

    void OnPointerClick(Engine::PointerEventData& data) override;
    // A click at a time stamp in seconds, as the input system stamps it.
    void Click(double time);

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void TryComplete(std::optional<double> second);
    void DisposeTimeOut();
    void OnFailed();
    void OnCompleted();

    std::optional<double> firstClickTime;
    std::shared_ptr<Engine::IDisposable> timeOutDisposable;
    Engine::Event<DoubleTap&> failed;
    Engine::Event<DoubleTap&> completed;
};

} // namespace Game::Presentation
