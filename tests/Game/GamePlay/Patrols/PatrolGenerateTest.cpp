/*
 * Checks patrol generation from the drawing of rooms to the writing and loading of documents. The
 * first tests build tables and a setting by hand, give a generator a function that yields fixed
 * rooms, and compare the patrol it draws; where the outcome may vary, the shared Engine::Random is
 * seeded first. The fixture tests then drive the static PatrolGenerate, whose tables and config
 * loader outlive a test and so are reset around each one. The last test calls the document readers
 * directly with broken text.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Engine/Addressables/TextAsset.h"
#include "Engine/Math/Random.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ErrorText.h"

namespace {

using Game::PatrolEnemy;
using Game::PatrolInfo;
using Game::PatrolSupply;
using Game::TypePatrolRoom;
using Game::Patrol::PatrolGenerate;
using Game::Patrol::PatrolGenerator;
using Game::Patrol::PatrolSetting;
using Game::Patrol::PatrolTables;
using testing::HasSubstr;
using Kind = PatrolSupply::PatrolSupplyKind;

// Groups of one entry each, so that every draw but the pattern's is decided.
PatrolTables OneOfEach()
{
    PatrolTables tables;
    tables.enemyTeams = {{"pair", {{"en_wolf", 3}, {"en_boss", 1}}}, {"solo", {{"en_boss", 2}}}};
    tables.enemyVariants = {{"en_wolf", {"en_wolf_grey"}}};
    tables.prizes = {{"easy", {{"cb_easy", 1}}}, {"boss", {{"cb_boss", 1}}}, {"patrol", {{"cb_patrol", 4}}}};
    tables.supplies = {{"heal", {{Kind::elixir, 30}}}, {"charge", {{Kind::energy, 40}}}};
    return tables;
}

// Names groups that OneOfEach defines, so the two must be changed together. The list of easy teams
// stays unset, which the tests expect to mean a room without a team rather than an error.
PatrolSetting Setting()
{
    PatrolSetting setting;
    setting.kind = "bandits";
    setting.difficult = 2;
    setting.patrolPattern = std::vector<std::string>{"level"};
    setting.mediumEnemies = setting.hardEnemies = setting.hardBossEnemies = std::vector<std::string>{"pair"};
    setting.easyBossEnemies = setting.mediumBossEnemies = std::vector<std::string>{"pair"};
    setting.patrolBossEnemies = std::vector<std::string>{"solo"};
    setting.easyPrize = setting.mediumPrize = setting.hardPrize = setting.hardBossPrize = std::string("easy");
    setting.easyBossPrize = setting.mediumBossPrize = std::string("easy");
    // Two different prizes: this group fills the chest of the boss room, giving 'cb_boss', while
    // the next one is the prize of the whole patrol, 'cb_patrol'.
    setting.patrolBossBattlePrize = std::string("boss");
    setting.patrolBossPrize = std::string("patrol");
    setting.elixir = std::string("heal");
    setting.energy = std::string("charge");
    return setting;
}

// Stands in for the lookup of a pattern's rooms: the name asked for is ignored and the same rooms
// come back. The list is captured by copy, so the function stays valid after the argument is gone.
PatrolGenerator::LevelRooms Level(std::vector<PatrolGenerator::LevelRoom> rooms)
{
    return [rooms](const std::string&) { return rooms; };
}

// The room at index i has type i and the name 'r' plus i; the first test relies on this to match
// rooms with its expected rows.
std::vector<PatrolGenerator::LevelRoom> EveryType()
{
    std::vector<PatrolGenerator::LevelRoom> rooms;
    for (int type = 0; type <= 10; ++type) rooms.push_back({"r" + std::to_string(type), TypePatrolRoom(type)});
    return rooms;
}

// Turns a team into 'kind:level' strings for comparison. A missing team and an empty one both give
// an empty list, so a test that cares about the difference has to check has_value itself.
std::vector<std::string> Kinds(const std::optional<std::vector<PatrolEnemy>>& team)
{
    std::vector<std::string> kinds;
    if (team)
        for (const auto& enemy : *team) kinds.push_back(enemy.kind + ":" + std::to_string(enemy.level));
    return kinds;
}

TEST(PatrolGenerateTest, EachRoomTypeGetsItsTeamPrizeAndSupplies)
{
    const PatrolTables tables = OneOfEach();
    const PatrolInfo patrol = PatrolGenerator(tables, Level(EveryType())).GeneratePatrol(Setting());
    ASSERT_EQ(patrol.rooms.size(), 11u);
    EXPECT_EQ(patrol.kind, "bandits");
    EXPECT_EQ(patrol.mapKind, "level");
    EXPECT_EQ(patrol.patrolPrize, "cb_patrol");

    struct Expected {
        bool hasTeam;
        std::vector<std::string> team;
        std::string prize;
        std::vector<std::pair<Kind, int>> supplies;
    };
    // The setting gives no easy teams: the easy room fights nobody but still has its prize. A variant stands in
    // for the wolf; each level is the difficulty plus the team's.
    const std::vector<std::string> pair{"en_wolf_grey:5", "en_boss:3"};
    // The row index is the room type. With difficulty 2 the wolf of level 3 comes out as 5 and the
    // boss of level 1 as 3; the lone boss of 'solo', level 2, comes out as 4. Type 8 lists energy
    // before elixir, and the vectors are compared in order, so swapping the two would fail.
    const std::vector<Expected> expected{
        {false, {}, "", {}},
        {false, {}, "cb_easy", {}},
        {true, pair, "cb_easy", {}},
        {true, pair, "cb_easy", {}},
        {true, pair, "cb_easy", {}},
        {true, {"en_boss:4"}, "cb_boss", {}},
        {false, {}, "", {{Kind::elixir, 30}}},
        {false, {}, "", {{Kind::energy, 40}}},
        {false, {}, "", {{Kind::energy, 40}, {Kind::elixir, 30}}},
        {true, pair, "cb_easy", {}},
        {true, pair, "cb_easy", {}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("room type " + std::to_string(i));
        const auto& room = patrol.rooms[i];
        EXPECT_EQ(room.kind, "r" + std::to_string(i));
        EXPECT_EQ(room.typePatrolRoom, TypePatrolRoom(i));
        EXPECT_FALSE(room.visited);
        EXPECT_EQ(room.enemyTeam.has_value(), expected[i].hasTeam);
        EXPECT_EQ(Kinds(room.enemyTeam), expected[i].team);
        EXPECT_EQ(room.prize, expected[i].prize);
        std::vector<std::pair<Kind, int>> supplies;
        for (const auto& supply : room.supply) supplies.emplace_back(supply.kind, supply.value);
        EXPECT_EQ(supplies, expected[i].supplies);
    }
}

TEST(PatrolGenerateTest, OneSeedGivesOnePatrolAndTheVariantsReplaceTheirEnemy)
{
    PatrolTables tables = OneOfEach();
    tables.enemyVariants["en_wolf"] = {"en_wolf_grey", "en_wolf_white", "en_wolf_black"};
    tables.prizes["easy"] = {{"a", 1}, {"b", 1}, {"c", 1}};
    PatrolSetting setting = Setting();
    setting.patrolPattern = std::vector<std::string>{"p1", "p2", "p3"};
    // Seeds on each call, since the random state is shared and a second patrol would otherwise
    // carry on from where the first stopped. Comparing the written text covers all the fields the
    // writer puts out at once.
    const auto generate = [&tables, &setting](std::uint32_t seed) {
        Engine::Random::InitState(seed);
        return Game::Patrol::PatrolDocuments::Write(
            PatrolGenerator(tables, Level(EveryType())).GeneratePatrol(setting));
    };
    EXPECT_EQ(generate(7), generate(7));
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        const PatrolInfo patrol = PatrolGenerator(tables, Level(EveryType())).GeneratePatrol(setting);
        for (const auto& room : patrol.rooms)
            for (const auto& enemy : room.enemyTeam.value_or(std::vector<PatrolEnemy>{}))
                EXPECT_NE(enemy.kind, "en_wolf");
    }
}

TEST(PatrolGenerateTest, APrizeIsTheFirstWhoseRunningWeightExceedsTheDraw)
{
    PatrolTables tables;
    // For 'second' the running weights are 0 and 5: a draw of 0 is not exceeded by a's 0, so b
    // wins and the entry of weight 0 can't be drawn. 'first' reaches 5 at a and stops there. In
    // 'zero' no running weight exceeds the draw, which gives no prize.
    tables.prizes = {{"first", {{"a", 5}, {"b", 0}}},
                     {"second", {{"a", 0}, {"b", 5}}},
                     {"zero", {{"a", 0}, {"b", 0}}},
                     {"empty", {}}};
    const PatrolGenerator generator(tables, Level({}));
    struct Case {
        // A null group means no prize, unlike a name the tables lack, which throws.
        std::optional<std::string> group;
        std::string prize;
    };
    const std::vector<Case> cases{{"first", "a"}, {"second", "b"},     {"zero", ""},
                                  {"empty", ""},  {std::string(), ""}, {std::nullopt, ""}};
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        for (const Case& c : cases) EXPECT_EQ(generator.GetChest(c.group), c.prize) << c.group.value_or("null");
    }
    EXPECT_THROW(generator.GetChest(std::string("nowhere")), Game::KeyNotFoundException);
}

TEST(PatrolGenerateTest, ABadSettingOrTableFailsNamingTheSettingAndTheList)
{
    // One way to spoil a good setting or its tables. The room is the single one of the level and
    // is picked so that drawing it reaches the spoiled list; keyNotFound tells which kind of
    // exception must arrive.
    struct Case {
        std::string name;
        std::function<void(PatrolSetting&, PatrolTables&)> change;
        TypePatrolRoom room;
        std::string message;
        bool keyNotFound;
    };
    // An emptied team list fails, whereas the unset easy list of Setting is accepted as no team.
    // The pattern cases fail whatever the room is, because a pattern has to be picked before there
    // are rooms. Type 11 is one past the last known type.
    const std::vector<Case> cases{
        {"NoPatterns", [](PatrolSetting& s, PatrolTables&) { s.patrolPattern.reset(); },
         TypePatrolRoom::PatrolStartRoom, "patrol setting 'bandits': the list 'patrol_patterns' is missing", false},
        {"EmptyPatterns", [](PatrolSetting& s, PatrolTables&) { s.patrolPattern->clear(); },
         TypePatrolRoom::PatrolStartRoom, "patrol setting 'bandits': the list 'patrol_patterns' is empty", false},
        {"EmptyTeams", [](PatrolSetting& s, PatrolTables&) { s.hardEnemies->clear(); },
         TypePatrolRoom::PatrolHardBattle, "patrol setting 'bandits': the list 'hard_enemies' is empty", false},
        {"EmptyVariants", [](PatrolSetting&, PatrolTables& t) { t.enemyVariants["en_wolf"].clear(); },
         TypePatrolRoom::PatrolHardBattle, "patrol setting 'bandits': the list 'variants of en_wolf' is empty", false},
        {"EmptySupplyGroup", [](PatrolSetting&, PatrolTables& t) { t.supplies["heal"].clear(); },
         TypePatrolRoom::PatrolSupplyHealRoom, "patrol setting 'bandits': the list 'supply group heal' is empty",
         false},
        {"UndefinedTeam", [](PatrolSetting&, PatrolTables& t) { t.enemyTeams.erase("pair"); },
         TypePatrolRoom::PatrolHardBattle, "The team 'pair' is not defined", true},
        {"UndefinedSupplyGroup", [](PatrolSetting& s, PatrolTables&) { s.energy = std::string("none"); },
         TypePatrolRoom::PatrolSupplyEnergyRoom, "The supply group 'none' is not defined", true},
        {"NoSupplyGroup", [](PatrolSetting& s, PatrolTables&) { s.elixir.reset(); },
         TypePatrolRoom::PatrolSupplyHealRoom, "patrol setting 'bandits': no supply group 'elixir_supplies'", true},
        {"UndefinedPrizeGroup", [](PatrolSetting& s, PatrolTables&) { s.hardPrize = std::string("none"); },
         TypePatrolRoom::PatrolHardBattle, "The prize group 'none' is not defined", true},
        {"UnknownRoomType", [](PatrolSetting&, PatrolTables&) {}, TypePatrolRoom(11),
         "Unknown type room 11 in pattern level", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolSetting setting = Setting();
        PatrolTables tables = OneOfEach();
        c.change(setting, tables);
        const PatrolGenerator generator(tables, Level({{"room", c.room}}));
        try {
            generator.GeneratePatrol(setting);
            ADD_FAILURE() << "no failure";
        } catch (const Game::KeyNotFoundException& e) {
            // This handler has to stay ahead of the general one, as C++ takes the first that
            // matches. Here the message must match in full; below, the beginning is enough, so
            // text may follow it.
            EXPECT_TRUE(c.keyNotFound);
            EXPECT_EQ(e.what(), c.message);
        } catch (const std::exception& e) {
            EXPECT_FALSE(c.keyNotFound);
            EXPECT_THAT(e.what(), testing::StartsWith(c.message));
        }
    }
}

TEST(PatrolGenerateTest, APatrolWritesTheKeysOfItsDocument)
{
    // The two rooms are opposites: one has supplies, no team and is unvisited, the other a team,
    // no supplies and is visited. Between them they show that a missing team is written as null
    // while missing supplies are written as an empty list.
    PatrolInfo patrol{"bandits", "level", {}, "cb_patrol"};
    patrol.rooms.push_back({"r1",
                            TypePatrolRoom::PatrolSupplyHealAndEnergyRoom,
                            std::nullopt,
                            {{Kind::energy, 40}, {Kind::elixir, 30}},
                            "",
                            false});
    patrol.rooms.push_back(
        {"r2", TypePatrolRoom::PatrolBoss, std::vector<PatrolEnemy>{{"en_boss", 4}}, {}, "cb", true});
    // Both sides are compared as parsed JSON, so key order and spacing don't count; the spelling
    // of keys and enum names does.
    const auto json = nlohmann::json::parse(Game::Patrol::PatrolDocuments::Write(patrol));
    EXPECT_EQ(json,
              nlohmann::json::parse(R"({"patrol_kind": "bandits", "map_kind": "level", "patrol_prize": "cb_patrol",
        "patrol_rooms": [
          {"kind": "r1", "type_room": "PatrolSupplyHealAndEnergyRoom", "enemies": null,
           "supply": [{"kind": "energy", "value": 40}, {"kind": "elixir", "value": 30}], "prize": "", "visited": false},
          {"kind": "r2", "type_room": "PatrolBoss", "enemies": [{"kind": "en_boss", "level": 4}], "supply": [],
           "prize": "cb", "visited": true}]})"));
}

// ---- The documents and their loading ----

const std::map<std::string, std::string> goodDocuments{
    {"Configs/Patrols/patrols_settings.json",
     R"([{"patrol_kind": "a", "difficulty": 1, "patrol_patterns": ["level"], "unknown": 3},
         {"patrol_kind": "b"}, {"patrol_kind": "c"}])"},
    {"Configs/Patrols/enemy_variances.json", R"([{"kind": "en_wolf", "variants": ["en_wolf_grey"]}])"},
    {"Configs/Patrols/prizes.json", R"({"easy": [{"kind": "cb_easy", "weight": 2}]})"},
    {"Configs/Patrols/supplies.json", R"({"heal": [{"kind": "elixir", "value": 30}]})"},
    {"Configs/Patrols/teams.json", R"({"pair": [{"kind": "en_wolf", "level": 1}]})"},
};

// Serves the documents from a map in memory and notes which addresses were asked for, in order.
// The loader it installs captures the fixture itself, so TearDown must take it out again before
// the fixture is destroyed.
class PatrolDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PatrolGenerate::Unload();
        PatrolGenerate::SetConfigLoader([this](std::string address) { return Load(std::move(address)); });
    }
    void TearDown() override
    {
        PatrolGenerate::Unload();
        PatrolGenerate::SetConfigLoader(nullptr);
    }

    // A coroutine, so the address comes by value: its copy lives in the coroutine's frame, where a
    // reference could be left pointing at a dead string.
    Engine::Task<std::shared_ptr<const Engine::TextAsset>> Load(std::string address)
    {
        loaded.push_back(address);
        co_return std::make_shared<const Engine::TextAsset>(documents.at(address));
    }

    std::map<std::string, std::string> documents = goodDocuments;
    std::vector<std::string> loaded;
};

TEST_F(PatrolDocumentsTest, InitLoadsTheFiveDocumentsInOrderOnce)
{
    PatrolGenerate::Init().GetResult();
    EXPECT_TRUE(PatrolGenerate::IsInit());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Configs/Patrols/patrols_settings.json",
                                                "Configs/Patrols/enemy_variances.json", "Configs/Patrols/prizes.json",
                                                "Configs/Patrols/supplies.json", "Configs/Patrols/teams.json"}));
    const PatrolTables& tables = PatrolGenerate::Tables();
    ASSERT_EQ(tables.patrolSettings.size(), 3u);
    EXPECT_EQ(tables.patrolSettings[0].difficult, 1);
    // A list absent from the document must stay null and not become empty, since the generator
    // treats the two differently. The first setting also has a member 'unknown', which the reader
    // has to let pass.
    EXPECT_FALSE(tables.patrolSettings[1].patrolPattern.has_value());
    EXPECT_FALSE(tables.patrolSettings[1].easyPrize.has_value());
    EXPECT_EQ(tables.enemyVariants.at("en_wolf"), std::vector<std::string>{"en_wolf_grey"});
    EXPECT_EQ(tables.prizes.at("easy").front().weight, 2);
    EXPECT_EQ(tables.supplies.at("heal").front().value, 30);
    EXPECT_EQ(tables.enemyTeams.at("pair").front().kind, "en_wolf");

    PatrolGenerate::Init().GetResult();
    EXPECT_EQ(loaded.size(), 5u);
}

TEST_F(PatrolDocumentsTest, SettingsAreFoundByKindAndByAClampedIndex)
{
    EXPECT_THROW(PatrolGenerate::GetPatrolInfo(0), Game::InvalidOperationException);
    PatrolGenerate::Init().GetResult();
    EXPECT_EQ(PatrolGenerate::GetIndexPatrolInfo("b"), 1);
    EXPECT_EQ(PatrolGenerate::GetIndexPatrolInfo("z"), -1);
    // Looking up by kind gives a pointer, null when the kind is unknown; looking up by index gives
    // a reference, since clamping finds a setting as long as there is one.
    EXPECT_EQ(PatrolGenerate::GetPatrolInfo("c")->Kind(), "c");
    EXPECT_EQ(PatrolGenerate::GetPatrolInfo("z"), nullptr);
    // With three settings, 7 is clamped to 2 and -1 to 0, while 1 is used as it is.
    for (const auto& [index, kind] : std::vector<std::pair<int, std::string>>{{7, "c"}, {-1, "a"}, {1, "b"}})
        EXPECT_EQ(PatrolGenerate::GetPatrolInfo(index).Kind(), kind) << index;
}

TEST_F(PatrolDocumentsTest, TheGenerateToolWritesNothingForAKindThatIsNoPlainFileName)
{
    const TestSupport::TempFolder temp;
    EXPECT_THROW(PatrolGenerate::Generate(temp.Path()), Game::InvalidOperationException) << "no documents yet";
    for (const char* kind : {"../escape", "sub/dir", "back\\slash", ".hidden", ""}) {
        SCOPED_TRACE(kind);
        // Without this, Init would keep the documents of the previous kind and the new text would
        // not be read.
        PatrolGenerate::Unload();
        // A good kind comes before the bad one, so the check has to cover both settings before the
        // first file is written; otherwise the folder would already exist.
        documents["Configs/Patrols/patrols_settings.json"] =
            nlohmann::json::array({{{"patrol_kind", "fine"}}, {{"patrol_kind", kind}}}).dump();
        PatrolGenerate::Init().GetResult();
        EXPECT_THAT(
            [&temp] { PatrolGenerate::Generate(temp.Path() / "out"); },
            testing::ThrowsMessage<Game::ArgumentException>(testing::HasSubstr("the kind is not a plain file name")));
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "out")) << "nothing drawn or written before the check";
    }
}

TEST_F(PatrolDocumentsTest, AFailedInitKeepsNothingAndARetryReadsEverythingAgain)
{
    // Teams are the last of the five documents, so the other four have been read when this one
    // fails. The tables must still be empty afterwards: they may be filled just when all five are
    // good.
    documents["Configs/Patrols/teams.json"] = R"({"pair": [{"kind": "en_wolf", "level": "one"}]})";
    const auto failed = PatrolGenerate::Init();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THAT(TestSupport::ErrorText<std::exception>([&failed] { failed.GetResult(); }),
                HasSubstr("Configs/Patrols/teams.json, group 'pair', entry 1"));
    EXPECT_FALSE(PatrolGenerate::IsInit());
    EXPECT_TRUE(PatrolGenerate::Tables().patrolSettings.empty());
    EXPECT_TRUE(PatrolGenerate::Tables().enemyVariants.empty());

    documents = goodDocuments;
    PatrolGenerate::Init().GetResult();
    EXPECT_TRUE(PatrolGenerate::IsInit());
    EXPECT_EQ(PatrolGenerate::Tables().enemyVariants.size(), 1u);
}

TEST(PatrolDocumentsReadTest, ABrokenDocumentFailsNamingTheFileAndTheElement)
{
    namespace Docs = Game::Patrol::PatrolDocuments;
    struct Case {
        std::string name;
        std::function<void()> read;
        std::string message;
    };
    // Elements and entries are counted from 1: in the WrongType case the first element is a valid
    // empty object and the bad one is reported as element 2. The plain parse of nlohmann::json
    // accepts a repeated key, so DuplicateKey holds the readers to refusing it themselves.
    const std::vector<Case> cases{
        {"NotJson", [] { Docs::ReadSettings("[{", "f.json"); }, "f.json: "},
        {"DuplicateKey", [] { Docs::ReadPrizes(R"({"a": [], "a": []})", "f.json"); }, "f.json: "},
        {"SettingsNotArray", [] { Docs::ReadSettings("{}", "f.json"); }, "f.json: expected an array"},
        {"WrongType", [] { Docs::ReadSettings(R"([{}, {"difficulty": "hard"}])", "f.json"); }, "f.json, element 2"},
        {"TeamNotText", [] { Docs::ReadSettings(R"([{"easy_enemies": [1]}])", "f.json"); }, "f.json, element 1"},
        {"VariantTwice",
         [] { Docs::ReadEnemyVariants(R"([{"kind": "x", "variants": []}, {"kind": "x", "variants": []}])", "f.json"); },
         "the enemy 'x' is listed twice"},
        {"UnknownSupply", [] { Docs::ReadSupplies(R"({"g": [{"kind": "water", "value": 1}]})", "f.json"); },
         "f.json, group 'g', entry 1: the member 'kind' must be elixir or energy, not 'water'"},
        {"NegativeWeight", [] { Docs::ReadPrizes(R"({"g": [{"kind": "a", "weight": -1}]})", "f.json"); },
         "f.json, group 'g', entry 1: the member 'weight' must not be negative"},
        {"GroupNotArray", [] { Docs::ReadTeams(R"({"g": {}})", "f.json"); }, "f.json, group 'g': expected an array"},
        {"Empty", [] { Docs::ReadTeams("  ", "f.json"); }, "f.json: the document is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), Game::ArgumentException);
        EXPECT_THAT(TestSupport::ErrorText<std::exception>(c.read), HasSubstr(c.message));
    }
}

} // namespace
