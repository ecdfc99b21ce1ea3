/*
 * Checks that the user settings go through PlayerPrefs in both directions, and that a change of
 * the notifications flag reaches a registered callback. Some values are written straight to the
 * store and read through the manager, others the other way round, so key names and stored formats
 * are pinned too. The singletons are cleared after each test.
 */
#include <gmock/gmock.h>

#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Settings/UserSettingsManager.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Game::UserSettingsManager;
using ::testing::ElementsAre;

class UserSettingsManagerTest : public RuntimeTest {
protected:
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }
    UserSettingsManager& Settings() { return UserSettingsManager::Singleton(); }
};

TEST_F(UserSettingsManagerTest, FlagsReadOnOnlyForAStoredOneAndAFreshInstallHasBothOn)
{
    EXPECT_TRUE(Settings().IsConfirmPurchases());
    EXPECT_TRUE(Settings().IsAllowNotifications());
    EXPECT_EQ(Settings().Email(), "");
    struct Case {
        int stored;
        bool reads;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        // Writing past the manager shows that it reads the store on each call. A stored 2 or -1
        // reads as false, so the rule is "equals 1", not "is not zero".
        Engine::PlayerPrefs::SetInt(UserSettingsManager::IsConfirmPurchasesKey, c.stored);
        EXPECT_EQ(Settings().IsConfirmPurchases(), c.reads) << c.stored;
        // The fallback of true must not win over a stored 0, 2 or -1.
        EXPECT_EQ(UserSettingsManager::GetBool(UserSettingsManager::IsConfirmPurchasesKey, true), c.reads) << c.stored;
    }
    Settings().SetIsConfirmPurchases(true);
    // The fallback 7 is neither flag value, so a missing key cannot pass for a stored one.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UserSettings.IsConfirmPurchases", 7), 1);
    Settings().SetEmail("me@example.com");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserSettings.Email"), "me@example.com");
    // The spending check sees the store as it is now.
    Game::HeldUserPurchaseSettings held;
    // Changed after the held settings object was created, so a value copied at its construction
    // would fail the next check.
    Settings().SetIsConfirmPurchases(false);
    EXPECT_FALSE(held.IsConfirmPurchases());
}

TEST_F(UserSettingsManagerTest, SwitchingNotificationsTellsTheNotificationsAtOnce)
{
    std::vector<bool> told;
    // No callback is registered yet, so this call must store the value without one and leaves
    // nothing in the list.
    Settings().SetIsAllowNotifications(false);
    EXPECT_FALSE(Settings().IsAllowNotifications());
    Settings().SetNotificationsSwitch([&told](bool value) { told.push_back(value); });
    Settings().SetIsAllowNotifications(false);
    Settings().SetIsAllowNotifications(true);
    // The first false repeats the value already stored and is still passed on: the callback
    // follows each call, not each change.
    EXPECT_THAT(told, ElementsAre(false, true));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("UserSettings.IsAllowNotifications", 7), 1);
}

} // namespace
} // namespace TestSupport
