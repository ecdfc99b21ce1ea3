#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/DrivenProperties.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace Game {

// A size fitter of the layout pass that can size another rectangle than its own, add a margin, measure its
// own rectangle's current size, and stay within the parent's size. A setting it cannot follow (no rectangle
// parent to fit, no target to size) is a warning naming the object, and that axis is left as it is.
class ExtendedContentSizeFitter final : public Engine::Component,
                                        public Engine::ILayoutSelfController,
                                        public Engine::IRectSizeChangeHandler {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2, RectTransformSize = 3 };
    enum class SizeLimitType { Unlimited = 0, FitParent = 1 };
    enum class TargetType { Self = 0, Custom = 1 };

    // Each setter marks the layout for a rebuild only when the value changes.
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);
    SizeLimitType SizeLimit() const { return sizeLimit; }
    void SetSizeLimit(SizeLimitType value);
    TargetType GetTargetType() const { return targetType; }
    void SetTargetType(TargetType value);
    Engine::RectTransform* Target() const { return target.Get(); }
    void SetTarget(Engine::RectTransform* value);
    Engine::Vector2 Extent() const { return extent; }
    void SetExtent(Engine::Vector2 value);

    Engine::RectTransform* RectTransform();
    // The rectangle sized by the last pass.
    Engine::RectTransform* CurrentTarget() const { return currentTarget.Get(); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectSizeChanged() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    Engine::Component* CopyTo(Engine::GameObject& copyTarget) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetDirty();
    void HandleSelfFittingAlongAxis(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    SizeLimitType sizeLimit = SizeLimitType::Unlimited;
    TargetType targetType = TargetType::Self;
    Engine::Ref<Engine::RectTransform> target;
    Engine::Vector2 extent;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::DrivenProperties tracker;
    Engine::Ref<Engine::RectTransform> currentTarget;
};

} // namespace Game
