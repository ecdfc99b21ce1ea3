/*
 * Fights battles with fixed seeds against a virtual performer and checks the results, fighter
 * states and journal lines they produce. The fixture sets the fighters' positions before each test
 * and clears them afterwards, so a battle must be built and used between those two points. Most
 * tests prepare a battle, change its data or queue something, start the loops, move virtual time
 * forward, and only then read the fighters, the journal and the battle task. Changes to fighter
 * data belong before the Battle is built, because a test here expects its constructor to refuse
 * data it cannot use. Journal checks look for pieces of text, so they depend on the wording the
 * performer writes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Game/Battle/BattleLogic/Abilities/Simple.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/IHexPositionHolder.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;
using TestSupport::VirtualPerformer;

namespace {

// A file that cannot be opened gives an empty string and no error, so a wrong resource path shows
// up only in what the parser does with empty text.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FighterLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Init is a static call, so the positions do not belong to this fixture object; TearDown
        // passes null so that they do not carry over into the next test. Locals of a test body are
        // destroyed before TearDown runs, which means no battle held there outlives the settings.
        BattleSettings::Init(
            FightersPositions::Parse(ReadText(TestSupport::ProjectResourcesDir() + "/fighters_positions.json")));
    }
    void TearDown() override { BattleSettings::Init(nullptr); }

    // Both teams are listed without hexes and get them from ArrangeFighters, so the returned
    // config already has its positions before a Battle exists. Ids 1 to 5 and 11 to 15 keep the
    // sides apart in the journal.
    std::shared_ptr<BattleConfig> FiveAgainstFive(int seed)
    {
        BattleFixtures::Team player{fixtures.Fighter("melee", 1), fixtures.Fighter("range", 2),
                                    fixtures.Fighter("melee", 3), fixtures.Fighter("range", 4),
                                    fixtures.Fighter("melee", 5)};
        BattleFixtures::Team enemy{fixtures.Fighter("enemy_melee", 11), fixtures.Fighter("enemy_melee", 12),
                                   fixtures.Fighter("enemy_range", 13), fixtures.Fighter("enemy_melee", 14),
                                   fixtures.Fighter("enemy_range", 15)};
        auto config = fixtures.Config(std::move(player), std::move(enemy), seed);
        config->ArrangeFighters();
        return config;
    }

    // Player 1 next to enemy 2.
    std::unique_ptr<PreparedBattle> Duel(const std::string& player = "melee", const std::string& enemy = "enemy_melee",
                                         int seed = 5)
    {
        // The hexes are fixed here and ArrangeFighters is not called. Timings in the tests that
        // use this duel count on the two standing side by side, with no walking before the first
        // blow.
        return std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter(player, 1, {3, 2})}, {fixtures.Fighter(enemy, 2, {3, 3})}, seed));
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

// What two runs are compared by. The result alone is a weak test, since two different fights can
// both end in a win; the draws and the journal show where they part.
struct Outcome {
    BattleResult result;
    std::vector<RandomCall> draws;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(FighterLoopTest, FiveAgainstFiveFightsToAResult)
{
    auto config = FiveAgainstFive(2024);
    const auto& player = config->BattleRoom().PlayerTeam();
    // The config lists a melee fighter first, so a ranged one at index 0 shows that arranging also
    // reorders the team.
    EXPECT_FALSE(player[0]->IsMelee()) << "ranged fighters are arranged first";
    EXPECT_EQ(player[0]->HexPosition(), (Position{2, 0}));
    Battle battle(config);
    VirtualPerformer performer;
    auto run = TestSupport::RunBattle(battle, performer);
    ASSERT_TRUE(run.Finished);
    ASSERT_NE(run.Result, BattleResult::None);
    EXPECT_EQ(performer.EndBattleCalls, 1);
    EXPECT_TRUE(performer.Errors.empty());
    // Anything but Win is read as a loss here, which is why None is ruled out by the assertion
    // above; with None the player's team would be checked as the losers.
    Team& losers = run.Result == BattleResult::Win ? battle.EnemyTeam() : battle.PlayerTeam();
    for (const auto& fighter : losers) EXPECT_EQ(fighter->LState(), CFighter::LifeState::Died);
    // The losing side alone gives five. The winners may have lost fighters too, so the number has
    // no upper limit here.
    EXPECT_GE(battle.DeadFighters().size(), 5u);
    // Covers the fallen as well as the survivors: a fighter's loop has to leave through Finished
    // whichever side it was on.
    for (const auto& fighter : battle.Fighters()) EXPECT_EQ(fighter->BState(), CFighter::BusyState::Finished);
    battle.Dispose();
}

TEST_F(FighterLoopTest, OneSeedRunTwiceFightsTheSameBattle)
{
    // Config, battle and performer are all made anew inside the lambda, so the seed is the only
    // thing the two runs share.
    auto once = [&] {
        auto config = FiveAgainstFive(77);
        Battle battle(config);
        VirtualPerformer performer;
        auto run = TestSupport::RunBattle(battle, performer);
        battle.Dispose();
        // The random source is reached through the config, which is why its recorded calls can
        // still be read after the battle has been disposed of.
        return Outcome{run.Result, config->Random().RandomCalls().ToList(), performer.Journal};
    };
    const Outcome first = once();
    const Outcome second = once();
    EXPECT_EQ(first.result, second.result);
    // Without a lower limit, two empty lists of draws would count as equal and the test would pass
    // on battles that never took place.
    EXPECT_GT(first.draws.size(), 100u);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_EQ(first.journal, second.journal);
}

TEST_F(FighterLoopTest, AMeleeFighterWalksOneHexAtATimeThenAttacks)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 0})}, {fixtures.Fighter("stander", 2, {3, 6})}, 5));
    b->StartLoops();
    b->Performer.Advance(3000);
    std::vector<Position> steps;
    for (const auto& line : b->Performer.Journal)
        if (line.find(" Move 1 [") != std::string::npos) {
            // For a line holding "Move 1 [3:1" the first stoi reads 3 and stops at the colon, the
            // second reads 1. The colon is looked for from the bracket on, so one earlier in the
            // line cannot be taken by mistake.
            const auto open = line.find('[');
            const auto colon = line.find(':', open);
            steps.emplace_back(std::stoi(line.substr(open + 1)), std::stoi(line.substr(colon + 1)));
        }
    // The target stands six hexes from the start, so five steps end beside it. A sixth move would
    // mean a detour or an attempt to enter the taken hex.
    ASSERT_EQ(steps.size(), 5u);
    Position previous{3, 0};
    // The start hex counts as the first "previous", so a jump on the very first move fails as well
    // as one later on.
    for (Position step : steps) {
        EXPECT_TRUE(Game::HexBoard::IsNeighbour(previous, step)) << previous.ToString() << step.ToString();
        previous = step;
    }
    EXPECT_TRUE(Game::HexBoard::IsNeighbour(previous, {3, 6}));
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 atk_m"}));
}

namespace {

// A rock on the board: it takes a hex and is nobody's target.
class Rock final : public Game::IHexPositionHolder {
public:
    explicit Rock(Position position) : position(position) {}
    Position HexPosition() const override { return position; }
    void SetHexPosition(Position value) override { position = value; }
    bool HasBoardHexes() const override { return false; }
    std::vector<Position> BoardHexes() const override { return {}; }

private:
    Position position;
};

} // namespace

// The nearest enemy walled in by rocks is passed over for the next one that a path leads to; with every enemy
// walled in the melee fighter does not move at all.
TEST_F(FighterLoopTest, AMeleeFighterWalksToTheNearestEnemyItCanReach)
{
    struct Case {
        const char* name;
        // Positions of the enemies to enclose. The rocks go on the neighbours of these hexes, not
        // on the hexes themselves.
        std::vector<Position> walled;
        // Zero can stand for nobody because the fighters in this test have the ids 1, 2 and 3.
        int reached; // 0: none
    };
    // Enemy 2 stands on {3, 3} and enemy 3 on {2, 5}, with the walker starting from {3, 0}.
    // Enclosing only the nearer one must send the walker on to 3; enclosing both leaves it without
    // a goal.
    const Case cases[] = {
        {"the nearest walled in", {{3, 3}}, 3},
        {"both walled in", {{3, 3}, {2, 5}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Before the battle, which ends with them on its board.
        std::vector<std::unique_ptr<Rock>> rocks;
        auto b = std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter("melee", 1, {3, 0})},
                            {fixtures.Fighter("stander", 2, {3, 3}), fixtures.Fighter("stander", 3, {2, 5})}, 5));
        Game::HexBoard& board = b->Battle->Board();
        // The rocks are placed before the loops start, so the first choice of a target already
        // meets them.
        for (Position enemy : c.walled)
            for (Position around : board.Neighbours(enemy)) {
                // Each rock has its own heap allocation, so the object handed to the board stays
                // where it is when the vector grows and moves its pointers.
                rocks.push_back(std::make_unique<Rock>(around));
                // A rock that was refused would leave a gap in the wall, and the walker could then
                // reach an enemy this case calls unreachable.
                ASSERT_TRUE(board.AddOccupant(*rocks.back())) << around.ToString();
            }
        b->StartLoops();
        b->Performer.Advance(3000);
        CFighter& walker = b->Fighter(1);
        if (c.reached == 0) {
            EXPECT_FALSE(b->Performer.Contains({" Move 1 ["}));
            EXPECT_EQ(walker.HexPosition(), Position(3, 0));
            continue;
        }
        EXPECT_TRUE(b->Performer.Contains({" Move 1 ["}));
        EXPECT_TRUE(Game::HexBoard::IsNeighbour(walker.HexPosition(), b->Fighter(c.reached).HexPosition()))
            << walker.HexPosition().ToString();
        // Standing beside the right enemy could be chance; the target pointer shows that the
        // walker chose it.
        EXPECT_EQ(walker.CurrentTarget(), &b->Fighter(c.reached));
    }
}

TEST_F(FighterLoopTest, ARestFreezesAndDisablesTheUltimatesUntilEnduranceIsFull)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("wanderer_ult", 1, {3, 2})}, {fixtures.Fighter("tank", 2, {3, 3})}, 5));
    b->StartLoops();
    CFighter& fighter = b->Fighter(1);
    UltimateAbility& ultimate = *fighter.Ultimates().front();
    // One counter limits both waits. The first loop gives up when it reaches 2000 and the second
    // goes on from the value left there up to 4000, so a rest that never starts or never ends
    // fails the test instead of hanging it.
    int guard = 0;
    while (!fighter.HasState(StateKind::refill_endurance) && ++guard < 2000) b->Performer.Step();
    // The loop above also ends when the limit is reached, so this tells a real rest from a wait
    // that ran out.
    ASSERT_TRUE(fighter.HasState(StateKind::refill_endurance));
    EXPECT_EQ(fighter.DefaultAbility().EState, DefaultAbility::EnduranceState::Refill);
    EXPECT_EQ(ultimate.CooldownFrozenCounter(), 1);
    EXPECT_TRUE(ultimate.Disabled());
    while (fighter.HasState(StateKind::refill_endurance) && ++guard < 4000) b->Performer.Step();
    EXPECT_EQ(fighter.Endurance(), fighter.MaxEndurance());
    // One freeze was counted at the start of the rest and one is released at its end. A counter
    // left at 1 would hold the ultimate's cooldown for good.
    EXPECT_EQ(ultimate.CooldownFrozenCounter(), 0);
    EXPECT_FALSE(ultimate.Disabled());
    EXPECT_EQ(fighter.DefaultAbility().EState, DefaultAbility::EnduranceState::Spend);
}

// A rest holds each of the owner's ultimates and halves the damage it deals; its end lets all of it go.
TEST_F(FighterLoopTest, ARestHoldsEveryUltimateAndHalvesTheDamageDealtUntilItEnds)
{
    auto data = fixtures.Fighter("wanderer_ult", 1, {3, 2});
    // Entry 1 holds the data of the ultimate. The copy is a separate object, so the fighter gets
    // two ultimates, as the size check below confirms.
    data->abilities.push_back(std::make_shared<DAbilityData>(*data->abilities[1]));
    // Two plain damages: no miss, dodge or critical in either.
    const int seed = TestSupport::SeedWhere(
        [](const auto& d) {
            for (double draw : d)
                if (draw < 0.05) return false;
            return true;
        },
        6);
    auto b = std::make_unique<PreparedBattle>(fixtures.Config({data}, {fixtures.Fighter("tank", 2, {3, 4})}, seed));
    CFighter& fighter = b->Fighter(1);
    ASSERT_EQ(fighter.Ultimates().size(), 2u);
    // Each call builds a new Damage with the same base of 100. The loops are never started in this
    // test, so the rest is the only thing that differs between the two calls.
    const auto dealt = [&] {
        Damage damage(fighter, b->Fighter(2), 100, Tags::Create({Tag::ability}));
        damage.Apply();
        return damage.Value();
    };

    // The rest is applied by hand instead of being earned by spending endurance, which lets the
    // test choose exactly when it starts and ends.
    auto rest = std::make_shared<States::RefillEndurance>(fighter);
    ASSERT_TRUE(rest->Apply());
    for (const auto& ultimate : fighter.Ultimates()) {
        EXPECT_TRUE(ultimate->Disabled());
        EXPECT_EQ(ultimate->CooldownFrozenCounter(), 1);
    }
    EXPECT_EQ(dealt(), 50) << "100 less half";

    rest->Cancel();
    for (const auto& ultimate : fighter.Ultimates()) {
        EXPECT_FALSE(ultimate->Disabled());
        EXPECT_EQ(ultimate->CooldownFrozenCounter(), 0);
    }
    EXPECT_EQ(dealt(), 100);
}

TEST_F(FighterLoopTest, AnAttackPaysItsManaAndTheLaterUsableUltimateWins)
{
    auto data = fixtures.Fighter("wanderer_ult", 1, {3, 2});
    auto second = std::make_shared<DAbilityData>(*data->abilities[1]);
    // The copy above was made before this change, so each of the two cooldowns has to be cleared
    // separately. Both ultimates are then ready at the first turn, and only their order can decide
    // between them.
    data->abilities[1]->initCooldown = 0;
    second->initCooldown = 0;
    data->abilities.push_back(second);
    auto b = std::make_unique<PreparedBattle>(fixtures.Config({data}, {fixtures.Fighter("tank", 2, {3, 4})}, 5));
    std::vector<int> used;
    auto s = b->Fighter(1).OnAbilityExecuting().Subscribe([&](const AbilityExecutingEventArgs& e) {
        // The cast gives null for a basic attack, and the phase check keeps one use from being
        // counted once for every phase reported.
        if (auto* ultimate = dynamic_cast<UltimateAbility*>(e.Ability);
            ultimate && e.When == AbilityExecutingEventArgs::Phase::After)
            used.push_back(ultimate->Index);
    });
    b->StartLoops();
    b->Performer.Advance(2500);
    ASSERT_FALSE(used.empty());
    EXPECT_EQ(used.front(), 1);

    // A plain attack passes 0.7 of the capacity once it has executed.
    auto duel = Duel();
    duel->StartLoops();
    // The time is chosen so that one attack has executed. Advancing much further could let a
    // second one pay again, and the exact value below would no longer hold.
    duel->Performer.Advance(610);
    EXPECT_FLOAT_EQ(duel->Fighter(1).ManaCapacity(), 4.3f);
}

TEST_F(FighterLoopTest, AnUltimateNeedsItsEnduranceAndAQueuedActionComesFirst)
{
    auto data = fixtures.Fighter("wanderer_ult", 1, {3, 2});
    data->abilities[1]->requiredEndurance = 50; // more than the fighter ever has
    // With no cooldown to wait for, the endurance it lacks is the only thing that can keep the
    // ultimate from being used.
    data->abilities[1]->initCooldown = 0;
    auto b = std::make_unique<PreparedBattle>(fixtures.Config({data}, {fixtures.Fighter("tank", 2, {3, 3})}, 5));
    std::vector<std::string> ran;
    CFighter& fighter = b->Fighter(1);
    // The name is captured by value because the loop variable is gone by the time the actions run;
    // the count of 2 below shows that both are still waiting then.
    for (std::string name : {"first", "second"})
        fighter.ScheduleAction([&ran, &b, name](TargetsProvider&, Engine::CancellationToken) -> Engine::Task<> {
            // The order is noted when the action runs: the word depends on whether the journal
            // already holds a shot by fighter 1.
            ran.push_back(name + (b->Performer.Contains({"Shoot 1"}) ? " after" : " before"));
            co_return;
        });
    EXPECT_EQ(fighter.ScheduledActionsCount(), 2);
    b->StartLoops();
    b->Performer.Advance(5000);
    EXPECT_EQ(ran, (std::vector<std::string>{"first before", "second before"}));
    // The missing ultimate means something only together with the next check, which shows that the
    // fighter did act and used its basic attack.
    EXPECT_FALSE(b->Performer.Contains({"ab_random_movement"}));
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1"}));
}

TEST_F(FighterLoopTest, AResurrectionStartingBeforeTheResultCancelsIt)
{
    auto b = Duel();
    // The cast is not checked at run time; it relies on the fighters here being built from
    // DFighterData.
    static_cast<DFighterData&>(*b->Fighter(2).Data()).maxHealth = 200;
    b->StartLoops();
    CFighter& enemy = b->Fighter(2);
    // The fatal blow puts the enemy in Dying at once. It becomes Died only as time passes, and it
    // is that step which brings the battle's finish nearer.
    Damage(b->Fighter(1), enemy, 500, Tags::Create({Tag::state})).Apply();
    EXPECT_EQ(enemy.LState(), CFighter::LifeState::Dying);
    b->Performer.Advance(1000); // the death is shown, the result is pending
    ASSERT_EQ(enemy.LState(), CFighter::LifeState::Died);
    ASSERT_TRUE(b->Performer.Contains({"battleFinish"}));
    EXPECT_EQ(b->Battle->DeadFighters(), (std::vector<CFighter*>{&enemy}));
    // The call has to fall between the finish shown in the journal and the EndBattle call. Earlier
    // there is no pending result to cancel, and later the battle is already over.
    enemy.Resurrect(50);
    EXPECT_TRUE(b->Battle->DeadFighters().empty());
    // EndBattleCalls staying at 0 shows that the pending result was dropped. The battle then goes
    // on, and RunToEnd below has to reach a new decision.
    b->Performer.Advance(600);
    EXPECT_EQ(b->Performer.EndBattleCalls, 0);
    EXPECT_EQ(enemy.LState(), CFighter::LifeState::Alive);
    EXPECT_EQ(enemy.Armor(), 50) << "a resurrected fighter's health is armor";
    EXPECT_EQ(enemy.RealHealth(), 0);
    EXPECT_TRUE(b->Performer.Contains({"Activate 2 false resurrect debuff_fx"}));
    ASSERT_TRUE(b->RunToEnd());
    EXPECT_EQ(b->Task.GetResult(), BattleResult::Win);
    EXPECT_EQ(b->Performer.EndBattleCalls, 1);
}

TEST_F(FighterLoopTest, ASecondDecidingDeathStartsNoSecondTimerAndAKillWithHealthLeftIsNotAnimated)
{
    auto b = Duel();
    b->StartLoops();
    // Both fall before any time passes, so both teams are dead when the result is worked out and
    // either outcome would fit. The order in which the outcomes are tested settles it.
    b->Fighter(2).Kill();
    b->Fighter(1).Kill();
    EXPECT_TRUE(b->Performer.Contains({"Deactivate 2"}));
    EXPECT_FALSE(b->Performer.Contains({"Death 2"}));
    EXPECT_EQ(b->Performer.Count({"battleFinish"}), 1);
    ASSERT_TRUE(b->RunToEnd());
    EXPECT_EQ(b->Task.GetResult(), BattleResult::Win) << "Win is tested first";
    EXPECT_FALSE(b->Performer.Contains({"Animation 1 victory"})) << "no alive player fighter";
}

TEST_F(FighterLoopTest, StoppingEndsTheBattleWithoutAResultOrItsEnd)
{
    {
        auto b = Duel();
        // The stop comes before any loop has started, so not even a first shot may appear. The
        // second block stops a fight that is already under way.
        b->Battle->Stop();
        ASSERT_TRUE(b->RunToEnd());
        EXPECT_EQ(b->Task.GetResult(), BattleResult::None);
        EXPECT_EQ(b->Performer.EndBattleCalls, 0);
        EXPECT_FALSE(b->Performer.Contains({"Shoot"}));
    }
    {
        auto b = Duel();
        b->StartLoops();
        b->Performer.Advance(1000);
        b->Battle->Stop();
        ASSERT_TRUE(b->RunToEnd());
        EXPECT_EQ(b->Task.GetResult(), BattleResult::None);
        EXPECT_EQ(b->Performer.EndBattleCalls, 0);
        EXPECT_FALSE(b->Performer.Contains({"victory"}));
    }
}

TEST_F(FighterLoopTest, ADeathShownAfterStopSchedulesNothing)
{
    auto b = Duel();
    b->StartLoops();
    Damage(b->Fighter(1), b->Fighter(2), 500, Tags::Create({Tag::state})).Apply();
    // The stop has to come after the blow but before the death has been shown. If deaths were
    // shown faster, this wait would need to be shorter for the test to keep its meaning.
    b->Performer.Advance(200);
    b->Battle->Stop();
    ASSERT_TRUE(b->RunToEnd());
    EXPECT_EQ(b->Fighter(2).LState(), CFighter::LifeState::Died);
    EXPECT_FALSE(b->Performer.Contains({"battleFinish"}));
    EXPECT_EQ(b->Task.GetResult(), BattleResult::None);
    EXPECT_TRUE(b->Performer.Errors.empty());
}

TEST_F(FighterLoopTest, AFaultedFighterCountsAsDeadAndTheBattleEnds)
{
    auto b = Duel();
    // The handler throws from inside the fighter's life cycle, as a broken passive would. The
    // error must reach the performer without ending the whole battle.
    auto broken = b->Fighter(2).OnLifeCycle([](ITargetsProvider&) { throw std::runtime_error("broken passive"); });
    b->StartLoops();
    // No time is advanced after StartLoops, so the fault has to be reported while the loops are
    // starting. Asserting the size also guards the index used on the next line.
    ASSERT_EQ(b->Performer.Errors.size(), 1u);
    EXPECT_NE(b->Performer.Errors[0].find("broken passive"), std::string::npos);
    EXPECT_TRUE(b->Fighter(2).IsFaulted());
    EXPECT_EQ(b->Fighter(2).LState(), CFighter::LifeState::Dying);
    EXPECT_EQ(b->Fighter(2).BState(), CFighter::BusyState::Buggy);
    EXPECT_TRUE(b->Performer.Contains({"Speech 2 I'am buggy, I must die!"}));
    ASSERT_TRUE(b->RunToEnd(5000));
    // The faulted fighter is the only enemy, so counting it as dead is enough to decide the
    // battle.
    EXPECT_EQ(b->Task.GetResult(), BattleResult::Win);
    EXPECT_EQ(b->Performer.EndBattleCalls, 1);
}

TEST_F(FighterLoopTest, AFaultedFighterWhosePerformerCanNoLongerWaitLeavesItsLoop)
{
    auto b = Duel();
    auto broken = b->Fighter(2).OnLifeCycle([](ITargetsProvider&) { throw std::runtime_error("broken passive"); });
    // Set before the loops start, so the fault already meets a performer that cannot wait. The
    // fighter then ends in Finished, where the test above finds it in Buggy.
    b->Performer.WaitsEnded = true;
    b->StartLoops();
    EXPECT_TRUE(b->Fighter(2).IsFaulted());
    EXPECT_EQ(b->Fighter(2).BState(), CFighter::BusyState::Finished);
}

TEST_F(FighterLoopTest, APerformerThatThrowsOnAFaultEndsTheBattleWithIt)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5));
    b->Performer.ThrowOnError = true;
    auto broken = b->Fighter(2).OnLifeCycle([](ITargetsProvider&) { throw std::runtime_error("broken"); });
    b->StartLoops();
    // The task must be complete without any time passing. The assertion also keeps GetResult from
    // being asked of a task that is still running.
    ASSERT_TRUE(b->Task.IsCompleted());
    // The handler threw a runtime_error, but the battle task carries a FighterException.
    EXPECT_THROW(b->Task.GetResult(), Exceptions::FighterException);
}

TEST_F(FighterLoopTest, ASummonStunnedWhileItAppearsKeepsTheStunForItsFirstCycle)
{
    auto b = Duel();
    b->StartLoops();
    CFighter& summoner = b->Fighter(1);
    auto summon = b->Battle->SpawnFighter(summoner, "sm_wanderer", 2, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(summon);
    EXPECT_EQ(summon->Id(), 1000);
    EXPECT_EQ(summoner.SummonedCount(), 1);
    // Spawning takes two steps: SpawnFighter creates the summon, and this call starts it. The task
    // is kept so that its completion can be checked once time has passed.
    auto start = b->Battle->SpawnedFighterStart(summon, b->Battle->StopToken());
    b->Performer.Advance(100);
    ASSERT_TRUE(std::make_shared<States::Stun>(b->Fighter(2), *summon, 1000)->Apply());
    // The stun arrives while the summon has no action to interrupt. That is logged as a warning,
    // and the state must still be kept.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "null currentAction"));
    b->Performer.Advance(1500);
    // By now 1600 has passed since the start. The removal in the journal shows that the stun of
    // 1000 was really held and then ended, and was not lost while the summon appeared.
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(b->Performer.Errors.empty());
    const std::string id = std::to_string(summon->Id());
    EXPECT_TRUE(b->Performer.Contains({"RemoveState " + id + " stun"}));
    EXPECT_EQ(&summon->GetTeam(), &summoner.GetTeam());

    // A summon's death ends its loop and leaves it out of the dead list.
    summon->Kill();
    EXPECT_EQ(summon->BState(), CFighter::BusyState::Finished);
    EXPECT_TRUE(b->Battle->DeadFighters().empty());
    EXPECT_EQ(summoner.SummonedCount(), 0);
}

TEST_F(FighterLoopTest, NothingIsSpawnedWhereNoHexIsFree)
{
    std::vector<Position> blocked;
    // Of the 49 hexes 47 are blocked, and the two left open are the ones the fighters stand on.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (Position(x, y) != Position(3, 2) && Position(x, y) != Position(3, 3)) blocked.emplace_back(x, y);
    auto config = BattleConfig::FromTeams(
        {fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, fixtures.MonsterLookup(),
        fixtures.StateLookup(), blocked, nullptr, false, std::make_shared<BRandom>(5));
    PreparedBattle b(config);
    EXPECT_EQ(b.Battle->SpawnFighter(b.Fighter(1), "sm_wanderer", 1), nullptr);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "no free hex"));
    // Naming a hex does not force the spawn: this one belongs to the enemy, and the answer is null
    // again.
    EXPECT_EQ(b.Battle->SpawnFighter(b.Fighter(1), "sm_wanderer", 1, Position{3, 3}), nullptr);
    // The whole expression is under test, so the exception may come from the call itself or from
    // the task's result.
    EXPECT_THROW((void)b.Battle->SpawnedFighterStart(b.Fighter(1).shared_from_this(), {}).GetResult(),
                 Exceptions::BattleException)
        << "no loops run yet";
}

TEST_F(FighterLoopTest, UnknownKindsFallBackAndLevelZeroIsLeftOut)
{
    auto b = Duel("mystery");
    CFighter& fighter = b->Fighter(1);
    EXPECT_NE(dynamic_cast<Simple::SimpleMeleeAbility*>(&fighter.DefaultAbility()), nullptr);
    // An ultimate of an unknown kind still takes its place in the list, filled by an empty one.
    // Passives do the same, so the index of an entry stays in line with its place.
    ASSERT_EQ(fighter.Ultimates().size(), 1u);
    EXPECT_NE(dynamic_cast<EmptyUltimate*>(fighter.Ultimates()[0].get()), nullptr);
    ASSERT_EQ(fighter.Passives().size(), 2u);
    EXPECT_EQ(fighter.Passives()[1]->Index, 1);
    EXPECT_NE(dynamic_cast<Passives::EmptyPassive*>(fighter.Passives()[1].get()), nullptr);
    // The levels differ: an unknown basic ability is a warning, while unknown ultimates and
    // passives are errors.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "not found ability mystery_strike"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Not found ulimateAbility 'mystery_ult'"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "unknown passive mystery_passive"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "unknown passive Rebound"));
    b->StartLoops();
    b->Performer.Advance(700);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 atk_m"})) << "the empty ultimate never blocks the basic attack";
}

TEST_F(FighterLoopTest, FighterDataThatCannotFightIsRefusedNamingTheFighter)
{
    // Returns the text of the refusal, or an empty string if the Battle was built. Searching the
    // empty string finds nothing, so accepted data fails the checks below. Another type of
    // exception is not caught and fails the test.
    const auto refused = [&](const std::function<void(DFighterData&)>& spoil) {
        auto data = fixtures.Fighter("melee", 9, {3, 2});
        spoil(*data);
        // Built outside the try block, so the refusal has to come from the Battle constructor and
        // not from the config.
        auto config = fixtures.Config({data}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5);
        try {
            Battle battle(config);
        } catch (const Game::ArgumentException& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(refused([](DFighterData& d) { d.abilities.clear(); }).find("fighter 9:un_melee"), std::string::npos);
    EXPECT_NE(refused([](DFighterData& d) { d.maxHealth = 0; }).find("maximum health"), std::string::npos);
    EXPECT_NE(refused([](DFighterData& d) { d.enduranceRefillTime = 0; }).find("refill time"), std::string::npos);
    EXPECT_NE(refused([](DFighterData& d) { d.abilities[0]->abilityType = AbilityType::Self; }).find("targets itself"),
              std::string::npos);
}

TEST_F(FighterLoopTest, TheEndResetsArmorAndPlaysTheFinish)
{
    auto b = Duel();
    // With the victory animation marked as missing, the winner must fall back to idling, which the
    // last two checks of this half look for.
    b->Performer.MissingAnimations.insert("victory");
    CFighter& player = b->Fighter(1);
    player.SetCharacteristics({}, 150, {}, {}, {}, {});
    player.AddHealth(30);
    b->StartLoops();
    b->Fighter(2).Kill();
    ASSERT_TRUE(b->RunToEnd());
    EXPECT_EQ(b->Task.GetResult(), BattleResult::Win);
    EXPECT_EQ(player.Armor(), 0);
    EXPECT_FALSE(b->Performer.Contains({"victory"}));
    EXPECT_TRUE(b->Performer.Contains({"Idle 1"}));

    auto lost = Duel();
    lost->StartLoops();
    lost->Fighter(1).Kill();
    ASSERT_TRUE(lost->RunToEnd());
    EXPECT_EQ(lost->Task.GetResult(), BattleResult::Loose);
    // The performer has to be told the same result that the task returns.
    EXPECT_EQ(lost->Performer.EndedWith, BattleResult::Loose);
}
