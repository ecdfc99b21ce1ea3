/*
 * Runs three patrol lessons as coroutines against fake stages and compares, frame by frame, what
 * each lesson asked of its stage. A test starts Run, advances time with Frames, raises the events
 * that a player's taps would raise, and reads the log with Take. Take also empties the log, so an
 * expectation covers just the steps since the previous one. Test and lesson share one stage
 * through a shared_ptr, which is how a test changes conditions in the middle of a run.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialPatrolLessons.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialPatrolFirstBoss;
using Game::Tutorial::TutorialPatrolFirstSupply;
using Game::Tutorial::TutorialPatrolStart;
using Strings = std::vector<std::string>;

// Adds nothing of its own: each fake wraps the next, down to the Stage interface that the lesson
// itself declares.
class PatrolStartStage final
    : public FakeConversation<FakeTravel<FakeFinishTutorial<FakeMapPoints<TutorialPatrolStart::Stage>>>> {};

class TutorialPatrolStartTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // This label is the transform the lesson's panel points at, hence PatrolLabel in the
        // expected panel line.
        stage->AddPoint("patrol").label = Target("PatrolLabel");
    }

    std::shared_ptr<PatrolStartStage> stage = std::make_shared<PatrolStartStage>();
    // Declared after stage because members are initialised in declaration order and the lesson is
    // built from that pointer.
    TutorialPatrolStart lesson{stage};
};

TEST_F(TutorialPatrolStartTest, ThePointTwoFramesAfterItsSelectionThenTheBlockerUntilTheLocationShows)
{
    stage->globalMapLoaded = false;
    Engine::Task<bool> run = lesson.Run();
    // A second Run during the first is complete at once with false. The log below holds the
    // opening steps once, so the refused call did nothing to the stage.
    EXPECT_FALSE(lesson.Run().GetResult());
    EXPECT_EQ(stage->Take(), (Strings{"block", "close dialogs", "load global map", "select patrol"}));
    Frames(1);
    EXPECT_TRUE(stage->Take().empty()) << "never in the frame of the selection, nor the next";
    Frames(1);
    EXPECT_EQ(stage->Take(),
              (Strings{"panel SelectionInWorldCanvas PatrolLabel Bottom 220 135 'T:tutorial_patrol_show'"}));

    // Three frames pass before roomMapActive is set, yet the log gains one stage and one block:
    // waiting for the location repeats nothing.
    stage->points.at("patrol")->select.Raise();
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"stage 220", "block"}));
    stage->roomMapActive = true;
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "talk TutorialPatrol/StartPatrol"}))
        << "the blocker over the dialogs would take the conversation's taps";
    stage->conversationHidden.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide", "finish tutorial 5", "hide"}));
}

TEST_F(TutorialPatrolStartTest, NoPatrolPointFailsTheLessonNamingIt)
{
    // Takes away the point that SetUp added. The run is then faulted on return from Run, before a
    // frame has passed.
    stage->points.clear();
    Engine::Task<bool> run = lesson.Run();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }),
              "Not fount point for patrol");
}

class SupplyStage final : public FakeTap<RecordingStage<TutorialPatrolFirstSupply::Stage>> {
public:
    Engine::Transform* FirstChest() override { return chest; }
    void Show3DArrow(Engine::Transform& target, const std::string& message) override
    {
        // The object's name goes into the log so that an expectation can tell which transform the
        // lesson passed.
        Note("arrow " + std::string(target.GetGameObject().Name()) + " '" + message + "'");
    }
    Engine::Subscription OnFirstChestTouched(LessonHandler handler) override
    {
        return chestTouches.Subscribe(std::move(handler));
    }
    bool HasDisplayedDialogs() override { return dialogShown; }
    Engine::Task<void> SetUserParamTrue(const char* key) override
    {
        Note(std::string("param ") + key);
        // The key is noted before the throw, so a refused call still leaves its entry in the log.
        if (refuse) throw std::runtime_error("refused");
        co_return;
    }

    Engine::Transform* chest = nullptr;
    bool dialogShown = false;
    bool refuse = false;
    Engine::Event<> chestTouches;
};

class TutorialPatrolFirstSupplyTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->chest = Target("Chest");
    }
    void Tap()
    {
        // The frame after the raise gives the waiting lesson its chance to resume.
        stage->taps.Raise();
        Frames(1);
    }

    std::shared_ptr<SupplyStage> stage = std::make_shared<SupplyStage>();
    TutorialPatrolFirstSupply lesson{stage};
};

TEST_F(TutorialPatrolFirstSupplyTest, TheChestThenThreeMessagesWithTheSupplyDialogBetweenThenTheParameter)
{
    Engine::Task<bool> run = lesson.Run();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"block", "arrow Chest 'T:tutorial_patrol_supply_msg1'"}));
    stage->chestTouches.Raise();
    // The dialog is up before the second message appears, and that message still shows. Only after
    // its tap does the lesson hide the panel and wait for the dialog to go.
    stage->dialogShown = true;
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"block", "panel All - Top 700 45 'T:tutorial_patrol_supply_msg2'", "tap on"}));
    Tap();
    Frames(3);
    // Hidden while the supply dialog is up.
    EXPECT_EQ(stage->Take(), (Strings{"tap off", "hide"}));
    stage->dialogShown = false;
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"block"}));
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel All - Top 700 45 'T:tutorial_patrol_supply_msg3'", "tap on"}));
    // No dialog is up between the last two messages, so the blocker follows the tap directly,
    // without the hide seen after the second message.
    Tap();
    Frames(1);
    EXPECT_EQ(stage->Take(),
              (Strings{"tap off", "block", "panel All - Top 700 45 'T:tutorial_patrol_supply_msg4'", "tap on"}));
    Tap();
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"tap off", "param user.show_supply_tutorial", "hide"}));
}

TEST_F(TutorialPatrolFirstSupplyTest, ARoomWithoutChestsEndsFalseAndRecordsNothing)
{
    // A null chest is an ordinary outcome, not a fault: the blocker is hidden again and no param
    // line is written.
    stage->chest = nullptr;
    Engine::Task<bool> run = lesson.Run();
    Frames(1);
    EXPECT_TRUE(Ended(run, false));
    EXPECT_EQ(stage->Take(), (Strings{"block", "hide"}));
}

TEST_F(TutorialPatrolFirstSupplyTest, ARefusedParameterFailsTheLastStep)
{
    // The parameter is sent only after the last of three taps, so the test has to walk through the
    // whole lesson to reach the refusal.
    stage->refuse = true;
    Engine::Task<bool> run = lesson.Run();
    Frames(1);
    stage->chestTouches.Raise();
    Frames(2);
    Tap();
    Frames(2);
    Tap();
    Frames(1);
    Tap();
    ASSERT_TRUE(run.IsFaulted());
    // The key being the last entry shows that the closing hide of a successful run does not follow
    // a refusal.
    EXPECT_EQ(stage->Take().back(), "param user.show_supply_tutorial");
}

class BossStage final : public FakeTap<RecordingStage<TutorialPatrolFirstBoss::Stage>> {
public:
    Engine::Task<void> SetUserParamTrue(const char* key) override
    {
        Note(std::string("param ") + key);
        // Keeps the request pending until the test sets answered, so the log can be read between
        // the request and the end of the run.
        co_await Engine::WaitUntil([this] { return answered; });
    }

    bool answered = false;
};

TEST_F(LessonTest, ThePatrolBossMessageComesAFrameAfterTheBlockerAndIsRecordedAfterItsTap)
{
    auto stage = std::make_shared<BossStage>();
    TutorialPatrolFirstBoss lesson{stage};
    Engine::Task<bool> run = lesson.Run();
    EXPECT_FALSE(lesson.Run().GetResult());
    EXPECT_EQ(stage->Take(), (Strings{"block"}));
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel All - Top 700 45 'T:tutorial_patrol_boss_msg'", "tap on"}));
    stage->taps.Raise();
    Frames(1);
    // The panel is down before the answer comes.
    EXPECT_EQ(stage->Take(), (Strings{"tap off", "hide", "param user.show_patrol_boss_tutorial"}));
    // Only now can the run complete, and a second hide is logged as it does.
    stage->answered = true;
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
}

} // namespace
} // namespace TutorialTest
