/*
 * Checks the parsers for special cards, their upgrades, boosters, booster cards and the two pet
 * card tables. A special card needs two tables, a row in onyracards_list and a table of levels
 * named after its kind, so tests write both before parsing. Boosters and booster cards are checked
 * in two forms, the message and the internal data parsed from the same cells. Error cases replace
 * one table at a time and mostly compare the full message with its place.
 */
#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/Utils/Exceptions.h"

using Game::GameDataCsvParser;
using TestSupport::ErrorText;
using ParseError = GameDataCsvParser::CsvParseError;

namespace {

class CardAndBoosterTablesTest : public ::testing::Test {
protected:
    // Tables that a test does not write keep the content this folder provides; the booster test
    // reads those first and then replaces cubes.
    TestSupport::DesignFolder design;
};

// Each row under this header needs nine cells, hence eight commas even where most are empty.
constexpr const char* CardHeader = "level,mana,strength,crit_probability,intelligence,lucky,energy_in_charge,"
                                   "max_charges,args:damage\n";

} // namespace

TEST_F(CardAndBoosterTablesTest, SpecialCardConfigurations)
{
    design.Table("onyracards_list", "kind,rarity,onyra_level,tags\noc_a,LEGEND,1,onyra;aoe\noc_b,rare,,\n");
    design.Table("onyracards/oc_a", std::string(CardHeader) + "1,5,10,0.1,3,2,20,3,15\n2,6,,,,,,,\n3,,,0.5,,,,,\n");
    design.Table("onyracards/oc_b", std::string(CardHeader) + "1,5,10,,3,2,20,3,\n");
    const auto configs = GameDataCsvParser::ParseOnyraSkillConfigs();
    ASSERT_EQ(configs.size(), 2u);
    const auto& a = configs[0];
    EXPECT_EQ(a.kind(), "oc_a");
    EXPECT_EQ(a.rarity(), Legend);
    EXPECT_EQ(configs[1].rarity(), Rare); // any letter case, as the upgrade table reads it
    // Empty cells add no step: strength is given only at level 1, mana at levels 1 and 2, and the
    // chance at levels 1 and 3, so its second step has level 3.
    ASSERT_EQ(a.strength_size(), 1);
    EXPECT_EQ(a.mana_size(), 2);
    ASSERT_EQ(a.critprobability_size(), 2);
    EXPECT_EQ(a.critprobability(1).level(), 3);
    EXPECT_EQ(a.critprobability(1).value(), 0.5f);
    ASSERT_EQ(a.args_size(), 3);
    EXPECT_EQ(a.args(0).args(0).value().i(), 15);
    EXPECT_EQ(a.args(1).args_size(), 0);
    // A card with no chance at any level gets an empty list and no error.
    EXPECT_TRUE(configs[1].critprobability().empty());
}

TEST_F(CardAndBoosterTablesTest, SpecialCardErrors)
{
    // Replaces only the list, so the card table written last stays in force for the calls that
    // follow.
    const auto listError = [this](const std::string& list) {
        design.Table("onyracards_list", list);
        return ErrorText<std::exception>([] { GameDataCsvParser::ParseOnyraSkillConfigs(); });
    };
    // Leaves both mana and max_charges empty, so the message shows which of them is reported.
    design.Table("onyracards/oc_a", std::string(CardHeader) + "1,,1,,1,1,1,,\n");
    // max_charges is checked before mana.
    EXPECT_EQ(listError("kind,rarity\noc_a,Rare\n"), "OnyraCard: oc_a - has no max_charges [Shared/onyracards/oc_a]");
    design.Table("onyracards/oc_a", std::string(CardHeader) + "1,1,1,x,1,1,1,1,\n");
    EXPECT_EQ(listError("kind,rarity\noc_a,Rare\n"),
              "The input string 'x' was not in a correct format. [Shared/onyracards/oc_a, line 2, column "
              "'crit_probability']");
    // Gives the card valid numbers again, so that the next errors can come only from the list.
    design.Table("onyracards/oc_a", std::string(CardHeader) + "1,1,1,,1,1,1,1,\n");
    EXPECT_EQ(listError("kind,rarity\noc_a,Mythic\n"),
              "onyracards_list bad rarity field Mythic [Shared/onyracards_list, line 2, column 'rarity']");
    EXPECT_EQ(listError("kind,rarity\noc_a,\n"),
              "onyracards_list bad rarity field  [Shared/onyracards_list, line 2, column 'rarity']");
    EXPECT_EQ(listError("kind,rarity,tags\noc_a,Rare,fire\n"),
              "Try parse tag [fire] [Shared/onyracards_list, line 2, column 'tags']");
    EXPECT_EQ(listError("kind,rarity,onyra_level\noc_a,Rare,one\n"),
              "ParseInt onyra_level error, kind='oc_a' [Shared/onyracards_list, line 2, column 'onyra_level']");
    // The list row itself is valid, but no table exists for its kind; the error therefore gives a
    // path and no line.
    EXPECT_EQ(listError("kind,rarity\noc_none,Rare\n"), "null textAsset, path='Shared/onyracards/oc_none'");
}

TEST_F(CardAndBoosterTablesTest, SpecialCardUpgradesGroupedByFirstAppearance)
{
    // Rows of one rarity need not be adjacent. Rare is seen first and collects levels 2 and 3, and
    // simple forms the second group.
    design.Table("onyracards_promotion", "rarity,level,cards,cost,exp\nRare,2,5,100G,10\nsimple,2,3,50G,\n"
                                         "rare,3,10,20C,4\n");
    const auto promotions = GameDataCsvParser::ParseOnyraSkillPromotions();
    ASSERT_EQ(promotions.size(), 2u);
    EXPECT_EQ(promotions[0].rarity(), Rare);
    ASSERT_EQ(promotions[0].levelsinfo_size(), 2);
    const auto& step = promotions[0].levelsinfo(1);
    EXPECT_EQ(step.level(), 3);
    EXPECT_EQ(step.upgradecost().cards(), 10);
    EXPECT_EQ(step.upgradecost().resources(0).kind(), "rs_crystal");
    EXPECT_EQ(step.upgradereward().experience().value(), 4);
    EXPECT_EQ(promotions[1].rarity(), Simple);
    // An empty exp cell still creates the experience message. This has to be asked explicitly,
    // because protobuf also reads 0 from a submessage that was never set.
    ASSERT_TRUE(promotions[1].levelsinfo(0).upgradereward().has_experience());
    EXPECT_EQ(promotions[1].levelsinfo(0).upgradereward().experience().value(), 0);

    design.Table("onyracards_promotion", "rarity,level,cards,cost\nEpic,2,5,100G\n");
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([] { GameDataCsvParser::ParseOnyraSkillPromotions(); }),
              "onyracards_promotion bad rarity field Epic [Shared/onyracards_promotion, line 2, column 'rarity']");
    // The table has no kind column, so the kind in the message is empty.
    design.Table("onyracards_promotion", "rarity,cards,cost\nRare,5,100G\n");
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([] { GameDataCsvParser::ParseOnyraSkillPromotions(); }),
              "GetInt level isRequired, kind='', file = 'onyracards_promotion' [Shared/onyracards_promotion, line 2, "
              "column 'level']");
}

TEST_F(CardAndBoosterTablesTest, BoostersAndCards)
{
    const auto boosters = GameDataCsvParser::ParseBoosterInfoItems();
    ASSERT_EQ(boosters.size(), 2u);
    const auto& start = boosters[0];
    EXPECT_EQ(start.Kind(), "cb_start");
    EXPECT_EQ(start.View(), "pack_gold");
    EXPECT_EQ(start.CardsCount(), 3);
    EXPECT_EQ(start.OpenableCount(), 2);
    EXPECT_EQ(start.Data.type(), PBoosterType_Fixed);
    ASSERT_EQ(start.Data.items_size(), 2); // the empty item cell is dropped
    // The message keeps the cell as written. The internal data splits it into weight 2 before the
    // ampersand, kind cards_ability, and count 2 after the at sign.
    EXPECT_EQ(start.Data.items(1), "2&cards_ability@2");
    ASSERT_EQ(start.InternalData.Items.size(), 2u);
    EXPECT_EQ(start.InternalData.Items[1].Weight(), 2);
    EXPECT_EQ(start.InternalData.Items[1].Kind(), "cards_ability");
    EXPECT_EQ(start.InternalData.Items[1].Count(), 2);
    EXPECT_EQ(start.ToString(), "[BoosterInfo: Kind=cb_start, CardsCount=3, OpenableCount=2, View=pack_gold]");
    EXPECT_EQ(boosters[1].Data.type(), PBoosterType_Weights);
    EXPECT_EQ(boosters[1].InternalData.Type, Game::BoosterInfoInternalData::BoosterType::Weights);

    const auto cards = GameDataCsvParser::ParseBoosterCardInfoItems();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].ProtoData.shirt(), "shirt_ability");
    EXPECT_EQ(cards[1].InternalData.Fun, "fn_cards_pet");
    EXPECT_EQ(cards[1].InternalData.Items, (std::vector<std::string>{"ability", "passive"}));
    EXPECT_EQ(cards[0].ProtoData.items_size(), 1);

    // Only the names of the types are accepted here: the number 2 fails just like an unknown word
    // or an empty cell.
    for (const char* type : {"Random", "2", ""}) {
        design.Table("cubes", std::string("kind,view,type,slots,open\ncb_x,v,") + type + ",1,1\n");
        EXPECT_EQ(ErrorText<Game::ArgumentException>([] { GameDataCsvParser::ParseBoosterInfoItems(); }),
                  std::string("Requested value '") + type + "' was not found. [Shared/cubes, line 2, column 'type']");
    }
    // Has the two separators in the wrong order and must be refused.
    design.Table("cubes", "kind,view,type,slots,open,item\ncb_x,v,Fixed,1,1,2@a&b\n");
    EXPECT_THROW(GameDataCsvParser::ParseBoosterInfoItems(), Game::ArgumentException);
    design.Table("cubes", "kind,view,type,slots,open,item\ncb_x,v,Fixed,1,1,w&a\n");
    EXPECT_EQ(ErrorText<Game::FormatException>([] { GameDataCsvParser::ParseBoosterInfoItems(); }),
              "The input string 'w' was not in a correct format. [Shared/cubes, line 2, column 'item']");
}

TEST_F(CardAndBoosterTablesTest, CardScheduleAndStartCards)
{
    // The headings after key are levels and may stand in any order; the result is sorted, so level
    // 1 comes first although its column is last. Within a level the items follow the rows.
    design.Table("fn_pets_cards", "key,5,1\npet_0:slot_1,2,0\npet_1:slot_0,1,3\n");
    const auto schedule = GameDataCsvParser::ParseFnPetsCardsInfo();
    const auto& levels = schedule.LevelItemsList();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Level, 1);
    EXPECT_EQ(levels[0].Items()[0].PetNumber, 0);
    EXPECT_EQ(levels[0].Items()[0].SlotId, 1);
    EXPECT_EQ(levels[0].Items()[0].Cards, 0);
    EXPECT_EQ(levels[0].Items()[1].Cards, 3);
    EXPECT_EQ(levels[1].Level, 5);
    EXPECT_EQ(levels[1].Items()[0].Cards, 2);
    // The total adds up the levels so far: 3 cards at level 1 and 1 at level 5 make 4.
    EXPECT_EQ(levels[1].Items()[1].TotalCards(), 4);

    const std::pair<const char*, const char*> bad[] = {
        {"key,1\npet_0slot_1,2\n",
         "bad slot key 'pet_0slot_1', expected pet_<number>:slot_<number> [Shared/fn_pets_cards, "
         "line 2, column 'key']"},
        {"key,1\npet:slot_1,2\n",
         "bad slot key 'pet:slot_1', expected pet_<number>:slot_<number> [Shared/fn_pets_cards, "
         "line 2, column 'key']"},
        {"key,1\npet_0:slot_1,2\n\npet_1:slot_0,1\n", "bad slot key '', expected pet_<number>:slot_<number> "
                                                      "[Shared/fn_pets_cards, line 3, column 'key']"},
        {"key,1,2\npet_0:slot_1,2\n", "Index was outside the bounds of the array. [Shared/fn_pets_cards, line 2, "
                                      "column '2']"},
        {"key,one\npet_0:slot_1,2\n", "The input string 'one' was not in a correct format. [Shared/fn_pets_cards, "
                                      "line 1, column 'one']"},
        {"key,1\npet_x:slot_1,2\n", "The input string 'x' was not in a correct format. [Shared/fn_pets_cards, line 2, "
                                    "column 'key']"},
    };
    for (const auto& [text, message] : bad) {
        design.Table("fn_pets_cards", text);
        EXPECT_EQ(ErrorText<std::exception>([] { GameDataCsvParser::ParseFnPetsCardsInfo(); }), message) << text;
    }

    design.Table("pet_start_cards", "slot_num,cards,cards\n1,5,6\n0,7,8\n");
    // Each cards column becomes one list, and slot_num gives the position in it. The first column
    // has 5 for slot 1 and 7 for slot 0, which gives {7, 5}.
    EXPECT_EQ(GameDataCsvParser::ParsePetStartCards(), (std::vector<std::vector<std::int32_t>>{{7, 5}, {8, 6}}));
    // Two rows allow only slots 0 and 1, so slot 2 is out of range.
    design.Table("pet_start_cards", "slot_num,cards\n2,5\n0,7\n");
    EXPECT_THROW(GameDataCsvParser::ParsePetStartCards(), Game::ArgumentOutOfRangeException);
    // An empty number of cards is an error and is not read as 0.
    design.Table("pet_start_cards", "slot_num,cards\n0,\n");
    EXPECT_THROW(GameDataCsvParser::ParsePetStartCards(), Game::FormatException);
}
