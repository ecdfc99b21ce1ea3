/*
 * Reads and rewrites the placement of UI rectangles: copying one to another, measuring in world
 * space, and moving a rectangle's offsets into its anchors. The one-argument AdjustAnchors
 * combines two pieces: it measures the rectangle as fractions of the parent's bounds, then hands
 * those corners to the overload that writes them.
 */
#include "Game/Extensions/RectTransformExtension.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/UI/RectTransformUtility.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

void RectTransformExtension::ApplyValuesFromOther(Engine::RectTransform& thisRT, const Engine::RectTransform& otherRT)
{
    // Pivot and anchors go in first, so that the position and size after them are set against the
    // new ones.
    thisRT.SetPivot(otherRT.Pivot());
    thisRT.SetAnchorMin(otherRT.AnchorMin());
    thisRT.SetAnchorMax(otherRT.AnchorMax());
    thisRT.SetAnchoredPosition3D(otherRT.AnchoredPosition3D());
    thisRT.SetSizeDelta(otherRT.SizeDelta());
    thisRT.GetTransform().SetLocalRotation(otherRT.GetTransform().LocalRotation());
    thisRT.GetTransform().SetLocalScale(otherRT.GetTransform().LocalScale());
}

Engine::Rect RectTransformExtension::GetWorldRect(const Engine::RectTransform& rt)
{
    const auto corners = rt.GetWorldCorners();
    // Starting from a real corner rather than zero keeps a rectangle far from the origin from
    // being stretched to it. For a rotated one the result is the upright box around it.
    Engine::Vector2 min{corners[0].x, corners[0].y};
    Engine::Vector2 max = min;
    for (const Engine::Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Engine::Rect::MinMaxRect(min, max);
}

Engine::Vector3 RectTransformExtension::GetWorldRectCenter(const Engine::RectTransform& rt)
{
    const Engine::Vector2 center = GetWorldRect(rt).Center();
    return {center.x, center.y, rt.GetTransform().Position().z};
}

Engine::Rect RectTransformExtension::GetNormalizedLocalRect(const Engine::RectTransform& transform)
{
    const Engine::Transform* parent = transform.GetTransform().Parent();
    if (!parent) throw InvalidOperationException("Not found parent");
    const Engine::Vector2 size = Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(*parent).Size();
    if (size.x == 0.0f || size.y == 0.0f)
        throw ArgumentException("The bounds of '" + std::string(parent->Name()) + "' have no size to normalise by");
    const auto corner = [size](Engine::Vector2 anchor, Engine::Vector2 offset) {
        // With bounds 200 wide, an anchor at 0.5 and an offset of 20 give (100 + 20) / 200 = 0.6.
        return Engine::Vector2{(size.x * anchor.x + offset.x) / size.x, (size.y * anchor.y + offset.y) / size.y};
    };
    return Engine::Rect::MinMaxRect(corner(transform.AnchorMin(), transform.OffsetMin()),
                                    corner(transform.AnchorMax(), transform.OffsetMax()));
}

void RectTransformExtension::AdjustAnchors(Engine::RectTransform& rt)
{
    const Engine::Rect normalized = GetNormalizedLocalRect(rt);
    AdjustAnchors(rt, normalized.Min(), normalized.Max());
}

void RectTransformExtension::AdjustAnchors(Engine::RectTransform& transform, Engine::Vector2 anchorMin,
                                           Engine::Vector2 anchorMax)
{
    transform.SetAnchorMin(anchorMin);
    transform.SetAnchorMax(anchorMax);
    // Zero offsets put the corners exactly on the anchors.
    transform.SetOffsetMin(Engine::Vector2::Zero());
    transform.SetOffsetMax(Engine::Vector2::Zero());
}

void RectTransformExtension::SetViewportPosition(Engine::RectTransform& rt, Engine::Vector2 viewportPosition,
                                                 std::optional<Engine::Vector2> anchoredPositionOffset)
{
    // With both anchors at one point the rectangle does not stretch with its parent; its size
    // delta is left alone.
    rt.SetAnchorMin(viewportPosition);
    rt.SetAnchorMax(viewportPosition);
    rt.SetAnchoredPosition(anchoredPositionOffset.value_or(Engine::Vector2::Zero()));
}

void RectTransformExtension::SetViewportPosition2(Engine::RectTransform& rt, Engine::Vector2 viewportPosition)
{
    const Engine::Vector2 half{0.5f, 0.5f};
    // The anchors lie one parent size apart and are not clamped: (0.7, 0.5) gives (0.2, 0) to
    // (1.2, 1).
    rt.SetAnchorMin(viewportPosition - half);
    rt.SetAnchorMax(viewportPosition + half);
    rt.SetAnchoredPosition(Engine::Vector2::Zero());
}

std::string RectTransformExtension::GetPath(const Engine::Transform& current)
{
    std::vector<std::string_view> names;
    // Walks from the object up to the root, so the names are read back in reverse: a Button under
    // a root Panel gives /Panel/Button.
    for (const Engine::Transform* at = &current; at; at = at->Parent()) names.push_back(at->Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        path += '/';
        path += *it;
    }
    return path;
}

} // namespace Game
