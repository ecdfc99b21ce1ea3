#include <gtest/gtest.h>

#include "Engine/Tasks/FrameDelay.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

class FrameDelayTest : public RuntimeTest {};

Engine::Task<void> Delay(double seconds, Engine::CancellationToken token, int& done)
{
    co_await Engine::DelayFrameTime(seconds, token);
    ++done;
}

TEST_F(FrameDelayTest, ADelayEndsInTheFirstFrameItsGameTimeHasPassed)
{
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
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(FrameDelayTest, TheRuntimeSignalsOnceAFrameAfterTheUpdates)
{
    auto* object = Engine::GameObject::Create("o");
    AddRecorder(*object, "r");
    auto watch = runtime->Updated().Subscribe([this] { journal.push_back("Updated"); });
    Frame();
    Frame();
    auto frames = TakeJournal();
    std::erase_if(frames, [](const std::string& line) { return line != "Updated" && line != "r.Update"; });
    EXPECT_EQ(frames, (Journal{"r.Update", "Updated", "r.Update", "Updated"}));
}

} // namespace
} // namespace TestSupport
