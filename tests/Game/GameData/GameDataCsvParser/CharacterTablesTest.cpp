/*
 * Checks how GameDataCsvParser turns pet and monster tables into message rows. The tables are
 * built in memory: helpers join a header and some rows into a File, a test hands an array of these
 * to one Parse function, and the fields of the result are compared with the cells. Failures are
 * compared by their whole text, because the file, line and column in it are what leads a designer
 * to the bad cell. Rows without a kind are the exception: they are logged and skipped, so those
 * tests capture the log.
 */
#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Support/LogCapture.h"

using Game::GameDataCsvParser;
using TestSupport::ErrorText;
using File = GameDataCsvParser::SharedFile;

namespace {

// Most stats come twice, once with the _lvl suffix and once without. The class and level readings
// take the _lvl ones and the star reading the plain ones, so rows here give the two different
// numbers to expose a mix-up.
constexpr const char* PetHeader = "kind,level,strength_lvl,health_lvl,endurance_lvl,intelligence_lvl,lucky_lvl,"
                                  "mana_capacity_lvl,mana_capacity,endurance_refill,endurance_auto,strength,health,"
                                  "endurance,intelligence,lucky,prefab,abilities,passives,tags\n";

File Pet(const std::string& rows)
{
    // The first string is the name quoted as file='...' in errors, the second the path shown in
    // the square brackets.
    return {"un_x", "Shared/pets.csv/un_x", PetHeader + rows};
}

// The ability column stands twice on purpose: a monster's abilities are gathered from both cells.
constexpr const char* MonsterHeader =
    "kind,level,health,strength,endurance,endurance_refill,endurance_auto,intelligence,prefab,ability,ability,"
    "passive,tags,board_hexes\n";

// Another header can be passed to leave columns out or to use the list columns; the rows must then
// follow that header's order.
File Monsters(const std::string& rows, const char* header = MonsterHeader)
{
    return {"forest", "Shared/monsters.csv/forest", header + rows};
}

// Flattens the messages to kind and level pairs in their stored order, so one comparison covers
// count, order and levels.
std::vector<std::pair<std::string, int>> Abilities(const google::protobuf::RepeatedPtrField<PAbilityData>& list)
{
    std::vector<std::pair<std::string, int>> out;
    for (const auto& a : list) out.emplace_back(a.abilitykind(), a.abilitylevel());
    return out;
}

using Levels = std::vector<std::pair<std::string, int>>;

} // namespace

// The second row of un_x has another prefab and ability, and none of it may reach the class.
TEST(CharacterTablesTest, PetClassIsTheFirstRowWithItsAbilityLevels)
{
    const File files[] = {
        Pet("un_x,1,10,100,20,5,,7,8,30,2,11,101,21,6,2,,a1;a2;a3,p1;p2,melee;boss\nun_x,2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
            "other,b1,,\n"),
    };
    const auto classes = GameDataCsvParser::ParsePetClassInfoItems(files);
    // ASSERT ends the test here on a wrong count, before the indexing below would read past the
    // end.
    ASSERT_EQ(classes.size(), 1u);
    const auto& c = classes[0];
    EXPECT_EQ(c.kind(), "un_x");
    // The prefab cell is blank, so the kind stands in for it.
    EXPECT_EQ(c.prefabname(), "un_x");
    EXPECT_EQ(c.strength(), 10);
    EXPECT_EQ(c.health(), 100);
    EXPECT_EQ(c.endurance(), 20);
    EXPECT_EQ(c.intelligence(), 5);
    // A blank lucky_lvl cell reads as 0 and is no error.
    EXPECT_EQ(c.lucky(), 0);
    EXPECT_EQ(c.manacapacity(), 7); // the class takes mana_capacity_lvl
    EXPECT_EQ(c.endurancerefilltime(), 30);
    EXPECT_EQ(c.enduranceautorecovery(), 2);
    // The first ability starts at level 1 and the later ones at 0, while passives start at 0 from
    // the first on.
    EXPECT_EQ(Abilities(c.abilities()), (Levels{{"a1", 1}, {"a2", 0}, {"a3", 0}}));
    EXPECT_EQ(Abilities(c.passives()), (Levels{{"p1", 0}, {"p2", 0}}));
    EXPECT_EQ(c.tags_size(), 2);
    // Sizes are not negative, so a sum of 0 proves that the three lists are empty.
    EXPECT_EQ(c.abilitiesold_size() + c.passivesold_size() + c.boardhexes_size(), 0);
}

// The same four rows feed both readings. Levels 2, 24 and 25 become level rows, as level 1 belongs
// to the class; levels 1, 2 and 24 become star rows, as 25 is above the star limit.
TEST(CharacterTablesTest, PetLevelsFromTwoAndStarsUpToTwentyFour)
{
    const File files[] = {Pet("un_x,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,,\n"
                              "un_x,2,12,120,22,6,3,99,8,1,1,13,121,23,7,4,,,,\n"
                              "un_x,24,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,,\n"
                              "un_x,25,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,,\n")};
    const auto levels = GameDataCsvParser::ParsePetLevelInfoItems(files);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].level(), 2);
    EXPECT_EQ(levels[0].strength(), 12);
    EXPECT_EQ(levels[0].lucky(), 3);
    EXPECT_EQ(levels[0].manacapacity(), 8); // the level rows take mana_capacity
    EXPECT_EQ(levels[2].level(), 25);

    const auto stars = GameDataCsvParser::ParsePetStarInfoItems(files);
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_EQ(stars[0].stars(), 1);
    // Strength 13 is the plain column of the level 2 row, where the level reading above took 12
    // from strength_lvl.
    EXPECT_EQ(stars[1].strength(), 13);
    EXPECT_EQ(stars[1].health(), 121);
    EXPECT_EQ(stars[1].lucky(), 4);
    EXPECT_EQ(stars[2].stars(), 24);
}

TEST(CharacterTablesTest, PetReadingsNameTheirTables)
{
    const File noLevel[] = {{"un_x", "Shared/pets.csv/un_x", "kind,strength_lvl\nun_x,1\n"}};
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([&] { GameDataCsvParser::ParsePetClassInfoItems(noLevel); }),
              "GetInt level isRequired, kind='un_x', file = 'un_x' [Shared/pets.csv/un_x, line 2, column 'level']");
    // The level reading names the table only for the level itself.
    const File noStrength[] = {{"un_x", "Shared/pets.csv/un_x", "kind,level\nun_x,2\n"}};
    // The missing column is still named in the brackets, though file is empty in the message.
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([&] { GameDataCsvParser::ParsePetLevelInfoItems(noStrength); }),
              "GetInt strength_lvl isRequired, kind='un_x', file = '' [Shared/pets.csv/un_x, line 2, column "
              "'strength_lvl']");

    TestSupport::LogCapture log;
    // The row is complete but for its kind, so nothing else can be the cause of the skip.
    const File emptyKind[] = {Pet(",1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,,\n")};
    EXPECT_TRUE(GameDataCsvParser::ParsePetClassInfoItems(emptyKind).empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Parsing pets.csv, empty kind, skip line"));
}

// Covers what a monster row falls back on when cells are blank, and how an ability cell carries
// its level.
TEST(CharacterTablesTest, MonsterRows)
{
    const File files[] = {Monsters("en_a,1,50,5,10,20,1,2,,bite,,,melee,1:2;3:4\n"
                                   "en_a,3,60,6,11,20,1,3,,,,,,\n"
                                   "en_b,5,1,1,1,1,1,1,model,bite,roar:2,guard: 1,,\n")};
    const auto monsters = GameDataCsvParser::ParseMonsterItems(files);
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(monsters[0].prefabname(), "en_a");
    // Unlike the first en_a row, the later one keeps its blank prefab and does not take the kind.
    EXPECT_EQ(monsters[1].prefabname(), "");
    EXPECT_EQ(monsters[2].prefabname(), "model");
    EXPECT_EQ(monsters[0].lucky(), 0);
    EXPECT_EQ(monsters[0].manacapacity(), 0);
    EXPECT_EQ(Abilities(monsters[0].abilities()), (Levels{{"bite", 1}}));
    EXPECT_TRUE(monsters[1].abilities().empty());
    // An ability without a suffix takes the row's level, so bite gets 5, while roar:2 brings its
    // own. The blank after the colon in "guard: 1" is accepted.
    EXPECT_EQ(Abilities(monsters[2].abilities()), (Levels{{"bite", 5}, {"roar", 2}}));
    EXPECT_EQ(Abilities(monsters[2].passives()), (Levels{{"guard", 1}}));
    ASSERT_EQ(monsters[0].boardhexes_size(), 2);
    EXPECT_EQ(monsters[0].boardhexes(1).x(), 3);
    EXPECT_EQ(monsters[0].boardhexes(1).y(), 4);

    // The list columns, when there, are read instead of the single ones.
    const File lists[] = {Monsters("en_c,4,1,1,1,1,1,1,a;b,,x;y\n",
                                   "kind,level,health,strength,endurance,endurance_refill,endurance_auto,"
                                   "intelligence,abilities,ability,passives\n")};
    const auto listed = GameDataCsvParser::ParseMonsterItems(lists);
    // Names in the list columns carry no suffix here, so each gets the row's level 4.
    EXPECT_EQ(Abilities(listed[0].abilities()), (Levels{{"a", 4}, {"b", 4}}));
    EXPECT_EQ(Abilities(listed[0].passives()), (Levels{{"x", 4}, {"y", 4}}));
}

TEST(CharacterTablesTest, MonsterErrors)
{
    const File badLevel[] = {Monsters("en_b,5,1,1,1,1,1,1,,roar:x,,,,\n")};
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([&] { GameDataCsvParser::ParseMonsterItems(badLevel); }),
              "bad ability level='x', for ability='roar', kind='en_b', file='forest' [Shared/monsters.csv/forest, "
              "line 2, column 'ability']");
    // The closing semicolon leaves an empty last piece, which is refused as a hex and not dropped;
    // hence the empty brackets in the text.
    const File badHex[] = {Monsters("en_b,5,1,1,1,1,1,1,,,,,,1:2;\n")};
    EXPECT_EQ(ErrorText<GameDataCsvParser::CsvParseError>([&] { GameDataCsvParser::ParseMonsterItems(badHex); }),
              "bad hex [] while parse en_b in forest [Shared/monsters.csv/forest, line 2, column 'board_hexes']");
    const File noPassives[] = {Monsters("en_b,5,1,1,1,1,1,1\n",
                                        "kind,level,health,strength,endurance,endurance_refill,endurance_auto,"
                                        "intelligence,ability\n")};
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([&] { GameDataCsvParser::ParseMonsterItems(noPassives); }),
              "GetStrings passive is Requires, kind='en_b', file='' [Shared/monsters.csv/forest, line 2, column "
              "'passive']");
    const File noHealth[] = {Monsters("en_b,5\n", "kind,level\n")};
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([&] { GameDataCsvParser::ParseMonsterItems(noHealth); }),
              "GetInt health isRequired, kind='en_b', file = 'forest' [Shared/monsters.csv/forest, line 2, column "
              "'health']");

    TestSupport::LogCapture log;
    // The good row before the bad one shows that a skip does not end the parse. The log text
    // quotes en_a, which can't come from the skipped row, as that has no kind.
    const File emptyKind[] = {Monsters("en_a,1,50,5,10,20,1,2,,,,,,\n,2,1,1,1,1,1,1,,,,,,\n")};
    EXPECT_EQ(GameDataCsvParser::ParseMonsterItems(emptyKind).size(), 1u);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    const auto message = log.Messages(Engine::LogType::Error)[0];
    EXPECT_NE(message.find("Parsing enemies.csv, empty kind, skip line {"), std::string::npos) << message;
    EXPECT_NE(message.find("\"Kind\":\"en_a\""), std::string::npos) << message;
}
