/*
 * Builds battle configurations from small fixture teams, turns their dumps into JSON and back, and
 * checks that the result still describes the same battle. A dump holds the seed, teams, blocked
 * hexes and deck, and it queues each monster and state fetched while a battle runs. A replay takes
 * those queues from the front, so the order of requests matters as much as their content. Further
 * cases cover reuse of a board between configurations, reading of state configurations, and the
 * start hexes given to a team. The case on shipped start hexes changes process-wide settings and
 * puts them back before it judges the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Resources/Resources.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/StateConfigJson.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using Json = nlohmann::ordered_json;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// The names come back in document order because ordered_json keeps insertion order. Comparing the
// vector therefore checks order and presence at once.
std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The same document with every member name in upper case.
Json Shouted(const Json& json)
{
    // Only member names change on the way down. Strings inside arrays and string values reach the
    // non-object return below and keep their case, so a kind such as "oc_heal" is still found
    // after reading.
    if (json.is_array()) {
        Json result = Json::array();
        for (const auto& item : json) result.push_back(Shouted(item));
        return result;
    }
    if (!json.is_object()) return json;
    Json result = Json::object();
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The key is copied because the comparison with "Args" and "Params" needs the original
        // spelling after the copy has been changed. A bag's own name is still raised, while its
        // content is taken over untouched; otherwise "heal" would become "HEAL" and a lookup by
        // "heal" would miss it.
        std::string key = it.key();
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Args and Params are bags whose keys are data, not member names.
        result[key] = (it.key() == "Args" || it.key() == "Params") ? it.value() : Shouted(it.value());
    }
    return result;
}

// A card with fixed values. Its crit probability of 0.25 is exact in binary, so it survives the
// trip through text without rounding.
class CountedCard final : public IOnyraCardData {
public:
    std::string Kind() const override { return "oc_heal"; }
    int Level() const override { return 2; }
    int RequiredMana() const override { return 3; }
    Game::BattleCommon::Tags Tags() const override
    {
        return Game::BattleCommon::Tags::Create({Game::BattleCommon::Tag::onyra});
    }
    const Game::BattleCommon::VariadicArgs& Args() const override { return args; }
    int Intelligence() const override { return 4; }
    int Lucky() const override { return 5; }
    float CritProbability() const override { return 0.25f; }
    int Strength() const override { return 6; }
    int Energy() const override { return 7; }
    int MaxCharges() const override { return 2; }
    int EnergyInCharge() const override { return 8; }
    // Handed out by reference through Args(), so it has to live as long as the card.
    Game::BattleCommon::VariadicArgs args{{"heal", 40}};
};

class ConfigDumpTest : public ::testing::Test {
protected:
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(ConfigDumpTest, TheDumpWritesItsMembersInOrderAndLeavesAbsentValuesOut)
{
    // Counts the calls of the mana lookup. The deck is made with level 3 as its second number and
    // the lookup multiplies by 10, which gives the 30 expected below; the first number, 5, would
    // have given 50.
    int lookups = 0;
    auto deck = std::make_shared<OnyraData>(
        5, 3, std::vector<std::shared_ptr<const IOnyraCardData>>{std::make_shared<CountedCard>()}, [&](int level) {
            ++lookups;
            return level * 10;
        });
    auto config = BattleConfig::FromTeams(
        {fixtures.Fighter("mystery", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})},
        fixtures.MonsterLookup(), fixtures.StateLookup(), {Position{1, 1}}, deck, true, std::make_shared<BRandom>(42));
    EXPECT_EQ(deck->MaxMana(), 30);
    EXPECT_EQ(lookups, 1) << "looked up once";
    const Json json = config->GetDump()->ToJson();
    // The full list in order pins the written format, including the lower-case "states" and
    // "monsters". A member added, renamed or moved in the dump fails here.
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"RandomSeed", "PlayerTeam", "EnemyTeam", "BlockedHexes", "states",
                                                    "monsters", "OnyraData", "ResetArmor"}));
    EXPECT_EQ(json["RandomSeed"], 42);
    EXPECT_EQ(json["BlockedHexes"], Json::parse(R"([{"X":1,"Y":1}])"));
    const Json& fighter = json["PlayerTeam"][0];
    // An exact list also shows what is left out: a member without a value that was written as null
    // would appear as an extra name.
    EXPECT_EQ(Keys(fighter),
              (std::vector<std::string>{"abilities", "passives", "ID", "Kind", "Strength", "Endurance",
                                        "EnduranceRefillTime", "EnduranceAutoRecovery", "Intelligence", "Lucky",
                                        "ManaCapacity", "Level", "Tags", "MaxHealth", "HexPosition"}));
    EXPECT_EQ(fighter["abilities"].size(), 2u) << "the level-0 ability is left out";
    EXPECT_EQ(fighter["passives"].size(), 2u);
    EXPECT_EQ(Keys(fighter["abilities"][0]),
              (std::vector<std::string>{"Kind", "Level", "Radius", "AbilityType", "AbilityTargetType", "TargetPriority",
                                        "Cooldown", "RequiredEndurance", "Mana", "Tags", "Args"}));
    EXPECT_EQ(fighter["abilities"][0]["AbilityType"], "Melee");
    EXPECT_EQ(json["OnyraData"]["MaxMana"], 30);
    EXPECT_EQ(json["OnyraData"]["Cards"][0]["Kind"], "oc_heal");
    EXPECT_EQ(json["OnyraData"]["Cards"][0]["Tags"], Json::parse(R"(["onyra"])"));
    EXPECT_EQ(json["ResetArmor"], true);
}

// A series hands its last battle's board to the next configuration: the room renews it, its old fighters and
// obstacles gone, the new ones placed and recorded.
TEST_F(ConfigDumpTest, ARoomRenewsTheBoardItIsGiven)
{
    auto board = std::make_shared<Game::HexBoard>(Config::BoardSize);
    // Captures the board variable by reference, so the assignment of a new board near the end
    // changes what later calls receive. The fighters keep their kinds and ids from call to call;
    // only the hexes differ.
    const auto configure = [&](Position player, Position enemy, Position blocked) {
        return BattleConfig::FromTeams({fixtures.Fighter("mystery", 1, player)},
                                       {fixtures.Fighter("enemy_melee", 2, enemy)}, fixtures.MonsterLookup(),
                                       fixtures.StateLookup(), {blocked}, nullptr, true, std::make_shared<BRandom>(42),
                                       board);
    };
    auto first = configure({3, 2}, {3, 4}, {1, 1});
    // Compares addresses, since a room working on a copy of the board would pass a comparison of
    // contents.
    EXPECT_EQ(&first->BattleRoom().Board(), board.get());
    EXPECT_EQ(board->GetOccupant({3, 2}), first->BattleRoom().PlayerTeam()[0].get());
    // Drops the first configuration before the next one is built. The board lives on through the
    // test's own pointer and still carries the marks of the first battle, which the next room has
    // to clear.
    first.reset();

    const auto second = configure({5, 5}, {2, 6}, {4, 4});
    EXPECT_EQ(&second->BattleRoom().Board(), board.get());
    EXPECT_TRUE(board->IsHexFree({3, 2}));
    EXPECT_TRUE(board->IsHexFree({3, 4}));
    EXPECT_TRUE(board->IsHexFree({1, 1}));
    // An obstacle makes a hex not free but leaves it without an occupant. Both questions are
    // needed to tell it from a hex held by a fighter.
    EXPECT_FALSE(board->IsHexFree({4, 4}));
    EXPECT_EQ(board->GetOccupant({4, 4}), nullptr);
    EXPECT_EQ(board->GetOccupant({5, 5}), second->BattleRoom().PlayerTeam()[0].get());
    EXPECT_EQ(board->GetOccupant({2, 6}), second->BattleRoom().EnemyTeam()[0].get());
    // The dump lists only the new obstacle; the earlier one at 1,1 must not be carried over with
    // the board.
    EXPECT_EQ(second->GetDump()->BlockedHexes, std::vector<Position>{Position(4, 4)});

    // The arguments are those of the first call, which succeeded, so the board's size is the only
    // thing left to refuse.
    board = std::make_shared<Game::HexBoard>(8, 8);
    EXPECT_THROW(configure({3, 2}, {3, 4}, {1, 1}), Game::ArgumentException);
}

TEST_F(ConfigDumpTest, ADumpReadsBackInAnyLetterCaseWithItsDeckAndFlag)
{
    auto config = BattleConfig::FromTeams(
        {fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, fixtures.MonsterLookup(),
        fixtures.StateLookup(), {},
        std::make_shared<DOnyraData>(
            3, 1, 9, std::vector<std::shared_ptr<DOnyraCardData>>{DOnyraCardData::Create(CountedCard())}),
        true, std::make_shared<BRandom>(9));
    Json json = config->GetDump()->ToJson();
    // An absent flag reads as true, as the end of this test shows. Only false can prove that the
    // written value was really read.
    json["ResetArmor"] = false;
    const std::string text = Shouted(json).dump();
    auto read = BattleConfig::Dump::Deserialize(text, fixtures.MonsterLookup(), fixtures.StateLookup());
    EXPECT_TRUE(read->FromJson);
    EXPECT_EQ(read->RandomSeed, 9);
    // The highest fighter id is not among the written members. It is worked out while reading,
    // here from the ids 1 and 2.
    EXPECT_EQ(read->MaxFighterId, 2);
    EXPECT_FALSE(read->ResetArmor);
    ASSERT_TRUE(read->OnyraData);
    ASSERT_EQ(read->OnyraData->Cards().size(), 1u);
    EXPECT_FLOAT_EQ(read->OnyraData->Cards()[0]->CritProbability(), 0.25f);
    EXPECT_EQ(read->OnyraData->Cards()[0]->Args().GetInt("heal"), 40);
    EXPECT_EQ(read->PlayerTeam[0]->ToJson(), config->GetDump()->PlayerTeam[0]->ToJson());

    // Builds directly from the dump that was read, so the false set above has to reach the
    // configuration.
    BattleConfig replay(read, false);
    EXPECT_FALSE(replay.ResetArmor) << "the recorded flag holds";
    // This is the document in its normal case, not the upper-case text, so the plain name finds
    // the member to remove.
    json.erase("ResetArmor");
    EXPECT_TRUE(BattleConfig::Dump::FromJsonValue(json)->ResetArmor) << "absent reads as on";
}

TEST_F(ConfigDumpTest, ReadingRefusesADumpWithoutFightersOrQueues)
{
    // Both queues are present, though empty, so what is refused here is the lack of fighters.
    const Json empty = Json::parse(R"({"RandomSeed":1,"PlayerTeam":[],"EnemyTeam":[],"states":[],"monsters":[]})");
    EXPECT_THROW(BattleConfig::Dump::FromJsonValue(empty), Game::ArgumentException);
    auto config = fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {}, 1, true);
    Json json = config->GetDump()->ToJson();
    // A missing queue is not the same as an empty one: a battle that fetched nothing still writes
    // the member.
    json.erase("monsters");
    EXPECT_THROW(BattleConfig::Dump::FromJsonValue(json), Game::ArgumentException);
    // Malformed text must surface as the game's own exception and not as the JSON library's parse
    // error. The lookups can be null because nothing is fetched from text that cannot be parsed.
    EXPECT_THROW(BattleConfig::Dump::Deserialize("{not json", nullptr, nullptr), Game::ArgumentException);
}

TEST_F(ConfigDumpTest, ARecordingKeepsEveryFetchedMonsterAndStateInOrder)
{
    PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 3, true));
    // Making a state fetches its configuration, and the dump records the fetch. The order of these
    // two lines is the order expected in the queue.
    auto stun = std::make_shared<States::Stun>(b.Fighter(2), b.Fighter(1), 100);
    auto sleep = std::make_shared<States::Sleep>(b.Fighter(2), b.Fighter(1), 100);
    auto summon = b.Battle->SpawnFighter(b.Fighter(1), "sm_wanderer", 3);
    ASSERT_TRUE(summon);
    const auto& dump = *b.Config->GetDump();
    ASSERT_EQ(dump.states.size(), 2u);
    EXPECT_EQ(dump.states[0]->Kind(), StateKind::stun);
    EXPECT_EQ(dump.states[1]->Kind(), StateKind::sleep);
    ASSERT_EQ(dump.monsters.size(), 1u);
    EXPECT_EQ(dump.monsters[0]->kind, "sm_wanderer");
    EXPECT_EQ(dump.monsters[0]->level, 3);
    // The id is recorded as it was given to the summoned fighter, so a replay can hand out the
    // same one.
    EXPECT_EQ(dump.monsters[0]->id, summon->Id());
    EXPECT_EQ(StateConfigJson::Write(*dump.states[0]),
              Json::parse(R"({"Kind":"stun","Tags":["control","stun"],"Type":"Negative","Merge":"None","Params":{}})"));
}

TEST_F(ConfigDumpTest, AReplayServesTheRecordInOrderThenTheRealLookupRenumbered)
{
    // The ids 4 and 7 leave a gap, so the expected highest id of 7 cannot be mistaken for a count
    // of fighters.
    auto config =
        fixtures.Config({fixtures.Fighter("melee", 4, {3, 2})}, {fixtures.Fighter("enemy_melee", 7, {3, 4})}, 3, true);
    auto& recording = *config->GetDump();
    recording.RecordMonster("sm_wanderer", 1, std::nullopt, Position{2, 2});
    recording.RecordMonster("sm_wanderer", 2, std::nullopt, Position{2, 3});
    recording.RecordState(StateKind::stun);
    recording.RecordState(StateKind::sleep);
    auto replay =
        BattleConfig::Dump::Deserialize(recording.Serialize(), fixtures.MonsterLookup(5), fixtures.StateLookup());
    // Still 7 although monsters are waiting in the queue: a recorded monster raises the highest id
    // only when it is served, as the next two checks show.
    EXPECT_EQ(replay->MaxFighterId, 7);

    // The request names no position while the record was made with one. Here kind and level are
    // enough to match the front of the queue.
    EXPECT_EQ(replay->GetMonsterData("sm_wanderer", 1, std::nullopt, std::nullopt)->ID(), 1000);
    EXPECT_EQ(replay->MaxFighterId, 1000);
    // A different request: the error, the rest of the record dropped, the real answer renumbered above the highest id.
    auto other = replay->GetMonsterData("en_melee", 1, std::nullopt, std::nullopt);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Dump monster en_melee:1 is not actual"));
    // The lookup made with 5 answers below the highest id of 1000, so the monster becomes 1001.
    // Keeping a low id could give two fighters the same one.
    EXPECT_EQ(other->ID(), 1001);
    EXPECT_TRUE(replay->monsters.empty());
    // With the queue empty the request goes straight to the lookup, and the highest id moves on
    // from 1001 to 1002.
    EXPECT_EQ(replay->GetMonsterData("en_melee", 1, std::nullopt, std::nullopt)->ID(), 1002);

    // The queue holds stun, then sleep. The first request takes stun; the second meets sleep at
    // the front, so the error is logged, the queue is dropped and the lookup supplies stun.
    EXPECT_EQ(replay->GetStateConfig(StateKind::stun)->Kind(), StateKind::stun);
    EXPECT_EQ(replay->GetStateConfig(StateKind::stun)->Kind(), StateKind::stun);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Dump state stun is not actual"));
    EXPECT_TRUE(replay->states.empty());

    // A real answer whose id is already above the highest keeps it.
    auto high =
        BattleConfig::Dump::Deserialize(recording.Serialize(), fixtures.MonsterLookup(5000), fixtures.StateLookup());
    // Emptied by hand so that the first request already reaches the lookup. Its 5000 is above the
    // highest id of 7 and stays.
    high->monsters.clear();
    EXPECT_EQ(high->GetMonsterData("sm_wanderer", 1, std::nullopt, std::nullopt)->ID(), 5000);
}

TEST_F(ConfigDumpTest, ABattleReplayedFromItsDumpFightsTheSame)
{
    auto recorded = fixtures.Config(
        {fixtures.Fighter("melee", 1, {3, 2}), fixtures.Fighter("range", 3, {2, 0})},
        {fixtures.Fighter("enemy_melee", 2, {3, 4}), fixtures.Fighter("enemy_range", 4, {4, 6})}, 31337, true);
    // The configuration is passed by value and so outlives the battle, which lets the list of
    // random draws be read after the battle is disposed.
    auto run = [](std::shared_ptr<BattleConfig> config) {
        Battle battle(config);
        TestSupport::VirtualPerformer performer;
        auto outcome = TestSupport::RunBattle(battle, performer);
        battle.Dispose();
        return std::make_pair(outcome.Result, config->Random().RandomCalls().ToList());
    };
    const auto original = run(recorded);
    // Two battles that both ended without a result would compare equal and prove nothing.
    ASSERT_NE(original.first, BattleResult::None);
    // Has to come after the run, because monsters and states join the dump while the battle
    // fetches them.
    const std::string dump = recorded->GetDump()->Serialize();
    auto replayConfig = BattleConfig::FromDump(dump, fixtures.MonsterLookup(), fixtures.StateLookup(), true);
    const auto replayed = run(replayConfig);
    EXPECT_EQ(replayed.first, original.first);
    // Comparing the draws is stricter than comparing the results: two different fights can have
    // the same winner, but a changed decision usually shifts the sequence of draws.
    EXPECT_EQ(replayed.second, original.second);
    EXPECT_EQ(replayConfig->GetDump()->Serialize(), dump) << "the replay records the same dump again";
}

TEST_F(ConfigDumpTest, StateConfigurationsReadNamesOrNumbersInAnyCase)
{
    // Mixes the accepted forms: 14 stands for the control tag next to the name "stun", and type 1
    // reads as Positive. The names inside params are data and are looked up as written.
    const auto config = StateConfigJson::Read(Json::parse(
        R"({"kind":"PROTECTED","tags":[14,"stun"],"type":1,"merge":"replace","params":{"protected_factor":0.5}})"));
    EXPECT_EQ(config->Kind(), StateKind::protected_);
    EXPECT_EQ(config->Type(), StateType::Positive);
    EXPECT_EQ(config->Merge(), StateMerge::Replace);
    EXPECT_TRUE(config->Tags().Has(Game::BattleCommon::Tag::control));
    EXPECT_FLOAT_EQ(config->Params().GetFloat("protected_factor"), 0.5f);
    // The enumerator ends in an underscore because the bare word is a C++ keyword. The written
    // name must not carry it.
    EXPECT_EQ(StateConfigJson::Write(*config)["Kind"], "protected");
    EXPECT_THROW(StateConfigJson::Read(Json::parse(R"({"Kind":"nap"})")), Game::ArgumentException);
}

TEST_F(ConfigDumpTest, StartHexesFollowTheFirstFittingPattern)
{
    FightersPositions positions;
    // Patterns are tried in this order. The first wants one ranged and two melee fighters, the
    // second takes two of whatever type; each slot belongs to the hex at the same index.
    positions.Player = {{{FightersPositions::FighterType::Range, FightersPositions::FighterType::Melee,
                          FightersPositions::FighterType::Melee},
                         {{1, 0}, {2, 2}, {3, 2}}},
                        {{FightersPositions::FighterType::Any, FightersPositions::FighterType::Any}, {{4, 1}, {5, 1}}}};
    std::vector<std::shared_ptr<IFighterData>> team{fixtures.Fighter("melee", 1), fixtures.Fighter("melee", 2),
                                                    fixtures.Fighter("range", 3)};
    EXPECT_TRUE(positions.ArrangePlayer(team));
    // The first slot wants a ranged fighter, so fighters 1 and 3 change places and 1, 2, 3 becomes
    // 3, 2, 1. An arrangement that kept the melee fighters in order would give 3, 1, 2.
    EXPECT_EQ(team[0]->ID(), 3);
    EXPECT_EQ(team[1]->ID(), 2) << "three entries are put in order by compare-and-swap";
    EXPECT_EQ(team[2]->ID(), 1);
    EXPECT_EQ(team[2]->HexPosition(), (Position{3, 2}));

    std::vector<std::shared_ptr<IFighterData>> two{fixtures.Fighter("melee", 1), fixtures.Fighter("melee", 2)};
    EXPECT_TRUE(positions.ArrangePlayer(two));
    // Two fighters do not fit the pattern of three, and Any accepts them as they stand, so nothing
    // is swapped.
    EXPECT_EQ(two[0]->ID(), 1);
    EXPECT_EQ(two[0]->HexPosition(), (Position{4, 1}));
    std::vector<std::shared_ptr<IFighterData>> none;
    // An empty team succeeds although no pattern has zero slots.
    EXPECT_TRUE(positions.ArrangePlayer(none));
    std::vector<std::shared_ptr<IFighterData>> four{fixtures.Fighter("melee", 1), fixtures.Fighter("melee", 2),
                                                    fixtures.Fighter("melee", 3), fixtures.Fighter("melee", 4)};
    // Written out by hand because the message is checked as well as the type of the exception.
    try {
        positions.ArrangePlayer(four);
        ADD_FAILURE() << "no pattern fits four";
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "positions not found");
    }
    EXPECT_THROW(FightersPositions::Parse(R"({"Player":[{"Pattern":["Any","Any"],"Hexes":[{"X":1,"Y":1}]}]})"),
                 Game::ArgumentException);
    // A side given twice would keep one of them without a word.
    const std::string side = R"([{"Pattern":["Any"],"Hexes":[{"X":1,"Y":1}]}])";
    // Shows first that the side text is accepted when each side is given once, so the refusal
    // below comes from the repeated "Player".
    EXPECT_NO_THROW(FightersPositions::Parse(R"({"Player":)" + side + R"(,"Enemy":)" + side + "}"));
    EXPECT_THROW(
        FightersPositions::Parse(R"({"Player":)" + side + R"(,"Player":)" + side + R"(,"Enemy":)" + side + "}"),
        Game::ArgumentException);
}

TEST_F(ConfigDumpTest, TheShippedStartHexesKeepToTheirSides)
{
    const auto previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(TestSupport::ProjectResourcesDir());
    const bool loaded = BattleSettings::InitFromResources();
    // The root is process-wide, so it is put back before the first assertion can end the test;
    // later tests would otherwise load from the wrong place.
    Engine::Resources::SetRoot(previous);
    ASSERT_TRUE(loaded);
    const auto positions = BattleSettings::FightersPositions();
    // The positions are taken into a local first, then the shared settings are reset to null so
    // that they do not leak into other tests.
    BattleSettings::Init(nullptr);
    ASSERT_TRUE(positions);
    // A failed ASSERT returns from this lambda only, so the enemy side is still checked when the
    // player side fails.
    const auto check = [](const std::vector<FightersPositions::PatternPositions>& side, bool player) {
        ASSERT_FALSE(side.empty());
        // The first fitting pattern wins, so the one that takes five fighters of whatever type has
        // to stand last. Placed earlier, it would hide the more specific patterns for five behind
        // it.
        EXPECT_EQ(side.back().Pattern,
                  std::vector<FightersPositions::FighterType>(5, FightersPositions::FighterType::Any));
        for (const auto& pattern : side) {
            ASSERT_GE(pattern.Hexes.size(), pattern.Pattern.size());
            for (Position hex : pattern.Hexes) {
                // Columns run from 1 to 5. The player's rows end at 2 and the enemy's begin at 4,
                // so row 3 stays empty between the sides.
                EXPECT_GE(hex.X, 1);
                EXPECT_LE(hex.X, 5);
                EXPECT_TRUE(player ? hex.Y <= 2 : hex.Y >= 4) << hex.ToString();
            }
        }
    };
    check(positions->Player, true);
    check(positions->Enemy, false);
}
