/*
 * Checks how text and settings resources are found below the resource root, and that paths can't
 * climb out of it. The fixture points the root at a temporary folder filled with small files and
 * restores it afterwards, while the last test uses no fixture because it checks the root a test
 * binary starts with.
 */
#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using Engine::Resources;

namespace {
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root is static, so without saving and restoring it later tests would read from a
        // folder that is gone.
        previous = Resources::Root();
        Resources::SetRoot(folder.Path());
        TestSupport::WriteFile(folder.Path() / "Texts" / "greeting.txt", "hello");
        TestSupport::WriteFile(folder.Path() / "Texts" / "table.csv", "a,b");
        TestSupport::WriteFile(folder.Path() / "Texts" / "Config.asset", R"({"speed": 2})");
        // Cut off after the colon, so the file exists but can't be parsed.
        TestSupport::WriteFile(folder.Path() / "Texts" / "Broken.asset", R"({"speed": )");
        TestSupport::WriteFile(folder.Path() / "secret.txt", "outside");
    }
    void TearDown() override { Resources::SetRoot(previous); }

    TestSupport::TempFolder folder;
    std::filesystem::path previous;
};
} // namespace

TEST_F(ResourcesTest, TextAndSettingsAssetsByPathWithoutExtension)
{
    EXPECT_EQ(Resources::LoadText("Texts/greeting"), "hello");
    EXPECT_EQ(Resources::LoadText("Texts/table"), "a,b");
    EXPECT_FALSE(Resources::LoadText("Texts/missing"));
    EXPECT_EQ(Resources::LoadSettings("Texts/Config")->at("speed"), 2);
    // Names come without extensions and sorted, with capitals before small letters.
    EXPECT_EQ(Resources::List("Texts"),
              (std::vector<std::string>{"Texts/Broken", "Texts/Config", "Texts/greeting", "Texts/table"}));
}

TEST_F(ResourcesTest, MalformedSettingsAreReportedAsMissing)
{
    TestSupport::LogCapture log;
    EXPECT_FALSE(Resources::LoadSettings("Texts/Broken"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Settings asset 'Texts/Broken' is not valid JSON"));
    // A key given twice would otherwise be read as one of its values without a word.
    TestSupport::WriteFile(folder.Path() / "Other" / "Twice.asset", R"({"speed": 1, "nested": {"a": 1, "a": 2}})");
    // The repeated key sits one level down, so checking only the top level would miss it.
    EXPECT_FALSE(Resources::LoadSettings("Other/Twice"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "An item with the same key has already been added. Key: a"));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheFolder)
{
    // The first path would resolve to a file inside the root that can be read directly, as shown
    // below, yet it is refused for its parent step.
    for (const char* path : {"Texts/../secret", "../secret", "/etc/passwd", "Texts/../../secret"}) {
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    }
    EXPECT_EQ(Resources::LoadText("secret"), "outside");
    EXPECT_TRUE(Resources::List("..").empty());
}

// Started by hand, without the variable CTest sets, a test binary still reads the fixtures, not the shipped content.
TEST(TestResourcesTest, TestBinariesReadTheFixturesResources)
{
    // Compares the folders themselves, so two spellings of one path still match.
    EXPECT_TRUE(
        std::filesystem::equivalent(Resources::Root(), std::filesystem::path(HM_TEST_FIXTURES_DIR) / "resources"))
        << Resources::Root();
}
