/*
 * Runs the basic attacks and ultimates of the enemy kinds against players that never act, and
 * checks what they draw, hit and leave behind. A typical test adjusts the fighter data, prepares a
 * battle with a chosen seed, starts the loops or applies one ultimate directly, advances the
 * virtual clock and then reads the random draws, the performer's journal and the fighters' states.
 * Data has to be adjusted before Prepare, since abilities are built there. The order of draws
 * matters as much as their values: seeds are picked by draw index, so an added, dropped or moved
 * draw shifts the later ones and can turn a hit into a miss.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/Abilities/Enemies.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Utils/Exceptions.h"
#include "EnemyAbilitiesFixture.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using TestSupport::DrawLabels;
using TestSupport::JournalLines;

namespace {

// Adds nothing to the shared fixture but a suite name of its own, as TEST_F names the suite after
// the class.
class EnemyAbilitiesTest : public TestSupport::EnemyAbilitiesFixture {};

} // namespace

TEST_F(EnemyAbilitiesTest, EveryEnemyKindIsBuiltByItsOwnClass)
{
    auto b = Prepare({Stander(1, {3, 2})},
                     {Enemy("bandit_melee", 11, {1, 4}), Enemy("bandit_range", 12, {2, 5}),
                      Enemy("bandit_bull", 13, {3, 5}), Enemy("robodog", 14, {4, 5}), Enemy("robospider", 15, {5, 5}),
                      Enemy("dron", 16, {1, 6}), Enemy("alien", 17, {2, 6}), Enemy("floozy", 18, {4, 6})},
                     1);
    // T appears only in the body and cannot be deduced from the argument, hence the explicit
    // operator() calls below. The cast gives null for an ability of another class, so a fallback
    // ability would fail the check.
    const auto is = [&]<class T>(int id) { return dynamic_cast<T*>(&b->Fighter(id).DefaultAbility()) != nullptr; };
    EXPECT_TRUE(is.operator()<Enemies::BanditMeleeAbility>(11));
    EXPECT_TRUE(is.operator()<Enemies::BanditRangeAbility>(12));
    EXPECT_TRUE(is.operator()<Enemies::BanditBullAbility>(13));
    EXPECT_TRUE(is.operator()<Enemies::RobodogAbility>(14));
    EXPECT_TRUE(is.operator()<Enemies::RobospiderAbility>(15));
    EXPECT_TRUE(is.operator()<Enemies::DronAbility>(16));
    EXPECT_TRUE(is.operator()<Enemies::AlienAbility>(17));
    EXPECT_TRUE(is.operator()<Enemies::FloozyAbility>(18));
    const auto ult = [&]<class T>(int id) {
        return dynamic_cast<T*>(b->Fighter(id).Ultimates().at(0).get()) != nullptr;
    };
    EXPECT_TRUE(ult.operator()<Enemies::BanditBullStunAbility>(13));
    EXPECT_TRUE(ult.operator()<Enemies::DronBurstAbility>(16));
    EXPECT_TRUE(ult.operator()<Enemies::AlienFlashAbility>(17));
    EXPECT_TRUE(ult.operator()<Enemies::FloozyUndercutAbility>(18));
    // These texts must stay in step with the ones the creator logs, because a text that is never
    // logged satisfies the check too.
    EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "not found ability"));
    EXPECT_FALSE(logs.Contains(Engine::LogType::Error, "Not found ulimateAbility"));
}

TEST_F(EnemyAbilitiesTest, TheMeleeBanditTriesItsBleedingBeforeItsShot)
{
    auto b = Prepare({Stander(1, {3, 2})}, {Enemy("bandit_melee", 11, {3, 3})}, 7);
    b->StartLoops();
    b->Performer.Advance(1000);
    // First attack: the try (0.38 against 0.3) fails and the variant is drawn; second: it succeeds, "atk_m1"
    // without a variant draw, and the bleeding follows the landed hit.
    EXPECT_EQ(DrawLabels(b->Config->Random()),
              (Strings{"check:0.3:CanApplyState:11 0.3832", "GetAttackVariant 0.8713", "CalcDamage 0.0161",
                       "check:0.05:[20] Damage.IsMiss 11:bandit_melee:1 0.0523",
                       "check:0.05:[20] Damage.IsDodge 11:bandit_melee:1 0.3664",
                       "check:0.05:[20] Damage.IsCritial 11:bandit_melee:1 0.6762", "check:0.3:CanApplyState:11 0.0424",
                       "CalcDamage 0.0454", "check:0.05:[21] Damage.IsMiss 11:bandit_melee:1 0.8436",
                       "check:0.05:[21] Damage.IsDodge 11:bandit_melee:1 0.8550",
                       "check:0.05:[21] Damage.IsCritial 11:bandit_melee:1 0.4490"}));
    // The first shot goes with the variant draw of 0.8713, the second with the bleeding try that
    // succeeded at 0.0424, below 0.3.
    EXPECT_EQ(JournalLines(*b, "Shoot", 11), (Strings{"atk_m2", "atk_m1"}));
    // Journal times run ahead of the advances made here, because StartLoops takes time of its own:
    // after 1000 ms advanced, an event at 1400 is already there.
    EXPECT_TRUE(b->Performer.Contains({"1400 AddState 1 bleeding"}));
    // The two amounts are the bracketed numbers in the labels above. The bleeding has been added
    // but has not cost any health yet.
    EXPECT_EQ(b->Fighter(1).Health(), 1000 - 20 - 21);
    // One more second brings the first bleeding effect, 1000 ms after the state was added (1400 to
    // 2400).
    b->Performer.Advance(1000);
    EXPECT_TRUE(b->Performer.Contains({"2400 Additional 1 bleeding_fx"}));
}

TEST_F(EnemyAbilitiesTest, ABleedingTryThatSucceededBleedsOnlyWhenItsHitLands)
{
    // The try succeeds, the hit misses.
    const int seed = TestSupport::SeedWhere([](const auto& d) { return d[0] < 0.29 && d[2] < 0.05; }, 3);
    // A try that succeeds skips the variant draw, so the draws are the try (0), the damage (1) and
    // the miss check (2). That is why the seed is chosen by d[0] and d[2].
    auto b = Prepare({Stander(1, {3, 2})}, {Enemy("bandit_melee", 11, {3, 3})}, seed);
    b->StartLoops();
    b->Performer.Advance(400);
    EXPECT_EQ(JournalLines(*b, "Shoot", 11), (Strings{"atk_m1"}));
    EXPECT_TRUE(b->Performer.Contains({"800 Message 11", "miss"}));
    // The shot name alone shows that the try succeeded; the missing state shows that success is
    // not enough without a landed hit.
    EXPECT_FALSE(b->Fighter(1).HasState(StateKind::bleeding));
}

TEST_F(EnemyAbilitiesTest, TheRangedBanditsWeaknessIsAPlainDraw)
{
    auto enemy = Enemy("bandit_range", 12, {3, 3});
    // The 0 picks the basic attack in the fighter's list of abilities. Probability 1 makes the
    // weakness certain once the hit lands.
    TestSupport::SetArg(*enemy, 0, "weakness_probability", 1.0f);
    // Draws 2 and 3 are the miss and dodge checks. Both have to be at or above 0.05 for the hit to
    // land, otherwise no weakness could follow.
    const int seed = TestSupport::SeedWhere([](const auto& d) { return d[2] >= 0.05 && d[3] >= 0.05; }, 4);
    auto b = Prepare({Stander(1, {3, 2})}, {enemy}, seed);
    b->StartLoops();
    b->Performer.Advance(600);
    const auto labels = DrawLabels(b->Config->Random());
    ASSERT_FALSE(labels.empty());
    // The weakness draw comes last, after the checks of the hit, and carries its own label.
    EXPECT_EQ(labels.back().rfind("DoDamage ", 0), 0u) << labels.back();
    for (const auto& label : labels) EXPECT_EQ(label.find("CanApplyState"), std::string::npos) << label;
    EXPECT_TRUE(b->Fighter(1).HasState(StateKind::weakness));
}

TEST_F(EnemyAbilitiesTest, TheBullSplitsItsTotalLightBlowFirst)
{
    // The heavy blow takes whatever the light one leaves, so nothing is lost to rounding: 10 gives
    // 3 and 7, 5 gives 1 and 4, and 1 gives 0 and 1. A blow of 0 still counts as a blow.
    struct Case {
        int total;
        Strings blows;
    };
    for (const Case& c : {Case{10, {"3", "7"}}, Case{5, {"1", "4"}}, Case{1, {"0", "1"}}}) {
        SCOPED_TRACE(c.total);
        auto bull = Enemy("bandit_bull", 13, {3, 3});
        bull->strength = c.total;
        // Without deviation the total equals the strength, so the blows can be compared exactly.
        // The draw for the total is made all the same, as the first label shows.
        TestSupport::SetArg(*bull, 0, "damage_deviation", 0.0f);
        auto b = Prepare({Stander(1, {3, 2})}, {bull}, 3);
        // Has to be in place before the loops start, or the first blow could go unseen.
        auto seen = WatchDamages(b->Fighter(1), subscriptions);
        b->StartLoops();
        b->Performer.Advance(400);
        EXPECT_EQ(*seen, c.blows);
        // Both blows belong to one shot, so the journal holds a single entry.
        EXPECT_EQ(JournalLines(*b, "Shoot", 13), (Strings{"atk_m1"}));
        // One draw for the total, then the two blows' checks.
        const auto labels = DrawLabels(b->Config->Random());
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().rfind("CalcDamage ", 0), 0u);
    }
}

TEST_F(EnemyAbilitiesTest, TheBullTriesItsStunWhateverItsBlowsOutcome)
{
    auto b = Prepare({Stander(1, {3, 2}), Stander(2, {1, 1})}, {Enemy("bandit_bull", 13, {3, 3})}, 3);
    CFighter& bull = b->Fighter(13);
    auto& stun = *bull.Ultimates().at(0);
    TargetsProvider provider(bull);
    std::vector<CFighter*> targets;
    ASSERT_TRUE(stun.SelectTargets(provider, targets));
    EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(1)})) << "only the enemy next to it";
    // Lowers the miss chance and makes the dodge certain for whatever the bull deals, so that
    // nothing lands and the stun try can be seen to happen regardless.
    subscriptions.push_back(bull.OnCalcApplyDamage([](DamageCalcEvent& e) {
        e.Damage().MissProbabilityModificator = -1;
        e.Damage().DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
    }));
    // Remembers how many draws were made so far, so that the labels read below begin with the
    // ultimate's own first draw.
    const std::size_t from = b->Config->Random().RandomCalls().Count();
    auto run = stun.Apply(provider, {});
    b->Performer.Advance(700);
    ASSERT_TRUE(run.IsCompleted());
    const auto labels = DrawLabels(b->Config->Random(), from);
    ASSERT_GE(labels.size(), 3u) << "the bull's own loop goes on after them";
    EXPECT_EQ(labels[0].rfind("CalcDamage ", 0), 0u);
    EXPECT_EQ(labels[1].rfind("check:0.05:", 0), 0u) << "the miss check; the dodge needs no draw";
    // The stun try is still drawn, at its chance of 0.5, right after the blow that was dodged.
    EXPECT_EQ(labels[2].rfind("check:0.5:CanApplyState:13 ", 0), 0u);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 13 atk_m2"}));
    EXPECT_TRUE(b->Performer.Contains({"Message 1", "dodge"}) || b->Performer.Contains({"Message 1 4"}));

    b->Fighter(1).PlaceToHex({5, 1});
    // Comes after the move, so that the provider chooses from the new positions and not from what
    // it found for the first selection.
    provider.Reset();
    EXPECT_FALSE(stun.SelectTargets(provider, targets)) << "nobody next to it";
}

TEST_F(EnemyAbilitiesTest, TheRobotDogDrawsOncePerAttack)
{
    for (const float probability : {1.0f, 0.0f}) {
        SCOPED_TRACE(probability);
        auto dog = Enemy("robodog", 14, {3, 3});
        TestSupport::SetArg(*dog, 0, "multi_probability", probability);
        // Three bites share three times the damage, so each one is worth a plain bite: 3 x 18 / 3
        // = 18. Both branches below therefore expect the same value, and only the number of bites
        // tells them apart.
        TestSupport::SetArg(*dog, 0, "multi_damage_factor", 3.0f);
        TestSupport::SetArg(*dog, 0, "damage_deviation", 0.0f);
        auto b = Prepare({Stander(1, {3, 2})}, {dog}, 3);
        auto seen = WatchDamages(b->Fighter(1), subscriptions);
        b->StartLoops();
        b->Performer.Advance(400);
        const auto labels = DrawLabels(b->Config->Random());
        ASSERT_FALSE(labels.empty());
        // The draw that chooses between one bite and three comes first for either probability,
        // even when 1 or 0 leaves nothing to chance.
        EXPECT_EQ(labels.front().rfind("Attack ", 0), 0u) << labels.front();
        if (probability > 0) {
            EXPECT_EQ(JournalLines(*b, "Shoot", 14), (Strings{"atk_m2"}));
            ASSERT_EQ(seen->size(), 3u) << "three bites";
            for (const auto& bite : *seen) EXPECT_NEAR(std::stoi(bite), 18, 1) << "a third of 3 x 18";
        } else {
            EXPECT_EQ(JournalLines(*b, "Shoot", 14), (Strings{"atk_m1"}));
            ASSERT_EQ(seen->size(), 1u);
            EXPECT_NEAR(std::stoi(seen->front()), 18, 1);
        }
    }
    // No loop is started for this one: the absent argument already stops Prepare, long before any
    // attack could need it.
    auto broken = Enemy("robodog", 14, {3, 3});
    TestSupport::RemoveArg(*broken, 0, "multi_probability");
    EXPECT_THROW(Prepare({Stander(1, {3, 2})}, {broken}, 3), Game::KeyNotFoundException) << "read when it is built";
}

TEST_F(EnemyAbilitiesTest, TheRobotSpiderPutsToSleepWithoutAStateTry)
{
    auto spider = Enemy("robospider", 15, {3, 3});
    TestSupport::SetArg(*spider, 0, "sleep_probability", 1.0f);
    // The hit must pass its miss and dodge checks, draws 2 and 3, because the sleep is looked for
    // on a fighter that was hit.
    const int seed = TestSupport::SeedWhere([](const auto& d) { return d[2] >= 0.05 && d[3] >= 0.05; }, 4);
    auto b = Prepare({Stander(1, {3, 2})}, {spider}, seed);
    b->StartLoops();
    b->Performer.Advance(400);
    EXPECT_EQ(JournalLines(*b, "Shoot", 15), (Strings{"atk_m2"}));
    EXPECT_TRUE(b->Fighter(1).HasState(StateKind::sleep));
    // A state try would leave a CanApplyState label among the draws, so its absence shows that the
    // sleep rests on its own probability alone.
    for (const auto& label : DrawLabels(b->Config->Random()))
        EXPECT_EQ(label.find("CanApplyState"), std::string::npos) << label;
}

TEST_F(EnemyAbilitiesTest, TheDronesBurstDrawsSixTargetsFirstEachShotASixth)
{
    auto dron = Enemy("dron", 16, {3, 5});
    // Index 1 in the data is the burst, which the fighter lists as Ultimates().at(0): the data
    // counts the basic attack first, the fighter's ultimates do not.
    TestSupport::SetArg(*dron, 1, "damage_deviation", 0.0f);
    auto b = Prepare({Stander(1, {3, 2}), Stander(2, {3, 1}), Stander(3, {5, 1})}, {dron}, 3);
    CFighter& owner = b->Fighter(16);
    auto& burst = *owner.Ultimates().at(0);
    TargetsProvider provider(owner);
    std::vector<CFighter*> targets;
    ASSERT_TRUE(burst.SelectTargets(provider, targets));
    EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(1), &b->Fighter(2)})) << "the neighbouring pair";
    // The tag keeps the burst's damage apart from that of the drone's basic attacks, which could
    // otherwise be counted among the six shots.
    auto seen1 = WatchDamages(b->Fighter(1), subscriptions, Game::BattleCommon::Tag::aoe);
    auto seen2 = WatchDamages(b->Fighter(2), subscriptions, Game::BattleCommon::Tag::aoe);
    const std::size_t from = b->Config->Random().RandomCalls().Count();
    auto run = burst.Apply(provider, {});
    b->Performer.Advance(2000);
    ASSERT_TRUE(run.IsCompleted());
    const auto labels = DrawLabels(b->Config->Random(), from);
    ASSERT_GE(labels.size(), 7u);
    // All six targets are drawn before any damage is. Drawing a target and its damage shot by shot
    // would mix the two labels and fail here.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(labels[i].rfind("Element ", 0), 0u) << labels[i];
    EXPECT_EQ(labels[6].rfind("CalcDamage ", 0), 0u) << labels[6];
    // How the six shots fall on the two fighters depends on the seed; only their sum is fixed.
    EXPECT_EQ(seen1->size() + seen2->size(), 6u);
    // 28 / 6 is about 4.67, so a whole-number shot is either 4 or 5.
    for (const auto& s : *seen1) EXPECT_TRUE(s == "4" || s == "5") << s << ": a sixth of 28 +-5 %";
    // Only the first shot is compared, as the drone's basic attacks may add more once the burst is
    // over.
    EXPECT_EQ(JournalLines(*b, "Shoot", 16).front(), "dron_burst");
    EXPECT_EQ(b->Fighter(3).Health(), 1000);
}

TEST_F(EnemyAbilitiesTest, TheAlienDrainsEnduranceOncePerLandedShot)
{
    auto alien = Enemy("alien", 17, {3, 5});
    TestSupport::SetArg(*alien, 0, "endurance_probability", 1.0f);
    // Both tracks have to land. The first one's miss and dodge checks are draws 2 and 3, the
    // second one's come six draws later, at 8 and 9.
    const int seed = TestSupport::SeedWhere(
        [](const auto& d) { return d[2] >= 0.05 && d[3] >= 0.05 && d[8] >= 0.05 && d[9] >= 0.05; }, 12);
    auto b = Prepare({Stander(1, {3, 2})}, {alien}, seed);
    b->StartLoops();
    b->Performer.Advance(800);
    EXPECT_EQ(JournalLines(*b, "Shoot", 17), (Strings{"atk_r1"}));
    EXPECT_EQ(b->Performer.Count({"1000 Hit"}) + b->Performer.Count({"1200 Hit"}), 2) << "two tracks";
    // A stander starts with 30, and two drains of 5 leave 20. Five per cent of 5 is only 0.25, too
    // little to show in the result.
    EXPECT_EQ(b->Fighter(1).Endurance(), 20) << "5 +-5 % twice";
    const auto labels = DrawLabels(b->Config->Random());
    ASSERT_EQ(labels.size(), 12u);
    // Draw 4 is the endurance check at probability 1 and draw 5 the deviation of the drained
    // amount; they follow the first track's hit, not the whole attack.
    EXPECT_EQ(labels[4].rfind("check:1:", 0), 0u) << labels[4];
    EXPECT_EQ(labels[5].rfind("ApplyDeviation ", 0), 0u) << labels[5];
}

TEST_F(EnemyAbilitiesTest, TheAlienFlashDistractsARandomEnemy)
{
    // A first draw below 0.5 picks the first of the two players, draws 2 and 3 let the hit land,
    // and a sixth below 0.98 passes the state try at 0.99.
    const int seed = TestSupport::SeedWhere(
        [](const auto& d) { return d[0] < 0.5 && d[2] >= 0.05 && d[3] >= 0.05 && d[5] < 0.98; }, 6);
    auto b = Prepare({Stander(1, {3, 2}), Stander(2, {1, 1})}, {Enemy("alien", 17, {3, 5})}, seed);
    CFighter& owner = b->Fighter(17);
    auto& flash = *owner.Ultimates().at(0);
    TargetsProvider provider(owner);
    const std::size_t from = b->Config->Random().RandomCalls().Count();
    // Apply selects the target itself, so the Element draw of that choice is the first one after
    // the remembered count.
    auto run = flash.Apply(provider, {});
    b->Performer.Advance(1000);
    ASSERT_TRUE(run.IsCompleted());
    const auto labels = DrawLabels(b->Config->Random(), from);
    ASSERT_GE(labels.size(), 6u) << "its own basic attack follows";
    EXPECT_EQ(labels[0].rfind("Element ", 0), 0u);
    EXPECT_EQ(labels[5].rfind("check:0.99:CanApplyState:17 ", 0), 0u) << labels[5];
    EXPECT_TRUE(b->Fighter(1).HasState(StateKind::distraction));
    EXPECT_EQ(JournalLines(*b, "Shoot", 17).front(), "atk_r2");
}

TEST_F(EnemyAbilitiesTest, TheFloozyStrikesLikeAMeleeFighterCloseUpWithARangedShot)
{
    for (const bool adjacent : {true, false}) {
        SCOPED_TRACE(adjacent);
        // Hex {3, 3} is next to the player at {3, 2}, while {3, 4} is two hexes away. Only the
        // distance differs between the two rounds.
        auto b = Prepare({Stander(1, {3, 2})}, {Enemy("floozy", 18, adjacent ? Position{3, 3} : Position{3, 4})}, 3);
        b->StartLoops();
        b->Performer.Advance(600);
        const auto shots = JournalLines(*b, "Shoot", 18);
        ASSERT_EQ(shots.size(), 1u);
        if (adjacent)
            EXPECT_TRUE(shots[0] == "atk_m1" || shots[0] == "atk_m2") << shots[0];
        else
            EXPECT_TRUE(shots[0] == "atk_r1" || shots[0] == "atk_r2") << shots[0];
        EXPECT_TRUE(b->Performer.Contains({"1000 Hit"})) << "a ranged flight either way";
    }
}

TEST_F(EnemyAbilitiesTest, TheUndercutReachesTwoHexesAndKnocksDown)
{
    // The undercut draws no variant, so its miss and dodge checks are draws 1 and 2, one earlier
    // than in a basic attack that draws one.
    const int seed = TestSupport::SeedWhere([](const auto& d) { return d[1] >= 0.05 && d[2] >= 0.05; }, 5);
    auto b = Prepare({Stander(1, {3, 2}), Stander(2, {3, 0})}, {Enemy("floozy", 18, {3, 4})}, seed);
    CFighter& owner = b->Fighter(18);
    auto& undercut = *owner.Ultimates().at(0);
    TargetsProvider provider(owner);
    std::vector<CFighter*> targets;
    ASSERT_TRUE(undercut.SelectTargets(provider, targets));
    EXPECT_EQ(targets, (std::vector<CFighter*>{&b->Fighter(1)})) << "distance 2 is in, 4 is out";
    auto run = undercut.Apply(provider, {});
    b->Performer.Advance(400);
    ASSERT_TRUE(b->Performer.RunUntil(run, 1000));
    // The loops were not started here, so the journal begins at 0 and the hit follows the shot by
    // 300 ms.
    EXPECT_TRUE(b->Performer.Contains({"0 Shoot 18 undercut_r"}));
    EXPECT_TRUE(b->Performer.Contains({"300 Hit"})) << "a melee flight";
    // The knock-down is visible as this state on the target.
    EXPECT_TRUE(b->Fighter(1).HasState(StateKind::play_animation));
    // The second player stays four hexes away, so with the first one at distance 3 nobody is
    // within reach.
    b->Fighter(1).PlaceToHex({3, 1});
    provider.Reset();
    EXPECT_FALSE(undercut.SelectTargets(provider, targets)) << "distance 3";
}
