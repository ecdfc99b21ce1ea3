/*
 * Covers start-up settings, vector easing, the mapping of world points to UI canvases, and the
 * store page link. Start-up changes settings of the whole process, so its fixture saves them first
 * and puts them back afterwards. The canvas tests share one fixture with a main camera and a
 * canvas on a fixed portrait screen, and work out the expected pixels from the camera's geometry.
 * The link test swaps the URL handler for one that records what would be opened.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "Support/MathMatchers.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Application.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Extensions/OtherExtension.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::Ease;
using Engine::Vector3;
using Game::OtherExtension;
using ::testing::ElementsAre;
using TestSupport::NearVector;

// Numbers as some users' locales write them: "1.234,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character of value 3 asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

// Puts back the process-wide settings InitSystem changes.
class SystemSettingsGuard {
public:
    // Passing null only queries the C locale. The text is copied because a later call may
    // overwrite the returned buffer.
    SystemSettingsGuard() : locale(std::locale()), cLocale(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~SystemSettingsGuard()
    {
        std::locale::global(locale);
        // This must follow the line above: setting a named global C++ locale also resets the C
        // locale, numbers included.
        std::setlocale(LC_NUMERIC, cLocale.c_str());
        std::cout.imbue(locale);
        Engine::Screen::SetSleepTimeout(sleepTimeout);
        Engine::QualitySettings::SetVSyncCount(vSyncCount);
    }

private:
    std::locale locale;
    std::string cLocale;
    // These initialisers run when the guard is built, before the test body changes anything.
    int sleepTimeout = Engine::Screen::SleepTimeout();
    int vSyncCount = Engine::QualitySettings::VSyncCount();
};

class InitSystemTest : public TestSupport::RuntimeTest {
protected:
    // As a member, the guard is destroyed with the fixture, so settings are restored even if an
    // assertion ends the test early.
    SystemSettingsGuard guard;
    TestSupport::LogCapture log;
};

TEST_F(InitSystemTest, NumbersUseThePointWithoutGroupingWhateverTheLocale)
{
    // The locale takes ownership of the facet and deletes it, so there is no matching delete here.
    std::locale::global(std::locale(std::locale(), new CommaDecimals));
    OtherExtension::InitSystem();

    // A new stream takes the global locale when it is constructed, so it has to be made after
    // InitSystem. The standard output stream already exists and keeps its own locale, which is why
    // it is checked separately.
    std::ostringstream text;
    text << 1234.5;
    EXPECT_EQ(text.str(), "1234.5");
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::cout.getloc()).decimal_point(), '.');
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(InitSystemTest, ScreenNeverSleepsAndMobileRunsAtSixtyFrames)
{
    struct Case {
        Engine::RuntimePlatform platform;
        int frameRate;
    };
    for (const Case& c : {Case{Engine::RuntimePlatform::LinuxPlayer, -1}, Case{Engine::RuntimePlatform::Android, 60},
                          Case{Engine::RuntimePlatform::IPhonePlayer, 60}}) {
        Engine::RuntimeSettings settings;
        settings.platform = c.platform;
        MakeRuntime(settings);
        // Sleep is reset in each round, so a value left by the previous round cannot satisfy the
        // check.
        Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
        OtherExtension::InitSystem();
        EXPECT_EQ(Engine::Application::TargetFrameRate(), c.frameRate);
        EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(InitSystemTest, ReportsAVerticalSyncOtherThanOncePerFrameAndLeavesIt)
{
    // Zero is reported once as an error but not corrected.
    Engine::QualitySettings::SetVSyncCount(0);
    OtherExtension::InitSystem();
    EXPECT_EQ(Engine::QualitySettings::VSyncCount(), 0);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Error)[0], ::testing::HasSubstr("Invalid QualitySettings.vSyncCount=0"));
}

TEST(EasedVectorTest, EasesEachAxisWithoutClampingTheFraction)
{
    struct Case {
        Ease ease;
        float t;
        Vector3 expected;
    };
    const Vector3 from{0, 10, -2};
    const Vector3 to{4, 20, 2};
    // Each axis is from + (to - from) * eased fraction. InQuad at 0.5 gives 0.25, so x = 0 + 4 *
    // 0.25 = 1 and y = 10 + 10 * 0.25 = 12.5. The OutBack row stands for a fraction of 1.375, past
    // the target, and Linear at 2 doubles the distance.
    const Case cases[] = {
        {Ease::Linear, 0.5f, {2, 15, 0}},
        {Ease::InQuad, 0.5f, {1, 12.5f, -1}},
        {Ease::OutBack, 0.5f, {5.5f, 23.75f, 3.5f}},
        {Ease::Linear, 2.0f, {8, 30, 6}},
        {Ease::OutBounce, 1.0f, to},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(OtherExtension::EasedVector(from, to, c.t, c.ease), NearVector(c.expected))
            << Engine::EaseName(c.ease);
        // The overload that takes the ease first must agree with the other.
        EXPECT_THAT(OtherExtension::EasedVector(c.ease, from, to, c.t), NearVector(c.expected))
            << Engine::EaseName(c.ease);
    }
}

class WorldToUISpaceTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        mainCamera = MakeCamera("Main");
        mainCamera->SetMainCamera(true);
        // An overlay canvas: its world space is the screen in pixels.
        Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvasObject->GetTransform().SetPosition({540, 960, 0});
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }
    void TearDown() override
    {
        // The resolution is shared static state, so it is put back for the tests that follow.
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
        RuntimeTest::TearDown();
    }

    Engine::Camera* MakeCamera(const char* name)
    {
        Engine::Camera* camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        // With 90 degrees the half height of the view equals the depth, as the tangent of 45
        // degrees is 1.
        camera->SetFieldOfView(90);
        return camera;
    }

    Engine::Camera* mainCamera = nullptr;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(WorldToUISpaceTest, OverlayCanvasPointsSitUnderTheProjectedPixel)
{
    // Field of view 90 and aspect 0.5625: at depth 10 the screen spans x -5.625..5.625.
    EXPECT_THAT(OtherExtension::WorldToUISpace({0, 0, 10}, *canvas), NearVector(Vector3{540, 960, 0}));
    // 5 / 5.625 of the 540-pixel half width is 480, and 540 + 480 = 1020.
    EXPECT_THAT(OtherExtension::WorldToUISpace({5, 0, 10}, *canvas), NearVector(Vector3{1020, 960, 0}));

    Engine::Camera* side = MakeCamera("Side");
    // Moved 5 to the left, this camera sees the same point 5 to its right, so the pixel is again
    // 1020. A camera passed in takes the place of the main one.
    side->GetTransform().SetPosition({-5, 0, 0});
    EXPECT_THAT(OtherExtension::WorldToUISpace({0, 0, 10}, *canvas, side), NearVector(Vector3{1020, 960, 0}));
}

TEST_F(WorldToUISpaceTest, ACanvasSeenThroughItsOwnCameraShowsThePointWhereTheMainCameraDoes)
{
    Engine::Camera* uiCamera = MakeCamera("UICamera");
    // The UI camera stands well apart from the main one, so using the wrong camera for either half
    // of the mapping would shift the result.
    uiCamera->GetTransform().SetPosition({100, 0, 0});
    canvas->GetTransform().SetPosition({100, 0, 50});
    canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->SetWorldCamera(uiCamera);

    const Vector3 world{2, -3, 12};
    const Vector3 onCanvas = OtherExtension::WorldToUISpace(world, *canvas);
    // The point has to lie on the canvas plane, 50 in front of the UI camera.
    EXPECT_NEAR(onCanvas.z, 50.0f, 1e-3f);
    const Vector3 seen = uiCamera->WorldToScreenPoint(onCanvas);
    const Vector3 expected = mainCamera->WorldToScreenPoint(world);
    EXPECT_NEAR(seen.x, expected.x, 1e-2f);
    EXPECT_NEAR(seen.y, expected.y, 1e-2f);
}

TEST_F(WorldToUISpaceTest, NeedsSomeCamera)
{
    // No camera is passed either, so nothing is left to project with.
    mainCamera->SetMainCamera(false);
    EXPECT_THROW(OtherExtension::WorldToUISpace({0, 0, 10}, *canvas), Engine::MissingReferenceException);
}

using OpenAppPageTest = TestSupport::RuntimeTest;

TEST_F(OpenAppPageTest, FallsBackToTheCommunityPageOffTheMobilePlatforms)
{
    std::vector<std::string> opened;
    auto previous = Engine::Application::SetUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    OtherExtension::OpenAppPageInStore();
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    Engine::Application::SetUrlHandler(previous);
    EXPECT_THAT(opened, ElementsAre(std::string(OtherExtension::communityPagePlaceholderUrl)));
}

} // namespace
} // namespace TestSupport
