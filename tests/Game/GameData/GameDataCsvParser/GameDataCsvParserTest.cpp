/*
 * Runs the whole table set through GameDataCsvParser::Parse and checks how the parts fit together:
 * the message, the local server's data, the quests, the order of the readers and the references
 * table. Each test works on its own DesignFolder copy and breaks one thing in it. Quests differ
 * from the tables: InitQuests loads them beforehand into static state, which Parse then reads, so
 * the fixture resets them after each test. The last test needs no files for its small cell
 * readers.
 */
#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::GameDataCsvParser;
using TestSupport::ErrorText;

namespace {

class GameDataCsvParserTest : public ::testing::Test {
protected:
    // Loaded quests are static and would outlive the test, so a later test that expects none would
    // fail. This runs while the design folder is still in place, since members are destroyed after
    // TearDown.
    void TearDown() override { GameDataCsvParser::ResetQuests(); }

    TestSupport::DesignFolder design;
};

} // namespace

// The fixture tables use mostly different values and row counts, so a value that lands in a
// neighbouring field shows up here.
TEST_F(GameDataCsvParserTest, ParsesTheWholeSetIntoTheMessageAndTheLocalTables)
{
    // Parse returns two things: the records for the local server and the message built from the
    // same tables.
    const auto [data, d] = GameDataCsvParser::Parse();

    const auto& refs = d.referencesinfo();
    ASSERT_EQ(refs.initialresources_size(), 2);
    EXPECT_EQ(refs.initialresources(1).kind(), "rs_crystal");
    EXPECT_EQ(refs.initialresources(1).count(), 5);
    EXPECT_EQ(refs.initialpets_size(), 2);
    EXPECT_EQ(refs.initialbattlepets(0), "un_cat");
    EXPECT_EQ(refs.petshealbottleresetcooldown(), 3600.0f);
    EXPECT_EQ(refs.petshpregentimeinterval(), 60.0f);
    EXPECT_EQ(refs.enemieshpregentimeinterval(), 30.0f);
    EXPECT_EQ(refs.onyracardsenergybottleresetcooldown(), 7200.0f);
    EXPECT_EQ(refs.onyracardsenergyregentimeinterval(), 120.0f);
    EXPECT_EQ(refs.shoptabs_size(), 3);
    EXPECT_EQ(refs.shopdefaulttab(), "supplies");
    EXPECT_EQ(refs.shopminuserlevel(), 2);
    EXPECT_EQ(refs.shopsuppliescooldown(), 86400);
    EXPECT_EQ(refs.starcardprice(), 10);
    EXPECT_EQ(refs.abilitycardprice(), 11);
    EXPECT_EQ(refs.passivecardprice(), 12);
    EXPECT_EQ(refs.onyracardprice(), 13);
    // Floats are compared exactly; this holds because the cell and the literal round to the same
    // float. A computed value would need EXPECT_FLOAT_EQ.
    EXPECT_EQ(refs.probstarcard(), 0.6f);
    EXPECT_EQ(refs.probabilitycard(), 0.4f);
    EXPECT_EQ(refs.probpassivecard(), 0.1f);
    EXPECT_EQ(refs.probonyracard(), 0.05f);
    EXPECT_EQ(refs.probunlockcard(), 0.25f);
    EXPECT_EQ(refs.arenaminuserlevel(), 5);
    EXPECT_EQ(refs.arenamaxopponents(), 4);
    EXPECT_EQ(refs.arenacompetitiondurationdays(), 7u);
    // One table value fills both ends of the range, so min and max are checked apart.
    EXPECT_EQ(refs.arenadivisioncapacity().min(), 10);
    EXPECT_EQ(refs.arenadivisioncapacity().max(), 20);
    EXPECT_EQ(refs.arenarefreshprice().kind(), "rs_crystal");
    EXPECT_EQ(refs.arenarefreshprice().count(), 20);
    EXPECT_EQ(refs.arenabattleattacksperday(), 5u);
    EXPECT_EQ(refs.arenabattlepointsforwin(), 3u);
    EXPECT_EQ(refs.arenatopusersfornextleague(), 2u);
    EXPECT_EQ(refs.arenadefenciescount(), 6u);
    EXPECT_EQ(refs.arenabattlepointsfordefence(), 1u);
    EXPECT_EQ(refs.pcthpforstartbattle(), 30);
    EXPECT_EQ(refs.dailyquestsminuserlevel(), 4);
    EXPECT_EQ(refs.patrolstartquest(), "q_patrol");

    // Every table lands in its own field.
    EXPECT_EQ(d.userpromotionlevelinfoitems_size(), 3);
    EXPECT_EQ(d.boosterinfoitems_size(), 2);
    EXPECT_EQ(d.boostercardinfoitems_size(), 2);
    EXPECT_EQ(d.manainfoitems_size(), 3);
    EXPECT_EQ(d.elixirinfoitems_size(), 2);
    // Reads the first row without a size check, so the fixture table must keep at least one row.
    EXPECT_EQ(d.pethealthregeninfoitems(0).valueregen(), 5);
    EXPECT_EQ(d.enemyhealthregeninfoitems(0).valueregen(), 3);
    EXPECT_EQ(d.energycrystalinfoitems(0).capacity(), 50);
    EXPECT_EQ(d.onyracardenergyregeninfoitems(0).valueregen(), 2);
    EXPECT_EQ(d.petclassinfoitems_size(), 2);
    EXPECT_EQ(d.petlevelinfoitems_size(), 3);
    EXPECT_EQ(d.petpromotionlevelinfoitems_size(), 2);
    EXPECT_EQ(d.petslotinfoitems_size(), 2);
    // A level 1 row counts as a star row but not as a level row, so two pets with three higher
    // levels between them give 3 levels and 5 stars.
    EXPECT_EQ(d.petstarinfoitems_size(), 5);
    EXPECT_EQ(d.fighterabilityconfigitems_size(), 2);
    EXPECT_EQ(d.fighterpassiveconfigitems_size(), 1);
    EXPECT_EQ(d.battlestateconfigitems_size(), 2);
    EXPECT_EQ(d.shopiteminfoitems_size(), 2);
    EXPECT_EQ(d.monsters_size(), 3);
    EXPECT_EQ(d.supplygenerationinfoitems_size(), 1);
    EXPECT_EQ(d.dailychestinfoitems_size(), 2);
    EXPECT_EQ(d.arenadailyawardinfoitems_size(), 3);
    EXPECT_EQ(d.arenacompetitionawardinfoitems_size(), 1);
    EXPECT_EQ(d.arenaleagueawardinfoitems_size(), 2);
    EXPECT_EQ(d.arenatutorialbattleitems_size(), 1);
    EXPECT_EQ(d.fightersstatuspanelinfoitems_size(), 2);
    EXPECT_EQ(d.onyraskillconfigs_size(), 1);
    EXPECT_EQ(d.onyraskillpromotions_size(), 1);
    EXPECT_EQ(d.dungeoninfoitems_size(), 0);

    // The message rows of the boosters are those of the local server's records.
    ASSERT_EQ(data.BoosterInfoItems.size(), 2u);
    // Compares the two results with each other, so the local server and the client can't be given
    // different boosters.
    EXPECT_TRUE(Game::Protocol::Equals(data.BoosterInfoItems[1].Data, d.boosterinfoitems(1)));
    EXPECT_TRUE(Game::Protocol::Equals(data.BoosterCardInfos[0].ProtoData, d.boostercardinfoitems(0)));
    EXPECT_EQ(data.FnPetsCardsInfo.LevelItemsList().size(), 2u);
    EXPECT_EQ(data.PetStartCards, (std::vector<std::vector<std::int32_t>>{{7, 5}, {8, 6}}));
}

// Would fail if a parse left rows behind in static state or if the order of rows changed between
// runs.
TEST_F(GameDataCsvParserTest, ASecondParseOfUnchangedTablesGivesAnEqualMessage)
{
    const auto first = GameDataCsvParser::Parse().dictionary;
    const auto second = GameDataCsvParser::Parse().dictionary;
    EXPECT_TRUE(Game::Protocol::Equals(first, second));
}

TEST_F(GameDataCsvParserTest, QuestsComeFromTheLoadedDefinitionsOrWarnOnce)
{
    {
        TestSupport::LogCapture log;
        const auto d = GameDataCsvParser::Parse().dictionary;
        EXPECT_EQ(d.quests_size(), 0);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }
    // The file has to be there before InitQuests, which reads the definitions from the current
    // root.
    TestSupport::WriteFile(design.Root() / "Quests" / "Local" / "a.json",
                           R"({"Quests": [{"kind": "q1", "PrevQuests": []}, {"kind": "q2", "PrevQuests": []}],
                               "QuestGivers": [{"Kind": "ch_elder", "PrefabKind": "elder", "RoomKind": "r1"}]})");
    // GetResult finishes the load; without it the parse below could run before the quests are
    // there.
    GameDataCsvParser::InitQuests().GetResult();
    TestSupport::LogCapture log;
    const auto d = GameDataCsvParser::Parse().dictionary;
    EXPECT_EQ(d.questgivers(0).kind(), "ch_elder");
    EXPECT_EQ(d.quests_size(), 2);
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
}

// A missing file throws out of Parse, in contrast to an existing but empty folder, which counts as
// an empty table.
TEST_F(GameDataCsvParserTest, AMissingTableEndsTheParse)
{
    design.Remove("shop_supplies");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::Parse(); }),
              "null textAsset, path='Shared/shop_supplies'");
    // Kinds become paths only through the resource store, which keeps them inside the folder.
    design.Table("onyracards_list", "kind,rarity\n../../outside,Rare\n");
    // The kind is joined to the folder as it stands, and the path that leads outside ends in the
    // same error as a missing table.
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::ParseOnyraSkillConfigs(); }),
              "null textAsset, path='Shared/onyracards/../../outside'");
}

TEST_F(GameDataCsvParserTest, EmptyFoldersAreEmptyTablesAndOnlyTextAssetsCount)
{
    design.Clear("pets.csv");
    design.Clear("states");
    // The abilities folder now holds one more file, yet the count below stays at 2 because the .md
    // file is not read as a table.
    TestSupport::WriteFile(design.Root() / "Shared" / "abilities" / "notes.md", "not a table");
    const auto d = GameDataCsvParser::Parse().dictionary;
    EXPECT_EQ(d.petclassinfoitems_size(), 0);
    EXPECT_EQ(d.petstarinfoitems_size(), 0);
    EXPECT_EQ(d.battlestateconfigitems_size(), 0);
    EXPECT_EQ(d.fighterabilityconfigitems_size(), 2);
}

TEST_F(GameDataCsvParserTest, TheFirstFailureInTheOrderIsTheOneReported)
{
    // The references table comes before the pet tables and the shop items.
    design.Table("references_info", "name,value\n");
    design.Table("shop_items", "kind\n");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::Parse(); }),
              "Not found item, key=initial_resources [Shared/references_info]");
}

TEST_F(GameDataCsvParserTest, ReferencesTakeTheFirstMatchingRowAndNameBadValues)
{
    // Read from the fixture directory, not from the copy, so each edit below starts from the
    // unchanged table and not from the previous edit.
    const std::string original =
        TestSupport::ReadFile(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "design/Shared/references_info.csv");
    const auto with = [&](const std::string& row) {
        const std::string& text = original;
        design.Table("references_info", "name,value\n" + row + "\n" + text.substr(text.find('\n') + 1));
    };
    with("shop_default_tab,first");
    EXPECT_EQ(GameDataCsvParser::ParseReferencesInfo().shopdefaulttab(), "first");

    // The count is unsigned, so -1 is refused and does not wrap to a huge number of attempts.
    with("arena_battle_attempts_per_day,-1");
    EXPECT_EQ(ErrorText<std::runtime_error>([] { GameDataCsvParser::ParseReferencesInfo(); }),
              "problem parse -1 in column arena_battle_attempts_per_day [Shared/references_info, line 2, column "
              "'value']");
    // The interval must be a whole number in the table, though the message field is compared as a
    // float elsewhere.
    with("pets_hp_regen_time_interval,1.5");
    EXPECT_EQ(ErrorText<std::runtime_error>([] { GameDataCsvParser::ParseReferencesInfo(); }),
              "problem parse '1.5' in column 'pets_hp_regen_time_interval' [Shared/references_info, line 2, column "
              "'value']");
    // 1e39 is well formed but above the largest float, about 3.4e38, and is reported like a
    // malformed number.
    with("prob_star_card,1e39");
    EXPECT_EQ(ErrorText<std::runtime_error>([] { GameDataCsvParser::ParseReferencesInfo(); }),
              "problem parse '1e39' in column 'prob_star_card' [Shared/references_info, line 2, column 'value']");
    // A blank cell gives a list with one empty name, not an empty list.
    with("initial_pets,");
    const auto refs = GameDataCsvParser::ParseReferencesInfo();
    ASSERT_EQ(refs.initialpets_size(), 1);
    EXPECT_EQ(refs.initialpets(0), "");
    with("arena_refresh_price,7X");
    EXPECT_EQ(ErrorText<Game::ArgumentException>([] { GameDataCsvParser::ParseReferencesInfo(); }),
              "Unexpected lastChar='X', s='7X' [Shared/references_info, line 2, column 'value']");

    // A name column may repeat; any of its cells names the row.
    design.Table("references_info", "name,name,value\nx,patrol_start_quest,q_first\n");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::ParseReferencesInfo(); }),
              "Not found item, key=initial_resources [Shared/references_info]");

    // Cuts the table off at this key. The error names it and no other, so the keys looked up
    // before it were found in what is left.
    design.Table("references_info", original.substr(0, original.find("patrol_start_quest")));
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([] { GameDataCsvParser::ParseReferencesInfo(); }),
              "Not found item, key=patrol_start_quest [Shared/references_info]");
}

// Shows where the tag reader is lenient: an empty piece between semicolons is kept as a tag, while
// a blank cell or a missing column gives no tags.
TEST_F(GameDataCsvParserTest, SmallCellReaders)
{
    const Game::CSVParser reader("tags,x\nfire;;ice,1\n,2");
    EXPECT_EQ(GameDataCsvParser::ParseBattleTags(reader.Items()[0]), (std::vector<std::string>{"fire", "", "ice"}));
    EXPECT_TRUE(GameDataCsvParser::ParseBattleTags(reader.Items()[1]).empty());
    const Game::CSVParser noTags("x\n1");
    EXPECT_TRUE(GameDataCsvParser::ParseBattleTags(noTags.Items()[0]).empty());

    // A leading blank and a minus sign are both accepted.
    const auto position = GameDataCsvParser::ParsePosition(" 3:-4");
    // ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(position);
    EXPECT_EQ(position->x(), 3);
    EXPECT_EQ(position->y(), -4);
    // A position needs exactly two numbers: one part, no text, a letter, three parts and an empty
    // second part each give no value and no exception. The streamed text tells which input failed.
    for (const char* bad : {"3", "", "a:1", "1:2:3", "1:"}) EXPECT_FALSE(GameDataCsvParser::ParsePosition(bad)) << bad;
}
