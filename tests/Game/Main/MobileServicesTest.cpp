/*
 * Runs the push and sign-in singletons against the runtime's own platform services, so what would
 * reach a device can be read back from the pending list, the journal and the log. The fixture
 * builds a runtime for a chosen platform, and a test can switch to another one midway. Singletons
 * outlive a runtime, so they are cleared on each switch and before the fixture's own objects go.
 * Time moves only by hand: tests advance the steady clock and then run frames to let waiting tasks
 * see it.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Platform/PlatformServices.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Tasks/Task.h"
#include "Game/Global/Translator.h"
#include "Game/Main/MobileAuth.h"
#include "Game/Main/MobilePush.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "Support/ShippedConfigTest.h"

using Game::MobileAuth;
using Game::MobilePush;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// An Android device (or another platform) with the shipped texts and the fixture's player model.
class MobileServicesTest : public TestSupport::ShippedConfigTest {
protected:
    void SetUp() override
    {
        // The base comes first because the shipped texts are laid over its resources root, and
        // UsePlatform comes last because it initialises the translator, which needs those texts.
        // The two loggers are enabled for the tests that look for back-end lines in the log.
        ShippedConfigTest::SetUp();
        shippedTexts.emplace(TestSupport::ShippedResources());
        Game::Logger::EnableLoggers({"EditorPush", "IOSPush"});
        UsePlatform(Engine::RuntimePlatform::Android);
    }
    void TearDown() override
    {
        // Singletons go before the scheduler, since ModelTime was given the address of a group
        // that the scheduler owns. The texts are taken off before the base tears down the root
        // beneath them.
        Game::ObjectSingletonsContainer::ClearAll();
        scheduler.reset();
        // Tests that install no player never fill previousClock, and without the flag an empty
        // clock would be handed over here.
        if (clockSet) Game::ModelTime::SetDeviceClock(previousClock);
        Game::Logger::ResetConfiguration();
        shippedTexts.reset();
        ShippedConfigTest::TearDown();
    }

    void UsePlatform(Engine::RuntimePlatform platform)
    {
        // MobilePush chooses its back end by platform, so an instance left from the previous
        // runtime would keep the old one. Clearing also drops the translator, hence the Init at
        // the end.
        Game::ObjectSingletonsContainer::ClearAll();
        Engine::RuntimeSettings settings;
        settings.platform = platform;
        MakeRuntime(settings);
        // Starting from the clock's epoch gives timeouts a known origin, independent of the
        // machine's uptime.
        runtime->Steady().Set(Engine::SteadyClock::TimePoint{});
        Game::Translator::Singleton().Init(Game::Translator::LangRU);
    }
    // A player whose pets have the given health (of their maximum, which is full).
    void InstallPlayer(const std::vector<std::optional<int>>& petHealth)
    {
        // A constant device clock keeps model time from drifting with the wall clock while a test
        // runs.
        previousClock = Game::ModelTime::SetDeviceClock([] { return 50'000.0; });
        clockSet = true;
        scheduler = std::make_unique<Game::TickableManager>();
        Game::ModelTime::Singleton().SetTickableGroup(
            &scheduler->GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime));
        Game::ModelTime::Singleton().Init(1000);
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
        PUser record = TestSupport::FixtureUserRecord();
        // An empty entry leaves the fixture pet's health untouched. For example {nullopt, 1} gives
        // two copies of the same pet, the first at full health and the second at 1.
        for (const auto& health : petHealth) {
            PPet pet = TestSupport::FixturePetRecord("un_cat");
            if (health) pet.mutable_health()->set_value(*health);
            *record.add_pets() = pet;
        }
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    }
    Engine::LocalNotifications& Notifications() { return runtime->Platform().notifications; }
    std::vector<std::string> PendingTexts()
    {
        // Copies the texts in the order of the pending list; compared with ElementsAre, they check
        // the number of notifications as well as their wording.
        std::vector<std::string> texts;
        for (const auto& [id, scheduled] : Notifications().Pending()) texts.push_back(scheduled.notification.text);
        return texts;
    }
    void RunPermissions()
    {
        // Allows at most 60 frames of 0.02 s, which is 1.2 s of game time, and runs none if the
        // task finishes at once. The ASSERT leaves only this helper, so after a failure the
        // calling test still goes on.
        Engine::Task<> task = MobilePush::Singleton().RequestPermisions();
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) Frame(0.02f);
        ASSERT_TRUE(task.IsCompleted());
    }

    // Over the configuration's own folder: the texts as shipped.
    std::optional<TestSupport::ScopedResourcesRoot> shippedTexts;
    std::unique_ptr<Game::TickableManager> scheduler;
    Game::ModelTime::DeviceClock previousClock;
    bool clockSet = false;
};

TEST_F(MobileServicesTest, TheBackEndFollowsThePlatform)
{
    // The temporary back end lives until the comparison is done, so the raw pointer must not be
    // kept past it.
    EXPECT_NE(dynamic_cast<Game::AndroidPush*>(MobilePush::CreateBackend(Engine::RuntimePlatform::Android).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Game::IOSPush*>(MobilePush::CreateBackend(Engine::RuntimePlatform::IPhonePlayer).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Game::EditorPush*>(MobilePush::CreateBackend(Engine::RuntimePlatform::LinuxPlayer).get()),
              nullptr);
}

TEST_F(MobileServicesTest, OnAndroidTheStartUpRegistersTheChannelCancelsAllAndSchedulesTheReturnPair)
{
    MobilePush& push = MobilePush::Singleton();
    push.Init();
    EXPECT_TRUE(push.Enable());
    const Engine::NotificationChannel& channel = Notifications().Channels().at("android_notidication_channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, Engine::NotificationImportance::High);
    EXPECT_TRUE(channel.enableVibration);
    EXPECT_FALSE(channel.enableLights || channel.canShowBadge || channel.canBypassDnd);

    RunPermissions();
    const std::string text = Game::Translator::Singleton().Translate("return_to_game_push");
    // The list must match entirely, so an extra or missing call fails too. Order matters: a
    // "cancel all" after the sends would wipe out the pair just scheduled. Ids are handed out from
    // 1 in the order of scheduling.
    EXPECT_THAT(Notifications().Journal(), ElementsAre("channel android_notidication_channel_id", "cancel all",
                                                       "send 1 '" + text + "' on android_notidication_channel_id",
                                                       "send 2 '" + text + "' on android_notidication_channel_id"));
    const auto& pending = Notifications().Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending.at(1).notification.smallIcon, "small");
    EXPECT_EQ(pending.at(1).notification.largeIcon, "large");
    // Comparing the two fire times with each other avoids any dependence on the current time: 7
    // days less 3 days is 96 hours. The cast drops fractions, so a second time taken a moment
    // later still gives 96.
    const auto days = std::chrono::duration_cast<std::chrono::hours>(pending.at(2).notification.fireTime -
                                                                     pending.at(1).notification.fireTime);
    EXPECT_EQ(days.count(), 4 * 24);
    auto* android = dynamic_cast<Game::AndroidPush*>(push.Backend());
    ASSERT_NE(android, nullptr);
    EXPECT_EQ(android->NotificationIds().at("notify_3day_aways"), 1);
    EXPECT_EQ(android->NotificationIds().at("notify_7day_aways"), 2);
}

TEST_F(MobileServicesTest, TheSameIdIsReplacedAndNothingIsScheduledWhenDisabled)
{
    MobilePush& push = MobilePush::Singleton();
    push.Init();
    push.ScheduleRecoverEnergy(100);
    push.ScheduleRecoverEnergy(200);
    // Two calls with different delays leave one entry, because the second reuses the
    // notification's id.
    EXPECT_THAT(PendingTexts(), ElementsAre(Game::Translator::Singleton().Translate("notify_recover_energy")));

    // The stored preference is written before a second Init, which has to pick it up.
    Engine::PlayerPrefs::SetInt(MobilePush::AllowNotificationsKey, 0);
    push.Init();
    EXPECT_FALSE(push.Enable());
    push.ScheduleReturnToGame();
    push.TestSchedule();
    // The one entry is the energy notification from before the switch: disabling adds nothing, and
    // this Init does not remove what is already pending.
    EXPECT_EQ(Notifications().Pending().size(), 1u);
}

TEST_F(MobileServicesTest, TheTeamNotificationWaitsForTheSlowestPetOverAMinuteAndIsCancelledOtherwise)
{
    // The pet at 1 health is the one that gives the notification something to wait for; the full
    // one needs no recovery.
    InstallPlayer({std::nullopt, 1});
    MobilePush& push = MobilePush::Singleton();
    push.Init();
    push.ScheduleRecoverTeamHP();
    const std::string text = Game::Translator::Singleton().Translate("notify_team_recover_hp");
    ASSERT_THAT(PendingTexts(), ElementsAre(text));

    // Disabled, the pending one is still cancelled once the team is healed.
    push.SetEnable(false);
    Game::UserHolder::ResetUser();
    push.ScheduleRecoverTeamHP();
    EXPECT_TRUE(Notifications().Pending().empty());

    // With pushes enabled again and a single full pet, the list can stay empty only because of the
    // health, not because of the switch.
    InstallPlayer({std::nullopt});
    push.SetEnable(true);
    push.ScheduleRecoverTeamHP();
    EXPECT_TRUE(Notifications().Pending().empty());
}

TEST_F(MobileServicesTest, ElsewhereTheBackEndOnlyLogs)
{
    UsePlatform(Engine::RuntimePlatform::LinuxPlayer);
    TestSupport::LogCapture log;
    MobilePush& push = MobilePush::Singleton();
    push.Init();
    RunPermissions();
    push.ScheduleRecoverEnergy(90.5);
    // An empty journal shows that the logging back end never touches the platform's notifications.
    EXPECT_TRUE(Notifications().Journal().empty());
    // Times are in seconds: 3 days are 3 * 86400 = 259200 and 7 days are 604800, while 90.5 must
    // come through unrounded. The space after each number is part of the match, so a longer number
    // beginning with the same digits would not pass. Lines are looked up one by one, so their
    // order is not checked.
    for (const char* line :
         {"INIT", "RequestPermission", "CancelAllNotifications", "Cancel Notification notify_3day_aways",
          "ScheduleNotifocation notify_3day_aways time=259200 ", "ScheduleNotifocation notify_7day_aways time=604800 ",
          "Cancel Notification notify_team_recover_hp", "ScheduleNotifocation notify_recover_energy time=90.5 "})
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, line)) << line;

    UsePlatform(Engine::RuntimePlatform::IPhonePlayer);
    // A capture of its own, so that these lines are looked for only in what the iOS run logs.
    TestSupport::LogCapture iosLog;
    MobilePush::Singleton().Init();
    RunPermissions();
    EXPECT_TRUE(iosLog.Contains(Engine::LogType::Log, "INIT IOS"));
    EXPECT_TRUE(iosLog.Contains(Engine::LogType::Log, "RequestPermisions IOS"));
}

TEST_F(MobileServicesTest, TheSignInKeepsTheAccountAndAnAccountWithoutIdIsNone)
{
    struct Case {
        std::optional<Engine::GameServiceAccount> account;
        std::optional<std::string> expectedId;
    };
    const Case cases[] = {
        {Engine::GameServiceAccount{"g-42", "Tester"}, "g-42"},
        {Engine::GameServiceAccount{"", "No id"}, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case needs a new MobileAuth, or the account kept by the first case could show up in
        // the two that expect none.
        Game::ObjectSingletonsContainer::ClearAll();
        runtime->Platform().gameService.SetTestAccount(c.account);
        Engine::Task<> task = MobileAuth::Singleton().Init();
        EXPECT_TRUE(task.IsCompleted()); // the stand-in answers at once
        const auto& user = MobileAuth::Singleton().MarketUser();
        EXPECT_EQ(user.has_value(), c.expectedId.has_value());
        // Presence is compared above, so a mismatch is reported there instead of dereferencing an
        // empty optional here. Only the first case gets inside, which is why the name can be
        // fixed.
        if (user && c.expectedId) {
            EXPECT_EQ(user->id(), *c.expectedId);
            EXPECT_EQ(user->name(), "Tester");
        }
    }
    // The last case signed nobody in, so the service being active does not depend on having an
    // account.
    EXPECT_TRUE(runtime->Platform().gameService.IsActive());
    EXPECT_EQ(MobileAuth::Market(), PMarket_GoolePlayService);
}

TEST_F(MobileServicesTest, ASignInWithoutAnswerGoesOnWithoutAnAccountAfterThirtySeconds)
{
    // An account is available but the service stays silent, so the missing user at the end comes
    // from the timeout and not from an empty account.
    runtime->Platform().gameService.SetTestAccount(Engine::GameServiceAccount{"g-1", "late"});
    runtime->Platform().gameService.SetAnswers(false);
    TestSupport::LogCapture log;
    Engine::Task<> task = MobileAuth::Singleton().Init();
    // At 29 s the task must still wait, and one more second brings it to exactly 30, where it must
    // finish, so the limit itself counts as expired. Each advance needs a Frame, since moving the
    // clock alone does not resume the task.
    runtime->Steady().Advance(std::chrono::seconds(29));
    Frame();
    EXPECT_FALSE(task.IsCompleted());
    runtime->Steady().Advance(std::chrono::seconds(1));
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(MobileAuth::Singleton().MarketUser());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "did not answer in 30 s, going on without an account"));
}

} // namespace
