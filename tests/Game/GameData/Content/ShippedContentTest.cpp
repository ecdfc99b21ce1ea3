#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Game/GameData/Content/ContentCheck.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using Game::GameDataCsvParser;

namespace {

namespace fs = std::filesystem;

fs::path ShippedResources()
{
    return fs::path(HM_TEST_FIXTURES_DIR).parent_path().parent_path() / "resources";
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

// The resources root for one test, back to the previous one afterwards; quests loaded from it are forgotten.
class ResourcesRoot {
public:
    explicit ResourcesRoot(const fs::path& root) : previous(Engine::Resources::Root())
    {
        Engine::Resources::SetRoot(root);
    }
    ~ResourcesRoot()
    {
        GameDataCsvParser::ResetQuests();
        Engine::Resources::SetRoot(previous);
    }
    ResourcesRoot(const ResourcesRoot&) = delete;
    ResourcesRoot& operator=(const ResourcesRoot&) = delete;

private:
    fs::path previous;
};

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
    EXPECT_GE(d.petclassinfoitems_size(), 3);
    EXPECT_GT(d.monsters_size(), 0);
    EXPECT_EQ(d.battlestateconfigitems_size(), 48);
    EXPECT_EQ(d.onyraskillconfigs_size(), 3);
    EXPECT_GT(d.quests_size(), 0);
    EXPECT_GT(d.questgivers_size(), 0);
    EXPECT_EQ(d.dungeoninfoitems_size(), 0);
}

TEST(ShippedContentTest, TheCheckNamesEveryDanglingReferenceWithItsTable)
{
    TestSupport::TempFolder copy;
    fs::copy(ShippedResources(), copy.Path(), fs::copy_options::recursive);
    // Two faults in two tables: a pet's ultimate without its table, and a quest enemy at a level no monster has.
    fs::remove(copy.Path() / "Shared" / "abilities" / "kick_butt.csv");
    const auto questFile = copy.Path() / "Quests" / "Local" / "city1_main.json";
    std::string quests = TestSupport::ReadFile(questFile);
    const std::string enemy = R"({"Kind": "en_bandit_bull", "Level": 2})";
    ASSERT_NE(quests.find(enemy), std::string::npos);
    quests.replace(quests.find(enemy), enemy.size(), R"({"Kind": "en_bandit_bull", "Level": 99})");
    TestSupport::WriteFile(questFile, quests);

    const ResourcesRoot root(copy.Path());
    const auto problems = TestSupport::CheckContent(LoadAndParse());
    const auto has = [&](const std::string& line) { return std::ranges::find(problems, line) != problems.end(); };
    EXPECT_TRUE(has("Shared/pets.csv/un_bear: the ability 'kick_butt' has no table abilities/kick_butt"))
        << Lines(problems);
    EXPECT_TRUE(has("Quests/Local, quest 'QCity1_Q2patrol': the enemy 'en_bandit_bull' at level 99 is no monster"))
        << Lines(problems);
}
