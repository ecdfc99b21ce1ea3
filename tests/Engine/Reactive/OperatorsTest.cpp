/*
 * Drives Merge, CombineLatest, Select and Where by hand from subjects and properties and compares
 * what comes out with an exact list of strings. Sources call their observers synchronously, so an
 * expectation can follow directly on the call that caused it. Several tests also ask the sources
 * whether they still have observers, because an operator that has ended or been disposed must let
 * go of them. A subscription ends with its handle, so each handle stays in a local while the
 * recorder should listen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Reactive/CombineLatest.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/ReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Where.h"
#include "ObserverRecorder.h"

using namespace Engine;
using RecordedEvents = TestSupport::Events;
using TestSupport::MakeObserverRecorder;

namespace {

std::exception_ptr Failure(const char* what)
{
    return std::make_exception_ptr(std::runtime_error(what));
}

// Every test gets a new fixture, so ended subjects and recorded events never carry over. The two
// aliases below only give the tests separate suite names.
struct TwoSubjects : ::testing::Test {
    Subject<int> left;
    Subject<int> right;
    std::shared_ptr<TestSupport::ObserverRecorder<int>> recorder = MakeObserverRecorder<int>();
};

using MergeTest = TwoSubjects;
using CombineLatestTest = TwoSubjects;

int Sum(int a, int b)
{
    return a + b;
}

} // namespace

TEST_F(MergeTest, ForwardsBothInOrderAndCompletesAfterTheLast)
{
    Subscription s = Merge(left, right).Subscribe(recorder);
    left.OnNext(1);
    right.OnNext(2);
    left.OnCompleted();
    // left is done, but the merge goes on until no source is left.
    right.OnNext(3);
    EXPECT_EQ(recorder->events, (RecordedEvents{"1", "2", "3"}));
    right.OnCompleted();
    EXPECT_EQ(recorder->events, (RecordedEvents{"1", "2", "3", "completed"}));
}

TEST_F(MergeTest, TheFirstErrorEndsTheMergeAndLetsGoOfTheOtherSources)
{
    Subscription s = Merge(left, right).Subscribe(recorder);
    right.OnError(Failure("right failed"));
    // The error has already ended the merge, so this value must not be recorded.
    left.OnNext(1);
    EXPECT_EQ(recorder->events, RecordedEvents{"error:right failed"});
    EXPECT_FALSE(left.HasObservers());
}

TEST_F(MergeTest, DisposingTheHandleUnsubscribesFromEverySource)
{
    Subscription s = Merge(left, right).Subscribe(recorder);
    EXPECT_TRUE(left.HasObservers() && right.HasObservers());
    s.Dispose();
    EXPECT_FALSE(left.HasObservers() || right.HasObservers());
    left.OnNext(1);
    EXPECT_TRUE(recorder->events.empty());
}

TEST(MergeListTest, MergesAnyNumberOfSourcesAndPropertiesSendTheirCurrentValues)
{
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(2);
    Subject<int> c;
    auto recorder = MakeObserverRecorder<int>();
    Subscription s =
        Merge(std::vector<Observable<int>>{a.AsObservable(), b.AsObservable(), c.AsObservable()}).Subscribe(recorder);
    // Both properties sent their current values during Subscribe, in list order, hence 1 and 2
    // ahead of this 3.
    c.OnNext(3);
    a.SetValue(4);
    EXPECT_EQ(recorder->events, (RecordedEvents{"1", "2", "3", "4"}));

    auto none = MakeObserverRecorder<int>();
    // With no sources there is nothing to wait for, so subscribing completes at once.
    Subscription empty = Merge(std::vector<Observable<int>>{}).Subscribe(none);
    EXPECT_EQ(none->events, RecordedEvents{"completed"});
}

TEST_F(MergeTest, AnAlreadyFailedSourceStopsTheMergeBeforeTheOthersAreSubscribed)
{
    // A subject that has already failed reports its error during Subscribe. That ends the merge
    // while it is still working through its sources, and right must not be left with an observer.
    left.OnError(Failure("early"));
    Subscription s = Merge(left, right).Subscribe(recorder);
    EXPECT_EQ(recorder->events, RecordedEvents{"error:early"});
    EXPECT_FALSE(right.HasObservers());
}

TEST_F(CombineLatestTest, EmitsOnceBothHaveAValueThenOnEveryValue)
{
    Subscription s = CombineLatest(left, right, Sum).Subscribe(recorder);
    left.OnNext(1);
    left.OnNext(2);
    EXPECT_TRUE(recorder->events.empty());
    // left's 1 was replaced by 2 before right spoke, so the first sum is 2 + 10 = 12, followed by
    // 3 + 10 = 13 and 3 + 20 = 23.
    right.OnNext(10);
    left.OnNext(3);
    right.OnNext(20);
    EXPECT_EQ(recorder->events, (RecordedEvents{"12", "13", "23"}));
}

TEST_F(CombineLatestTest, CompletesWhenBothAreDoneOrWhenOneEndsWithoutAValue)
{
    struct Case {
        const char* name;
        void (*run)(Subject<int>& left, Subject<int>& right);
        RecordedEvents expected;
    };
    const Case cases[] = {
        {"both done",
         [](Subject<int>& l, Subject<int>& r) {
             l.OnNext(1);
             r.OnNext(2);
             l.OnCompleted();
             // The completed left keeps its last value in play: 1 + 3 gives the 4, and completion
             // waits for right.
             r.OnNext(3);
             r.OnCompleted();
         },
         {"3", "4", "completed"}},
        {"one side empty",
         [](Subject<int>& l, Subject<int>& r) {
             l.OnNext(1);
             // right ends without ever having sent a value, so no pair can form any more and the
             // result completes although left is still live.
             r.OnCompleted();
             l.OnNext(2);
         },
         {"completed"}},
        {"error",
         [](Subject<int>& l, Subject<int>& r) {
             l.OnNext(1);
             r.OnError(Failure("bad"));
             l.OnNext(2);
         },
         {"error:bad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> l;
        Subject<int> r;
        auto rec = MakeObserverRecorder<int>();
        Subscription s = CombineLatest(l, r, Sum).Subscribe(rec);
        c.run(l, r);
        EXPECT_EQ(rec->events, c.expected);
        // In the last two cases l has not ended itself, so the operator has to unsubscribe from
        // it.
        EXPECT_FALSE(l.HasObservers() || r.HasObservers());
    }
}

TEST_F(CombineLatestTest, AThrowingSelectorFailsTheStream)
{
    auto picky = [](int a, int b) -> int {
        if (b == 0) throw std::runtime_error("division by zero");
        return a / b;
    };
    Subscription s = CombineLatest(left, right, picky).Subscribe(recorder);
    left.OnNext(6);
    right.OnNext(3);
    // 6 / 3 gave 2; now 6 and 0 make the selector throw. The exception becomes an OnError
    // downstream instead of leaving this call, and the 2 sent next finds the stream ended.
    right.OnNext(0);
    right.OnNext(2);
    EXPECT_EQ(recorder->events, (RecordedEvents{"2", "error:division by zero"}));
    EXPECT_FALSE(left.HasObservers());
}

TEST(CombineLatestPropertyTest, ASumOfTwoPropertiesFollowsBoth)
{
    // The shape of a fighter's health: real health plus armour, read-only for the views.
    ReactiveProperty<int> realHealth(30);
    ReactiveProperty<int> armor(5);
    ReadOnlyReactiveProperty<int> health(CombineLatest(realHealth, armor, Sum));
    auto recorder = MakeObserverRecorder<int>();
    Subscription s = health.Subscribe(recorder);
    armor.SetValue(0);
    realHealth.SetValue(25);
    // An equal write is not a change, so 25 is recorded once.
    realHealth.SetValue(25);
    EXPECT_EQ(health.Value(), 25);
    EXPECT_EQ(recorder->events, (RecordedEvents{"35", "30", "25"}));
}

TEST(SelectWhereTest, MapAndFilterChainAndAThrowingMapFailsOnce)
{
    Subject<int> source;
    auto recorder = MakeObserverRecorder<std::string>();
    auto label = [](int v) -> std::string {
        if (v < 0) throw std::invalid_argument("negative");
        return "#" + std::to_string(v);
    };
    Subscription s = Select(Where(source, [](int v) { return v % 2 == 0; }), label).Subscribe(recorder);
    source.OnNext(1);
    source.OnNext(2);
    // -4 is even and passes the filter, then makes the map throw. The 6 and the completion come
    // after the end and must leave no trace.
    source.OnNext(-4);
    source.OnNext(6);
    source.OnCompleted();
    EXPECT_EQ(recorder->events, (RecordedEvents{"#2", "error:negative"}));
}

TEST(OperatorLifetimeTest, AnOperatorOutlivingItsSourceIsASilentSource)
{
    auto source = std::make_unique<Subject<int>>();
    Observable<int> doubled = Select(*source, [](int v) { return v * 2; });
    auto recorder = MakeObserverRecorder<int>();
    Subscription before = doubled.Subscribe(recorder);
    source->OnNext(1);
    // The source dies without a completion. The operator remains usable but silent, and the older
    // handle must still be disposable.
    source.reset();
    Subscription after = doubled.Subscribe(recorder);
    before.Dispose();
    EXPECT_EQ(recorder->events, RecordedEvents{"2"});
}
