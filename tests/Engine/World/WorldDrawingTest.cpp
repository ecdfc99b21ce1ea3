/*
 * Loads small JSON worlds, draws one frame into a DrawList and checks the result, partly through
 * the list's sections, commands and glyph runs and partly through its text dump. The fixture fixes
 * the screen at 1000 x 500 and EyeAt gives a 90 degree camera, so expected pixels follow from 250
 * * offset / depth around (500, 250). Draw builds a fresh list on each call, so settings,
 * materials and components must be changed before it. Commands of every section lie in one flat
 * list, and a section names its own by first index and count.
 */
#include <gmock/gmock.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/PostRenderStep.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldSystem.h"
#include "Engine/World/WorldTestSupport.h"

namespace TestSupport {
namespace {

using Engine::DrawList;
using Engine::Rect;

// The sources of the commands of one section, in order.
std::vector<std::string> SourcesOf(const DrawList& list, std::size_t section)
{
    std::vector<std::string> sources;
    // A section that does not exist throws here through at(), so a test asking for a missing
    // camera fails instead of reading past the list.
    const auto& s = list.Sections().at(section);
    for (std::size_t i = s.firstCommand; i < s.firstCommand + s.commandCount; ++i)
        sources.push_back(list.Commands()[i].source);
    return sources;
}

class WorldDrawingTest : public WorldTest {};

// Halves the rendered image once and writes it back up into the camera's target.
class HalvingStep final : public Engine::Component, public Engine::IPostRenderStep {
public:
    // Both copies go through the fixed name "Half", so the first must run before the second has
    // anything to read. The destination depends on the camera: its target texture, or the screen
    // when it has none.
    void OnRenderImage(Engine::TextureCopies& copies, const std::string& source,
                       const std::string& destination) override
    {
        copies.Copy(source, "Half");
        copies.Copy("Half", destination);
    }
};

TEST_F(WorldDrawingTest, ABoxAtTheCamerasCentreLandsAtTheScreenCentre)
{
    LoadWorld("[" + EyeAt("Eye") + R"(,
        {"name": "Box", "position": [0, 0, 10], "rotation": [0, 30, 0],
         "components": [{"type": "ShapeRenderer", "settings": {"shape": "box", "size": [2, 2, 2], "color": "red"}}]}])");
    const DrawList list = Draw();
    ASSERT_EQ(list.Sections().size(), 1u);
    EXPECT_EQ(list.Sections()[0].name, "Eye");
    EXPECT_EQ(list.Sections()[0].mode, "view");
    // An ASSERT, because the lines below index command 0 and must not run on an empty list.
    ASSERT_EQ(list.Commands().size(), 1u);
    const Rect bounds = CommandBounds(list, 0);
    // The tolerance covers perspective. Turned by 30 degrees, the outer corners lie 1.366 units to
    // each side, one at depth 9.634 and the other at 10.366, so they land about 35.4 and 32.9
    // pixels from the middle and shift the centre by about 1.25 pixels.
    EXPECT_NEAR(bounds.Center().x, 500.0f, 2.0f);
    EXPECT_NEAR(bounds.Center().y, 250.0f, 2.0f);
    // Turned 30 degrees and seen from the height of its middle: the front and one side face the camera (top
    // and bottom turn away), each in its own shade.
    EXPECT_EQ(list.Commands()[0].indexCount / 6, 2u);
    // Two visible faces of two triangles each give tris=4. Their shades differ, so the dump
    // reports the colour as mixed instead of one value.
    EXPECT_THAT(list.Dump(), testing::HasSubstr("triangles \"Box\" plain tris=4 bounds="));
    EXPECT_THAT(list.Dump(), testing::HasSubstr("color=mixed"));
}

TEST_F(WorldDrawingTest, ShapesDrawAsTheirStandIns)
{
    struct Case {
        const char* settings;
        Rect expected;
    };
    // At depth 10 a unit is 25 pixels; the screen centre is (500, 250).
    const Case cases[] = {
        {R"("shape": "sphere", "size": [2, 2, 2])", {475, 225, 50, 50}},
        {R"("shape": "capsule", "size": [2, 4, 2])", {475, 200, 50, 100}},
        {R"("shape": "quad", "size": [4, 2, 0])", {450, 225, 100, 50}},
        {R"("shape": "billboard", "size": [4, 2, 0])", {450, 225, 100, 50}},
    };
    for (const Case& c : cases) {
        // LoadWorld registers its scene under the same name each time, so every case asks for a
        // runtime before loading its own world.
        MakeRuntime();
        LoadWorld("[" + EyeAt("Eye") + R"(, {"name": "Shape", "position": [0, 0, 10],
            "components": [{"type": "ShapeRenderer", "settings": {)" +
                  c.settings + "}}]}]");
        const DrawList list = Draw();
        // The settings text is streamed into each check because it is the only thing that tells
        // which case of the loop failed.
        ASSERT_EQ(list.Commands().size(), 1u) << c.settings;
        const Rect bounds = CommandBounds(list, 0);
        EXPECT_NEAR(bounds.x, c.expected.x, 0.5f) << c.settings;
        EXPECT_NEAR(bounds.y, c.expected.y, 0.5f) << c.settings;
        EXPECT_NEAR(bounds.width, c.expected.width, 0.5f) << c.settings;
        EXPECT_NEAR(bounds.height, c.expected.height, 0.5f) << c.settings;
    }
}

TEST_F(WorldDrawingTest, CamerasDrawByDepthWithTheirMasksFarthestFirst)
{
    // EyeAt pastes the extra text straight after the depth value inside the settings object, so it
    // has to begin with a comma. Front is listed first but has depth 5 against Back's -1, which
    // shows that depth and not the order in the scene decides.
    LoadWorld("[" + EyeAt("Front", 5, R"(, "cullingMask": [9])") + "," +
              EyeAt("Back", -1, R"(, "backgroundColor": "#102030")", "solidColor") + R"(,
        {"name": "Near", "layer": 9, "position": [0, 0, 5], "components": [{"type": "ShapeRenderer"}]},
        {"name": "Far", "position": [0, 0, 20], "components": [{"type": "ShapeRenderer"}]},
        {"name": "Middle", "layer": 9, "position": [1, 0, 10], "components": [{"type": "ShapeRenderer"}]},
        {"name": "Behind", "position": [0, 0, -10], "components": [{"type": "ShapeRenderer"}]},
        {"name": "Hidden", "active": false, "position": [0, 0, 10], "components": [{"type": "ShapeRenderer"}]},
        {"name": "Off", "position": [0, 0, 10], "components": [{"type": "ShapeRenderer", "enabled": false}]}])");
    const DrawList list = Draw();
    ASSERT_EQ(list.Sections().size(), 2u);
    EXPECT_EQ(list.Sections()[0].name, "Back");
    EXPECT_EQ(list.Sections()[0].sortingOrder, -1);
    // Back clears to a solid colour, and that fill is itself a command carrying the camera's name
    // ahead of the shapes. Then come depths 20, 10 and 5. Behind lies at z = -10, while Hidden and
    // Off stand in plain view and are left out only by their flags.
    EXPECT_EQ(SourcesOf(list, 0), (std::vector<std::string>{"Back", "Far", "Middle", "Near"}));
    EXPECT_EQ(list.Sections()[1].name, "Front");
    // Front's mask lets only layer 9 through, which drops Far, and its "nothing" clear adds no
    // fill command.
    EXPECT_EQ(SourcesOf(list, 1), (std::vector<std::string>{"Middle", "Near"}));
    EXPECT_THAT(list.Dump(),
                testing::HasSubstr("triangles \"Back\" plain tris=2 bounds=(0,0)-(1000,500) color=#102030FF"));
}

// Seen from above, a floor is drawn before what stands on it even where that stands beyond the floor's middle,
// and a mark on the floor after the floor; what lies flat above the camera is no floor; a later render queue
// draws after an earlier one whatever the depths; labels go over all of them.
TEST_F(WorldDrawingTest, FloorsGoUnderWhatStandsOnThemAndQueuesComeFirst)
{
    LoadWorld(R"([{"name": "Eye", "position": [0, 5, -5], "rotation": [30, 0, 0],
        "components": [{"type": "Camera", "settings": {"fieldOfView": 90, "clearFlags": "nothing"}}]},
        {"name": "Glow", "position": [0, 1, 12], "components": [{"type": "ShapeRenderer", "settings": {"shape": "sphere"}}]},
        {"name": "Mark", "position": [0, 0.005, 9],
         "components": [{"type": "ShapeRenderer", "settings": {"size": [1, 0.01, 1]}}]},
        {"name": "FarUnit", "position": [0, 1, 8],
         "components": [{"type": "ShapeRenderer", "settings": {"shape": "capsule", "size": [1, 2, 1], "label": "far"}}]},
        {"name": "Floor", "position": [0, -0.025, 5],
         "components": [{"type": "ShapeRenderer", "settings": {"size": [10, 0.05, 10]}}]},
        {"name": "Ceiling", "position": [0, 7, 6],
         "components": [{"type": "ShapeRenderer", "settings": {"size": [2, 0.05, 2]}}]},
        {"name": "NearUnit", "position": [0, 1, 2],
         "components": [{"type": "ShapeRenderer", "settings": {"shape": "capsule", "size": [1, 2, 1], "label": "near"}}]}])");
    // Set before Draw, as the queue is read while the frame is built. Without it Glow, the
    // farthest of all, would belong near the start of the list.
    Get<Engine::ShapeRenderer>("Glow")->GetMaterial()->SetRenderQueue(3000);
    const DrawList list = Draw();
    ASSERT_EQ(list.Sections().size(), 1u);
    // The names come after every body, in the same order.
    EXPECT_EQ(SourcesOf(list, 0), (std::vector<std::string>{"Floor", "Mark", "FarUnit", "Ceiling", "NearUnit", "Glow",
                                                            "FarUnit", "NearUnit"}));
    EXPECT_EQ(list.Commands().back().kind, DrawList::CommandKind::Glyphs);
}

TEST_F(WorldDrawingTest, ViewportsClipAndTargetTexturesNameTheirTexture)
{
    LoadWorld("[" + EyeAt("Left", 0, R"(, "viewport": [0, 0, 0.5, 1])") + "," +
              EyeAt("Mini", 1, R"(, "targetTexture": {"size": [200, 100], "name": "Minimap"})") + R"(,
        {"name": "Box", "position": [0, 0, 10], "components": [{"type": "ShapeRenderer"}]}])");
    auto* left = Get<Engine::Camera>("Left");
    ASSERT_NE(left, nullptr);
    // Half of the 1000 pixel width, and with the full height of 500 the aspect becomes 1 instead
    // of the screen's 2.
    EXPECT_EQ(left->PixelWidth(), 500);
    EXPECT_FLOAT_EQ(left->Aspect(), 1.0f);
    const DrawList list = Draw();
    ASSERT_EQ(list.Sections().size(), 2u);
    const auto& leftBox = list.Commands()[list.Sections()[0].firstCommand];
    ASSERT_TRUE(leftBox.clip.has_value());
    EXPECT_EQ(*leftBox.clip, (Rect{0, 0, 500, 500}));
    // Clipping alone would leave the box at x = 500. The centre at 250 shows that the projection
    // is fitted to the viewport as well.
    EXPECT_NEAR(CommandBounds(list, list.Sections()[0].firstCommand).Center().x, 250.0f, 1.0f);
    EXPECT_EQ(list.Sections()[1].mode, "view texture=Minimap");
    // A section that draws to a texture reports the texture's size, and its points are in the
    // texture's own pixels, so the middle of 200 is 100.
    EXPECT_EQ(list.Sections()[1].size, (Engine::Vector2{200, 100}));
    EXPECT_NEAR(CommandBounds(list, list.Sections()[1].firstCommand).Center().x, 100.0f, 1.0f);
}

TEST_F(WorldDrawingTest, APostRenderStepCopiesAfterItsCamerasViewOnlyWhileEnabled)
{
    LoadWorld("[" + EyeAt("Shadows", 0, R"(, "targetTexture": {"size": [64, 64], "name": "Orig"})") + "," +
              EyeAt("Eye", 1) + R"(,
        {"name": "Box", "position": [0, 0, 10], "components": [{"type": "ShapeRenderer"}]}])");
    // This step is kept so that it can be switched off later; the one on Eye stays enabled
    // throughout.
    auto* step = Get<Engine::Camera>("Shadows")->GetGameObject().AddComponent<HalvingStep>();
    Get<Engine::Camera>("Eye")->GetGameObject().AddComponent<HalvingStep>();
    const DrawList list = Draw();
    ASSERT_EQ(list.Sections().size(), 2u);
    // On a 64 pixel target the factor is 32 instead of 250. The box is one unit wide with its
    // front face at depth 9.5, so it reaches 32 * 0.5 / 9.5 = 1.68 pixels either side of 32, which
    // gives 30.32 and 33.68. The whole run of lines is matched at once to pin the copies between
    // this view and the next section.
    EXPECT_THAT(list.Dump(), testing::HasSubstr("section \"Shadows\" view texture=Orig order=0 size=64x64 scale=1\n"
                                                "  triangles \"Box\" plain tris=2 bounds=(30.32,30.32)-(33.68,33.68) "
                                                "color=#B9B9B9FF\n  copy Shadows image -> Half\n  copy Half -> Orig\n"
                                                "section \"Eye\""));
    EXPECT_THAT(list.Dump(), testing::HasSubstr("copy Eye image -> Half\n  copy Half -> screen\n"));

    step->SetEnabled(false);
    // Only the copy into Orig is looked for, since Eye's step still writes its own to the screen.
    EXPECT_THAT(Draw().Dump(), testing::Not(testing::HasSubstr("-> Orig")));
}

TEST_F(WorldDrawingTest, LabelsAndFogFollowTheirPoints)
{
    LoadWorld("[" + EyeAt("Eye") + R"(,
        {"name": "Pawn", "position": [0, 0, 10], "components": [{"type": "ShapeRenderer",
            "settings": {"shape": "capsule", "size": [1, 2, 1], "color": "white", "label": "en_x"}}]},
        {"name": "Coords", "position": [4, 0, 10], "components": [{"type": "WorldText",
            "settings": {"text": "[0:1]", "characterSize": 1}}]}])");
    // The fog settings are static and not part of the scene, so they are set here in code, before
    // the frame is drawn.
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor(Engine::Color::Black());
    Engine::RenderSettings::SetFogStartDistance(0);
    Engine::RenderSettings::SetFogEndDistance(20);
    const DrawList list = Draw();
    const std::string dump = list.Dump();
    // Half way into the linear fog: half the colour.
    EXPECT_THAT(dump, testing::HasSubstr("triangles \"Pawn\" plain tris=16"));
    // White at depth 10 in fog from 0 to 20 keeps 255 * 0.5 = 127.5, which rounds to 128, or 80 in
    // hex. Black fog adds nothing, and alpha stays full.
    EXPECT_THAT(dump, testing::HasSubstr("color=#808080FF"));
    EXPECT_THAT(dump, testing::HasSubstr("glyphs \"Pawn\" font=\"Fixed\" size=28 text=\"en_x\""));
    // One world unit at depth 10 is 25 pixels: the text is one em of 25 pixels, measured by the label font (the
    // fixed face: half an em a character), centred on (600, 250).
    EXPECT_THAT(dump, testing::HasSubstr("glyphs \"Coords\" font=\"Fixed\" size=25 text=\"[0:1]\" "
                                         "bounds=(568.75,237.5)-(631.25,262.5)"));
    // Every run carries the face it was measured with, so a window can draw it.
    ASSERT_EQ(list.GlyphRuns().size(), 2u);
    for (const Engine::GlyphRun& run : list.GlyphRuns()) EXPECT_NE(run.face, nullptr) << run.font;
}

} // namespace
} // namespace TestSupport
