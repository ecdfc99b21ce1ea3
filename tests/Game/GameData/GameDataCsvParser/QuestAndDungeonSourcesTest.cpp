/*
 * Feeds quest and dungeon JSON from a design folder through GameDataCsvParser and checks the
 * merged rows and the error texts. Quests take two steps: InitQuests loads the folder into a set
 * the parser keeps, and the parse calls convert that set. Dungeon documents have no such step and
 * are read by the parse itself. The quest set is static state shared by the tests, so it has to be
 * reset between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::ArgumentException;
using Game::GameDataCsvParser;
using TestSupport::ErrorText;

namespace {

class QuestAndDungeonSourcesTest : public ::testing::Test {
protected:
    // Without this reset the next test would begin with the quest set loaded by the previous one.
    void TearDown() override { GameDataCsvParser::ResetQuests(); }

    void QuestFile(const std::string& name, const std::string& text)
    {
        TestSupport::WriteFile(design.Root() / "Quests" / "Local" / name, text);
    }
    void Dungeon(const std::string& name, const std::string& text)
    {
        TestSupport::WriteFile(design.Root() / "Dungeons" / name, text);
    }

    // A file of quests of the given kinds and one giver.
    static std::string Quests(const std::string& first, const std::string& second, const std::string& giver)
    {
        // Both quests carry an empty PrevQuests because the load refuses a quest without that
        // member.
        return R"({"Quests": [{"kind": ")" + first + R"(", "PrevQuests": []}, {"kind": ")" + second +
               R"(", "PrevQuests": []}], "QuestGivers": [{"Kind": ")" + giver +
               R"(", "PrefabKind": "p", "RoomKind": "r"}]})";
    }

    TestSupport::DesignFolder design;
};

} // namespace

TEST_F(QuestAndDungeonSourcesTest, QuestFilesMergeInTheOrderOfTheFolderAndNullFilesAreSkipped)
{
    // Written before a_first.json on purpose: the expected order then follows from the file names,
    // not from the order of writing.
    QuestFile("b_second.json", Quests("q3", "q4", "ch_b"));
    QuestFile("a_first.json", Quests("q1", "q2", "ch_a"));
    QuestFile("c_null.json", "null");
    QuestFile("d_empty.txt", "");
    QuestFile("e_repeat.json", Quests("q1", "q5", "ch_a"));
    QuestFile("notes.md", "not a text asset");

    const auto task = GameDataCsvParser::InitQuests();
    // The load is finished when the call returns, so nothing has to drive the task; GetResult
    // would throw a stored failure.
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    const auto& quests = *GameDataCsvParser::LoadedQuests();
    // Three files count, each with two quests and one giver: 3 x 2 = 6 quests and 3 givers. The
    // null, empty and .md files add nothing.
    EXPECT_EQ(quests.Quests.size(), 6u);
    EXPECT_EQ(quests.QuestGivers.size(), 3u);
    EXPECT_EQ(quests.Quests[0].fileName, "Quests/Local/a_first");

    const auto d = GameDataCsvParser::Parse().dictionary;
    std::vector<std::string> kinds;
    for (const auto& quest : d.quests()) kinds.push_back(quest.kind());
    // A repeated kind is carried twice; the quest table refuses it later, when it is built.
    EXPECT_EQ(kinds, (std::vector<std::string>{"q1", "q2", "q3", "q4", "q1", "q5"}));
    ASSERT_EQ(d.questgivers_size(), 3);
    EXPECT_EQ(d.questgivers(1).kind(), "ch_b");
}

TEST_F(QuestAndDungeonSourcesTest, AFailingLoadNamesTheFileAndKeepsThePreviousSet)
{
    QuestFile("a.json", Quests("q1", "q2", "ch_a"));
    GameDataCsvParser::InitQuests().GetResult();
    // Kept to compare after each failed load: a failure must leave the loaded set in place, not
    // cleared or half filled.
    const auto previous = GameDataCsvParser::LoadedQuests();

    QuestFile("b.json", R"({"Quests": [{"kind": "q3"}], "QuestGivers": []})");
    const auto failed = GameDataCsvParser::InitQuests();
    // The failure is stored in the task and comes out of GetResult, not out of InitQuests.
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(ErrorText<ArgumentException>([&] { failed.GetResult(); }),
              "quest 'q3': the member 'PrevQuests' is missing [Quests/Local/b]");
    EXPECT_EQ(GameDataCsvParser::LoadedQuests(), previous);

    QuestFile("b.json", "{\"Quests\": [");
    // Only the path is checked for broken JSON, so the wording of the syntax error may change.
    EXPECT_NE(
        ErrorText<ArgumentException>([] { GameDataCsvParser::InitQuests().GetResult(); }).find("[Quests/Local/b]"),
        std::string::npos);
    EXPECT_EQ(GameDataCsvParser::LoadedQuests(), previous);
}

TEST_F(QuestAndDungeonSourcesTest, AQuestThatDoesNotConvertEndsTheParseNamingItsFileAndKind)
{
    // Both records pass the load. The unknown sub-task and the giver without a PrefabKind are
    // noticed only on conversion.
    QuestFile("a.json", R"({"Quests": [{"kind": "q_fake", "PrevQuests": [],
                                        "TasksQueue": [{"SubTasks": [{"TypeSubTask": "FakeCompleteQuest"}]}]}],
                            "QuestGivers": [{"Kind": "ch_a", "RoomKind": "r"}]})");
    GameDataCsvParser::InitQuests().GetResult();
    EXPECT_EQ(ErrorText<ArgumentException>([] { GameDataCsvParser::ParseQuests(); }),
              "Unknown subtask: CompleteQuestFakeSubTask  [Quests/Local/a, quest 'q_fake']");
    EXPECT_EQ(ErrorText<ArgumentException>([] { GameDataCsvParser::ParseQuestGivers(); }),
              "Value cannot be null. (Parameter 'prefabKind') [Quests/Local/a, quest giver 'ch_a']");
    // Asks for some failure without fixing which of the two bad records is met first.
    EXPECT_NE(ErrorText<ArgumentException>([] { GameDataCsvParser::Parse(); }), "(no error)");
}

TEST_F(QuestAndDungeonSourcesTest, DungeonDocumentsBecomeTheDungeonRows)
{
    // With no dungeon document written, the parse gives no rows instead of failing.
    EXPECT_EQ(GameDataCsvParser::Parse().dictionary.dungeoninfoitems_size(), 0);

    Dungeon("b_sewers.json", R"({"Kind": "dg_sewers", "Map": "sewers",
                                 "Difficultes": [{"Difficult": "Easy", "VisitsCooldown": 60}]})");
    Dungeon("a_cave.json", R"({"Kind": "dg_cave", "Map": "cave"})");
    Dungeon(".gitkeep", "");
    const auto d = GameDataCsvParser::Parse().dictionary;
    // Three files give two rows, since .gitkeep is not taken as a document. The rows follow the
    // file names, so the cave comes first.
    ASSERT_EQ(d.dungeoninfoitems_size(), 2);
    EXPECT_EQ(d.dungeoninfoitems(0).kind(), "dg_cave");
    EXPECT_EQ(d.dungeoninfoitems(1).difficultes_size(), 1);

    Dungeon("c_bad.json", R"({"Kind": "dg_bad", "Map": "m", "Difficultes": [{"Difficult": 7, "VisitsCooldown": 1}]})");
    EXPECT_EQ(ErrorText<ArgumentException>([] { GameDataCsvParser::ParseDungeons(); }),
              "Unknown difficult : 7 [Dungeons/c_bad]");
    Dungeon("c_bad.json", "{");
    EXPECT_NE(ErrorText<ArgumentException>([] { GameDataCsvParser::Parse(); }).find("[Dungeons/c_bad]"),
              std::string::npos);
}
