// A wait for a task or a token ends with whichever comes first, inside the call that brings it, and hears nothing of
// the other afterwards, awaited in place or as a task of its own. Its frame, which holds what the token's registration
// completes, may end inside the token's cancellation (the address sanitizer of the debug build watches the frame's
// pooled block).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/AsyncUtils.h"

using namespace Game::BattleLogic;

namespace {

// What happens to the awaited task and to the token: the task completes, the task's source is dropped unfinished
// (its waiters see a failure), or the token is cancelled.
enum class Step { Complete, Abandon, Cancel };

struct RaceCase {
    std::string name;
    bool cancellable;
    std::vector<Step> before; // before the wait begins
    std::vector<Step> after;  // once it waits, in turn
    // The step of `after` inside which the wait ends (0: it ends at once), and what it ends with.
    std::size_t endsAt;
    std::string result;
};

Engine::Task<> Race(Engine::Task<int> task, Engine::CancellationToken token, bool inItsOwnTask,
                    std::vector<std::string>& journal)
{
    const bool taskFirst = inItsOwnTask ? co_await WaitOrCancelled(std::move(task), std::move(token))
                                        : co_await TaskOrCancellation<int>(std::move(task), token);
    journal.push_back(taskFirst ? "task" : "token");
}

class WaitOrCancelledTest : public ::testing::TestWithParam<RaceCase> {
protected:
    void Apply(Step step)
    {
        switch (step) {
        case Step::Complete:
            source->TrySetResult(7);
            break;
        case Step::Abandon:
            source.reset();
            break;
        case Step::Cancel:
            cancellation->Cancel();
            break;
        }
    }

    std::optional<Engine::TaskCompletionSource<int>> source{std::in_place};
    std::optional<Engine::CancellationTokenSource> cancellation{std::in_place};
};

} // namespace

TEST_P(WaitOrCancelledTest, EndsWithWhicheverComesFirstInsideItsCall)
{
    const RaceCase& c = GetParam();
    for (const bool inItsOwnTask : {false, true}) {
        SCOPED_TRACE(inItsOwnTask ? "in a task of its own" : "in place");
        source.emplace();
        cancellation.emplace();
        Engine::Task<int> task = source->GetTask();
        for (const Step step : c.before) Apply(step);
        std::vector<std::string> journal;
        const Engine::Task<> race =
            Race(std::move(task), c.cancellable ? cancellation->Token() : Engine::CancellationToken::None(),
                 inItsOwnTask, journal);
        const std::vector<std::string> ended{c.result};
        EXPECT_EQ(journal, c.endsAt == 0 ? ended : std::vector<std::string>{});
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            Apply(c.after[i]);
            EXPECT_EQ(journal, i + 1 >= c.endsAt ? ended : std::vector<std::string>{}) << "after step " << i + 1;
        }
        EXPECT_TRUE(race.IsCompleted());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Races, WaitOrCancelledTest,
    ::testing::Values(RaceCase{"TaskFirst", true, {}, {Step::Complete, Step::Cancel}, 1, "task"},
                      RaceCase{"TokenFirst", true, {}, {Step::Cancel, Step::Complete}, 1, "token"},
                      RaceCase{"TokenFirstThenTheTaskIsAbandoned", true, {}, {Step::Cancel, Step::Abandon}, 1, "token"},
                      RaceCase{"AbandonedTaskCountsAsEnded", true, {}, {Step::Abandon, Step::Cancel}, 1, "task"},
                      RaceCase{"TaskDoneBefore", true, {Step::Complete}, {Step::Cancel}, 0, "task"},
                      RaceCase{"TokenCancelledBefore", true, {Step::Cancel}, {Step::Complete}, 0, "token"},
                      RaceCase{"TokenThatCannotBeCancelled", false, {}, {Step::Cancel, Step::Complete}, 2, "task"}),
    [](const ::testing::TestParamInfo<RaceCase>& info) { return info.param.name; });

TEST(WhenCancelledTest, EndsInsideTheCancellationOrAtOnceForATokenAlreadyCancelled)
{
    Engine::CancellationTokenSource later;
    const Engine::Task<> waiting = WhenCancelled(later.Token());
    EXPECT_FALSE(waiting.IsCompleted());
    later.Cancel();
    EXPECT_TRUE(waiting.IsCompleted());

    Engine::CancellationTokenSource before;
    before.Cancel();
    EXPECT_TRUE(WhenCancelled(before.Token()).IsCompleted());
}
