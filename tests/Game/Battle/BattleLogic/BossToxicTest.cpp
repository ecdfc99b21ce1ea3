/*
 * GoogleTest suite for the toxic boss's fighting rules: how it picks targets and animations, its
 * area ultimate and its delayed kill blow. Tests build a prepared battle from the fixture, then
 * either start the fight loops or run a single ability task, and move time on through the
 * performer. Results are read from the performer's journal, fighter health, damage events and the
 * labels of the random draws. Because the battles are seeded, both outcomes and the order of draws
 * can be pinned. Fighter 50 is the boss throughout, and journal filters depend on that id.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Abilities/BossToxic.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/BossToxicKill.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using Game::BattleCommon::Tag;
using TestSupport::BattleFixtures;
using TestSupport::DrawLabels;
using TestSupport::JournalLines;
using TestSupport::PreparedBattle;
using Strings = std::vector<std::string>;

namespace {

// The boss stands at (3,6); players never act.
class BossToxicTest : public ::testing::Test {
protected:
    // Health is set on the data, so a test that needs a weaker or tied target has to pass it here,
    // before the battle is built.
    std::shared_ptr<DFighterData> Stander(int id, Position hex, int health = 1000)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = health;
        return data;
    }
    // Tests that alter an ability edit the returned data first and then hand it to Prepare.
    std::shared_ptr<DFighterData> Boss(Position hex = {3, 6})
    {
        return TestSupport::OwnAbilities(fixtures.Fighter("boss_toxic", 50, hex));
    }
    // A null boss stands for the unmodified one at (3,6). Tests that don't pass a seed share seed
    // 3, so their draws repeat from run to run.
    std::unique_ptr<PreparedBattle> Prepare(BattleFixtures::Team players, int seed = 3,
                                            std::shared_ptr<DFighterData> boss = nullptr)
    {
        return std::make_unique<PreparedBattle>(fixtures.Config(std::move(players), {boss ? boss : Boss()}, seed));
    }
    // A free hex next to the boss.
    static Position NextTo(const PreparedBattle& b, int skip = 0)
    {
        // The board is read anew on each call. Once a fighter has been placed on the returned hex,
        // that hex is no longer free, so a second call with skip 0 gives a different one; callers
        // rely on this to place several neighbours in a row.
        CFighter& boss = b.Fighter(50);
        for (Position p : boss.Board().NeighboursFree(boss.HexPosition()))
            if (skip-- == 0) return p;
        throw std::runtime_error("no free hex next to the boss");
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(BossToxicTest, TheMeleeTableAndTheSplitOfTheEnemies)
{
    // Both coordinates matter: (3,4) is on the table, while (3,3) and (3,5) in the same column are
    // not and must give no suffix.
    const std::vector<std::pair<Position, std::optional<std::string>>> table{
        {{1, 4}, "m14"}, {{2, 3}, "m23"},        {{3, 4}, "m34"},        {{4, 3}, "m43"},       {{5, 4}, "m54"},
        {{3, 3}, {}},    {{2, 4}, std::nullopt}, {{4, 4}, std::nullopt}, {{3, 5}, std::nullopt}};
    for (const auto& [hex, suffix] : table)
        EXPECT_EQ(BossToxic::SelectMeleeAttakVariant(hex), suffix) << hex.ToString();

    auto b = Prepare({Stander(1, {1, 1}), Stander(2, {3, 5}), Stander(3, {5, 1}), Stander(4, {4, 5})});
    // The first list holds the enemies adjacent to the boss, here (3,5) and (4,5) beside (3,6),
    // and the second holds the rest. Both keep the input order, which the vector comparisons
    // check.
    const auto split = BossToxic::SplitEnemies(b->Fighter(50).Board(), b->Fighter(50),
                                               {&b->Fighter(1), &b->Fighter(2), &b->Fighter(3), &b->Fighter(4)});
    EXPECT_EQ(split.first, (std::vector<CFighter*>{&b->Fighter(2), &b->Fighter(4)}));
    EXPECT_EQ(split.second, (std::vector<CFighter*>{&b->Fighter(1), &b->Fighter(3)}));
}

TEST_F(BossToxicTest, TheBasicAttackTakesItsAnimationFromTheTargetsHex)
{
    // The animations are alternatives, of which one must be played; melee selects the hit time
    // expected in the journal.
    struct Case {
        Position hex;
        Strings animations;
        bool melee;
    };
    for (const Case& c :
         {Case{{3, 4}, {"atk_m34"}, true}, Case{{1, 4}, {"atk_m14"}, true}, Case{{3, 3}, {"atk_r1", "atk_r2"}, false},
          Case{{2, 4}, {"atk_r3"}, false}, Case{{4, 4}, {"atk_r4"}, false}, Case{{1, 2}, {"atk_r3"}, false}}) {
        SCOPED_TRACE(c.hex.ToString());
        auto b = Prepare({Stander(1, c.hex)});
        b->StartLoops();
        // Stopping at 550 leaves exactly one shot in the journal, so shots[0] is the opening
        // attack.
        b->Performer.Advance(550);
        const auto shots = JournalLines(*b, "Shoot", 50);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_NE(std::find(c.animations.begin(), c.animations.end(), shots[0]), c.animations.end()) << shots[0];
        EXPECT_TRUE(b->Performer.Contains({c.melee ? "800 Hit" : "1000 Hit"}));
        EXPECT_FALSE(b->Performer.Contains({"Move 50"})) << "the boss never moves";
        // A variant is drawn for column 3 off the table only.
        const auto labels = DrawLabels(b->Config->Random());
        // rfind with position 0 is a starts-with test. With a single enemy no draw is spent on
        // choosing a target, so a variant draw, if there is one, must be the first label.
        // Comparing two booleans also fails when a draw appears on a hex that should not need one,
        // which would shift every later random result.
        const bool drew = !labels.empty() && labels.front().rfind("GetAttackVariant ", 0) == 0;
        EXPECT_EQ(drew, c.hex == Position(3, 3));
    }
}

TEST_F(BossToxicTest, TheBasicAttackChoosesOnlyAmongTheEnemiesNextToTheBoss)
{
    auto b = Prepare({Stander(1, {1, 1}), Stander(2, {5, 1}), Stander(3, {2, 2})});
    // Fighters 2 and 3 are moved beside the boss after the battle is built, while fighter 1 stays
    // far away at (1,1) as the target that must be ignored.
    b->Fighter(3).PlaceToHex(NextTo(*b));
    b->Fighter(2).PlaceToHex(NextTo(*b));
    b->StartLoops();
    b->Performer.Advance(3000);
    for (const auto& line : b->Performer.Journal)
        if (line.find("Message 1 ") != std::string::npos) ADD_FAILURE() << "the far one was attacked: " << line;
    // Either neighbour may be drawn, so the sum is compared with the two full healths, 1000 +
    // 1000.
    EXPECT_LT(b->Fighter(2).Health() + b->Fighter(3).Health(), 2000);
    const auto labels = DrawLabels(b->Config->Random());
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front().rfind("Element ", 0), 0u) << "between the two next to it";
}

TEST_F(BossToxicTest, TheAreaUltimateHitsTheNeighboursOrTheOthers)
{
    // Runs the area ultimate alone, without starting the loops. The battle is returned because
    // targets holds raw pointers to its fighters, which must stay alive while the caller compares
    // them.
    const auto run = [&](int adjacent, int others, std::vector<CFighter*>& targets) {
        BattleFixtures::Team team;
        for (int i = 0; i < adjacent + others; ++i) team.push_back(Stander(i + 1, {1 + i % 5, 1 + i / 5}));
        auto b = Prepare(std::move(team));
        // Ids 1 to adjacent end up beside the boss and the higher ids stay at range, so run(1, 2)
        // leaves 2 and 3 as the others.
        for (int i = 0; i < adjacent; ++i) b->Fighter(i + 1).PlaceToHex(NextTo(*b));
        auto& aoe = *b->Fighter(50).Ultimates().at(0);
        TargetsProvider provider(b->Fighter(50));
        if (aoe.SelectTargets(provider, targets)) {
            auto task = aoe.Execute(targets, {}, true);
            // A fatal ASSERT contains a bare return and would not compile in a lambda that returns
            // a value, hence EXPECT.
            EXPECT_TRUE(b->Performer.RunUntil(task, 3000));
        }
        return b;
    };
    std::vector<CFighter*> targets;
    {
        auto b = run(1, 2, targets);
        EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(2), &b->Fighter(3)})) << "the two others, at range";
        EXPECT_EQ(JournalLines(*b, "Shoot", 50).front(), "atk_r_aoe");
        EXPECT_FALSE(b->Performer.Contains({"Message 50", "miss"})) << "no miss display";
        // Misses and dodges are possible, so the test ties the two results together: a fighter is
        // poisoned exactly when it lost health.
        for (int id : {2, 3})
            EXPECT_EQ(b->Fighter(id).HasState(StateKind::poison), b->Fighter(id).Health() < 1000) << id;
        EXPECT_EQ(b->Fighter(1).Health(), 1000);
    }
    {
        // The vector still holds the previous run's two targets, so finding it empty also shows
        // that selection drops old contents.
        auto b = run(1, 1, targets);
        EXPECT_TRUE(targets.empty()) << "one and one: not applicable";
    }
    {
        auto b = run(2, 1, targets);
        EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(1), &b->Fighter(2)}));
        EXPECT_EQ(JournalLines(*b, "Shoot", 50).front(), "atk_m_aoe");
        for (int id : {1, 2})
            EXPECT_EQ(JournalLines(*b, "AddState", id).empty(), b->Fighter(id).Health() == 1000) << id;
        // One of the two hits may fail to land, so a fall by either fighter is enough.
        EXPECT_TRUE(b->Performer.Contains({"Animation 1 fall"}) || b->Performer.Contains({"Animation 2 fall"}));
    }
}

TEST_F(BossToxicTest, AMeleeTypedBossCarriesBothTagsOnItsRangedHits)
{
    auto boss = Boss();
    // Only the ability's type changes. The target at (4,4) is off the melee table, so the hit is
    // still ranged and should carry the range tag beside the type's melee tag.
    boss->abilities.at(0)->abilityType = AbilityType::Melee;
    auto b = Prepare({Stander(1, {4, 4})}, 3, boss);
    std::vector<Game::BattleCommon::Tags> seen;
    auto watch = b->Fighter(1).OnCalcGetDamage([&](DamageCalcEvent& e) { seen.push_back(e.Damage().Tags); });
    b->StartLoops();
    b->Performer.Advance(600);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].Has(Tag::range));
    EXPECT_TRUE(seen[0].Has(Tag::melee));
}

TEST_F(BossToxicTest, TheKillBuffWaitsQueuesItsBlowAndEnds)
{
    // Fighters 2 and 3 tie at 500, below fighter 1 at 1000, so the blow also has to settle a tie.
    auto b = Prepare({Stander(1, {1, 1}), Stander(2, {3, 4}, 500), Stander(3, {5, 1}, 500)});
    CFighter& boss = b->Fighter(50);
    auto& buff = *boss.Ultimates().at(1);
    TargetsProvider provider(boss);
    std::vector<CFighter*> targets;
    // The buff is applicable without naming anyone: the return value decides, not the size of the
    // list.
    ASSERT_TRUE(buff.SelectTargets(provider, targets));
    EXPECT_TRUE(targets.empty());
    auto task = buff.Execute(targets, {}, true);
    ASSERT_TRUE(b->Performer.RunUntil(task, 2000));
    EXPECT_EQ(JournalLines(*b, "Shoot", 50).front(), "buff_kill");
    ASSERT_EQ(boss.GetStatesCount<States::BossToxicKill>(), 1);
    EXPECT_TRUE(b->Performer.Contains({"300 Delay -1 boss_toxic_kill 3000"}));
    EXPECT_TRUE(b->Performer.Contains({"300 AddState 50 boss_toxic_kill"}));
    // The delay ends: the blow is queued for the boss's next cycle and the state ends.
    b->Performer.Advance(2690);
    // The state lands at 300 and waits 3000, so it ends at 3300. The steps of 2690 and 10 fall on
    // either side of that moment.
    EXPECT_EQ(boss.GetStatesCount<States::BossToxicKill>(), 1);
    b->Performer.Advance(10);
    EXPECT_EQ(boss.GetStatesCount<States::BossToxicKill>(), 0);
    EXPECT_TRUE(b->Performer.Contains({"3300 RemoveState 50 boss_toxic_kill"}));
    b->Performer.Advance(3000);
    // The least health, the first of equals: 2 on (3,4), in melee.
    EXPECT_EQ(b->Performer.Count({"Shoot 50 kill_"}), 1);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 50 kill_m34"}));
}

TEST_F(BossToxicTest, TheKillBlowsAnimationFollowsTheTargetsColumn)
{
    struct Case {
        Position hex;
        Strings animations;
        int blows;
    };
    for (const Case& c : {Case{{3, 4}, {"kill_m34"}, 5}, Case{{4, 4}, {"kill_r1"}, 1}, Case{{2, 4}, {"kill_r2"}, 1},
                          Case{{3, 3}, {"kill_r1", "kill_r2"}, 1}}) {
        SCOPED_TRACE(c.hex.ToString());
        auto b = Prepare({Stander(1, c.hex)});
        CFighter& boss = b->Fighter(50);
        // The state is built by hand and DoKill is called directly, which leaves the buff's wait
        // and queue out of the test.
        auto kill = std::make_shared<States::BossToxicKill>(boss, boss, 1000, 2.0f);
        std::vector<int> values;
        auto watch = b->Fighter(1).OnCalcGetDamage([&](DamageCalcEvent& e) {
            // Only damage tagged with exactly ability and boss is counted as part of the blow.
            if (e.Damage().Tags == Game::BattleCommon::Tags::Create({Tag::ability, Tag::boss}))
                values.push_back(e.Damage().Value());
        });
        TargetsProvider provider(boss);
        // Remembers how many draws were already made, so that the labels read later begin with
        // those of DoKill.
        const std::size_t from = b->Config->Random().RandomCalls().Count();
        auto task = kill->DoKill(provider, {});
        ASSERT_TRUE(b->Performer.RunUntil(task, 3000));
        const auto shots = JournalLines(*b, "Shoot", 50);
        ASSERT_FALSE(shots.empty());
        EXPECT_NE(std::find(c.animations.begin(), c.animations.end(), shots[0]), c.animations.end()) << shots[0];
        EXPECT_EQ(static_cast<int>(values.size()), c.blows);
        // The melee blow lands as five hits of about 12, which add up to the single ranged hit of
        // about 60. The tolerances leave room for the random damage spread.
        for (int v : values) EXPECT_NEAR(v, c.blows == 5 ? 12 : 60, c.blows == 5 ? 1 : 3);
        const auto labels = DrawLabels(b->Config->Random(), from);
        EXPECT_EQ(labels.front().rfind("DoKill ", 0) == 0, c.hex == Position(3, 3)) << labels.front();
    }
}

TEST_F(BossToxicTest, AKillBuffWithoutItsWaitFailsWhenItLands)
{
    auto boss = Boss();
    // Index 2 in the boss data is the ability reached below as Ultimates().at(1), since the basic
    // attack takes the first slot of the data.
    TestSupport::RemoveArg(*boss, 2, "kill_wait");
    auto b = Prepare({Stander(1, {1, 1})}, 3, boss);
    auto& buff = *b->Fighter(50).Ultimates().at(1);
    auto task = buff.Execute({}, {}, true);
    // The task still finishes; the failure shows up as one recorded error and a state that was
    // never added.
    ASSERT_TRUE(b->Performer.RunUntil(task, 2000));
    ASSERT_EQ(b->Performer.Errors.size(), 1u);
    EXPECT_NE(b->Performer.Errors[0].find("can't find kill_wait in variadicArgs"), std::string::npos)
        << b->Performer.Errors[0];
    EXPECT_EQ(b->Fighter(50).GetStatesCount<States::BossToxicKill>(), 0);
}

TEST_F(BossToxicTest, ASeededBossFightIsPinnedDrawForDraw)
{
    auto b = Prepare({Stander(1, {3, 4}), Stander(2, {2, 2}), Stander(3, {4, 2})}, 21);
    b->StartLoops();
    b->Performer.Advance(9000);
    // Melee on the table's hex, the ranged animations by column, the kill buff when its initial cooldown has
    // run, its blow on the weakest (fighter 3, column 4) 3000 ms after it landed, then the area ultimate.
    EXPECT_EQ(JournalLines(*b, "Shoot", 50),
              (Strings{"atk_r4", "atk_r4", "atk_m34", "atk_r4", "atk_m34", "atk_r3", "buff_kill", "atk_r4", "atk_r4",
                       "atk_r3", "atk_r3", "kill_r1", "atk_r_aoe"}));
    // The wait is 3000, so the buff landed at 5200.
    EXPECT_TRUE(b->Performer.Contains({"8200 RemoveState 50 boss_toxic_kill"}));
    EXPECT_TRUE(b->Performer.Contains({"9000 Message 3 0 60"}));
    // Health follows from the draws below. Fighter 1 takes 31 and dodges the second attack,
    // leaving 969; fighter 2 dodges once and takes 31 + 29, leaving 940; fighter 3 dodges twice
    // and takes 31 three times plus the 60 of the kill blow, leaving 847.
    EXPECT_EQ(b->Fighter(1).Health(), 969);
    EXPECT_EQ(b->Fighter(2).Health(), 940);
    EXPECT_EQ(b->Fighter(3).Health(), 847);
    // Element is the zero-based index of the drawn target, so 2.0000 is fighter 3. A roll below
    // 0.05 makes a check succeed, and a dodge ends the sequence: after 0.0405 no critical check
    // follows. The last group has no Element because the kill blow picks the weakest without a
    // draw. An added, removed or reordered draw changes this list.
    const Strings expected{
        "Element 2.0000",
        "CalcDamage 0.0479",
        "check:0.05:[31] Damage.IsMiss 50:boss_toxic:3 0.4468",
        "check:0.05:[31] Damage.IsDodge 50:boss_toxic:3 0.0405",
        "Element 2.0000",
        "CalcDamage 0.0411",
        "check:0.05:[31] Damage.IsMiss 50:boss_toxic:3 0.3152",
        "check:0.05:[31] Damage.IsDodge 50:boss_toxic:3 0.9776",
        "check:0.05:[31] Damage.IsCritial 50:boss_toxic:3 0.5756",
        "Element 0.0000",
        "CalcDamage 0.0263",
        "check:0.05:[31] Damage.IsMiss 50:boss_toxic:1 0.8623",
        "check:0.05:[31] Damage.IsDodge 50:boss_toxic:1 0.0691",
        "check:0.05:[31] Damage.IsCritial 50:boss_toxic:1 0.3949",
        "Element 2.0000",
        "CalcDamage -0.0355",
        "check:0.05:[29] Damage.IsMiss 50:boss_toxic:3 0.6899",
        "check:0.05:[29] Damage.IsDodge 50:boss_toxic:3 0.0153",
        "Element 0.0000",
        "CalcDamage -0.0054",
        "check:0.05:[30] Damage.IsMiss 50:boss_toxic:1 0.6072",
        "check:0.05:[30] Damage.IsDodge 50:boss_toxic:1 0.0001",
        "Element 1.0000",
        "CalcDamage -0.0131",
        "check:0.05:[30] Damage.IsMiss 50:boss_toxic:2 0.7581",
        "check:0.05:[30] Damage.IsDodge 50:boss_toxic:2 0.0331",
        "Element 2.0000",
        "CalcDamage 0.0199",
        "check:0.05:[31] Damage.IsMiss 50:boss_toxic:3 0.3473",
        "check:0.05:[31] Damage.IsDodge 50:boss_toxic:3 0.9937",
        "check:0.05:[31] Damage.IsCritial 50:boss_toxic:3 0.9399",
        "Element 2.0000",
        "CalcDamage 0.0242",
        "check:0.05:[31] Damage.IsMiss 50:boss_toxic:3 0.5150",
        "check:0.05:[31] Damage.IsDodge 50:boss_toxic:3 0.9754",
        "check:0.05:[31] Damage.IsCritial 50:boss_toxic:3 0.6731",
        "Element 1.0000",
        "CalcDamage 0.0192",
        "check:0.05:[31] Damage.IsMiss 50:boss_toxic:2 0.9394",
        "check:0.05:[31] Damage.IsDodge 50:boss_toxic:2 0.8813",
        "check:0.05:[31] Damage.IsCritial 50:boss_toxic:2 0.6267",
        "Element 1.0000",
        "CalcDamage -0.0366",
        "check:0.05:[29] Damage.IsMiss 50:boss_toxic:2 0.6499",
        "check:0.05:[29] Damage.IsDodge 50:boss_toxic:2 0.9791",
        "check:0.05:[29] Damage.IsCritial 50:boss_toxic:2 0.2882",
        "CalcDamage -0.0018",
        "check:0.05:[60] Damage.IsMiss 50:boss_toxic:3 0.7862",
        "check:0.05:[60] Damage.IsDodge 50:boss_toxic:3 0.1984",
        "check:0.05:[60] Damage.IsCritial 50:boss_toxic:3 0.9969",
    };
    EXPECT_EQ(DrawLabels(b->Config->Random()), expected);
}

TEST_F(BossToxicTest, TheKillBlowPicksTheFirstOfEqualHealth)
{
    for (const bool meleeFirst : {true, false}) {
        SCOPED_TRACE(meleeFirst);
        BattleFixtures::Team team{Stander(1, {3, 4}, 700), Stander(2, {4, 4}, 700)};
        // Swapping the list while the ids stay put shows that ties go to the earlier team entry,
        // not the lower id. The two hexes use different animations, so the shot reveals who was
        // chosen.
        if (!meleeFirst) std::swap(team[0], team[1]);
        auto b = Prepare(std::move(team));
        CFighter& boss = b->Fighter(50);
        auto kill = std::make_shared<States::BossToxicKill>(boss, boss, 1000, 2.0f);
        TargetsProvider provider(boss);
        auto task = kill->DoKill(provider, {});
        ASSERT_TRUE(b->Performer.RunUntil(task, 3000));
        EXPECT_EQ(JournalLines(*b, "Shoot", 50).front(), meleeFirst ? "kill_m34" : "kill_r1");
    }
}
