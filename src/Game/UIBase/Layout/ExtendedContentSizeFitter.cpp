/*
 * Sizes a rectangle, its own or a chosen one, from a measurement of its own rectangle during the
 * layout pass. Setters, enabling and size changes go through SetDirty, which asks the layout for a
 * rebuild; the pass then calls back into HandleSelfFittingAlongAxis once per axis. The horizontal
 * call has to come first, as it resets the tracker of driven properties that both axes fill. The
 * last sized rectangle is remembered so that disabling can have it laid out again.
 */
#include "Game/UIBase/Layout/ExtendedContentSizeFitter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/UIBase/Layout/PropertySetters.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& FitterLogger()
{
    static const Logger& logger = Logger::Create<ExtendedContentSizeFitter>();
    return logger;
}

} // namespace

void ExtendedContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (PropertySetters::SetStruct(horizontalFit, value)) SetDirty();
}

void ExtendedContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (PropertySetters::SetStruct(verticalFit, value)) SetDirty();
}

void ExtendedContentSizeFitter::SetSizeLimit(SizeLimitType value)
{
    if (PropertySetters::SetStruct(sizeLimit, value)) SetDirty();
}

void ExtendedContentSizeFitter::SetTargetType(TargetType value)
{
    if (PropertySetters::SetStruct(targetType, value)) SetDirty();
}

void ExtendedContentSizeFitter::SetTarget(Engine::RectTransform* value)
{
    Engine::RectTransform* current = target.Get();
    // SetClass works on a local raw pointer, so the stored reference is rebuilt from it once a
    // change is found.
    if (!PropertySetters::SetClass(current, value)) return;
    target = Engine::Ref<Engine::RectTransform>(current);
    SetDirty();
}

void ExtendedContentSizeFitter::SetExtent(Engine::Vector2 value)
{
    if (PropertySetters::SetStruct(extent, value)) SetDirty();
}

Engine::RectTransform* ExtendedContentSizeFitter::RectTransform()
{
    // Looked up on first use and again whenever the cached reference is empty.
    if (!rect.Get()) rect = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    return rect.Get();
}

void ExtendedContentSizeFitter::SetDirty()
{
    // A change made while inactive needs no mark, because OnEnable marks the layout itself.
    if (!IsActiveAndEnabled()) return;
    if (Engine::RectTransform* own = RectTransform()) Engine::Layout::MarkForRebuild(*own);
}

void ExtendedContentSizeFitter::OnDisable()
{
    tracker.Clear();
    // The rebuild goes to the rectangle that was sized, which with a custom target is not this
    // component's own.
    if (Engine::RectTransform* last = currentTarget.Get()) Engine::Layout::MarkForRebuild(*last);
}

void ExtendedContentSizeFitter::SetLayoutHorizontal()
{
    // Cleared in the horizontal step alone: clearing in the vertical one too would drop the width
    // entry just added.
    tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ExtendedContentSizeFitter::SetLayoutVertical()
{
    HandleSelfFittingAlongAxis(1);
}

void ExtendedContentSizeFitter::HandleSelfFittingAlongAxis(int axis)
{
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    Engine::RectTransform* own = RectTransform();
    if (!own) return;
    Engine::RectTransform* sized = targetType == TargetType::Self ? own : target.Get();
    if (!sized) {
        FitterLogger().LogWarning("stop because null target, targetType=Custom, this:" +
                                  TransformExtension::GetHierarchyString(GetTransform()));
        return;
    }
    // Recorded before the parent check, so it is set even when a missing parent then stops the
    // axis.
    currentTarget = Engine::Ref<Engine::RectTransform>(sized);

    const auto a = axis == 0 ? Engine::RectTransform::Axis::Horizontal : Engine::RectTransform::Axis::Vertical;
    // With no limit set, the largest float makes the final minimum leave the size as it is.
    float limit = std::numeric_limits<float>::max();
    if (sizeLimit == SizeLimitType::FitParent) {
        const Engine::RectTransform* parent = sized->ParentRectTransform();
        if (!parent) {
            FitterLogger().LogWarning("stop because the target has no rect parent, sizeLimit=FitParent, this:" +
                                      TransformExtension::GetHierarchyString(GetTransform()));
            return;
        }
        // The limit comes from the parent of the rectangle being sized, not from the parent of
        // this component's own.
        const Engine::Vector2 parentSize = parent->GetRect().Size();
        limit = axis == 0 ? parentSize.x : parentSize.y;
    }

    // Added after the early returns, so an axis that is skipped is not marked as driven.
    tracker.Add(*sized, axis == 0 ? Engine::DrivenProperty::SizeDeltaX : Engine::DrivenProperty::SizeDeltaY);
    float measured = 0.0f;
    switch (fit) {
    case FitMode::RectTransformSize:
        // The measurement is taken from the own rectangle even when another one is sized, which
        // lets a background follow a text, for example.
        measured = axis == 0 ? own->GetRect().width : own->GetRect().height;
        break;
    case FitMode::PreferredSize:
        measured = Engine::Layout::PreferredSize(*own, a);
        break;
    case FitMode::MinSize:
        measured = Engine::Layout::MinSize(*own, a);
        break;
    // Already handled by the return at the top; the case lets the switch name every mode.
    case FitMode::Unconstrained:
        return;
    }
    const float margin = axis == 0 ? extent.x : extent.y;
    // The margin counts towards the limit: a margin of 20 and a measured 300 under a limit of 250
    // give 250.
    sized->SetSizeWithCurrentAnchors(a, std::min(margin + measured, limit));
}

Engine::Component* ExtendedContentSizeFitter::CopyTo(Engine::GameObject& copyTarget) const
{
    // Settings alone are copied. The cached rectangle, the tracker and the last target belong to
    // the running instance, and the copy builds up its own.
    auto* copy = copyTarget.AddComponent<ExtendedContentSizeFitter>();
    copy->horizontalFit = horizontalFit;
    copy->verticalFit = verticalFit;
    copy->sizeLimit = sizeLimit;
    copy->targetType = targetType;
    copy->target = target;
    copy->extent = extent;
    return copy;
}

void ExtendedContentSizeFitter::RemapReferences(const Engine::CloneMap& map)
{
    // CopyTo takes over the source's target unchanged, so the reference is passed through the
    // clone map here.
    target = map.Remap(target);
}

} // namespace Game
