/*
 * Starts small coroutines that await a frame-driven wait and then add one to a counter, and moves
 * them on by hand with Frame(). A task runs up to its first wait as soon as it is called, so time
 * and clicks count from there. The counter tells whether the code after the wait ran, IsCompleted
 * whether the task ended at all: a completed task with a counter of 0 ended by an exception.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ButtonClick.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

class FrameDelayTest : public RuntimeTest {};

// The counter is held by reference and must outlive the coroutine, so the tests declare it before
// the task.
Engine::Task<void> Delay(double seconds, Engine::CancellationToken token, int& done)
{
    co_await Engine::DelayFrameTime(seconds, token);
    ++done;
}

TEST_F(FrameDelayTest, ADelayEndsInTheFirstFrameItsGameTimeHasPassed)
{
    // Game time is already 0.1 when the delay starts, so it is due at 0.35: not yet at 0.3, but at
    // 0.4. Counted from zero, 0.25 would have passed at 0.3 and the check for 0 would fail.
    Frame(0.1f);
    int done = 0;
    Engine::CancellationTokenSource source;
    auto task = Delay(0.25, source.Token(), done);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(done, 0);
    Frame(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(FrameDelayTest, ACancelledDelayNeverEnds)
{
    int done = 0;
    Engine::CancellationTokenSource source;
    auto task = Delay(0.05, source.Token(), done);
    source.Cancel();
    // This frame alone is longer than the 0.05 delay, so only the cancellation can have kept the
    // counter at 0.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(task.IsCompleted());
}

Engine::Task<void> Milliseconds(std::int64_t ms, Engine::CancellationToken token, int& done)
{
    co_await Engine::DelayMilliseconds(ms, token);
    ++done;
}

Engine::Task<void> AfterFrames(int frames, int& done)
{
    co_await Engine::WaitFrames(frames);
    ++done;
}

Engine::Task<void> Clicked(Engine::Button& button, Engine::CancellationToken token, int& done)
{
    co_await Engine::NextClick(button, token);
    ++done;
}

TEST_F(FrameDelayTest, MillisecondsCountGameTimeAndFramesCountUpdates)
{
    int ms = 0;
    auto delay = Milliseconds(250, {}, ms);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(ms, 0);
    Frame(0.1f);
    EXPECT_EQ(ms, 1);

    int frames = 0, none = 0;
    auto three = AfterFrames(3, frames);
    auto zero = AfterFrames(0, none);
    EXPECT_EQ(none, 0) << "even no frames yields once";
    Frame();
    EXPECT_EQ(none, 1);
    Frame();
    EXPECT_EQ(frames, 0);
    Frame();
    EXPECT_EQ(frames, 1);
}

TEST_F(FrameDelayTest, ANextClickEndsAtTheFollowingFrameOnceAndNotAfterItsCancellation)
{
    auto* object = Engine::GameObject::Create("button");
    auto* button = object->AddComponent<Engine::Button>();
    int done = 0;
    auto wait = Clicked(*button, {}, done);
    Frame();
    EXPECT_EQ(done, 0);
    button->Click();
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button->ListenerCount(), 0u) << "its listener went with it";

    Engine::CancellationTokenSource source;
    int cancelled = 0;
    auto second = Clicked(*button, source.Token(), cancelled);
    source.Cancel();
    button->Click();
    Frame();
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(FrameDelayTest, ANextClickOfADestroyedButtonFailsInsteadOfHanging)
{
    auto* object = Engine::GameObject::Create("button");
    auto* button = object->AddComponent<Engine::Button>();
    int done = 0;
    auto wait = Clicked(*button, {}, done);
    Engine::Object::Destroy(object);
    Frame();
    Frame();
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(wait.IsCompleted());
    // The failure is kept in the task and comes out when its result is read.
    EXPECT_THROW(wait.GetResult(), Engine::MissingReferenceException);
}

TEST_F(FrameDelayTest, TheRuntimeSignalsOnceAFrameAfterTheUpdates)
{
    auto* object = Engine::GameObject::Create("o");
    AddRecorder(*object, "r");
    auto watch = runtime->Updated().Subscribe([this] { journal.push_back("Updated"); });
    Frame();
    Frame();
    auto frames = TakeJournal();
    // The journal may hold other lines too; dropping them keeps the order of the two kinds
    // compared.
    std::erase_if(frames, [](const std::string& line) { return line != "Updated" && line != "r.Update"; });
    EXPECT_EQ(frames, (Journal{"r.Update", "Updated", "r.Update", "Updated"}));
}

} // namespace
} // namespace TestSupport
