/*
 * Plays quest conversations over a held dialog, both from a cutscene's timeline and through the
 * quest screen. The fixture writes a small conversation into a temporary resources folder and
 * installs the dialog and the quests' cutscene services as singletons, which the code under test
 * then picks up. Tests move time with Run and close the dialog by hand, so that each wait ends at
 * a chosen moment. The singletons are shared by the whole process, hence cleared before and after
 * each test.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConversationFiles.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Cutscenes/CutsceneFixture.h"
#include "Game/Rooms/Dialogue/CharactersConversationDialog.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Support/LogCapture.h"

namespace {

using CutscenesTest::SimpleCutscene;
using ::testing::ElementsAre;

// Closes a conversation when the test says so.
class HeldDialog final : public Game::ICharactersConversationDialog {
public:
    // Keeps only the messages' keys and adds to them on each call, so a check of the exact list
    // also shows that nothing was displayed twice.
    void Display(std::vector<std::string>, std::vector<std::string>, std::vector<MessageData> allMessages) override
    {
        for (const MessageData& message : allMessages) keys.push_back(message.LangKind);
        shown = true;
    }
    bool IsShown() const override { return shown; }
    Engine::Event<>& Hided() override { return hided; }
    void Hide()
    {
        // The flag drops before the event goes out: a listener that asks IsShown already hears
        // that the dialog is closed.
        shown = false;
        hided.Raise();
    }
    std::vector<std::string> keys;
    bool shown = false;
    Engine::Event<> hided;
};

// A cutscene whose timeline pauses at 0.5 s for a conversation, over the quest conversations' own services.
class QuestScreenOnSceneTest : public CutscenesTest::CutsceneFixture {
protected:
    void SetUp() override
    {
        CutsceneFixture::SetUp();
        // Comes before the installs below, so that it clears what earlier tests left and not this
        // test's own dialog and services.
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Quests::UI::DialogueSystem::RegisterConversationAssets(*runtime);
        Game::CharactersConversationDialogSingleton::Singleton().Install(dialog);
        Game::Quests::QuestsDialogsController::Singleton().SetScene({});
        Game::Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Install(
            std::make_shared<Game::Quests::QuestCutsceneServices>(nullptr));
        TestSupport::WriteFile(resources.Path() / "Quests/Dialogs/Speakers.json",
                               R"({"kind": "speakersFile", "speakers": [{"Id": 2, "Kind": "ch_jess"}]})");
        // Entry 0 has no speaker (-1) and leads to entry 1, which speaker 2 says and nothing
        // follows. One spoken line is therefore expected, under the key
        // Q_conversationStart_entry1.
        TestSupport::WriteFile(resources.Path() / "Quests/Dialogs/Q.json",
                               R"({"kind": "dialogueFile", "lines": [)" +
                                   TestSupport::ConversationFilesTest::Line("Start", 0, -1, "1") + "," +
                                   TestSupport::ConversationFilesTest::Line("Start", 1, 2, "") + "]}");
    }
    void TearDown() override
    {
        // The singletons let go of the dialog and services while the fixture's runtime is still
        // up.
        Game::ObjectSingletonsContainer::ClearAll();
        CutsceneFixture::TearDown();
    }
    // The conversation file is the only thing that varies: "Q" was written by SetUp, any other
    // name leads to the failure path. The call sits at 0.5 s of a timeline 2 s long.
    SimpleCutscene& Pausing(const std::string& file)
    {
        Call(CallTrack(), 0.5, 0.1, "Pause_ShowConversationDialog_WaitClose_Resume", {file, "Start"});
        return Build(2.0);
    }

    std::shared_ptr<HeldDialog> dialog = std::make_shared<HeldDialog>();
    TestSupport::TempFolder resources;
    // Declared after the folder whose path it takes, and so also destroyed before that folder.
    TestSupport::ScopedResourcesRoot root{resources.Path()};
};

TEST_F(QuestScreenOnSceneTest, ACutscenesConversationShowsAtOnceAndTheTimelineGoesOnWhenItCloses)
{
    SimpleCutscene& scene = Pausing("Q");
    scene.Run(Args({}));
    // Passes the call at 0.5 s, where the timeline stops until the dialog closes.
    Run(0.7f);
    EXPECT_THAT(dialog->keys, ElementsAre("Q_conversationStart_entry1"));
    EXPECT_FALSE(director->IsPlaying());
    // Longer than the whole 2 s timeline: without a real pause the stop would be among the events
    // by now.
    Run(3.0f);
    EXPECT_THAT(events, ElementsAre("Started"));
    dialog->Hide();
    // The closing itself resumes the director; no further frame is needed.
    EXPECT_TRUE(director->IsPlaying());
    // About 1.5 s of the timeline remain after the pause, so 2 s reach its end.
    Run(2.0f);
    EXPECT_THAT(events, ElementsAre("Started", "Stopped:completed"));
    // A later closing of the dialog resumes nothing more.
    dialog->Hide();
}

TEST_F(QuestScreenOnSceneTest, AConversationThatCannotBeShownLetsTheCutsceneGoOn)
{
    SimpleCutscene& scene = Pausing("Nope");
    TestSupport::LogCapture log;
    scene.Run(Args({}));
    // The same 0.7 s that left the director paused in the test above. Here the failed display
    // resumes it at once, since no dialog will ever close to do so.
    Run(0.7f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "failed DisplayFromFile, forced continue, dialogFile='Nope', dialogKind='Start'"));
    EXPECT_TRUE(director->IsPlaying());
}

// The quests' screen: conversations and their dialog's closing from the conversations, a cutscene that cannot be
// made reported as not started.
TEST_F(QuestScreenOnSceneTest, TheQuestScreenShowsConversationsAndReportsACutsceneThatCannotStart)
{
    std::shared_ptr<Game::Quests::IQuestScreen> screen = Game::Quests::QuestScreenOnScene(nullptr);
    int hidden = 0;
    Engine::Subscription watch = screen->OnConversationDialogHidden().Subscribe([&](const Engine::Unit&) { ++hidden; });
    std::vector<std::string> closed;
    Engine::Subscription closes = screen->OnCloseConversation().Subscribe(
        [&](const Game::Quests::IQuestScreen::Conversation& c) { closed.push_back(c.first + " " + c.second); });
    screen->ShowDialog("Q", "Start");
    EXPECT_TRUE(screen->ConversationsActive());
    EXPECT_THAT(dialog->keys, ElementsAre("Q_conversationStart_entry1"));
    // One closing has to reach both events: the plain one, and the one that names the conversation
    // by its file and kind.
    dialog->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_THAT(closed, ElementsAre("Q Start"));
    EXPECT_FALSE(screen->ConversationsActive());

    Game::Quests::CutscenesController::Scene scene;
    // An already finished load with an empty reference, as if there were no such prefab. Nothing
    // is left to wait for, so the run is complete as soon as it returns.
    scene.instantiate = [](std::string) {
        return Engine::Task<Engine::Ref<Engine::GameObject>>::FromResult(Engine::Ref<Engine::GameObject>());
    };
    Game::Quests::CutscenesController::Singleton().SetScene(std::move(scene));
    TestSupport::LogCapture log;
    bool heard = false;
    Engine::Task<bool> run = screen->RunCutscene("gone", [&](bool) { heard = true; });
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.GetResult());
    // The callback tells of a stop, and a cutscene that never started has none. The false result
    // is the caller's only answer.
    EXPECT_FALSE(heard);
    EXPECT_FALSE(screen->HasRunningCutscene());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Cutscene gone not started: null cutscenePrefab, path='Cutscenes/gone'"));
}

// The template of a quest object's cutscene comes from an asset load, after the start has returned: the stop
// still reaches the caller's callback with everything it holds.
TEST_F(QuestScreenOnSceneTest, ACutsceneMadeAfterALoadStillCallsTheCallerBackAtItsStop)
{
    SimpleCutscene& made = Build(1.0);
    Engine::TaskCompletionSource<Engine::Ref<Engine::GameObject>> loading;
    Game::Quests::CutscenesController::Scene scene;
    // Hands out a task that stays open until the test sets its result, which keeps the start
    // waiting for its template.
    scene.instantiate = [&loading](std::string) { return loading.GetTask(); };
    Game::Quests::CutscenesController::Singleton().SetScene(std::move(scene));
    std::shared_ptr<Game::Quests::IQuestScreen> screen = Game::Quests::QuestScreenOnScene(nullptr);
    std::vector<std::string> heard;
    const auto who = std::make_shared<std::string>("the table");
    // This callback is a temporary of the statement, while its call comes only after the load and
    // the playing. The screen has to keep its own copy, captures included, for the text to arrive.
    Engine::Task<bool> run = screen->RunCutscene(
        "Later", [&heard, who](bool completed) { heard.push_back(*who + (completed ? " ended" : " stopped")); });
    EXPECT_FALSE(run.IsCompleted());
    // Setting the result continues the waiting start within this very call, so the run is complete
    // on the next line without a frame.
    loading.TrySetResult(Engine::Ref<Engine::GameObject>(&made.GetGameObject()));
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.GetResult());
    // Twice the length of the 1 s timeline, so it ends by itself and reports completed.
    Run(2.0f);
    EXPECT_THAT(heard, ElementsAre("the table ended"));
}

} // namespace
