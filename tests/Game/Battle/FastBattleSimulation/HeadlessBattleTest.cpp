#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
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

// A balance series counts a fighter's uses by its abilities' own counts instead of listening: they must be the
// executions a listener hears end, whether anybody listens or not.
TEST_F(HeadlessBattleTest, AnAbilityCountsTheExecutionsThatEndAsTheirListenersHearThem)
{
    Simulator simulator(true);
    BattlePerfomer performer(simulator, TestSupport::ProjectDataContainer());
    int ultimatesUsed = 0;
    for (const int seed : {1, 7, 23}) {
        Battle battle(
            TestSupport::RosterConfig(TestSupport::DefaultPlayerKinds(), TestSupport::DefaultEnemyKinds(), seed));
        std::map<const Ability*, int> heard;
        std::vector<const CFighter*> listened;
        std::vector<Engine::Subscription> subscriptions;
        // Only the player side listens: the enemies' abilities skip their records and count all the same.
        for (const auto& fighter : battle.PlayerTeam().Fighters()) listened.push_back(fighter.get());
        for (const auto& fighter : battle.PlayerTeam().Fighters())
            subscriptions.push_back(
                fighter->OnAbilityExecuting().Subscribe([&heard](const AbilityExecutingEventArgs& e) {
                    if (e.When == AbilityExecutingEventArgs::Phase::After) ++heard[e.Ability];
                }));
        auto task = battle.Start(performer);
        simulator.Run();
        ASSERT_TRUE(task.IsCompleted());
        for (const auto& fighter : battle.Fighters()) {
            if (fighter->IsSummoned()) continue;
            const bool isListened = std::find(listened.begin(), listened.end(), fighter.get()) != listened.end();
            EXPECT_GT(fighter->DefaultAbility().EndedExecutions(), 0) << fighter->Identificator();
            if (isListened) {
                EXPECT_EQ(fighter->DefaultAbility().EndedExecutions(), heard[&fighter->DefaultAbility()]);
            }
            for (const auto& ultimate : fighter->Ultimates()) {
                ultimatesUsed += ultimate->EndedExecutions();
                if (isListened) {
                    EXPECT_EQ(ultimate->EndedExecutions(), heard[ultimate.get()]) << ultimate->Kind();
                }
            }
        }
        for (auto& subscription : subscriptions) subscription.Dispose();
        performer.Reset();
    }
    EXPECT_GT(ultimatesUsed, 0);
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

// A battle of a series fought again from its seed on a performer and fighters' data of its own ends exactly as it
// ended on the series' performer, reused and reset between battles, with the series' kept copies of the data:
// nothing of an earlier battle reaches a later one.
TEST_F(HeadlessBattleTest, ABattleFoughtAgainOnAFreshPerformerEndsAsInTheSeries)
{
    struct End {
        BattleResult result;
        std::int64_t time;
        std::int64_t ticks;
        std::size_t draws;
        bool operator==(const End&) const = default;
    };
    const auto fight = [](BattlePerfomer& performer, Simulator& simulator, std::shared_ptr<BattleConfig> config) {
        Battle battle(std::move(config));
        auto task = battle.Start(performer);
        simulator.Run();
        const End end{task.GetResult(), simulator.CurrentTime(), simulator.Ticks(),
                      battle.Random().RandomCalls().Count()};
        performer.Reset();
        return end;
    };
    std::vector<std::string> pets;
    for (const auto& kind : TestSupport::ProjectRoster().Kinds())
        if (kind.rfind("un_", 0) == 0) pets.push_back(kind);
    ASSERT_GE(pets.size(), 10u);
    std::mt19937 draws(7);
    const auto team = [&] {
        std::vector<std::string> kinds = pets;
        std::shuffle(kinds.begin(), kinds.end(), draws);
        kinds.resize(5);
        return kinds;
    };
    Simulator seriesSimulator(true);
    BattlePerfomer series(seriesSimulator, TestSupport::ProjectDataContainer());
    TestSupport::RosterSeries kept;
    for (int battle = 0; battle < 12; ++battle) {
        const auto players = team();
        const auto enemies = team();
        const int seed = static_cast<int>(draws() >> 1);
        const End inSeries = fight(series, seriesSimulator, kept.Config(players, enemies, seed));
        Simulator simulator(true);
        BattlePerfomer fresh(simulator, TestSupport::ProjectDataContainer());
        const End again = fight(fresh, simulator, TestSupport::RosterConfig(players, enemies, seed));
        EXPECT_TRUE(again == inSeries) << "battle " << battle << " seed " << seed << ": time " << inSeries.time << " / "
                                       << again.time << ", draws " << inSeries.draws << " / " << again.draws;
    }
}

// The kept copies serve one battle at a time: a configuration made while an earlier one still holds a fighter's
// data would move that fighter under the earlier battle.
TEST_F(HeadlessBattleTest, ASeriesRefusesDataThatAnEarlierBattleStillHolds)
{
    TestSupport::RosterSeries kept;
    auto first = kept.Config({"un_bear", "un_sniper"}, {"en_bandit_melee", "en_bat"}, 1);
    EXPECT_THROW(kept.Config({"un_wolf", "un_sniper"}, {"un_naga"}, 2), std::logic_error);
    first.reset();
    auto second = kept.Config({"un_bear", "un_sniper"}, {"en_bandit_melee", "en_bat"}, 3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->BattleRoom().PlayerTeam().size(), 2u);
}

// Every configuration of a series numbers its monsters from 1000 on, as a configuration of its own does, and reads
// the roster's own state configurations.
TEST_F(HeadlessBattleTest, ASeriesNumbersEachBattlesMonstersAnew)
{
    TestSupport::RosterSeries kept;
    const auto& states = TestSupport::ProjectRoster().States();
    ASSERT_FALSE(states.empty());
    const auto& [stateKind, stateConfig] = *states.begin();
    for (int battle = 1; battle <= 2; ++battle) {
        auto config = kept.Config({"un_bear"}, {"en_bat"}, battle);
        const auto first = config->GetMonsterData("en_bat", 3, 40, Game::Position(2, 3));
        const auto second = config->GetMonsterData("un_wolf", 1, std::nullopt, std::nullopt);
        EXPECT_EQ(first->ID(), 1000) << "battle " << battle;
        EXPECT_EQ(second->ID(), 1001) << "battle " << battle;
        EXPECT_EQ(first->Kind(), "en_bat");
        EXPECT_EQ(first->Level(), 3);
        EXPECT_EQ(first->Health(), 40);
        EXPECT_EQ(first->HexPosition(), Game::Position(2, 3));
        EXPECT_EQ(second->Health(), std::nullopt);
        EXPECT_EQ(config->GetStateConfig(stateKind), stateConfig);
    }
}

// A battle's room gives its two team lists back when it goes: the next configuration's lists keep their room.
TEST_F(HeadlessBattleTest, ARoomHandsItsTeamListsToTheNextBattle)
{
    using Kept = KeptBuffers<std::shared_ptr<IFighterData>>;
    TestSupport::RosterSeries kept;
    kept.Config({"un_bear", "un_sniper", "un_wolf"}, {"en_bat"}, 1).reset();
    const std::size_t before = Kept::Count();
    ASSERT_GE(before, 2u);
    auto config = kept.Config({"un_bear", "un_sniper", "un_wolf"}, {"en_bat"}, 2);
    EXPECT_EQ(Kept::Count(), before - 2);
    config.reset();
    EXPECT_EQ(Kept::Count(), before);
    BattleConfig::Team list = BattleConfig::KeptTeam(1);
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 1u);
}

// The longest battle of the roster's default series: a lizard summon and one pet trade blows for half an hour
// of battle time, the battle is decided by the last death and its result fixed 500 ms later. Recorded and
// replayed, it ends the same, with no difference and no failure on the way.
TEST_F(HeadlessBattleTest, AHalfHourBattleReplaysToTheSameEnd)
{
    auto recorded =
        TestSupport::RecordBattle({"un_stingray", "un_dog", "un_sniper", "un_naga", "un_boom_boom"},
                                  {"un_insectoid", "un_filin", "un_wolf", "un_pyromancer", "un_vampire"}, 778068048);
    ASSERT_TRUE(recorded.Task.IsCompleted());
    EXPECT_EQ(recorded.Task.GetResult(), BattleResult::Loose);
    ASSERT_GT(recorded.Performer->Time(), 30 * 60 * 1000);
    const auto replay = TestSupport::ReplayDump(recorded.Dump->Serialize());
    EXPECT_EQ(replay.Differences, 0);
    EXPECT_EQ(replay.Battle->Result(), BattleResult::Loose);
    EXPECT_EQ(replay.Performer->Time(), recorded.Performer->Time());
    EXPECT_EQ(replay.Battle->Random().RandomCalls().Count(), recorded.Battle->Random().RandomCalls().Count());
    for (const auto& record : logs.records)
        EXPECT_EQ(record.message.find("has no results now"), std::string::npos) << record.message;
}
