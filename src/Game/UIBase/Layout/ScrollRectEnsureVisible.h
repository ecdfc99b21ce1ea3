#pragma once

#include <functional>
#include <optional>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Game {

// Scrolls the scroll view on its object so that an item sits at a given point of the visible area, at once or
// animated over real (unscaled) frame time. At most one scroll runs: a new one stops the previous one where it
// is, and disabling or destroying the component stops it without its callback.
class ScrollRectEnsureVisible final : public Engine::Component {
public:
    float AnimTime = 0.15f;
    bool Snap = false;

    Engine::RectTransform* MaskTransform() const { return maskTransform.Get(); }
    void SetMaskTransform(Engine::RectTransform* value) { maskTransform = Engine::Ref<Engine::RectTransform>(value); }

    // The parts of the scroll view, found on first use (null without a scroll view on the object).
    Engine::ScrollRect* ScrollRect();
    Engine::RectTransform* ScrollTransform();
    Engine::RectTransform* Content();

    // Moves the scroll view so that the point (targetPivX, targetPivY) of `target` comes to the point
    // (containerPivX, containerPivY) of the mask, as far as the content allows. Along an axis where the content
    // is exactly as large as the scroll view there is nothing to scroll: that axis stays.
    void CenterOnItem(Engine::RectTransform& target, float containerPivX = 0.5f, float containerPivY = 0.5f,
                      float targetPivX = 0.5f, float targetPivY = 0.5f, std::optional<bool> customSnap = std::nullopt,
                      std::optional<float> customAnimTime = std::nullopt,
                      std::function<void()> completedCallback = nullptr);

    bool IsAnimating() const { return animation.has_value(); }

    // The world point of `target` at the fractions (pivX, pivY) of its rectangle.
    static Engine::Vector3 GetWidgetWorldPoint(const Engine::RectTransform& target, float pivX = 0.5f,
                                               float pivY = 0.5f);
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform& target, Engine::Vector3 worldPoint);

protected:
    void Update() override;
    void OnDisable() override { StopAnimation(); }
    void OnDestroy() override { StopAnimation(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct Animation {
        Engine::Vector2 from;
        Engine::Vector2 to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        std::function<void()> completed;
    };

    void StopAnimation() { animation.reset(); }
    // The normalised shift that brings the item point onto the mask point; zero along an axis that does not
    // scroll or has no room to.
    Engine::Vector2 NormalizedShift(Engine::Vector3 difference);

    Engine::Ref<Engine::RectTransform> maskTransform;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    std::optional<Animation> animation;
};

} // namespace Game
