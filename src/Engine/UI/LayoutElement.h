#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

// Sizes set by hand for the layout pass, overriding what the other elements of the object say (priority 1 by
// default); a value below zero leaves that size to them. With `IgnoreLayout` the groups above leave the object
// out altogether.
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }
    float MinWidth() const override { return minWidth; }
    void SetMinWidth(float value) { Change(minWidth, value); }
    float MinHeight() const override { return minHeight; }
    void SetMinHeight(float value) { Change(minHeight, value); }
    float PreferredWidth() const override { return preferredWidth; }
    void SetPreferredWidth(float value) { Change(preferredWidth, value); }
    float PreferredHeight() const override { return preferredHeight; }
    void SetPreferredHeight(float value) { Change(preferredHeight, value); }
    float FlexibleWidth() const override { return flexibleWidth; }
    void SetFlexibleWidth(float value) { Change(flexibleWidth, value); }
    float FlexibleHeight() const override { return flexibleHeight; }
    void SetFlexibleHeight(float value) { Change(flexibleHeight, value); }
    int LayoutPriority() const override { return priority; }
    void SetLayoutPriority(int value) { Change(priority, value); }

protected:
    Component* CopyTo(GameObject& target) const override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int priority = 1;
};

} // namespace Engine
