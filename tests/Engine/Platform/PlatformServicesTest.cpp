/*
 * Checks the services a runtime offers to games: local notifications, sign-in, analytics and the
 * description of the device. The tests call them as a game would and then read back what the
 * services recorded, such as pending notifications, journals, call counts and log lines. No device
 * is needed, because answers and device names can be set by the test.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Platform/PlatformServices.h"
#include "Engine/Runtime/Application.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using ::testing::ElementsAre;

namespace {

class PlatformServicesTest : public TestSupport::RuntimeTest {
protected:
    // Asks the runtime anew at each call, so a reference is not carried over when MakeRuntime
    // replaces the runtime.
    Engine::PlatformServices& Services() { return runtime->Platform(); }
};

TEST_F(PlatformServicesTest, NotificationsAreKeptByIdUntilCancelled)
{
    Engine::LocalNotifications& notifications = Services().notifications;
    Engine::NotificationChannel channel;
    channel.id = "main";
    channel.name = "Main";
    notifications.RegisterChannel(channel);
    Engine::LocalNotification one;
    one.text = "one";
    Engine::LocalNotification two;
    two.text = "two";
    const auto first = notifications.SendNotification(one, "main");
    // Each send returns its own id, and the journal below shows them counting up from 1. The id is
    // the only handle for cancelling later.
    const auto second = notifications.SendNotification(two, "main");
    EXPECT_NE(first, second);
    notifications.CancelNotification(first);
    notifications.CancelNotification(12345); // unknown: nothing
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending().at(second).notification.text, "two");
    // Empties the pending list only; the registered channel is still there afterwards.
    notifications.CancelAllNotifications();
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_EQ(notifications.Channels().at("main").name, "Main");
    // The journal keeps requests, not effects: the cancel of the unknown id 12345 is listed
    // although it changed nothing.
    EXPECT_THAT(notifications.Journal(), ElementsAre("channel main", "send 1 'one' on main", "send 2 'two' on main",
                                                     "cancel 1", "cancel 12345", "cancel all"));
}

TEST_F(PlatformServicesTest, SignInAnswersAtOnceWithTheTestAccountOrFailsOrKeepsSilent)
{
    Engine::GameServiceSignIn& service = Services().gameService;
    std::vector<std::string> answers;
    // A failed sign-in passes an account with an empty id, which leaves "failed " with its
    // trailing space.
    auto callback = [&](bool success, const Engine::GameServiceAccount& account) {
        answers.push_back((success ? "ok " : "failed ") + account.id);
    };
    service.Authenticate(callback);
    // Before this call there is no account to sign in with, so the first attempt failed.
    service.SetTestAccount(Engine::GameServiceAccount{"g-1", "Tester"});
    service.Authenticate(callback);
    // With answers switched off the callback does not run, yet the attempt is counted: three
    // calls, two answers.
    service.SetAnswers(false);
    service.Authenticate(callback);
    EXPECT_THAT(answers, ElementsAre("failed ", "ok g-1"));
    EXPECT_EQ(service.AuthenticateCalls(), 3);
}

TEST_F(PlatformServicesTest, AnalyticsEventsAreRecordedAndLogged)
{
    TestSupport::LogCapture log;
    Services().analytics.LogEvent("Level3");
    EXPECT_THAT(Services().analytics.Events(), ElementsAre("Level3"));
    // The event goes to the log as well as to the list, so it can be seen while the game runs.
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Analytics: event Level3"));
}

TEST_F(PlatformServicesTest, TheDeviceIsDescribedByTheMachineUnlessTheSettingsSayOtherwise)
{
    EXPECT_THAT(Engine::SystemInfo::DeviceModel(), ::testing::StartsWith("PC"));
    EXPECT_FALSE(Engine::SystemInfo::OperatingSystem().empty());
    Engine::RuntimeSettings settings;
    settings.deviceModel = "Pixel 7";
    settings.operatingSystem = "Android OS 14 / API-34";
    // The settings take effect with a new runtime, and the static SystemInfo queries then report
    // its values in place of the machine's.
    MakeRuntime(settings);
    EXPECT_EQ(Engine::SystemInfo::DeviceModel(), "Pixel 7");
    EXPECT_EQ(Engine::SystemInfo::OperatingSystem(), "Android OS 14 / API-34");
}

} // namespace
