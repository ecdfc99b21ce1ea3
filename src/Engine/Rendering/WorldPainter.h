#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Affine.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class Font;
struct RenderSettingsState;

// What a renderer draws with: a camera's projection onto its pixels, the light of the scene and the fog.
// A renderer adds one item (`Begin` .. `End`): its triangles become one draw command, its texts one glyph run
// each; the texts of every item come after all the items' triangles (`Finish`), as name plates over the view. Points
// behind the near plane or past the far plane leave out the piece they belong to (a face, a segment, a particle), never
// the whole item.
class WorldPainter {
public:
    struct Look {
        // Towards the light (unit length); shading is 0.45 of the colour facing away, all of it facing it.
        Vector3 towardsLight{0.3f, 0.8f, -0.5f};
        Color lightColor = Color::White();
        bool fog = false;
        int fogMode = 2;
        Color fogColor;
        float fogDensity = 0.0f;
        float fogStart = 0.0f;
        float fogEnd = 0.0f;
    };

    // Labels are set in `labelFont` (not null), measured by its face as a label on a canvas would be, so that the
    // window draws their glyphs where the list says.
    WorldPainter(DrawList& list, const CameraProjection& projection, Look look, std::optional<Rect> clip,
                 std::shared_ptr<const Font> labelFont);

    const CameraProjection& Projection() const { return projection; }
    // Screen point and depth.
    Vector3 Project(Vector3 world) const { return projection.WorldToScreen(world); }
    bool IsVisibleDepth(float depth) const { return depth > projection.nearClip && depth <= projection.farClip; }
    // The world direction towards the camera from a point.
    Vector3 TowardsCamera(Vector3 world) const { return (projection.position - world).Normalized(); }
    // The colour lit from the scene's light on a surface of this normal (unit length).
    Color Shade(Color color, Vector3 normal) const;
    // The colour seen through the fog at this world point.
    Color Fogged(Color color, Vector3 world) const;

    void Begin(std::string source, std::string texture = {});
    // A flat polygon of world points (convex, in order): left out when a corner is not in front of the camera.
    void Polygon(const std::vector<Vector3>& corners, Color color);
    // A screen-facing disc around a world point, of a world radius.
    void Disc(Vector3 center, float radius, Color color, int segments = 20);
    // A bar with round ends from a to b (world points), of a world radius: a capsule seen from the camera.
    void RoundedBar(Vector3 a, Vector3 b, float radius, Color color);
    // A screen-facing rectangle of a world size around a world point; `flipX`/`flipY` mirror its texture.
    void Billboard(Vector3 center, Vector2 size, Color color, bool flipX = false, bool flipY = false);
    // A segment as a screen quad of world widths at its ends, coloured from one end to the other.
    void Segment(Vector3 a, Vector3 b, float widthA, float widthB, Color colorA, Color colorB);
    // A label at a world point, centred on it, `pixelSize` pixels high (one em: the ascent and descent around
    // the point), on one line.
    void Label(Vector3 at, const std::string& text, float pixelSize, Color color);
    void End();
    // Adds the texts of the items painted so far, in their order.
    void Finish();

    // Screen pixels per world unit at a depth.
    float PixelsPerUnit(float depth) const;

private:
    void AddScreenPolygon(const std::vector<Vector2>& points, Color color);
    void AddVertex(Vector2 position, Vector2 uv, Color color);

    DrawList& list;
    CameraProjection projection;
    Look look;
    std::optional<Rect> clip;
    std::shared_ptr<const Font> labelFont;
    std::string source;
    std::string texture;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GlyphRun> labels;
    struct PendingLabel {
        GlyphRun run;
        std::string source;
    };
    std::vector<PendingLabel> pendingLabels;
    bool open = false;
};

} // namespace Engine
