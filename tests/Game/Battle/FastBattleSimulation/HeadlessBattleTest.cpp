#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::FastSimulation;

namespace {

class HeadlessBattleTest : public ::testing::Test {
protected:
    TestSupport::ShippedFighterPositions positions;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(HeadlessBattleTest, AFiveAgainstFiveRunsToItsResultInsideOneRun)
{
    Simulator simulator(true);
    BattlePerfomer performer(simulator, TestSupport::ProjectDataContainer());
    Battle battle(TestSupport::RosterConfig(TestSupport::DefaultPlayerKinds(), TestSupport::DefaultEnemyKinds(), 7));
    auto task = battle.Start(performer);
    simulator.Run();
    ASSERT_TRUE(task.IsCompleted());
    const BattleResult result = task.GetResult();
    EXPECT_TRUE(result == BattleResult::Win || result == BattleResult::Loose);
    EXPECT_GT(simulator.CurrentTime(), 5000);
    EXPECT_EQ(simulator.TicksLog()->size(), static_cast<std::size_t>(simulator.Ticks()));
    EXPECT_EQ(simulator.ProjectilesCount(), 0u);
    performer.Reset();
}
