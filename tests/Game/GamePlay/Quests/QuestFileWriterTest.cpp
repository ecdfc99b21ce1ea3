/*
 * Checks the writer that puts quest files into the Quests folder below a given root. Each test
 * works in its own temporary folder and looks at the disk afterwards, both for what must be there
 * and for what must not.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Quests/QuestFileWriter.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"

namespace {

using Game::Quests::QuestFileWriter;

// Reads in binary mode, so the line break at the end is compared exactly as it was written.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(QuestFileWriterTest, WritesTheTextAndALineBreakIntoTheQuestsFolderReplacingTheOldFile)
{
    const TestSupport::TempFolder temp;
    const QuestFileWriter writer(temp.Path() / "config");
    const std::filesystem::path file = writer.Write("side_quests.json", "{\"Quests\": []}");
    EXPECT_EQ(file, temp.Path() / "config" / "Quests" / "side_quests.json");
    EXPECT_EQ(Read(file), "{\"Quests\": []}\n");
    writer.Write("side_quests.json", "{}");
    EXPECT_EQ(Read(file), "{}\n");
    // No temporary neighbour may remain once the file has been replaced.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(QuestFileWriterTest, ANameWithAFolderPartIsRefusedAndNothingIsWritten)
{
    const TestSupport::TempFolder temp;
    const QuestFileWriter writer(temp.Path() / "config");
    // Covers empty and dot names, both kinds of slash, an absolute path and an embedded null. The
    // last needs its explicit length of 3, since a plain literal would end at the null and become
    // the valid name "a".
    const std::vector<std::string> names{"",
                                         ".",
                                         "..",
                                         "../escape.json",
                                         "sub/side.json",
                                         "..\\escape.json",
                                         "/tmp/escape.json",
                                         std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(writer.Write(name, "{}"), Game::ArgumentException);
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "escape.json"));
    // Even the root folder is missing, so a name is refused before any folder is created.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "config"));
}

} // namespace
