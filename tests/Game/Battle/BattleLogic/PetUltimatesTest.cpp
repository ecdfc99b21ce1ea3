#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "Engine/Tasks/CancellationToken.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::DrawLabels;
using TestSupport::PreparedBattle;
using Strings = std::vector<std::string>;

namespace {

// The tests run the pets' ultimates by hand; every fighter's basic attack does nothing and the ultimates'
// cooldowns outlast the tests, so nothing acts but the test.
class PetUltimatesTest : public ::testing::Test {
protected:
    std::shared_ptr<DFighterData> Stander(int id, Position hex, int health = 1000)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 1000;
        data->health = health;
        return data;
    }
    // The pet with only the one ultimate, no passive, and the stander's basic attack, which does nothing.
    std::shared_ptr<DFighterData> Pet(const std::string& name, const std::string& ultimate, int id, Position hex)
    {
        auto data = TestSupport::OwnAbilities(fixtures.Fighter(name, id, hex));
        TestSupport::KeepUltimates(*data, {ultimate});
        TestSupport::ClearPassives(*data);
        data->abilities.at(0) = fixtures.Fighter("stander", id)->abilities.at(0);
        return data;
    }
    std::unique_ptr<PreparedBattle> Prepare(BattleFixtures::Team players, BattleFixtures::Team enemies, int seed = 7)
    {
        auto b = std::make_unique<PreparedBattle>(fixtures.Config(std::move(players), std::move(enemies), seed));
        b->StartLoops();
        return b;
    }
    static UltimateAbility& Ultimate(PreparedBattle& b, int id) { return *b.Fighter(id).Ultimates().at(0); }
    // The ids of the ultimate's targets when it is offered, "-" when it is not.
    static std::string Offer(PreparedBattle& b, int id)
    {
        TargetsProvider provider(b.Fighter(id));
        std::vector<CFighter*> targets;
        if (!Ultimate(b, id).SelectTargets(provider, targets)) return "-";
        std::string ids;
        for (CFighter* target : targets) ids += (ids.empty() ? "" : " ") + std::to_string(target->Id());
        return ids;
    }
    // Offers the ultimate and, when offered, executes it (cooldown skipped); true when it finished in time.
    static bool Use(PreparedBattle& b, int id, Engine::CancellationToken token = {}, std::int64_t maxMs = 6000)
    {
        TargetsProvider provider(b.Fighter(id));
        std::vector<CFighter*> targets;
        if (!Ultimate(b, id).SelectTargets(provider, targets)) return false;
        auto task = Ultimate(b, id).Execute(targets, std::move(token), true);
        return b.Performer.RunUntil(task, maxMs);
    }
    static std::vector<Position> Around(PreparedBattle& b, Position hex)
    {
        std::vector<Position> result;
        for (Position n : b.Battle->Board().Neighbours(hex)) result.push_back(n);
        return result;
    }
    // The pet at [3:3] with a team mate at 500 next to it and one at 400 by the corner, against 11 and 14 next
    // to the pet and 12 and 13 side by side far from it.
    std::unique_ptr<PreparedBattle> Standard(const std::string& pet, const std::string& ultimate,
                                             const std::function<void(DFighterData&)>& tweak = {})
    {
        const Game::HexBoard board(7, 7);
        std::vector<Position> near;
        for (Position n : board.Neighbours({3, 3})) near.push_back(n);
        auto data = Pet(pet, ultimate, 1, {3, 3});
        if (tweak) tweak(*data);
        return Prepare({data, Stander(2, near[1], 500), Stander(3, {1, 0}, 400)},
                       {Stander(11, near[0]), Stander(12, {5, 6}), Stander(13, {4, 6}), Stander(14, near[3])});
    }
    // Journal lines from `from` on that contain the part, without their times.
    static Strings Since(const PreparedBattle& b, std::size_t from, const std::string& part)
    {
        Strings lines;
        for (std::size_t i = from; i < b.Performer.Journal.size(); ++i) {
            const auto& line = b.Performer.Journal[i];
            if (line.find(part) != std::string::npos) lines.push_back(line.substr(line.find(' ') + 1));
        }
        return lines;
    }
    static std::size_t Draws(const PreparedBattle& b) { return b.Config->Random().RandomCalls().Count(); }
    // A blow tagged `state` (no draws) that leaves the fighter at the given health.
    static void SetHealth(CFighter& fighter, int health)
    {
        Damage(fighter, fighter, fighter.Health() - health, Tags::Create({Tag::state})).Apply();
    }
    // The values of the damages a fighter receives, as they enter its calculation.
    std::shared_ptr<Strings> WatchDamages(CFighter& fighter)
    {
        auto seen = std::make_shared<Strings>();
        subscriptions.push_back(fighter.OnCalcGetDamage(
            [seen](DamageCalcEvent& e) { seen->push_back(std::to_string(e.Damage().Value())); }));
        return seen;
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace

// Whom each ultimate is offered to, on boards set up for its rule; the pet stands at [3:3] with id 1.
TEST_F(PetUltimatesTest, WhomEachUltimateIsOfferedTo)
{
    struct Row {
        std::string what;
        std::string pet;
        std::string ultimate;
        // Team mates and enemies, given the hexes around the pet.
        std::function<BattleFixtures::Team(const std::vector<Position>& near)> allies;
        std::function<BattleFixtures::Team(const std::vector<Position>& near)> enemies;
        std::function<void(PreparedBattle&)> setup;
        std::string expected;
    };
    const Position far1{1, 0}, far2{5, 6}, far3{1, 6};
    const auto none = [](const auto&) { return BattleFixtures::Team{}; };
    const auto nothing = [](PreparedBattle&) {};
    const std::vector<Row> table{
        {"the shell goes to the one unshielded ally", "pet_turtle", "tortoise_shell",
         [&](const auto&) {
             return BattleFixtures::Team{Stander(2, far1), Stander(3, far3)};
         },
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; },
         [](PreparedBattle& b) { std::make_shared<States::ShieldActive>(b.Fighter(1), b.Fighter(2), 40)->Apply(); },
         "3"},
        {"no shell when every ally is shielded", "pet_turtle", "tortoise_shell",
         [&](const auto&) { return BattleFixtures::Team{Stander(2, far1)}; },
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; },
         [](PreparedBattle& b) { std::make_shared<States::ShieldActive>(b.Fighter(1), b.Fighter(2), 40)->Apply(); },
         "-"},
        {"no taunt while the pet keeps a passive shield", "pet_turtle", "taunt", none,
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; },
         [](PreparedBattle& b) {
             StateUtils::CreateShieldPassiveState(
                 b.Fighter(1), b.Fighter(1), {{"shield_passive_damage", 5}, {"shield_passive_min_damage_pct", 0.2f}})
                 ->Apply();
         },
         "-"},
        {"the taunt is the pet's own", "pet_turtle", "taunt", none,
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; }, nothing, "1"},
        {"a wounded quake pet needs an enemy next to it", "pet_bear", "quake",
         [&](const auto&) {
             return BattleFixtures::Team{Stander(2, far1), Stander(3, far3)};
         },
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; },
         [](PreparedBattle& b) { SetHealth(b.Fighter(1), 160); }, "-"},
        {"a healthy quake pet with two team mates only taunts", "pet_bear", "quake",
         [&](const auto&) {
             return BattleFixtures::Team{Stander(2, far1), Stander(3, far3)};
         },
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; },
         [](PreparedBattle& b) { SetHealth(b.Fighter(1), 240); }, ""},
        {"no crush without an adjacent enemy", "pet_boxer", "crush", none,
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; }, nothing, "-"},
        {"no kick without an adjacent enemy", "pet_boxer", "kick_butt", none,
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; }, nothing, "-"},
        {"the kick is offered every adjacent enemy", "pet_boxer", "kick_butt", none,
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, far2), Stander(13, near[3])};
         },
         nothing, "11 13"},
        {"fatality: equal shares keep team order", "pet_wolf", "fatality", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1, 500), Stander(12, far2, 500)};
         },
         nothing, "11"},
        {"fatality: the weakest share", "pet_wolf", "fatality", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1, 500), Stander(12, far2, 400)};
         },
         nothing, "12"},
        {"no anesthesia when no enemy carries a state", "pet_naga", "anesthesia", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1), Stander(12, far2)};
         },
         nothing, "-"},
        {"anesthesia for the one carrying a state", "pet_naga", "anesthesia", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1), Stander(12, far2)};
         },
         [](PreparedBattle& b) { std::make_shared<States::Poison>(b.Fighter(1), b.Fighter(12), 1000, 5, 1)->Apply(); },
         "12"},
        {"ball lightning needs two enemies in its radius", "pet_electro", "ball_lightning", none,
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, far2)};
         },
         nothing, "-"},
        {"fire purge needs two fighters next to it", "pet_pyro", "fire_purge", none,
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, far2)};
         },
         nothing, "-"},
        {"fire purge takes enemies and allies next to it", "pet_pyro", "fire_purge",
         [&](const auto& near) { return BattleFixtures::Team{Stander(2, near[1])}; },
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, far2)};
         },
         nothing, "11 2"},
        {"the whirlwind needs two fighters next to it", "pet_wolf", "lucky_whirlwind", none,
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, far2)};
         },
         nothing, "-"},
        {"no poison cloud without two enemies side by side", "pet_naga", "poison_cloud", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1), Stander(12, far2)};
         },
         nothing, "-"},
        {"no punishing razors without an injured or bleeding enemy", "pet_razor", "punishing_razors", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1), Stander(12, far2)};
         },
         [](PreparedBattle& b) { std::make_shared<States::Poison>(b.Fighter(1), b.Fighter(12), 1000, 5, 1)->Apply(); },
         "-"},
        {"punishing razors for the bleeding one", "pet_razor", "punishing_razors", none,
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, far1), Stander(12, far2)};
         },
         [](PreparedBattle& b) {
             std::make_shared<States::Bleeding>(b.Fighter(1), b.Fighter(12), 1000, 5, 1)->Apply();
         },
         "12"},
        {"no hammer when every enemy is adjacent", "pet_dog", "flying_hammer", none,
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, near[2])};
         },
         nothing, "-"},
        {"the hammer for a distant enemy", "pet_dog", "flying_hammer", none,
         [&](const auto& near) {
             return BattleFixtures::Team{Stander(11, near[0]), Stander(12, far2)};
         },
         nothing, "12"},
        {"first aid considers only the most wounded ally, reachable or not", "pet_insectoid", "first_aid",
         [&](const auto&) {
             // 2 at [1:0] is walled in by 3, the enemies and the closed column; 3 is less wounded and free to reach.
             return BattleFixtures::Team{Stander(2, far1, 300), Stander(3, {2, 0}, 500)};
         },
         [&](const auto&) {
             return BattleFixtures::Team{Stander(11, {1, 1}), Stander(12, {2, 1})};
         },
         nothing, "-"},
        {"first aid for the most wounded ally", "pet_insectoid", "first_aid",
         [&](const auto&) {
             return BattleFixtures::Team{Stander(2, far1, 600), Stander(3, far3, 500)};
         },
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; }, nothing, "3"},
        {"the lizard is summoned when there is none", "pet_insectoid", "handy_lizard", none,
         [&](const auto&) { return BattleFixtures::Team{Stander(11, far2)}; }, nothing, ""},
    };
    for (const auto& row : table) {
        const Game::HexBoard board(7, 7);
        std::vector<Position> near;
        for (Position n : board.Neighbours({3, 3})) near.push_back(n);
        BattleFixtures::Team players{Pet(row.pet, row.ultimate, 1, {3, 3})};
        for (auto& ally : row.allies(near)) players.push_back(ally);
        auto b = Prepare(std::move(players), row.enemies(near));
        row.setup(*b);
        const std::size_t before = Draws(*b);
        EXPECT_EQ(Offer(*b, 1), row.expected) << row.what;
        if (row.ultimate == "tortoise_shell") {
            EXPECT_EQ(Draws(*b), before) << "one candidate is taken undrawn";
        }
    }
}

// The uppercut's four small blows carry the fixed little damage, the fifth the ability's damage and then its
// fall draw (a hit animation above the probability); all draws of the ultimate, pinned.
TEST_F(PetUltimatesTest, TheUppercutEndsItsLittleBlowsWithTheFallDraw)
{
    auto b = Standard("pet_boxer", "uppercut");
    const auto from = Draws(*b);
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_EQ(
        DrawLabels(b->Config->Random(), from),
        (Strings{
            "check:0.05:[3] Damage.IsMiss 1:un_cat:11 0.3832", "check:0.05:[3] Damage.IsDodge 1:un_cat:11 0.8713",
            "check:0.05:[3] Damage.IsCritial 1:un_cat:11 0.6609", "check:0.05:[3] Damage.IsMiss 1:un_cat:11 0.0523",
            "check:0.05:[3] Damage.IsDodge 1:un_cat:11 0.3664", "check:0.05:[3] Damage.IsCritial 1:un_cat:11 0.6762",
            "check:0.05:[3] Damage.IsMiss 1:un_cat:11 0.0424", "check:0.05:[3] Damage.IsMiss 1:un_cat:11 0.9540",
            "check:0.05:[3] Damage.IsDodge 1:un_cat:11 0.8436", "check:0.05:[3] Damage.IsCritial 1:un_cat:11 0.8550",
            "CalcDamage -0.0051", "check:0.05:[24] Damage.IsMiss 1:un_cat:11 0.9323",
            "check:0.05:[24] Damage.IsDodge 1:un_cat:11 0.4448", "check:0.05:[24] Damage.IsCritial 1:un_cat:11 0.1113",
            "DoFallDamage 0.8820"}));
    EXPECT_TRUE(b->Performer.Contains({"Animation 11 hit"}));
    EXPECT_FALSE(b->Performer.Contains({"Animation 11 fall"}));
    EXPECT_EQ(b->Fighter(11).Health(), 1000 - 3 - 3 - 3 - 24) << "the third small blow missed";
}

// Kick butt: a fifth of the blow, the leg kick's fall with push-back whatever the damage did, four fifths;
// the headshot aims in two tracks of one projectile before it shoots.
TEST_F(PetUltimatesTest, TheKickAndTheHeadshotFlyTheirTracksInOrder)
{
    auto b = Standard("pet_boxer", "kick_butt");
    auto hits = WatchDamages(b->Fighter(11));
    const auto from = b->Performer.Journal.size();
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_EQ(Since(*b, from, " 11 "),
              (Strings{"Message 11 1 6", "AddState 11 play_animation", "Animation 11 fall", "Move 11 [3:5] slide"}))
        << "the last part flies to where 11 stood and misses";
    EXPECT_EQ(*hits, (Strings{"6"}));

    auto c = Standard("pet_sniper", "headshot");
    const auto at = c->Performer.Journal.size();
    ASSERT_TRUE(Use(*c, 1));
    EXPECT_EQ(Since(*c, at, "Shoot 1"), (Strings{"Shoot 1 headshot_targetting", "Shoot 1 headshot"}));
    EXPECT_EQ(Since(*c, at, "Hit -1 0").size(), 2u) << "one aiming projectile, two tracks";
}

// Seven bullets drawn among the group before any hit, a seventh of the blow each; the flash bomb falls on
// the last team mate with an enemy next to it, and the distraction on the enemies next to the thrower.
TEST_F(PetUltimatesTest, TheBulletsAreDrawnFirstAndTheFlashDistractsTheThrowersNeighbours)
{
    auto b = Standard("pet_gunner", "armorpiercing_bullets");
    const auto from = Draws(*b);
    ASSERT_TRUE(Use(*b, 1));
    const auto labels = DrawLabels(b->Config->Random(), from);
    Strings firstSeven(labels.begin(), labels.begin() + 7);
    EXPECT_EQ(firstSeven, (Strings{"Element 0.0000", "Element 1.0000", "Element 1.0000", "Element 0.0000",
                                   "Element 0.0000", "Element 1.0000", "Element 0.0000"}));
    const auto on = [&](const std::string& id) {
        return std::count_if(labels.begin(), labels.end(), [&](const std::string& l) {
            return l.find("Damage.IsMiss") != std::string::npos && l.find(":" + id + " ") != std::string::npos;
        });
    };
    EXPECT_EQ(on("12"), 4);
    EXPECT_EQ(on("13"), 3);
    EXPECT_NE(labels.at(8).find("[4] Damage.IsMiss"), std::string::npos) << "1.4 x 20 / 7";

    auto c = Standard("pet_boom", "flash_bomb");
    EXPECT_EQ(Offer(*c, 1), "2");
    const auto at = c->Performer.Journal.size();
    ASSERT_TRUE(Use(*c, 1));
    EXPECT_EQ(Since(*c, at, "AddState"), (Strings{"AddState 11 distraction", "AddState 14 distraction"}));
}

// The whirlwind reads only whether its two probabilities are present: a lucky probability of 0 still makes
// every ally next to it lucky, and enemies get unlucky at the fixed 0.99.
TEST_F(PetUltimatesTest, TheLuckyWhirlwindReadsOnlyWhetherItsProbabilitiesArePresent)
{
    auto b = Standard("pet_wolf", "lucky_whirlwind",
                      [](DFighterData& data) { TestSupport::SetArg(data, 1, "lucky_probability", 0.0f); });
    const auto from = Draws(*b);
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_TRUE(b->Fighter(2).HasState(StateKind::lucky));
    EXPECT_TRUE(b->Fighter(11).HasState(StateKind::unlucky));
    const auto labels = DrawLabels(b->Config->Random(), from);
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                            [](const std::string& l) { return l.rfind("check:0.99:CanApplyState", 0) == 0; }),
              1);

    auto c = Standard("pet_wolf", "lucky_whirlwind", [](DFighterData& data) {
        TestSupport::RemoveArg(data, 1, "lucky_probability");
        TestSupport::RemoveArg(data, 1, "unlucky_probability");
    });
    const auto at = Draws(*c);
    ASSERT_TRUE(Use(*c, 1));
    EXPECT_FALSE(c->Fighter(2).HasState(StateKind::lucky));
    EXPECT_FALSE(c->Fighter(11).HasState(StateKind::unlucky));
    const auto plain = DrawLabels(c->Config->Random(), at);
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(),
                             [](const std::string& l) { return l.find("CanApplyState") != std::string::npos; }));
}

// With "heal" the poison cloud's follow-ups reach the other side next to its centre too, the naga included,
// and heal them; without it only the centre's team mates are hit.
TEST_F(PetUltimatesTest, ThePoisonCloudHealsTheOwnersSideNextToItsCentre)
{
    const Game::HexBoard board(7, 7);
    std::vector<Position> near;
    for (Position n : board.Neighbours({3, 3})) near.push_back(n);
    // The centre 11 next to the naga, with two team mates next to it but not to the naga.
    const Position centre = near[0];
    std::vector<Position> behind;
    for (Position n : board.Neighbours(centre))
        if (n != Position{3, 3} && std::find(near.begin(), near.end(), n) == near.end()) behind.push_back(n);
    ASSERT_GE(behind.size(), 2u);
    for (const bool heal : {true, false}) {
        auto naga = Pet("pet_naga", "poison_cloud", 1, {3, 3});
        if (!heal) TestSupport::RemoveArg(*naga, 1, "heal");
        auto b = Prepare({naga}, {Stander(11, centre), Stander(12, behind[0]), Stander(13, behind[1])});
        SetHealth(b->Fighter(1), 200);
        EXPECT_EQ(Offer(*b, 1).substr(0, 2), "11");
        ASSERT_TRUE(Use(*b, 1));
        EXPECT_EQ(b->Fighter(1).Health(), heal ? 210 : 200) << heal;
        EXPECT_LT(b->Fighter(12).Health() + b->Fighter(13).Health(), 2000) << "the centre's team mates are hit";
    }
}

// First aid walks next to the most wounded ally, heals it and walks back to its hex.
TEST_F(PetUltimatesTest, FirstAidWalksToTheWoundedAllyAndBack)
{
    auto b = Standard("pet_insectoid", "first_aid");
    const auto from = b->Performer.Journal.size();
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_EQ(Since(*b, from, " 1 "), (Strings{"LookToHex 1 [1:0]", "Message 1 7 ab_first_aid", "Move 1 [1:1] walk",
                                               "LookToHex 1 [1:0]", "Shoot 1 first_aid", "Move 1 [3:3] walk"}));
    EXPECT_EQ(b->Fighter(3).Health(), 430);
    EXPECT_EQ(b->Fighter(1).HexPosition(), (Position{3, 3}));
}

// The lizard is summoned, healed by its maximum health at 0.7 of it and left alone above; on a full board
// nothing is summoned and nothing fails.
TEST_F(PetUltimatesTest, TheHandyLizardIsSummonedHealedAtSevenTenthsAndNeedsAFreeHex)
{
    auto b = Standard("pet_insectoid", "handy_lizard");
    ASSERT_TRUE(Use(*b, 1));
    ASSERT_EQ(b->Fighter(1).SummonedCount(), 1);
    CFighter& lizard = *b->Fighter(1).Summoned()->front();
    EXPECT_EQ(lizard.Kind(), "sm_handy_lizard");
    EXPECT_EQ(Offer(*b, 1), "-") << "at full health";
    SetHealth(lizard, 57);
    EXPECT_EQ(Offer(*b, 1), "-") << "above 0.7";
    SetHealth(lizard, 56);
    EXPECT_EQ(Offer(*b, 1), std::to_string(lizard.Id()));
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_EQ(lizard.Health(), 80) << "healed by its maximum, up to it";

    // Every free hex taken.
    BattleFixtures::Team enemies;
    const Game::HexBoard board(7, 7);
    int id = 11;
    auto probe = Prepare({Pet("pet_insectoid", "handy_lizard", 1, {3, 3})}, {Stander(10, {5, 6})});
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (probe->Battle->Board().IsHexFree({x, y})) enemies.push_back(Stander(id++, {x, y}));
    enemies.push_back(Stander(id++, {5, 6})); // the probe's own enemy stands there
    auto full = Prepare({Pet("pet_insectoid", "handy_lizard", 1, {3, 3})}, std::move(enemies));
    EXPECT_TRUE(Use(*full, 1));
    EXPECT_EQ(full->Fighter(1).SummonedCount(), 0);
    EXPECT_TRUE(full->Performer.Errors.empty());
}

// The hammer's routine ends when the hammer is back; a return that never flies ends with the action's token.
TEST_F(PetUltimatesTest, TheHammersWaitEndsWithItsReturnOrWithTheActionsToken)
{
    auto b = Standard("pet_dog", "flying_hammer");
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_TRUE(b->Performer.Contains({"Animation 1 flying_hammer_p2"}));
    EXPECT_TRUE(b->Performer.Contains({"AddState 1", "heal_block"})) << "on 12 or 13";

    auto c = Standard("pet_dog", "flying_hammer");
    c->Performer.FlyFollowUps = false;
    Engine::CancellationTokenSource action;
    TargetsProvider provider(c->Fighter(1));
    std::vector<CFighter*> targets;
    ASSERT_TRUE(Ultimate(*c, 1).SelectTargets(provider, targets));
    auto task = Ultimate(*c, 1).Execute(targets, action.Token(), true);
    EXPECT_FALSE(c->Performer.RunUntil(task, 5000)) << "the hammer never comes back";
    EXPECT_TRUE(c->Performer.Contains({"Idle 1"}));
    action.Cancel();
    EXPECT_TRUE(c->Performer.RunUntil(task, 2000));
}

// True appearance: its animation, the mutant's view, the mutant state, "stand".
TEST_F(PetUltimatesTest, TrueAppearanceTurnsThePetIntoItsMutant)
{
    auto b = Standard("pet_vampire", "true_appearence");
    const auto from = b->Performer.Journal.size();
    ASSERT_TRUE(Use(*b, 1));
    EXPECT_EQ(Since(*b, from, " 1 "),
              (Strings{"Message 1 7 ab_true_appearence", "Animation 1 true_appearence",
                       "ReplaceView 1 un_vampire_mutant", "AddState 1 vampire_mutant", "Animation 1 stand"}));
    EXPECT_TRUE(b->Fighter(1).HasState(StateKind::vampire_mutant));
}

// Obstacle cells next to the pet count for no fighter: the whirlwind and the fire purge take only fighters
// (the whirlwind would assert on anything it cannot tell an ally).
TEST_F(PetUltimatesTest, TheNeighbourQueriesOfTheAreaUltimatesSkipObstacles)
{
    const Game::HexBoard board(7, 7);
    std::vector<Position> near;
    for (Position n : board.Neighbours({3, 3})) near.push_back(n);
    for (const std::string ultimate : {"lucky_whirlwind", "fire_purge"}) {
        const std::string pet = ultimate == "fire_purge" ? "pet_pyro" : "pet_wolf";
        auto config = BattleConfig::FromTeams({Pet(pet, ultimate, 1, {3, 3}), Stander(2, near[1])},
                                              {Stander(11, near[0]), Stander(12, {5, 6})}, fixtures.MonsterLookup(),
                                              fixtures.StateLookup(), {near[2], near[4]}, nullptr, false,
                                              std::make_shared<BRandom>(7));
        auto b = std::make_unique<PreparedBattle>(config);
        b->StartLoops();
        ASSERT_FALSE(b->Battle->Board().IsHexFree(near[2]));
        const std::string offered = Offer(*b, 1);
        EXPECT_TRUE(offered == "11 2" || offered == "2 11") << ultimate << ": " << offered;
        EXPECT_TRUE(Use(*b, 1)) << ultimate;
        EXPECT_TRUE(b->Performer.Errors.empty()) << ultimate << ": " << b->Performer.Errors.front();
    }
}
