/*
 * Fits a rectangle to its layout elements one axis at a time. A changed setting or rectangle size
 * only marks the rectangle for rebuild; the sizing happens when the two layout passes call in.
 */
#include "Engine/UI/SizeFitter.h"

#include "Engine/UI/Layout.h"

namespace Engine {

void SizeFitter::SetHorizontalFit(Fit value)
{
    if (fit[0] == value) return;
    fit[0] = value;
    SetDirty();
}

void SizeFitter::SetVerticalFit(Fit value)
{
    if (fit[1] == value) return;
    fit[1] = value;
    SetDirty();
}

void SizeFitter::SetDirty()
{
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) Layout::MarkForRebuild(*rect);
}

void SizeFitter::OnDisable()
{
    driven.Clear();
    // Marked directly, because SetDirty does nothing unless the fitter is active and enabled.
    if (RectTransform* rect = GetComponent<RectTransform>()) Layout::MarkForRebuild(*rect);
}

void SizeFitter::SetLayoutHorizontal()
{
    // Cleared in the horizontal pass only: clearing again in the vertical pass would drop the
    // width claim just added.
    driven.Clear();
    FitAlong(0);
}

void SizeFitter::SetLayoutVertical()
{
    FitAlong(1);
}

void SizeFitter::FitAlong(int axis)
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || fit[axis] == Fit::Unconstrained) return;
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    driven.Add(*rect, axis == 0 ? DrivenProperty::SizeDeltaX : DrivenProperty::SizeDeltaY);
    const float size = fit[axis] == Fit::MinSize ? Layout::MinSize(*rect, a) : Layout::PreferredSize(*rect, a);
    rect->SetSizeWithCurrentAnchors(a, size);
}

Component* SizeFitter::CopyTo(GameObject& target) const
{
    SizeFitter* copy = target.AddComponent<SizeFitter>();
    copy->fit[0] = fit[0];
    copy->fit[1] = fit[1];
    return copy;
}

} // namespace Engine
