/*
 * Turns a sprite and its display settings into textured triangles for the painter, and reports the
 * sprite's native size to the layout. Draw builds the geometry afresh on each call, choosing a
 * simple, sliced or filled routine that appends to shared vertex and index lists. The sliced
 * routine falls back to the simple one when there is no border. Changing either sprite asks for a
 * layout rebuild, since the preferred size comes from the sprite being shown.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
constexpr float pi = std::numbers::pi_v<float>;

// Where a ray from `centre` at `angle` leaves the rectangle (the centre lies inside it or on its edge).
Vector2 ExitPoint(Rect rect, Vector2 centre, float angle)
{
    // Finds the distance to each side the ray is heading for and keeps the shortest. From the
    // centre (50, 25) of a 100 by 50 rectangle, angle 0 reaches the right side after 50, at (100,
    // 25).
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    float distance = std::numeric_limits<float>::max();
    // A direction nearly parallel to a side is not tested against it, which avoids dividing by
    // almost zero. This matters for upward rays, whose cosine is rarely an exact 0 in floats.
    constexpr float tiny = 1e-6f;
    if (direction.x > tiny) distance = std::min(distance, (rect.Max().x - centre.x) / direction.x);
    if (direction.x < -tiny) distance = std::min(distance, (rect.x - centre.x) / direction.x);
    if (direction.y > tiny) distance = std::min(distance, (rect.Max().y - centre.y) / direction.y);
    if (direction.y < -tiny) distance = std::min(distance, (rect.y - centre.y) / direction.y);
    Vector2 point = centre + direction * std::max(distance, 0.0f);
    // Rounding can put the point a hair outside, which would also push its texture coordinate
    // outside 0..1.
    point.x = std::clamp(point.x, rect.x, rect.Max().x);
    point.y = std::clamp(point.y, rect.y, rect.Max().y);
    return point;
}

// How far round from `start`, in the turning direction, `angle` lies: 0 up to 2 pi.
float SweptTo(float start, float angle, float turn)
{
    // `turn` is 1 for counter-clockwise and -1 for clockwise. From 0 to pi / 2 clockwise the
    // product is -pi / 2; fmod keeps that sign, so a full turn is added and the result is 3 pi /
    // 2.
    float swept = (angle - start) * turn;
    swept = std::fmod(swept, 2.0f * pi);
    if (swept < 0.0f) swept += 2.0f * pi;
    return swept;
}
} // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> value)
{
    // Setting the same sprite again costs no layout rebuild.
    if (sprite == value) return;
    sprite = std::move(value);
    SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<const Sprite> value)
{
    if (overrideSprite == value) return;
    overrideSprite = std::move(value);
    SetLayoutDirty();
}

void Image::SetLayoutDirty()
{
    // An inactive image, or one without a RectTransform, marks nothing.
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = GetRectTransform()) Layout::MarkForRebuild(*rect);
}

void Image::SetFillOrigin(int value)
{
    // DrawFilled uses the origin as an index into tables of four without checking it again, so
    // this range must hold. A refused value leaves the old origin in place.
    if (value < 0 || value > 3) {
        Debug::LogError("A fill origin is from 0 to 3, not " + std::to_string(value));
        return;
    }
    fillOrigin = value;
}

void Image::SetFillAmount(float value)
{
    // Not-a-number and both infinities become 0, so even positive infinity empties the image
    // rather than filling it.
    fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

Vector2 Image::NativeSize() const
{
    const auto& shown = ActiveSprite();
    if (!shown) return {};
    // A sprite with twice the reference density comes out at half its pixel size.
    return shown->Size() * (Sprite::referencePixelsPerUnit / shown->PixelsPerUnit());
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    // Without a sprite the native size is zero, so returning here keeps the rectangle from
    // collapsing.
    if (!rect || !ActiveSprite()) return;
    const Vector2 size = NativeSize();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

Rect Image::AspectFitted(Rect rect) const
{
    const Vector2 native = NativeSize();
    // Zero sizes are left alone because the aspect ratios below divide by them.
    if (!preserveAspect || native.x <= 0.0f || native.y <= 0.0f || rect.width == 0.0f || rect.height == 0.0f)
        return rect;
    const float spriteAspect = native.x / native.y;
    // A relatively wider sprite keeps the full width and is centred vertically; otherwise it keeps
    // the height. A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2 against 1, so it
    // becomes 100 by 50, moved in by 25.
    if (spriteAspect > rect.width / rect.height) {
        const float height = rect.width / spriteAspect;
        return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
    }
    const float width = rect.height * spriteAspect;
    return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
}

void Image::DrawSimple(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Rect rect) const
{
    rect = AspectFitted(rect);
    AddQuad(vertices, indices, rect.Min(), rect.Max(), {0.0f, 0.0f}, {1.0f, 1.0f});
}

void Image::DrawSliced(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Rect rect) const
{
    const auto& shown = ActiveSprite();
    const SpriteBorder border = shown ? shown->Border() : SpriteBorder{};
    // The code below dereferences `shown`, so it relies on this return to cover a missing sprite,
    // which takes a default border.
    if (border.IsZero()) {
        DrawSimple(vertices, indices, rect);
        return;
    }
    // Borders are measured in sprite pixels; this is the same conversion to canvas units as in
    // NativeSize.
    const float units = Sprite::referencePixelsPerUnit / shown->PixelsPerUnit();
    float left = border.left * units;
    float right = border.right * units;
    float bottom = border.bottom * units;
    float top = border.top * units;
    // A rectangle narrower than its borders shrinks them in proportion.
    if (left + right > std::fabs(rect.width) && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column vanishes. The two axes shrink independently.
        const float k = std::fabs(rect.width) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > std::fabs(rect.height) && bottom + top > 0.0f) {
        const float k = std::fabs(rect.height) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Vector2 size = shown->Size();
    const float xs[4] = {rect.x, rect.x + left, rect.Max().x - right, rect.Max().x};
    const float ys[4] = {rect.y, rect.y + bottom, rect.Max().y - top, rect.Max().y};
    // The texture cuts use the unscaled pixel borders, so shrunken borders still show their whole
    // part of the sprite.
    const float us[4] = {0.0f, size.x > 0 ? border.left / size.x : 0.0f,
                         size.x > 0 ? 1.0f - border.right / size.x : 1.0f, 1.0f};
    const float vs[4] = {0.0f, size.y > 0 ? border.bottom / size.y : 0.0f,
                         size.y > 0 ? 1.0f - border.top / size.y : 1.0f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // A missing border or a vanished middle makes neighbouring cuts equal, and such cells
            // would be empty quads.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            AddQuad(vertices, indices, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                    {us[column + 1], vs[row + 1]});
        }
    }
}

void Image::DrawFilled(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Rect rect) const
{
    rect = AspectFitted(rect);
    if (fillAmount <= 0.0f) return;
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        const bool fromFar = fillOrigin == 1;
        Vector2 a = min;
        Vector2 b = max;
        Vector2 uvA{0.0f, 0.0f};
        Vector2 uvB{1.0f, 1.0f};
        // These references let one piece of code trim either axis. They write through to the
        // quad's corners, so `length` has to be read before an end is moved.
        float& low = horizontal ? a.x : a.y;
        float& high = horizontal ? b.x : b.y;
        float& uvLow = horizontal ? uvA.x : uvA.y;
        float& uvHigh = horizontal ? uvB.x : uvB.y;
        const float length = high - low;
        if (fromFar) {
            // Position and texture are cut alike, so the picture is uncovered rather than
            // squeezed: an amount of 0.25 from the far end starts both at 75% of the length.
            low = high - length * fillAmount;
            uvLow = 1.0f - fillAmount;
        } else {
            high = low + length * fillAmount;
            uvHigh = fillAmount;
        }
        AddQuad(vertices, indices, a, b, uvA, uvB);
        return;
    }

    // Radial fills: a fan round the centre, along the rectangle's edge from the start direction.
    Vector2 centre;
    float start = 0.0f;
    float span = 2.0f * pi;
    // Angles grow counter-clockwise from the right with y pointing up, so a clockwise fill
    // subtracts.
    const float turn = fillClockwise ? -1.0f : 1.0f;
    const Vector2 middle = rect.Center();
    switch (fillMethod) {
    case FillMethod::Radial360: {
        centre = middle;
        const float starts[4] = {-pi / 2.0f, 0.0f, pi / 2.0f, pi};
        start = starts[fillOrigin];
        break;
    }
    case FillMethod::Radial180: {
        span = pi;
        const Vector2 centres[4] = {{middle.x, min.y}, {min.x, middle.y}, {middle.x, max.y}, {max.x, middle.y}};
        // The inward half of each edge, swept from the end that lies first in the turning direction.
        const float inward[4] = {pi / 2.0f, 0.0f, -pi / 2.0f, pi};
        centre = centres[fillOrigin];
        // Goes back half the span from the inward direction. Origin 0 turning clockwise gives pi /
        // 2 + pi / 2 = pi, so the fill begins at the left and passes over the top to the right.
        start = inward[fillOrigin] - turn * (pi / 2.0f);
        break;
    }
    // Handles Radial90, the one method left. Origin 0 turning clockwise starts at pi / 4 + pi / 4
    // = pi / 2, straight up the left edge.
    default: {
        span = pi / 2.0f;
        const Vector2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
        const float inward[4] = {pi / 4.0f, -pi / 4.0f, -3.0f * pi / 4.0f, 3.0f * pi / 4.0f};
        centre = corners[fillOrigin];
        start = inward[fillOrigin] - turn * (pi / 4.0f);
        break;
    }
    }
    const float swept = span * fillAmount;
    // The first point is the hub shared by the triangles; the others follow the edge of the
    // rectangle.
    std::vector<Vector2> outline{centre, ExitPoint(rect, centre, start)};
    struct Corner {
        float swept;
        Vector2 point;
    };
    std::vector<Corner> corners;
    for (const Vector2 corner :
         {Vector2{min.x, min.y}, Vector2{min.x, max.y}, Vector2{max.x, max.y}, Vector2{max.x, min.y}}) {
        const Vector2 offset = corner - centre;
        // For a fill round a corner, that corner is the hub itself and has no direction from it.
        if (offset.SqrMagnitude() < 1e-12f) continue;
        const float along = SweptTo(start, std::atan2(offset.y, offset.x), turn);
        // The margins drop corners that coincide with the start or end point, which are added
        // separately and would give empty triangles.
        if (along > 1e-5f && along < swept - 1e-5f) corners.push_back({along, corner});
    }
    // The fan joins neighbouring points, so the corners must come in sweep order. Half a Radial360
    // from the top, clockwise, meets the top-right corner at pi / 4 and the bottom-right at 3 pi /
    // 4.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.swept < b.swept; });
    for (const Corner& corner : corners) outline.push_back(corner.point);
    outline.push_back(ExitPoint(rect, centre, start + turn * swept));

    const auto base = static_cast<std::uint32_t>(vertices.size());
    auto uvOf = [&](Vector2 p) {
        // Texture coordinates follow the position in the whole fitted rectangle, so the picture
        // stays still while the fill amount changes.
        return Vector2{rect.width != 0.0f ? (p.x - min.x) / rect.width : 0.0f,
                       rect.height != 0.0f ? (p.y - min.y) / rect.height : 0.0f};
    };
    for (const Vector2 point : outline) vertices.push_back({point, uvOf(point), GetColor()});
    // Five outline points give three triangles, each made of the hub and two neighbouring edge
    // points.
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void Image::Draw(GraphicPainter& painter) const
{
    const Rect rect = painter.ElementRect();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    switch (type) {
    case Type::Simple:
        DrawSimple(vertices, indices, rect);
        break;
    case Type::Sliced:
        DrawSliced(vertices, indices, rect);
        break;
    case Type::Filled:
        DrawFilled(vertices, indices, rect);
        break;
    }
    // A fill amount of 0 leaves the lists empty, and then the painter is not called.
    if (!indices.empty()) painter.Triangles(vertices, indices, ActiveSprite(), {});
}

Component* Image::CopyTo(GameObject& target) const
{
    Image* copy = target.AddComponent<Image>();
    CopyImageTo(*copy);
    return copy;
}

void Image::CopyImageTo(Image& copy) const
{
    // The fields below are assigned directly, so no layout rebuild is requested from here. The
    // sprites are shared with the original, not duplicated.
    CopyGraphicTo(copy);
    // What the image shows now, the override sprite and the fill included: a copy looks like its original.
    copy.sprite = sprite;
    copy.overrideSprite = overrideSprite;
    copy.type = type;
    copy.fillMethod = fillMethod;
    copy.fillOrigin = fillOrigin;
    copy.fillAmount = fillAmount;
    copy.fillClockwise = fillClockwise;
    copy.fillCenter = fillCenter;
    copy.preserveAspect = preserveAspect;
}

} // namespace Engine
