/*
 * Writes small conversation files, loads them through DialogueManager and walks the result in the
 * order a caller must keep: GetDialogue, Start, then GetChoices and PickChoice in turn. Errors
 * surface at three depths. A malformed file gives a null manager and a logged place, a repeated
 * line id throws from GetDialogue, and a missing line throws only once GetChoices needs it. The
 * last test replaces the runtime to show that the speaker table and the managers are cached per
 * runtime, so a file written after the first lookup stays unseen until then.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConversationFiles.h"
#include "Engine/Resources/Resources.h"
#include "Game/Rooms/Dialogue/Dialogue.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace {

using namespace Game::Quests::UI::DialogueSystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DialogueTest : public TestSupport::ConversationFilesTest {
protected:
    // The folder is the one the tests write to, so a file written as Quests/Dialogs/Q is loaded
    // here as Q. The result is null when the file can't be read, hence the ASSERT_NE before a
    // caller uses it.
    std::shared_ptr<DialogueManager> Manager(const std::string& file)
    {
        return DialogueManager::LoadDialogueFile("Quests/Dialogs/" + file);
    }
    // Reduces choices to their ids and keeps their order, so that ElementsAre checks both which
    // lines are offered and in what sequence.
    static std::vector<int> Ids(const std::vector<Dialogue::Choice>& choices)
    {
        std::vector<int> ids;
        for (const auto& choice : choices) ids.push_back(choice.id);
        return ids;
    }
};

TEST_F(DialogueTest, AWalkOffersTheOutputsInOrderWithTheLinesCopiedAndItsSpeaker)
{
    Speakers(R"({"Id": 2, "Kind": "ch_jess", "SpeakerView": "jess_view"})");
    Write("Quests/Dialogs/Q",
          R"({"kind": "dialogueFile", "entries": [{"id": "Start"}, {"id": "Listed"}], "lines": [)" +
              Line("Start", 0, -1, "3, 1") + "," +
              Line("Start", 1, 2, "", R"("dialogue": "one", "cameraStateName": "cam.asset", "userData": "u")") + "," +
              Line("Start", 3, -1, "1", R"("speakerTalkAnimation": "wave", "speakerLoopAnimation": false)") + "]}");
    std::shared_ptr<DialogueManager> manager = Manager("Q");
    ASSERT_NE(manager, nullptr);
    // Listed as an entry, but without lines: no conversation.
    EXPECT_EQ(manager->GetDialogue("Listed"), nullptr);
    std::unique_ptr<Dialogue> dialogue = manager->GetDialogue("Start");
    ASSERT_NE(dialogue, nullptr);
    dialogue->Start();
    std::vector<Dialogue::Choice> choices = dialogue->GetChoices();
    ASSERT_THAT(Ids(choices), ElementsAre(3, 1));
    // Speaker -1 has none; the defaults fill what the line leaves out.
    EXPECT_FALSE(choices[0].speaker.has_value());
    EXPECT_EQ(choices[0].speakerAnimation, "wave");
    EXPECT_FALSE(choices[0].speakerAnimationIsLoop);
    EXPECT_EQ(choices[0].speakerPostTalkAnimation, "idle");
    ASSERT_TRUE(choices[1].speaker.has_value());
    EXPECT_EQ(choices[1].speaker->Kind, "ch_jess");
    EXPECT_EQ(choices[1].speaker->SpeakerView, "jess_view");
    EXPECT_EQ(choices[1].dialogue, "one");
    EXPECT_EQ(choices[1].speakerAnimation, "talk");
    EXPECT_EQ(choices[1].cameraState, "cam.asset");
    EXPECT_EQ(choices[1].userData, "u");
    dialogue->PickChoice(choices[0]);
    EXPECT_THAT(Ids(dialogue->GetChoices()), ElementsAre(1));
    dialogue->PickChoice(choices[1]);
    EXPECT_TRUE(dialogue->GetChoices().empty());
    // One manager per file; each dialogue starts over.
    EXPECT_EQ(Manager("Q"), manager);
    // The first dialogue has run to its end, yet a second one from the same manager offers 3 and 1
    // again: the position belongs to the Dialogue, not to the shared manager.
    std::unique_ptr<Dialogue> again = manager->GetDialogue("Start");
    again->Start();
    EXPECT_THAT(Ids(again->GetChoices()), ElementsAre(3, 1));
}

// One file that parses but whose lines don't fit together. failsOnGet tells the step that must
// throw: true for GetDialogue with ArgumentException, false for GetChoices with
// KeyNotFoundException.
struct AuthoringCase {
    std::string name;
    std::string lines;
    bool failsOnGet;
};

class AuthoringErrors : public DialogueTest, public ::testing::WithParamInterface<AuthoringCase> {};

TEST_P(AuthoringErrors, FailWhenTheEntryIsReadOrWalked)
{
    Dialogs("Broken", GetParam().lines);
    std::shared_ptr<DialogueManager> manager = Manager("Broken");
    // These mistakes don't stop the load; the manager exists and the error waits for the entry to
    // be used.
    ASSERT_NE(manager, nullptr);
    if (GetParam().failsOnGet) {
        EXPECT_THROW(manager->GetDialogue("Start"), Game::ArgumentException);
        return;
    }
    std::unique_ptr<Dialogue> dialogue = manager->GetDialogue("Start");
    ASSERT_NE(dialogue, nullptr);
    // Neither GetDialogue nor Start may throw for a missing line. It is looked up only when the
    // choices are asked for.
    dialogue->Start();
    EXPECT_THROW(dialogue->GetChoices(), Game::KeyNotFoundException);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuthoringErrors,
    ::testing::Values(AuthoringCase{"two lines of one id",
                                    TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                        TestSupport::ConversationFilesTest::Line("Start", 0, -1, ""),
                                    true},
                      AuthoringCase{"an output outside the entry",
                                    TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                        TestSupport::ConversationFilesTest::Line("Other", 1, -1, ""),
                                    false},
                      AuthoringCase{"no line 0", TestSupport::ConversationFilesTest::Line("Start", 1, -1, ""), false}),
    TestSupport::NamedCase{});

// place is the text the error log has to contain: the file's path when the file as a whole is
// refused, or the path of the faulty element inside it.
struct MalformedCase {
    std::string name;
    std::string content;
    std::string place;
};

class MalformedFiles : public DialogueTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFiles, LoadAsMissingAndTheLogNamesThePlace)
{
    Write("Quests/Dialogs/Bad", GetParam().content);
    // Opened before the load, since the error is logged during it.
    TestSupport::LogCapture log;
    EXPECT_EQ(Manager("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, GetParam().place))
        << ::testing::PrintToString(log.Messages(Engine::LogType::Error));
}

// Places count from zero: in lines[1].output[0] the text "2" is the first output of the second
// line. The file of another kind is valid JSON and is refused for its kind alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedFiles,
    ::testing::Values(
        MalformedCase{"not json", R"({"kind": "dialogueFile", "lines": [)", "Quests/Dialogs/Bad"},
        MalformedCase{"an output that is a text",
                      R"({"kind": "dialogueFile", "lines": [{"id": 0}, {"id": 1, "output": ["2"]}]})",
                      "lines[1].output[0]"},
        MalformedCase{"a speaker that is no number",
                      R"({"kind": "dialogueFile", "lines": [{"id": 0, "speakerId": "jess"}]})", "lines[0].speakerId"},
        MalformedCase{"lines that are no list", R"({"kind": "dialogueFile", "lines": {}})", "lines"},
        MalformedCase{"a file of another kind", R"({"kind": "speakersFile", "speakers": []})", "Quests/Dialogs/Bad"}),
    TestSupport::NamedCase{});

// The table and the managers go with the runtime that read them: a new runtime (a soft restart's) reads the files
// of its own time, and within one runtime a missing table is looked for once.
TEST_F(DialogueTest, TheSpeakersAndTheManagersLiveWithTheRuntime)
{
    Dialogs("Q", Line("Start", 0, -1, ""));
    std::shared_ptr<DialogueManager> first = Manager("Q");
    ASSERT_NE(first, nullptr);
    // This lookup comes before the table is written, so the miss is remembered and the same call
    // after Speakers still gives null.
    EXPECT_EQ(Dialogue::GetSpeaker(1), nullptr);
    Speakers(R"({"Id": 1, "Kind": "ch_jess"})");
    EXPECT_EQ(Dialogue::GetSpeaker(1), nullptr);

    // A new runtime drops the remembered miss, and the table written above is now found.
    MakeRuntime();
    Register();
    ASSERT_NE(Dialogue::GetSpeaker(1), nullptr);
    EXPECT_EQ(Dialogue::GetSpeaker(1)->Kind, "ch_jess");
    std::shared_ptr<DialogueManager> second = Manager("Q");
    // first still holds the old manager, so its address can't have been reused and the comparison
    // does prove a new object.
    EXPECT_NE(second, first);
    // The old runtime's manager has nothing left to walk.
    EXPECT_EQ(first->GetDialogue("Start"), nullptr);
    EXPECT_NE(second->GetDialogue("Start"), nullptr);
}

} // namespace
