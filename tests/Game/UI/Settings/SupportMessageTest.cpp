/*
 * Checks the support form from the typed text to the finished post. The first test covers text
 * tidying, field order, encoding and the platform field without any network. The second sends
 * forms to a loopback server and reads back the result, the recorded request and the blocker's
 * events. Posts finish only while the HTTP client is pumped, so the fixture's Run drives each task
 * to its end. The runtime settings made in SetUp supply the device text that the first test
 * expects.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Settings/SupportMessage.h"
#include "Support/EngineTestSupport.h"
#include "Support/LoopbackHttpServer.h"
#include "RecordingBlocker.h"

namespace TestSupport {
namespace {

using Game::SupportMessage;
using ::testing::ElementsAre;

class SupportMessageTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        Engine::RuntimeSettings settings;
        settings.deviceModel = "Pixel";
        settings.operatingSystem = "Android 14";
        settings.deviceName = "Kitchen phone";
        MakeRuntime(std::move(settings));
        blocker = std::make_shared<RecordingBlocker>();
        // The game server is a singleton, so the recording blocker has to be installed before a
        // post starts; its events then show when the overlay goes on and off.
        Game::GameServer::Singleton().SetGlobalBlockingUI(blocker);
    }
    void TearDown() override
    {
        // Singletons are cleared while the runtime still exists, and the base class takes the
        // runtime down afterwards.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }
    // Runs the post to its end, pumping the client as frames would.
    SupportMessage::Result Run(Engine::Task<SupportMessage::Result> task)
    {
        // The bound keeps a stuck post from hanging the test: 500 rounds of up to 20 ms each give
        // about ten seconds.
        for (int i = 0; i < 500 && !task.IsCompleted(); ++i) {
            Engine::HttpClient::Main().WaitForResults(std::chrono::milliseconds(20));
            Engine::HttpClient::Main().Pump();
        }
        EXPECT_TRUE(task.IsCompleted());
        // A task that ran out of rounds has no result to read, so a default one is returned and
        // the failure above is what gets reported.
        return task.IsCompleted() ? task.GetResult() : SupportMessage::Result{};
    }

    std::shared_ptr<RecordingBlocker> blocker;
};

TEST_F(SupportMessageTest, TheTextIsTidiedAndTheFormKeepsItsFieldsWhateverThePlayerTyped)
{
    // Outer spaces go and runs of spaces shrink to one, but the line break stays, and so does the
    // single space after it.
    EXPECT_EQ(SupportMessage::GetTrimmedString("  it   does  not\n work  "), "it does not\n work");
    EXPECT_EQ(SupportMessage::GetTrimmedString("     "), "");
    EXPECT_EQ(SupportMessage::MessageText("1.2", "hi"), "App Version: '1.2'\nhi");
    EXPECT_EQ(SupportMessage::DeviceField(), "model: Pixel, os: Android 14, name: Kitchen phone");

    const SupportMessage::Fields form = SupportMessage::Form("dev-1", "player-1", "a@b.cd", "Me & you", "x=1&uid=2");
    std::vector<std::string> names;
    for (const auto& field : form) names.push_back(field.first);
    EXPECT_THAT(names,
                ElementsAre("socnet", "uid", "full_id", "game", "deviceName", "email", "name", "subject", "message"));
    const std::string body = SupportMessage::FormBody(form);
    // A "&" or "=" the player typed stays inside its own value.
    EXPECT_THAT(body, ::testing::HasSubstr("&name=Me%20%26%20you&"));
    EXPECT_THAT(body, ::testing::HasSubstr("&message=x%3D1%26uid%3D2"));
    EXPECT_THAT(body, ::testing::StartsWith("socnet=Linux&"));
    // Nine fields need eight separators, so an unescaped "&" from the name or the message would
    // raise this count.
    EXPECT_EQ(std::count(body.begin(), body.end(), '&'), 8);
    // Each pass replaces the runtime, since the platform is read from its settings; the default
    // runtime above gave "Linux".
    for (const auto& [platform, field] : {std::pair{Engine::RuntimePlatform::Android, "andr"},
                                          std::pair{Engine::RuntimePlatform::IPhonePlayer, "ios"}}) {
        Engine::RuntimeSettings settings;
        settings.platform = platform;
        MakeRuntime(std::move(settings));
        EXPECT_EQ(SupportMessage::PlatformField(), field);
    }
}

TEST_F(SupportMessageTest, OnlyA2xxAnswerIsASuccessAndTheOverlayIsReleasedEveryWay)
{
    struct Case {
        int status;
        bool success;
    };
    for (const Case c : {Case{200, true}, Case{204, true}, Case{302, false}, Case{500, false}}) {
        // A new server for each status keeps the request count at one per row. The handler holds
        // the row by reference, which is valid because the server lives no longer than the loop
        // pass.
        LoopbackHttpServer server([&c](const RecordedRequest&) { return LoopbackAnswer::Status(c.status); });
        // The blocker is shared by all rows, so earlier events would otherwise be counted again.
        blocker->events.clear();
        const auto result = Run(SupportMessage::Post(
            server.Url("/support/"), SupportMessage::Form("u", "p", "e@x.io", "n", "m"), "UserInfoDialog.SendSupport"));
        EXPECT_EQ(result.isSuccess, c.success) << c.status;
        EXPECT_THAT(blocker->events, ElementsAre("on UserInfoDialog.SendSupport", "off UserInfoDialog.SendSupport"));
        // This must be an ASSERT: the next lines index the first request and cannot run on an
        // empty list.
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].method, "POST");
        EXPECT_EQ(server.Requests()[0].path, "/support/send");
    }

    // A post cancelled on the way (the dialog went away) is no success and lets the overlay go.
    LoopbackHttpServer slow([](const RecordedRequest&) { return LoopbackAnswer::Ok().After(std::chrono::seconds(5)); });
    blocker->events.clear();
    Engine::CancellationTokenSource cancel;
    auto task = SupportMessage::Post(slow.Url("/support/"), {}, "k", cancel.Token());
    // Cancelled before Run pumps anything, and long before the five-second answer; the overlay is
    // still expected to have gone on once and off once.
    cancel.Cancel();
    const auto result = Run(std::move(task));
    EXPECT_FALSE(result.isSuccess);
    EXPECT_THAT(blocker->events, ElementsAre("on k", "off k"));
}

} // namespace
} // namespace TestSupport
