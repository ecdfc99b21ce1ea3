/*
 * Checks that BatchFrame holds what a source sends and delivers only the latest value, once per
 * frame. Values are sent both from a component's Update and from outside a frame, and the tests
 * then step frames and compare what arrived. Completion and errors are treated differently:
 * completion waits behind a held value, an error overtakes it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/Runtime/Time.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

// Sends to a subject during the components' Update of every frame.
class Sender final : public Engine::Component {
public:
    // Not owned. It must be set before next holds a value, since Update uses it unchecked.
    Engine::Subject<int>* subject = nullptr;
    std::vector<int> next;

protected:
    void Update() override
    {
        for (int value : next) subject->OnNext(value);
        // Without this the same values would go out again in each later frame.
        next.clear();
    }
};

class BatchFrameTest : public RuntimeTest {};

TEST_F(BatchFrameTest, TheLatestValueOfAFrameArrivesOnceAfterItsUpdates)
{
    Engine::Subject<int> subject;
    auto* sender = Engine::GameObject::Create("Sender")->AddComponent<Sender>();
    sender->subject = &subject;
    std::vector<std::string> seen;
    auto subscription = Engine::BatchFrame(subject).Subscribe(
        [&](int v) { seen.push_back(std::to_string(Engine::Time::FrameCount()) + ":" + std::to_string(v)); });
    // This is frame 1, so the batch 1, 2, 3 goes out in frame 2 and arrives as 2:3, and the single
    // 4 arrives as 3:4. Frame 4 is sent nothing and must not repeat the 4.
    Frame();
    EXPECT_TRUE(seen.empty()) << "nothing sent, nothing delivered";
    sender->next = {1, 2, 3};
    Frame();
    sender->next = {4};
    Frame();
    Frame();
    EXPECT_THAT(seen, testing::ElementsAre("2:3", "3:4"));

    // Sent outside a frame: delivered in the next one.
    subject.OnNext(5);
    // Replaces the 5 still waiting, so frame 5 delivers just 5:6.
    subject.OnNext(6);
    EXPECT_EQ(seen.size(), 2u);
    Frame();
    EXPECT_EQ(seen.back(), "5:6");
    subscription.Dispose();
    // Sent after the subscription ended, so the count stays at three.
    subject.OnNext(7);
    Frame();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BatchFrameTest, TwoBusySourcesMergedRunTheWorkOnceAFrame)
{
    Engine::ReactiveProperty<int> left(0);
    Engine::ReactiveProperty<int> right(0);
    int calls = 0;
    auto subscription =
        Engine::BatchFrame(Engine::Merge(left.AsObservable(), right.AsObservable())).Subscribe([&](int) { ++calls; });
    // Each property offers its current value on subscribing, yet the two make one call.
    Frame();
    EXPECT_EQ(calls, 1) << "the current values, once";
    // Ten changes within one frame add one call, and the quiet frame after it adds none.
    for (int i = 1; i <= 5; ++i) {
        left.SetValue(i);
        right.SetValue(-i);
    }
    Frame();
    EXPECT_EQ(calls, 2);
    Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(BatchFrameTest, ACompletionWaitsForTheHeldValueAndAnErrorPassesAtOnce)
{
    Engine::Subject<int> subject;
    std::vector<std::string> seen;
    auto subscription = Engine::BatchFrame(subject).Subscribe(
        [&](int v) { seen.push_back(std::to_string(v)); }, [&](const std::exception_ptr&) { seen.push_back("error"); },
        [&] { seen.push_back("completed"); });
    subject.OnNext(1);
    // The 1 is still held, so completing now must neither lose it nor arrive before it.
    subject.OnCompleted();
    EXPECT_TRUE(seen.empty());
    Frame();
    EXPECT_THAT(seen, testing::ElementsAre("1", "completed"));

    Engine::Subject<int> failing;
    std::vector<std::string> failures;
    auto second =
        Engine::BatchFrame(failing).Subscribe([&](int v) { failures.push_back(std::to_string(v)); },
                                              [&](const std::exception_ptr&) { failures.push_back("error"); });
    failing.OnNext(1);
    // The error discards the held 1, and the next frame must not bring it back.
    failing.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_THAT(failures, testing::ElementsAre("error"));
    Frame();
    EXPECT_THAT(failures, testing::ElementsAre("error"));
}

} // namespace
} // namespace TestSupport
