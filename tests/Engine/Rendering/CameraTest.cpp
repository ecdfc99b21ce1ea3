#include <gmock/gmock.h>

#include "Support/MathMatchers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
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
        RuntimeTest::SetUp();
        Screen::SetResolution(1000, 500);
    }
    void TearDown() override
    {
        Screen::SetResolution(Screen::defaultWidth, Screen::defaultHeight);
        RuntimeTest::TearDown();
    }

    Camera& MakeCamera(const char* name = "Camera")
    {
        Camera& camera = *Engine::GameObject::Create(name)->AddComponent<Camera>();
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
    EXPECT_EQ(Camera::Main(), &main);
    (void)unmarked;
}

TEST_F(CameraTest, DisplaySettingsRefuseImpossibleValues)
{
    TestSupport::LogCapture log;
    Screen::SetResolution(0, 300);
    Engine::QualitySettings::SetVSyncCount(5);
    MakeCamera().SetFieldOfView(180);
    EXPECT_EQ(Screen::Width(), 1000);
    EXPECT_EQ(Engine::QualitySettings::VSyncCount(), 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 3u);
}

} // namespace
} // namespace TestSupport
