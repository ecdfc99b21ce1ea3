#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/UI/Dialogs/Characters/CardDialogsFixture.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/CharacterStatsInfoDialog.h"

namespace TestSupport {
namespace {

using Game::Dialogs::CharacterStatsInfoDialog;
using Mode = CharacterStatsInfoDialog::Mode;

class CharacterStatsInfoDialogTest : public CardDialogsTest {
protected:
    CharacterStatsInfoDialog& Dialog()
    {
        if (!dialog) dialog = &Game::Dialogs::CharacterDialogsBuild::BuildCharacterStatsInfoDialog(*container);
        return *dialog;
    }
    CharacterStatsInfoDialog* dialog = nullptr;
};

// un_cat gains 20 health, 2 strength, 2 endurance, 2 intelligence and 1 luck a level from 2 to 4.
TEST_F(CharacterStatsInfoDialogTest, TheLevelModeShowsTheNextLevelsGainsAndNoUpgrade)
{
    MakePlayer({});
    Dialog().Display(Mode::Level, "un_cat");
    const auto& parts = Dialog().GetParts();
    EXPECT_FALSE(parts.upgradePanel->ActiveSelf());
    EXPECT_FALSE(Dialog().IsUpgradeSupported());
    EXPECT_EQ(parts.levelValueText->GetText(), "1");
    EXPECT_EQ(parts.nextHealthText->GetText(), "Здоровье: +20");
    EXPECT_EQ(parts.nextLuckText->GetText(), "Удача: +1");
    EXPECT_THROW(Dialog().UpgradeButton_Clicked().Forget(), Game::NotSupportedException);
}

TEST_F(CharacterStatsInfoDialogTest, AtTheLastStarEveryGainIsAQuestionMarkAndTheCostNull)
{
    // Stars 3 is the star table's last (upgrades from 0, 1 and 2).
    MakePlayer({}, 3);
    Dialog().Display(Mode::Stars, "un_cat");
    const auto& parts = Dialog().GetParts();
    EXPECT_TRUE(parts.upgradePanel->ActiveSelf());
    EXPECT_EQ(parts.levelValueText->GetText(), "3");
    EXPECT_EQ(parts.nextStrengthText->GetText(), "Сила: ?");
    EXPECT_EQ(parts.costText->GetText(), "null");
    // Not possible: the button has the locked look.
    EXPECT_EQ(parts.upgradeButtonImage->Material(), parts.lockedMaterial);
}

TEST_F(CharacterStatsInfoDialogTest, APetThePlayerLacksIsAnErrorNamingTheKindAndShowsNothing)
{
    MakePlayer({});
    try {
        Dialog().Display(Mode::Stars, "un_dog");
        ADD_FAILURE() << "no error";
    } catch (const Game::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("un_dog"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(Dialog().GetGameObject().ActiveSelf());
    EXPECT_THROW((void)CharacterStatsInfoDialog::CreateModel(static_cast<Mode>(7), "un_cat"), Game::ArgumentException);
}

// The stars slot at 1 -> 2 costs 2 cards and 50 gold.
TEST_F(CharacterStatsInfoDialogTest, AnUpgradeThatLeavesNoFurtherOneHidesTheDialog)
{
    MakePlayer({}, 1, 60);
    user->GetPet("un_cat")->StarsSlot()->SetCardsField(1);
    Dialog().Display(Mode::Stars, "un_cat");
    Dialog().UpgradeButton_Clicked().Forget();
    ASSERT_EQ(performer->requests.size(), 1u);
    EXPECT_EQ(performer->requests[0]->ProtoRequest().upgradecardentityrequest().petkind(), "un_cat");
    performer->AnswerAll();
    EXPECT_FALSE(Dialog().GetGameObject().ActiveSelf());
}

// An upgrade answered after its display ended leaves the display shown since alone.
TEST_F(CharacterStatsInfoDialogTest, AnUpgradeAnsweredAfterItsDisplayEndedDoesNotHideTheNextDisplay)
{
    MakePlayer({}, 1, 60);
    Dialog().Display(Mode::Stars, "un_cat");
    Dialog().UpgradeButton_Clicked().Forget();
    Dialog().Hide();
    Dialog().Display(Mode::Level, "un_cat");
    performer->AnswerAll();
    EXPECT_TRUE(Dialog().GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because the display ended while the upgrade was sent"));
}

// The upgrade's answer changes the player's pets, which refreshes the dialog before the routine resumes: a refresh
// is no end of the display, so the routine goes on.
TEST_F(CharacterStatsInfoDialogTest, ARefreshWhileTheUpgradeIsSentLeavesTheRoutineToGoOn)
{
    MakePlayer({}, 1, 60);
    Dialog().Display(Mode::Stars, "un_cat");
    Dialog().UpgradeButton_Clicked().Forget();
    Dialog().Refresh();
    performer->AnswerAll();
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "stop because the display ended while the upgrade was sent"));
}

} // namespace
} // namespace TestSupport
