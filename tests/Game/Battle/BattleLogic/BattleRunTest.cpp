#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using TestSupport::BattleFixtures;
using TestSupport::VirtualPerformer;

namespace {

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
