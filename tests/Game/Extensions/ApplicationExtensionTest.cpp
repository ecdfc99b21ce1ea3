/*
 * Checks the application helpers: turning a version into a number, reading runtime settings,
 * opening store pages, normalizing screen positions and finding components on inactive objects.
 * Tests that depend on platform, version or play mode fill a RuntimeSettings and pass it to
 * MakeRuntime before calling the helper. URL handler and screen resolution are static state shared
 * between tests, so whoever changes them puts them back. OpenedUrls does this for the handler
 * through its lifetime.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::ApplicationExtension;
using ::testing::ElementsAre;

// A marker component whose name tells the search results apart. In the initializer, the inner name
// is the constructor's parameter, not the member.
struct Tag : Engine::Component {
    explicit Tag(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Keeps the addresses the application is asked to open, instead of opening them.
class OpenedUrls {
public:
    // SetUrlHandler returns the handler it replaces, which the destructor reinstalls. The lambda
    // holds this, so the object must stay where it is while installed.
    OpenedUrls() : previous(Engine::Application::SetUrlHandler([this](const std::string& url) { urls.push_back(url); }))
    {
    }
    ~OpenedUrls() { Engine::Application::SetUrlHandler(previous); }
    // Declared before previous on purpose: members are built in this order, so the list exists by
    // the time the handler that fills it is installed.
    std::vector<std::string> urls;

private:
    Engine::Application::UrlHandler previous;
};

using ApplicationExtensionTest = TestSupport::RuntimeTest;

TEST(VersionIntTest, DropsTheFirstPointAndReadsANumber)
{
    struct Case {
        const char* version;
        int expected;
    };
    // Only the first point goes: "1.23" becomes "123", and "0.07" becomes "007", which reads as 7.
    for (const Case& c : {Case{"1.23", 123}, Case{"1.0", 10}, Case{"2", 2}, Case{"1.", 1}, Case{"0.07", 7}})
        EXPECT_EQ(ApplicationExtension::VersionInt(c.version), c.expected) << c.version;
    // "1.2.3" still holds a point after the first is dropped, "." leaves nothing to read, and
    // 99999999999 does not fit a 32-bit int. All must raise the same exception type.
    for (const char* bad : {"1.2.3", "", ".", "1.x", "v1.0", "1.0 ", "99999999999"})
        EXPECT_THROW(ApplicationExtension::VersionInt(bad), std::invalid_argument) << bad;
}

TEST_F(ApplicationExtensionTest, ReadsTheRuntimesFacts)
{
    Engine::RuntimeSettings settings;
    settings.version = "3.14";
    settings.playMode = false;
    MakeRuntime(settings);
    EXPECT_EQ(ApplicationExtension::VersionInt(), 314);
    EXPECT_FALSE(ApplicationExtension::IsPlayMode());
    EXPECT_TRUE(ApplicationExtension::IsEditMode());
    // Only files a request that the runtime reports, so the test carries on after it.
    ApplicationExtension::QuitApp();
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(ApplicationExtensionTest, OpensTheStorePageOfThePlatformElseTheDefaultAddress)
{
    struct Case {
        Engine::RuntimePlatform platform;
        std::string expected;
    };
    const Case cases[] = {
        {Engine::RuntimePlatform::LinuxPlayer, "https://example.com/page"},
        {Engine::RuntimePlatform::WindowsPlayer, "https://example.com/page"},
        {Engine::RuntimePlatform::Android, "market://details?id=org.test.game"},
        {Engine::RuntimePlatform::IPhonePlayer, "itms-apps://itunes.apple.com/app/org.test.game"},
    };
    // The platform is a runtime setting, so each case makes its own runtime. The URL recorder and
    // log capture live inside the loop body and start empty each time.
    for (const Case& c : cases) {
        Engine::RuntimeSettings settings;
        settings.platform = c.platform;
        settings.identifier = "org.test.game";
        MakeRuntime(settings);
        OpenedUrls opened;
        TestSupport::LogCapture log;
        ApplicationExtension::OpenAppPageInStore("https://example.com/page");
        EXPECT_THAT(opened.urls, ElementsAre(c.expected));
        EXPECT_THAT(log.Messages(Engine::LogType::Log), ElementsAre("Open url: " + c.expected));
    }
}

TEST_F(ApplicationExtensionTest, WithoutAPlatformHandlerTheRequestIsOnlyLogged)
{
    TestSupport::LogCapture log;
    // No recorder is installed here. The space, semicolon and tilde must reach the log unaltered.
    Engine::Application::OpenURL("https://example.com/a;rm -rf ~");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "not opened: https://example.com/a;rm -rf ~"));
}

TEST(NormalizedScreenPositionTest, IsAFractionOfTheScreenClampedToIt)
{
    Engine::Screen::SetResolution(1000, 2000);
    struct Case {
        Engine::Vector2 position;
        Engine::Vector2 expected;
    };
    // On 1000 by 2000, (500, 500) gives 0.5 and 0.25, while (-10, 2500) would give -0.01 and 1.25
    // and is clamped to 0 and 1. These results are exact in float, so plain equality works.
    for (const Case& c : {Case{{500, 500}, {0.5f, 0.25f}}, Case{{-10, 2500}, {0, 1}}, Case{{1000, 0}, {1, 0}}}) {
        const Engine::Vector2 normalized = ApplicationExtension::GetNormalizedScreenPosition({c.position});
        EXPECT_EQ(normalized, c.expected) << c.position.x << "," << c.position.y;
    }
    Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
}

// Deep is inactive only through its parent, and Next is an active object with a disabled
// component; both must be found. Deep coming before Next shows the depth-first order, as going
// level by level would list Next first.
TEST_F(ApplicationExtensionTest, FindsComponentsOfInactiveObjectsSceneBySceneAndDepthFirst)
{
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    root->AddComponent<Tag>("root");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->GetTransform());
    hidden->SetActive(false);
    Engine::GameObject::Create("Deep", hidden->GetTransform())->AddComponent<Tag>("deep");
    Engine::GameObject::Create("Next")->AddComponent<Tag>("next")->SetEnabled(false);
    runtime->Scenes().RegisterBuilder(
        "Second", [](Engine::Scene& scene) { scene.CreateGameObject("Other")->AddComponent<Tag>("other"); });
    // Additive loading keeps the first scene open, so the search without a scene covers both, and
    // passing second narrows it to that one.
    Engine::Scene* second = runtime->Scenes().LoadScene("Second", Engine::LoadSceneMode::Additive);
    ASSERT_NE(second, nullptr);

    const auto names = [](const std::vector<Tag*>& tags) {
        std::vector<std::string> out;
        for (const Tag* tag : tags) out.push_back(tag->name);
        return out;
    };
    EXPECT_THAT(names(ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Tag>()),
                ElementsAre("root", "deep", "next", "other"));
    EXPECT_THAT(names(ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Tag>(second)), ElementsAre("other"));
}

} // namespace
} // namespace TestSupport
