#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/UI/DrivenProperties.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

// Sizes its own object's rectangle (keeping its anchors) from what the layout elements of the object say: its
// minimum or preferred size, per axis; unconstrained leaves that axis alone.
class SizeFitter final : public Component, public ILayoutSelfController, public IRectSizeChangeHandler {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return fit[0]; }
    void SetHorizontalFit(Fit value);
    Fit VerticalFit() const { return fit[1]; }
    void SetVerticalFit(Fit value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectSizeChanged() override { SetDirty(); }

protected:
    Component* CopyTo(GameObject& target) const override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void SetDirty();
    void FitAlong(int axis);

    Fit fit[2] = {Fit::Unconstrained, Fit::Unconstrained};
    DrivenProperties driven;
};

} // namespace Engine
