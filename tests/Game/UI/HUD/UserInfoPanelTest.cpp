/*
 * Tests the user panel of the HUD: how it follows the user's level and experience, what its button
 * does, and how its model rejects missing parts. The panel listens to the current user's values
 * and gathers changes until the next frame, so tests change the user, run a frame and then read
 * the label or the refresh count. SetUp therefore puts the configuration and the user in place
 * before a panel is built.
 */
#include <gmock/gmock.h>

#include "Engine/UI/Button.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/HUD/UserInfoPanel.h"
#include "HudTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::HUD::UserInfoPanel;

constexpr const char* panelJson = R"({"name": "User", "components": [{"type": "RectTransform"}, {"type": "Button"},
    {"type": "UserInfoPanel", "settings": {"button": {"ref": ".", "component": "Button"},
        "avatar": {"ref": "Avatar", "component": "Image"}, "levelText": {"ref": "Level", "component": "Text"},
        "expProgressbar": {"ref": "Exp", "component": "SimpleProgressbarView"}}}],
  "children": [{"name": "Avatar", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
               {"name": "Exp", "components": [{"type": "RectTransform"},
                   {"type": "SimpleProgressbarView", "settings": {"filler": {"ref": "Fill", "component": "Image"}}}],
                "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

class UserInfoPanelTest : public ModelHudTest {
protected:
    void SetUp() override
    {
        ModelHudTest::SetUp();
        {
            // A level change reports to the statistics, which read the shipped configuration.
            const ScopedResourcesRoot shipped(ShippedResources());
            // Fetched while the shipped resources are the root, so the instance is created from
            // them; the root goes back to the test's own at the end of this block.
            Game::GameConfig::Singleton();
        }
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
    }
    std::shared_ptr<Game::User> user;
};

TEST_F(UserInfoPanelTest, ChangesInOneFrameGiveOneUpdateInTheNextFrame)
{
    auto& panel = *Build(panelJson).GetComponent<UserInfoPanel>();
    panel.Display();
    EXPECT_EQ(panel.ElementRefreshCount(), 0) << "not inside the refresh";
    Frame();
    EXPECT_EQ(panel.ElementRefreshCount(), 1);
    EXPECT_EQ(TextOf(panel, "Level"), "1");

    // Two separate changes with no frame between them: the count stays at 1 until the frame runs
    // and then rises by one, not two.
    user->SetLevel(2);
    user->SetExp(5);
    EXPECT_EQ(panel.ElementRefreshCount(), 1);
    Frame();
    EXPECT_EQ(panel.ElementRefreshCount(), 2);
    EXPECT_EQ(TextOf(panel, "Level"), "2");
    // A frame without changes must not refresh, which shows that the pending update was used up.
    Frame();
    EXPECT_EQ(panel.ElementRefreshCount(), 2);
}

TEST_F(UserInfoPanelTest, DisablingBlocksOnlyTheClickWhichOpensTheProfile)
{
    auto& panel = *Build(panelJson).GetComponent<UserInfoPanel>();
    panel.Display();
    Frame();
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.GetGameObject().GetComponent<Engine::Button>()->IsInteractable());
    // Disabling leaves the content alone: the label keeps the level that was shown before.
    EXPECT_EQ(TextOf(panel, "Level"), "1");
    panel.SetEnabled(true);
    LogCapture log;
    panel.GetGameObject().GetComponent<Engine::Button>()->OnClick().Invoke();
    // No dialogs are set up here, so the warning naming DisplayUserInfo is the evidence that the
    // click got through to opening the profile.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no dialogs yet: DisplayUserInfo"));
}

TEST_F(UserInfoPanelTest, AModelLackingAPartNamesIt)
{
    using Game::HUD::UserInfoPanelTypes::Model;
    const Game::HUD::UserInfoPanelTypes::IntRP level(user, &user->LevelRP());
    EXPECT_THROW(Model(nullptr, level, [] { return Game::CurMaxProgress(0, 1); }), Game::ArgumentNullException);
    // Caught by hand because the parameter name has to be read from the exception. ADD_FAILURE
    // covers the case where nothing is thrown, which would otherwise pass unnoticed.
    try {
        Model(level, level, nullptr);
        ADD_FAILURE();
    } catch (const Game::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "expProgress");
    }
}

} // namespace
} // namespace TestSupport
