#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "Game/Battle/BattleLogic/Abilities/Pets.Area.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Bombs.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Melee.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Range.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Single.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Special.h"
#include "Game/Battle/BattleLogic/Abilities/Pets.Strikes.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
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

class PetAttacksTest : public ::testing::Test {
protected:
    // A target that never acts, with plenty of health.
    std::shared_ptr<DFighterData> Stander(int id, Position hex)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 1000;
        return data;
    }
    // The pet with its basic attack only and no passive.
    std::shared_ptr<DFighterData> Pet(const std::string& name, int id, Position hex)
    {
        auto data = TestSupport::OwnAbilities(fixtures.Fighter(name, id, hex));
        TestSupport::KeepUltimates(*data, {});
        TestSupport::ClearPassives(*data);
        return data;
    }
    std::unique_ptr<PreparedBattle> Start(BattleFixtures::Team players, BattleFixtures::Team enemies, int seed)
    {
        auto b = std::make_unique<PreparedBattle>(fixtures.Config(std::move(players), std::move(enemies), seed));
        b->StartLoops();
        return b;
    }
    // The draws in short: "variant", "calc", "hit[<value>]" for the miss check of a hit, "state" for a state
    // chance, "dodge" and "crit" for the other checks of a hit, "jump" for the shock's check (0.7), and the drawing
    // member for any other draw.
    static Strings Shape(const Strings& labels)
    {
        static const std::regex value(R"(\[(-?\d+)\] Damage\.IsMiss)");
        static const std::vector<std::pair<std::string, std::string>> names{
            {"Damage.IsDodge", "dodge"},      {"Damage.IsCritial", "crit"}, {"CanApplyState", "state"},
            {"GetAttackVariant ", "variant"}, {"CalcDamage ", "calc"},      {"check:0.7: ", "jump"}};
        Strings shape;
        for (const auto& label : labels) {
            std::smatch m;
            if (std::regex_search(label, m, value)) {
                shape.push_back("hit[" + m[1].str() + "]");
                continue;
            }
            const auto named = std::find_if(names.begin(), names.end(),
                                            [&](const auto& n) { return label.find(n.first) != std::string::npos; });
            shape.push_back(named != names.end() ? named->second : label.substr(0, label.rfind(' ')));
        }
        return shape;
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
    std::vector<Engine::Subscription> subscriptions;
};

template <class T>
bool Is(const Ability& ability)
{
    return dynamic_cast<const T*>(&ability) != nullptr;
}

} // namespace

TEST_F(PetAttacksTest, EveryPetKindIsBuiltByItsOwnClass)
{
    using Check = bool (*)(const Ability&);
    const std::vector<std::pair<std::string, std::vector<Check>>> table{
        {"pet_turtle", {&Is<Pets::TurtleStrikeAbility>, &Is<Pets::TortoiseShellAbility>, &Is<Pets::TauntAbility>}},
        {"pet_bear", {&Is<Pets::DjebAbility>, &Is<Pets::QuakeAbility>, &Is<Pets::FascinationAbility>}},
        {"pet_boxer",
         {&Is<Pets::PunchAbility>, &Is<Pets::UppercutAbility>, &Is<Pets::KickButtAbility>, &Is<Pets::CrushAbility>}},
        {"pet_boom", {&Is<Pets::BombAbility>, &Is<Pets::FireBombAbility>, &Is<Pets::FlashBombAbility>}},
        {"pet_filin", {&Is<Pets::BowShotAbility>, &Is<Pets::AirStrikeAbility>}},
        {"pet_gunner", {&Is<Pets::AutomaticTurnAbility>, &Is<Pets::ArmorpiercingBulletsAbility>}},
        {"pet_razor", {&Is<Pets::RazorAbility>, &Is<Pets::RazorVortexAbility>, &Is<Pets::PunishingRazorsAbility>}},
        {"pet_vampire", {&Is<Pets::VampireBiteAbility>, &Is<Pets::TrueAppearenceAbility>}},
        {"pet_electro", {&Is<Pets::ElectroStickAbility>, &Is<Pets::BallLightningAbility>, &Is<Pets::DischargeAbility>}},
        {"pet_pyro", {&Is<Pets::FlamethrowerAbility>, &Is<Pets::FirePurgeAbility>}},
        {"pet_blaster", {&Is<Pets::BlasterAbility>, &Is<Pets::CyberneticBatAbility>}},
        {"pet_sniper", {&Is<Pets::SniperShotAbility>, &Is<Pets::HeadshotAbility>}},
        {"pet_naga", {&Is<Pets::PoisonShotAbility>, &Is<Pets::PoisonCloudAbility>, &Is<Pets::AnesthesiaAbility>}},
        {"pet_stingray", {&Is<Pets::ShockAbility>, &Is<Pets::PetrificationAbility>}},
        {"pet_wolf", {&Is<Pets::PunchAbility>, &Is<Pets::FatalityAbility>, &Is<Pets::LuckyWhirlwindAbility>}},
        {"pet_insectoid", {&Is<Pets::BowShotAbility>, &Is<Pets::FirstAidAbility>, &Is<Pets::HandyLizardAbility>}},
        {"pet_dog", {&Is<Pets::PunchAbility>, &Is<Pets::FlyingHammerAbility>}},
    };
    for (const auto& [name, checks] : table) {
        auto b = std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter(name, 1, {3, 2})}, {Stander(11, {3, 5})}, 1));
        CFighter& pet = b->Fighter(1);
        ASSERT_EQ(pet.Ultimates().size() + 1, checks.size()) << name;
        EXPECT_TRUE(checks[0](pet.DefaultAbility())) << name;
        for (std::size_t i = 1; i < checks.size(); ++i)
            EXPECT_TRUE(checks[i](*pet.Ultimates()[i - 1])) << name << " " << i;
    }
    EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "not found ability"));
    EXPECT_FALSE(logs.Contains(Engine::LogType::Error, "Not found ulimateAbility"));
}

// Every basic attack against a target with two team mates next to it (one of them also next to the pet), on
// the same seed: the draws of its first attack in their order, with the value of each hit. The split parts,
// the state chances after a landed hit only (the electro stick's third, the flamethrower's fifth, never the
// small part), the automatic turn's four member draws before its variant, the shock's jump checks, and the
// sniper and the bow without a variant draw (their lines reach into the second attack) are all in these lines.
TEST_F(PetAttacksTest, TheFirstAttackOfEachPetDrawsInItsOrder)
{
    const std::vector<std::pair<std::string, std::string>> table{
        {"pet_bear", "atk_m1 | variant calc hit[21] dodge crit DoDamageAndHeal"},
        {"pet_boxer", "atk_m1 | variant calc hit[17] dodge crit state hit[4]"},
        {"pet_razor", "atk_m1 | variant calc hit[17] dodge crit state calc hit[4] dodge crit"},
        {"pet_vampire", "atk_m1 | variant calc hit[17] dodge crit state calc hit[4] dodge crit"},
        {"pet_electro", "atk_m1 | variant calc hit[7] dodge crit calc hit[7] calc hit[7] dodge crit state"},
        {"pet_pyro", "atk_m1 | variant calc hit[4] dodge crit calc hit[4] calc hit[4] dodge crit calc hit[4] dodge "
                     "crit calc hit[4] dodge crit state"},
        {"pet_turtle", "atk_m1 | variant calc hit[21] dodge crit state"},
        {"pet_boom", "atk_r1 | variant calc hit[21] dodge crit calc hit[10]"},
        {"pet_filin", "bow_shot | calc hit[20] dodge crit state calc hit[20]"},
        {"pet_gunner", "atk_r1 | Element Element Element Element variant calc hit[4] calc hit[4] dodge crit calc "
                       "hit[4] dodge crit calc hit[4] dodge crit calc hit[4] dodge crit"},
        {"pet_blaster", "atk_r1 | variant calc hit[21] dodge crit state"},
        {"pet_sniper", "atk_r1 | calc hit[24] dodge crit state calc hit[24]"},
        {"pet_naga", "atk_r1 | variant calc hit[21] dodge crit state"},
        {"pet_stingray",
         "atk_r1 | variant calc hit[21] dodge crit jump calc hit[11] dodge crit jump calc hit[13] dodge crit jump"},
    };
    for (const auto& [name, expected] : table) {
        auto b = Start({Pet(name, 1, {3, 2})}, {Stander(11, {3, 3}), Stander(12, {4, 3}), Stander(13, {2, 4})}, 7);
        b->Performer.Advance(1500);
        auto shape = Shape(DrawLabels(b->Config->Random()));
        const auto second = std::find(shape.begin() + 1, shape.end(), "variant");
        if (name != "pet_gunner") shape.erase(second, shape.end());
        std::string seen = JournalLines(*b, "Shoot", 1).at(0) + " |";
        for (const auto& part : shape) {
            if (name == "pet_gunner" && part == "Element" && seen.find("crit") != std::string::npos) break;
            seen += " " + part;
        }
        EXPECT_EQ(seen, expected) << name;
    }
}

// Split parts are taken of the whole blow (no deviation here): 0.8 of it rounded half away from zero, and
// the rest. The djeb splits on "atk_m2", the punch on "atk_m1".
TEST_F(PetAttacksTest, ASplitBlowCarriesEightTenthsRoundedAndTheRest)
{
    struct Row {
        std::string pet;
        int strength;
        std::string expected;
    };
    const std::vector<Row> table{{"pet_bear", 25, "hit[20] hit[5]"},
                                 {"pet_bear", 7, "hit[6] hit[1]"},
                                 {"pet_bear", 1, "hit[1] hit[0]"},
                                 {"pet_boxer", 25, "hit[20] hit[5]"},
                                 {"pet_boxer", 1, "hit[1] hit[0]"}};
    const int m2 = TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.6; }, 1);
    const int m1 = TestSupport::SeedWhere([](const auto& d) { return d[0] < 0.6; }, 1);
    for (const auto& row : table) {
        auto pet = Pet(row.pet, 1, {3, 2});
        pet->strength = row.strength;
        TestSupport::SetArg(*pet, 0, "damage_deviation", 0.0f);
        TestSupport::RemoveArg(*pet, 0, "heal_probability");
        auto b = Start({pet}, {Stander(11, {3, 3})}, row.pet == "pet_bear" ? m2 : m1);
        b->Performer.Advance(700);
        std::string hits;
        int count = 0;
        for (const auto& part : Shape(DrawLabels(b->Config->Random())))
            if (part.rfind("hit[", 0) == 0 && count++ < 2) hits += (hits.empty() ? "" : " ") + part;
        EXPECT_EQ(hits, row.expected) << row.pet << " " << row.strength;
        EXPECT_EQ(JournalLines(*b, "Shoot", 1).at(0), row.pet == "pet_bear" ? "atk_m2" : "atk_m1");
    }
}

// Where the argument of a chance is missing, the attack draws nothing for it.
TEST_F(PetAttacksTest, WithoutItsProbabilityAnAttackMakesNoStateDraw)
{
    const std::vector<std::pair<std::string, std::string>> table{
        {"pet_turtle", "insult_probability"},   {"pet_bear", "heal_probability"},
        {"pet_boxer", "hit_probability"},       {"pet_filin", "mana_lock_probability"},
        {"pet_razor", "injury_probability"},    {"pet_electro", "electrified_probability"},
        {"pet_pyro", "fire_probability"},       {"pet_blaster", "poison_probability"},
        {"pet_sniper", "weakness_probability"}, {"pet_naga", "poison_probability"},
        {"pet_vampire", "bleeding_probability"}};
    for (const auto& [name, key] : table) {
        auto pet = Pet(name, 1, {3, 2});
        TestSupport::RemoveArg(*pet, 0, key);
        auto b = Start({pet}, {Stander(11, {3, 3})}, 7);
        b->Performer.Advance(3000);
        const auto shape = Shape(DrawLabels(b->Config->Random()));
        EXPECT_GE(std::count(shape.begin(), shape.end(), "crit"), 2) << name << ": hits landed";
        EXPECT_EQ(std::count(shape.begin(), shape.end(), "state"), 0) << name;
        EXPECT_EQ(std::count(shape.begin(), shape.end(), "DoDamageAndHeal"), 0) << name;
        EXPECT_TRUE(b->Performer.Errors.empty()) << name;
    }
}

TEST_F(PetAttacksTest, TheRazorsDissectionDrawsFirstAndStrikesEveryAdjacentEnemyFromTwoOn)
{
    // One adjacent enemy: the passive draws and counts as executed, then the ordinary attack draws its variant.
    auto lone = Pet("pet_razor", 1, {3, 2});
    TestSupport::AddPassive(*lone, "dissection", {{"probability", 1.0f}});
    auto b = Start({lone}, {Stander(11, {3, 3}), Stander(12, {3, 5})}, 7);
    int executed = 0;
    subscriptions.push_back(b->Fighter(1).TryGetPassive<Passives::Dissection>()->OnExecute().Subscribe(
        [&executed](Passives::PassiveState* const&) { ++executed; }));
    b->Performer.Advance(700);
    auto shape = Shape(DrawLabels(b->Config->Random()));
    ASSERT_GE(shape.size(), 2u);
    EXPECT_EQ(shape[0], "Attack");
    EXPECT_EQ(shape[1], "variant");
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(JournalLines(*b, "Shoot", 1).at(0).rfind("atk_m", 0), 0u);

    // Two adjacent enemies: one "dissection" shot of full blows, no variant draw, the one not aimed at hit
    // with the area tag in place of the target tag.
    auto razor = Pet("pet_razor", 1, {3, 2});
    TestSupport::AddPassive(*razor, "dissection", {{"probability", 1.0f}});
    auto c = Start({razor}, {Stander(11, {3, 3}), Stander(12, {2, 2})}, 7);
    Strings tags;
    for (int id : {11, 12})
        subscriptions.push_back(c->Fighter(id).OnCalcGetDamage([&tags, id](DamageCalcEvent& e) {
            tags.push_back(std::to_string(id) + (e.Damage().Tags.Has(Tag::aoe) ? " aoe" : "") +
                           (e.Damage().Tags.Has(Tag::target) ? " target" : ""));
        }));
    c->Performer.Advance(700);
    shape = Shape(DrawLabels(c->Config->Random()));
    EXPECT_EQ(JournalLines(*c, "Shoot", 1).at(0), "dissection");
    EXPECT_EQ(shape.at(0), "Attack");
    EXPECT_EQ(std::count(shape.begin(), shape.begin() + 8, "variant"), 0);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (Strings{"11 target", "12 aoe"}));
}

// The sniper counts its ordinary attacks without a variant draw: every `shots`-th is "atk_r2". Without the
// argument its first ordinary attack fails with the lookup text.
TEST_F(PetAttacksTest, TheSniperCountsItsShotsAndNeedsTheirNumber)
{
    for (const auto& [shots, expected] : std::vector<std::pair<int, Strings>>{{1, {"atk_r2", "atk_r2", "atk_r2"}},
                                                                              {3, {"atk_r1", "atk_r1", "atk_r2"}}}) {
        auto sniper = Pet("pet_sniper", 1, {3, 2});
        TestSupport::SetArg(*sniper, 0, "shots", shots);
        auto b = Start({sniper}, {Stander(11, {3, 5})}, 7);
        b->Performer.Advance(2500);
        auto lines = JournalLines(*b, "Shoot", 1);
        ASSERT_GE(lines.size(), 3u);
        lines.resize(3);
        EXPECT_EQ(lines, expected) << shots;
        const auto& ability = dynamic_cast<const Pets::SniperShotAbility&>(b->Fighter(1).DefaultAbility());
        EXPECT_EQ(ability.Shots(), shots == 1 ? 0 : static_cast<int>(JournalLines(*b, "Shoot", 1).size()) % 3);
    }
    auto blind = Pet("pet_sniper", 1, {3, 2});
    TestSupport::RemoveArg(*blind, 0, "shots");
    auto b = Start({blind}, {Stander(11, {3, 5})}, 7);
    b->Performer.Advance(700);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Exception, "can't find shots in variadicArgs") ||
                std::any_of(b->Performer.Errors.begin(), b->Performer.Errors.end(),
                            [](const std::string& e) {
                                return e.find("can't find shots in variadicArgs") != std::string::npos;
                            }))
        << "errors: " << b->Performer.Errors.size();
    EXPECT_FALSE(b->Performer.Contains({"Shoot 1"}));
}

// The automatic turn draws one member of the pool per further bullet, the pool being the target's alive
// neighbours and the target; a target alone takes all five bullets without a member draw.
TEST_F(PetAttacksTest, TheAutomaticTurnDrawsItsMembersBeforeItsVariant)
{
    auto b = Start({Pet("pet_gunner", 1, {3, 2})}, {Stander(11, {3, 5})}, 7);
    std::vector<int> values;
    subscriptions.push_back(b->Fighter(11).OnCalcGetDamage(
        [&values](DamageCalcEvent& e) { values.push_back(e.Damage().Tags.Has(Tag::bullet) ? 1 : 0); }));
    b->Performer.Advance(1700);
    const auto shape = Shape(DrawLabels(b->Config->Random()));
    EXPECT_EQ(shape.at(0), "variant");
    EXPECT_EQ(std::count(shape.begin(), shape.end(), "Element"), 0);
    EXPECT_EQ(values, (std::vector<int>{1, 1, 1, 1, 1})) << "five bullets at the lone target";
}

TEST_F(PetAttacksTest, ABombsBlastReachesOnlyTheTargetsAliveNeighbours)
{
    // Alone: no follow-up. With two neighbours: both are hit at half the blow with the area tag.
    auto alone = Start({Pet("pet_boom", 1, {3, 2})}, {Stander(11, {3, 5})}, 7);
    alone->Performer.Advance(700);
    auto shape = Shape(DrawLabels(alone->Config->Random()));
    shape.erase(std::find(shape.begin() + 1, shape.end(), "variant"), shape.end());
    EXPECT_EQ(shape.at(0), "variant");
    EXPECT_EQ(std::count(shape.begin(), shape.end(), "calc"), 1) << "nothing follows the first hit";

    auto b = Start({Pet("pet_boom", 1, {3, 1})}, {Stander(11, {3, 4}), Stander(12, {2, 4}), Stander(13, {4, 4})}, 7);
    Strings seen;
    for (int id : {12, 13})
        subscriptions.push_back(b->Fighter(id).OnCalcGetDamage([&seen, id](DamageCalcEvent& e) {
            seen.push_back(std::to_string(id) + " " + std::to_string(e.Damage().Value()) +
                           (e.Damage().Tags.Has(Tag::aoe) && !e.Damage().Tags.Has(Tag::target) ? " aoe" : " ?"));
        }));
    b->Performer.Advance(900);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Strings{"12 10 aoe", "13 10 aoe"}));
}

// The bite and the electro stick give their state only to a target while the attacker itself is free of it.
TEST_F(PetAttacksTest, AnAttackerCarryingItsOwnStateGivesNone)
{
    for (const std::string name : {"pet_vampire", "pet_electro"}) {
        auto pet = Pet(name, 1, {3, 2});
        TestSupport::SetArg(*pet, 0, name == "pet_vampire" ? "bleeding_probability" : "electrified_probability", 1.0f);
        auto b = Start({pet}, {Stander(11, {3, 3})}, 7);
        CFighter& owner = b->Fighter(1);
        std::shared_ptr<State> own;
        if (name == "pet_vampire")
            own = std::make_shared<States::Bleeding>(owner, owner, 100000, 1, 0);
        else
            own = std::make_shared<States::Electrified>(owner, owner, 100000, 1, 0);
        own->Apply();
        b->Performer.Advance(2500);
        const auto shape = Shape(DrawLabels(b->Config->Random()));
        EXPECT_GE(std::count(shape.begin(), shape.end(), "crit"), 3) << name;
        EXPECT_EQ(std::count(shape.begin(), shape.end(), "state"), 0) << name;
        EXPECT_FALSE(b->Fighter(11).HasState(name == "pet_vampire" ? StateKind::bleeding : StateKind::electrified));
    }
}

// Each flame burns the target and those of its team mates that stand next to the attacker as well.
TEST_F(PetAttacksTest, TheFlamethrowerBurnsOnlyNeighboursNextToBothAndFiresOnItsFifthFlame)
{
    auto pyro = Pet("pet_pyro", 1, {3, 2});
    TestSupport::SetArg(*pyro, 0, "fire_probability", 1.0f);
    // 12 is next to the target and to the pyro, 13 next to the target only.
    auto b = Start({pyro}, {Stander(11, {3, 3}), Stander(12, {2, 2}), Stander(13, {3, 4})}, 7);
    std::map<int, int> flames;
    for (int id : {11, 12, 13})
        subscriptions.push_back(b->Fighter(id).OnCalcGetDamage([&flames, id](DamageCalcEvent&) { ++flames[id]; }));
    b->Performer.Advance(500);
    EXPECT_EQ(flames[11], 5);
    EXPECT_EQ(flames[12], 5);
    EXPECT_EQ(flames[13], 0);
    const auto shape = Shape(DrawLabels(b->Config->Random()));
    const auto firstState = std::find(shape.begin(), shape.end(), "state");
    EXPECT_GE(std::count(shape.begin(), firstState, "calc"), 9) << "no fire before the fifth flame";
}

// While the second flame of an attack burns the target a team mate of the target steps next to the target and the
// pyro, or away: that flame and the later ones ask anew who stands there, so the mate is burnt by the flames from
// the second on, or by the first alone.
TEST_F(PetAttacksTest, TheFlamethrowersLaterFlamesFindWhoStepsNextToBothOrAwayMeanwhile)
{
    struct Case {
        Position from, to;
        int burnt;
    };
    // (2, 2) is next to the target at (3, 3) and to the pyro at (3, 2); (3, 6) is next to neither.
    const Case cases[] = {{{3, 6}, {2, 2}, 4}, {{2, 2}, {3, 6}, 1}};
    for (const Case& c : cases) {
        auto pyro = Pet("pet_pyro", 1, {3, 2});
        auto b = Start({pyro}, {Stander(11, {3, 3}), Stander(12, c.from)}, 7);
        CFighter& mate = b->Fighter(12);
        int targetFlames = 0;
        int mateFlames = 0;
        subscriptions.push_back(b->Fighter(11).OnCalcGetDamage([&, to = c.to](DamageCalcEvent&) {
            if (++targetFlames == 2) mate.PlaceToHex(to);
        }));
        subscriptions.push_back(mate.OnCalcGetDamage([&mateFlames](DamageCalcEvent&) { ++mateFlames; }));
        b->Performer.Advance(500);
        EXPECT_EQ(targetFlames, 5) << c.to.ToString();
        EXPECT_EQ(mateFlames, c.burnt) << c.to.ToString();
        subscriptions.clear();
    }
}

// A whole battle of five pets against five, with their ultimates and passives, on a fixed seed: its length
// in draws and time, its result and who stands with how much health. Any change in the order of draws or in
// what a pet does shows here.
TEST_F(PetAttacksTest, AFiveAgainstFivePetBattleOnAFixedSeedEndsTheSameWay)
{
    const std::vector<std::string> players{"pet_turtle", "pet_bear", "pet_boxer", "pet_razor", "pet_insectoid"};
    const std::vector<std::string> enemies{"pet_electro", "pet_pyro", "pet_wolf", "pet_dog", "pet_naga"};
    BattleFixtures::Team player, enemy;
    for (int i = 0; i < 5; ++i) {
        player.push_back(fixtures.Fighter(players[static_cast<std::size_t>(i)], 1 + i, {1 + i, 1}));
        enemy.push_back(fixtures.Fighter(enemies[static_cast<std::size_t>(i)], 11 + i, {1 + i, 5}));
    }
    PreparedBattle b(fixtures.Config(std::move(player), std::move(enemy), 3));
    b.Performer.Recording = false;
    ASSERT_TRUE(b.RunToEnd());
    std::string standing;
    for (int id : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        if (b.Fighter(id).IsAlive())
            standing += std::to_string(id) + ":" + std::to_string(b.Fighter(id).Health()) + " ";
    EXPECT_EQ(b.Task.GetResult(), BattleResult::Win);
    EXPECT_EQ(b.Performer.Time(), 20260);
    EXPECT_EQ(b.Config->Random().RandomCalls().Count(), 1439u);
    EXPECT_EQ(standing, "1:119 2:170 3:57 5:300 ");
    EXPECT_TRUE(b.Performer.Errors.empty());
}
