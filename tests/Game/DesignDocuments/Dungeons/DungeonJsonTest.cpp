/*
 * Covers the path from dungeon JSON text to the protocol message, which has two stages.
 * ReadDungeonJson parses the text into plain structures, and PE::DungeonInfo validates these and
 * builds the message. Some errors come from the first stage and others from the second, so the
 * tests either chain the two or run them apart. The sample document is shared by the conversion
 * test and the one on random numbers.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/DesignDocuments/Dungeons/ProtoEntitiesExtensions.Dungeons.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

using Game::ArgumentException;
using Game::Dungeons::ReadDungeonJson;
using TestSupport::ErrorText;
namespace PE = Game::ProtoEntitiesExtensions;

namespace {

// The sample mixes full and sparse entries on purpose: one enemy uses lower-case keys, one room
// has no chest, one prize omits IsGenerate, and the Hard difficulty leaves out most members.
constexpr const char* Sewers = R"({
  "Kind": "dg_sewers", "Map": "sewers_map", "CurrentDifficult": "Hard",
  "Difficultes": [
    {"Difficult": "Normal", "Visits": 3, "VisitsCooldown": 3600.5, "NeedLevel": 4, "CurrentVisits": 2,
     "Prize": [{"Kind": "cb_a", "Probability": 0.5}, {"Kind": "cb_b", "Probability": 1, "IsGenerate": false}],
     "Enemies": [
       {"RoomKind": "r1", "IsBoss": false, "DamageForSimulate": 7, "WasBattle": true,
        "EnemyTeam": [{"Kind": "en_a", "Level": 2}, {"kind": "en_b", "level": 3, "Health": 10}],
        "Chest": {"Kind": "cb_chest", "Probability": 0.25, "IsOpen": true}},
       {"RoomKind": "r2", "IsBoss": true}]},
    {"Difficult": "Hard", "VisitsCooldown": 60}]})";

} // namespace

// Walks the message in document order and checks given values as well as the results of omitted
// members.
TEST(DungeonJsonTest, ADocumentBecomesTheDungeonMessage)
{
    const auto info = PE::DungeonInfo(ReadDungeonJson(Sewers));
    EXPECT_EQ(info.kind(), "dg_sewers");
    EXPECT_EQ(info.map(), "sewers_map");
    ASSERT_EQ(info.difficultes_size(), 2);
    const auto& normal = info.difficultes(0);
    EXPECT_EQ(normal.difficult(), PDungeonDifficult_Normal);
    EXPECT_EQ(normal.visits(), 3);
    // Exact comparison works because 3600.5, like 0.5 and 0.25 below, has an exact binary form and
    // loses nothing as a float.
    EXPECT_EQ(normal.visitscooldown(), 3600.5f);
    EXPECT_EQ(normal.needlevel(), 4);
    ASSERT_EQ(normal.prizes_size(), 2);
    EXPECT_EQ(normal.prizes(0).kind(), "cb_a");
    EXPECT_EQ(normal.prizes(0).probability(), 0.5f);
    // The rooms come from the "Enemies" array of the document.
    ASSERT_EQ(normal.local_roomsinfo_size(), 2);
    const auto& room = normal.local_roomsinfo(0);
    EXPECT_EQ(room.roomkind(), "r1");
    EXPECT_EQ(room.local_damageforsimulate(), 7);
    EXPECT_FALSE(room.local_isboss());
    ASSERT_EQ(room.enemyteam_size(), 2);
    // This enemy was written with lower-case "kind" and "level". Team members tolerate that, while
    // the dungeon's own "Kind" does not, as a later test shows.
    EXPECT_EQ(room.enemyteam(1).kind(), "en_b");
    EXPECT_EQ(room.enemyteam(1).health().value(), 10);
    // Health sits in an optional wrapper, so an omitted value stays distinguishable from a health
    // of 0.
    EXPECT_FALSE(room.enemyteam(0).has_health());
    ASSERT_TRUE(room.has_chest());
    EXPECT_EQ(room.chest().kind(), "cb_chest");
    EXPECT_EQ(room.chest().probability(), 0.25f);
    EXPECT_FALSE(normal.local_roomsinfo(1).has_chest());
    EXPECT_TRUE(normal.local_roomsinfo(1).local_isboss());
    EXPECT_EQ(info.difficultes(1).difficult(), PDungeonDifficult_Hard);
    EXPECT_EQ(info.difficultes(1).prizes_size(), 0);

    // A dungeon without difficulties is valid and converts to an empty list.
    EXPECT_EQ(PE::DungeonInfo(ReadDungeonJson(R"({"Kind": "d", "Map": "m"})")).difficultes_size(), 0);
}

// Seeds, draws once, seeds again and reads the document before drawing. Equal draws prove that
// reading took nothing from the shared random sequence.
TEST(DungeonJsonTest, ReadingDrawsNothing)
{
    Engine::Random::InitState(42);
    const float expected = Engine::Random::Value();
    Engine::Random::InitState(42);
    const auto dungeon = ReadDungeonJson(Sewers);
    EXPECT_EQ(Engine::Random::Value(), expected);
    // An omitted flag stays unset and is not decided during reading; the explicit false on the
    // second prize must remain apart from it.
    EXPECT_FALSE(dungeon.Difficultes[0].Prize[0].IsGenerate.has_value());
    EXPECT_EQ(dungeon.Difficultes[0].Prize[1].IsGenerate, false);
}

TEST(DungeonJsonTest, KeysAndDifficultiesAreExact)
{
    // A key in another letter case is another key: the kind is missing, which the message refuses.
    const auto lowerCase = ReadDungeonJson(R"({"kind": "d", "Map": "m"})");
    // Reading happened outside this check, so the refusal is shown to come from the conversion.
    EXPECT_EQ(ErrorText<ArgumentException>([&] { PE::DungeonInfo(lowerCase); }),
              "Value cannot be null. (Parameter 'Kind')");

    // Wraps one difficulty in a minimal dungeon and runs both stages, so the text may stem from
    // either.
    const auto error = [](const std::string& difficulty) {
        return ErrorText<ArgumentException>([&] {
            PE::DungeonInfo(ReadDungeonJson(R"({"Kind": "d", "Map": "m", "Difficultes": [)" + difficulty + "]}"));
        });
    };
    EXPECT_EQ(error(R"({"Difficult": "hard", "VisitsCooldown": 1})"),
              "dungeon 'd', difficulty 1: the member 'Difficult' must be Easy, Normal or Hard, not 'hard'");
    // A number is checked against the known values: 5 is refused and 2 is accepted, the latter
    // giving ErrorText's "(no error)" result.
    EXPECT_EQ(error(R"({"Difficult": 5, "VisitsCooldown": 1})"), "Unknown difficult : 5");
    EXPECT_EQ(error(R"({"Difficult": 2, "VisitsCooldown": 1})"), "(no error)");
    // An omitted cooldown fails the same rule as one that is not positive. Positions in messages
    // count from 1, so the first entry is difficulty 1.
    EXPECT_EQ(error(R"({"Difficult": "Easy"})"),
              "dungeon 'd', difficulty 1: the member 'VisitsCooldown' must be above 0");
    EXPECT_EQ(error(R"({"VisitsCooldown": 1, "Enemies": [{"Chest": {"Kind": "c"}}]})"),
              "Value cannot be null. (Parameter 'RoomKind')");
    // A fraction is refused, not rounded or cut to 1.
    EXPECT_EQ(error(R"({"VisitsCooldown": 1, "Visits": 1.5})"),
              "dungeon 'd', difficulty 1: the member 'Visits' must be a 32-bit integer, not 1.5");

    EXPECT_NE(ErrorText<ArgumentException>([] { ReadDungeonJson("{\"Kind\": "); }).find("Malformed JSON"),
              std::string::npos);
    // The text is valid JSON, so this is a separate refusal from the malformed case above.
    EXPECT_EQ(ErrorText<ArgumentException>([] { ReadDungeonJson("null"); }), "dungeon: the document holds no object");
}
