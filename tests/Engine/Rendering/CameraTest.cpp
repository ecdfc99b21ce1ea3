/*
 * Checks a camera's conversions between world, viewport, screen and rays, the choice of the main
 * camera, cloning, and the refusal of bad display settings. The base fixture supplies the runtime,
 * and the screen is fixed at 1000 by 500. Cameras come from one helper that gives them a field of
 * view of 90, so expected pixels can be worked out by hand. Where a test destroys something, it
 * runs a frame before asking for the main camera again.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "Support/MathMatchers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::Camera;
using Engine::Screen;
using Engine::Vector3;

class CameraTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The runtime comes up before the screen is changed; TearDown undoes the two in reverse
        // order.
        RuntimeTest::SetUp();
        Screen::SetResolution(1000, 500);
    }
    void TearDown() override
    {
        // The resolution is static state and would otherwise carry over into the next test.
        Screen::SetResolution(Screen::defaultWidth, Screen::defaultHeight);
        RuntimeTest::TearDown();
    }

    Camera& MakeCamera(const char* name = "Camera")
    {
        Camera& camera = *Engine::GameObject::Create(name)->AddComponent<Camera>();
        // At 90 degrees the visible half height equals the depth, since the tangent of 45 degrees
        // is 1.
        camera.SetFieldOfView(90);
        return camera;
    }
};

TEST_F(CameraTest, ProjectsThroughAPerspectiveOfTheWholeScreen)
{
    struct Case {
        Vector3 cameraPosition;
        Vector3 cameraEuler;
        Vector3 world;
        Vector3 screen;
    };
    // Field of view 90 and aspect 2: at depth 10 the screen spans y -10..10 and x -20..20.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {500, 250, 10}},    {{0, 0, 0}, {0, 0, 0}, {10, 0, 10}, {750, 250, 10}},
        {{0, 0, 0}, {0, 0, 0}, {0, 5, 20}, {500, 312.5f, 20}}, {{0, 0, -10}, {0, 90, 0}, {10, 0, -10}, {500, 250, 10}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, -10}, {500, 250, -10}},
    };
    // For (0, 5, 20) the half height is 20, so y is 250 + 5 / 20 * 250 = 312.5. In the fourth case
    // the camera is turned 90 degrees about y and looks along +x, so the point lies 10 ahead of
    // it. The last point is behind the camera, and its z keeps the negative depth.
    for (const Case& c : cases) {
        Camera& camera = MakeCamera();
        camera.GetTransform().SetLocalPosition(c.cameraPosition);
        camera.GetTransform().SetLocalEulerAngles(c.cameraEuler);
        EXPECT_THAT(camera.WorldToScreenPoint(c.world), NearVector(c.screen));
    }
}

TEST_F(CameraTest, RaysThroughScreenPointsProjectBackOntoThem)
{
    Camera& camera = MakeCamera();
    camera.GetTransform().SetLocalPosition({3, -2, 1});
    camera.GetTransform().SetLocalEulerAngles({20, 40, 10});
    for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{500, 250, 0}, Vector3{910, 45, 0}}) {
        const Engine::Ray ray = camera.ScreenPointToRay(screen);
        // Every point along the ray must land on the same pixel, so the distance of 25 is
        // arbitrary as long as it lies beyond the near plane.
        const Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(25));
        // Pixels are a thousand times the unit, and so is their rounding.
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
        EXPECT_GT(back.z, camera.NearClipPlane());
    }
}

TEST_F(CameraTest, MainIsTheFirstRunningCameraMarkedMain)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& unmarked = MakeCamera("Unmarked");
    Camera& disabled = MakeCamera("Disabled");
    disabled.SetMainCamera(true);
    disabled.SetEnabled(false);
    Camera& main = MakeCamera("Main");
    main.SetMainCamera(true);
    Camera& second = MakeCamera("Second");
    second.SetMainCamera(true);
    // Two cameras were made before this one, but one is unmarked and the other disabled. The last
    // one is marked and running but came later.
    EXPECT_EQ(Camera::Main(), &main);
    (void)unmarked;
}

// The main camera is kept between questions: each change that makes another camera the main one (or none)
// must show in the very next answer, after the first answer was taken and kept.
TEST_F(CameraTest, MainFollowsEveryChangeOfWhichCameraIsTheMainOne)
{
    struct Case {
        const char* name;
        // Makes the change on the kept main camera `kept` (its object `keptObject`), with a fresh unmarked
        // camera `other` around; answers the camera that must be the main one after it.
        std::function<Camera*(Camera& kept, Camera& other)> change;
    };
    const std::vector<Case> cases{
        {"a marked camera is added after the main one went unmarked",
         [this](Camera& kept, Camera&) {
             kept.SetMainCamera(false);
             // Asking here makes "none" the kept answer, which the camera added next has to
             // replace.
             EXPECT_EQ(Camera::Main(), nullptr);
             Camera& added = MakeCamera("Added");
             added.SetMainCamera(true);
             return &added;
         }},
        {"the main camera is destroyed",
         [this](Camera& kept, Camera&) {
             Engine::Object::Destroy(&kept.GetGameObject());
             // Destruction has to take effect before the answer is checked, so a frame is run
             // first.
             Frame();
             return static_cast<Camera*>(nullptr);
         }},
        {"the main camera is disabled",
         [](Camera& kept, Camera&) {
             kept.SetEnabled(false);
             return static_cast<Camera*>(nullptr);
         }},
        {"the main camera's object is switched off",
         [](Camera& kept, Camera&) {
             // The camera component itself stays enabled; an inactive object is enough to rule it
             // out.
             kept.GetGameObject().SetActive(false);
             return static_cast<Camera*>(nullptr);
         }},
        {"the main camera loses its mark",
         [](Camera& kept, Camera&) {
             kept.SetMainCamera(false);
             return static_cast<Camera*>(nullptr);
         }},
        {"another camera takes the mark",
         [](Camera& kept, Camera& other) {
             kept.SetMainCamera(false);
             other.SetMainCamera(true);
             return &other;
         }},
        {"a disabled marked camera is enabled",
         [](Camera& kept, Camera& other) {
             // Disabled before it is marked, so that it cannot become the main camera until the
             // final enabling, which is the change under test.
             other.SetEnabled(false);
             other.SetMainCamera(true);
             kept.SetMainCamera(false);
             EXPECT_EQ(Camera::Main(), nullptr);
             other.SetEnabled(true);
             return &other;
         }},
        {"a marked camera's object is switched on",
         [this](Camera& kept, Camera& other) {
             other.GetGameObject().SetActive(false);
             other.SetMainCamera(true);
             // Destroys only the component, unlike the case above that destroys the whole object.
             // The other camera is marked but its object is off, so there is no main camera until
             // it is switched on.
             Engine::Object::Destroy(&kept);
             Frame();
             EXPECT_EQ(Camera::Main(), nullptr);
             other.GetGameObject().SetActive(true);
             return &other;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& kept = MakeCamera("Kept");
        kept.SetMainCamera(true);
        Camera& other = MakeCamera("Other");
        ASSERT_EQ(Camera::Main(), &kept) << "asked once, so the answer is kept";
        Camera* expected = c.change(kept, other);
        EXPECT_EQ(Camera::Main(), expected);
        // Removes every camera, disabled ones included, because a marked one left over could be
        // the answer in the next case.
        for (Camera* left : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Camera>())
            Engine::Object::Destroy(&left->GetGameObject());
        Frame();
        ASSERT_EQ(Camera::Main(), nullptr);
    }
}

TEST_F(CameraTest, ViewportsAndTargetsPlaceTheConversions)
{
    struct Case {
        const char* name;
        // Given as fractions of the target: x, y, width and height.
        Engine::Rect viewport;
        // Zero in the table means that no target texture is set and the camera uses the screen.
        int targetWidth;
        int targetHeight;
        // Where the camera's centre line lands, and the pixel rectangle's size.
        Vector3 centre;
        float width;
        float height;
    };
    const Case cases[] = {
        {"whole screen", {0, 0, 1, 1}, 0, 0, {500, 250, 10}, 1000, 500},
        {"right half", {0.5f, 0, 0.5f, 1}, 0, 0, {750, 250, 10}, 500, 500},
        {"overhanging is cut", {0.5f, 0.5f, 1, 1}, 0, 0, {750, 375, 10}, 500, 250},
        {"texture", {0, 0, 1, 1}, 200, 100, {100, 50, 10}, 200, 100},
    };
    // The right half starts at pixel 500 and is 500 wide, so its centre is at x 750. The
    // overhanging rectangle starts at (0.5, 0.5) and is cut to 0.5 by 0.5: it covers x 500..1000
    // and y 250..500, with its centre at (750, 375).
    for (const Case& c : cases) {
        Camera& camera = MakeCamera(c.name);
        camera.GetTransform().SetLocalPosition({1, 2, 3});
        camera.GetTransform().SetLocalEulerAngles({10, 20, 0});
        camera.SetViewportRect(c.viewport);
        // With a texture the pixel sizes come from it and not from the screen: 200 by 100 puts the
        // centre at (100, 50).
        if (c.targetWidth > 0)
            camera.SetTargetTexture(std::make_shared<Engine::RenderTexture>(c.targetWidth, c.targetHeight));
        EXPECT_EQ(camera.PixelWidth(), static_cast<int>(c.width)) << c.name;
        EXPECT_EQ(camera.PixelHeight(), static_cast<int>(c.height)) << c.name;
        // A point straight ahead lands in the centre of the viewport whatever the camera's pose,
        // so the table needs no entry for position or rotation.
        const Vector3 ahead = camera.GetTransform().Position() + camera.GetTransform().Forward() * 10.0f;
        EXPECT_THAT(camera.WorldToScreenPoint(ahead), NearVector(c.centre)) << c.name;
        EXPECT_THAT(camera.WorldToViewportPoint(ahead), NearVector(Vector3{0.5f, 0.5f, 10})) << c.name;
        // Two corners and an inner point, each at its own depth, go through every conversion and
        // back. The z must survive too, since it says how far away the world point is.
        for (const Vector3 viewport : {Vector3{0, 0, 5}, Vector3{0.25f, 0.75f, 12}, Vector3{1, 1, 0.5f}}) {
            const Vector3 world = camera.ViewportToWorldPoint(viewport);
            EXPECT_NEAR(camera.WorldToViewportPoint(world).x, viewport.x, 1e-4f) << c.name;
            EXPECT_NEAR(camera.WorldToViewportPoint(world).y, viewport.y, 1e-4f) << c.name;
            const Vector3 screen = camera.ViewportToScreenPoint(viewport);
            EXPECT_THAT(camera.ScreenToWorldPoint(screen), NearVector(world)) << c.name;
            EXPECT_THAT(camera.ScreenToViewportPoint(screen), NearVector(viewport)) << c.name;
            const Engine::Ray ray = camera.ViewportPointToRay(viewport);
            // Between unit vectors a dot product of 1 means the same direction, so the world point
            // lies on the ray through its viewport point.
            EXPECT_NEAR(Vector3::Dot((world - ray.origin).Normalized(), ray.direction), 1.0f, 1e-4f) << c.name;
        }
    }
}

TEST_F(CameraTest, ACloneKeepsEverySetting)
{
    Camera& camera = MakeCamera("Main");
    camera.SetMainCamera(true);
    camera.SetDepth(3);
    camera.SetClearFlags(Engine::CameraClearFlags::Depth);
    camera.SetCullingMask(0x8000);
    camera.SetViewportRect({0, 0, 0.5f, 0.5f});
    camera.SetReplacementShader("Game/Shadow", "RenderType");
    Engine::GameObject& clone = Engine::ObjectCloner::Clone(camera.GetGameObject());
    const Camera* copy = clone.GetComponent<Camera>();
    // Stops the test before the null pointer would be used below.
    ASSERT_NE(copy, nullptr);
    // The 90 was set by MakeCamera, not in this test.
    EXPECT_FLOAT_EQ(copy->FieldOfView(), 90.0f);
    EXPECT_FLOAT_EQ(copy->Depth(), 3.0f);
    EXPECT_EQ(copy->ClearFlags(), Engine::CameraClearFlags::Depth);
    EXPECT_EQ(copy->CullingMask(), 0x8000);
    EXPECT_EQ(copy->ViewportRect(), (Engine::Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(copy->ReplacementShader(), "Game/Shadow");
    EXPECT_TRUE(copy->IsMainCamera());
}

TEST_F(CameraTest, DisplaySettingsRefuseImpossibleValues)
{
    TestSupport::LogCapture log;
    Screen::SetResolution(0, 300);
    Engine::QualitySettings::SetVSyncCount(5);
    MakeCamera().SetFieldOfView(180);
    // A refused call leaves the earlier value in place, here the width from SetUp.
    EXPECT_EQ(Screen::Width(), 1000);
    EXPECT_EQ(Engine::QualitySettings::VSyncCount(), 1);
    // One error for each refused call: the zero width, the sync count of 5 and the field of view
    // of 180, where the tangent of the half angle has no finite value.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 3u);
}

} // namespace
} // namespace TestSupport
