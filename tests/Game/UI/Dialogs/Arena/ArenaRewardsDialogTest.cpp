/*
 * Drives the arena rewards dialog and the earlier competition end dialog through two displays in a
 * row and checks what is on screen after the first and after the second. Both displays are asked
 * for before any click, so the second waits until the first is closed. The tasks made by Note
 * write to one shared journal, whose final order shows when the dialogs ran them.
 */
#include <gmock/gmock.h>

#include "ArenaDialogsFixture.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardsDialog.h"

namespace TestSupport {
namespace {

using Reward = Game::Dialogs::ArenaRewardViewTypes::Model;
using ::testing::ElementsAre;

class ArenaRewardsDialogTest : public ArenaDialogsTest {
protected:
    void SetUp() override
    {
        ArenaDialogsTest::SetUp();
        rewards = &Game::Dialogs::ArenaRewardsDialogSingleton::Component();
    }
    // The task keeps a pointer to the fixture and completes at once, so the dialogs can go on
    // within the same call and the tests need no frames.
    Game::Dialogs::ArenaDialogsShared::HideTask Note(std::string line)
    {
        return [this, line] {
            journal.push_back(line);
            return Engine::Task<void>::CompletedTask();
        };
    }
    Game::Dialogs::ArenaRewardsDialog* rewards = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ArenaRewardsDialogTest, InfoModeClosesAndRewardModeTakesWithTheTasksAround)
{
    rewards->Display(true, 2, std::nullopt, Note("pre info"), Note("post info"));
    rewards->Display(false, 2, 2, Note("pre reward"), Note("post reward"));
    const auto& parts = rewards->GetParts();
    EXPECT_TRUE(parts.closeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.okButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.titleText->GetText(), "Награды");
    EXPECT_FALSE(parts.newLeagueRewardPanel->ActiveSelf()) << "no new league, no panel";
    EXPECT_EQ(rewards->ShownItem()->DailyReward, (Reward{"rs_gold", "rs_coins_icon_2.common.ui", 100}));
    parts.closeButton->Click();
    EXPECT_EQ(parts.titleText->GetText(), "Ваша награда");
    EXPECT_TRUE(parts.okButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.newLeagueRewardPanel->ActiveSelf());
    EXPECT_EQ(parts.newLeagueRewardViewPool->InUseCount(), 1);
    // A new league of 2: the daily reward is league 1's for the place.
    EXPECT_EQ(rewards->ShownItem()->DailyReward.Count, 100);
    parts.okButton->Click();
    EXPECT_FALSE(rewards->IsVisibleState());
    // "pre reward" comes after "post info" although its display was asked for before the click: a
    // waiting display runs its first task when its turn comes.
    EXPECT_THAT(journal, ElementsAre("pre info", "post info", "pre reward", "post reward"));
    // A missing first task is refused with an exception, even when the second one is given.
    EXPECT_THROW(rewards->Display(false, 1, std::nullopt, nullptr, Note("post")), Game::ArgumentNullException);
}

TEST_F(ArenaRewardsDialogTest, TheEarlierEndShowsTheMoveBetweenLeaguesOnlyWhenThereIsOne)
{
    auto& ended = Game::Dialogs::ArenaCompetitionFinishedDialogV1Singleton::Component();
    ended.Display(4, std::nullopt, Note("pre 4"), Note("post 4"));
    // The move {1, 2} is what swaps the spacer for the panel and gives the texts "League 1" and
    // "League 2".
    ended.Display(1, Game::Dialogs::ArenaCompetitionFinishedDialogV1Types::LeagueTransition{1, 2}, Note("pre 1"),
                  Note("post 1"));
    const auto& parts = ended.GetParts();
    EXPECT_EQ(parts.positionText->GetText(), "#arena_your_place_in_competition: 4");
    EXPECT_TRUE(parts.noNewLeagueSpacer->ActiveSelf());
    EXPECT_FALSE(parts.newLeaguePanel->ActiveSelf());
    ended.OkButton_Clicked();
    EXPECT_FALSE(parts.noNewLeagueSpacer->ActiveSelf());
    EXPECT_TRUE(parts.newLeaguePanel->ActiveSelf());
    EXPECT_EQ(parts.oldLeagueText->GetText(), "League 1");
    EXPECT_EQ(parts.newLeagueText->GetText(), "League 2");
    ended.OkButton_Clicked();
    EXPECT_FALSE(ended.IsVisibleState());
    EXPECT_THAT(journal, ElementsAre("pre 4", "post 4", "pre 1", "post 1"));
}

} // namespace
} // namespace TestSupport
