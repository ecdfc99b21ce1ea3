// The result of a battle is fixed 500 ms after the death that decided it. A side that gets a fighter back in
// between (a summon that joins it, a resurrection) is no longer beaten: the pending result is dropped and the
// battle goes on until a death decides it again.
#include <gtest/gtest.h>

#include <string>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

using namespace Game::BattleLogic;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;
using TestSupport::VirtualPerformer;

namespace {

// A summon of the fallen fighter (as a lizard that lands after its summoner died), a fighter spawned for the
// side with no summoner, or the fallen fighter resurrected.
enum class ComeBack { SummonJoins, SpawnJoins, Resurrection };

struct PendingCase {
    std::string name;
    ComeBack comeBack;
    // Battle time from the player's only fighter's death to the start of the come-back (negative: before it).
    int startAfterDeathMs;
    // How long the come-back's "resurrect" animation takes.
    int animationMs;
    // Whether the battle is still running once the pending result would have been due.
    bool goesOn;
};

class PendingResultTest : public ::testing::TestWithParam<PendingCase> {
protected:
    std::unique_ptr<PreparedBattle> Duel(int animationMs)
    {
        VirtualPerformer::Timings timings;
        timings.Animations["resurrect"] = animationMs;
        // The enemy stands far off and out of reach for the whole test: only the deaths the test makes count.
        auto config =
            fixtures.Config({fixtures.Fighter("melee", 1, {1, 0})}, {fixtures.Fighter("enemy_melee", 2, {5, 6})}, 5);
        return std::make_unique<PreparedBattle>(config, timings);
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

TEST_P(PendingResultTest, ASideThatGetsAFighterBackBeforeTheResultIsDueFightsOn)
{
    const PendingCase& c = GetParam();
    auto b = Duel(c.animationMs);
    b->StartLoops();
    CFighter& player = b->Fighter(1);
    std::shared_ptr<CFighter> summon;
    const auto startComeBack = [&] {
        if (c.comeBack != ComeBack::Resurrection) {
            summon = b->Battle->SpawnFighter(player, "sm_wanderer", 1, std::nullopt, std::nullopt, std::nullopt,
                                             std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                             c.comeBack == ComeBack::SummonJoins);
            ASSERT_TRUE(summon);
            b->Battle->SpawnedFighterStart(summon, b->Battle->StopToken()).Forget();
        } else {
            player.Resurrect(50);
        }
    };
    if (c.startAfterDeathMs < 0) {
        startComeBack();
        b->Performer.Advance(-c.startAfterDeathMs);
    }
    player.Kill();
    b->Performer.Advance(10);
    ASSERT_EQ(player.LState(), CFighter::LifeState::Died);
    if (c.startAfterDeathMs >= 0) {
        b->Performer.Advance(c.startAfterDeathMs);
        startComeBack();
    }
    b->Performer.Advance(1500);

    EXPECT_TRUE(b->Performer.Errors.empty());
    for (const auto& record : logs.records)
        EXPECT_EQ(record.message.find("has no results now"), std::string::npos) << record.message;
    if (!c.goesOn) {
        ASSERT_TRUE(b->Task.IsCompleted());
        EXPECT_EQ(b->Task.GetResult(), BattleResult::Loose);
        return;
    }
    ASSERT_FALSE(b->Task.IsCompleted());
    EXPECT_EQ(b->Performer.EndBattleCalls, 0);
    EXPECT_EQ(b->Battle->State(), Battle::BattleState::Active);
    // The fighter that came back dies in its turn, and that death decides the battle.
    CFighter& last = summon ? *summon : player;
    ASSERT_EQ(last.LState(), CFighter::LifeState::Alive);
    EXPECT_EQ(&last.GetTeam(), &b->Battle->PlayerTeam());
    last.Kill();
    ASSERT_TRUE(b->RunToEnd(5000));
    EXPECT_EQ(b->Task.GetResult(), BattleResult::Loose);
    EXPECT_EQ(b->Performer.EndBattleCalls, 1);
}

const PendingCase pendingCases[] = {
    {"spawned fighter joins before the deciding death", ComeBack::SpawnJoins, -400, 300, true},
    {"summon joins while the result is pending", ComeBack::SummonJoins, 0, 300, true},
    {"summon appears late in the pending time", ComeBack::SummonJoins, 300, 100, true},
    {"summon joins after the result is fixed", ComeBack::SummonJoins, 0, 800, false},
    {"spawned fighter joins while the result is pending", ComeBack::SpawnJoins, 200, 200, true},
    {"resurrection while the result is pending", ComeBack::Resurrection, 100, 300, true},
};

INSTANTIATE_TEST_SUITE_P(Timings, PendingResultTest, testing::ValuesIn(pendingCases), TestSupport::NamedCase());

} // namespace
