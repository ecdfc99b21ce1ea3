/*
 * Runs the cross-reference check over the shipped design data as it stands, and then over
 * temporary copies with faults put into them. Each test points the resources root at a folder
 * through ResourcesRoot, loads quests and tables with LoadAndParse and hands the result to
 * CheckContent. The faulty copies are compared with whole problem lines, so a change to a
 * problem's wording, or to a shipped row that a test edits, has to be made here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Game/GameData/Content/ContentCheck.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

using Game::GameDataCsvParser;

namespace {

namespace fs = std::filesystem;

// Two parent steps lead from the fixtures folder to the one that holds resources: a/tests/fixtures
// gives a, then a/resources. A trailing slash in the macro would use up one of the steps.
fs::path ShippedResources()
{
    return fs::path(HM_TEST_FIXTURES_DIR).parent_path().parent_path() / "resources";
}

// Every problem starts on its own indented line, so the list reads well after a gtest message; no
// problems give an empty text.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

// The resources root for one test, back to the previous one afterwards; quests loaded from it are forgotten.
class ResourcesRoot {
public:
    // The old root is stored by the member initialiser, before the body replaces it.
    explicit ResourcesRoot(const fs::path& root) : previous(Engine::Resources::Root())
    {
        Engine::Resources::SetRoot(root);
    }
    // Quests are kept by static functions, outside this object, so they would otherwise reach the
    // next test that parses.
    ~ResourcesRoot()
    {
        GameDataCsvParser::ResetQuests();
        Engine::Resources::SetRoot(previous);
    }
    // A copy would have its own destructor, which would reset the quests and the root a second
    // time.
    ResourcesRoot(const ResourcesRoot&) = delete;
    ResourcesRoot& operator=(const ResourcesRoot&) = delete;

private:
    fs::path previous;
};

// Needs a ResourcesRoot in place. The quest load is finished through GetResult before Parse runs,
// and the log capture lives until the return, so it covers both steps.
GameDataCsvParser::Result LoadAndParse()
{
    TestSupport::LogCapture quiet;
    GameDataCsvParser::InitQuests().GetResult();
    return GameDataCsvParser::Parse();
}

} // namespace

TEST(ShippedContentTest, EveryCrossReferenceOfTheShippedSetHolds)
{
    const ResourcesRoot root(ShippedResources());
    const auto parsed = LoadAndParse();
    const auto problems = TestSupport::CheckContent(parsed);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Lines(problems);

    // The set is whole: every table read, with rows.
    const auto& d = parsed.dictionary;
    // Lower bounds let the tables grow; the exact counts below have to be changed together with
    // their tables.
    EXPECT_GE(d.petclassinfoitems_size(), 12);
    EXPECT_GT(d.monsters_size(), 0);
    EXPECT_EQ(d.battlestateconfigitems_size(), 48);
    EXPECT_EQ(d.onyraskillconfigs_size(), 12);
    EXPECT_GT(d.quests_size(), 0);
    EXPECT_GT(d.questgivers_size(), 0);
    // Here an empty table is the expected state, so the first dungeon row added will fail this
    // line.
    EXPECT_EQ(d.dungeoninfoitems_size(), 0);
}

TEST(ShippedContentTest, TheCheckNamesEveryDanglingReferenceWithItsTable)
{
    TestSupport::TempFolder copy;
    fs::copy(ShippedResources(), copy.Path(), fs::copy_options::recursive);
    // Two faults in two tables: an ultimate of two pets without its table, and a quest enemy at a level no
    // monster has.
    fs::remove(copy.Path() / "Shared" / "abilities" / "crush.csv");
    const auto questFile = copy.Path() / "Quests" / "Local" / "city1_main.json";
    std::string quests = TestSupport::ReadFile(questFile);
    // Found as literal text, so the spacing must match the quest file exactly. The assertion stops
    // the test before replace is called with npos, which would throw.
    const std::string enemy = R"({"Kind": "en_bandit_bull", "Level": 2})";
    ASSERT_NE(quests.find(enemy), std::string::npos);
    quests.replace(quests.find(enemy), enemy.size(), R"({"Kind": "en_bandit_bull", "Level": 99})");
    TestSupport::WriteFile(questFile, quests);

    // Declared after the folder copy and so destroyed before it: the root is set back while the
    // temporary folder still exists.
    const ResourcesRoot root(copy.Path());
    const auto problems = TestSupport::CheckContent(LoadAndParse());
    // Compares whole lines; a problem that merely contains the text does not count.
    const auto has = [&](const std::string& line) { return std::ranges::find(problems, line) != problems.end(); };
    // One missing table gives a line for each pet that names it, not one line for the table.
    for (const char* pet : {"un_bear", "un_boar"})
        EXPECT_TRUE(has(std::string("Shared/pets.csv/") + pet +
                        ", level 1, abilities: the ability 'crush' has no table abilities/crush"))
            << Lines(problems);
    EXPECT_TRUE(has("Quests/Local, quest 'QCity1_Q2patrol': the enemy 'en_bandit_bull' at level 99 is no monster"))
        << Lines(problems);
}

namespace {

// One fault put into a copy of the shipped resources, and a line the check must give for it.
struct Fault {
    std::string name;
    std::string file;     // under the resources
    // Only the first occurrence is changed, so the text must be long enough to hit the intended
    // row.
    std::string replace;  // text of the file
    std::string with;     // its replacement; an empty one with a line of a table drops that line
    std::string expected; // a line of the check
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class ContentFaultTest : public ::testing::TestWithParam<Fault> {};

} // namespace

// Copies the resources, makes the one replacement and looks for the expected line. A text that is
// no longer in the file fails the test at once, so a stale case cannot pass unnoticed.
TEST_P(ContentFaultTest, TheCheckNamesTheTableRowAndColumn)
{
    const Fault& fault = GetParam();
    TestSupport::TempFolder copy;
    fs::copy(ShippedResources(), copy.Path(), fs::copy_options::recursive);
    const auto file = copy.Path() / fault.file;
    std::string text = TestSupport::ReadFile(file);
    const auto at = text.find(fault.replace);
    ASSERT_NE(at, std::string::npos) << fault.replace;
    text.replace(at, fault.replace.size(), fault.with);
    TestSupport::WriteFile(file, text);

    const ResourcesRoot root(copy.Path());
    const auto problems = TestSupport::CheckContent(LoadAndParse());
    // Only the presence of the line is asked for, since one fault may give several: a renamed
    // ultimate, for one, can concern more than one pet.
    EXPECT_NE(std::ranges::find(problems, fault.expected), problems.end()) << Lines(problems);
}

// The edits are raw pieces of the shipped files, so rebalancing such a row means updating both
// texts of its case. In the gap case ",,,,6," becomes ",,,,7,", and the sixth row then claims
// level 7; in the type case 0.7 becomes 1, a number without the decimal point the argument needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentFaultTest,
    ::testing::Values(
        Fault{"a kind the battle lacks", "Shared/pets.csv/un_bear.csv", "djeb;quake;crush", "djeb;quake;no_such_kind",
              "Shared/pets.csv/un_bear, level 1, abilities: 'no_such_kind' is no ultimate kind"},
        Fault{"a passive the battle lacks", "Shared/monsters.csv/robots.csv",
              "en_robodog,1,70,8,80,4000,4,2,2,,robodog,robot_resistance",
              "en_robodog,1,70,8,80,4000,4,2,2,,robodog,no_such_passive",
              "Shared/monsters.csv, en_robodog, level 1, passives: 'no_such_passive' is no passive kind of the battle"},
        Fault{"a level gap in a table", "Shared/abilities/crush.csv", ",,,,6,", ",,,,7,",
              "Shared/abilities/crush, row 6, level: the level 7 where 6 belongs: the levels must run 1, 2, 3, ... "
              "without a gap"},
        Fault{"a level a pet fights at without its row", "Shared/passives/deathproof.csv", "\n,8,", "\n,9,",
              "Shared/pets.csv/un_bear, level 1, passives: the passive 'deathproof' has no row for level 8 in "
              "passives/deathproof"},
        Fault{
            "an argument of the wrong type", "Shared/abilities/quake.csv", "quake,Melee,Enemies,,1,1,10,,11000,0,0.7",
            "quake,Melee,Enemies,,1,1,10,,11000,0,1",
            "Shared/abilities/quake, level 1, args:damage_factor: the argument must be a number with a decimal point"},
        Fault{"an animation the timing file lacks", "AnimationsInfo/un_bear.json", "\"Name\": \"crush\"",
              "\"Name\": \"crushed\"", "AnimationsInfo: un_bear: crush has no animation crush"},
        Fault{"an ultimate no pet has", "Shared/pets.csv/un_stingray.csv", "shock;discharge;anesthesia",
              "shock;discharge;petrification", "design data: no pet or monster has the ultimate 'anesthesia'"},
        Fault{"a special card not shipped", "Shared/onyracards_list.csv", "oc_rage,Rare,1,onyra;special\n", "",
              "Shared/onyracards_list: no row for the special card 'oc_rage'"}),
    TestSupport::NamedCase{});
