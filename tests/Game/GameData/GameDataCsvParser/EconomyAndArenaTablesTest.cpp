/*
 * Checks the readers of the shop, level, slot and arena tables through real files. A test
 * overwrites one table in its DesignFolder, calls the Parse function that reads that path from the
 * resources root, and compares the rows or the error text. Tables a test does not write come from
 * the copied fixture set. The cases also pin down which exception type a bad cell gives, since a
 * blank cell, a missing column and a malformed number are told apart.
 */
#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::GameDataCsvParser;
using TestSupport::ErrorText;

namespace {

// gtest builds a new fixture object for each test, so tables replaced in one test are back to the
// fixture set in the next. The root is process-wide, so these tests can't run on parallel threads
// of one process.
class EconomyAndArenaTablesTest : public ::testing::Test {
protected:
    TestSupport::DesignFolder design;
};

} // namespace

// The two rows of slot 2 are apart in the table and still end up in one slot. Slots keep the order
// of their first row, so id 2 comes before id 1.
TEST_F(EconomyAndArenaTablesTest, PetSlotsGroupedWithExperiencePerCard)
{
    design.Table("pets_slots", "slot,level,cards,cost,exp\n2,1,3,100G,10\n1,1,2,50G,5\n2,2,5,20C,10\n");
    const auto slots = GameDataCsvParser::ParsePetSlotInfoItems();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].id(), 2);
    ASSERT_EQ(slots[0].levelinfos_size(), 2);
    // The reward is cards times exp: 3 cards at 10 each give 30.
    EXPECT_EQ(slots[0].levelinfos(0).upgradereward().experience().value(), 30);
    EXPECT_EQ(slots[0].levelinfos(1).level(), 2);
    EXPECT_EQ(slots[0].levelinfos(1).upgradecost().cards(), 5);
    // The last letter of a cost picks the resource, here C in 20C.
    EXPECT_EQ(slots[0].levelinfos(1).upgradecost().resources(0).kind(), "rs_crystal");
    EXPECT_EQ(slots[1].id(), 1);

    // The product is checked: a wrapped experience would pass as a negative reward.
    design.Table("pets_slots", "slot,level,cards,cost,exp\n1,1,100000,1G,100000\n");
    // 100000 times 100000 is 10000000000, far above the 2147483647 that 32 signed bits hold.
    EXPECT_THROW(GameDataCsvParser::ParsePetSlotInfoItems(), Game::OverflowException);
    // The cost has no letter at its end, so its last digit is taken for one and refused.
    design.Table("pets_slots", "slot,level,cards,cost,exp\n1,1,1,10,1\n");
    EXPECT_EQ(ErrorText<Game::ArgumentException>([] { GameDataCsvParser::ParsePetSlotInfoItems(); }),
              "Unexpected lastChar='0', s='10' [Shared/pets_slots, line 2, column 'cost']");
}

// The three rows cover both spellings of a factor count, a plain count, and a max_level that is
// blank, a number or not a number.
TEST_F(EconomyAndArenaTablesTest, ShopItemsAndSupplies)
{
    design.Table("shop_items", "kind,view,count,price,tab,min_level,max_level,profit\n"
                               "a,v,x1.5,10C,t,1,,\nb,v,X2,1G,t,1,5,p\nc,v,10,1G,t,3,x,\n");
    const auto items = GameDataCsvParser::ParseShopItemInfoItems();
    ASSERT_EQ(items.size(), 3u);
    // A leading x or X marks the count as a factor and is stripped before the number is read: x1.5
    // gives 1.5.
    EXPECT_TRUE(items[0].iscountasfactor());
    EXPECT_EQ(items[0].count(), 1.5f);
    EXPECT_EQ(items[0].maxlevel(), 0);
    EXPECT_TRUE(items[1].iscountasfactor());
    EXPECT_EQ(items[1].count(), 2.0f);
    EXPECT_EQ(items[1].maxlevel(), 5);
    EXPECT_EQ(items[1].profit(), "p");
    EXPECT_FALSE(items[2].iscountasfactor());
    EXPECT_EQ(items[2].count(), 10.0f);
    // The cell holds "x", and like the blank one in the first row it reads as 0 and does not fail.
    EXPECT_EQ(items[2].maxlevel(), 0);
    EXPECT_EQ(items[2].minlevel(), 3);

    // A fraction is accepted only behind the x; a plain count must be a whole number.
    design.Table("shop_items", "kind,view,count,price,tab,min_level,max_level,profit\na,v,1.5,1G,t,1,,\n");
    EXPECT_EQ(ErrorText<Game::FormatException>([] { GameDataCsvParser::ParseShopItemInfoItems(); }),
              "The input string '1.5' was not in a correct format. [Shared/shop_items, line 2, column 'count']");
    // A blank max_level is fine, but the column itself must be there.
    design.Table("shop_items", "kind,view,count,price,tab,min_level,profit\na,v,1,1G,t,1,\n");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::ParseShopItemInfoItems(); }),
              "key:max_level [Shared/shop_items, line 2, column 'max_level']");

    // Semicolons part the entries and blanks part the numbers inside one, so "1 2;3;0" gives three
    // lists, the first with two numbers.
    design.Table("shop_supplies", "level,shop_slots,card_types,card_counts\n1,3,star;Ability;onyracard,1 2;3;0\n");
    const auto supplies = GameDataCsvParser::ParseSupplyGenerationInfoItems();
    ASSERT_EQ(supplies.size(), 1u);
    EXPECT_EQ(supplies[0].userlevel(), 1);
    EXPECT_EQ(supplies[0].shopslots(), 3);
    ASSERT_EQ(supplies[0].cardtypes_size(), 3);
    EXPECT_EQ(supplies[0].cardtypes(1), PBaseCardType_Ability);
    // The table spells it onyracard, so the case of a type name does not matter.
    EXPECT_EQ(supplies[0].cardtypes(2), PBaseCardType_OnyraCard);
    ASSERT_EQ(supplies[0].cardcounts_size(), 3);
    EXPECT_EQ(supplies[0].cardcounts(0).items_size(), 2);
    EXPECT_EQ(supplies[0].cardcounts(0).items(1), 2);
    design.Table("shop_supplies", "level,shop_slots,card_types,card_counts\n1,3,gem,1\n");
    EXPECT_EQ(ErrorText<Game::ArgumentException>([] { GameDataCsvParser::ParseSupplyGenerationInfoItems(); }),
              "Requested value 'gem' was not found. [Shared/shop_supplies, line 2, column 'card_types']");
    // Two blanks in a row leave an empty piece between them, which is not a number.
    design.Table("shop_supplies", "level,shop_slots,card_types,card_counts\n1,3,star,1  2\n");
    EXPECT_THROW(GameDataCsvParser::ParseSupplyGenerationInfoItems(), Game::FormatException);
}

TEST_F(EconomyAndArenaTablesTest, LevelTablesAndTheirErrors)
{
    // No table is written first, so these values are those of the fixture set; changing that set
    // means changing the numbers here.
    const auto promotions = GameDataCsvParser::ParseUserPromotionLevelInfoItems();
    ASSERT_EQ(promotions.size(), 3u);
    EXPECT_EQ(promotions[1].exp(), 100);
    EXPECT_EQ(promotions[1].chest(), "cb_level");
    EXPECT_EQ(promotions[1].pet(), "un_dog");
    // This table has no kind column, so the error shows an empty kind and relies on file, line and
    // column.
    design.Table("promotions", "level,experience,chest\n1,x,c\n");
    EXPECT_EQ(ErrorText<Game::CSVParser::CsvParseError>([] { GameDataCsvParser::ParseUserPromotionLevelInfoItems(); }),
              "ParseInt experience error, kind='', file = 'promotions' [Shared/promotions, line 2, column "
              "'experience']");

    // One value from the second row of each table is enough to show that the reader opens the
    // right file and column.
    EXPECT_EQ(GameDataCsvParser::ParseManaInfoItems()[1].maxmana(), 20);
    EXPECT_EQ(GameDataCsvParser::ParseElixirInfoItems()[1].capacity(), 150);
    EXPECT_EQ(GameDataCsvParser::ParsePetPromotionLevelInfoItems()[1].exp(), 50);
    EXPECT_EQ(GameDataCsvParser::ParseDailyChestInfoItems()[1].kind(), "cb_level");
    EXPECT_EQ(GameDataCsvParser::ParseFightersStatusPanelInfoItems()[1].divcapacity(), 200);

    // Here a blank cell is an error, unlike the blank max_level of the shop items.
    design.Table("mana", "level,max_mana\n1,\n");
    EXPECT_EQ(ErrorText<Game::FormatException>([] { GameDataCsvParser::ParseManaInfoItems(); }),
              "The input string '' was not in a correct format. [Shared/mana, line 2, column 'max_mana']");
    // A missing column is reported by its name as a missing key, not as a bad number.
    design.Table("pets_hp_regen", "level\n1\n");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::ParsePetHealthRegenInfoItems(); }),
              "key:hp_regen [Shared/pets_hp_regen, line 2, column 'hp_regen']");
    // The status panel divides the health bar by it.
    design.Table("fighters_status_panel", "level,div_capacity\n1,0\n");
    EXPECT_EQ(
        ErrorText<GameDataCsvParser::CsvParseError>([] { GameDataCsvParser::ParseFightersStatusPanelInfoItems(); }),
        "fighters_status_panel bad div_capacity 0, it must be above 0 [Shared/fighters_status_panel, line 2, "
        "column 'div_capacity']");
}

TEST_F(EconomyAndArenaTablesTest, ArenaTables)
{
    // Both ways to write a range, 1..3 and 4:10, give the same min and max fields.
    design.Table("arena_daily_awards", "league,place,award\n2,1..3,A\n2,4:10,B\n");
    const auto daily = GameDataCsvParser::ParseArenaDailyAwardInfoItems();
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0].league(), 2);
    EXPECT_EQ(daily[0].place().min(), 1);
    EXPECT_EQ(daily[0].place().max(), 3);
    EXPECT_EQ(daily[0].award(), "A");
    EXPECT_EQ(daily[1].place().min(), 4);
    EXPECT_EQ(daily[1].place().max(), 10);

    // An empty place and a place with a single number fail differently: the first has no text to
    // read, the second no upper bound after the split.
    design.Table("arena_competition_awards", "league,place,award\n1,,A\n");
    EXPECT_THROW(GameDataCsvParser::ParseArenaCompetitionAwardInfoItems(), Game::ArgumentNullException);
    design.Table("arena_competition_awards", "league,place,award\n1,3,A\n");
    EXPECT_EQ(
        ErrorText<Game::IndexOutOfRangeException>([] { GameDataCsvParser::ParseArenaCompetitionAwardInfoItems(); }),
        "Index was outside the bounds of the array. [Shared/arena_competition_awards, line 2, column 'place']");

    EXPECT_EQ(GameDataCsvParser::ParseArenaLeagueAwardInfoItems()[1].award(), "cb_level");

    // The level lists are split at semicolons, so "3;1" gives the levels 3 and 1.
    design.Table("arena_tutorial_battle", "kind,level,stars,ability_levels,passive_levels\nun_a,3,2,3;1,2\n");
    // Must exist before the parse, as the summary checked below is logged during it.
    TestSupport::LogCapture log;
    const auto battle = GameDataCsvParser::ParseArenaTutorialBattleItems();
    ASSERT_EQ(battle.size(), 1u);
    EXPECT_EQ(battle[0].kind(), "un_a");
    EXPECT_EQ(battle[0].stars(), 2);
    EXPECT_EQ(std::vector<int>(battle[0].abilitylevels().begin(), battle[0].abilitylevels().end()),
              (std::vector<int>{3, 1}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "ParseArenaTutorialBattleItems, result:1 \n {"));
    // A blank list cell is not an empty list: its one empty piece is read as a number and fails.
    design.Table("arena_tutorial_battle", "kind,level,stars,ability_levels,passive_levels\nun_a,3,2,3;1,\n");
    EXPECT_EQ(ErrorText<Game::FormatException>([] { GameDataCsvParser::ParseArenaTutorialBattleItems(); }),
              "The input string '' was not in a correct format. [Shared/arena_tutorial_battle, line 2, column "
              "'passive_levels']");
}
