#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IDisposable.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Game::Elements {

// One speech bubble on the screen canvas: a text, an optional lifetime on the UI tick group (so it follows that
// group's pause and time scale) after which it hides itself and reports back, and a function that tells it every
// frame where on the screen it belongs.
class CharacterSpeechPanel final : public Engine::Component {
public:
    // The viewport point (x and y in 0..1 over the screen) the bubble's pivot belongs at; none keeps it where it is.
    using ViewportPosition = std::function<std::optional<Engine::Vector3>()>;

    Engine::Ref<Engine::Text> text;

    // A new lifetime replaces the pending one; without one the bubble stays until hidden.
    void Display(const std::string& words, std::optional<float> lifeTime,
                 std::function<void()> lifeTimeFinishedCallback = {}, ViewportPosition getViewportPosition = {});
    void Hide();

    bool UseLifeTime() const { return useLifeTime; }
    float LifeTime() const { return lifeTime; }
    bool HasPendingLifeTime() const { return disposables != nullptr; }

protected:
    void LateUpdate() override;
    void OnDisable() override { DropTimer(); }
    void OnDestroy() override { DropTimer(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Place();
    void DropTimer();
    void LifeTimeFinished();

    std::uint64_t displays = 0;
    bool useLifeTime = true;
    float lifeTime = 1.0f;
    std::shared_ptr<Engine::IDisposable> disposables;
    ViewportPosition getViewportPosition;
    std::function<void()> lifeTimeFinishedCallback;
    Engine::Ref<Engine::RectTransform> rect;
};

} // namespace Game::Elements
