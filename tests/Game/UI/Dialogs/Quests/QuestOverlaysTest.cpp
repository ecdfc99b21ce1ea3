#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/UI/Dialogs/Quests/QuestOverlays.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "QuestsDialogFixture.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::QuestViews::NewExpPanel;
using Game::QuestViews::QuestCompleteBubble;

// The overlays on the UI group, in frames of 0.1 s: the group takes an item up at the end of its next tick.
class QuestOverlaysTest : public QuestsDialogTest {
protected:
    void SetUp() override
    {
        QuestsDialogTest::SetUp();
        // The overlays are built beside the dialog under its parent.
        canvas = &dialog->GetGameObject().GetTransform().Parent()->GetGameObject();
        panel = &Game::QuestViews::QuestsDialogBuild::BuildNewExpPanel(canvas->GetTransform());
        bubble = &Game::QuestViews::QuestsDialogBuild::BuildQuestCompleteBubble(canvas->GetTransform());
        offers = std::make_shared<Game::AbsentModeWorld>();
        Game::UIModeHooks::SetWorld(offers);
    }
    float ScaleY() const { return panel->content->GetGameObject().GetTransform().LocalScale().y; }
    Engine::Vector3 BubbleScale() const { return bubble->content->GetGameObject().GetTransform().LocalScale(); }

    Engine::GameObject* canvas = nullptr;
    NewExpPanel* panel = nullptr;
    QuestCompleteBubble* bubble = nullptr;
    std::shared_ptr<Game::AbsentModeWorld> offers;
};

TEST_F(QuestOverlaysTest, TheExperiencePanelOpensStaysTwoSecondsFromItsStartAndCloses)
{
    panel->Display(13, 50, 290);
    EXPECT_EQ(panel->newExpLabel->GetText(), "13");
    EXPECT_EQ(panel->ProgressExpLabel->GetText(), "50/290");
    EXPECT_FLOAT_EQ(ScaleY(), 0.0f);
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    // Taken up at 0.1 s: it starts closing once the group's clock is past 2.1 s, and closes in 0.2 s.
    Frames(17, 0.1f);
    // 21 frames make 2.1 s, and closing starts only past that, so the panel is still fully open.
    // Five more frames cover the 0.2 s of closing.
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
    Frames(5, 0.1f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());

    // A loss shows as it is; a second showing starts the time over.
    panel->Display(-5, 10, 290);
    EXPECT_EQ(panel->newExpLabel->GetText(), "-5");
    Frames(10, 0.1f);
    panel->Display(7, 17, 290);
    Frames(15, 0.1f);
    // 2.5 s after the first showing, when that one would have closed, but only 1.5 s after the
    // second.
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->newExpLabel->GetText(), "7");
}

TEST_F(QuestOverlaysTest, OverlayTimesOfZeroApplyAtOnce)
{
    panel->durationShow = 0.0f;
    panel->showTime = 0.0f;
    panel->closeTime = 0.0f;
    panel->Display(1, 2, 3);
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f) << "an opening of no time is open at once";
    Frames(3, 0.1f);
    // Even with zero times the closing needs frames, because the group has to take the panel up
    // first.
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());

    bubble->showTime = 0.0f;
    bubble->closeTime = 0.0f;
    bubble->Display(QuestCompleteBubble::TypeBubble::FinishQuest);
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f);
    // Closing by hand with a zero time needs no frame: the content is put at its end position and
    // the booster is offered straight away.
    bubble->Close();
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_EQ(bubble->content->AnchoredPosition().x, 364.0f);
    EXPECT_EQ(offers->boosterOffers, 1);
}

TEST_F(QuestOverlaysTest, TheBubbleLeftAloneOpensWaitsShrinksAwayAndThenOffersTheBooster)
{
    LogCapture log;
    bubble->Display(QuestCompleteBubble::TypeBubble::StartQuest);
    EXPECT_EQ(bubble->Caption->GetText(), "New quest!");
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_EQ(bubble->content->AnchoredPosition().y, 137.0f);
    EXPECT_FLOAT_EQ(BubbleScale().x, 0.0f);
    Frames(13, 0.1f);
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f);
    // Taken up at 0.1 s: it waits until past 3.1 s, then takes 3 s to shrink on its way to (364, -811).
    Frames(30, 0.1f);
    EXPECT_TRUE(bubble->IsActive());
    // 43 frames make 4.3 s, about 1.2 s into the 3 s of shrinking, so scale and position are both
    // part of the way.
    EXPECT_GT(BubbleScale().x, 0.0f);
    EXPECT_LT(BubbleScale().x, 1.0f);
    EXPECT_LT(bubble->content->AnchoredPosition().y, 137.0f);
    EXPECT_EQ(offers->boosterOffers, 0);
    // Brings the clock to 6.5 s, past the end of the shrinking at about 6.1 s.
    Frames(22, 0.1f);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
    EXPECT_EQ(bubble->content->AnchoredPosition().x, 364.0f);
    EXPECT_EQ(bubble->content->AnchoredPosition().y, -811.0f);
    // The offer comes once and only after the bubble has gone; it was still 0 during the
    // shrinking.
    EXPECT_EQ(offers->boosterOffers, 1);

    bubble->Display(QuestCompleteBubble::TypeBubble::ChangeTask);
    EXPECT_EQ(bubble->Caption->GetText(), "#ChangeTask_bubble");
}

TEST_F(QuestOverlaysTest, TheExperiencePanelFollowsThePlayersExperienceFromItsOneInit)
{
    panel->Init();
    LogCapture log;
    panel->Init();
    // The second Init is refused with a warning, so the panel doesn't start following the player
    // twice.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because already isInitCalled=True"));
    user->SetExp(user->Exp() + 40);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    // The panel shows the gain and not the new total, and it does so without waiting for a frame.
    EXPECT_EQ(panel->newExpLabel->GetText(), "40");
    EXPECT_EQ(panel->ProgressExpLabel->GetText(), std::to_string(user->CalcRelativeExpProgress().Cur()) + "/" +
                                                      std::to_string(user->CalcRelativeExpProgress().Max()));
}

} // namespace
} // namespace TestSupport
