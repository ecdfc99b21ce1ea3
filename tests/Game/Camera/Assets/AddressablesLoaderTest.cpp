/*
 * Drives the asset loader against a simulated network and checks the blocking overlay, the retry
 * window and the final result. The fixture points the shared loader UI at a window backend that
 * only records messages, so a failed load stays suspended until a test presses the button. Tests
 * arrange failures on the network, start a task, step frames by hand and then inspect windows,
 * blocker and task.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Addressables/TextAsset.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Text/TextMarkup.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::AddressablesLoader;
using Game::AssetLoaderUi;
using Game::SimpleInfoWindow;
using ::testing::HasSubstr;

// Keeps every message on screen until the test presses its button.
class HeldWindows final : public SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const SimpleInfoWindow::Model> model) override { shown.push_back(std::move(model)); }
    bool IsShown() const override { return !shown.empty(); }
    void CloseButton_Clicked() override
    {
        if (!shown.empty()) shown.erase(shown.begin());
    }
    // Needs a window on screen, since front() on an empty vector is undefined. The pointer is
    // copied before the erase so the model stays alive while its own callback runs, and that
    // callback may already record the next window.
    void PressYes()
    {
        auto model = shown.front();
        shown.erase(shown.begin());
        model->YesCallback();
    }
    std::vector<std::shared_ptr<const SimpleInfoWindow::Model>> shown;
};

class AddressablesLoaderTest : public RuntimeTest {
protected:
    // Both lambdas capture this, but the singleton that keeps them outlives the fixture, so
    // TearDown has to replace them with empty ones.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        window->SetBackend(windows);
        AssetLoaderUi::Singleton().SetInfoWindow([this]() -> SimpleInfoWindow& { return *window; });
        AssetLoaderUi::Singleton().SetGlobalBlockingUI([this]() -> Game::IGlobalBlockingUI& { return *blocker; });
        (void)Await(Assets().InitializeAsync());
    }
    void TearDown() override
    {
        AssetLoaderUi::Singleton().SetInfoWindow({});
        AssetLoaderUi::Singleton().SetGlobalBlockingUI({});
        RuntimeTest::TearDown();
    }
    Engine::AssetSystem& Assets() { return runtime->AssetsByAddress(); }
    // Steps at most 50 frames and returns the handle even if it is still pending, so a stuck
    // operation fails the caller's checks instead of hanging the run.
    template <class H>
    H Await(H handle)
    {
        for (int i = 0; i < 50 && !handle.IsDone(); ++i) Frame();
        return handle;
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
    std::shared_ptr<HeldWindows> windows = std::make_shared<HeldWindows>();
    std::shared_ptr<SimpleInfoWindow> window = std::make_shared<SimpleInfoWindow>();
    std::shared_ptr<Game::GlobalBlockingUI> blocker = std::make_shared<Game::GlobalBlockingUI>();
};

// Runs a whole fixture cycle per case, on top of the SetUp and TearDown that gtest puts around the
// test, so both must stand being repeated. FailsOnceThenRetried, for example, marks + after the
// call, - when the first frame brings the window, + when the press retries and - when the second
// frame finishes.
TEST_F(AddressablesLoaderTest, OperationsByNetworkState)
{
    enum class Net { Held, Later, FailsOnce, Offline };
    struct Case {
        const char* name;
        const char* address;
        bool instantiate;
        Net net;
        bool blocked;
        int frames;
        const char* overlay;
        int windows;
    };
    // Frames until the task completes; the blocker right after the call, then after each frame and each retry
    // press ("+" up, "-" down); the windows shown (the test comes back online and presses retry on each).
    const Case cases[] = {
        {"HeldLoad", "Configs/patrol.json", false, Net::Held, true, 0, "-", 0},
        {"LaterLoadBlocked", "Configs/patrol.json", false, Net::Later, true, 1, "+-", 0},
        {"LaterLoadUnblocked", "Configs/patrol.json", false, Net::Later, false, 1, "--", 0},
        {"FailsOnceThenRetried", "Characters/hero", true, Net::FailsOnce, true, 2, "+-+-", 1},
        {"OfflineThenOnline", "Characters/en_a", true, Net::Offline, true, 4, "+-+++-", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRuntime();
        SetUp();
        Assets().Network().SetBytesPerFrame(1048576);
        // Declared outside the branch so the preloaded handle lives across the load being
        // measured.
        Engine::AsyncOperationHandle<std::shared_ptr<const Engine::TextAsset>> held;
        if (c.net == Net::Held) held = Await(Assets().LoadAssetAsync<Engine::TextAsset>(c.address));
        if (c.net == Net::FailsOnce) Assets().Network().FailNext(c.address, 1);
        if (c.net == Net::Offline) Assets().Network().SetOffline(true);

        LogCapture log;
        std::string overlay;
        // The closure is a temporary that is gone after this statement, while its coroutine may
        // still be suspended. Captured names are therefore read only in the arguments of the
        // awaited call; the check after it touches nothing but a local.
        Engine::Task<> task = c.instantiate ? [&]() -> Engine::Task<> {
            auto object = co_await AddressablesLoader::InstantiateAsync(c.address, nullptr, false, true, c.blocked);
            EXPECT_TRUE(object);
        }()
            : [&]() -> Engine::Task<> {
                  auto text = co_await AddressablesLoader::LoadAssetAsync<Engine::TextAsset>(c.address, c.blocked);
                  EXPECT_NE(text, nullptr);
              }();
        overlay = blocker->IsBlocked() ? "+" : "-";
        int frames = 0;
        int shown = 0;
        while (!task.IsCompleted() && frames < 50) {
            // A press adds a mark but no frame, and continue rechecks the task first because a
            // retry may finish inside the press. OfflineThenOnline takes one frame to fail and
            // three after the press: 4 frames, but six marks with the call and the press.
            if (windows->IsShown()) {
                ++shown;
                Assets().Network().SetOffline(false);
                windows->PressYes();
                overlay += blocker->IsBlocked() ? "+" : "-";
                continue;
            }
            Frame();
            ++frames;
            overlay += blocker->IsBlocked() ? "+" : "-";
        }
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(overlay, c.overlay);
        EXPECT_EQ(shown, c.windows);
        EXPECT_EQ(log.Count(Engine::LogType::Error, "") > 0, c.windows > 0);
        if (c.windows > 0) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                                     std::string("Network Error, Failed to load resource [") + c.address + "]"));
        }
        TearDown();
    }
}

// Two failures are queued, so the first attempt and the first retry both fail and only the second
// press succeeds, all within one task that stays pending in between.
TEST_F(AddressablesLoaderTest, TheWindowNamesTheAddressAndRetriesTheSameTask)
{
    Assets().Network().FailNext("Characters/hero", 2);
    auto task = AddressablesLoader::InstantiateAsync("Characters/hero");
    Frame();
    ASSERT_EQ(windows->shown.size(), 1u);
    // Refers into the recorded model, which may be freed once PressYes returns, so the checks on
    // it have to come before the press.
    const auto& model = *windows->shown.front();
    EXPECT_TRUE(model.IsError);
    EXPECT_THAT(model.Title, HasSubstr("alert_err_loading_title"));
    EXPECT_THAT(model.Message, HasSubstr("alert_err_network_message"));
    EXPECT_THAT(model.Message, HasSubstr("\n\n[Characters/hero]"));
    EXPECT_THAT(model.YesText, HasSubstr("alert_err_network_yes_btn"));
    EXPECT_FALSE(model.NoCallback);
    windows->PressYes();
    Frame();
    ASSERT_EQ(windows->shown.size(), 1u);
    EXPECT_FALSE(task.IsCompleted());
    windows->PressYes();
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult()->Name(), "hero");
}

// The failure is queued under the address yet must hit a load started from a location, and the
// window must name that address too.
TEST_F(AddressablesLoaderTest, ALocationIsInstantiatedByItsPrimaryKey)
{
    auto locations = Await(Assets().LoadResourceLocationsAsync("Characters/hero")).Result();
    ASSERT_FALSE(locations.empty());
    Assets().Network().FailNext("Characters/hero", 1);
    auto task = AddressablesLoader::InstantiateAsync(locations.front());
    Frame();
    ASSERT_EQ(windows->shown.size(), 1u);
    EXPECT_THAT(windows->shown.front()->Message, HasSubstr("[Characters/hero]"));
    windows->PressYes();
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

// No frame runs between the call and the checks: with the data already downloaded, the task has to
// finish synchronously and leave the overlay down.
TEST_F(AddressablesLoaderTest, HeldDependenciesFinishInsideTheCall)
{
    (void)Await(Assets().DownloadDependenciesAsync("Characters/en_a"));
    auto task = AddressablesLoader::DownloadDependenciesAsync("Characters/en_a", true);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(AddressablesLoaderTest, AnUnknownAddressFailsTheTaskWithoutAWindow)
{
    LogCapture log;
    auto task = AddressablesLoader::LoadAssetAsync<Engine::TextAsset>("Configs/nothing", true);
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(windows->shown.empty());
    EXPECT_FALSE(blocker->IsBlocked());
    try {
        (void)task.GetResult();
        // Reached only if GetResult returned normally, in which case the handler's check on the
        // message would be skipped silently.
        ADD_FAILURE() << "no failure";
    } catch (const Game::KeyNotFoundException& error) {
        EXPECT_THAT(error.what(), HasSubstr("[Configs/nothing]"));
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unknown asset address [Configs/nothing]"));
}

// Clearing the list drops the recorded models and the retry callbacks in them, so nothing can
// resume the waiting loader. The caller's task must then end at once, without another frame,
// rather than wait forever.
TEST_F(AddressablesLoaderTest, ALoaderWhoseWindowIsGoneFreesItsCaller)
{
    Assets().Network().FailNext("Characters/hero", 1);
    auto task = AddressablesLoader::InstantiateAsync("Characters/hero");
    Frame();
    ASSERT_EQ(windows->shown.size(), 1u);
    windows->shown.clear();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW((void)task.GetResult(), Engine::TaskAbandonedException);
}

// The parent is destroyed while the window waits and gets a frame to go before the press. No frame
// follows the press, so the retry has to notice the loss, fail the task and release the blocker
// right there.
TEST_F(AddressablesLoaderTest, AParentGoneBeforeTheRetryFailsTheTaskInsteadOfMakingARootObject)
{
    auto* parent = Engine::GameObject::Create("Holder");
    Assets().Network().FailNext("Characters/hero", 1);
    auto task = AddressablesLoader::InstantiateAsync("Characters/hero", &parent->GetTransform());
    Frame();
    ASSERT_EQ(windows->shown.size(), 1u);
    Engine::Object::Destroy(parent);
    Frame();
    windows->PressYes();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW((void)task.GetResult(), Game::InvalidOperationException);
    EXPECT_FALSE(blocker->IsBlocked());
}

// An address containing bold tags would lose them to Strip if it went into the message
// unprotected, and the player would read a different address. The list also tries an address with
// its own noparse tags and one of bare opening brackets.
TEST_F(AddressablesLoaderTest, TheWindowShowsAnAddressAsWritten)
{
    for (const std::string address : {"plain", "a<b>c</b>", "<noparse>x</noparse>", "<<"}) {
        const std::string message = AddressablesLoader::TryAgainMessage(address);
        EXPECT_THAT(Engine::TextMarkup::Strip(message), HasSubstr("\n\n[" + address + "]")) << address;
    }
}

} // namespace
} // namespace TestSupport
