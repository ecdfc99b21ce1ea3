/*
 * Checks the life cycle of a TutorialScript run with a small lesson that waits for time and then
 * for a click. One run is allowed at a time, Destroy completes a pending run with false and frees
 * the lesson for another, and a thrown error faults the task while the lesson still counts as
 * running.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Support/EngineTestSupport.h"

namespace {

// Waits 100 ms of game time, then for a click, then completes; or throws after the wait.
class ClickLesson final : public Game::Tutorial::TutorialScript {
public:
    explicit ClickLesson(Engine::Button& button) : TutorialScript("click"), button(button) {}
    bool throwAfterDelay = false;
    int destroyed = 0;

protected:
    Engine::Task<bool> Steps() override
    {
        co_await Delay(100);
        if (throwAfterDelay) throw std::runtime_error("missing target");
        co_await WaitClick(button);
        co_return true;
    }
    void OnDestroy() override { ++destroyed; }

private:
    // Held by reference, so the button must outlive the lesson.
    Engine::Button& button;
};

class TutorialScriptTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        button = Engine::GameObject::Create("screen")->AddComponent<Engine::Button>();
        lesson = std::make_unique<ClickLesson>(*button);
    }
    Engine::Button* button = nullptr;
    std::unique_ptr<ClickLesson> lesson;
};

TEST_F(TutorialScriptTest, ASecondRunWhileRunningIsFalseAndTheFirstCompletes)
{
    auto first = lesson->Run();
    auto second = lesson->Run();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    // Two frames of 60 ms make 120 ms, past the 100 ms delay; one alone would fall short. The
    // click has to come after that, because WaitClick is reached only when the delay is over.
    Frame(0.06f);
    Frame(0.06f);
    button->Click();
    Frame();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_FALSE(lesson->IsRunning());
}

TEST_F(TutorialScriptTest, DestroyEndsTheRunQuietlyAndTheLessonMayRunAgain)
{
    auto run = lesson->Run();
    // 60 ms is still inside the 100 ms delay, so Destroy meets the lesson in the middle of a wait.
    Frame(0.06f);
    lesson->Destroy();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.GetResult());
    EXPECT_EQ(lesson->destroyed, 1);
    EXPECT_FALSE(lesson->IsRunning());
    auto again = lesson->Run();
    Frame(0.12f);
    button->Click();
    Frame();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.GetResult());
}

TEST_F(TutorialScriptTest, AThrowingStepFaultsTheRunAndLeavesTheLessonRunning)
{
    lesson->throwAfterDelay = true;
    auto run = lesson->Run();
    Frame(0.12f);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_TRUE(lesson->IsRunning());
    EXPECT_FALSE(lesson->Run().GetResult());
}

} // namespace
