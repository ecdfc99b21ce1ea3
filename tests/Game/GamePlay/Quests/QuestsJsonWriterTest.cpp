/*
 * Tests that quest definitions written as JSON can be read back, and that saving them puts each
 * entry in the right file. The sample text is parsed into a set, which a test may change before
 * giving it to the writer. Saving must check file names before it touches the disk, so the failing
 * cases look at the folder as well as at the exception.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/DesignDocuments/Quests/QuestsJsonReader.h"
#include "Game/GamePlay/Quests/QuestsJsonWriter.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"

namespace {

using namespace Game::Quests;
using ::testing::HasSubstr;

// The single task mixes five types of subtask, because each has its own members to write. Optional
// members such as BigIcon are left out on purpose, to show how the writer treats an absent value.
constexpr const char* QuestFile = R"({
  "Quests": [{
    "kind": "q_one", "location": "loc1", "State": "NotStarted", "questGiver": "ch_jess", "PrevQuests": [],
    "Exp": 60, "Prize": "b_small",
    "TasksQueue": [{"SubTasks": [
      {"TypeSubTask": "TalkWithCharacter", "CharacterKind": "ch_bob"},
      {"TypeSubTask": "KillEnemy", "EnemyKind": "en_wolf", "NeedCount": 3, "RoomKinds": ["loc1room2"],
       "BattleInfo": [{"RoomKind": "loc1room2", "EnemyWaves": [{"WaveId": 0, "WaveEnemies": [{"Kind": "en_wolf", "Level": 2}]}]}]},
      {"TypeSubTask": "CleanRooms", "RoomKinds": ["loc1room1"], "IsClean": {"loc1room1": false}},
      {"TypeSubTask": "PlayTutorial", "TutorialKind": 1},
      {"TypeSubTask": "WinDungeon", "DungeonKind": "d_cave", "Count": 1, "CurrentCount": 1}
    ]}],
    "Actions": [{"TypeAction": "GetItem", "TriggerAction": "OnFinishQuest", "ItemKind": "st_key", "Count": 1}]
  }],
  "QuestGivers": [{"Kind": "ch_jess", "Location": "loc1", "PrefabKind": "pf_jess", "RoomKind": "loc1room1",
                   "Position": {"X": 2, "Y": 3}}]
})";

// Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
// empty string and no error.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws instead of using ASSERT_TRUE, which works only in functions that return void.
QuestsJson Set()
{
    std::optional<QuestsJson> set = ReadQuestsJson(QuestFile);
    if (!set) throw std::runtime_error("the quest file gives nothing");
    return std::move(*set);
}

TEST(QuestsJsonWriterTest, WhatItWritesReadsBackToTheSameDefinitions)
{
    const std::string written = QuestsJsonWriter::ToJson(Set());
    const std::optional<QuestsJson> again = ReadQuestsJson(written);
    ASSERT_TRUE(again);
    // The definitions are compared through their text: writing the set that was read back must
    // give the same characters again.
    EXPECT_EQ(QuestsJsonWriter::ToJson(*again), written);
    EXPECT_THAT(written, HasSubstr("\"State\": \"NotStarted\""));
    EXPECT_THAT(written, HasSubstr("\"TypeSubTask\": \"KillEnemy\""));
    EXPECT_THAT(written, HasSubstr("\"TriggerAction\": \"OnFinishQuest\""));
    EXPECT_THAT(written, HasSubstr("\"TutorialKind\": 1"));
    EXPECT_THAT(written, HasSubstr("\"BigIcon\": null"));
    // The file name is bookkeeping for SaveToFiles and must not appear in the data.
    EXPECT_THAT(written, ::testing::Not(HasSubstr("fileName")));
}

TEST(QuestsJsonWriterTest, EachFileNameGetsItsFileAndAGiverWithoutOneWritesNothing)
{
    const TestSupport::TempFolder temp;
    const QuestsJsonWriter writer{QuestFileWriter(temp.Path())};
    QuestsJson set = Set();
    // Only the giver gets a file name, yet the quest is expected in the same file: it follows its
    // giver, ch_jess.
    set.QuestGivers[0].FileName = "side_quests.json";
    writer.SaveToFiles(set);
    const std::optional<QuestsJson> saved = ReadQuestsJson(Read(temp.Path() / "Quests" / "side_quests.json"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Quests.size(), 1U);
    EXPECT_EQ(saved->QuestGivers.size(), 1U);

    set.QuestGivers[0].FileName.clear();
    // The folder of the successful save is removed first. If it exists after the refused save,
    // something was written before the names were checked.
    std::filesystem::remove_all(temp.Path() / "Quests");
    EXPECT_THROW(writer.SaveToFiles(set), Game::ArgumentException);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Quests"));
}

TEST(QuestsJsonWriterTest, AFileNameFromTheDataNeverLeavesTheQuestsFolder)
{
    const TestSupport::TempFolder temp;
    // The root is one level below the temporary folder, so from config/Quests the name
    // ../../escape.json leads to escape.json in the temporary folder itself. A wrong write would
    // land where the test can see it and where it is still cleaned up.
    const QuestsJsonWriter writer{QuestFileWriter(temp.Path() / "config")};
    QuestsJson set = Set();
    set.Quests[0].fileName = "../../escape.json";
    set.QuestGivers[0].FileName = "side_quests.json";
    EXPECT_THROW(writer.SaveToFiles(set), Game::ArgumentException);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "escape.json"));
}

} // namespace
