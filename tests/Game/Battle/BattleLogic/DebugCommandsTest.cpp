/*
 * Checks how debug commands reach a fighter: first through the mailbox alone, then through a queue
 * made from it, and last in a whole battle run in debug mode. The first two tests work on a
 * DebugFighterCommands by hand. The Receive coroutine writes into locals of the test, so each
 * expectation can read the outcome right after the call that should cause it, without moving a
 * clock. The last test sends its commands through the virtual performer, which must be advanced
 * before their effects can be read.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::BattleLogic::Debug;
using Game::Position;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// Awaits one command and keeps it.
Engine::Task<> Receive(DebugFighterCommands& commands, Engine::CancellationToken token,
                       std::shared_ptr<BattleDebugCommand>& received, bool& done)
{
    // A cancelled wait gives null here and does not throw; with an exception the next line would
    // not run and done would stay false.
    received = co_await commands.Wait(token);
    done = true;
}

class DebugCommandsTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so captured log lines cannot leak
    // from one test into another.
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(DebugCommandsTest, TheMailboxHoldsOneCommandAndEndsEmptyOnCancellation)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5));
    auto commands = std::make_shared<DebugFighterCommands>(b.Fighter(1));
    auto first = std::make_shared<RefillEnduranceCommand>(1);
    commands->DoCommand(first);
    commands->DoCommand(std::make_shared<SwitchDebugCommand>(1)); // dropped: the first is still untaken
    std::shared_ptr<BattleDebugCommand> received;
    bool done = false;
    // The command is already in the mailbox, so the coroutine runs to its end inside this call.
    auto wait = Receive(*commands, {}, received, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(received, first);

    Engine::CancellationTokenSource source;
    done = false;
    // The variable received still holds the first command here, so the null found later must have
    // been written by the cancelled wait.
    auto cancelled = Receive(*commands, source.Token(), received, done);
    EXPECT_FALSE(done);
    source.Cancel();
    EXPECT_TRUE(done);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(commands->GetStatus(), DebugFighterCommands::Status::Pending) << "ready for the next wait";
}

TEST_F(DebugCommandsTest, TheDebugQueueAlwaysHasTheDefaultAndAnEntryEndsAPendingWait)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5));
    auto commands = std::make_shared<DebugFighterCommands>(b.Fighter(1));
    Internal::MyQueue<int> from(3);
    from.Enqueue(7);
    auto queue = commands->CreateDebugQueue<int>(from, -1);
    // The entry is moved, not shared: the source is left empty, and the new queue counts 2, the 7
    // and the default -1.
    EXPECT_EQ(from.Count(), 0);
    EXPECT_EQ(queue->Count(), 2);
    EXPECT_EQ(queue->Dequeue(), 7);
    EXPECT_EQ(queue->Count(), 1);
    EXPECT_EQ(queue->Dequeue(), -1);
    // Taking the default does not use it up; a second Dequeue gives -1 again.
    EXPECT_EQ(queue->Dequeue(), -1);

    // Starts out non-null, so the null checked below proves that the wait ended without a command.
    std::shared_ptr<BattleDebugCommand> received = std::make_shared<SwitchDebugCommand>(1);
    bool done = false;
    auto wait = Receive(*commands, {}, received, done);
    queue->Enqueue(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(queue->Dequeue(), 3);
}

TEST_F(DebugCommandsTest, ManualFightersFollowTheirCommandsUntilSwitchedBack)
{
    auto data = fixtures.Fighter("wanderer_ult", 1, {3, 1});
    auto config = fixtures.Config({data}, {fixtures.Fighter("enemy_melee", 2, {3, 5})}, 5);
    Battle battle(config);
    TestSupport::VirtualPerformer performer;
    auto task = battle.StartDebug(performer, true);
    performer.Advance(2000);
    CFighter& fighter = *battle.GetFighter(1);
    EXPECT_TRUE(fighter.DebugMode());
    EXPECT_EQ(fighter.Ultimates()[0]->CooldownFrozenCounter(), 1);
    EXPECT_FALSE(performer.Contains({"Move"})) << "manual fighters wait for commands";
    EXPECT_FALSE(performer.Contains({"Shoot"}));

    performer.Send(std::make_shared<MoveCommand>(1, Position{3, 3}));
    performer.Advance(500);
    EXPECT_EQ(fighter.HexPosition(), (Position{3, 3}));
    EXPECT_TRUE(performer.Contains({"Idle 1"}));
    // An unknown kind is only logged; the command sent after it still has to work.
    performer.Send(std::make_shared<DoAbilityCommand>(1, "no_such_kind"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Bad ability kind no_such_kind"));
    performer.Send(std::make_shared<DoAbilityCommand>(1, "random_movement"));
    performer.Advance(3000);
    EXPECT_TRUE(performer.Contains({"Message 1 7 ab_random_movement"}));
    // The clock has moved 5500 ms by now (2000, 500 and 3000).
    EXPECT_EQ(fighter.Ultimates()[0]->CurrentCooldown(), 1000)
        << "a commanded ultimate leaves the frozen cooldown alone";

    // The same command type that hands control over takes it back, one fighter at a time, which
    // also releases the single freeze counted at the start.
    performer.Send(std::make_shared<SwitchDebugCommand>(1));
    performer.Send(std::make_shared<SwitchDebugCommand>(2));
    performer.Advance(100);
    EXPECT_FALSE(fighter.DebugMode());
    EXPECT_EQ(fighter.Ultimates()[0]->CooldownFrozenCounter(), 0);
    EXPECT_FALSE(battle.GetFighter(2)->DebugMode());
    performer.Advance(3000);
    EXPECT_TRUE(performer.Contains({"Shoot 1"})) << "automatic again";

    battle.FinishDebug();
    // A fatal check, because the result read next exists only once the task has completed.
    ASSERT_TRUE(performer.RunUntil(task, 10000));
    EXPECT_EQ(task.GetResult(), BattleResult::Win);
    EXPECT_EQ(performer.EndBattleCalls, 1);
    battle.Dispose();
}
