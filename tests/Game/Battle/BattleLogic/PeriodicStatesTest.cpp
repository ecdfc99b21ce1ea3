/*
 * Runs periodic states, those that hurt, heal or change endurance on a beat, and checks their
 * effect on health, tick counts, journal lines and disposal. Each test gets its own battle from
 * `Prepare`, puts states on a fighter, mostly through `Applied`, and moves the clock by hand with
 * `Performer.Advance`. Journal lines begin with the battle time, so time adds up over the
 * successive advances of a test. Expected values are the starting 1000 health or 30 endurance
 * changed by value times ticks.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// Fighters that never act: player 1 at (3,2) next to enemy 2 at (3,3); enemy 4 far away at (1,6); player 3
// at (5,0).
class PeriodicStatesTest : public ::testing::Test {
protected:
    // Round, equal stats for everyone, so an expected value reads as the start minus what was
    // taken: 1000 health, 30 endurance.
    std::shared_ptr<DFighterData> Stander(int id, Game::Position hex)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 1000;
        data->endurance = 30;
        data->enduranceRefillTime = 3000;
        return data;
    }
    // Builds the battle without starting any fighter loops. The draw count is stored last, so
    // draws made while building are left out of `NewDraws`. Each call overwrites that baseline, so
    // `NewDraws` is meaningful only for the battle prepared last.
    std::unique_ptr<PreparedBattle> Prepare()
    {
        auto b = std::make_unique<PreparedBattle>(
            fixtures.Config({Stander(1, {3, 2}), Stander(3, {5, 0})}, {Stander(2, {3, 3}), Stander(4, {1, 6})}, 5));
        draws = b->Config->Random().RandomCalls().Count();
        return b;
    }
    std::size_t NewDraws(const PreparedBattle& b) const { return b.Config->Random().RandomCalls().Count() - draws; }

    // Builds a state from its constructor arguments and applies it. A refused `Apply` is reported
    // by EXPECT and not ASSERT, because gtest's fatal assertions can't be used in a function that
    // returns a value; the test then goes on with the unapplied state.
    template <class T, class... Args>
    static std::shared_ptr<T> Applied(Args&&... args)
    {
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        EXPECT_TRUE(state->Apply());
        return state;
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
    std::size_t draws = 0;
};

// A beat that counts what it deals, started by hand, so that a test can drop it while its timers still run.
class ProbeDot final : public States::Dot {
public:
    // Period 1000 and count 0, so the beat has no last tick of its own. The caller's counter is
    // held by reference and must outlive the state.
    ProbeDot(Fighter& applier, CFighter& target, int& dealt)
        : States::Dot(StateKind::poison, applier, target, 1000, 0, "poison_fx"), dealt(dealt)
    {
    }
    using States::Dot::Start;
    // One per tick, so the counter equals the number of ticks that landed.
    int CalcValuePerTick(CFighter&) override { return 1; }

protected:
    // Replaces the real effect: only the counter changes, the target's health does not.
    bool ApplyValueInternal(CFighter&, int value) override
    {
        dealt += value;
        return true;
    }

private:
    int& dealt;
};

} // namespace

TEST_F(PeriodicStatesTest, APoisonTicksOnePeriodAfterTheStartAndEndsAtItsCount)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    // Three ticks of 50, at 1500, 3000 and 4500. The factory only builds the state; it is applied
    // separately below.
    auto poison = StateUtils::CreatePoisonState(
        b->Fighter(2), owner, {{"poison_periods_number", 3}, {"poison_period", 1500}, {"poison_damage", 50}});
    ASSERT_TRUE(poison->Apply());
    // A second one runs beside it with its own beat.
    auto other = Applied<States::Poison>(b->Fighter(2), owner, 1000, 2, 7);
    // Stops 10 short of the poison's first tick, so only the other one, ticking at 1000, has taken
    // its 7.
    b->Performer.Advance(1490);
    EXPECT_EQ(owner.Health(), 1000 - 7);
    b->Performer.Advance(10);
    EXPECT_EQ(owner.Health(), 1000 - 7 - 50);
    EXPECT_TRUE(b->Performer.Contains({"1500 Additional 1 poison_fx"}));
    // Time is now 4500: the other poison has landed 2 x 7 = 14 and ended at 2000, this one 3 x 50
    // = 150.
    b->Performer.Advance(3000);
    EXPECT_EQ(owner.Health(), 1000 - 14 - 150);
    EXPECT_TRUE(b->Performer.Contains({"4500 RemoveState 1 poison"}));
    // Three ticks of one poison and two of the other, each with its own animation.
    EXPECT_EQ(b->Performer.Count({"Additional 1 poison_fx"}), 5);
    EXPECT_TRUE(poison->IsDisposed());
    EXPECT_TRUE(other->IsDisposed());
    EXPECT_EQ(poison->PassedTicks(), 3);
    EXPECT_EQ(NewDraws(*b), 0u) << "damage over time draws nothing";
    b->Performer.Advance(3000);
    EXPECT_EQ(owner.Health(), 1000 - 14 - 150) << "its timer ended with it";
}

TEST_F(PeriodicStatesTest, PeriodicDamagePassesTheTargetsCalculationOnlyAndBleedingCarriesBlood)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    std::vector<Tags> seen;
    // All three states tick at the same moment, 1000, so the tags are collected in the order in
    // which the states were applied.
    auto watch = owner.OnAfterGetDamage([&](Damage& d) { seen.push_back(d.Tags); });
    int applierCalcs = 0;
    auto applier = b->Fighter(2).OnCalcApplyDamage([&](DamageCalcEvent&) { ++applierCalcs; });
    // Raises damage taken by half: each tick of 10 arrives as 15, which shows that the target's
    // calculation runs.
    Applied<States::Vulnerability>(b->Fighter(2), owner, 10000, 0.5f);
    Applied<States::Bleeding>(b->Fighter(2), owner, 1000, 1, 10);
    Applied<States::Fire>(b->Fighter(2), owner, 1000, 1, 10);
    Applied<States::Electrified>(b->Fighter(2), owner, 1000, 1, 10);
    b->Performer.Advance(1000);
    EXPECT_EQ(owner.Health(), 1000 - 3 * 15);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Tags::Create({Tag::state, Tag::dot, Tag::blood}));
    EXPECT_EQ(seen[1], Tags::Create({Tag::state, Tag::dot}));
    EXPECT_EQ(seen[2], Tags::Create({Tag::state, Tag::dot}));
    EXPECT_EQ(applierCalcs, 0);
    EXPECT_TRUE(b->Performer.Contains({"1000 Additional 1 bleeding_fx"}));
    EXPECT_TRUE(b->Performer.Contains({"1000 Additional 1 fire_fx"}));
    EXPECT_TRUE(b->Performer.Contains({"1000 Additional 1 electrified_fx"}));
}

TEST_F(PeriodicStatesTest, TheRestOfAPeriodicStateAtOnce)
{
    struct Case {
        float multiplier;
        int damage;
        int expected;
    };
    // One of three ticks has passed, so two remain: 2 x 50 x 1.0 = 100, 2 x 50 x 0.5 = 50, and 2 x
    // 1 x 0.2 = 0.4, which comes to 0.
    for (const Case& c : {Case{1.0f, 50, 100}, Case{0.5f, 50, 50}, Case{0.2f, 1, 0}}) {
        SCOPED_TRACE(c.multiplier);
        auto b = Prepare();
        CFighter& owner = b->Fighter(1);
        auto poison = Applied<States::Poison>(b->Fighter(2), owner, 1500, 3, c.damage);
        b->Performer.Advance(1500);
        // Taken after the first tick, so the difference below holds the remaining ticks alone.
        const int before = owner.Health();
        const int animations = b->Performer.Count({"Additional 1 poison_fx"});
        poison->ApplyRestValueAndCancel(c.multiplier);
        EXPECT_EQ(before - owner.Health(), c.expected);
        EXPECT_EQ(b->Performer.Count({"Additional 1 poison_fx"}), animations + 1) << "played even when 0";
        EXPECT_TRUE(poison->IsDisposed());
        // The rest can be taken only once: a finished state asserts on a second call.
        EXPECT_THROW(poison->ApplyRestValueAndCancel(1), Game::Logger::AssertException);
    }
    // Finishing every poison of a fighter; other periodic kinds stay.
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    Applied<States::Poison>(b->Fighter(2), owner, 1000, 2, 10);
    Applied<States::Poison>(b->Fighter(2), owner, 1000, 4, 1);
    auto fire = Applied<States::Fire>(b->Fighter(2), owner, 1000, 2, 10);
    // No time has passed, so every tick is still due: 2 x 10 + 4 x 1 = 24. The fire's 20 must not
    // show up in the health.
    const auto finished = StateUtils::FinishDotStates<States::Poison>(owner, 1.0f);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(owner.Health(), 1000 - 20 - 4);
    EXPECT_EQ(owner.GetStatesCount<States::Poison>(), 0);
    EXPECT_TRUE(fire->IsApplied());
}

TEST_F(PeriodicStatesTest, ACantDotHolderTakesNothingButTheBeatGoesOn)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    // The taunt serves only as a carrier for the tag, which is added before it is applied.
    auto guard = std::make_shared<States::Taunt>(owner, owner);
    guard->AddTag(Tag::cant_dot);
    ASSERT_TRUE(guard->Apply());
    auto poison = Applied<States::Poison>(b->Fighter(2), owner, 1000, 2, 10);
    auto healing = Applied<States::Healing>(b->Fighter(2), owner, 1000, 2, 3);
    b->Performer.Advance(1000);
    EXPECT_EQ(owner.Health(), 1000);
    // The blocked tick is still counted, so blocking does not prolong the state: of two ticks only
    // the second can land.
    EXPECT_EQ(poison->PassedTicks(), 1);
    EXPECT_TRUE(b->Performer.Contains({"1000 Additional 1 poison_fx"}));
    EXPECT_FALSE(poison->ApplyValue(owner, 10));
    guard->Cancel();
    b->Performer.Advance(1000);
    EXPECT_EQ(owner.Health(), 993) << "the second ticks land: 10 taken, 3 healed";
    EXPECT_TRUE(poison->IsDisposed());
    EXPECT_TRUE(healing->IsDisposed());
}

TEST_F(PeriodicStatesTest, SelfFireBurnsTheEnemiesNextToItsOwnerTakenAfreshEachTick)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    // The owner is both applier and target, yet the damage goes to its neighbours and its own
    // health stays at 1000.
    auto fire = Applied<States::SelfFire>(owner, owner, 1000, 3, 10);
    EXPECT_TRUE(fire->IsPositive());
    b->Performer.Advance(1000);
    EXPECT_EQ(b->Fighter(2).Health(), 990);
    EXPECT_EQ(b->Fighter(4).Health(), 1000);
    EXPECT_EQ(owner.Health(), 1000);
    EXPECT_TRUE(b->Performer.Contains({"1000 Additional 2 fire_fx"}));
    EXPECT_TRUE(b->Performer.Contains({"1000 Additional 1 self_fire_fx"}));
    // The neighbour steps away: the next tick finds nobody, plays and counts all the same.
    b->Fighter(2).PlaceToHex({5, 5});
    b->Performer.Advance(1000);
    EXPECT_EQ(b->Fighter(2).Health(), 990);
    EXPECT_EQ(fire->PassedTicks(), 2);
    EXPECT_TRUE(b->Performer.Contains({"2000 Additional 1 self_fire_fx"}));
    // Any free hex beside the owner will do; the enemy that was out of reach so far is now the one
    // the third tick finds.
    b->Fighter(4).PlaceToHex(*owner.Board().NeighboursFree(owner.HexPosition()).begin());
    b->Performer.Advance(1000);
    EXPECT_EQ(b->Fighter(4).Health(), 990);
    // The tick that found nobody used up one of the three, so the state ends here at 3000.
    EXPECT_TRUE(fire->IsDisposed());
}

TEST_F(PeriodicStatesTest, HealingEnduranceAndTheirTypes)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    // Health starts at 900 to leave room for healing: 900 + 3 x 25 = 975.
    owner.SetCharacteristics({}, 900, 1000, {}, {}, {});
    int heals = 0;
    auto watch = owner.OnGetHeal([&](Heal& heal) {
        ++heals;
        EXPECT_EQ(&heal.Applier(), &b->Fighter(3));
    });
    auto healing = Applied<States::Healing>(b->Fighter(3), owner, 1000, 0, 25);
    EXPECT_TRUE(healing->IsNegative()) << "as stated, though it heals";
    b->Performer.Advance(3000);
    EXPECT_EQ(owner.Health(), 975);
    EXPECT_EQ(heals, 3);
    EXPECT_TRUE(healing->IsApplied()) << "a count of 0 is never reached";
    // A dispel of a random negative state may take it: it is the only one here.
    StateUtils::TryCancelRandomNegativeState(b->Fighter(2), owner);
    EXPECT_TRUE(healing->IsDisposed());

    CFighter& enemy = b->Fighter(2);
    // An injury of 0 per tick is refused while it is being constructed, before any `Apply`.
    EXPECT_THROW(std::make_shared<States::Injury>(owner, enemy, 1000, 2, 0), Game::Logger::AssertException);
    // The clock already stands at 3000, so the ticks fall at 3500, 4000 and 4500: 30 - 4 = 26
    // after the first, 30 - 12 = 18 after the last.
    auto injury = Applied<States::Injury>(owner, enemy, 500, 3, 4);
    EXPECT_TRUE(injury->IsNegative());
    b->Performer.Advance(500);
    EXPECT_EQ(enemy.Endurance(), 26);
    EXPECT_TRUE(b->Performer.Contains({"3500 Additional 2 injury_fx"}));
    b->Performer.Advance(1000);
    EXPECT_EQ(enemy.Endurance(), 18);
    EXPECT_TRUE(injury->IsDisposed());
    // Starts at 4500 and ticks at 5500 and 6500: 18 + 2 x 5 = 28, still below the initial 30.
    auto recovery = Applied<States::EnduranceRecovery>(enemy, enemy, 1000, 2, 5);
    EXPECT_TRUE(recovery->IsPositive());
    b->Performer.Advance(2000);
    EXPECT_EQ(enemy.Endurance(), 28);
    EXPECT_TRUE(b->Performer.Contains({"6500 Additional 2 recovery_fx"}));
    EXPECT_TRUE(recovery->IsDisposed());
}

TEST_F(PeriodicStatesTest, AStateDroppedBeforeItsEndTakesItsBeatAndItsDurationWithIt)
{
    auto b = Prepare();
    int dealt = 0;
    auto dot = std::make_shared<ProbeDot>(b->Fighter(2), b->Fighter(1), dealt);
    // Started directly and not through `Apply`, so the fighter does not list the state and the
    // local pointer decides how long it lives.
    dot->Start();
    // A duration of 1500 against a period of 1000: at time 1000 one tick has landed, while the
    // next tick and the end of the duration are both still pending.
    dot->StartTime(1500);
    b->Performer.Advance(1000);
    EXPECT_EQ(dealt, 1);
    // As a battle torn down mid-fight drops its states. The beat and the duration reach the state by plain
    // pointers: had either outlived it, it would run on a freed state (the sanitizers' report), and the end of
    // the duration of a state never applied would fail its check.
    dot.reset();
    // Runs past 1500 and past the ticks that would have come at 2000, 3000 and 4000; the counter
    // must stay at 1.
    EXPECT_NO_THROW(b->Performer.Advance(3000));
    EXPECT_EQ(dealt, 1);
}

TEST_F(PeriodicStatesTest, AFighterFindsItsStatesOfAClassByTheirExactClass)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    int dealt = 0;
    // A beat of the poison's kind that is no poison, a poison and a fire: a class's search takes only its own
    // instances, whatever kind another class gives itself; a base class's search takes those of every subclass.
    Applied<ProbeDot>(b->Fighter(2), owner, dealt);
    auto poison = Applied<States::Poison>(b->Fighter(2), owner, 1000, 2, 10);
    auto fire = Applied<States::Fire>(b->Fighter(2), owner, 1000, 2, 10);
    ASSERT_EQ(owner.States().size(), 3u);
    // Compares pointers, so the result must be this very poison; the probe shares its kind but not
    // its class.
    EXPECT_EQ(owner.GetStates<States::Poison>(), std::vector<States::Poison*>{poison.get()});
    EXPECT_EQ(owner.GetStates<States::Fire>(), std::vector<States::Fire*>{fire.get()});
    EXPECT_EQ(owner.GetStatesCount<States::Bleeding>(), 0);
    // The poison and the fire; the probe derives straight from `Dot` and is counted only in the
    // wider search below.
    EXPECT_EQ(owner.GetStatesCount<States::DotDamage>(), 2);
    EXPECT_EQ(owner.GetStatesCount<States::Dot>(), 3);
}
