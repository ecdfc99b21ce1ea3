/*
 * Checks that a WhenAllRunnerPromise starts one job per item, resumes its awaiter when the last
 * job completes or the first one fails, and takes further jobs before and after Run. Jobs hands
 * out tasks that the tests complete by hand, and Await turns what the awaiting side sees into a
 * string, so an empty string means it is still suspended. Completing a source runs the
 * continuations inside that call, which lets the tests check the outcome on the next line without
 * a scheduler. The last test repeats the completion from a second thread.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/WhenAllRunnerPromise.h"
#include "Game/Utils/Logger.h"

using Engine::CancellationToken;
using Engine::Task;
using Engine::TaskCompletionSource;
using Game::BattleLogic::WhenAllRunnerPromise;

namespace {

// Jobs that wait on completion sources the test completes by hand.
struct Jobs {
    // Keyed by item; an entry appears when its job starts or when it is first finished. Map
    // entries do not move, so adding further jobs leaves the sources of waiting ones in place.
    std::map<int, TaskCompletionSource<>> sources;
    std::vector<int> started;

    // The returned function keeps a pointer to this object, so Jobs has to outlive the promise
    // that runs it; the tests declare it first for that reason. The function is no coroutine: the
    // start is noted and the source's task returned within the call.
    WhenAllRunnerPromise<int>::RunJob Run()
    {
        return [this](int item, CancellationToken) -> Task<> {
            started.push_back(item);
            return sources[item].GetTask();
        };
    }
    void Finish(int item) { sources[item].TrySetResult(); }
    void Fail(int item, const std::string& message)
    {
        sources[item].TrySetException(std::make_exception_ptr(std::runtime_error(message)));
    }
};

// The awaiting caller: records when it resumes and what it saw.
Task<> Await(WhenAllRunnerPromise<int>::Awaiter awaiter, std::string* outcome)
{
    // The awaiter is a parameter by value and so lives in the coroutine frame, but outcome is a
    // pointer into the test and must stay valid until the coroutine has resumed.
    try {
        co_await awaiter;
        *outcome = "done";
    } catch (const std::exception& e) {
        *outcome = std::string("failed: ") + e.what();
    }
}

} // namespace

TEST(WhenAllRunnerPromiseTest, EmptyListIsCompleteAtOnce)
{
    Jobs jobs;
    WhenAllRunnerPromise<int> promise(std::vector<int>{}, jobs.Run());
    std::string outcome;
    Await(promise.Run({}), &outcome).Forget();
    EXPECT_EQ(outcome, "done");
    EXPECT_TRUE(promise.IsCompleted());
}

TEST(WhenAllRunnerPromiseTest, ResumesWhenTheLastJobCompletes)
{
    Jobs jobs;
    WhenAllRunnerPromise<int> promise(std::vector<int>{1, 2, 3}, jobs.Run());
    std::string outcome;
    // Run starts the jobs in list order before it returns, so the list of starts can be checked
    // before anything is awaited.
    auto awaiter = promise.Run({});
    EXPECT_EQ(jobs.started, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(awaiter.Status(), WhenAllRunnerPromise<int>::AwaiterStatus::Pending);
    Await(awaiter, &outcome).Forget();
    // Finished out of order on purpose: the promise has to count completions and not watch the
    // last item of the list.
    jobs.Finish(2);
    jobs.Finish(1);
    EXPECT_EQ(outcome, "");
    jobs.Finish(3); // resumes the caller inside this call
    EXPECT_EQ(outcome, "done");
    EXPECT_EQ(awaiter.Status(), WhenAllRunnerPromise<int>::AwaiterStatus::Succeeded);
}

TEST(WhenAllRunnerPromiseTest, FirstFailureResumesWhileOthersRun)
{
    Jobs jobs;
    WhenAllRunnerPromise<int> promise(std::vector<int>{1, 2, 3}, jobs.Run());
    std::string outcome;
    auto awaiter = promise.Run({});
    Await(awaiter, &outcome).Forget();
    jobs.Finish(1);
    jobs.Fail(2, "second");
    EXPECT_EQ(outcome, "failed: second");
    EXPECT_EQ(awaiter.Status(), WhenAllRunnerPromise<int>::AwaiterStatus::Faulted);
    // The failure is kept after the awaiting coroutine has received it, so asking the awaiter
    // again throws it again.
    EXPECT_THROW(awaiter.GetResult(), std::runtime_error);
    jobs.Finish(3);                      // the continuation was consumed: nothing more happens
    EXPECT_FALSE(promise.IsCompleted()); // a failed job never counts as complete
}

TEST(WhenAllRunnerPromiseTest, FailureBeforeAwaitingIsSeenAtOnce)
{
    // The lambda has no co_return, so the exception leaves the call itself and there is no task to
    // carry it. The promise has to catch it during Run and keep it for the awaiter. The 1 is the
    // single item, not a number of jobs.
    WhenAllRunnerPromise<int> promise(1, [](int, CancellationToken) -> Task<> { throw std::logic_error("sync"); });
    std::string outcome;
    Await(promise.Run({}), &outcome).Forget();
    EXPECT_EQ(outcome, "failed: sync");
}

TEST(WhenAllRunnerPromiseTest, AddBeforeAndAfterRun)
{
    Jobs jobs;
    WhenAllRunnerPromise<int> promise(1, jobs.Run());
    promise.Add(2, {});
    EXPECT_TRUE(jobs.started.empty()); // added before Run: starts with the others
    std::string outcome;
    Await(promise.Run({}), &outcome).Forget();
    EXPECT_EQ(jobs.started, (std::vector<int>{1, 2}));
    promise.Add(3, {});
    EXPECT_EQ(jobs.started, (std::vector<int>{1, 2, 3})); // added after Run: starts at once
    jobs.Finish(1);
    jobs.Finish(2);
    // Jobs 1 and 2 were all there was when the wait began, yet it goes on: a job added after Run
    // joins the same wait.
    EXPECT_EQ(outcome, "");
    jobs.Finish(3);
    EXPECT_EQ(outcome, "done");
}

TEST(WhenAllRunnerPromiseTest, JobAddedFromInsideAJobDuringRunStartsOnce)
{
    std::vector<int> started;
    // The job needs the promise, which does not exist yet when the lambda is made; the pointer is
    // set before Run, and so before the first job can use it.
    WhenAllRunnerPromise<int>* self = nullptr;
    WhenAllRunnerPromise<int> promise(std::vector<int>{1, 2}, [&](int item, CancellationToken) -> Task<> {
        started.push_back(item);
        if (item == 1) self->Add(10, {}); // a fighter spawned during the first loop's start
        return Task<>::CompletedTask();
    });
    self = &promise;
    std::string outcome;
    Await(promise.Run({}), &outcome).Forget();
    // Item 10 starts nested inside the start of item 1, hence its place before 2, and the loop in
    // Run must not start it a second time when it gets that far.
    EXPECT_EQ(started, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(outcome, "done");
}

TEST(WhenAllRunnerPromiseTest, PassesTheTokenToEveryJob)
{
    Engine::CancellationTokenSource source;
    int cancelledSeen = 0;
    WhenAllRunnerPromise<int> promise(std::vector<int>{1, 2}, [&](int, CancellationToken token) -> Task<> {
        if (token == source.Token()) ++cancelledSeen;
        return Task<>::CompletedTask();
    });
    auto awaiter = promise.Run(source.Token());
    EXPECT_EQ(cancelledSeen, 2);
    // Both jobs return finished tasks, so the promise is complete although nobody has awaited it.
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST(WhenAllRunnerPromiseTest, SecondRunIsAFailedAssertion)
{
    Jobs jobs;
    WhenAllRunnerPromise<int> promise(std::vector<int>{}, jobs.Run());
    (void)promise.Run({});
    EXPECT_THROW((void)promise.Run({}), Game::Logger::AssertException);
}

TEST(WhenAllRunnerPromiseTest, CompletionOnAnotherThreadResumesExactlyOnce)
{
    // The simulator's worker finishes jobs while the awaiting side registers: the continuation must run once.
    for (int round = 0; round < 200; ++round) {
        Jobs jobs;
        WhenAllRunnerPromise<int> promise(std::vector<int>{1}, jobs.Run());
        // Run comes before the thread is made, so the source of item 1 is already in the map and
        // the worker looks it up without inserting.
        auto awaiter = promise.Run({});
        int resumed = 0;
        auto waiter = [](WhenAllRunnerPromise<int>::Awaiter a, int* count) -> Task<> {
            co_await a;
            ++*count;
        };
        std::thread worker([&] { jobs.Finish(1); });
        auto task = waiter(awaiter, &resumed);
        // The coroutine resumes either inside Finish on the worker or on this thread. The join
        // puts both before the read of resumed, which is why a plain int will do.
        worker.join();
        EXPECT_EQ(resumed, 1) << round;
        task.Forget();
    }
}
