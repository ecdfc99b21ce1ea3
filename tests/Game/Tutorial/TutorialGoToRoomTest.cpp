/*
 * Checks the lesson that plays a conversation, then points an arrow at the Hud until the player
 * sets off for a room. The fake stage records the lesson's commands as text and exposes two
 * events, the conversation hidden and the move started, which the tests raise in place of the
 * game. Between events the tests step frames so that the waiting lesson can go on, then compare
 * what was recorded. The cases cover the full run, a conversation that fails to show, and
 * destruction during a wait.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Tutorial/Lessons/TutorialGoToRoom.h"
#include "Support/LogCapture.h"
#include "Game/Tutorial/LessonFakes.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialGoToRoom;
using Strings = std::vector<std::string>;

// Stands in for the lesson's surroundings; the `show` field selects how the conversation attempt
// ends.
class GoToRoomStage final : public RecordingStage<TutorialGoToRoom::Stage> {
public:
    enum class Show { Shows, Nothing, Throws };

    bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind) override
    {
        // Noted before the outcome is chosen, so an attempt that throws still appears in the
        // record.
        Note("conversation " + dialogFile + "/" + dialogKind);
        if (show == Show::Throws) throw std::runtime_error("broken entry");
        return show == Show::Shows;
    }
    Engine::Subscription OnConversationHidden(LessonHandler handler) override
    {
        return hidden.Subscribe(std::move(handler));
    }
    Engine::Subscription OnStartMoveToRoom(LessonHandler handler) override
    {
        return startMove.Subscribe(std::move(handler));
    }

    Show show = Show::Shows;
    Engine::Event<> hidden;
    Engine::Event<> startMove;
};

class TutorialGoToRoomTest : public LessonTest {
protected:
    std::shared_ptr<GoToRoomStage> stage = std::make_shared<GoToRoomStage>();
    TutorialGoToRoom lesson{stage};
};

// Follows the run step by step: stage 100 and the conversation at once, the arrow when the dialog
// hides, stage 110 when the move starts.
TEST_F(TutorialGoToRoomTest, ConversationThenTheArrowUntilThePlayerSetsOff)
{
    Engine::Task<bool> run = lesson.Run();
    EXPECT_EQ(stage->Take(), (Strings{"stage 100", "conversation QCity1_Q1/StartTutorial"}));
    // The second call must finish at once with false, since no frame passes before its result is
    // read, and it must add nothing to the first run's record.
    EXPECT_FALSE(lesson.Run().GetResult()) << "a second run while one is in progress";

    Frames(3);
    EXPECT_TRUE(stage->Take().empty()) << "waits for the conversation dialog to hide";
    stage->hidden.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Hud - Top 300 45 arrow 'T:tutorial1_msg1'"}));

    Frames(3);
    stage->hidden.Raise();
    EXPECT_TRUE(stage->Take().empty()) << "the conversation's handler went with its first call";
    stage->startMove.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide", "stage 110"}));
    // After the run has ended a further move must find no handler, or stage 110 would be recorded
    // twice.
    stage->startMove.Raise();
    EXPECT_TRUE(stage->Take().empty());
}

TEST_F(TutorialGoToRoomTest, AConversationThatDoesNotShowIsPassedOver)
{
    // Returning false and throwing must look the same to the player. The same lesson object serves
    // both rounds, so this also shows that it can run again after finishing.
    for (const auto show : {GoToRoomStage::Show::Nothing, GoToRoomStage::Show::Throws}) {
        SCOPED_TRACE(static_cast<int>(show));
        TestSupport::LogCapture logs;
        stage->show = show;
        // Drops the "hide" and "stage 110" left over from the round before.
        stage->Take();
        Engine::Task<bool> run = lesson.Run();
        // No frame and no event lies between Run and this check: the arrow must appear directly,
        // without waiting for a dialog that never opened.
        EXPECT_EQ(stage->Take(), (Strings{"stage 100", "conversation QCity1_Q1/StartTutorial",
                                          "panel Hud - Top 300 45 arrow 'T:tutorial1_msg1'"}));
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning,
                                  "failed DisplayFromFile, forced continue, dialogFile='QCity1_Q1', "
                                  "dialogKind='StartTutorial'"));
        stage->startMove.Raise();
        Frames(1);
        EXPECT_TRUE(Ended(run, true));
    }
}

TEST_F(TutorialGoToRoomTest, DestroyedWhileItWaitsItEndsQuietlyWithoutTheLastStage)
{
    Engine::Task<bool> run = lesson.Run();
    stage->hidden.Raise();
    Frames(1);
    stage->Take();
    // Destroyed while the arrow is up: the arrow is hidden and the run ends with false, but stage
    // 110 is not sent.
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
    stage->startMove.Raise();
    Frames(2);
    EXPECT_TRUE(stage->Take().empty());
    // Only the stage from the start of the run, number 100, was ever set.
    EXPECT_EQ(stage->stages, (std::vector<PStage>{PStage_FirstBattle}));

    Engine::Task<bool> again = lesson.Run();
    EXPECT_FALSE(again.IsCompleted()) << "a destroyed lesson may run again";
}

} // namespace
} // namespace TutorialTest
