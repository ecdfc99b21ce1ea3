/*
 * Places, shows and hides a popup next to a target rectangle. A display runs InitOnce, lets the
 * derived class fill in its content, then places, activates and animates the popup. The placement
 * is kept in `pending` until Update repeats it in a later frame with the panel's final size. Place
 * always starts from the default scales captured by InitOnce, so repeated placements do not build
 * on each other's mirroring.
 */
#include "Game/UI/Framework/Hints/AbstractItemHint.h"

#include <algorithm>
#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

namespace {

// Taking the minimum and maximum over all corners makes their order irrelevant, which matters
// because a mirrored panel has its left and right corners swapped. Width and height are thus never
// negative.
Engine::Rect BoundsOf(const std::array<Engine::Vector3, 4>& corners)
{
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Engine::Vector3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Engine::Vector3 Scaled(Engine::Vector3 scale, float x, float y)
{
    return {scale.x * x, scale.y * y, scale.z};
}

} // namespace

Engine::Rect AbstractItemHintBase::WorldRectOf(const Engine::RectTransform& rect)
{
    return BoundsOf(rect.GetWorldCorners());
}

void AbstractItemHintBase::Awake()
{
    // Registering again keeps the first registration, so every popup may ask.
    Engine::Runtime::Current().Calls().For<AbstractItemHintBase>().Add("Call_AnimCompleted",
                                                                       &AbstractItemHintBase::Call_AnimCompleted);
}

void AbstractItemHintBase::InitOnce()
{
    if (isInitCalled) return;
    isInitCalled = true;
    if (auto* button = parts.closeButton.Get()) closeListener = button->AddListener([this] { Hide(true); });
    // The scales must be taken before the first Place, which overwrites them; read later, a
    // mirrored scale would become the default.
    if (auto* content = parts.content.Get()) defaultContentScale = content->GetTransform().LocalScale();
    if (auto* elements = parts.elements.Get()) defaultElementsScale = elements->GetTransform().LocalScale();
    OnInited();
}

void AbstractItemHintBase::Show(const Placement& placement)
{
    Place(placement);
    GetGameObject().SetActive(true);
    if (auto* animator = parts.animator.Get()) animator->Play(show, 0, 0.0f);
    pending = placement;
    displayFrame = Engine::Time::FrameCount();
}

void AbstractItemHintBase::Update()
{
    // Waits for a later frame than that of the display: shown in frame 100, the popup is placed
    // again in frame 101 at the earliest.
    if (!pending || Engine::Time::FrameCount() <= displayFrame) return;
    // Copied and cleared before Place, so the second placement happens once, and a display started
    // from OnTransformsRefreshed keeps the `pending` it sets.
    const Placement placement = *pending;
    pending.reset();
    // The texts lay the panel out by the end of the display's frame; a display from outside the frame loop
    // (a test, a start-up step) would otherwise measure it before that.
    if (auto* panel = parts.panel.Get()) Engine::Layout::RebuildNow(*panel);
    Place(placement);
}

// Works in two steps: puts the content where the caller's flips ask for it, then measures the
// panel there and mirrors each axis on which it sticks out of the root. Without content nothing is
// placed and OnTransformsRefreshed is not called.
void AbstractItemHintBase::Place(const Placement& placement)
{
    auto* content = parts.content.Get();
    if (!content) return;
    Engine::Transform& root = GetTransform();
    Engine::Transform& contentTransform = content->GetTransform();

    const float flipX = placement.flipX ? -1.0f : 1.0f;
    const float flipY = placement.flipY ? -1.0f : 1.0f;
    const Engine::Vector3 contentScale = Scaled(defaultContentScale, flipX, flipY);
    const Engine::Vector3 elementsScale = Scaled(defaultElementsScale, flipX, flipY);

    const Engine::Rect& r = placement.target;
    // The target comes in world coordinates, while the content is positioned in the root's local
    // ones.
    const Engine::Vector3 min = root.InverseTransformPoint({r.x, r.y, 0.0f});
    const Engine::Vector3 max = root.InverseTransformPoint({r.x + r.width, r.y + r.height, 0.0f});
    const Engine::Vector3 size = max - min;
    const Engine::Vector3 centre{min.x + size.x / 2.0f, min.y + size.y / 2.0f, 0.0f};
    // The shift from the target's centre, as a share of its size: for a width of 100 and a factor
    // of 0.5 it is 50, or -50 with flipX. A factor of 0.5 thus reaches exactly the target's edge.
    const float dx = size.x * placement.widthFactor * flipX;
    const float dy = size.y * placement.heightFactor * flipY;

    // Position and scale have to be set before measuring, otherwise the bounds below would be
    // those of the previous placement.
    contentTransform.SetLocalPosition({centre.x + dx, centre.y + dy, contentTransform.LocalPosition().z});
    contentTransform.SetLocalScale(contentScale);

    float fitX = 1.0f;
    float fitY = 1.0f;
    const auto* rootRect = GetComponent<Engine::RectTransform>();
    if (const auto* panel = parts.panel.Get(); panel && rootRect) {
        const Engine::Rect area = WorldRectOf(*rootRect);
        const Engine::Rect shown = WorldRectOf(*panel);
        // A panel that exactly touches the border still fits. Without a panel or a root rectangle
        // both factors stay 1 and the caller's flips stand.
        if (shown.x + shown.width > area.x + area.width || shown.x < area.x) fitX = -1.0f;
        if (shown.y + shown.height > area.y + area.height || shown.y < area.y) fitY = -1.0f;
    }
    contentTransform.SetLocalScale(Scaled(contentScale, fitX, fitY));
    if (auto* elements = parts.elements.Get())
        elements->GetTransform().SetLocalScale(Scaled(elementsScale, fitX, fitY));

    // Mirrored, the popup goes to the other side of the target.
    const Engine::Vector3 placed = contentTransform.LocalPosition();
    // Taking off twice the shift turns centre + d into centre - d: with the centre at 300 and dx =
    // 50, the content moves from 350 to 250.
    contentTransform.SetLocalPosition(
        {placed.x - (fitX < 0.0f ? 2.0f * dx : 0.0f), placed.y - (fitY < 0.0f ? 2.0f * dy : 0.0f), placed.z});

    // The two flips cancel out: the popup counts as inverted only when exactly one of flipY and
    // the vertical fit mirrors it.
    OnTransformsRefreshed({fitY * flipY < 0.0f});
}

void AbstractItemHintBase::Hide(bool withAnim)
{
    pending.reset();
    auto* animator = parts.animator.Get();
    // An animated hide leaves the object active until Call_AnimCompleted deactivates it. A popup
    // that is not active in the hierarchy, or has no animator, is switched off at once instead of
    // waiting for that event.
    if (withAnim && animator && GetGameObject().ActiveInHierarchy()) {
        animator->Play(hide, 0, 0.0f);
        return;
    }
    GetGameObject().SetActive(false);
}

void AbstractItemHintBase::Call_AnimCompleted()
{
    auto* animator = parts.animator.Get();
    // The state check ignores the end of "show", and also a late event after a new display has
    // already switched the animator away from "hide".
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(hide)) Hide(false);
}

void AbstractItemHintBase::RemapReferences(const Engine::CloneMap& map)
{
    // CopyBaseTo hands over the source's references; they are remapped so that the copy moves and
    // animates its own parts rather than the source's.
    parts.animator = map.Remap(parts.animator);
    parts.closeButton = map.Remap(parts.closeButton);
    parts.content = map.Remap(parts.content);
    parts.panel = map.Remap(parts.panel);
    parts.elements = map.Remap(parts.elements);
}

} // namespace Game
