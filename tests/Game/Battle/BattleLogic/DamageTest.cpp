/*
 * Applies damage, heals, endurance, mana and state chances to fighters whose battle is prepared
 * but not yet running, and checks the values, events and random draws that result. The draws are
 * part of the contract: a replay needs the same number in the same order, so the cases count them
 * and compare their recorded texts. A seed is often searched for so that the miss, dodge and
 * critical rolls fall the way a case needs. Later cases cover team picks and the waits for a
 * resurrection, which are coroutines answered in the order they began.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// A player melee fighter (1) next to an enemy (2), held before their loops start.
class DamageTest : public ::testing::Test {
protected:
    // Call this before NewDraws or Place. It stores how many draws the setup has already used, so
    // both count from zero for the battle prepared last; a test holding two battles at once has to
    // compare their total counts.
    std::unique_ptr<PreparedBattle> Prepare(int seed)
    {
        auto prepared = std::make_unique<PreparedBattle>(fixtures.Config(
            {fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, seed));
        draws = prepared->Config->Random().RandomCalls().Count();
        return prepared;
    }
    std::size_t NewDraws(const PreparedBattle& b) const { return b.Config->Random().RandomCalls().Count() - draws; }
    // Index 0 is the first draw after Prepare, not the first of the battle. The index has to be
    // below NewDraws, which is why callers assert the count first.
    std::string Place(const PreparedBattle& b, std::size_t newIndex) const
    {
        return b.Config->Random().RandomCalls().Place(draws + newIndex);
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
    // The number of draws used up by the setup, overwritten by each Prepare.
    std::size_t draws = 0;
};

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

TEST_F(DamageTest, DrawsMissDodgeCriticalInOrderAndACriticalAddsHalf)
{
    // Looks for a seed whose three rolls go no miss, no dodge, critical. Each check succeeds when
    // its draw lies below the chance of 0.05, so the first two must reach it and the third must
    // not.
    const int seed =
        TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.05 && d[1] >= 0.05 && d[2] < 0.05; }, 3);
    auto b = Prepare(seed);
    Damage damage(b->Fighter(1), b->Fighter(2), 100, Tags::Create({Tag::ability}));
    EXPECT_TRUE(damage.Apply());
    EXPECT_TRUE(damage.IsCritial());
    // 100 plus half of it is 150, which takes the target from 200 to the 50 checked below.
    EXPECT_EQ(damage.Value(), 150);
    EXPECT_EQ(damage.PureValue(), 150);
    EXPECT_EQ(b->Fighter(2).Health(), 50);
    ASSERT_EQ(NewDraws(*b), 3u);
    // Equal intelligence: the applier's miss and critical chances and the default dodge, with the draw texts.
    EXPECT_TRUE(StartsWith(Place(*b, 0), "check:0.05:[100] Damage.IsMiss 1:un_melee:2 at ")) << Place(*b, 0);
    EXPECT_TRUE(StartsWith(Place(*b, 1), "check:0.05:[100] Damage.IsDodge 1:un_melee:2 at ")) << Place(*b, 1);
    EXPECT_TRUE(StartsWith(Place(*b, 2), "check:0.05:[100] Damage.IsCritial 1:un_melee:2 at ")) << Place(*b, 2);
    EXPECT_TRUE(b->Performer.Contains({"Message 2", " 3 150"})) << "enemy critical skin";
}

TEST_F(DamageTest, IntelligenceShiftsDodgeAndCriticalChances)
{
    // Only miss and dodge are ruled out, because either one would end the rolls before the
    // critical check. The critical draw itself is left open, since its chance is checked and not
    // its outcome.
    auto b = Prepare(TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.05 && d[1] >= 0.05; }, 2));
    // Changes the applier's intelligence alone; the empty arguments leave the other
    // characteristics as they are.
    b->Fighter(1).SetCharacteristics({}, {}, {}, {}, 1010, {});
    Damage damage(b->Fighter(1), b->Fighter(2), 10, Tags::Create({Tag::ability}));
    damage.Apply();
    ASSERT_EQ(NewDraws(*b), 3u);
    // The dodge chance is still 0.05 at this difference in intelligence, while the critical chance
    // rises from 0.05 to 0.97.
    EXPECT_TRUE(StartsWith(Place(*b, 1), "check:0.05:")) << Place(*b, 1);
    EXPECT_TRUE(StartsWith(Place(*b, 2), "check:0.97:")) << Place(*b, 2);
}

TEST_F(DamageTest, StateDamageNeverRollsAndSkipsTheApplierEvents)
{
    auto b = Prepare(3);
    int applierEvents = 0;
    int targetEvents = 0;
    auto s1 = b->Fighter(1).OnCalcApplyDamage([&](DamageCalcEvent&) { ++applierEvents; });
    auto s2 = b->Fighter(1).OnBeforeApplyDamage([&](Damage&) { ++applierEvents; });
    auto s3 = b->Fighter(1).OnAfterApplyDamage([&](Damage&) { ++applierEvents; });
    auto t1 = b->Fighter(2).OnCalcGetDamage([&](DamageCalcEvent&) { ++targetEvents; });
    auto t2 = b->Fighter(2).OnBeforeGetDamage([&](Damage&) { ++targetEvents; });
    auto t3 = b->Fighter(2).OnAfterGetDamage([&](Damage&) { ++targetEvents; });
    auto t4 = b->Fighter(2).GetTeam().OnAfterGetDamage([&](Damage&) { ++targetEvents; });
    // The state tag is what turns off the rolls and the applier's events. Without rolls the amount
    // is exact: 200 less 12 leaves the 188 checked below.
    Damage damage(b->Fighter(1), b->Fighter(2), 12, Tags::Create({Tag::state, Tag::dot}));
    EXPECT_TRUE(damage.Apply());
    EXPECT_EQ(NewDraws(*b), 0u);
    EXPECT_EQ(applierEvents, 0);
    // Three events of the target itself and one of its team.
    EXPECT_EQ(targetEvents, 4);
    EXPECT_EQ(b->Fighter(2).Health(), 188);
}

TEST_F(DamageTest, ADamageOnADeadTargetIsSkippedWithoutDrawsOrEvents)
{
    auto b = Prepare(3);
    b->Fighter(2).Kill();
    int events = 0;
    auto s = b->Fighter(2).OnCalcGetDamage([&](DamageCalcEvent&) { ++events; });
    Damage damage(b->Fighter(1), b->Fighter(2), 12, Tags::Create({Tag::ability}));
    EXPECT_FALSE(damage.Apply());
    // Skip is a mode of its own, apart from Miss, which does pass the events.
    EXPECT_EQ(damage.Mode(), DamageMode::Skip);
    EXPECT_EQ(NewDraws(*b), 0u);
    EXPECT_EQ(events, 0);
    // A heal cannot bring back a dead fighter; it is refused like the damage.
    Heal heal(b->Fighter(1), b->Fighter(2), 10);
    EXPECT_FALSE(heal.Apply());
}

TEST_F(DamageTest, AMissShowsOverTheAttackerAndADodgeOverTheTarget)
{
    {
        // One roll is enough here: a miss is decided first and the dodge is then never drawn,
        // hence the single new draw below.
        auto b = Prepare(TestSupport::SeedWhere([](const auto& d) { return d[0] < 0.05; }, 1));
        Damage damage(b->Fighter(1), b->Fighter(2), 10, Tags::Create({Tag::ability}));
        int after = 0;
        auto s = b->Fighter(2).OnAfterGetDamage([&](Damage&) { ++after; });
        EXPECT_FALSE(damage.Apply());
        EXPECT_EQ(damage.Mode(), DamageMode::Miss);
        EXPECT_EQ(after, 1) << "a miss still passes the events";
        EXPECT_EQ(NewDraws(*b), 1u);
        // The number after the word Message is the fighter the text appears over: 1 is the
        // attacker, and the dodge below uses 2, the target.
        EXPECT_TRUE(b->Performer.Contains({"Message 1 8 miss"}));
        EXPECT_EQ(b->Fighter(2).Health(), 200);
    }
    {
        auto b = Prepare(TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.05 && d[1] < 0.05; }, 2));
        Damage damage(b->Fighter(1), b->Fighter(2), 10, Tags::Create({Tag::ability}));
        EXPECT_FALSE(damage.Apply());
        EXPECT_TRUE(damage.IsDoodge());
        EXPECT_EQ(NewDraws(*b), 2u);
        EXPECT_TRUE(b->Performer.Contains({"Message 2 8 dodge"}));
        EXPECT_EQ(b->Fighter(2).Health(), 200);
    }
    {
        // An infinite dodge modifier dodges without a draw; a negative infinite one never dodges.
        auto b = Prepare(TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.05; }, 1));
        Damage dodged(b->Fighter(1), b->Fighter(2), 10, Tags::Create({Tag::ability}));
        dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
        EXPECT_FALSE(dodged.Apply());
        EXPECT_TRUE(dodged.IsDoodge());
        // The one draw is the miss check, which still comes before the dodge is decided.
        EXPECT_EQ(NewDraws(*b), 1u);
    }
}

TEST_F(DamageTest, ArmorTakesDamageFirstAndHealsGoToArmor)
{
    auto b = Prepare(3);
    CFighter& target = b->Fighter(2);
    // The second argument sets the real health, here to 100 of a maximum of 200, which leaves room
    // for armor.
    target.SetCharacteristics({}, 100, {}, {}, {}, {});
    // The added health lands in the armor and the real health stays at 100, so the total is 120.
    EXPECT_EQ(target.AddHealth(20), 20);
    EXPECT_EQ(target.Armor(), 20);
    // The 30 take the 20 of armor first and the remaining 10 from the real health, which ends at
    // 90.
    Damage(b->Fighter(1), target, 30, Tags::Create({Tag::state})).Apply();
    EXPECT_EQ(target.Armor(), 0);
    EXPECT_EQ(target.RealHealth(), 90);
    EXPECT_EQ(target.Health(), 90);
    target.AddHealth(20);
    Damage(b->Fighter(1), target, 10, Tags::Create({Tag::state})).Apply();
    // A hit smaller than the armor stops there: 20 less 10 leaves 10, and the real health keeps
    // its 90.
    EXPECT_EQ(target.Armor(), 10);
    EXPECT_EQ(target.RealHealth(), 90);

    // 100 missing: a heal of 150 adds 100; at full health a heal adds nothing, plays no effect and still shows
    // the requested amount.
    EXPECT_TRUE(Heal(b->Fighter(1), target, 150).Apply());
    // The total was 90 real health plus 10 armor, so of the 150 only 100 fit under the maximum of
    // 200.
    EXPECT_EQ(target.Health(), 200);
    EXPECT_EQ(b->Performer.Count({"Additional 2 heal_fx"}), 1);
    EXPECT_TRUE(Heal(b->Fighter(1), target, 40).Apply());
    // The count is still 1 after the second heal, so that heal played no effect, although it
    // returned true and shows its 40.
    EXPECT_EQ(b->Performer.Count({"Additional 2 heal_fx"}), 1);
    EXPECT_TRUE(b->Performer.Contains({"Message 2 4 40"}));
}

TEST_F(DamageTest, TheVitalsTellTheirWatchersOfEachChangeAndChangeAlikeUnwatched)
{
    // A target of real health 100 and armor 20 takes 30 (a state damage, drawn for nothing): the armor's 20 go
    // first, then 10 of the real health, the health passing 100 on the way; the applier spends 10 of its endurance
    // 30 and 2 of its mana capacity 5.
    for (const bool watched : {false, true}) {
        // Names the round in a failure message, since both rounds run the same checks.
        SCOPED_TRACE(watched ? "watched" : "unwatched");
        auto b = Prepare(3);
        CFighter& fighter = b->Fighter(1);
        CFighter& target = b->Fighter(2);
        target.SetCharacteristics({}, 100, {}, {}, {}, {});
        target.AddHealth(20);
        std::vector<int> health, armor, realHealth, endurance;
        std::vector<float> mana;
        // Declared after the vectors its callbacks write to. Locals are destroyed in reverse
        // order, so the subscriptions go first and no callback is left with a dangling reference.
        std::vector<Engine::Subscription> watching;
        if (watched) {
            // Makes a callback that appends to the given vector. The vector is captured by
            // reference, and the generic parameters let it serve both the int and the float
            // values.
            const auto into = [](auto& seen) { return [&seen](const auto& value) { seen.push_back(value); }; };
            watching.push_back(target.HealthRP().AsObservable().Subscribe(into(health)));
            watching.push_back(target.ArmorRP().AsObservable().Subscribe(into(armor)));
            watching.push_back(target.RealHealthRP().AsObservable().Subscribe(into(realHealth)));
            watching.push_back(fighter.EnduranceRP().AsObservable().Subscribe(into(endurance)));
            watching.push_back(fighter.ManaCapacityRP().AsObservable().Subscribe(into(mana)));
        }
        Damage(fighter, target, 30, Tags::Create({Tag::state})).Apply();
        EXPECT_TRUE(fighter.SpendEndurance(10));
        // The true flag makes the mana count against the capacity, so 5 falls to 3.
        fighter.AddMana(2, true);

        EXPECT_EQ(target.Health(), 90);
        EXPECT_EQ(target.Armor(), 0);
        EXPECT_EQ(target.RealHealth(), 90);
        EXPECT_EQ(fighter.Endurance(), 20);
        EXPECT_FLOAT_EQ(fighter.ManaCapacity(), 3);
        // A watcher hears the value at its subscription, then every change once.
        using Ints = std::vector<int>;
        // 120 is heard on subscribing, 100 when the armor is gone and 90 when the real health
        // follows. Unwatched, the lists stay empty while the values above come out the same.
        EXPECT_EQ(health, watched ? (Ints{120, 100, 90}) : Ints{});
        EXPECT_EQ(armor, watched ? (Ints{20, 0}) : Ints{});
        EXPECT_EQ(realHealth, watched ? (Ints{100, 90}) : Ints{});
        EXPECT_EQ(endurance, watched ? (Ints{30, 20}) : Ints{});
        EXPECT_EQ(mana, watched ? (std::vector<float>{5, 3}) : std::vector<float>{});
    }
}

TEST_F(DamageTest, ARejectedHealChangesNothing)
{
    auto b = Prepare(3);
    CFighter& target = b->Fighter(2);
    target.SetCharacteristics({}, 100, {}, {}, {}, {});
    // There is room for 100 more health, so the refusal by this listener is the only thing that
    // can keep the heal of 50 from adding anything.
    auto reject = target.OnGetHeal([](Heal& heal) { heal.Reject(); });
    EXPECT_FALSE(Heal(b->Fighter(1), target, 50).Apply());
    EXPECT_EQ(target.Health(), 100);
}

TEST_F(DamageTest, FormulasDrawOnceAndRoundHalfAwayFromZero)
{
    auto b = Prepare(3);
    BRandom& random = b->Config->Random();
    // 100 x 1.5 + 10 is 160, with no deviation and a multiplier of 1. The draw is made even though
    // a deviation of 0 cannot change the value; skipping it would shift the later draws of a
    // replay.
    EXPECT_EQ(BattleUtils::CalcDamage(random, 100, 1.5f, 10, 0, 1), 160);
    EXPECT_EQ(NewDraws(*b), 1u);
    EXPECT_TRUE(Place(*b, 0).find("[CalcDamage]") != std::string::npos) << Place(*b, 0);
    // Create from args: deviation 0.05 around strength x factor + bonus, drawn at creation.
    Game::BattleCommon::VariadicArgs args{{"damage_factor", 2.0f}, {"damage", 10}};
    const Damage damage = Damage::Create(b->Fighter(1), b->Fighter(2), Tags(), args);
    EXPECT_EQ(NewDraws(*b), 2u);
    // The fighter's strength is 20, so the middle is 20 x 2 + 10 = 50. A deviation of 0.05 moves
    // it by at most 2.5, and 47.5 rounds away from zero to 48.
    EXPECT_GE(damage.Value(), 48);
    EXPECT_LE(damage.Value(), 52);
}

TEST_F(DamageTest, CalcFromReadParametersDealsAsCalcFromTheArgs)
{
    using Game::BattleCommon::VariadicArgs;
    struct Case {
        VariadicArgs args;
        float multiplier;
    };
    // Covers no arguments, some and others, and numbers given as int where a float is meant, so
    // that both ways of reading fall back and convert alike.
    const std::vector<Case> cases = {
        {VariadicArgs{}, 1},
        {VariadicArgs{{"damage_factor", 2.0f}, {"damage", 10}}, 1},
        {VariadicArgs{{"damage", 7}, {"damage_deviation", 0.5f}}, 0.8f},
        {VariadicArgs{{"damage_factor", 3}, {"damage_deviation", 0}}, 0.2f},
    };
    for (const auto& c : cases) {
        // Each side gets its own battle from the same seed. On a shared generator the second call
        // would meet a different draw, and the values could differ for that reason alone.
        auto byArgs = Prepare(5);
        auto byParameters = Prepare(5);
        const auto parameters = Damage::Parameters::Of(c.args);
        EXPECT_EQ(Damage::Calc(byArgs->Fighter(1), c.args, c.multiplier),
                  Damage::Calc(byParameters->Fighter(1), parameters, c.multiplier))
            << c.args.ToString();
        // Equal values are not enough: reading the parameters beforehand must not cost or save a
        // draw.
        EXPECT_EQ(byParameters->Config->Random().RandomCalls().Count(), byArgs->Config->Random().RandomCalls().Count());
    }
    // Without deviation: strength 20 x 3 x 0.2 = 12, still one draw.
    auto b = Prepare(5);
    // Guards the 12 expected below. If the fixture's strength changes, the failure points here and
    // not at the formula.
    ASSERT_EQ(b->Fighter(1).Strength(), 20);
    EXPECT_EQ(Damage::Calc(b->Fighter(1), Damage::Parameters::Of(cases[3].args), 0.2f), 12);
    EXPECT_EQ(NewDraws(*b), 1u);
}

// A stored ability record gives the parameters of its args and keeps them once read (the roster's and a series' copies
// of a fighter share their abilities' records, read by every battle and by several workers at once), while a copy of
// the record reads its own args.
TEST(StoredDamageParametersTest, ARecordKeepsWhatItsArgsGiveAndACopyReadsItsOwn)
{
    using Game::BattleCommon::VariadicArgs;
    // An empty optional means the argument was not given. The parameters keep that apart from a
    // default value, which is left to whoever calculates with them.
    struct Case {
        VariadicArgs args;
        std::optional<float> factor;
        std::optional<int> bonus;
        std::optional<float> deviation;
    };
    const std::vector<Case> cases = {
        {VariadicArgs{}, std::nullopt, std::nullopt, std::nullopt},
        {VariadicArgs{{"damage_factor", 2.0f}, {"damage", 10}}, 2.0f, 10, std::nullopt},
        {VariadicArgs{{"damage", 7}, {"damage_deviation", 0.5f}}, std::nullopt, 7, 0.5f},
    };
    for (const auto& c : cases) {
        DAbilityData record;
        record.args = c.args;
        // Read at once by four threads, then again: every reader gets what the args give.
        std::vector<Damage::Parameters> read(8);
        std::vector<std::thread> readers;
        for (std::size_t i = 0; i < 4; ++i)
            readers.emplace_back([&record, &read, i] { read[i] = record.DamageParameters(); });
        // The join has to come before the results are read, as it makes the threads' writes
        // visible here.
        for (auto& reader : readers) reader.join();
        for (std::size_t i = 4; i < read.size(); ++i) read[i] = record.DamageParameters();
        for (const auto& parameters : read) {
            EXPECT_EQ(parameters.Factor, c.factor) << c.args.ToString();
            EXPECT_EQ(parameters.Bonus, c.bonus) << c.args.ToString();
            EXPECT_EQ(parameters.Deviation, c.deviation) << c.args.ToString();
        }
        // Copied after the record has kept its parameters, which is the case that could go wrong:
        // a copy that took the kept values along would ignore the 99 set on the next line.
        DAbilityData copy(record);
        copy.args.Set("damage", 99);
        EXPECT_EQ(copy.DamageParameters().Bonus, 99) << c.args.ToString();
        // The change to the copy must not reach back into the original either.
        EXPECT_EQ(record.DamageParameters().Bonus, c.bonus) << c.args.ToString();
    }
}

TEST_F(DamageTest, ADamageMadeFromParametersVariesByTheDefaultDeviation)
{
    // Create deals with the deviation 0.05 whatever the args give: the same seed, the same damage.
    const Game::BattleCommon::VariadicArgs args{{"damage", 40}, {"damage_deviation", 0}};
    const Game::BattleCommon::VariadicArgs withoutDeviation{{"damage", 40}};
    // Two battles with one seed give both sides the same draw. One side goes through the
    // parameters and the other through the args, so a difference can come only from how the
    // deviation is chosen.
    auto first = Prepare(11);
    auto second = Prepare(11);
    const Damage made = Damage::Create(first->Fighter(1), first->Fighter(2), Tags(), Damage::Parameters::Of(args));
    const Damage expected = Damage::Create(second->Fighter(1), second->Fighter(2), Tags(), withoutDeviation);
    EXPECT_EQ(made.Value(), expected.Value());
}

TEST_F(DamageTest, EnduranceSpendRoundsAndARestStepAddsAtLeastOne)
{
    auto b = Prepare(3);
    CFighter& fighter = b->Fighter(1);
    auto modifier = fighter.AddEnduranceModifier(0.25f);
    EXPECT_TRUE(fighter.SpendEndurance(10));
    // 10 x 1.25 is 12.5, which rounds up to 13, and 30 less 13 is 17.
    EXPECT_EQ(fighter.Endurance(), 17) << "10 x 1.25 takes 13";
    EXPECT_FALSE(fighter.SpendEndurance(20)) << "25 asked, 17 there";
    // A spend that fails still takes what was there, so the fighter is left at 0 and not at 17.
    EXPECT_EQ(fighter.Endurance(), 0);
    // Brings the endurance back to 17. Once the modifier is gone, 17 are taken off again, so the
    // refill steps below begin at exactly 0.
    fighter.AddEndurance(17);
    modifier.Dispose();
    fighter.DecEndurance(17);
    // Max 30, refill time 3000: a 10 ms step adds ceiling(0.1), a 1000 ms step ceiling(10), a 150 ms step
    // ceiling(1.5).
    EXPECT_FALSE(fighter.RefillEndurance(10));
    EXPECT_EQ(fighter.Endurance(), 1);
    EXPECT_FALSE(fighter.RefillEndurance(1000));
    // The refill runs at 30 / 3000 = 0.01 a millisecond, so 1000 ms add 10 to the 1 already there;
    // the next 150 ms are worth 1.5 and add 2.
    EXPECT_EQ(fighter.Endurance(), 11);
    EXPECT_FALSE(fighter.RefillEndurance(150));
    EXPECT_EQ(fighter.Endurance(), 13);
    // The step is worth 30 but there is room for 17, so it stops at the maximum and reports that
    // the refill is complete.
    EXPECT_TRUE(fighter.RefillEndurance(3000));
    EXPECT_EQ(fighter.Endurance(), 30);
    EXPECT_EQ(fighter.EnduranceRefillEstimateTime(), 0);
    fighter.DecEndurance(10);
    // The estimate is the missing amount at the refill rate: 10 / 0.01 = 1000 ms. At full
    // endurance nothing is missing, hence the 0 above.
    EXPECT_EQ(fighter.EnduranceRefillEstimateTime(), 1000);
}

TEST_F(DamageTest, ASpendWithoutModifiersTakesItsCostAsItIs)
{
    // A fighter of endurance 30 that never had a modifier: true while the cost was there to take.
    struct Case {
        int cost;
        int left;
        bool spent;
    };
    // A cost equal to what is there succeeds and leaves 0, while one more than that fails and also
    // leaves 0. Costs of 0 and below succeed without a change, so a negative cost gives nothing
    // back.
    const Case cases[] = {{10, 20, true}, {30, 0, true}, {31, 0, false}, {0, 30, true}, {-5, 30, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cost);
        auto b = Prepare(3);
        CFighter& fighter = b->Fighter(1);
        ASSERT_EQ(fighter.Endurance(), 30);
        EXPECT_EQ(fighter.SpendEndurance(test.cost), test.spent);
        EXPECT_EQ(fighter.Endurance(), test.left);
    }
}

TEST_F(DamageTest, ARestStepIsItsShareOfTheRefillRoundedUp)
{
    // Max 30, refill time 3000: 0.01 a millisecond. Exact shares stay as they are, fractions round up, and the
    // steps that need more than the room left fill to the max.
    struct Case {
        std::int64_t msecs;
        int added;
    };
    // Chosen around the rounding edges: 99 ms is 0.99 and gives 1, 100 ms is exactly 1, and 101 ms
    // is 1.01 and gives 2. A tiny floating-point excess would show as 2 at 100 ms or 4 at 300 ms.
    // Times of 0 and below add nothing.
    const Case cases[] = {{0, 0},   {-5, 0},  {1, 1},   {99, 1},    {100, 1},
                          {101, 2}, {250, 3}, {300, 3}, {2999, 30}, {9000, 30}};
    auto b = Prepare(3);
    CFighter& fighter = b->Fighter(1);
    for (const Case& c : cases) {
        // Empties the fighter before each case, as one battle serves the whole table and the steps
        // would otherwise add up.
        fighter.DecEndurance(fighter.Endurance());
        const bool full = fighter.RefillEndurance(c.msecs);
        EXPECT_EQ(fighter.Endurance(), c.added) << c.msecs << " ms";
        // The return value says whether the endurance is now full, not whether something was
        // added.
        EXPECT_EQ(full, c.added == 30) << c.msecs << " ms";
    }
}

TEST_F(DamageTest, AQuietRestStepAddsOnlyWhenNobodyIsToldAndTheEnduranceStaysShort)
{
    // Max 30, refill time 3000: a 1000 ms step adds 10. The quiet step takes only a step that fills nothing and
    // tells nobody; any other is left, endurance unchanged, to the full step.
    enum class Told { Nobody, Watcher, Listener };
    struct Case {
        int start;
        Told told;
        bool quiet;
        int after;
    };
    // From 19 a step of 10 reaches 29 and stays short, so it is taken quietly. From 20 it would
    // reach exactly 30, which counts as a fill and is left to the full step.
    const Case cases[] = {{0, Told::Nobody, true, 10},   {19, Told::Nobody, true, 29}, {20, Told::Nobody, false, 20},
                          {25, Told::Nobody, false, 25}, {0, Told::Watcher, false, 0}, {0, Told::Listener, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        auto b = Prepare(3);
        CFighter& fighter = b->Fighter(1);
        fighter.DecEndurance(30 - c.start);
        std::vector<int> seen;
        int refills = 0;
        Engine::Subscription telling;
        if (c.told == Told::Watcher)
            telling =
                fighter.EnduranceRP().AsObservable().Subscribe([&seen](const int& value) { seen.push_back(value); });
        if (c.told == Told::Listener) telling = fighter.OnEnduranceRefill([&refills] { ++refills; });
        // Subscribing reports the current value at once. That entry is cleared so that the check
        // below sees only what the step itself might tell.
        seen.clear();
        EXPECT_EQ(fighter.TryRefillEnduranceQuietly(1000), c.quiet);
        EXPECT_EQ(fighter.Endurance(), c.after);
        // A quiet step that is refused must be silent too; otherwise the full step that follows
        // would tell its watchers twice.
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(refills, 0);
    }
}

TEST_F(DamageTest, ManaPassesWithTheModifierUpToTheCapacity)
{
    auto b = Prepare(3);
    CFighter& fighter = b->Fighter(1); // capacity 5
    fighter.AddMana(2, true);
    EXPECT_FLOAT_EQ(fighter.ManaCapacity(), 3);
    // A modifier of 1 is added to the normal rate and so doubles the mana: the next 2 ask for 4 of
    // the 3 left, and the capacity stops at 0 and does not go negative.
    auto doubled = fighter.AddManaModifier(1);
    fighter.AddMana(2, true);
    EXPECT_FLOAT_EQ(fighter.ManaCapacity(), 0);
    fighter.AddMana(2, true);
    EXPECT_FLOAT_EQ(fighter.ManaCapacity(), 0);
    // Mana not spent from the capacity (a received hit) leaves it as it is.
    b->Fighter(2).AddMana(0.5f, false);
    EXPECT_FLOAT_EQ(b->Fighter(2).ManaCapacity(), 5);
}

TEST_F(DamageTest, StateChancesAreClampedAndDrawOnce)
{
    auto b = Prepare(3);
    b->Fighter(1).CanApplyState(b->Fighter(2), 1.0f);
    b->Fighter(1).CanApplyState(b->Fighter(2), 0.0f);
    ASSERT_EQ(NewDraws(*b), 2u);
    // A chance of 1 is held at 0.99 and a chance of 0 at 0.01, so neither outcome is ever certain.
    // Both calls still draw, which keeps the sequence independent of the chance.
    EXPECT_TRUE(StartsWith(Place(*b, 0), "check:0.99:CanApplyState:1 at ")) << Place(*b, 0);
    EXPECT_TRUE(StartsWith(Place(*b, 1), "check:0.01:CanApplyState:1 at ")) << Place(*b, 1);
}

TEST_F(DamageTest, TeamDrawsAsItsOperationsSay)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {2, 2}), fixtures.Fighter("melee", 3, {4, 2})},
                        {fixtures.Fighter("enemy_melee", 2, {3, 5})}, 3));
    // This battle is not built by Prepare, so the fixture's own count does not apply and the test
    // keeps its own.
    const std::size_t before = b->Config->Random().RandomCalls().Count();
    Team& player = b->Battle->PlayerTeam();
    Team& enemy = b->Battle->EnemyTeam();
    // Asking for three of two living members returns both. There is nothing to choose, so nothing
    // is drawn, while one of two costs the draw checked below.
    EXPECT_EQ(player.AlivesRandom(3).size(), 2u);
    EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before);
    EXPECT_EQ(player.AlivesRandom(1).size(), 1u);
    EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before + 1);
    enemy.Random(); // one member still draws
    EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before + 2);
    EXPECT_EQ(enemy.AliveRandom(), &b->Fighter(2)); // one alive member: no draw
    EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before + 2);
    b->Fighter(2).Kill();
    // With the only enemy dead there is no one to pick: the answer is null, again without a draw.
    EXPECT_EQ(enemy.AliveRandom(), nullptr);
    EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before + 2);
    EXPECT_EQ(player.ToString(), "1:un_melee:200:Alive,3:un_melee:200:Alive");

    // Two waits are open at once, and a single resurrection has to answer both with the same
    // fighter.
    auto first = enemy.WhenSomeoneResurrectedAsync();
    auto second = enemy.WhenSomeoneResurrectedAsync();
    enemy.Resurrected(b->Fighter(2));
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.GetResult(), &b->Fighter(2));
    EXPECT_EQ(second.GetResult(), &b->Fighter(2));
    // A wait begun after the resurrection does not see it and stays open for the next one.
    EXPECT_FALSE(enemy.WhenSomeoneResurrectedAsync().IsCompleted());
}

namespace {

// Waits for a resurrection on the side and notes its answer; with `again`, waits once more from where it was
// answered.
Engine::Task<> NoteRiseWait(Team& side, Engine::CancellationToken token, std::string name, bool again,
                            std::vector<std::string>& notes)
{
    // True means someone was resurrected, false that the token was cancelled. The token and name
    // are copied into the coroutine, but the side and the notes are references and have to outlive
    // the task.
    const bool rose = co_await Team::RiseWait(side, token);
    notes.push_back(name + (rose ? ":rose" : ":ended"));
    if (!again) co_return;
    // Reached while the first answer is still being handed out, so the new wait joins the side's
    // waiters in the middle of that round.
    const bool roseAgain = co_await Team::RiseWait(side, token);
    notes.push_back(name + (roseAgain ? ":rose again" : ":ended again"));
}

} // namespace

TEST_F(DamageTest, RiseWaitsAnswerInTheOrderTheyStarted)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {2, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 5})}, 3));
    Team& enemy = b->Battle->EnemyTeam();
    CFighter& risen = b->Fighter(2);
    Engine::CancellationTokenSource ended;
    ended.Cancel();
    Engine::CancellationTokenSource forA, forB, forC;
    // Declared before the tasks, which write to it through a reference, so it is destroyed after
    // them.
    std::vector<std::string> notes;
    std::vector<Engine::Task<>> waits;
    // An ended token answers at once; the others wait, in the order they start.
    waits.push_back(NoteRiseWait(enemy, ended.Token(), "gone", false, notes));
    waits.push_back(NoteRiseWait(enemy, forA.Token(), "a", true, notes));
    waits.push_back(NoteRiseWait(enemy, forB.Token(), "b", false, notes));
    waits.push_back(NoteRiseWait(enemy, forC.Token(), "c", false, notes));
    // The calls run up to their first real wait without being started separately, so the note of
    // the cancelled token is already there.
    EXPECT_EQ(notes, (std::vector<std::string>{"gone:ended"}));

    // Cancelling answers b on the spot and takes it out of the middle of the line; a and c must
    // keep their order.
    forB.Cancel();
    EXPECT_EQ(notes, (std::vector<std::string>{"gone:ended", "b:ended"}));
    // a's second wait starts while this resurrection answers: it waits for the next one.
    enemy.Resurrected(risen);
    // Only one note from a: had its new wait been answered in the same round, "a:rose again" would
    // appear here too.
    EXPECT_EQ(notes, (std::vector<std::string>{"gone:ended", "b:ended", "a:rose", "c:rose"}));
    EXPECT_FALSE(waits[1].IsCompleted());
    enemy.Resurrected(risen);
    EXPECT_EQ(notes.back(), "a:rose again");
    // An answered wait leaves its token alone.
    forC.Cancel();
    // The five notes are those of gone, b, a, c and a again. Cancelling c's token after its answer
    // adds no sixth.
    EXPECT_EQ(notes.size(), 5u);
    for (const auto& wait : waits) EXPECT_TRUE(wait.IsCompleted());
}
