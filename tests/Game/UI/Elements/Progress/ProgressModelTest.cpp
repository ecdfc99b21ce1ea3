/*
 * Checks how a progress model is derived from a skill card, with the owned cards as current value
 * and the next level's cost as maximum. Each card is changed after the model was made, which
 * separates the numbers that stay live from those read once.
 */
#include <gmock/gmock.h>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Skill;
using Model = Game::SimpleProgressbarView::Model;

class ProgressModelTest : public ModelTest {};

TEST_F(ProgressModelTest, ACardGivesOwnedCardsOverTheNextLevelsCost)
{
    auto skill = std::make_shared<Skill>(FixtureSkillRecord("oc_fire", 1, 3, 0));
    const Model bar = Model::CreateFromCard(skill);
    EXPECT_EQ(bar.Progress.Cur(), 3);
    EXPECT_EQ(bar.Progress.Max(), 5);
    EXPECT_FALSE(bar.IsFullMax());
    skill->SetCardsField(6);
    EXPECT_EQ(bar.Progress.Cur(), 6) << "the count is live";
    // Six cards against a cost of 5 are enough, and the card was not at its last level when the
    // model was made.
    EXPECT_TRUE(bar.UpgradePossible());
    skill->SetLevel(2);
    EXPECT_EQ(bar.Progress.Max(), 5) << "the cost was read at the call";
    EXPECT_FALSE(bar.IsFullMax()) << "the flag was frozen at the call";
    // The fraction is clamped: 6/5 prints as 1.
    EXPECT_EQ(bar.ToString(), "[SimpleProgressbarView.Model, Progress=[CurMaxProgress: Cur=6, Max=5, Normalized=1], "
                              "IsFullMax=False, OverrideDefaultFillerSprite=, UpgradePossible=True]");
}

TEST_F(ProgressModelTest, AtTheMaximumLevelBothNumbersAreTheLiveCount)
{
    // Level 3 is the last one, so there is no next cost and the maximum follows the count too,
    // which keeps the bar full for any later count.
    auto skill = std::make_shared<Skill>(FixtureSkillRecord("oc_fire", 3, 4, 0));
    const Model bar = Model::CreateFromCard(skill);
    EXPECT_TRUE(bar.IsFullMax());
    EXPECT_EQ(bar.Progress.Max(), 4);
    skill->SetCardsField(9);
    EXPECT_EQ(bar.Progress.Cur(), 9);
    EXPECT_EQ(bar.Progress.Max(), 9);
    // Cur equals Max here, yet the full-maximum flag rules an upgrade out.
    EXPECT_FALSE(bar.UpgradePossible());
}

TEST_F(ProgressModelTest, NoCardOrNoCostFallBackWithTheirMessages)
{
    LogCapture log;
    const Model stub = Model::CreateFromCard(nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "card is null, stub will be used"));
    EXPECT_EQ(stub.Progress.Normalized(), 1.0f);
    EXPECT_TRUE(stub.IsFullMax());

    PGameDictionary data = designData;
    // Entry 1 is the second level's, the one a level 1 card reads its cost from. The changed copy
    // is installed before the card is created.
    for (auto& promotion : *data.mutable_onyraskillpromotions()) promotion.mutable_levelsinfo(1)->clear_upgradecost();
    InstallDesignData(data);
    auto skill = std::make_shared<Skill>(FixtureSkillRecord("oc_fire", 1, 3, 0));
    const Model bar = Model::CreateFromCard(skill);
    EXPECT_EQ(bar.Progress.Max(), skill->MaxCards());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "MaxCards"));
}

} // namespace
} // namespace TestSupport
