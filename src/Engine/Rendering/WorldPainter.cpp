/*
 * Turns shapes given in world space into flat screen triangles and glyph runs for a draw list. A
 * shape method projects its points, gives up if one lies outside the visible depth range, and
 * otherwise appends to the buffers of the current item. `End` hands those triangles over as one
 * command and sets the item's labels aside, and `Finish` adds the labels after everything else.
 * The order is `Begin`, shapes, `End` for an item, then `Finish` after the last one; shapes added
 * between an `End` and the next `Begin` are dropped, because `Begin` empties the buffers.
 */
#include "Engine/Rendering/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"

namespace Engine {

namespace {
// Does not clamp `t`: 0 gives `a`, 1 gives `b`, and values outside that range overshoot, so the
// caller clamps first.
Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

WorldPainter::WorldPainter(DrawList& list, const CameraProjection& projection, Look look, std::optional<Rect> clip,
                           std::shared_ptr<const Font> labelFont)
    : list(list), projection(projection), look(look), clip(clip), labelFont(std::move(labelFont))
{
}

Color WorldPainter::Shade(Color color, Vector3 normal) const
{
    // A surface turned away has a negative dot product; raising it to 0 keeps it at the 0.45 base
    // instead of going darker.
    const float facing = std::max(0.0f, Vector3::Dot(normal, look.towardsLight));
    // With the light 60 degrees off the normal, `facing` is 0.5 and k is 0.45 + 0.275 = 0.725.
    // Both vectors must have unit length for k to stay within 1.
    const float k = 0.45f + 0.55f * facing;
    return {color.r * k * look.lightColor.r, color.g * k * look.lightColor.g, color.b * k * look.lightColor.b, color.a};
}

Color WorldPainter::Fogged(Color color, Vector3 world) const
{
    if (!look.fog) return color;
    // Fog goes by depth along the view axis, not by straight-line distance from the camera.
    const float distance = projection.ToView(world).z;
    float keep = 1.0f;
    switch (look.fogMode) {
    case 1:
        // Linear fog: from 10 to 30, a point at depth 15 keeps (30 - 15) / 20 = 0.75 of its
        // colour. An empty or reversed range means no fog, which also avoids dividing by zero.
        keep = look.fogEnd > look.fogStart ? (look.fogEnd - distance) / (look.fogEnd - look.fogStart) : 1.0f;
        break;
    case 3: {
        const float d = look.fogDensity * distance;
        // Squared falloff: density 0.1 at depth 10 gives d = 1 and keeps about 0.37.
        keep = std::exp(-d * d);
        break;
    }
    default:
        // Plain exponential falloff, used for every mode other than 1 and 3.
        keep = std::exp(-look.fogDensity * distance);
        break;
    }
    // The linear formula goes above 1 before the start and below 0 past the end.
    keep = std::clamp(keep, 0.0f, 1.0f);
    Color fogged = Lerp(look.fogColor, color, keep);
    // `Lerp` blended the alpha too; fog must not change how transparent the piece is.
    fogged.a = color.a;
    return fogged;
}

float WorldPainter::PixelsPerUnit(float depth) const
{
    if (depth <= 0.0f) return 0.0f;
    // The view is 2 * halfHeight * depth units high at this depth. With 600 pixels, a halfHeight
    // of 0.5 and depth 10 that is 60 pixels per unit, and 30 at depth 20.
    return projection.pixelRect.height / (2.0f * projection.halfHeight * depth);
}

void WorldPainter::Begin(std::string sourceIn, std::string textureIn)
{
    // Labels already handed over by `End` wait in `pendingLabels`, which is left alone here.
    source = std::move(sourceIn);
    texture = std::move(textureIn);
    vertices.clear();
    indices.clear();
    labels.clear();
    open = true;
}

void WorldPainter::AddVertex(Vector2 position, Vector2 uv, Color color)
{
    vertices.push_back({position, uv, color});
}

// Cuts the outline into a fan of triangles around its first point, which covers it correctly only
// when it is convex and in order. Texture coordinates stretch over the bounding box.
void WorldPainter::AddScreenPolygon(const std::vector<Vector2>& points, Color color)
{
    if (points.size() < 3) return;
    // Indices count from the start of the item's shared buffer, so the offset must be taken before
    // this polygon's vertices go in.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    Vector2 min = points.front();
    Vector2 max = points.front();
    for (const Vector2& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // The floor avoids a division by zero when the points all share an x or a y.
    const Vector2 size{std::max(max.x - min.x, 1e-6f), std::max(max.y - min.y, 1e-6f)};
    for (const Vector2& p : points) AddVertex(p, {(p.x - min.x) / size.x, (p.y - min.y) / size.y}, color);
    // Five points with a base of 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14).
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void WorldPainter::Polygon(const std::vector<Vector3>& corners, Color color)
{
    std::vector<Vector2> points;
    points.reserve(corners.size());
    for (const Vector3& corner : corners) {
        const Vector3 p = Project(corner);
        // Points are gathered locally first, so leaving here puts no partial polygon into the
        // item.
        if (!IsVisibleDepth(p.z)) return;
        points.push_back({p.x, p.y});
    }
    AddScreenPolygon(points, color);
}

// Sized by the depth of its centre alone, so it stays a true circle on the screen. With 0, 1 or 2
// segments nothing is added.
void WorldPainter::Disc(Vector3 center, float radius, Color color, int segments)
{
    const Vector3 c = Project(center);
    if (!IsVisibleDepth(c.z)) return;
    const float r = radius * PixelsPerUnit(c.z);
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    AddScreenPolygon(points, color);
}

void WorldPainter::RoundedBar(Vector3 a, Vector3 b, float radius, Color color)
{
    const Vector3 pa = Project(a);
    const Vector3 pb = Project(b);
    if (!IsVisibleDepth(pa.z) || !IsVisibleDepth(pb.z)) return;
    const float ra = radius * PixelsPerUnit(pa.z);
    const float rb = radius * PixelsPerUnit(pb.z);
    Vector2 along{pb.x - pa.x, pb.y - pa.y};
    // Seen end on, both ends land on the same spot and there is no direction to build the outline
    // from, so a disc stands for the bar.
    if (along.Magnitude() < 1e-4f) {
        Disc(a, radius, color);
        return;
    }
    along = along.Normalized();
    const float start = std::atan2(along.y, along.x);
    // Eight steps make nine points per end, 18 in all.
    constexpr int half = 8;
    std::vector<Vector2> points;
    points.reserve(2 * (half + 1));
    // Round the far end from one side through the tip to the other, then the near end back.
    for (int i = 0; i <= half; ++i) {
        // For a bar pointing along +x this runs from -90 degrees through 0 at i = 4 to +90.
        const float angle = start - std::numbers::pi_v<float> / 2.0f +
                            std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(half);
        points.push_back({pb.x + rb * std::cos(angle), pb.y + rb * std::sin(angle)});
    }
    for (int i = 0; i <= half; ++i) {
        // Carries on from +90 through 180 to 270 degrees, turning the same way as the first half
        // so that the outline does not cross itself.
        const float angle = start + std::numbers::pi_v<float> / 2.0f +
                            std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(half);
        points.push_back({pa.x + ra * std::cos(angle), pa.y + ra * std::sin(angle)});
    }
    AddScreenPolygon(points, color);
}

void WorldPainter::Billboard(Vector3 center, Vector2 size, Color color, bool flipX, bool flipY)
{
    const Vector3 c = Project(center);
    if (!IsVisibleDepth(c.z)) return;
    const float k = PixelsPerUnit(c.z);
    const float hx = size.x * k * 0.5f;
    const float hy = size.y * k * 0.5f;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Flipping swaps only texture coordinates; the corners and their winding stay the same.
    const float u0 = flipX ? 1.0f : 0.0f;
    const float u1 = flipX ? 0.0f : 1.0f;
    const float v0 = flipY ? 1.0f : 0.0f;
    const float v1 = flipY ? 0.0f : 1.0f;
    AddVertex({c.x - hx, c.y - hy}, {u0, v0}, color);
    AddVertex({c.x + hx, c.y - hy}, {u1, v0}, color);
    AddVertex({c.x + hx, c.y + hy}, {u1, v1}, color);
    AddVertex({c.x - hx, c.y + hy}, {u0, v1}, color);
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void WorldPainter::Segment(Vector3 a, Vector3 b, float widthA, float widthB, Color colorA, Color colorB)
{
    const Vector3 pa = Project(a);
    const Vector3 pb = Project(b);
    if (!IsVisibleDepth(pa.z) || !IsVisibleDepth(pb.z)) return;
    Vector2 along{pb.x - pa.x, pb.y - pa.y};
    // Without a direction on the screen there is no side to widen towards.
    if (along.Magnitude() < 1e-5f) return;
    along = along.Normalized();
    // `along` turned by a quarter: (1, 0) becomes (0, 1).
    const Vector2 across{-along.y, along.x};
    // At least a pixel wide, so a thin line still shows.
    const float ha = std::max(0.5f, widthA * PixelsPerUnit(pa.z) * 0.5f);
    // Each end is scaled by its own depth, so equal world widths taper with distance.
    const float hb = std::max(0.5f, widthB * PixelsPerUnit(pb.z) * 0.5f);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Fog is applied here per end, from that end's world point; the other shapes take their colour
    // as given.
    AddVertex({pa.x - across.x * ha, pa.y - across.y * ha}, {0.0f, 0.0f}, Fogged(colorA, a));
    AddVertex({pb.x - across.x * hb, pb.y - across.y * hb}, {1.0f, 0.0f}, Fogged(colorB, b));
    AddVertex({pb.x + across.x * hb, pb.y + across.y * hb}, {1.0f, 1.0f}, Fogged(colorB, b));
    AddVertex({pa.x + across.x * ha, pa.y + across.y * ha}, {0.0f, 1.0f}, Fogged(colorA, a));
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void WorldPainter::Label(Vector3 at, const std::string& text, float pixelSize, Color color)
{
    const Vector3 p = Project(at);
    // Written as a negated comparison so that a NaN size is refused too.
    if (!IsVisibleDepth(p.z) || text.empty() || !labelFont || !(pixelSize > 0.0f)) return;
    std::u32string characters;
    // The loop relies on `DecodeAt` to move `offset` past each character.
    for (std::size_t offset = 0; offset < text.size();) characters.push_back(Unicode::DecodeAt(text, offset));
    const FontFace& face = labelFont->Face();
    float width = 0.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Metrics are in ems. At size 20, advances of 0.5 and 0.6 with a kerning of -0.05 make 10
        // + 12 - 1 = 21 pixels, so the pen starts 10.5 left of the point.
        width += face.Glyph(characters[i]).advance * pixelSize;
        if (i > 0) width += face.Kerning(characters[i - 1], characters[i]) * pixelSize;
    }
    const FaceMetrics metrics = face.Metrics();
    // With ascent 0.8, descent 0.2 and size 20 the baseline lies 6 below the point, and the text
    // reaches from 10 below to 10 above it.
    const float baseline = p.y - (metrics.ascent - metrics.descent) * pixelSize / 2.0f;
    GlyphRun run;
    run.font = labelFont->Name();
    run.face = labelFont;
    run.size = pixelSize;
    float pen = p.x - width / 2.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Must add up exactly as in the measuring loop, or the text drifts off centre.
        if (i > 0) pen += face.Kerning(characters[i - 1], characters[i]) * pixelSize;
        const GlyphMetrics glyph = face.Glyph(characters[i]);
        // A glyph with no outline, such as a space, keeps this empty box but still joins the run
        // and moves the pen.
        PlacedGlyph placed{characters[i], {pen, baseline}, {pen, baseline}, color, std::nullopt};
        if (glyph.max.x > glyph.min.x && glyph.max.y > glyph.min.y) {
            placed.min = {pen + glyph.min.x * pixelSize, baseline + glyph.min.y * pixelSize};
            placed.max = {pen + glyph.max.x * pixelSize, baseline + glyph.max.y * pixelSize};
        }
        run.glyphs.push_back(placed);
        pen += glyph.advance * pixelSize;
    }
    labels.push_back(std::move(run));
}

void WorldPainter::End()
{
    // A repeated `End` must not add the same triangles twice.
    if (!open) return;
    open = false;
    // An item made only of labels adds no triangle command.
    if (!indices.empty()) {
        DrawList::Command& command = list.AddTriangles(vertices, indices);
        command.texture = texture;
        command.clip = clip;
        command.source = source;
    }
    // Each run takes a copy of the source, since the next `Begin` overwrites it.
    for (GlyphRun& run : labels) pendingLabels.push_back({std::move(run), source});
    labels.clear();
}

void WorldPainter::Finish()
{
    for (PendingLabel& label : pendingLabels) {
        DrawList::Command& command = list.AddGlyphs(std::move(label.run));
        command.clip = clip;
        command.source = std::move(label.source);
    }
    // A second `Finish` then adds nothing again.
    pendingLabels.clear();
}

} // namespace Engine
