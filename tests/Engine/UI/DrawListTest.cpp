/*
 * Checks the list of draw commands that a user interface turns into. One test loads a scene with
 * many kinds of content and compares a text dump of the whole list, which fixes order, bounds,
 * colours and clipping together. The others draw a single image and measure its triangles, so they
 * depend on area and position and not on how the shape was split up. Scenes are laid out on a 1080
 * by 1920 screen, whose centre is 540, 960.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTestSupport.h"

namespace TestSupport {
namespace {

class DrawListTest : public UiTest {};

TEST_F(DrawListTest, CanvasesDrawInTheirOrderWithGroupsMasksAndSprites)
{
    // The canvases are listed out of drawing order on purpose. Besides the things that draw, the
    // scene holds three that must leave no trace in the dump: "Outside", which lies beyond its
    // mask, "Hidden", which is inactive, and "Off", whose image is disabled.
    LoadUi(std::string(R"([
        {"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Camera", "settings": {"depth": -1}}]},
        {"name": "World", "components": [{"type": "Canvas", "settings": {"renderMode": "camera",
             "camera": {"ref": "/Eye", "component": "Camera"}, "planeDistance": 10}}],
         "children": [{"name": "Sky", "components": [)") +
           stretch + R"(, {"type": "Image", "settings": {"color": "#87CEEB"}}]}]},
        {"name": "Hud", "components": [{"type": "Canvas", "settings": {"sortingOrder": 5}}, "CanvasScaler"],
         "children": [
            {"name": "Panel", "components": [)" +
           stretch + R"(, {"type": "Image", "settings": {"color": "#20304080"}}]},
            {"name": "Frame", "components": [)" +
           RectAt(0, 0, 200, 100) + R"(, {"type": "Image", "settings": {"sprite": "frame.common.ui",
                                                                       "type": "sliced"}}]},
            {"name": "Group", "components": [{"type": "CanvasGroup", "settings": {"alpha": 0.5}}], "children": [
                {"name": "Coin", "components": [)" +
           RectAt(-300, 0, 64, 64) + R"(, {"type": "Image", "settings": {"sprite": "coin.common.ui"}}]}]},
            {"name": "Bar", "components": [)" +
           RectAt(0, -400, 400, 20) + R"(, {"type": "Image", "settings": {"sprite": "bar.common.ui", "type": "filled",
                "fillMethod": "horizontal", "fillAmount": 0.25}}]},
            {"name": "List", "components": [)" +
           RectAt(0, 500, 300, 300) + R"(, {"type": "RectMask", "settings": {"softness": [4, 4]}}],
             "children": [
                {"name": "Inside", "components": [)" +
           RectAt(0, 0, 100, 100) + R"(, "Image"]},
                {"name": "Outside", "components": [)" +
           RectAt(0, 400, 100, 100) + R"(, "Image"]}]},
            {"name": "Hidden", "active": false, "components": [)" +
           RectAt(0, 0, 10, 10) + R"(, "Image"]},
            {"name": "Off", "components": [)" +
           RectAt(0, 0, 10, 10) + R"(, {"type": "Image", "enabled": false}]},
            {"name": "Minimap", "components": [{"type": "RectTransform", "settings": {"anchorMin": [0, 0],
                "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100], "anchoredPosition": [10, 10]}},
                {"type": "RawImage", "settings": {"texture": "Minimap", "uvRect": [0, 0, 0.5, 0.5]}}]}]},
        {"name": "Back", "components": ["Canvas"], "children": [
            {"name": "Fill", "components": [)" +
           stretch + R"(, {"type": "Image", "settings": {"color": "black"}}]}]}])");

    // The atlas does not list "bar", so its placeholder colour is derived from the name and is
    // computed here instead of being written out.
    const std::string bar = Engine::SpriteAtlas::PlaceholderColor("bar").ToHex();
    // The camera canvas comes first, then "Back" with order 0 before "Hud" with 5. The sliced
    // frame has nine cells of two triangles, hence 18. The group's alpha of 0.5 turns the coin's
    // FF into 80. A quarter of the 400 wide bar spans 340 to 440 and cuts its uv at 0.25 as well.
    // The mask covers y 1310 to 1610, while "Outside" would start at 960 + 500 + 400 - 50 = 1810,
    // so it is dropped.
    EXPECT_EQ(Dump(), "section \"World\" camera order=0 size=1080x1920 scale=1\n"
                      "  triangles \"World/Sky\" plain tris=2 bounds=(0,0)-(1080,1920) color=#87CEEBFF\n"
                      "section \"Back\" overlay order=0 size=1080x1920 scale=1\n"
                      "  triangles \"Back/Fill\" plain tris=2 bounds=(0,0)-(1080,1920) color=#000000FF\n"
                      "section \"Hud\" overlay order=5 size=1080x1920 scale=1\n"
                      "  triangles \"Hud/Panel\" plain tris=2 bounds=(0,0)-(1080,1920) color=#20304080\n"
                      "  triangles \"Hud/Frame\" sprite=frame.common.ui(rect #FFFFFFFF \"frame\") tris=18 "
                      "bounds=(440,910)-(640,1010) color=#FFFFFFFF\n"
                      "  triangles \"Hud/Group/Coin\" sprite=coin.common.ui(circle #FFD700FF \"$\") tris=2 "
                      "bounds=(208,928)-(272,992) color=#FFFFFF80\n"
                      "  triangles \"Hud/Bar\" sprite=bar.common.ui(generated roundRect " +
                          bar +
                          " \"bar\") tris=2 bounds=(340,550)-(440,570) uv=(0,0)-(0.25,1) color=#FFFFFFFF\n"
                          "  triangles \"Hud/List/Inside\" plain tris=2 bounds=(490,1410)-(590,1510) color=#FFFFFFFF "
                          "clip=(390,1310)-(690,1610) soft=4x4\n"
                          "  triangles \"Hud/Minimap\" texture=Minimap tris=2 bounds=(10,10)-(110,110) "
                          "uv=(0,0)-(0.5,0.5) color=#FFFFFFFF\n");
}

// Triangles of one command: their area and centroid.
struct Shape {
    float area = 0.0f;
    // Weighted by area, and left at its default when the triangles cover nothing.
    Engine::Vector2 centroid;
};
// The command index is checked by at(), which throws when the list has no such command.
Shape Measure(const Engine::DrawList& list, std::size_t command)
{
    const auto& c = list.Commands().at(command);
    Shape shape;
    Engine::Vector2 weighted;
    // A command owns a run of the shared index buffer, and three indices in a row make one
    // triangle.
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 3) {
        const auto a = list.Vertices()[list.Indices()[i]].position;
        const auto b = list.Vertices()[list.Indices()[i + 1]].position;
        const auto d = list.Vertices()[list.Indices()[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant, so
        // mirrored triangles add to the area instead of cancelling it. Overlapping triangles count
        // twice and show up as too large an area.
        const float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0f;
        shape.area += area;
        // (a + b + d) / 3 is the triangle's own centroid. Multiplying by its area lets large
        // triangles count for more, and the sum is divided by the total area at the end.
        weighted = weighted + (a + b + d) * (area / 3.0f);
    }
    // Without the check a shape of no area would divide zero by zero.
    if (shape.area > 0.0f) shape.centroid = weighted / shape.area;
    return shape;
}

TEST_F(DrawListTest, RadialFillsCoverTheirShareFromTheirOrigin)
{
    using Method = Engine::Image::FillMethod;
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [
        {"name": "Dial", "components": [)" +
           RectAt(0, 0, 200, 200) + R"(, {"type": "Image", "settings": {"type": "filled"}}]}]}])");
    auto* dial = Get<Engine::Image>("C/Dial");
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        // The part of the whole square that must be covered. In these cases it equals the amount.
        float share;
        // Where the filled part lies from the square's centre: -1, 0 or 1 per axis.
        int sideX;
        int sideY;
    };
    // For Radial360 the origins 0 to 3 start at the bottom, right, top and left. A clockwise
    // quarter from the bottom therefore fills the lower left, (-1, -1), and a counter-clockwise
    // one the lower right. With 0.875 from the top only the last eighth, in the upper left, is
    // empty, which pushes the centroid to the lower right, (1, -1).
    const Case cases[] = {
        {Method::Radial360, 0, true, 0.25f, 0.25f, -1, -1}, {Method::Radial360, 1, true, 0.25f, 0.25f, 1, -1},
        {Method::Radial360, 2, true, 0.25f, 0.25f, 1, 1},   {Method::Radial360, 3, true, 0.25f, 0.25f, -1, 1},
        {Method::Radial360, 0, false, 0.25f, 0.25f, 1, -1}, {Method::Radial360, 0, true, 0.125f, 0.125f, -1, -1},
        {Method::Radial360, 0, true, 0.5f, 0.5f, -1, 0},    {Method::Radial360, 2, true, 0.875f, 0.875f, 1, -1},
        {Method::Radial360, 0, true, 1.0f, 1.0f, 0, 0},     {Method::Radial180, 0, true, 0.5f, 0.5f, -1, 0},
        {Method::Radial180, 0, false, 0.5f, 0.5f, 1, 0},    {Method::Radial180, 2, true, 1.0f, 1.0f, 0, 0},
        {Method::Radial90, 0, true, 0.5f, 0.5f, -1, 1},     {Method::Radial90, 0, false, 0.5f, 0.5f, 1, -1},
        {Method::Radial90, 2, true, 1.0f, 1.0f, 0, 0},      {Method::Horizontal, 1, true, 0.5f, 0.5f, 1, 0},
        {Method::Vertical, 1, true, 0.25f, 0.25f, 0, 1},
    };
    for (const Case& c : cases) {
        // One image serves every case, so all four fill properties are set anew and nothing
        // carries over from the case before.
        dial->SetFillMethod(c.method);
        dial->SetFillOrigin(c.origin);
        dial->SetFillClockwise(c.clockwise);
        dial->SetFillAmount(c.amount);
        const Engine::DrawList list = Draw();
        // An assertion that stops the test, because the measurement below reads command 0.
        ASSERT_EQ(list.Commands().size(), 1u);
        const Shape shape = Measure(list, 0);
        const std::string label = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) +
                                  (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        // A quarter of the 200 by 200 square is 10000 square pixels; the tolerance of one absorbs
        // rounding.
        EXPECT_NEAR(shape.area, c.share * 200 * 200, 1.0f) << label;
        const Engine::Vector2 offset = shape.centroid - Engine::Vector2{540, 960};
        // Offsets within one pixel count as centred, so rounding cannot turn a symmetric shape
        // into a lopsided one. The eighth cut from the upper left moves the centroid by about 4.8
        // and -9.5 pixels, well outside that band.
        auto side = [](float v) { return v > 1.0f ? 1 : v < -1.0f ? -1 : 0; };
        EXPECT_EQ(side(offset.x), c.sideX) << label;
        EXPECT_EQ(side(offset.y), c.sideY) << label;
        // The right area and centroid could still come from a shape that spills over. The square
        // reaches 100 to either side of 540, 960, and no vertex may lie beyond it.
        for (const auto& vertex : list.Vertices()) {
            EXPECT_GE(vertex.position.x, 440 - 1e-3f) << label;
            EXPECT_LE(vertex.position.x, 640 + 1e-3f) << label;
            EXPECT_GE(vertex.position.y, 860 - 1e-3f) << label;
            EXPECT_LE(vertex.position.y, 1060 + 1e-3f) << label;
        }
    }
    // An empty fill must produce no command at all, not one with zero indices.
    dial->SetFillAmount(0.0f);
    EXPECT_TRUE(Draw().Commands().empty());
}

TEST_F(DrawListTest, SlicedBordersShrinkWhenTheRectangleIsSmallerThanThey)
{
    // The centre is left out, but here it would have no width in any case: the side borders
    // already use up the whole rectangle.
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [
        {"name": "Thin", "components": [)" +
           RectAt(0, 0, 30, 100) + R"(, {"type": "Image", "settings": {"sprite": "frame.common.ui", "type": "sliced",
                                                                       "fillCenter": false}}]}]}])");
    const Engine::DrawList list = Draw();
    ASSERT_EQ(list.Commands().size(), 1u);
    // The 20-pixel side borders share the 30 pixels: nothing is left of the middle column.
    EXPECT_EQ(list.Commands()[0].indexCount, 6u * 6u);
    // The left and right columns have three cells each, six in all, with six indices per cell.
    // Together they must still cover the full 30 by 100 without gaps or overlaps.
    EXPECT_NEAR(Measure(list, 0).area, 30 * 100, 1e-2f);
    // The set removes repeated coordinates and sorts the rest, leaving the column edges.
    std::set<float> xs;
    for (const auto& v : list.Vertices()) xs.insert(v.position.x);
    // The borders want 20 + 20 = 40 but have 30, so both shrink by 30 / 40 to 15: 525, 540 and
    // 555. The two inner edges meet at 540.
    EXPECT_THAT(xs, ::testing::ElementsAre(525, 540, 555));
}

} // namespace
} // namespace TestSupport
