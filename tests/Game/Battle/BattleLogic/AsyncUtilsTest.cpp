#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/AsyncUtils.h"

using namespace Game::BattleLogic;

namespace {

enum class Before { Nothing, TaskEnded, TokenCancelled };
enum class Then { TaskEnds, TaskFails, TokenCancelled };

struct WaitCase {
    const char* name;
    Before before;
    Then then;
    // What the wait answers: "task" (true) or "cancelled" (false); empty while it waits.
    const char* atStart;
    const char* atEnd;
};

// Tells what the wait answered, in the awaiting routine's frame or from a task of its own.
Engine::Task<> Await(Engine::Task<int> task, Engine::CancellationToken token, bool inItsOwnTask, std::string* outcome)
{
    const bool taskFirst = inItsOwnTask ? co_await WaitOrCancelled(std::move(task), token)
                                        : co_await TaskOrCancellation<int>(std::move(task), token);
    *outcome = taskFirst ? "task" : "cancelled";
}

} // namespace

// Whichever comes first answers, at once when it came before the wait; what comes second changes nothing, and a
// failed task counts as ended without its failure reaching the waiter.
TEST(AsyncUtilsTest, AWaitAnswersWhicheverOfTheTaskAndTheCancellationComesFirst)
{
    const WaitCase cases[] = {
        {"the task ended before", Before::TaskEnded, Then::TokenCancelled, "task", "task"},
        {"the token cancelled before", Before::TokenCancelled, Then::TaskEnds, "cancelled", "cancelled"},
        {"the task ends first", Before::Nothing, Then::TaskEnds, "", "task"},
        {"the task fails first", Before::Nothing, Then::TaskFails, "", "task"},
        {"the token is cancelled first", Before::Nothing, Then::TokenCancelled, "", "cancelled"},
    };
    for (const WaitCase& c : cases)
        for (const bool inItsOwnTask : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inItsOwnTask ? ", in a task of its own" : ", in place"));
            Engine::TaskCompletionSource<int> task;
            Engine::CancellationTokenSource source;
            if (c.before == Before::TaskEnded) task.TrySetResult(1);
            if (c.before == Before::TokenCancelled) source.Cancel();
            std::string outcome;
            Await(task.GetTask(), source.Token(), inItsOwnTask, &outcome).Forget();
            EXPECT_EQ(outcome, c.atStart);
            switch (c.then) {
            case Then::TaskEnds:
                task.TrySetResult(2);
                break;
            case Then::TaskFails:
                task.TrySetException(std::make_exception_ptr(std::runtime_error("gone")));
                break;
            case Then::TokenCancelled:
                source.Cancel();
                break;
            }
            EXPECT_EQ(outcome, c.atEnd);
            // The second of the two, after the answer.
            source.Cancel();
            task.TrySetResult(3);
            EXPECT_EQ(outcome, c.atEnd);
        }
}
