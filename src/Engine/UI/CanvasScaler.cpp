/*
 * Computes the scale factor of a root canvas, either a constant or the screen's size compared with
 * a reference. Canvas::UpdateRootRect asks for it at each fit, so a changed setting shows from the
 * next one.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Debug/Debug.h"

namespace Engine {

void CanvasScaler::SetReferenceResolution(Vector2 value)
{
    // Both sides are divisors in ScaleFactorFor; the negated test refuses NaN as well.
    if (!(value.x > 0.0f && value.y > 0.0f)) {
        Debug::LogError("A reference resolution needs two sides above zero");
        return;
    }
    referenceResolution = value;
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    match = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void CanvasScaler::SetScaleFactorSetting(float value)
{
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("A scale factor is above zero, not " + std::to_string(value));
        return;
    }
    constantScale = value;
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const
{
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
    // A screen without area has no usable ratio, and the logarithm of zero is minus infinity.
    if (!(screen.x > 0.0f && screen.y > 0.0f)) return 1.0f;
    const float widthRatio = screen.x / referenceResolution.x;
    const float heightRatio = screen.y / referenceResolution.y;
    switch (matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 2^0 = 1, where a plain average would give 1.25.
    const float blended = std::log2(widthRatio) * (1.0f - match) + std::log2(heightRatio) * match;
    return std::exp2(blended);
}

Component* CanvasScaler::CopyTo(GameObject& target) const
{
    CanvasScaler* copy = target.AddComponent<CanvasScaler>();
    copy->scaleMode = scaleMode;
    copy->matchMode = matchMode;
    copy->referenceResolution = referenceResolution;
    copy->match = match;
    copy->constantScale = constantScale;
    return copy;
}

} // namespace Engine
