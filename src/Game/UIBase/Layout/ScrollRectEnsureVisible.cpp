/*
 * Turns "bring this point of an item to that point of the mask" into a normalised scroll position.
 * CenterOnItem measures both points in the scroll view's own space, NormalizedShift converts their
 * distance into a fraction of the scrollable room, and the result is applied at once or stored as
 * an animation. Update then advances that animation every frame and runs its callback at the end.
 * The optional animation is the only record of a running scroll, so clearing it is all that
 * stopping takes.
 */
#include "Game/UIBase/Layout/ScrollRectEnsureVisible.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Game {

Engine::ScrollRect* ScrollRectEnsureVisible::ScrollRect()
{
    // The lookup is repeated for as long as the reference yields null, so a scroll view added
    // later is still found.
    if (!scrollRect.Get()) scrollRect = Engine::Ref<Engine::ScrollRect>(GetComponent<Engine::ScrollRect>());
    return scrollRect.Get();
}

Engine::RectTransform* ScrollRectEnsureVisible::ScrollTransform()
{
    Engine::ScrollRect* scroll = ScrollRect();
    return scroll ? scroll->GetComponent<Engine::RectTransform>() : nullptr;
}

Engine::RectTransform* ScrollRectEnsureVisible::Content()
{
    Engine::ScrollRect* scroll = ScrollRect();
    return scroll ? scroll->Content() : nullptr;
}

Engine::Vector3 ScrollRectEnsureVisible::GetWidgetWorldPoint(const Engine::RectTransform& target, float pivX,
                                                             float pivY)
{
    const Engine::Vector2 pivot = target.Pivot();
    const Engine::Rect rect = target.GetRect();
    const Engine::Vector3 local = target.GetTransform().LocalPosition();
    // The local position is where the pivot lies, so a point is offset from it by the difference
    // of the fractions times the size: with width 200 and pivot 0.5, pivX 0 gives local.x - 100.
    // The sum is in the parent's space, which is why the parent converts it to world; without a
    // parent it is used as it stands.
    const Engine::Vector3 point{local.x + (pivX - pivot.x) * rect.width, local.y + (pivY - pivot.y) * rect.height,
                                local.z};
    const Engine::Transform* parent = target.GetTransform().Parent();
    return parent ? parent->TransformPoint(point) : point;
}

Engine::Vector3 ScrollRectEnsureVisible::GetWorldPointInWidget(const Engine::RectTransform& target,
                                                               Engine::Vector3 worldPoint)
{
    return target.GetTransform().InverseTransformPoint(worldPoint);
}

void ScrollRectEnsureVisible::CenterOnItem(Engine::RectTransform& target, float containerPivX, float containerPivY,
                                           float targetPivX, float targetPivY, std::optional<bool> customSnap,
                                           std::optional<float> customAnimTime, std::function<void()> completedCallback)
{
    // Comes before the checks, so a running scroll ends without its callback even when this call
    // then finds a part missing and does nothing.
    StopAnimation();
    Engine::ScrollRect* scroll = ScrollRect();
    Engine::RectTransform* view = ScrollTransform();
    Engine::RectTransform* mask = maskTransform.Get();
    // The new callback is not run on this path. NormalizedShift relies on this check, as it uses
    // the content and the view without testing them.
    if (!scroll || !view || !mask || !Content()) return;

    // Both points are taken into the space of the scroll view, so their difference is in the same
    // units as the rectangle sizes it is divided by.
    const Engine::Vector3 itemPoint = GetWorldPointInWidget(*view, GetWidgetWorldPoint(target, targetPivX, targetPivY));
    const Engine::Vector3 maskPoint =
        GetWorldPointInWidget(*view, GetWidgetWorldPoint(*mask, containerPivX, containerPivY));
    const Engine::Vector2 shift = NormalizedShift(maskPoint - itemPoint);

    const Engine::Vector2 current = scroll->NormalizedPosition();
    // The shift is subtracted because raising the normalised position moves the content the other
    // way. An item 100 units to the right of the mask point, with 400 units of room, gives a shift
    // of -0.25, so 0.5 becomes 0.75.
    Engine::Vector2 next{current.x - shift.x, current.y - shift.y};
    // Keeps the goal inside the content, so an item near an edge may stop short of the mask point:
    // 1.15 becomes 1. Unrestricted movement may go past the edges.
    if (scroll->GetMovementType() != Engine::ScrollRect::MovementType::Unrestricted)
        next = {std::clamp(next.x, 0.0f, 1.0f), std::clamp(next.y, 0.0f, 1.0f)};

    // An argument given by the caller, even false, wins over the component's setting; the same
    // holds for the time below.
    if (customSnap.value_or(Snap)) {
        scroll->SetNormalizedPosition(next);
        if (completedCallback) completedCallback();
        return;
    }
    // Nothing moves yet: the first step is made by the next Update.
    animation = Animation{current, next, customAnimTime.value_or(AnimTime), 0.0f, std::move(completedCallback)};
}

Engine::Vector2 ScrollRectEnsureVisible::NormalizedShift(Engine::Vector3 difference)
{
    Engine::ScrollRect* scroll = ScrollRect();
    const Engine::Rect content = Content()->GetRect();
    const Engine::Rect view = ScrollTransform()->GetRect();
    // Content as large as the view along an axis leaves nothing to scroll there: dividing would give no number.
    const auto along = [](bool scrolls, float delta, float contentSize, float viewSize) {
        // The normalised range from 0 to 1 spans only the part of the content that does not fit:
        // content 1000 in a view of 600 leaves 400, so a difference of -100 is -0.25.
        const float room = contentSize - viewSize;
        return scrolls && room != 0.0f ? delta / room : 0.0f;
    };
    return {along(scroll->Horizontal(), difference.x, content.width, view.width),
            along(scroll->Vertical(), difference.y, content.height, view.height)};
}

void ScrollRectEnsureVisible::Update()
{
    if (!animation) return;
    Engine::ScrollRect* scroll = ScrollRect();
    // Without a scroll view the goal cannot be reached, so the animation is dropped and its
    // callback is not run.
    if (!scroll) {
        StopAnimation();
        return;
    }
    animation->elapsed += Engine::Time::UnscaledDeltaTime();
    // A duration of zero or less finishes on the first Update, which also avoids the division.
    // Otherwise progress is linear: 0.06 s of 0.15 s gives 0.4, and the cap at 1 keeps a long
    // frame from overshooting.
    const float t = animation->duration > 0.0f ? std::min(1.0f, animation->elapsed / animation->duration) : 1.0f;
    const Engine::Vector2 from = animation->from;
    const Engine::Vector2 to = animation->to;
    scroll->SetNormalizedPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    if (t < 1.0f) return;
    // Taken out first: the callback may start the next scroll.
    std::function<void()> completed = std::move(animation->completed);
    // Cleared before the call, so IsAnimating is already false inside the callback.
    animation.reset();
    if (completed) completed();
}

Engine::Component* ScrollRectEnsureVisible::CopyTo(Engine::GameObject& target) const
{
    // The cached scroll view and a running animation are left out: the copy looks up the scroll
    // view on its own object and starts at rest.
    auto* copy = target.AddComponent<ScrollRectEnsureVisible>();
    copy->AnimTime = AnimTime;
    copy->Snap = Snap;
    copy->maskTransform = maskTransform;
    return copy;
}

void ScrollRectEnsureVisible::RemapReferences(const Engine::CloneMap& map)
{
    maskTransform = map.Remap(maskTransform);
}

} // namespace Game
