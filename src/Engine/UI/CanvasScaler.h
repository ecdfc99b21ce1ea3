#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"

namespace Engine {

// Sets the scale factor of the screen-space root canvas on its object, so that a layout made for one screen
// fits others.
//  - ConstantPixelSize: the factor is `ScaleFactorSetting()`.
//  - ScaleWithScreenSize: the factor compares the screen with the reference resolution (1080x1920 unless set):
//    MatchWidthOrHeight blends, on a logarithmic scale, the width ratio (match 0) and the height ratio
//    (match 1); Expand takes the smaller ratio (the whole reference layout stays visible); Shrink the larger.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value) { scaleMode = value; }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { matchMode = value; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    // Both sides above zero; anything else is refused with an error.
    void SetReferenceResolution(Vector2 value);
    // 0 (width) to 1 (height); clamped.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    float ScaleFactorSetting() const { return constantScale; }
    void SetScaleFactorSetting(float value);

    float ScaleFactorFor(Vector2 screen) const;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float match = 0.0f;
    float constantScale = 1.0f;
};

} // namespace Engine
