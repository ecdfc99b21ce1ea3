/*
 * Tests the quest item dialog: showing queued items one after another, naming icons, moving the
 * background per frame and opening on a model event. SetUp builds a new dialog for each test,
 * which then drives it by clicks, frames or user events and reads back its parts.
 */
#include <gmock/gmock.h>

#include "BoosterDialogFixture.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialog.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialogBuild.h"
#include "Game/Utils/Exceptions.h"

namespace TestSupport {
namespace {

using Game::Dialogs::QuestItemDialog;
using Game::Dialogs::QuestItemDialogSingleton;
namespace Types = Game::Dialogs::QuestItemDialogTypes;

class QuestItemDialogTest : public BoosterDialogTest {
protected:
    void SetUp() override
    {
        BoosterDialogTest::SetUp();
        item = &Game::Dialogs::QuestItemDialogBuild::Build(*container);
    }
    // Empty when the dialog is hidden or has no model, so one comparison checks both visibility
    // and kind.
    std::string Shown() const
    {
        const auto* model = item->ShownItem();
        return item->IsVisibleState() && model ? model->Kind : std::string();
    }

    QuestItemDialog* item = nullptr;
};

TEST_F(QuestItemDialogTest, ItemsShownInARowFollowOneAnotherAsEachIsPickedUp)
{
    item->Display("qi_badge_gold", 1);
    item->Display("qi_key_red", 2);
    item->Display("qi_map", 3);
    EXPECT_EQ(Shown(), "qi_badge_gold");
    EXPECT_FALSE(item->GetParts().counterContainer->ActiveSelf()) << "one item has no counter";
    item->CloseButton_Clicked();
    EXPECT_EQ(Shown(), "qi_key_red");
    EXPECT_TRUE(item->GetParts().counterContainer->ActiveSelf());
    EXPECT_EQ(item->GetParts().counterItemText->GetText(), "2");
    // Clicks the button itself instead of calling the handler, so the button's wiring is covered
    // as well.
    item->GetParts().closeButton->Click();
    EXPECT_EQ(Shown(), "qi_map");
    item->CloseButton_Clicked();
    EXPECT_EQ(Shown(), "");
}

TEST_F(QuestItemDialogTest, TheIconIsNamedAfterTheKindsFirstTwoParts)
{
    // "qi_badge_gold" splits into qi, badge and gold, and the first two parts are kept. A trailing
    // '_' counts as an empty second part, so "qi_" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"qi_badge_gold", "qi_badge.quests.ui"}, {"qi_badge", "qi_badge.quests.ui"}, {"qi_", "qi_.quests.ui"}};
    for (const auto& [kind, icon] : cases) EXPECT_EQ(Types::IconName(kind), icon) << kind;
    LogCapture log;
    EXPECT_EQ(Types::IconName("badge"), "badge.quests.ui") << "one part is the whole name";
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "kind='badge' has no '_'"));
    EXPECT_THROW(item->Display("", 1), Game::ArgumentNullException);
}

TEST_F(QuestItemDialogTest, TheDigitsStartOverOnceTheyReachTheRightEdgeAndTheRingsTurnApart)
{
    item->Display("qi_badge", 1);
    // A frame moves x by 1 here, as -540 to -539 below shows. From 539.5 the step would pass 540,
    // so x restarts at exactly -540 and drops the overshoot.
    item->SetBgDigitsImagePos({539.5f, 7.0f});
    Frames(1);
    EXPECT_EQ(item->BgDigitsImagePos().x, -540.0f);
    EXPECT_EQ(item->BgDigitsImagePos().y, 7.0f);
    Frames(1);
    EXPECT_EQ(item->BgDigitsImagePos().x, -539.0f);
    Frames(8);
    const float one = item->GetParts().circle1->LocalEulerAngles().z;
    const float two = item->GetParts().circle2->LocalEulerAngles().z;
    EXPECT_GT(one, 0.0f);
    EXPECT_NEAR(one + two, 360.0f, 0.01f) << "the second turns the other way, read back in 0..360";
}

TEST_F(QuestItemDialogTest, AnItemTheModelReportsFoundShowsOnce)
{
    QuestItemDialogSingleton::Init();
    QuestItemDialogSingleton::Init();
    // With two subscriptions this event would queue the badge twice, and closing the first would
    // bring up the second.
    user->Events().OnAddQuestItem({"qi_badge_gold", 2});
    EXPECT_EQ(Shown(), "qi_badge_gold");
    item->CloseButton_Clicked();
    EXPECT_EQ(Shown(), "") << "a second Init keeps one subscription";
}

} // namespace
} // namespace TestSupport
