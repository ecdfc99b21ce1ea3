/*
 * Checks canvases from layout to content: how they scale and place themselves on the screen or
 * before a camera, in which order they are drawn, and how the sprites and calls used by their
 * content are resolved. Most tests load a small JSON scene, fetch components by path and compare
 * their state, running a frame first where a change has to be picked up. The atlas tests go
 * straight to the sprite lookup or the atlas reader and depend on the test resources. Refused
 * input is checked through the captured log or the exception text.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"
#include "Engine/UI/UiTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, TheScalerFitsTheReferenceLayoutToTheScreen)
{
    using Mode = Engine::CanvasScaler::ScreenMatchMode;
    struct Case {
        Vector2 screen;
        Mode mode;
        float match;
        float factor;
    };
    Engine::CanvasScaler scaler;
    // The factors fit a reference of 1080 by 1920. A 1080 by 2400 screen has a width ratio of 1
    // and a height ratio of 1.25: match 0 takes the width, match 1 the height, and 0.5 blends them
    // geometrically to sqrt(1.25), about 1.118. Expand takes the smaller ratio and Shrink the
    // larger.
    for (const Case& c :
         {Case{{1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
          Case{{540, 960}, Mode::MatchWidthOrHeight, 0.5f, 0.5f},
          Case{{1080, 2400}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
          Case{{1080, 2400}, Mode::MatchWidthOrHeight, 1.0f, 1.25f},
          Case{{1080, 2400}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
          Case{{1080, 2400}, Mode::Expand, 0.0f, 1.0f}, Case{{1080, 2400}, Mode::Shrink, 0.0f, 1.25f}}) {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    // In this mode the screen size plays no part, so a 100 by 100 screen still gives the factor
    // that was set.
    scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactorSetting(2.0f);
    EXPECT_EQ(scaler.ScaleFactorFor({100, 100}), 2.0f);
}

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenAndFollowsItFromFrameToFrame)
{
    // With match at 1 only the height decides the scale, which is what makes the resized numbers
    // below come out evenly.
    LoadUi(std::string(R"([{"name": "Hud", "components": ["Canvas", {"type": "CanvasScaler", "settings": {"match": 1}}],
        "children": [{"name": "Panel", "components": [)") +
           stretch + "]}]}]");
    auto* canvas = Get<Engine::Canvas>("Hud");
    auto* panel = Get<Engine::RectTransform>("Hud/Panel");
    EXPECT_TRUE(canvas->IsRootCanvas());
    // An overlay canvas is placed in screen pixels with its position at the middle of the screen:
    // 1080 / 2 and 1920 / 2.
    EXPECT_THAT(canvas->GetTransform().Position(), NearVector(Vector3{540, 960, 0}));
    EXPECT_EQ(panel->GetRect().Size(), (Vector2{1080, 1920}));

    // A landscape window of half the height: the layout keeps its height in canvas units.
    Engine::Screen::SetResolution(1920, 960);
    // The canvas is read again only after a frame has run with the new resolution.
    Frame();
    // 960 / 1920 = 0.5. Dividing the screen by that factor gives the size in canvas units: 1920 /
    // 0.5 = 3840 wide and 960 / 0.5 = 1920 high.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(panel->GetRect().Size(), (Vector2{3840, 1920}));
    EXPECT_THAT(canvas->GetTransform().Position(), NearVector(Vector3{960, 480, 0}));
    EXPECT_THAT(canvas->GetTransform().LocalScale(), NearVector(Vector3{0.5f, 0.5f, 0.5f}));
    // Corner 2 is the upper right one. The canvas scale brings 3840 by 1920 units back to 1920 by
    // 960 pixels, so it meets the corner of the screen.
    EXPECT_THAT(panel->GetWorldCorners()[2], NearVector(Vector3{1920, 960, 0}));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheCameraViewAtItsPlaneDistance)
{
    // The camera is moved and turned, so the canvas has to follow its full pose; a canvas placed
    // along the world axes would miss the expected corners.
    LoadUi(std::string(R"([{"name": "Eye", "position": [3, 1, -10], "rotation": [0, 30, 0],
                              "components": [{"type": "Camera", "settings": {"fieldOfView": 50}}]},
        {"name": "Ui", "components": [{"type": "Canvas", "settings": {"renderMode": "camera",
            "camera": {"ref": "/Eye", "component": "Camera"}, "planeDistance": 7}}],
         "children": [{"name": "Panel", "components": [)") +
           stretch + "]}]}]");
    auto* eye = Get<Engine::Camera>("Eye");
    auto* panel = Get<Engine::RectTransform>("Ui/Panel");
    const auto corners = panel->GetWorldCorners();
    // World corners run from the lower left to the upper left, upper right and lower right.
    const Vector2 expected[4] = {{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}};
    for (int i = 0; i < 4; ++i) {
        // Projecting the corners back through the same camera must give the corners of the screen,
        // and z must be the depth in front of the camera, equal to the plane distance of 7.
        const Vector3 seen = eye->WorldToScreenPoint(corners[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(seen.x, expected[i].x, 0.05f);
        EXPECT_NEAR(seen.y, expected[i].y, 0.05f);
        EXPECT_NEAR(seen.z, 7.0f, 1e-3f);
    }
    EXPECT_EQ(Get<Engine::Canvas>("Ui")->EventCamera(), eye);
}

TEST_F(CanvasTest, CanvasesSortByCameraDepthThenOrderThenHierarchy)
{
    // The sorting orders are chosen to disagree with plain hierarchy order: "Seen" has order 9 but
    // belongs to a camera, and "Popup" is nested but asks for its own sorting.
    LoadUi(R"([
        {"name": "Eye", "components": [{"type": "Camera", "settings": {"depth": 1}}]},
        {"name": "Low", "components": [{"type": "Canvas", "settings": {"sortingOrder": -1}}]},
        {"name": "A", "components": ["Canvas"], "children": [
            {"name": "Inline", "components": ["Canvas"]},
            {"name": "Popup", "components": [{"type": "Canvas", "settings": {"overrideSorting": true,
                                                                             "sortingOrder": 3}}]}]},
        {"name": "B", "components": ["Canvas"]},
        {"name": "Seen", "components": [{"type": "Canvas", "settings": {"renderMode": "camera", "sortingOrder": 9,
                                         "camera": {"ref": "/Eye", "component": "Camera"}}}]},
        {"name": "Top", "components": [{"type": "Canvas", "settings": {"sortingOrder": 32767}}]}])");
    std::vector<std::string> order;
    for (const Engine::CanvasUnit& unit : Engine::OrderedCanvasUnits(runtime->Ui()))
        order.emplace_back(unit.canvas->GetGameObject().Name());
    // The camera canvas comes first in spite of its 9, then the overlays by order: -1, 0, 0, 3,
    // 32767. "A" and "B" tie at 0 and keep their hierarchy order. "Inline" is absent because a
    // nested canvas that does not override sorting forms no unit of its own.
    EXPECT_THAT(order, ::testing::ElementsAre("Seen", "Low", "A", "B", "Popup", "Top"));

    LogCapture log;
    // An order beyond the largest one is cut back to 32767 and reported with one error.
    Get<Engine::Canvas>("Top")->SetSortingOrder(40000);
    EXPECT_EQ(Get<Engine::Canvas>("Top")->SortingOrder(), 32767);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
}

TEST_F(CanvasTest, AtlasesListSpritesAndMakePlaceholdersForOtherNames)
{
    // A full name reads sprite, atlas, bundle, so this is "coin" from the atlas "common" in the
    // bundle "ui".
    auto coin = Engine::Sprite::Find("coin.common.ui");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->FullName(), "coin.common.ui");
    EXPECT_EQ(coin->Size(), (Vector2{64, 64}));
    EXPECT_EQ(coin->Pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(
        std::get<Engine::SpritePlaceholder>(coin->GetSource()),
        (Engine::SpritePlaceholder{Engine::SpritePlaceholder::Shape::Circle, *Engine::Color::FromHex("#FFD700"), "$"}));
    // The pointers are compared: looking a name up again must give the same sprite object, not an
    // equal copy.
    EXPECT_EQ(Engine::Sprite::Find("coin.common.ui"), coin);
    EXPECT_EQ(Engine::Sprite::Find("frame.common.ui")->Border(), (Engine::SpriteBorder{20, 20, 20, 20}));
    const auto photo = Engine::Sprite::Find("photo.common.ui");
    EXPECT_EQ(photo->Size(), (Vector2{32, 16}));
    EXPECT_EQ(std::get<Engine::SpriteImageRegion>(photo->GetSource()).file, "Atlases/photo.png");

    // A name the atlas does not list: a placeholder in the name's colour, the same one every time.
    const auto made = Engine::Sprite::Find("rs_gems.common.ui");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsGenerated());
    EXPECT_EQ(made->Size(), (Vector2{128, 96}));
    // The colour depends on the sprite's own name without the atlas and bundle parts, so it can be
    // worked out here from "rs_gems" alone.
    EXPECT_EQ(std::get<Engine::SpritePlaceholder>(made->GetSource()).color,
              Engine::SpriteAtlas::PlaceholderColor("rs_gems"));
    EXPECT_NE(Engine::SpriteAtlas::PlaceholderColor("rs_gems"), Engine::SpriteAtlas::PlaceholderColor("rs_coins"));
    EXPECT_EQ(Engine::Sprite::Find("rs_gems.common.ui"), made);
    // Dots in the sprite's own name: the last two parts are the atlas and the bundle.
    EXPECT_EQ(Engine::Sprite::Find("a.b.common.ui")->Name(), "a.b");

    LogCapture log;
    // Unlike "common", the "icons" atlas makes no placeholder for a name it does not list, so the
    // result is null and an error is logged.
    EXPECT_EQ(Engine::Sprite::Find("moon.icons.ui"), nullptr);
    EXPECT_EQ(Engine::Sprite::Find("star.icons.ui")->Size(), (Vector2{100, 100}));
    // Without dots there is no atlas or bundle to look in. This and the missing "moon" make the
    // two errors counted below; "star" is found and adds none.
    EXPECT_EQ(Engine::Sprite::Find("nodots"), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
}

TEST_F(CanvasTest, AtlasesThatDoNotHoldTogetherAreRefusedWithThePlace)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Apart from the last, the cases break one thing inside sprite "a", and the message must lead
    // with the path to that spot.
    for (const Case& c : {
             Case{R"({"kind": "atlas", "sprites": {"a": {}}})",
                  "atlas.sprites.a.image: a sprite has either an \"image\" region or a \"placeholder\""},
             Case{R"({"kind": "atlas", "sprites": {"a": {"placeholder": {"shape": "hexagon"}}}})",
                  "atlas.sprites.a.placeholder.shape: expected one of roundRect, circle, triangle, rect"},
             Case{R"({"kind": "atlas", "sprites": {"a": {"image": "../x.png", "region": [0, 0, 1, 1]}}})",
                  "atlas.sprites.a.image: there is no image '../x.png' among the resources"},
             Case{R"({"kind": "atlas", "sprites": {"a": {"placeholder": {}, "border": [1, 2, 3]}}})",
                  "atlas.sprites.a.border: expected [left, bottom, right, top]"},
             Case{R"({"kind": "atlas", "sprites": {"a": {"placeholder": {"colour": "red"}}}})",
                  "atlas.sprites.a.placeholder: unknown setting \"colour\""},
             Case{R"({"kind": "atlas", "name": "x"})",
                  "atlas.name: an atlas needs a name and a bundle (given, or from the file name <name>+x1+<bundle>)"},
         }) {
        try {
            // The resource name normally supplies the atlas name and bundle, as in "plain+x1+ui".
            // The case with its own "name" gets a resource name without those parts, so its bundle
            // is missing and the reader has to complain about that.
            Engine::SpriteAtlas::Read(
                nlohmann::json::parse(c.json),
                std::string(c.json).find("\"name\"") != std::string::npos ? "Atlases/plain" : "Atlases/plain+x1+ui");
            ADD_FAILURE() << c.json;
        } catch (const Engine::SceneFormatError& e) {
            // The whole text is compared, path included, so rewording a message in the reader
            // means changing it here too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(CanvasTest, AnImageNamingASpriteNoAtlasHasFailsTheLoad)
{
    LogCapture log;
    // The description parses and registers without trouble; the unknown sprite comes to light only
    // when the scene is loaded.
    runtime->Scenes().RegisterDescription("Ui", Engine::SceneDescription::ParseText(R"({"objects": [
        {"name": "C", "components": ["Canvas"], "children": [
            {"name": "I", "components": ["RectTransform", {"type": "Image", "settings": {"sprite": "moon.icons.ui"}}]}]}]})"));
    // A failed load returns null rather than throwing, and the reason goes to the log. The path in
    // it counts from zero: the first object, its first child, and that child's second component.
    EXPECT_EQ(runtime->Scenes().LoadScene("Ui"), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::Contains(::testing::HasSubstr(
                    "objects[0].children[0].components[1].settings.sprite: the atlas 'Atlases/icons+x1+ui' has no "
                    "sprite 'moon'")));
}

TEST_F(CanvasTest, ContentCanCallTheEnginesOwnSetters)
{
    LoadUi(R"([{"name": "C", "components": ["Canvas", "CanvasGroup"], "children": [
        {"name": "I", "components": ["RectTransform", {"type": "Image", "settings": {"type": "filled"}}]}]}])");
    Engine::NamedCalls& calls = runtime->Calls();
    auto* group = Get<Engine::CanvasGroup>("C");
    auto* image = Get<Engine::Image>("C/I");
    using V = Engine::CallValue;
    // Arguments are converted to what the setter takes: the text "0.25" becomes a number here and
    // the text "false" a boolean further down, while the other two calls pass a number and a
    // boolean directly.
    EXPECT_TRUE(calls.Invoke(*group, "SetAlpha", std::vector<V>{V{std::string("0.25")}}).Succeeded());
    EXPECT_TRUE(calls.Invoke(*image, "SetFillAmount", std::vector<V>{V{0.5}}).Succeeded());
    EXPECT_TRUE(calls.Invoke(*image, "SetEnabled", std::vector<V>{V{false}}).Succeeded());
    // The object comes last because it is switched off here. The target of a named call may be a
    // game object as well as a component.
    EXPECT_TRUE(calls.Invoke(image->GetGameObject(), "SetActive", std::vector<V>{V{std::string("false")}}).Succeeded());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
}

TEST_F(CanvasTest, NativeSizeFollowsTheSpriteAndItsPixelDensity)
{
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [
        {"name": "I", "components": ["RectTransform", {"type": "Image", "settings": {"sprite": "coin.common.ui"}}]}]}])");
    auto* image = Get<Engine::Image>("C/I");
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), (Vector2{64, 64}));
    // The override takes precedence over the coin set in the scene, so the native size changes
    // from 64 by 64 to the photo's 32 by 16.
    image->SetOverrideSprite(Engine::Sprite::Find("photo.common.ui"));
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), (Vector2{32, 16}));
}

} // namespace
} // namespace TestSupport
