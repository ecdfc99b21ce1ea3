#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/FastBattleSimulation/BattlePerformerWithLogs.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/Battle/GoldenBattles.h"

namespace {

using namespace Game::BattleLogic;
using Debug::BattleLogs::BattleFighterLog;

// A recording hands a fighter's snapshot to every record made while the fighter shows the same, and makes a new
// one when it changes: a recorded battle holds fewer snapshots than records about fighters, and two records of
// one fighter in a row share one exactly when their snapshots are equal, life and busy state included. (The
// golden set checks that the records written are those of fresh snapshots, byte for byte.)
TEST(FighterSnapshotsTest, RecordsOfAFighterThatDidNotChangeShareItsSnapshot)
{
    Game::Logger::LogEnabled = false;
    const auto& golden = TestSupport::GoldenBattles().front();
    Game::FastSimulation::BattlePerformerWithLogs performer(TestSupport::GoldenTimings());
    Battle battle(TestSupport::GoldenFixtures().Config(
        {TestSupport::GoldenFixtures().Fighter(golden.Player[0], 1, {3, 1})},
        {TestSupport::GoldenFixtures().Fighter(golden.Enemy[0], 101, {3, 5})}, golden.Seed, true));
    auto task = battle.Start(performer);
    performer.Run();
    ASSERT_TRUE(task.IsCompleted());
    std::size_t records = 0;
    std::set<const Debug::BattleLogs::LFighter*> snapshots;
    std::map<int, const Debug::BattleLogs::LFighter*> previous;
    for (const auto& log : *performer.Logs()) {
        const auto* record = dynamic_cast<const BattleFighterLog*>(log.get());
        if (!record || !record->Fighter) continue;
        ++records;
        const auto* snapshot = &*record->Fighter;
        snapshots.insert(snapshot);
        auto [last, first] = previous.try_emplace(snapshot->ID, snapshot);
        if (!first) {
            const bool same = last->second->Equals(*snapshot) && last->second->LifeState == snapshot->LifeState &&
                              last->second->BusyState == snapshot->BusyState;
            EXPECT_EQ(last->second == snapshot, same) << "record " << log->LogIndex;
            last->second = snapshot;
        }
    }
    EXPECT_GT(records, 0u);
    EXPECT_LT(snapshots.size(), records);
    performer.Performer().Reset();
    Game::Logger::LogEnabled = true;
}

} // namespace

// A record without a snapshot has no fighter to hand out: reading one is the house's invalid operation.
TEST(FighterSnapshotsTest, AnEmptySnapshotRefusesItsValue)
{
    const Game::BattleLogic::Debug::BattleLogs::SharedSnapshot none;
    EXPECT_FALSE(none.has_value());
    EXPECT_THROW((void)none.value(), Game::InvalidOperationException);
}
