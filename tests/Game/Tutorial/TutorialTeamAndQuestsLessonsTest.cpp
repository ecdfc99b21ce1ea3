/*
 * Tests the battle deck and police orders lessons, each against a stage that answers from plain
 * fields and logs what the lesson does. Both lessons send a finish request, and the flags
 * answered, refused and downloaded let a test hold a request or the downloads open and look at the
 * state in between. The order of the log is what counts: which target is lit while an answer is
 * out, and what may come only after it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialBattleDeck.h"
#include "Game/Tutorial/Lessons/TutorialPoliceOrders.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialBattleDeck;
using Game::Tutorial::TutorialPoliceOrders;
using Strings = std::vector<std::string>;

class DeckStage final : public FakeFinishTutorial<FakeHud<TutorialBattleDeck::Stage>> {
public:
    Engine::Transform* Candidate() override { return candidate; }
    Engine::Subscription OnCandidateClicked(LessonHandler handler) override
    {
        return candidateClicks.Subscribe(std::move(handler));
    }
    Engine::Transform* TeamClosePanel() override { return closePanel; }
    Engine::Subscription OnTeamClosePanelClicked(LessonHandler handler) override
    {
        return closeClicks.Subscribe(std::move(handler));
    }

    // Null stands for a dialog without a candidate card; SetUp fills it in and one test sets it
    // back.
    Engine::Transform* candidate = nullptr;
    Engine::Transform* closePanel = nullptr;
    Engine::Event<> candidateClicks;
    Engine::Event<> closeClicks;
};

class TutorialBattleDeckTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->battleButton = Target("BattleButton");
        stage->candidate = Target("Candidate");
        stage->closePanel = Target("ClosePanel");
    }

    std::shared_ptr<DeckStage> stage = std::make_shared<DeckStage>();
    TutorialBattleDeck lesson{stage};
};

TEST_F(TutorialBattleDeckTest, TheBubbleStaysUntilTheBattleButtonAndTheServerHearsBeforeTheClosePanel)
{
    // Two gates start closed: hudShowed holds back the first highlight, and answered later holds
    // back the step after the finish request.
    stage->hudShowed = false;
    stage->answered = false;
    Engine::Task<bool> run = lesson.Run();
    EXPECT_FALSE(lesson.Run().GetResult());
    Frames(3);
    // The bubble is up before the HUD is ready.
    EXPECT_EQ(stage->Take(), (Strings{"block", "say T:tutorial_need_pet_speach 2"}));
    stage->hudShowed = true;
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection BattleButton Top 200 45 ''"}));

    stage->battleClicks.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"stage 470", "unsay", "block"}));
    Milliseconds(420);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection Candidate Bottom 0 45 'T:tutorial_new_pet_add'"}));
    EXPECT_TRUE(stage->panels.back().OffsetY.has_value()) << "an offset of 0, not an empty one";

    stage->candidateClicks.Raise();
    Frames(5);
    // The card stays lit while the request is out.
    EXPECT_EQ(stage->Take(), (Strings{"stage 480", "finish tutorial 0"}));
    // The close panel is lit only from here on, which shows that the lesson waits for the answer
    // and not merely until the request is sent.
    stage->answered = true;
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection ClosePanel Top 280 45 'T:tutorial_new_pet_close'"}));

    stage->closeClicks.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
}

TEST_F(TutorialBattleDeckTest, NoCandidateFailsTheLessonNamingIt)
{
    // SetUp has already set a card, so it is removed before the run starts. The lesson gets past
    // the battle button and fails when it needs the card.
    stage->candidate = nullptr;
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    stage->battleClicks.Raise();
    Milliseconds(440);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }),
              "Not found candidate card of the battle team dialog");
    // Empties the log so that the effect of Destroy is seen alone: it hides the overlay even
    // though the run has already faulted.
    stage->Take();
    lesson.Destroy();
    EXPECT_EQ(stage->Take(), (Strings{"hide"})) << "the bubble went with the battle button's tap";
}

class PoliceStage final : public FakeFinishTutorial<FakeHud<TutorialPoliceOrders::Stage>> {
public:
    bool IsGlobalMapLoaded() override { return globalMap; }
    bool IsQuestTasksShown() override { return tasksShown; }
    Engine::Transform* MoreButton() override { return more; }
    Engine::Subscription OnMoreButtonClicked(LessonHandler handler) override
    {
        return moreClicks.Subscribe(std::move(handler));
    }
    void FadeInCommonQuests() override { Note("fade in"); }
    Engine::Transform* QuestsClosePanel() override { return closePanel; }
    Engine::Subscription OnQuestsClosePanelClicked(LessonHandler handler) override
    {
        return closeClicks.Subscribe(std::move(handler));
    }
    Engine::Task<void> RunDownloadsAfterIntro() override
    {
        Note("downloads");
        // The call is noted at once and then stays pending until downloaded is set, so a test can
        // see the run unfinished while the downloads go on.
        co_await Engine::WaitUntil([this] { return downloaded; });
    }

    // Decides the route. When false, the tap on the quests button leads straight to the fade; when
    // true, the More button has to be tapped in between.
    bool globalMap = false;
    bool tasksShown = true;
    bool downloaded = false;
    Engine::Transform* more = nullptr;
    Engine::Transform* closePanel = nullptr;
    Engine::Event<> moreClicks;
    Engine::Event<> closeClicks;
};

class TutorialPoliceOrdersTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->questButton = Target("QuestsButton");
        stage->more = Target("More");
        stage->closePanel = Target("ClosePanel");
    }
    // Brings the lesson to the fade on the room map: two frames to light the quests button, its
    // tap, and a frame for the lesson to react. With globalMap set it would stop earlier, at the
    // More button.
    void ToQuestsDialog()
    {
        Frames(2);
        stage->questClicks.Raise();
        Frames(1);
    }

    std::shared_ptr<PoliceStage> stage = std::make_shared<PoliceStage>();
    TutorialPoliceOrders lesson{stage};
};

TEST_F(TutorialPoliceOrdersTest, OnTheRoomMapTheQuestsButtonLeadsStraightToTheFadeAndTheDownloadsComeLast)
{
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    EXPECT_EQ(stage->Take(),
              (Strings{"block", "panel Selection QuestsButton Top 200 45 'T:tutorial_police_orders_bt_show'"}));
    stage->questClicks.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"block", "fade in"}));
    // Brackets the pause of about one second after the fade: nothing at 980 ms, the close panel
    // lit once 1020 ms and one more frame have passed.
    Milliseconds(980);
    EXPECT_TRUE(stage->Take().empty());
    Milliseconds(40);
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection ClosePanel Top 200 45 'T:tutorial_police_orders_close'"}));

    stage->closeClicks.Raise();
    Frames(2);
    // The overlay is down while the request is out and the loading screen runs.
    EXPECT_EQ(stage->Take(), (Strings{"hide", "finish tutorial 3", "downloads"}));
    EXPECT_FALSE(run.IsCompleted());
    // The finish request has been answered by now, as the downloads line shows, so only this flag
    // still holds the run.
    stage->downloaded = true;
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
    EXPECT_TRUE(stage->stages.empty());
}

TEST_F(TutorialPoliceOrdersTest, OnTheGlobalMapTheMoreButtonComesAfterTheQuestsButton)
{
    struct Case {
        const char* name;
        bool listShownAfterTap;
        Strings expected;
    };
    // The flag is set before the run to the state the tap would leave behind, because the fake's
    // tap does not change the list by itself.
    for (const Case& c : {
             Case{"the tap shows the list",
                  true,
                  {"hide", "block", "panel Selection More Top 200 45 'T:tutorial_police_orders_bt_show'"}},
             // The tap hid a list that was up: the quests button is lit again until the list is back.
             Case{"the tap hides the list",
                  false,
                  {"hide", "block", "panel Selection QuestsButton Top 200 45 'T:tutorial_police_orders_bt_show'"}},
         }) {
        SCOPED_TRACE(c.name);
        auto policeStage = std::make_shared<PoliceStage>();
        policeStage->questButton = Target("QuestsButton");
        policeStage->more = Target("More");
        policeStage->globalMap = true;
        policeStage->tasksShown = c.listShownAfterTap;
        TutorialPoliceOrders police{policeStage};
        Engine::Task<bool> run = police.Run();
        Frames(2);
        policeStage->Take();
        policeStage->questClicks.Raise();
        Milliseconds(220);
        EXPECT_EQ(policeStage->Take(), c.expected);
        // Only the case with the hidden list needs a second tap. With the flag now true the More
        // button is lit, and from there both cases follow the same path.
        if (!c.listShownAfterTap) {
            policeStage->tasksShown = true;
            policeStage->questClicks.Raise();
            Milliseconds(220);
            EXPECT_EQ(policeStage->Take(),
                      (Strings{"hide", "block", "panel Selection More Top 200 45 'T:tutorial_police_orders_bt_show'"}));
        }
        policeStage->moreClicks.Raise();
        Frames(1);
        EXPECT_EQ(policeStage->Take(), (Strings{"block", "fade in"}));
        // Destroy ends the run with false at the fade; the steps after it are covered by the room
        // map test.
        police.Destroy();
        EXPECT_TRUE(Ended(run, false));
    }
}

TEST_F(TutorialPoliceOrdersTest, ARefusedRequestFailsTheLessonBeforeTheDownloads)
{
    // Keeps the finish request pending, so that the refusal arrives while the lesson is waiting
    // for it.
    stage->answered = false;
    Engine::Task<bool> run = lesson.Run();
    ToQuestsDialog();
    // 1040 ms goes past the one-second pause after the fade, so the lesson is waiting for the
    // close panel when its click is raised.
    Milliseconds(1040);
    stage->closeClicks.Raise();
    Frames(1);
    // Removes the lines up to the finish request. The empty log at the end then rules out both the
    // downloads and a closing hide.
    stage->Take();
    stage->refused = true;
    Frames(1);
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_TRUE(stage->Take().empty()) << "no downloads after a refusal";
}

} // namespace
} // namespace TutorialTest
