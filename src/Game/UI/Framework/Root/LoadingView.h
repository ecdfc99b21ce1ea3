#pragma once

#include <optional>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Text;
}

namespace Game {

// The small waiting overlay: enabled by whoever waits, it shows its content only when it is still enabled
// after a short delay, so that short waits do not flash an indicator.
class LoadingView final : public Engine::Component {
public:
    void Bind(Engine::Ref<Engine::GameObject> content, Engine::Ref<Engine::Text> label, float delay)
    {
        container = std::move(content);
        text = std::move(label);
        displayContentDelay = delay;
    }

    // Forced invisible (the content scaled to nothing) without touching its timing.
    void SetIsForceHide(bool value);
    bool IsForceHide() const { return isForceHide; }
    // The translated "waiting" followed by the postfix (" (LOCAL)" in local mode).
    void RefreshText(std::optional<std::string> postfix);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Engine::Task<void> DisplayLater(Engine::Ref<LoadingView> view, double delay,
                                           Engine::CancellationToken token);
    void StopLateDisplay();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Text> text;
    float displayContentDelay = 0.5f;
    bool wasRefreshText = false;
    bool isForceHide = false;
    std::optional<Engine::CancellationTokenSource> lateDisplay;
};

} // namespace Game
