/*
 * Frames a tutorial target with a lit hole between four dark sides and points an arrow at it.
 * SetTarget chooses by the target's kind how the target becomes a flat box in canvas units: from
 * its corners on a screen canvas, from its corners in the world, or from the bounds of its
 * renderer. Each way turns the box into margins from the four edges and hands them to
 * RefreshPosBlackout, which places the hole and the sides. World points pass through the main
 * camera and are scaled to the canvas that holds the blackout. Frame parts that are not set are
 * skipped.
 */
#include "Game/UI/Tutorial/TutorialBlackoutTarget.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Engine/Math/Bounds.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Game::Tutorial {

namespace {

// A box grown point by point in x and y; z is ignored. It starts inside out, so the first point
// sets all four limits, and it means nothing until a point is added. The maxima start at lowest(),
// since min() of a float is the smallest positive value and would hide negative points.
struct Extent {
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();

    void Add(Engine::Vector3 p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
};

// Gives a default rectangle when there is no canvas or it has no RectTransform, so callers need no
// check.
Engine::Rect CanvasRect(const Engine::Canvas* canvas)
{
    const Engine::RectTransform* rect =
        canvas ? canvas->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? rect->GetRect() : Engine::Rect{};
}

// The control's corners in the units of a screen canvas that holds it, origin at the canvas's lower left corner.
Extent CornersInCanvas(const Engine::RectTransform& target, const Engine::Canvas& canvas)
{
    const Engine::Rect size = CanvasRect(&canvas);
    const Engine::Transform& canvasTransform = canvas.GetTransform();
    Extent extent;
    for (const Engine::Vector3& corner : target.GetWorldCorners()) {
        const Engine::Vector3 local = canvasTransform.InverseTransformPoint(corner);
        // Local points are measured from the canvas's pivot. Adding half the size moves the origin
        // to the lower left corner for a canvas pivoted at its middle: on a width of 800, a local
        // x of -300 becomes 100.
        extent.Add({local.x + size.width / 2.0f, local.y + size.height / 2.0f, 0.0f});
    }
    return extent;
}

std::string NameOf(const Engine::Transform& target)
{
    return "'" + std::string(target.GetGameObject().Name()) + "'";
}

} // namespace

void TutorialBlackoutTarget::SetTarget(Engine::Ref<Engine::Transform> target, float arrowAngle,
                                       TutorialTypeBlock targetType, bool needBlocked)
{
    Engine::Transform* alive = target.Get();
    if (!alive) {
        if (Engine::GameObject* pointer = arrow.Get()) pointer->SetActive(false);
        return;
    }
    // The arrow is switched on and turned before the target is checked, so it has already changed
    // if a throw follows. A caller that catches the exception has to hide the frame itself, as
    // TutorialPanel::RefreshBlocks does.
    if (Engine::GameObject* pointer = arrow.Get()) {
        pointer->SetActive(true);
        pointer->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, arrowAngle});
    }
    // May be null for Selection3D, which does not use it; the two UI kinds reject null below.
    Engine::RectTransform* rect = alive->GetGameObject().GetComponent<Engine::RectTransform>();
    switch (targetType) {
    case TutorialTypeBlock::Selection:
    case TutorialTypeBlock::SelectionInWorldCanvas:
        if (!rect) throw std::invalid_argument("The tutorial target " + NameOf(*alive) + " has no UI rectangle");
        if (targetType == TutorialTypeBlock::Selection)
            SetTarget2D(*rect);
        else
            SetTargetInWorldCanvas(*rect);
        break;
    case TutorialTypeBlock::Selection3D:
        SetTarget3D(*alive);
        break;
    default:
        // Other kinds have no hole: the frame and its sides stay as they were.
        return;
    }
    // Without blocking only the dark sides go off. They and the hole have been placed all the
    // same, so the hole can still serve to position the message.
    for (const auto* side : {&left, &bottom, &right, &top})
        if (Engine::RectTransform* dark = side->Get()) dark->GetGameObject().SetActive(needBlocked);
}

void TutorialBlackoutTarget::RefreshPosBlackout(float l, float r, float t, float b)
{
    if (Engine::RectTransform* hole = center.Get()) {
        // Offsets are counted from the lower left and upper right corners, which is why the right
        // and top margins are negated. On a blackout of 1000 by 600, l=100, r=700, t=300, b=200
        // give a hole from (100, 200) to (300, 300).
        hole->SetOffsetMin({l, b});
        hole->SetOffsetMax({-r, -t});
    }
    using Axis = Engine::RectTransform::Axis;
    if (Engine::RectTransform* side = left.Get()) side->SetSizeWithCurrentAnchors(Axis::Horizontal, l);
    if (Engine::RectTransform* side = right.Get()) side->SetSizeWithCurrentAnchors(Axis::Horizontal, r);
    // The side columns run the full height; the top and bottom strips only between them. Strips across the whole
    // width darkened each corner round the hole twice. A hole past an edge leaves its column empty, and the
    // strips then reach that edge.
    const float fromLeft = std::max(0.0f, l);
    const float fromRight = std::max(0.0f, r);
    for (const auto& [strip, height] : {std::pair{bottom.Get(), b}, std::pair{top.Get(), t}}) {
        if (!strip) continue;
        // The height is set before the offsets are read back, so the lines below change only the
        // horizontal extent and keep the new height.
        strip->SetSizeWithCurrentAnchors(Axis::Vertical, height);
        strip->SetOffsetMin({fromLeft, strip->OffsetMin().y});
        strip->SetOffsetMax({-fromRight, strip->OffsetMax().y});
    }
}

void TutorialBlackoutTarget::SetTarget2D(Engine::RectTransform& target)
{
    const Engine::Canvas* canvas = target.GetGameObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas)
        throw std::invalid_argument("The tutorial target " + NameOf(target.GetTransform()) + " is on no canvas");
    const Engine::Rect size = CanvasRect(canvas);
    const Extent extent = CornersInCanvas(target, *canvas);
    // On a canvas of 800 by 600, a control from (100, 200) to (300, 260) gives left 100, right
    // 500, top 340 and bottom 200. The margins are measured on the target's own canvas and applied
    // unchanged to the blackout, so both are taken to have the same size.
    RefreshPosBlackout(extent.minX, size.width - extent.maxX, size.height - extent.maxY, extent.minY);
}

void TutorialBlackoutTarget::SetTarget3D(Engine::Transform& target)
{
    const Engine::GameObject& object = target.GetGameObject();
    const Engine::Renderer* renderer = object.GetComponent<Engine::Renderer>();
    // The object's own renderer wins; the children are searched only when it has none.
    if (!renderer) renderer = object.GetComponentInChildren<Engine::Renderer>(true);
    if (!renderer) throw std::invalid_argument("The tutorial target " + NameOf(target) + " has no renderer");
    const Engine::Bounds bounds = renderer->GetBounds();
    const Engine::Vector3 lo = bounds.Min();
    const Engine::Vector3 hi = bounds.Max();
    Extent extent;
    // The three bits of the index choose the low or high value of x, y and z: corner 5 is high x,
    // low y, high z. All eight are projected because, depending on the view, any of them can be
    // the outermost on the screen.
    for (int corner = 0; corner < 8; ++corner)
        extent.Add(
            WorldPosToCanvasPos({(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z}));
    const Engine::Rect size = CanvasRect(BlackoutCanvas());
    // A target partly off the screen would give a negative margin; at 0 the hole ends at the edge
    // instead.
    RefreshPosBlackout(std::max(0.0f, extent.minX), std::max(0.0f, size.width - extent.maxX),
                       std::max(0.0f, size.height - extent.maxY), std::max(0.0f, extent.minY));
}

void TutorialBlackoutTarget::SetTargetInWorldCanvas(Engine::RectTransform& target)
{
    const Engine::Rect size = CanvasRect(BlackoutCanvas());
    // A control the content put on a screen canvas instead (the global map's flat labels) has its corners in
    // that canvas, not in the world: they are placed as a 2D target's, and get the same margins.
    const Engine::Canvas* holder = target.GetGameObject().GetComponentInParent<Engine::Canvas>();
    Extent extent;
    if (holder && holder->GetRenderMode() != Engine::Canvas::RenderMode::World)
        extent = CornersInCanvas(target, *holder);
    else
        for (const Engine::Vector3& corner : target.GetWorldCorners()) extent.Add(WorldPosToCanvasPos(corner));
    // On a width of 800, a box from 100 to 300 gives left 110 and right 490, so the hole moves but
    // stays 200 wide. Clamping can shrink it: with the box 5 above the bottom edge, the top margin
    // grows by 10 while the bottom one can only fall by 5.
    RefreshPosBlackout(std::max(0.0f, extent.minX + 10.0f), std::max(0.0f, size.width - extent.maxX - 10.0f),
                       std::max(0.0f, size.height - extent.maxY + 10.0f), std::max(0.0f, extent.minY - 10.0f));
}

Engine::Vector3 TutorialBlackoutTarget::WorldPosToCanvasPos(Engine::Vector3 worldPos)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::invalid_argument("No main camera to place the tutorial's 3D target on the screen");
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
    const Engine::Rect size = CanvasRect(BlackoutCanvas());
    // The viewport runs from 0 to 1 from the lower left, so its middle (0.5, 0.5) on a canvas of
    // 1000 by 600 is (500, 300).
    return {viewport.x * size.width, viewport.y * size.height, 0.0f};
}

// The hole, not the target: TutorialPanel places its message box against this rectangle.
Engine::RectTransform* TutorialBlackoutTarget::TargetRect() const
{
    return center.Get();
}

Engine::Canvas* TutorialBlackoutTarget::BlackoutCanvas()
{
    // Looked up on first use and then kept; as long as no canvas is found, the next call searches
    // again.
    if (!_blackoutCanvas)
        _blackoutCanvas = Engine::Ref<Engine::Canvas>(GetGameObject().GetComponentInParent<Engine::Canvas>());
    return _blackoutCanvas.Get();
}

// The kept canvas is left out, so a copy finds the one it is placed under. A new reference to a
// part must be added both here and in RemapReferences, or the copy would lack it or go on moving
// the source's part.
Engine::Component* TutorialBlackoutTarget::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TutorialBlackoutTarget>();
    copy->left = left;
    copy->right = right;
    copy->top = top;
    copy->bottom = bottom;
    copy->center = center;
    copy->arrow = arrow;
    copy->arrowBg = arrowBg;
    return copy;
}

void TutorialBlackoutTarget::RemapReferences(const Engine::CloneMap& map)
{
    left = map.Remap(left);
    right = map.Remap(right);
    top = map.Remap(top);
    bottom = map.Remap(bottom);
    center = map.Remap(center);
    arrow = map.Remap(arrow);
    arrowBg = map.Remap(arrowBg);
}

} // namespace Game::Tutorial
