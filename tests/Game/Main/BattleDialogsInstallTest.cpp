/*
 * Builds the battle dialogs under a bare main UI and installs their services, then checks that the
 * HUD, the team dialog interface and the battle result interface all act on the components found
 * through the dialog singletons. Calls go in on one side and are read on the other, so a service
 * bound to a different object would show.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Main/BattleDialogsInstall.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IBattleTeamDialog.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/Framework/GameDialogFixtures.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::BattleCardsDialog;

// The dialog fixture's player, design data and Russian table, under a main UI of its own.
class BattleDialogsInstallTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        // The singletons are static, so they are emptied before the base fixture runs. Otherwise a
        // dialog left by an earlier test could be found instead of this one's.
        Game::ObjectSingletonsContainer::ClearAll();
        GameDialogTest::SetUp();
        // Every request the dialogs send is answered at once, changing nothing.
        Game::Dialogs::PetDialogsServices::SetRequestSender(
            [](std::shared_ptr<Game::IRequest>) { return Engine::Task<void>::CompletedTask(); });
        root = Engine::GameObject::Create("MainUI");
        root->AddComponent<Engine::RectTransform>();
        dialogs = Engine::GameObject::Create("Dialogs", root->GetTransform());
        dialogs->AddComponent<Engine::RectTransform>();
    }
    void TearDown() override
    {
        // The sender is static as well and would outlast this fixture, so it is taken out before
        // the rest is torn down.
        Game::Dialogs::PetDialogsServices::SetRequestSender(nullptr);
        GameDialogTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* dialogs = nullptr;
};

TEST_F(BattleDialogsInstallTest, TheHudTheRoomAndTheResultReachTheScenesDialogs)
{
    Game::BattleDialogsInstall::Build(dialogs->GetTransform());
    Game::BattleDialogsInstall::InstallServices();
    Game::HUD::HudServices::Dialogs().DisplayBattleCards();
    BattleCardsDialog& team = Game::Dialogs::BattleCardsDialogSingleton::Component();
    EXPECT_TRUE(team.GetGameObject().ActiveSelf());
    EXPECT_EQ(team.CurType(), BattleCardsDialog::TabType::Pets);
    Game::IBattleTeamDialog* seam = Game::BattleTeamDialogs::Dialog();
    ASSERT_NE(seam, nullptr);
    EXPECT_EQ(seam->CurrentMembers().size(), 5u) << "five empty places";
    // Same button from both sides: the interface must expose the team dialog's own button, not a
    // second one.
    EXPECT_EQ(seam->ApplyToAllButton(), team.ApplyToAllButton());
    EXPECT_NE(seam->ClosePanelButton(), nullptr);
    seam->Display(Game::IBattleTeamDialog::Tab::Skills);
    EXPECT_EQ(team.CurType(), BattleCardsDialog::TabType::Skills);

    Game::IBattleResultDialog& result = Game::GameControllers::BattleResultDialog();
    EXPECT_FALSE(result.IsShown());
    int hidden = 0;
    auto subscription = result.OnHidden().Subscribe([&](const Engine::Unit&) { ++hidden; });
    result.Display(PBattleType_Quest, true, {}, 12.0f, {}, std::nullopt, std::nullopt);
    EXPECT_TRUE(result.IsShown());
    // The click goes to the component, while its effect is read through the interface and its
    // hidden event, which must be raised exactly once.
    Game::Dialogs::BattleResultDialogSingleton::Component().OkButton_Clicked();
    EXPECT_FALSE(result.IsShown());
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace TestSupport
