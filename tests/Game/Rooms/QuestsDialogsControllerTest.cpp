/*
 * Drives the quest conversation queue and the turning of conversation files into dialog messages,
 * with a recording dialog in place of a real one. The fixture installs that dialog, hands the
 * controller a scene whose answers are plain flags, and writes scene calls and show and close
 * events into one journal, so their order can be compared. A test writes its files first, then
 * goes through `ShowDialog`, which queues and logs failures, or `DisplayFromFile`, which bypasses
 * the queue and lets errors out. Nothing closes by itself here: the test hides the dialog, and a
 * refresh makes the controller ask the scene again.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConversationFiles.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace {

using Game::ICharactersConversationDialog;
using Game::Quests::QuestsDialogsController;
using Conversation = QuestsDialogsController::Conversation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shows what it is given until the test hides it; `hideAtOnce` closes each conversation within `Display`.
class RecordingDialog final : public ICharactersConversationDialog {
public:
    // The arguments of one `Display` call, kept whole so that a test can look at them after the
    // conversation has closed.
    struct Shown {
        std::vector<std::string> myKinds;
        std::vector<std::string> otherKinds;
        std::vector<MessageData> messages;
    };
    // The record and the flag are set before a possible `Hide`, so a listener reached from within
    // this call already finds the conversation in `shown`. With `hideAtOnce` the dialog is no
    // longer shown when the call returns.
    void Display(std::vector<std::string> myKinds, std::vector<std::string> otherKinds,
                 std::vector<MessageData> allMessages) override
    {
        shown.push_back({std::move(myKinds), std::move(otherKinds), std::move(allMessages)});
        isShown = true;
        if (hideAtOnce) Hide();
    }
    bool IsShown() const override { return isShown; }
    Engine::Event<>& Hided() override { return hided; }
    // Raises the event even when nothing is shown, which the stray hide checks rely on. The flag
    // falls first: a listener may display the next conversation from within the event, and
    // clearing the flag afterwards would mark that one as hidden.
    void Hide()
    {
        isShown = false;
        hided.Raise();
    }

    std::vector<Shown> shown;
    bool isShown = false;
    bool hideAtOnce = false;
    Engine::Event<> hided;
};

class QuestsDialogsControllerTest : public TestSupport::ConversationFilesTest {
protected:
    void SetUp() override
    {
        ConversationFilesTest::SetUp();
        Game::CharactersConversationDialogSingleton::Singleton().Install(dialog);
        QuestsDialogsController::Scene scene;
        // The request is noted before the answer is given, so the journal shows that the booster
        // was offered even when it opened nothing.
        scene.tryOpenUserBooster = [this] {
            journal.push_back("booster");
            return boosterOpens;
        };
        // These three read the fixture's flags at the moment of the call, so a test can change a
        // flag long after the scene was handed over.
        scene.isArena = [this] { return arena; };
        scene.isBattleRunning = [this] { return battle; };
        scene.hasRunningCutscene = [this] { return cutscene; };
        // No speaker ever has a view in the room here. The journal keeps the kind asked for, which
        // is the speaker's view name: jess is looked up as "ch_jess".
        scene.questGiverView = [this](const std::string& kind) {
            journal.push_back("view " + kind);
            return std::shared_ptr<Game::Presentation::Views::CharacterView>();
        };
        Controller().SetScene(std::move(scene));
        // Both events go into the same journal as the scene's calls, so a check can tell whether a
        // view was looked up before the show was announced.
        shows = Controller().OnShowConversation().Subscribe(
            [this](const Conversation& c) { journal.push_back("show " + c.first + " " + c.second); });
        closes = Controller().OnCloseConversation().Subscribe(
            [this](const Conversation& c) { journal.push_back("close " + c.first + " " + c.second); });
        // The ids are what the third argument of `Line` refers to. -1 is used for a start line
        // without a speaker, and 9 in a broken case is deliberately absent from this list.
        Speakers(
            R"({"Id": 1, "Kind": "ch_onyra", "SpeakerView": "girl"}, {"Id": 2, "Kind": "jess", "SpeakerView": "ch_jess"},
                    {"Id": 3, "Kind": "bandit", "SpeakerView": "bandit"})");
    }

    static QuestsDialogsController& Controller() { return QuestsDialogsController::Singleton(); }
    // A chain 0 -> 1 -> ... -> n of lines spoken by jess.
    void Chain(const std::string& file, const std::string& entry, int n)
    {
        std::string lines;
        for (int id = 0; id <= n; ++id)
            lines += (id ? "," : "") + Line(entry, id, 2, id < n ? std::to_string(id + 1) : "");
        Dialogs(file, lines);
    }
    // Hands the journal over and leaves it empty, so each check sees only what happened since the
    // one before.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    // Uses `at`, so asking for a conversation that was never shown throws and fails the test
    // instead of reading past the end.
    std::vector<std::string> Keys(std::size_t shown = 0) const
    {
        std::vector<std::string> keys;
        for (const auto& message : dialog->shown.at(shown).messages) keys.push_back(message.LangKind);
        return keys;
    }

    std::shared_ptr<RecordingDialog> dialog = std::make_shared<RecordingDialog>();
    std::vector<std::string> journal;
    Engine::Subscription shows, closes;

public:
    // What the screen answers; a case names the one it sets.
    bool boosterOpens = false, arena = false, battle = false, cutscene = false;
};

TEST_F(QuestsDialogsControllerTest, TheQueueDropsAPairQueuedOrLastTakenAndShowsOneAtATime)
{
    Chain("Q1", "Start", 1);
    Chain("Q2", "Start", 1);
    // A running battle holds everything back, which lets the queue fill up before its first pair
    // is taken.
    battle = true;
    // The enumerator and the text "Start" make the same pair, so the next call is a duplicate and
    // the queue ends up with two entries from three calls.
    Controller().ShowDialog("Q1", QuestsDialogsController::QuestDialogKind::Start);
    Controller().ShowDialog("Q1", "Start");
    Controller().ShowDialog("Q2", "Start");
    EXPECT_THAT(Controller().Queue(), ElementsAre(Conversation{"Q1", "Start"}, Conversation{"Q2", "Start"}));
    // Waiting counts as active, although nothing is on screen yet.
    EXPECT_TRUE(Controller().IsActive());
    battle = false;
    // Clearing a plain flag tells the controller nothing. This signal is what makes it look at the
    // scene again and take the first pair.
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    // The booster is offered first; it opened nothing, so the queue goes on, one conversation while it shows.
    EXPECT_THAT(TakeJournal(), ElementsAre("booster", "view ch_jess", "show Q1 Start"));
    EXPECT_THAT(Controller().Queue(), ElementsAre(Conversation{"Q2", "Start"}));
    // Hiding only reports the close. Q2 stays queued until the next `ShowDialog` or refresh sets
    // the queue going.
    dialog->Hide();
    EXPECT_THAT(TakeJournal(), ElementsAre("close Q1 Start"));
    // The last one taken is dropped however long ago it was shown.
    Controller().ShowDialog("Q1", "Start");
    // The Q1 just asked for is refused, yet the call still moves the queue on, so it is the
    // waiting Q2 that appears. The booster is not offered, as there was a conversation to show.
    EXPECT_THAT(TakeJournal(), ElementsAre("view ch_jess", "show Q2 Start"));
    dialog->Hide();
    Controller().ShowDialog("Q2", "Start");
    // Q2 is now the last one taken and is refused, which leaves the queue empty. A call that finds
    // nothing to show offers the booster instead.
    EXPECT_THAT(TakeJournal(), ElementsAre("close Q2 Start", "booster"));
    EXPECT_EQ(dialog->shown.size(), 2u);
    // Once another was taken it may come again.
    Controller().ShowDialog("Q1", "Start");
    EXPECT_THAT(TakeJournal(), ElementsAre("view ch_jess", "show Q1 Start"));
    EXPECT_FALSE(Controller().IsActive() && !dialog->IsShown());
}

struct BusyCase {
    std::string name;
    // A pointer to one of the fixture's flags. The flags are public because the case values below
    // name them from outside the class.
    bool QuestsDialogsControllerTest::*flag;
};

class BusyScreens : public QuestsDialogsControllerTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyScreens, HoldTheQueueUntilARefreshFindsTheScreenFree)
{
    Chain("Q1", "Start", 1);
    // The dot binds tighter than `->*`, so the parameter's member pointer is read first and then
    // applied to this fixture.
    this->*GetParam().flag = true;
    Controller().ShowDialog("Q1", "Start");
    EXPECT_TRUE(dialog->shown.empty());
    EXPECT_TRUE(Controller().IsActive());
    // A refresh while the flag is still set must change nothing: the pair stays queued and is not
    // lost.
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_TRUE(dialog->shown.empty());
    this->*GetParam().flag = false;
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_EQ(dialog->shown.size(), 1u);
}

// One flag per case, so each of the three reasons to wait is shown to be enough by itself.
INSTANTIATE_TEST_SUITE_P(Cases, BusyScreens,
                         ::testing::Values(BusyCase{"arena", &QuestsDialogsControllerTest::arena},
                                           BusyCase{"battle", &QuestsDialogsControllerTest::battle},
                                           BusyCase{"cutscene", &QuestsDialogsControllerTest::cutscene}),
                         TestSupport::NamedCase{});

TEST_F(QuestsDialogsControllerTest, ABoosterOpenedByARefreshKeepsTheQueueWaiting)
{
    Chain("Q1", "Start", 1);
    // Without the battle `ShowDialog` would show the conversation at once. The pair has to be
    // waiting already when the refresh comes.
    battle = true;
    Controller().ShowDialog("Q1", "Start");
    battle = false;
    // A true answer means that the booster has taken the screen, so the refresh stops there and
    // the pair is not removed from the queue.
    boosterOpens = true;
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_TRUE(dialog->shown.empty());
    EXPECT_THAT(Controller().Queue(), ElementsAre(Conversation{"Q1", "Start"}));
}

TEST_F(QuestsDialogsControllerTest, TheMessagesCarryKeysSidesIconsViewsAndCameraStates)
{
    // A line's camera state is named with its extension: the asset is the name up to its last ".".
    Write(
        "CameraAssets/close_up.v1",
        R"({"kind": "cameraState", "fieldOfView": 40, "base": {"position": [0, 1, 2], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
              "pivot": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}})");
    Dialogs("Q",
            Line("Talk", 0, -1, "2") + "," +
                Line("Talk", 2, 3, "5", R"("cameraStateName": "close_up.v1.asset", "speakerTalkAnimation": "shout")") +
                "," + Line("Talk", 5, 1, "7") + "," + Line("Talk", 7, 2, "9", R"("cameraStateName": "missing")") + "," +
                Line("Talk", 9, 3, ""));
    // The bandit has no view in the room: the cutscene's own character named like its icon kind stands in.
    Engine::GameObject* object = Engine::GameObject::Create("en_bandit_melee");
    auto* bandit = object->AddComponent<Game::Playables::ObjectAnimations>();
    Engine::GameObject* other = Engine::GameObject::Create("bandit");
    auto* wrong = other->AddComponent<Game::Playables::ObjectAnimations>();
    // The wrong object comes first and bears the speaker's own kind, "bandit". Picking by position
    // or by that kind would return it, so only a match on the icon kind passes the check below.
    std::vector<Game::Playables::ObjectAnimations*> own = {wrong, bandit};
    ASSERT_TRUE(Controller().DisplayFromFile("Q", "Talk", &own));
    ASSERT_EQ(dialog->shown.size(), 1u);
    const RecordingDialog::Shown& shown = dialog->shown[0];
    EXPECT_THAT(shown.myKinds, ElementsAre("ch_onyra", "girl"));
    EXPECT_THAT(shown.otherKinds, ElementsAre("bandit", "jess"));
    EXPECT_THAT(Keys(), ElementsAre("Q_conversationTalk_entry2", "Q_conversationTalk_entry5",
                                    "Q_conversationTalk_entry7", "Q_conversationTalk_entry9"));
    const auto& first = shown.messages[0];
    EXPECT_EQ(first.CharacterKind, "bandit");
    EXPECT_EQ(first.OverrideCharacterKindForIcon, "en_bandit_melee");
    EXPECT_EQ(first.TalkAnimation, "shout");
    // The line names no animation for after the talk, and "idle" is what the message carries then.
    EXPECT_EQ(first.PostTalkAnimation, "idle");
    EXPECT_EQ(first.CharacterView.Get(), bandit);
    ASSERT_NE(first.CameraStateData, nullptr);
    EXPECT_FLOAT_EQ(first.CameraStateData->FieldOfView(), 40.0f);
    // The camera state is requested on behalf of the dialog that shows the message, so the pointer
    // must be that very dialog.
    EXPECT_EQ(first.RequesterCameraState, dialog.get());
    EXPECT_EQ(shown.messages[1].OverrideCharacterKindForIcon, "ch_onyra");
    EXPECT_EQ(shown.messages[2].OverrideCharacterKindForIcon, "ch_jess");
    // Neither the room nor the cutscene's own characters offer a view for jess. The message is
    // still shown, with an empty view.
    EXPECT_EQ(shown.messages[2].CharacterView.Get(), nullptr);
    // A camera state name without an asset leaves the message without a state. An asset of another
    // kind is treated as an error instead, as the broken cases show.
    EXPECT_EQ(shown.messages[2].CameraStateData, nullptr);
    // Each speaker view is looked for once a conversation ("girl" is the avatar's, not a giver's).
    EXPECT_THAT(TakeJournal(), ElementsAre("view bandit", "view ch_jess", "show Q Talk"));
}

TEST(ConversationIconTest, KindsMapToTheIconsTheyShow)
{
    // "girl", "ch_girl" and "bandit" have icons of their own. Kinds that already begin with "ch_",
    // "un_" or "en_" stay as they are, and the rest get "ch_" in front: "police" becomes
    // "ch_police". "Jess" also loses its capital, and an empty kind gives the bare prefix.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"girl", "ch_onyra"}, {"ch_girl", "ch_onyra"}, {"bandit", "en_bandit_melee"},
        {"jess", "ch_jess"},  {"Jess", "ch_jess"},     {"ch_police", "ch_police"},
        {"un_cat", "un_cat"}, {"en_rat", "en_rat"},    {"police", "ch_police"},
        {"", "ch_"}};
    for (const auto& [kind, icon] : cases)
        EXPECT_EQ(ICharactersConversationDialog::GetOverrideCharacterKindForIcon(kind), icon) << kind;
}

struct MissingCase {
    std::string name;
    std::string file;
    std::string entry;
    std::string warning;
};

class MissingConversations : public QuestsDialogsControllerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingConversations, WarnAreTakenOutAndLeaveTheScreenToTheBooster)
{
    // The file exists but has only the entry "Start", so asking it for "Close" fails on the entry
    // and not on the file.
    Dialogs("Q", Line("Start", 0, 2, ""));
    // The value after "speakerId" is left out, so the text does not parse. The expected warning is
    // the same as for a file that does not exist.
    Write("Quests/Dialogs/Broken", R"({"kind": "dialogueFile", "lines": [{"id": 0, "speakerId": }]})");
    TestSupport::LogCapture log;
    Controller().ShowDialog(GetParam().file, GetParam().entry);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, GetParam().warning));
    EXPECT_TRUE(dialog->shown.empty());
    EXPECT_THAT(Controller().Queue(), IsEmpty());
    // No "show" and no "view" may appear: the pair was dropped before any speaker was looked up.
    // The empty queue then leads to the booster.
    EXPECT_THAT(TakeJournal(), ElementsAre("booster"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingConversations,
    ::testing::Values(MissingCase{"no file", "Nope", "Start", "Not Found dialogs for quest : 'Nope'"},
                      MissingCase{"no entry", "Q", "Close", "Not found dialog Close in dialogs Q"},
                      MissingCase{"a broken file", "Broken", "Start", "Not Found dialogs for quest : 'Broken'"}),
    TestSupport::NamedCase{});

TEST_F(QuestsDialogsControllerTest, AnEntryWhoseFirstLineLeadsNowhereShowsNothing)
{
    Dialogs("Q", Line("Start", 0, 2, ""));
    EXPECT_FALSE(Controller().DisplayFromFile("Q", "Start", nullptr));
    EXPECT_TRUE(dialog->shown.empty());
}

// An empty `warning` means that the walk must end silently.
struct WalkCase {
    std::string name;
    std::string lines;
    std::vector<std::string> keys;
    std::string warning;
};

class EndlessWalks : public QuestsDialogsControllerTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(EndlessWalks, EndWhereNoLineIsLeftToGoOnTo)
{
    Dialogs("Q", GetParam().lines);
    TestSupport::LogCapture log;
    ASSERT_TRUE(Controller().DisplayFromFile("Q", "Start", nullptr));
    EXPECT_EQ(Keys(), GetParam().keys);
    const std::string& warning = GetParam().warning;
    // Both sides turn together. With a warning given it must be in the log; without one the search
    // is for "shown already", which must not be there.
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, warning.empty() ? "shown already" : warning), !warning.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessWalks,
                         ::testing::Values(
                             // 1 -> 2 -> 1: the first branch that is not the line before.
                             WalkCase{"a cycle",
                                      TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                          TestSupport::ConversationFilesTest::Line("Start", 1, 2, "2") + "," +
                                          TestSupport::ConversationFilesTest::Line("Start", 2, 2, "1"),
                                      {"Q_conversationStart_entry1", "Q_conversationStart_entry2"},
                                      "Conversation Start of Q comes back to line 1, shown already: it ends there"},
                             WalkCase{"outputs back to the start or the same line",
                                      TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                          TestSupport::ConversationFilesTest::Line("Start", 1, 2, "0, 1"),
                                      {"Q_conversationStart_entry1"},
                                      ""},
                             WalkCase{"a branch takes its first usable way",
                                      TestSupport::ConversationFilesTest::Line("Start", 0, -1, "0, 4, 3") + "," +
                                          TestSupport::ConversationFilesTest::Line("Start", 3, 2, "") + "," +
                                          TestSupport::ConversationFilesTest::Line("Start", 4, 2, ""),
                                      {"Q_conversationStart_entry4"},
                                      ""}),
                         TestSupport::NamedCase{});

struct BrokenCase {
    std::string name;
    std::string lines;
    std::string error;
};

class BrokenConversations : public QuestsDialogsControllerTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override
    {
        QuestsDialogsControllerTest::SetUp();
        // A well-formed asset of another kind, placed where camera states are looked up, so that
        // the load finds something and fails on what it is.
        Write("CameraAssets/not_a_state", R"({"kind": "speakersFile", "speakers": []})");
    }
};

TEST_P(BrokenConversations, AreReportedTakenOutAndTheNextOneIsShown)
{
    Dialogs("Bad", GetParam().lines);
    Chain("Good", "Start", 1);
    // Both conversations must be queued before either is taken, so that one refresh has to deal
    // with the broken one and then the good one.
    battle = true;
    Controller().ShowDialog("Bad", "Start");
    Controller().ShowDialog("Good", "Start");
    battle = false;
    TestSupport::LogCapture log;
    // The refresh that finds the screen free meets the broken one first: it must not stop there.
    EXPECT_NO_THROW(Game::DialogsManager::Singleton().FireDialogsRefreshed());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Conversation Start of Bad is broken at line 1, skipped: "));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, GetParam().error));
    ASSERT_EQ(dialog->shown.size(), 1u);
    EXPECT_THAT(Keys(), ElementsAre("Good_conversationStart_entry1"));
    EXPECT_THAT(Controller().Queue(), IsEmpty());
    // Asked for directly, the error reaches the caller.
    dialog->Hide();
    EXPECT_ANY_THROW(Controller().DisplayFromFile("Bad", "Start", nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenConversations,
    ::testing::Values(BrokenCase{"a speaker missing",
                                 TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                     TestSupport::ConversationFilesTest::Line("Start", 1, 9, "",
                                                                              R"("dialogue": "who?")"),
                                 "Speaker is null for dialog Bad_Start, id = 1, text = who? "},
                      BrokenCase{"an output outside the entry",
                                 TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                     TestSupport::ConversationFilesTest::Line("Start", 1, 2, "8"),
                                 "The given key '8' was not present"},
                      BrokenCase{"a camera state of another kind",
                                 TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                     TestSupport::ConversationFilesTest::Line("Start", 1, 2, "",
                                                                              R"("cameraStateName": "not_a_state")"),
                                 "CameraAssets/not_a_state"}),
    TestSupport::NamedCase{});

// A dialog that closes the conversation within `Display` still reports it closed: the watch comes first.
TEST_F(QuestsDialogsControllerTest, TheClosingIsWatchedBeforeTheDialogShows)
{
    Chain("Q", "Start", 1);
    dialog->hideAtOnce = true;
    ASSERT_TRUE(Controller().DisplayFromFile("Q", "Start", nullptr));
    // The close comes before the show because the show is announced only after `Display` has
    // returned, and this dialog hides within it.
    EXPECT_THAT(TakeJournal(), ElementsAre("view ch_jess", "close Q Start", "show Q Start"));
    // The conversation was closed by the first hide, so this second one finds nothing left to
    // report.
    dialog->Hide();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// The dialog keeps a conversation passed while one is on screen waiting and raises one hide per conversation it
// ends: each hide closes only the oldest one open, on the dialog it was shown on.
TEST_F(QuestsDialogsControllerTest, EachHideClosesOnlyTheOldestConversationOfItsDialog)
{
    Chain("A", "Start", 1);
    Chain("B", "Start", 1);
    Chain("C", "Start", 1);
    ASSERT_TRUE(Controller().DisplayFromFile("A", "Start", nullptr));
    // A second conversation does not wait for the first to close: it goes to the same dialog,
    // which now has A and B open in that order.
    ASSERT_TRUE(Controller().DisplayFromFile("B", "Start", nullptr));
    auto other = std::make_shared<RecordingDialog>();
    // From here on new conversations go to the other dialog, while A and B stay tied to the one
    // they were shown on.
    Game::CharactersConversationDialogSingleton::Singleton().Install(other);
    ASSERT_TRUE(Controller().DisplayFromFile("C", "Start", nullptr));
    TakeJournal();
    // C was opened last but closes first, because only the hides of its own dialog count for it.
    other->Hide();
    EXPECT_THAT(TakeJournal(), ElementsAre("close C Start"));
    dialog->Hide();
    EXPECT_THAT(TakeJournal(), ElementsAre("close A Start"));
    dialog->Hide();
    EXPECT_THAT(TakeJournal(), ElementsAre("close B Start"));
    // Nothing is open any more: a stray hide reports nothing.
    dialog->Hide();
    other->Hide();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// A listener of the close that shows the next conversation at once gets its own close with the next hide only.
TEST_F(QuestsDialogsControllerTest, AConversationShownFromACloseIsClosedByTheNextHide)
{
    Chain("A", "Start", 1);
    Chain("B", "Start", 1);
    // The check for "A" ends the chain: without it the close of B would show B again.
    Engine::Subscription chain = Controller().OnCloseConversation().Subscribe([](const Conversation& c) {
        if (c.first == "A") Controller().DisplayFromFile("B", "Start", nullptr);
    });
    ASSERT_TRUE(Controller().DisplayFromFile("A", "Start", nullptr));
    TakeJournal();
    dialog->Hide();
    // B is opened while the hide that closed A is still being raised, so that same hide must not
    // close B as well. Hence there is no "close B Start" here.
    EXPECT_THAT(TakeJournal(), ElementsAre("close A Start", "view ch_jess", "show B Start"));
    dialog->Hide();
    EXPECT_THAT(TakeJournal(), ElementsAre("close B Start"));
}

class LoggedDialogTest : public TestSupport::ConversationFilesTest {};

// Until the real dialog comes: the lines go to the log, and the next frame closes the conversation.
TEST_F(LoggedDialogTest, LogsTheLinesAndClosesOnTheNextFrameOneConversationAFrame)
{
    Game::Logger::EnableLoggers({"CharactersConversationDialog"});
    Game::LoggedConversationDialog dialog;
    int hidden = 0;
    Engine::Subscription watch = dialog.Hided().Subscribe([&] { ++hidden; });
    TestSupport::LogCapture log;
    ICharactersConversationDialog::MessageData line;
    line.CharacterKind = "ch_jess";
    line.LangKind = "Q_conversationStart_entry1";
    // The first conversation has one line and the second has two, so the number of logged lines
    // tells which of them has been written out.
    dialog.Display({}, {}, {line});
    dialog.Display({}, {}, {line, line});
    EXPECT_TRUE(dialog.IsShown());
    // The text as the translator gives it (here none: its key), then the key.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "conversation: ch_jess: "), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "#Q_conversationStart_entry1 (Q_conversationStart_entry1)"), 1);
    Frame();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(dialog.IsShown());
    // One line from the first conversation plus two from the second. The frame that closed the
    // first also began the second, which is why the dialog still counts as shown.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "conversation: ch_jess:"), 3);
    Frame();
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(dialog.IsShown());
    // With nothing waiting, a further frame must not raise another hide.
    Frame();
    EXPECT_EQ(hidden, 2);
}

} // namespace
