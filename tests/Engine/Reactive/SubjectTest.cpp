/*
 * Pins down how a subject passes notifications to its observers and what remains once it has
 * completed, failed or been destroyed. An ending is final and is repeated to late subscribers,
 * while destruction is silent: the observers are released and told nothing. Observables and
 * observers taken from a subject can outlive it and then lead nowhere. Delivery is synchronous, so
 * a callback may even destroy the subject that is calling it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/FramePool.h"
#include "ObserverRecorder.h"

using namespace Engine;
using RecordedEvents = TestSupport::Events;
using TestSupport::MakeObserverRecorder;

namespace {
std::exception_ptr Failure(const char* what)
{
    return std::make_exception_ptr(std::runtime_error(what));
}
} // namespace

TEST(SubjectTest, SendsValuesToTheObserversPresentUntilTheirHandleEnds)
{
    Subject<int> subject;
    auto first = MakeObserverRecorder<int>();
    auto second = MakeObserverRecorder<int>();
    Subscription a = subject.Subscribe(first);
    subject.OnNext(1);
    // The second observer joins after 1 was sent and does not get it: a subject has no current
    // value to replay.
    Subscription b = subject.Subscribe(second);
    subject.OnNext(2);
    a.Dispose();
    subject.OnNext(3);
    EXPECT_EQ(first->events, (RecordedEvents{"1", "2"}));
    EXPECT_EQ(second->events, (RecordedEvents{"2", "3"}));
}

TEST(SubjectTest, EndsOnceAndTellsLateSubscribersOnlyHowItEnded)
{
    struct Case {
        const char* name;
        void (*end)(Subject<int>&);
        const char* told;
    };
    const Case cases[] = {
        {"completed", [](Subject<int>& s) { s.OnCompleted(); }, "completed"},
        {"failed", [](Subject<int>& s) { s.OnError(Failure("broken")); }, "error:broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        auto early = MakeObserverRecorder<int>();
        Subscription a = subject.Subscribe(early);
        subject.OnNext(1);
        c.end(subject);
        // The first ending wins. This value and the two further endings must all be ignored, which
        // leaves the early observer with one value and one ending.
        subject.OnNext(2);
        subject.OnCompleted();
        subject.OnError(Failure("again"));
        EXPECT_EQ(early->events, (RecordedEvents{"1", c.told}));
        EXPECT_FALSE(subject.HasObservers());
        EXPECT_TRUE(subject.IsStopped());

        auto late = MakeObserverRecorder<int>();
        Subscription b = subject.Subscribe(late);
        EXPECT_EQ(late->events, RecordedEvents{c.told});
    }
}

// A subject nobody watches takes one block of the thread's pool and no observer list, and still ends as told.
TEST(SubjectTest, AnUnwatchedSubjectTakesOneBlockFromThePoolAndEndsAsTold)
{
    using Detail::FramePool;
    {
        // Puts a free block into this thread's pool when it dies, so that the block taken below
        // shows up as a drop of exactly one.
        Subject<int> warm;
    }
    const std::size_t kept = FramePool::FreeBlocks();
    Subject<int> subject;
    EXPECT_EQ(FramePool::FreeBlocks(), kept - 1);
    subject.OnNext(1);
    // Nobody is there to hear the error, but it must be kept for whoever subscribes later.
    subject.OnError(Failure("broken"));
    EXPECT_TRUE(subject.IsStopped());
    auto late = MakeObserverRecorder<int>();
    Subscription s = subject.Subscribe(late);
    EXPECT_EQ(late->events, RecordedEvents{"error:broken"});
}

TEST(SubjectTest, WithoutAnErrorCallbackTheErrorReachesWhoeverReportedIt)
{
    Subject<Unit> subject;
    // Only a value callback is given, so an error has no handler and is thrown out of OnError. The
    // observer must be dropped all the same.
    Subscription s = subject.Subscribe([](const Unit&) {});
    EXPECT_THROW(subject.OnError(Failure("unhandled")), std::runtime_error);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, ADestroyedSubjectLeavesNothingToCallBack)
{
    auto subject = std::make_unique<Subject<int>>();
    auto recorder = MakeObserverRecorder<int>();
    Subscription direct = subject->Subscribe(recorder);
    Observable<int> handle = subject->AsObservable();
    std::shared_ptr<IObserver<int>> feed = subject->AsObserver();
    // With the local strong reference gone, the recorder lives only through its subscription, and
    // the weak pointer shows when it is released.
    std::weak_ptr<TestSupport::ObserverRecorder<int>> watch = recorder;
    recorder.reset();

    subject.reset();
    EXPECT_TRUE(watch.expired()); // the observer was released with the subject, not completed
    feed->OnNext(1);              // a source still feeding the dead subject reaches no one
    auto late = MakeObserverRecorder<int>();
    Subscription throughHandle = handle.Subscribe(late);
    EXPECT_TRUE(throughHandle.IsEmpty());
    EXPECT_TRUE(late->events.empty());
    direct.Dispose();
}

TEST(SubjectTest, DestroyingTheSubjectDuringADeliveryEndsIt)
{
    auto subject = std::make_unique<Subject<int>>();
    RecordedEvents seen;
    Subscription first = subject->Subscribe([&](const int& v) {
        seen.push_back("first" + std::to_string(v));
        // Destroys the subject while its own OnNext is still on the stack. The delivery must
        // neither use the destroyed subject afterwards nor go on to the second observer.
        subject.reset();
    });
    Subscription second = subject->Subscribe([&](const int& v) { seen.push_back("second" + std::to_string(v)); });
    subject->OnNext(1);
    EXPECT_EQ(seen, RecordedEvents{"first1"});
}

TEST(SubjectTest, CanBeFedByAnotherSubject)
{
    Subject<int> upstream;
    Subject<int> relay;
    auto recorder = MakeObserverRecorder<int>();
    // The observer side of relay takes in whatever upstream sends, so the completion travels
    // through as well as the 4.
    Subscription feed = upstream.Subscribe(relay.AsObserver());
    Subscription out = relay.Subscribe(recorder);
    upstream.OnNext(4);
    upstream.OnCompleted();
    EXPECT_EQ(recorder->events, (RecordedEvents{"4", "completed"}));
}
