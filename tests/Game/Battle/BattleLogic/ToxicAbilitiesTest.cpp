/*
 * Runs the toxic enemies' attacks and ultimates in small battles and checks them by two records:
 * the journal of what the battle showed, with time stamps, and the labels of the random draws in
 * the order they were taken. Many tests first look for a seed whose draws at given places rule out
 * a miss or a dodge, then build the battle on it and advance its time, or run one ultimate
 * directly. The places depend on the order of draws, so an ability that draws once more or once
 * less shifts them, and the seeds' conditions must shift with it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/Abilities/EnemiesToxic.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Utils/Exceptions.h"
#include "EnemyAbilitiesFixture.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using TestSupport::DrawLabels;
using TestSupport::JournalLines;

namespace {

// Adds nothing of its own; it names the suite and takes Prepare, Enemy, Stander, RunUltimate and
// the logs from the shared fixture.
class ToxicAbilitiesTest : public TestSupport::EnemyAbilitiesFixture {};

} // namespace

TEST_F(ToxicAbilitiesTest, EveryToxicKindIsBuiltByItsOwnClass)
{
    auto b = Prepare({Stander(1, {3, 2})},
                     {Enemy("bandit_melee_toxic", 11, {1, 4}), Enemy("bandit_range_toxic", 12, {2, 5}),
                      Enemy("bandit_bull_toxic", 13, {3, 5}), Enemy("floozy_toxic", 14, {4, 5})},
                     1);
    using namespace EnemiesToxic;
    // A failed dynamic_cast gives null, so each check proves the exact kind of class and not
    // merely that some ability was built.
    EXPECT_NE(dynamic_cast<BanditMeleeToxicAbility*>(&b->Fighter(11).DefaultAbility()), nullptr);
    EXPECT_NE(dynamic_cast<BanditRangeToxicAbility*>(&b->Fighter(12).DefaultAbility()), nullptr);
    EXPECT_NE(dynamic_cast<BanditBullToxicAbility*>(&b->Fighter(13).DefaultAbility()), nullptr);
    EXPECT_NE(dynamic_cast<FloozyToxicAbility*>(&b->Fighter(14).DefaultAbility()), nullptr);
    EXPECT_NE(dynamic_cast<BanditToxicImpaleAbility*>(b->Fighter(11).Ultimates().at(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<BanditToxicVomitAbility*>(b->Fighter(11).Ultimates().at(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<BanditToxicSledgeHammerAbility*>(b->Fighter(13).Ultimates().at(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<FloozyToxicScreamAbility*>(b->Fighter(14).Ultimates().at(0).get()), nullptr);
    // A kind the creator does not know would be reported in the log, so the silence here covers
    // the abilities that are not cast above.
    EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "not found ability"));
    EXPECT_FALSE(logs.Contains(Engine::LogType::Error, "Not found ulimateAbility"));
    // The plain sweep has a factory but no kind.
    auto sweep = BanditMeleeAOE(b->Fighter(11).Ultimates().at(1)->DataPtr(), b->Fighter(11), 5);
    EXPECT_NE(dynamic_cast<BanditMeleeAOEAbility*>(sweep.get()), nullptr);
    for (const auto& entry : AbilityCreator::UltimateKinds()) EXPECT_NE(entry.Kind, "bandit_melee_aoe");
}

TEST_F(ToxicAbilitiesTest, TheDoubleStrikeShowsOnlyTheSecondMissAndOnlyTheSecondMayBleed)
{
    {
        // The double strike, and the target steps off its hex before the blows land: both miss it.
        const int seed = TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.6; }, 1);
        auto b = Prepare({Stander(1, {3, 2})}, {Enemy("bandit_melee_toxic", 11, {3, 3})}, seed);
        b->StartLoops();
        b->Performer.Advance(100);
        // The step has to fall between the start of the strike and its blows: before it, the
        // bandit would choose its attack with the target elsewhere; after it, the blows would
        // land.
        b->Fighter(1).PlaceToHex({5, 1});
        b->Performer.Advance(300);
        EXPECT_EQ(JournalLines(*b, "Shoot", 11), (Strings{"atk_m2"}));
        // The stamp is 800 although 100 + 300 were advanced, so journal times must not be set
        // equal to the sum of the Advance calls.
        EXPECT_EQ(b->Performer.Count({"800 Message 11", "miss"}), 1) << "the second blow's only";
        // The one draw is the attack variant. A blow that finds its target adds four: damage,
        // miss, dodge and critical.
        EXPECT_EQ(DrawLabels(b->Config->Random()).size(), 1u) << "no damage was made";
    }
    // Both land; the bleeding's try follows the second only.
    const int seed = TestSupport::SeedWhere(
        [](const auto& d) { return d[0] >= 0.6 && d[2] >= 0.05 && d[3] >= 0.05 && d[6] >= 0.05 && d[7] >= 0.05; }, 9);
    auto bandit = Enemy("bandit_melee_toxic", 11, {3, 3});
    TestSupport::SetArg(*bandit, 0, "bleeding_probability", 1.0f);
    auto b = Prepare({Stander(1, {3, 2})}, {bandit}, seed);
    std::vector<int> values;
    // The handle keeps the handler subscribed, so it must outlive the Advance call.
    auto watch = b->Fighter(1).OnCalcGetDamage([&](DamageCalcEvent& e) { values.push_back(e.Damage().Value()); });
    b->StartLoops();
    b->Performer.Advance(400);
    const auto labels = DrawLabels(b->Config->Random());
    // One variant, twice four for the blows and one try for the bleeding make 10, so the try is at
    // index 9. A try after the first blow as well would give 11.
    ASSERT_EQ(labels.size(), 10u);
    // A probability of 1.0 arrives at the state's check as 0.99, so even a "certain" state depends
    // on the draw.
    EXPECT_EQ(labels[9].rfind("check:0.99:CanApplyState:11 ", 0), 0u) << labels[9];
    EXPECT_EQ(CountStarting(labels, "check:0.99:CanApplyState"), 1);
    ASSERT_EQ(values.size(), 2u);
    for (int v : values) EXPECT_NEAR(v, 10, 1) << "half of 20 each";
    EXPECT_TRUE(b->Fighter(1).HasState(StateKind::bleeding));
}

TEST_F(ToxicAbilitiesTest, TheRangedBanditPoisonsAndTheToxicFloozyBlocksHeals)
{
    // A single blow follows the variant and damage draws, so its miss and dodge checks are at 2
    // and 3. One seed serves both enemies, as they draw in the same order.
    const int seed = TestSupport::SeedWhere([](const auto& d) { return d[2] >= 0.05 && d[3] >= 0.05; }, 4);
    auto bandit = Enemy("bandit_range_toxic", 12, {3, 4});
    TestSupport::SetArg(*bandit, 0, "poison_probability", 1.0f);
    auto floozy = Enemy("floozy_toxic", 14, {3, 4});
    TestSupport::SetArg(*floozy, 0, "heal_block_probability", 1.0f);
    // The enemies share a hex but not a battle: each round prepares its own.
    for (const auto& [enemy, kind] : {std::pair{bandit, StateKind::poison}, std::pair{floozy, StateKind::heal_block}}) {
        SCOPED_TRACE(enemy->kind);
        auto b = Prepare({Stander(1, {3, 2})}, {enemy}, seed);
        b->StartLoops();
        b->Performer.Advance(600);
        EXPECT_TRUE(b->Fighter(1).HasState(kind));
        const auto labels = DrawLabels(b->Config->Random());
        // The try for the state comes last, after the blow has been found to land.
        EXPECT_EQ(labels.back().rfind("check:0.99:CanApplyState:", 0), 0u) << labels.back();
    }
}

TEST_F(ToxicAbilitiesTest, TheToxicBullChecksOncePerAttack)
{
    for (const float probability : {0.0f, 1.0f}) {
        SCOPED_TRACE(probability);
        auto bull = Enemy("bandit_bull_toxic", 13, {3, 3});
        TestSupport::SetArg(*bull, 0, "hit_probability", probability);
        // One place later than for the ranged bandit, because the bull's hit check takes the first
        // draw.
        const int seed = TestSupport::SeedWhere([](const auto& d) { return d[3] >= 0.05 && d[4] >= 0.05; }, 5);
        auto b = Prepare({Stander(1, {3, 2})}, {bull}, seed);
        b->StartLoops();
        b->Performer.Advance(2000);
        const auto labels = DrawLabels(b->Config->Random());
        const auto shots = JournalLines(*b, "Shoot", 13);
        // With a single shot, a check made once per battle would look the same as one made per
        // attack.
        ASSERT_GE(shots.size(), 2u);
        // Here 1 stays 1 in the label, unlike the 0.99 of the state checks: this chance decides
        // the attack, not a state.
        EXPECT_EQ(CountStarting(labels, probability > 0 ? "check:1: " : "check:0: "), static_cast<int>(shots.size()));
        EXPECT_EQ(labels.front().rfind(probability > 0 ? "check:1: " : "check:0: ", 0), 0u) << labels.front();
        if (probability > 0) {
            EXPECT_EQ(shots.front(), "atk_m3");
            EXPECT_TRUE(b->Performer.Contains({"800 AddState 1 play_animation"}));
        } else {
            // At probability 0 the special blow must not appear in any attack, not just in the
            // first.
            for (const auto& shot : shots) EXPECT_NE(shot, "atk_m3");
        }
    }
    auto broken = Enemy("bandit_bull_toxic", 13, {3, 3});
    // The exception comes from Prepare itself, so a missing argument shows before the battle runs
    // and not at the first attack.
    TestSupport::RemoveArg(*broken, 0, "hit_probability");
    EXPECT_THROW(Prepare({Stander(1, {3, 2})}, {broken}, 3), Game::KeyNotFoundException) << "read when it is built";
}

TEST_F(ToxicAbilitiesTest, ImpaleAndSledgehammerReachOnlyTheEnemiesNextToTheBandit)
{
    // An ultimate run directly draws no attack variant, so the miss and dodge checks move up to 1
    // and 2.
    const int seed = TestSupport::SeedWhere([](const auto& d) { return d[1] >= 0.05 && d[2] >= 0.05; }, 4);
    {
        // Fighter 1 at (1, 1) is the control: it is an enemy of the bandit but not next to (3, 3),
        // and must be left out although its team lists it first.
        auto b = Prepare({Stander(1, {1, 1}), Stander(2, {3, 2})}, {Enemy("bandit_melee_toxic", 11, {3, 3})}, seed);
        const auto targets = RunUltimate(*b, b->Fighter(11), 0);
        EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(2)}));
        EXPECT_EQ(JournalLines(*b, "Shoot", 11).front(), "impale");
        EXPECT_TRUE(b->Performer.Contains({"AddState 2 play_animation"}));
        EXPECT_TRUE(b->Performer.Contains({"Animation 2 hit"}));
    }
    {
        auto b = Prepare({Stander(1, {1, 1}), Stander(2, {3, 2})}, {Enemy("bandit_bull_toxic", 13, {3, 3})}, seed);
        const auto targets = RunUltimate(*b, b->Fighter(13), 0);
        EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(2)}));
        EXPECT_EQ(JournalLines(*b, "Shoot", 13).front(), "sledgehammer");
        const auto states = JournalLines(*b, "AddState", 2);
        ASSERT_GE(states.size(), 2u);
        // The order counts: the animation state is added before the disorientation. States that
        // follow are left open.
        EXPECT_EQ(Strings(states.begin(), states.begin() + 2), (Strings{"play_animation", "disorientation"}));
        // With 2 moved off and 1 still at (1, 1), no hex around the bull holds an enemy.
        b->Fighter(2).PlaceToHex({5, 1});
        EXPECT_TRUE(RunUltimate(*b, b->Fighter(13), 0).empty()) << "nobody next to it: not applicable";
    }
}

TEST_F(ToxicAbilitiesTest, TheVomitSweepsTwoNeighboursAndTurnsTheBandit)
{
    auto bandit = Enemy("bandit_melee_toxic", 11, {3, 3});
    // Argument lists are numbered from the default ability at 0, so list 2 belongs to the ultimate
    // at index 1, which is run below.
    TestSupport::SetArg(*bandit, 2, "poison_probability", 1.0f);
    // Fighters 1 and 2 stand on adjoining hexes next to the bandit, so one sweep can take both; 3
    // at (5, 0) is out of reach and must keep its full health.
    auto b = Prepare({Stander(1, {3, 2}), Stander(2, {2, 2}), Stander(3, {5, 0})}, {bandit}, 11);
    // Remembers how many draws were made while preparing, so the labels below start with the
    // ultimate's own.
    const std::size_t from = b->Config->Random().RandomCalls().Count();
    const auto targets = RunUltimate(*b, b->Fighter(11), 1);
    ASSERT_EQ(targets.size(), 2u);
    const auto labels = DrawLabels(b->Config->Random(), from);
    EXPECT_EQ(labels.front().rfind("Element ", 0), 0u) << "one of the two windows holding both";
    EXPECT_EQ(JournalLines(*b, "Shoot", 11).front(), "vomit");
    const auto atStart = std::count_if(b->Performer.Journal.begin(), b->Performer.Journal.end(),
                                       [](const auto& line) { return line.rfind("0 LookToHex 11 ", 0) == 0; });
    EXPECT_EQ(atStart, 2) << "at activation, then by the choice: no turn to a target";
    // Compares tries with poisonings and not with a fixed number: a blow that misses makes no try,
    // and at 0.99 the tries of this seed all take.
    EXPECT_EQ(CountStarting(labels, "check:0.99:CanApplyState:11"), b->Performer.Count({"AddState", "poison"}));
    EXPECT_EQ(b->Fighter(3).Health(), 1000);
}

TEST_F(ToxicAbilitiesTest, TheScreamSlowsTheNearestEnemies)
{
    struct Case {
        int number;
        std::vector<int> slowed;
    };
    // Two of three takes the nearest, 1 and 3; five is more than there are and takes everybody;
    // zero slows nobody, yet the scream is still played.
    for (const Case& c : {Case{2, {1, 3}}, Case{5, {1, 2, 3}}, Case{0, {}}}) {
        SCOPED_TRACE(c.number);
        auto floozy = Enemy("floozy_toxic", 14, {3, 4});
        TestSupport::SetArg(*floozy, 1, "enemies_number", c.number);
        // Distances from the floozy: 1 at 1, 2 at 3, 3 at 2.
        auto b = Prepare({Stander(1, {3, 3}), Stander(2, {3, 1}), Stander(3, {3, 2})}, {floozy}, 2);
        auto& scream = *b->Fighter(14).Ultimates().at(0);
        TargetsProvider provider(b->Fighter(14));
        std::vector<CFighter*> targets;
        // The selection says yes with an empty list, even for zero: the ultimate may run without
        // naming targets, and the slowed ones are found when it takes effect.
        ASSERT_TRUE(scream.SelectTargets(provider, targets));
        EXPECT_TRUE(targets.empty());
        RunUltimate(*b, b->Fighter(14), 0);
        EXPECT_EQ(JournalLines(*b, "Shoot", 14).front(), "scream");
        // Gathered by id and not by distance, so the expected lists are in id order.
        std::vector<int> slowed;
        for (int id : {1, 2, 3})
            if (b->Fighter(id).HasState(StateKind::slowdown)) slowed.push_back(id);
        EXPECT_EQ(slowed, c.slowed);
    }
}

// Guards the sequence as a whole: any draw added, dropped or moved changes the values of those
// after it, and with them the fight.
TEST_F(ToxicAbilitiesTest, ASeededToxicFightIsPinnedDrawForDraw)
{
    auto b = Prepare({Stander(1, {3, 2}), Stander(2, {2, 2})},
                     {Enemy("bandit_melee_toxic", 11, {3, 3}), Enemy("bandit_range_toxic", 12, {2, 5})}, 17);
    b->StartLoops();
    b->Performer.Advance(3000);
    // Half blows tried for bleeding after the second only, full ones after each; every landed shot of the
    // ranged bandit tries its poison, which takes at 1800 and ticks 1500 ms later.
    EXPECT_EQ(JournalLines(*b, "Shoot", 11), (Strings{"atk_m2", "atk_m1", "atk_m2", "atk_m2", "atk_m1"}));
    EXPECT_EQ(JournalLines(*b, "Shoot", 12), (Strings{"atk_r2", "atk_r1", "atk_r1", "atk_r1"}));
    EXPECT_TRUE(b->Performer.Contains({"1800 AddState 2 poison"}));
    EXPECT_TRUE(b->Performer.Contains({"3300 Message 2 0 5"}));
    // The eight blows on fighter 1 print 100 in all, and the loss is 110: the blow of 19 is the
    // one whose critical draw, 0.0188, is under 0.05.
    EXPECT_EQ(b->Fighter(1).Health(), 890);
    // Three shots of 15 and the poison's tick of 5 make 50. The fourth shot in the journal has not
    // landed yet and has no damage draws below.
    EXPECT_EQ(b->Fighter(2).Health(), 950);
    // Some values worth tracing: 0.6075 gives atk_m2 while 0.5988 stays under 0.6 and gives
    // atk_m1. The damage draw is a relative spread, so a full blow of 20 with -0.0363 is 19.27,
    // printed as 19, and with 0.0440 it is 20.88, printed as 21. Of the state tries at 0.3 just
    // one succeeds, 0.2424 for fighter 12, which is the poison seen at 1800.
    const Strings expected{
        "GetAttackVariant 0.6075",
        "GetAttackVariant 0.8054",
        "CalcDamage 0.0151",
        "check:0.05:[10] Damage.IsMiss 11:bandit_melee_toxic:1 0.1867",
        "check:0.05:[10] Damage.IsDodge 11:bandit_melee_toxic:1 0.8813",
        "check:0.05:[10] Damage.IsCritial 11:bandit_melee_toxic:1 0.4151",
        "CalcDamage 0.0023",
        "check:0.05:[10] Damage.IsMiss 11:bandit_melee_toxic:1 0.9708",
        "check:0.05:[10] Damage.IsDodge 11:bandit_melee_toxic:1 0.0807",
        "check:0.05:[10] Damage.IsCritial 11:bandit_melee_toxic:1 0.5425",
        "check:0.3:CanApplyState:11 0.8163",
        "CalcDamage 0.0239",
        "check:0.05:[15] Damage.IsMiss 12:bandit_range_toxic:2 0.3193",
        "check:0.05:[15] Damage.IsDodge 12:bandit_range_toxic:2 0.3139",
        "check:0.05:[15] Damage.IsCritial 12:bandit_range_toxic:2 0.8817",
        "check:0.3:CanApplyState:12 0.6472",
        "GetAttackVariant 0.0085",
        "GetAttackVariant 0.5353",
        "CalcDamage -0.0363",
        "check:0.05:[19] Damage.IsMiss 11:bandit_melee_toxic:1 0.8971",
        "check:0.05:[19] Damage.IsDodge 11:bandit_melee_toxic:1 0.0757",
        "check:0.05:[19] Damage.IsCritial 11:bandit_melee_toxic:1 0.0188",
        "check:0.3:CanApplyState:11 0.8650",
        "GetAttackVariant 0.9715",
        "CalcDamage -0.0134",
        "check:0.05:[15] Damage.IsMiss 12:bandit_range_toxic:2 0.4604",
        "check:0.05:[15] Damage.IsDodge 12:bandit_range_toxic:2 0.5500",
        "check:0.05:[15] Damage.IsCritial 12:bandit_range_toxic:2 0.2210",
        "check:0.3:CanApplyState:12 0.2424",
        "CalcDamage 0.0272",
        "check:0.05:[10] Damage.IsMiss 11:bandit_melee_toxic:1 0.4631",
        "check:0.05:[10] Damage.IsDodge 11:bandit_melee_toxic:1 0.9312",
        "check:0.05:[10] Damage.IsCritial 11:bandit_melee_toxic:1 0.1333",
        "CalcDamage -0.0085",
        "check:0.05:[10] Damage.IsMiss 11:bandit_melee_toxic:1 0.5787",
        "check:0.05:[10] Damage.IsDodge 11:bandit_melee_toxic:1 0.4997",
        "check:0.05:[10] Damage.IsCritial 11:bandit_melee_toxic:1 0.1123",
        "check:0.3:CanApplyState:11 0.9665",
        "GetAttackVariant 0.2544",
        "GetAttackVariant 0.6101",
        "CalcDamage 0.0056",
        "check:0.05:[15] Damage.IsMiss 12:bandit_range_toxic:2 0.4390",
        "check:0.05:[15] Damage.IsDodge 12:bandit_range_toxic:2 0.8455",
        "check:0.05:[15] Damage.IsCritial 12:bandit_range_toxic:2 0.1972",
        "check:0.3:CanApplyState:12 0.8701",
        "CalcDamage 0.0266",
        "check:0.05:[10] Damage.IsMiss 11:bandit_melee_toxic:1 0.1209",
        "check:0.05:[10] Damage.IsDodge 11:bandit_melee_toxic:1 0.7235",
        "check:0.05:[10] Damage.IsCritial 11:bandit_melee_toxic:1 0.8076",
        "CalcDamage -0.0032",
        "check:0.05:[10] Damage.IsMiss 11:bandit_melee_toxic:1 0.3851",
        "check:0.05:[10] Damage.IsDodge 11:bandit_melee_toxic:1 0.3806",
        "check:0.05:[10] Damage.IsCritial 11:bandit_melee_toxic:1 0.9747",
        "check:0.3:CanApplyState:11 0.9513",
        "GetAttackVariant 0.5988",
        "GetAttackVariant 0.5887",
        "CalcDamage 0.0440",
        "check:0.05:[21] Damage.IsMiss 11:bandit_melee_toxic:1 0.6793",
        "check:0.05:[21] Damage.IsDodge 11:bandit_melee_toxic:1 0.8207",
        "check:0.05:[21] Damage.IsCritial 11:bandit_melee_toxic:1 0.4209",
        "check:0.3:CanApplyState:11 0.8651",
    };
    EXPECT_EQ(DrawLabels(b->Config->Random()), expected);
}
