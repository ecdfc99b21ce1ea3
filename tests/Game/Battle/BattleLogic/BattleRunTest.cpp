#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using TestSupport::BattleFixtures;
using TestSupport::VirtualPerformer;

namespace {

// A wait that hears no stop, as an animation on screen plays to its end: the performer drops it when it goes.
Engine::Task<> DeafWait(VirtualPerformer& performer)
{
    co_await performer.DelayAsync(60000, {}, "deaf");
}

class BattleRunTest : public ::testing::Test {
protected:
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(BattleRunTest, OneAgainstOneEndsWithTheStrongerSide)
{
    auto config =
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 12345);
    // The enemy is much weaker: it wins nothing.
    static_cast<DFighterData&>(*config->BattleRoom().EnemyTeam().front()).maxHealth = 40;
    Battle battle(config);
    VirtualPerformer performer;
    auto run = TestSupport::RunBattle(battle, performer);
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.Result, BattleResult::Win);
    EXPECT_EQ(performer.EndBattleCalls, 1);
    EXPECT_EQ(performer.EndedWith, BattleResult::Win);
    EXPECT_TRUE(performer.Errors.empty()) << performer.Errors.front();
    battle.Dispose();
}

// The owner of an on-screen battle stops and disposes it, then lets its performer go before the battle itself.
// A loop may not have ended by then: on screen an animation or a view can end a frame later than the stop. Whichever
// way the loops went, the disposal ends the fighters' states and passives while the performer still stands, so
// that nothing of the battle's release reaches the performer afterwards.
TEST_F(BattleRunTest, DisposalEndsTheFightersStatesAndPassivesBeforeThePerformerGoes)
{
    struct Case {
        const char* name;
        bool heldByADeafAction;
    };
    for (const Case c : {Case{"the loops ended at the stop", false}, Case{"a loop held past the stop", true}}) {
        SCOPED_TRACE(c.name);
        auto player = fixtures.Fighter("stander", 1, {3, 2});
        auto bull = fixtures.Fighter("stander", 11, {3, 5});
        TestSupport::AddPassive(*bull, "bandit_bull_taunt", {{"health_pct", 0.5f}});
        auto performer = std::make_unique<VirtualPerformer>();
        auto battle = std::make_unique<Battle>(fixtures.Config({player}, {bull}, 5));
        auto task = battle->Start(*performer);
        performer->Advance(500);
        CFighter& owner = *battle->GetFighter(11);
        CFighter& guarded = *battle->GetFighter(1);
        ASSERT_TRUE(owner.HasState(StateKind::taunt)) << "the passive taunts as the loop starts";
        // A timed state: its timer is the performer's too.
        ASSERT_TRUE(std::make_shared<States::Protected>(owner, guarded, 5000, 0.3f)->Apply());
        if (c.heldByADeafAction) {
            owner.ScheduleAction(
                [p = performer.get()](TargetsProvider&, Engine::CancellationToken) { return DeafWait(*p); });
            owner.BreakCurrentAction();
            performer->Advance(100);
        }

        battle->Stop();
        ASSERT_EQ(owner.HasState(StateKind::taunt), c.heldByADeafAction) << "the stop alone ends a loop that hears it";
        battle->Dispose();
        EXPECT_FALSE(owner.HasState(StateKind::taunt));
        EXPECT_FALSE(guarded.HasState(StateKind::protected_));
        for (const auto& passive : owner.Passives())
            EXPECT_TRUE(Passives::IsDispose(passive->CurrentPState)) << passive->Kind();
        EXPECT_EQ(performer->Count({"RemoveState 11 taunt"}), 1);
        EXPECT_EQ(performer->Count({"RemoveState 1 protected"}), 1);

        // The held loop ends a moment later, as a view's end resumes it on screen, and finds nothing left to end.
        ASSERT_TRUE(performer->RunUntil(task, 60000));
        EXPECT_EQ(performer->Count({"RemoveState"}), 2);
        // The performer goes first, as on screen; under the sanitizers a call of the battle's release into it would
        // be a use after free.
        task = {};
        performer.reset();
        battle.reset();
    }
}
