/*
 * Turns canvas units into sections of a draw list. Each unit opens a section, and its graphics
 * then draw themselves one by one through a Painter, which moves their local geometry to the
 * screen, multiplies in the group's alpha, drops what lies outside the clip and marks the rest
 * with its clip and source path. BeginSection has to come before the unit's graphics, because they
 * add their commands without naming a section.
 */
#include "Engine/UI/CanvasDrawing.h"

#include <algorithm>
#include <limits>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

namespace {
// Parents are put in front on the way up: Icon under Panel under Root gives "Root/Panel/Icon".
std::string PathOf(const GameObject& object)
{
    std::string path(object.Name());
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = std::string(at->Name()) + "/" + path;
    return path;
}

const char* ModeName(const Canvas& canvas, const Camera* camera)
{
    // The camera is looked at before the mode, since a camera or world canvas without a usable
    // camera draws as an overlay. Otherwise the root's mode counts, as a nested unit is seen
    // through the root's camera.
    if (!camera) return "overlay";
    return canvas.RootCanvas()->GetRenderMode() == Canvas::RenderMode::World ? "world" : "camera";
}

// Places one graphic's local drawing on the screen.
class Painter final : public GraphicPainter {
public:
    // Keeps references to the list and the item, so a painter must not outlive the visit it was
    // made for.
    Painter(DrawList& list, const UnitGraphic& item, const Camera* camera) : list(list), item(item), camera(camera) {}

    Rect ElementRect() const override { return item.localRect; }

    void Triangles(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices,
                   std::shared_ptr<const Sprite> sprite, const std::string& texture) override
    {
        std::vector<DrawVertex> placed;
        placed.reserve(vertices.size());
        Bounds bounds;
        for (const DrawVertex& vertex : vertices) {
            DrawVertex on = vertex;
            on.position = ToScreen(vertex.position);
            on.color.a *= item.group.alpha;
            bounds.Add(on.position);
            placed.push_back(on);
        }
        // Tested before anything is added, so a culled drawing leaves no command behind. Under a
        // clip, an empty vertex list counts as outside too, because its bounds are still inverted.
        if (Culled(bounds)) return;
        DrawList::Command& command = list.AddTriangles(placed, indices);
        command.sprite = std::move(sprite);
        command.texture = texture;
        Finish(command);
    }

    void Glyphs(GlyphRun run) override
    {
        Bounds bounds;
        for (PlacedGlyph& glyph : run.glyphs) {
            // A glyph stays an upright box on the screen, so it gets the box around its four
            // placed corners. Two corners would not do under rotation: a 10x10 glyph turned by 45
            // degrees needs a box about 14.1 wide.
            Bounds box;
            box.Add(ToScreen(glyph.min));
            box.Add(ToScreen(glyph.max));
            box.Add(ToScreen({glyph.min.x, glyph.max.y}));
            box.Add(ToScreen({glyph.max.x, glyph.min.y}));
            glyph.min = box.min;
            glyph.max = box.max;
            glyph.color.a *= item.group.alpha;
            // Corner colours carry alphas of their own, so the group's alpha has to reach them as
            // well.
            if (glyph.cornerColors)
                for (Color& corner : *glyph.cornerColors) corner.a *= item.group.alpha;
            bounds.Add(box.min);
            bounds.Add(box.max);
        }
        if (Culled(bounds)) return;
        Finish(list.AddGlyphs(std::move(run)));
    }

private:
    struct Bounds {
        // Starts inverted, so that the first point added sets both ends.
        Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        void Add(Vector2 p)
        {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    };

    Vector2 ToScreen(Vector2 local) const { return WorldToScreen(item.localToWorld.Point(Vector3(local)), camera); }
    bool Culled(const Bounds& bounds) const
    {
        if (!item.clip) return false;
        const Rect& clip = *item.clip;
        // The comparisons are strict, so a drawing that just touches the clip's edge is kept. A
        // clip without area, as left by masks that don't overlap, hides everything.
        return bounds.max.x < clip.x || bounds.min.x > clip.Max().x || bounds.max.y < clip.y ||
               bounds.min.y > clip.Max().y || clip.width <= 0.0f || clip.height <= 0.0f;
    }
    void Finish(DrawList::Command& command) const
    {
        command.clip = item.clip;
        command.clipSoftness = item.clipSoftness;
        command.source = PathOf(item.graphic->GetGameObject());
    }

    DrawList& list;
    const UnitGraphic& item;
    const Camera* camera;
};
} // namespace

void CanvasDrawing::Append(DrawList& list, const UiSystem& ui)
{
    for (const CanvasUnit& unit : OrderedCanvasUnits(ui)) AppendUnit(list, unit);
}

void CanvasDrawing::AppendUnit(DrawList& list, const CanvasUnit& unit)
{
    DrawList::Section section;
    section.name = PathOf(unit.canvas->GetGameObject());
    section.mode = ModeName(*unit.canvas, unit.camera);
    section.sortingOrder = unit.canvas->SortingOrder();
    if (const RectTransform* rect = unit.canvas->GetComponent<RectTransform>()) section.size = rect->GetRect().Size();
    // Taken from the root, since UpdateRootRect sets the factor on root canvases only.
    section.scaleFactor = unit.canvas->RootCanvas()->ScaleFactor();
    list.BeginSection(std::move(section));
    ForEachUnitGraphic(unit, [&](const UnitGraphic& item) {
        // A graphic draws over its rectangle: without one it has nothing to draw on.
        if (!item.rect) return;
        // One painter for each graphic, as pose, clip and alpha differ from item to item.
        Painter painter(list, item, unit.camera);
        item.graphic->Draw(painter);
    });
}

void CanvasDrawing::Append(DrawList& list, Runtime& runtime)
{
    Append(list, runtime.Ui());
}

} // namespace Engine
