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

// Every pet of the roster with its own abilities, in two 5v5s: each fights to a result headless, and the
// replay of its dump finds no difference.
TEST_F(HeadlessBattleTest, EveryPetFightsHeadlessAndItsReplayMatches)
{
    using Kinds = std::vector<std::string>;
    const std::vector<std::pair<Kinds, Kinds>> battles{
        {{"un_armadillo", "un_bear", "un_cat", "un_razor", "un_vampire"},
         {"un_electro", "un_pyromancer", "un_dog", "un_wolf", "un_naga"}},
        {{"un_boom_boom", "un_filin", "un_medic", "un_sniper", "un_insectoid"},
         {"un_stingray", "un_bear", "un_cat", "un_wolf", "un_dog"}}};
    for (const auto& [players, enemies] : battles) {
        auto recorded = TestSupport::RecordBattle(players, enemies, 5);
        ASSERT_TRUE(recorded.Task.IsCompleted()) << players.front();
        const BattleResult result = recorded.Task.GetResult();
        EXPECT_TRUE(result == BattleResult::Win || result == BattleResult::Loose) << players.front();
        const auto replay = TestSupport::ReplayDump(recorded.Dump->Serialize());
        EXPECT_EQ(replay.Differences, 0) << players.front();
        EXPECT_EQ(replay.Battle->Result(), recorded.Battle->Result()) << players.front();
    }
}
