/*
 * Checks finer points of a fighter and what belongs to it: chance draws, waits that pause,
 * endurance recovery, the idle cycle, summons, passives and the board. Each test builds its own
 * small battle and either calls the fighter directly or starts the loops, with time moving only
 * when the virtual clock is advanced. That clock steps by 10 ms, so a deadline is tested by
 * stopping 10 ms short of it and then taking the last step. Two small classes stand in for real
 * content: a passive that fails when forced to let go, and an ability with two known variants.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

class ThrowingPassive final : public Passives::PassiveState {
public:
    using PassiveState::PassiveState;
    int activations = 0;

protected:
    void OnActivate() override { ++activations; }
    // Throws only when forced, so a plain Deactivate(false) goes through and the failure is kept
    // for Finalise.
    void OnDeactivate(bool force) override
    {
        if (force) throw std::runtime_error("cannot let go");
    }
};

// Reaches the protected variant choice of a basic attack.
class VariantProbe final : public DefaultAbility {
public:
    using DefaultAbility::DefaultAbility;
    bool IsMelee() const override { return true; }

protected:
    const std::vector<std::string>& AttackVariances() const override
    {
        // Static, because the method returns a reference that has to stay valid after the call.
        static const std::vector<std::string> variances{"first", "second"};
        return variances;
    }
    // Attack and DoTargeting are plain stubs; the test asks the probe for nothing but its variant.
    Engine::Task<bool> Attack(CFighter&, Engine::CancellationToken) override { co_return true; }
    TargetChoice DoTargeting(ITargetsProvider&, const Engine::CancellationToken&) override { return nullptr; }
};

class FighterDetailsTest : public ::testing::Test {
protected:
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(FighterDetailsTest, AStateChanceFailsOrHoldsOnOneDraw)
{
    // Equal intelligence: probability 0.3 is the chance.
    const int fails = TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.3; }, 1);
    // The bound itself belongs to failure: a draw of exactly 0.3 does not hold.
    const int holds = TestSupport::SeedWhere([](const auto& d) { return d[0] < 0.3; }, 1);
    for (auto [seed, expected] : {std::pair{fails, false}, std::pair{holds, true}}) {
        PreparedBattle b(fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})},
                                         {fixtures.Fighter("enemy_melee", 2, {3, 3})}, seed));
        // The seeds are chosen by draw 0, so the try must be the first draw of the battle. A draw
        // added while the battle is prepared would shift it.
        EXPECT_EQ(b.Fighter(1).CanApplyState(b.Fighter(2), 0.3f), expected);
    }
}

TEST_F(FighterDetailsTest, TheAttackVariantIsTheFirstBelowSixTenths)
{
    auto data = std::make_shared<DAbilityData>();
    data->kind = "probe";
    data->abilityType = AbilityType::Melee;
    // With two variants, a draw of 0.59 takes the first one and a draw of 0.6 already takes the
    // second.
    const int first = TestSupport::SeedWhere([](const auto& d) { return d[0] < 0.6; }, 1);
    const int second = TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.6; }, 1);
    for (auto [seed, expected] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
        PreparedBattle b(fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})},
                                         {fixtures.Fighter("enemy_melee", 2, {3, 3})}, seed));
        VariantProbe probe(data, b.Fighter(1));
        EXPECT_EQ(probe.GetAttackVariant(), expected);
    }
}

TEST_F(FighterDetailsTest, WaitsPauseWithTheFighterAndPausesAreCounted)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("stander", 1, {3, 2})}, {fixtures.Fighter("stander", 2, {3, 5})}, 5));
    CFighter& fighter = b.Fighter(1);
    auto wait = fighter.Wait(1000, {});
    b.Performer.Advance(500);
    fighter.Pause();
    fighter.Pause();
    EXPECT_TRUE(b.Performer.IsFighterPaused(1));
    fighter.Resume();
    EXPECT_TRUE(b.Performer.IsFighterPaused(1)) << "two pauses need two resumes";
    // These 2000 ms must not count: one pause is still open, so the wait keeps the 500 ms it had
    // left.
    b.Performer.Advance(2000);
    EXPECT_FALSE(wait.IsCompleted());
    fighter.Resume();
    // 500 ms before the pause and 490 after it make 990, one clock step short of 1000.
    b.Performer.Advance(490);
    EXPECT_FALSE(wait.IsCompleted());
    b.Performer.Advance(10);
    ASSERT_TRUE(wait.IsCompleted());
    // True means that the wait ran its full time; a cancelled one gives false.
    EXPECT_TRUE(wait.GetResult());
}

TEST_F(FighterDetailsTest, APauseHoldsOnlyTheWaitsStillRunning)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("stander", 1, {3, 2})}, {fixtures.Fighter("stander", 2, {3, 5})}, 5));
    CFighter& fighter = b.Fighter(1);
    Engine::CancellationTokenSource cancelled;
    // Cancelled before the wait begins, so that wait is complete at once, with false, and never
    // runs a timer.
    cancelled.Cancel();
    auto longest = fighter.Wait(1000, {});
    auto stopped = fighter.Wait(1000, cancelled.Token());
    auto ended = fighter.Wait(300, {});
    auto middle = fighter.Wait(600, {});
    {
        // Dropped unread while its timer runs: it leaves the fighter's waits.
        auto dropped = fighter.Wait(800, {});
    }
    ASSERT_TRUE(stopped.IsCompleted());
    EXPECT_FALSE(stopped.GetResult());
    b.Performer.Advance(300);
    ASSERT_TRUE(ended.IsCompleted()) << "ended, not read yet, when the fighter pauses";
    // At 300 ms (the clock steps by 10): the longest has 700 ms left, the middle one 300; the ended and stopped ones
    // are passed over.
    fighter.Pause();
    // Read only after the pause: a wait that had already ended keeps its result and is not started
    // again by Resume.
    EXPECT_TRUE(ended.GetResult());
    // Longer than either of the remaining times, so a timer that ignored the pause would end here.
    b.Performer.Advance(1000);
    EXPECT_FALSE(middle.IsCompleted());
    fighter.Resume();
    // The middle wait had 300 ms left when the fighter paused, so 290 ms are not enough and the
    // next 10 end it.
    b.Performer.Advance(290);
    EXPECT_FALSE(middle.IsCompleted());
    b.Performer.Advance(10);
    ASSERT_TRUE(middle.IsCompleted());
    EXPECT_TRUE(middle.GetResult());
    // Of its 700 ms the longest wait has used 300 since Resume, which leaves 400: 390 here and 10
    // below.
    b.Performer.Advance(390);
    EXPECT_FALSE(longest.IsCompleted());
    b.Performer.Advance(10);
    ASSERT_TRUE(longest.IsCompleted());
    EXPECT_TRUE(longest.GetResult());
}

TEST_F(FighterDetailsTest, AutomaticRecoveryStopsWhileRestingPausedOrDead)
{
    auto data = fixtures.Fighter("stander", 1, {3, 2});
    data->endurance = 50;
    data->enduranceRefillTime = 1000;
    data->enduranceAutoRecovery = 5;
    PreparedBattle b(fixtures.Config({data}, {fixtures.Fighter("stander", 2, {3, 5})}, 5));
    CFighter& fighter = b.Fighter(1);
    // Leaves 10 of 50, far enough from the maximum that no step of recovery is cut short: one
    // second adds 5 and gives 15.
    fighter.DecEndurance(40);
    b.StartLoops();
    b.Performer.Advance(1000);
    EXPECT_EQ(fighter.Endurance(), 15);
    fighter.Pause();
    b.Performer.Advance(1000);
    EXPECT_EQ(fighter.Endurance(), 15);
    fighter.Resume();
    auto rest = std::make_shared<States::RefillEndurance>(fighter);
    // Resting suspends the automatic recovery, so the second that follows adds nothing. Once the
    // rest is cancelled, recovery goes on from 15 to 20.
    rest->Apply();
    b.Performer.Advance(1000);
    EXPECT_EQ(fighter.Endurance(), 15);
    rest->Cancel();
    b.Performer.Advance(1000);
    EXPECT_EQ(fighter.Endurance(), 20);
}

TEST_F(FighterDetailsTest, ADoNothingFighterWaitsItsShortestCooldown)
{
    auto data = fixtures.Fighter("stander", 1, {3, 2});
    // The longer cooldown is listed first, so a fighter that simply took the first one would wait
    // 4000 ms and fail the times below.
    for (int cooldown : {4000, 2500}) {
        auto ultimate = std::make_shared<DAbilityData>();
        ultimate->kind = "never_applies";
        ultimate->level = 1;
        ultimate->abilityType = AbilityType::Range;
        ultimate->cooldown = cooldown;
        data->abilities.push_back(ultimate);
    }
    PreparedBattle b(fixtures.Config({data}, {fixtures.Fighter("stander", 2, {3, 5})}, 5));
    b.StartLoops();
    // Just far enough for the third cycle: journal times are 400 ms ahead once the loops have
    // started, so 5100 ms reach 5500. The next cycle would come at 8000.
    b.Performer.Advance(5100);
    // Turned at its activation, then once per cycle: 500, 3000, 5500.
    EXPECT_EQ(b.Performer.Count({"LookToHex 1"}), 4);
    EXPECT_TRUE(b.Performer.Contains({"3000 LookToHex 1"}));
    EXPECT_TRUE(b.Performer.Contains({"5500 LookToHex 1"}));
}

TEST_F(FighterDetailsTest, ADeathTakesTheSummonsAlong)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5));
    b.StartLoops();
    auto summon = b.Battle->SpawnFighter(b.Fighter(1), "sm_wanderer", 1, std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(summon);
    auto start = b.Battle->SpawnedFighterStart(summon, b.Battle->StopToken());
    b.Performer.Advance(600);
    // Makes sure that the summon has lived, so its death below can only come from its owner's.
    ASSERT_TRUE(summon->IsAlive());
    // The clock is not advanced after this, so the summon has to die within the call itself.
    b.Fighter(1).Kill();
    EXPECT_EQ(summon->LState(), CFighter::LifeState::Died);
    EXPECT_TRUE(b.Performer.Contains({"Deactivate " + std::to_string(summon->Id()) + " destroy"}));
}

TEST_F(FighterDetailsTest, APassiveThatFailsToLetGoIsLoggedNotThrown)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5));
    auto passive = std::make_unique<ThrowingPassive>(
        std::make_shared<DPassiveData>("probe", 1, Game::BattleCommon::VariadicArgs()), b.Fighter(1), 0);
    passive->Activate();
    EXPECT_EQ(passive->CurrentPState, Passives::PassiveState::PState::Activated);
    EXPECT_EQ(passive->ToString(), "[PassiveState: Kind=probe, Level=1]");
    passive->Deactivate(false);
    // Lets go by force, even after the plain Deactivate. The passive's exception is caught and
    // logged inside, and the state must still reach Disposed.
    EXPECT_NO_THROW(passive->Finalise());
    EXPECT_EQ(passive->CurrentPState, Passives::PassiveState::PState::Disposed);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Exception, "cannot let go"));
    // Data is required: the constructor refuses null, so no half-built passive is left behind.
    EXPECT_THROW(ThrowingPassive(nullptr, b.Fighter(1), 0), Game::ArgumentNullException);
}

TEST_F(FighterDetailsTest, DisposingTheBattleGivesTheBoardBack)
{
    // Held outside the inner block so that the board can still be looked at after the battle is
    // gone.
    auto config =
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5);
    {
        PreparedBattle b(config);
        EXPECT_FALSE(config->BattleRoom().Board().IsHexFree({0, 3})) << "the side columns are blocked in battle";
    }
    EXPECT_TRUE(config->BattleRoom().Board().IsHexFree({0, 3}));
    // The occupant is compared with the fighter's data object, the one that stood there before the
    // battle took over the board.
    EXPECT_EQ(config->BattleRoom().Board().GetOccupant({3, 2}), config->BattleRoom().PlayerTeam().front().get())
        << "the data holds the hex again";
}
