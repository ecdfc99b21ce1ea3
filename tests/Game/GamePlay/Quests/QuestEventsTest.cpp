/*
 * Drives the quests controller's event side against a recording screen instead of a real one. The
 * fixture installs a new controller for each test, and Attach gives it the screen and a request
 * sender that stores the name of each request and answers with an empty response. Tests hold a
 * player, call the controller or push values into the screen's streams, then compare what was
 * shown and sent and which quest records the model holds. The screen and the list of sent names
 * live through a whole test, so tests with several phases clear them or compare with a count taken
 * earlier.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/GamePlay/Quests/QuestScreen.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "QuestFixture.h"
#include "Support/LogCapture.h"

namespace {

using namespace Game;
using Game::Quests::IQuestScreen;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::LogCapture;
using TestSupport::QuestsTest;

// Records what the quest events show; the tests drive its streams and answers.
class RecordingScreen final : public IQuestScreen {
public:
    void ShowDialog(const std::string& file, const std::string& name) override { dialogs.emplace_back(file, name); }
    bool ConversationsActive() override { return conversationsActive; }
    Engine::Observable<Conversation> OnShowConversation() override { return shown.AsObservable(); }
    Engine::Observable<Conversation> OnCloseConversation() override { return closed.AsObservable(); }
    Engine::Observable<Engine::Unit> OnConversationDialogHidden() override { return dialogHidden.AsObservable(); }
    bool HasRunningCutscene() override { return false; }
    // Keeps the stop callback for the test to call and returns a task that stays open until the
    // test sets a result on cutsceneStart. A result set beforehand lets the caller go straight on;
    // without one the caller waits inside the cutscene.
    Engine::Task<bool> RunCutscene(std::string cutscene, std::function<void(bool)> onStopped) override
    {
        cutscenes.push_back(std::move(cutscene));
        stop = std::move(onStopped);
        return cutsceneStart.GetTask();
    }
    void HideOverlay() override { ++hides; }
    void BlockTouches() override { ++blocks; }
    bool HasDisplayedDialogs() override { return dialogShown; }
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override { return refreshed.AsObservable(); }
    void TryOpenUserBooster() override { ++boosterTries; }
    void TryShowLevelup() override { ++levelupTries; }
    void ShowAlert(const std::string& title, const std::string& message) override
    {
        alerts.emplace_back(title, message);
    }
    bool IsRoomMapLoaded() override { return roomMapLoaded; }
    Engine::Observable<std::string> OnEnterInRoom() override { return roomEntered.AsObservable(); }
    void RefreshVisibleArrows() override {}
    bool IsBattleRunning() override { return false; }
    bool WaitAutoExit() override { return false; }
    bool ShowBark(const std::string& giver, const std::string& key, float height, float seconds) override
    {
        // A giver outside the room leaves no entry in barks, so the caller learns of the miss from
        // the false result alone.
        if (!giverInRoom) return false;
        // std::to_string prints a float with six decimals, so a height of 2 is recorded as
        // "2.000000".
        barks.push_back(giver + "|" + key + "|" + std::to_string(height) + "|" + std::to_string(seconds));
        return true;
    }
    void PlayQuestsButtonAnimation() override { ++animations; }

    std::vector<Conversation> dialogs;
    std::vector<std::string> cutscenes;
    std::vector<Conversation> alerts;
    std::vector<std::string> barks;
    // Set by RunCutscene, so it may be called only after a cutscene was asked for; an empty
    // std::function throws when called. True stands for a cutscene played to its end, false for
    // one broken off.
    std::function<void(bool)> stop;
    // Holds the answer to whether a cutscene started. It takes one result, so a test that runs a
    // second cutscene with another answer assigns a new source first.
    Engine::TaskCompletionSource<bool> cutsceneStart;
    Engine::Subject<Conversation> shown, closed;
    Engine::Subject<Engine::Unit> dialogHidden, refreshed;
    Engine::Subject<std::string> roomEntered;
    // The defaults describe an idle screen with its room loaded and the giver in view, so a test
    // changes just the condition it is about.
    bool conversationsActive = false, dialogShown = false, roomMapLoaded = true, giverInRoom = true;
    int hides = 0, blocks = 0, boosterTries = 0, levelupTries = 0, animations = 0;
};

// Adds the screen and the request log to the quest design of QuestsTest. A test that replaces the
// controller must call Attach again, since the screen and the sender belong to the controller they
// were set on.
class QuestEventsTest : public QuestsTest {
protected:
    void SetUp() override
    {
        QuestsTest::SetUp();
        // The base SetUp must come first, because it creates the controller that Attach works on.
        Attach();
    }
    // Shows the controller's events on the recording screen and records its requests.
    void Attach()
    {
        quests->SetScreen(screen);
        quests->SetRequestSender([this](std::shared_ptr<IRequest> request) -> Engine::Task<PResponse> {
            // Stores the name of the case set in the request's "Data" oneof, so tests can check
            // kinds and order without comparing whole messages.
            sent.push_back(Protocol::CaseName(request->ProtoRequest(), "Data"));
            co_return PResponse{};
        });
    }
    // The kinds of the records the player holds, in the model's order.
    std::vector<std::string> ModelKinds() const
    {
        std::vector<std::string> kinds;
        for (const PQuest& quest : UserHolder::User()->Quests()) kinds.push_back(quest.kind());
        return kinds;
    }
    // Takes the task by value, so a started task kept in a variable has to be moved in. Asking for
    // the result also brings a failure of the task into the test, which FailsNaming depends on.
    static void Run(Engine::Task<void> task) { task.GetResult(); }

    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::vector<std::string> sent;
};

using Dialog = IQuestScreen::Conversation;

// q_rooms has an empty giver, so there is nobody to fetch it from: the record arrives as
// NeedGoToQuestGiver and is held as Processed right after the start.
TEST_F(QuestEventsTest, AQuestWithoutGiverOpensOnItsStartShowsItsStartAndAsksForFurtherStarts)
{
    HoldPlayer({});
    Run(quests->StartQuest(Record("q_rooms", PQuestState_NeedGoToQuestGiver)));
    ASSERT_TRUE(quests->GetQuest("q_rooms"));
    EXPECT_EQ(quests->GetQuest("q_rooms")->state(), PQuestState_Processed);
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("q_rooms", "Start")));
    EXPECT_EQ(screen->animations, 1);
    EXPECT_TRUE(UserHolder::User()->HasNewInQuests());
    EXPECT_THAT(sent, ElementsAre("LocalStartNewQuestsRequest"));
}

// q_fake waits for ch_bob, so its start shows nothing. The later change to Processed stands for
// the talk with him. The first task has the conversation c_hello and the cutscene cs_gate, yet the
// change brings up just the start dialog.
TEST_F(QuestEventsTest, AQuestWithAGiverIsOnlyStoredAndItsTalkShowsTheStartWithoutClientActions)
{
    HoldPlayer({});
    Run(quests->StartQuest(Record("q_fake", PQuestState_NeedGoToQuestGiver)));
    EXPECT_THAT(ModelKinds(), ElementsAre("q_fake"));
    EXPECT_THAT(screen->dialogs, IsEmpty());
    EXPECT_EQ(screen->animations, 0);

    Run(quests->ChangeQuest(Record("q_fake", PQuestState_Processed)));
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("q_fake", "Start")));
    EXPECT_THAT(screen->cutscenes, IsEmpty());
}

// The count of 1 completes the talk in task 0 and makes the kill task current. The count of 3 in
// task 1 then meets the need for three en_wolf, and the change to ReturnToQuestGiver brings the
// single button animation.
TEST_F(QuestEventsTest, ATalkQueuesTheTalkAndTheNextTaskIsAnnouncedOnlyWhenTheQuestIsDone)
{
    PQuest quest = Record("q_talk");
    HoldPlayer({quest});
    SetCount(quest, 0, 0, 1);
    Run(quests->ChangeQuest(quest));
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("q_talk", "Talk")));
    // The next task does not ask to be shown.
    EXPECT_EQ(screen->animations, 0);

    SetCount(quest, 1, 0, 3);
    quest.set_state(PQuestState_ReturnToQuestGiver);
    Run(quests->ChangeQuest(quest));
    EXPECT_EQ(screen->animations, 1);
    EXPECT_EQ(quests->GetQuest("q_talk")->state(), PQuestState_ReturnToQuestGiver);
}

// A displayed dialog holds announcements back. Two changes pile up behind it, the first
// ShowQuestsChanges after it is gone plays one animation for both, and the second finds nothing
// left to announce.
TEST_F(QuestEventsTest, ChangesWaitForTheScreenAndAreAnnouncedOnceTogether)
{
    HoldPlayer({Record("q_talk", PQuestState_Processed)});
    screen->dialogShown = true;
    Run(quests->StartQuest(Record("q_rooms")));
    PQuest done = Record("q_talk", PQuestState_ReturnToQuestGiver);
    SetCount(done, 0, 0, 1);
    SetCount(done, 1, 0, 3);
    Run(quests->ChangeQuest(done));
    EXPECT_EQ(screen->animations, 0);
    screen->dialogShown = false;
    quests->ShowQuestsChanges();
    quests->ShowQuestsChanges();
    EXPECT_EQ(screen->animations, 1);
}

// Two different cases: q_later has no definition and is still stored, with a warning and no
// dialog, while q_talk has a definition but is not held, so changing or closing it fails with its
// kind in the message and leaves both the held and the closed list as they were.
TEST_F(QuestEventsTest, EventsForKindsWithoutDefinitionOrNotHeldChangeNoTable)
{
    HoldPlayer({Record("q_rooms")});
    LogCapture log;
    PQuest unknown;
    unknown.set_kind("q_later");
    Run(quests->StartQuest(unknown));
    EXPECT_THAT(ModelKinds(), ElementsAre("q_rooms", "q_later"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "q_later"));
    EXPECT_THAT(screen->dialogs, IsEmpty());

    EXPECT_TRUE(TestSupport::FailsNaming([&] { Run(quests->ChangeQuest(Record("q_talk"))); }, "q_talk"));
    EXPECT_TRUE(TestSupport::FailsNaming([&] { quests->CloseQuest("q_talk", nullptr); }, "q_talk"));
    EXPECT_THAT(ModelKinds(), ElementsAre("q_rooms", "q_later"));
    EXPECT_THAT(UserHolder::User()->ClosedQuests(), IsEmpty());
}

TEST_F(QuestEventsTest, AClosingWithAPrizeRunsTheFollowUpNowAndAgainOnTheHide)
{
    PGameDictionary data = designData;
    // Index 0 is q_talk, the first definition the fixture adds. The prize must be in the
    // dictionary before the close, since it decides whether the booster and level-up follow-up
    // runs.
    data.mutable_quests(0)->set_prize("bx_wood");
    InstallDesignData(data);
    HoldPlayer({Record("q_talk", PQuestState_ReturnToQuestGiver), Record("q_rooms")});
    std::vector<std::string> closedKinds;
    auto watch = quests->OnQuestClose().Subscribe([&](const std::string& kind) { closedKinds.push_back(kind); });

    // The close moves the kind from the held to the closed list, shows the closing dialog and
    // tries booster and level-up once, all before the conversation dialog is hidden.
    quests->CloseQuest("q_talk", nullptr);
    EXPECT_THAT(ModelKinds(), ElementsAre("q_rooms"));
    EXPECT_THAT(UserHolder::User()->ClosedQuests(), ElementsAre("q_talk"));
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("q_talk", "Close")));
    EXPECT_EQ(screen->boosterTries, 1);
    EXPECT_EQ(screen->levelupTries, 1);
    EXPECT_THAT(closedKinds, ElementsAre("q_talk"));
    EXPECT_THAT(sent, ElementsAre("LocalStartNewQuestsRequest"));

    // The first hide runs the follow-up a second time, taking both counters from 1 to 2. The
    // second hide must add nothing, which shows that a close waits for a single hide.
    screen->dialogHidden.OnNext({});
    screen->dialogHidden.OnNext({});
    EXPECT_EQ(screen->boosterTries, 2);
    EXPECT_EQ(screen->levelupTries, 2);

    // Without a prize only the announcement follows the hide.
    const int before = screen->animations;
    // q_rooms has no prize, so the animation count stays put until the hide and the booster count
    // remains 2 to the end.
    quests->CloseQuest("q_rooms", nullptr);
    EXPECT_EQ(screen->animations, before);
    screen->dialogHidden.OnNext({});
    EXPECT_EQ(screen->animations, before + 1);
    EXPECT_EQ(screen->boosterTries, 2);
}

TEST_F(QuestEventsTest, AClosingForAKindClosedAlreadyShowsItAgainWithoutListingItTwice)
{
    // Closed only, and held as well as closed.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // The screen is shared by both passes, so the dialog of the first would otherwise be
        // counted in the second.
        screen->dialogs.clear();
        HoldPlayer(held ? std::vector<PQuest>{Record("q_talk", PQuestState_ReturnToQuestGiver)} : std::vector<PQuest>{},
                   {"q_talk"});
        quests->CloseQuest("q_talk", nullptr);
        EXPECT_THAT(UserHolder::User()->ClosedQuests(), ElementsAre("q_talk"));
        EXPECT_THAT(ModelKinds(), IsEmpty());
        EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("q_talk", "Close")));
    }
}

// Task 0 of q_fake is current, so its conversation and its cutscene are played although the quest
// still waits for its giver. The conversation names no file, hence the empty first part of the
// recorded dialog.
TEST_F(QuestEventsTest, InitReplaysTheClientActionsOfEveryCurrentTask)
{
    HoldPlayer({Record("q_fake", PQuestState_NeedGoToQuestGiver)});
    // Set before Init, because Init waits for the cutscene's start and Run asks for Init's result
    // at once.
    screen->cutsceneStart.TrySetResult(true);
    Run(quests->Init());
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("", "c_hello")));
    EXPECT_THAT(screen->cutscenes, ElementsAre("cs_gate"));
    // Init finishes when the cutscene has started, not when it has stopped, so the cutscene still
    // counts as running and touches have been blocked once.
    EXPECT_TRUE(quests->CutsceneRunning());
    EXPECT_EQ(screen->blocks, 1);

    // Reports a cutscene played to its end. That clears the running state and sends
    // FinishPlayCutsceneRequest; the request before it came from Init.
    screen->stop(true);
    EXPECT_FALSE(quests->CutsceneRunning());
    EXPECT_THAT(sent, ElementsAre("LocalStartNewQuestsRequest", "FinishPlayCutsceneRequest"));
}

// Both ways of not finishing must end alike: no running cutscene, one HideOverlay and no request,
// so the server is not told that an unseen cutscene was finished.
TEST_F(QuestEventsTest, AQuestCutsceneThatNeverStartsOrStopsUnfinishedUnblocksAndReportsNothing)
{
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        sent.clear();
        // A source that already has its result cannot take another, so each pass needs a new one
        // before the controller asks for the task.
        screen->cutsceneStart = {};
        HoldPlayer({Record("q_fake", PQuestState_NeedGoToQuestGiver)});
        // The count grows across both passes, so each checks for an increase of one rather than a
        // fixed number.
        const int hides = screen->hides;
        screen->cutsceneStart.TrySetResult(started);
        Run(quests->TryStartActionForSubTask(*quests->GetQuest("q_fake")));
        // The callback matters only after a real start. When the start itself is refused nobody
        // calls it, and the controller has to clean up from the false result.
        if (started) screen->stop(false);
        EXPECT_FALSE(quests->CutsceneRunning());
        EXPECT_EQ(screen->hides, hides + 1);
        EXPECT_THAT(sent, IsEmpty());
    }
}

// The cutscene counts as running while it still waits for a room, although the screen has not been
// asked to play it. Entering loc1room1 starts it; entering loc1room2 must not start it again.
TEST_F(QuestEventsTest, ACutsceneAskedForWhileTheRoomMapLoadsRunsOnceOnTheFirstRoom)
{
    HoldPlayer({Record("q_fake", PQuestState_NeedGoToQuestGiver)});
    screen->roomMapLoaded = false;
    screen->cutsceneStart.TrySetResult(true);
    Run(quests->TryStartActionForSubTask(*quests->GetQuest("q_fake")));
    EXPECT_THAT(screen->cutscenes, IsEmpty());
    EXPECT_TRUE(quests->CutsceneRunning());
    screen->roomEntered.OnNext("loc1room1");
    screen->roomEntered.OnNext("loc1room2");
    EXPECT_THAT(screen->cutscenes, ElementsAre("cs_gate"));
}

// Init suspends in the first quest's cutscene, which lets the test change the held quests in the
// middle of the walk. The walk has to cope with a kind that has since gone and must not pick up
// one that was added.
TEST_F(QuestEventsTest, InitWalksTheKindsHeldWhenItStarted)
{
    HoldPlayer({Record("q_fake", PQuestState_NeedGoToQuestGiver), Record("q_talk", PQuestState_NeedGoToQuestGiver),
                Record("q_rooms")});
    // The walk waits in q_fake's cutscene while events come in.
    auto init = quests->Init();
    // Takes away a quest the walk has not reached yet, so looking it up later finds nothing.
    UserHolder::User()->RemoveQuest(Record("q_talk"));
    Run(quests->StartQuest(Record("q_items", PQuestState_NeedGoToQuestGiver)));
    // Completes the start the walk is waiting for. It must come after both model changes,
    // otherwise the walk would be over before they happen.
    screen->cutsceneStart.TrySetResult(true);
    Run(std::move(init));
    // q_rooms's task has no client action; q_items, stored meanwhile, is not walked, q_talk is skipped.
    EXPECT_THAT(screen->cutscenes, ElementsAre("cs_gate"));
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("", "c_hello")));
}

// A subscription left over from the first Init would answer the same event twice, so one closed
// conversation must give exactly one request.
TEST_F(QuestEventsTest, ClearAndASecondInitLeaveOneOfEachSubscription)
{
    HoldPlayer({Record("q_talk", PQuestState_ReturnToQuestGiver)});
    Run(quests->Init());
    Run(quests->Init());
    sent.clear();
    screen->closed.OnNext({"q_talk", "Close"});
    EXPECT_THAT(sent, ElementsAre("FinishShowConversationRequest"));

    // A close waiting for the conversation dialog ends with the rest.
    quests->CloseQuest("q_talk", nullptr);
    // Clear has to end the permanent subscriptions as well as the one the close has just opened
    // for the next hide. The three events pushed afterwards must change neither the animation
    // count nor the sent list.
    quests->Clear();
    const int animations = screen->animations;
    sent.clear();
    screen->dialogHidden.OnNext({});
    screen->closed.OnNext({"q_talk", "Close"});
    screen->refreshed.OnNext({});
    EXPECT_EQ(screen->animations, animations);
    EXPECT_THAT(sent, IsEmpty());

    // So does a cutscene waiting for a room.
    HoldPlayer({Record("q_fake", PQuestState_NeedGoToQuestGiver)});
    // With the map not loaded the cutscene waits for OnEnterInRoom, so Clear is called while that
    // wait is still open.
    screen->roomMapLoaded = false;
    Run(quests->TryStartActionForSubTask(*quests->GetQuest("q_fake")));
    quests->Clear();
    screen->roomEntered.OnNext("loc1room1");
    EXPECT_THAT(screen->cutscenes, IsEmpty());
}

// After ClearAll and the reset the old controller must no longer react to the screen, which the
// test itself keeps alive. One request per event from the next controller shows that nothing of
// the old one is left listening.
TEST_F(QuestEventsTest, TheControllerASoftRestartDropsWatchesNothingAndTheNextOneStartsAnew)
{
    HoldPlayer({});
    Run(quests->Init());
    ObjectSingletonsContainer::ClearAll();
    // The fixture has its own shared pointer, which would keep the controller alive after the
    // container let go of it.
    quests.reset();
    sent.clear();
    screen->closed.OnNext({"q_talk", "Close"});
    EXPECT_THAT(sent, IsEmpty());

    quests = Quests::QuestsController::Install();
    // The new controller knows neither the screen nor the sender, so both must be set before Init.
    Attach();
    HoldPlayer({});
    Run(quests->Init());
    screen->closed.OnNext({"q_talk", "Close"});
    EXPECT_THAT(sent, ElementsAre("LocalStartNewQuestsRequest", "FinishShowConversationRequest"));
}

TEST_F(QuestEventsTest, ADungeonStartShowsTheDungeonConversationsOfTheActiveQuests)
{
    PGameDictionary data = designData;
    PQuestInfo* rooms = nullptr;
    // Looks the definition up by kind, so the test does not depend on its index. The pointer leads
    // into data, so the actions added below are part of what is installed afterwards.
    for (PQuestInfo& info : *data.mutable_quests())
        if (info.kind() == "q_rooms") rooms = &info;
    ASSERT_NE(rooms, nullptr);
    // Adds two conversations to one quest that differ in their trigger. Only c_cave belongs to the
    // dungeon start, so c_start must not show up.
    for (const auto& [trigger, file] : {std::pair{PTriggerAction_OnStartDungeonClient, "c_cave"},
                                        std::pair{PTriggerAction_OnStartQuest, "c_start"}}) {
        PQuestAction* action = rooms->add_actions();
        action->set_triggeraction(trigger);
        action->mutable_typeaction()->mutable_showconversatoinaction()->set_conversationfile(file);
        action->mutable_typeaction()->mutable_showconversatoinaction()->set_conversationname("c_name");
    }
    InstallDesignData(data);
    HoldPlayer({Record("q_rooms"), Record("q_talk")});
    // q_talk is held too but has no actions, so it adds no dialog.
    quests->OnStartDungeon();
    EXPECT_THAT(screen->dialogs, ElementsAre(Dialog("c_cave", "c_name")));
}

// The bark key is built from the giver's kind, as in ch_jess and ch_jess_quest_bark; the two
// numbers are the height and the seconds. A giver the screen cannot find leads to a warning
// instead of a failure.
TEST_F(QuestEventsTest, TheBarkShowsOverTheGiverAndAMissingViewIsAWarning)
{
    HoldPlayer({});
    quests->TryShowBarkForQuestGiver("ch_jess");
    ASSERT_EQ(screen->barks.size(), 1U);
    EXPECT_EQ(screen->barks[0], "ch_jess|ch_jess_quest_bark|2.000000|2.000000");

    screen->giverInRoom = false;
    LogCapture log;
    quests->TryShowBarkForQuestGiver("ch_bob");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Not found view for ch_bob"));
}

// The caller passes just the message and the controller supplies the title. Alerts are recorded as
// the same pair type as dialogs, here title and message.
TEST_F(QuestEventsTest, AnAlertIsTitledAlert)
{
    quests->ShowAlert("The door is closed");
    EXPECT_THAT(screen->alerts, ElementsAre(Dialog("Alert", "The door is closed")));
}

TEST(QuestScreenStandInTest, ItsCutsceneReportsNotStarted)
{
    LogCapture log;
    auto task = Game::Quests::QuestScreenStandIn()->RunCutscene("cs_gate", nullptr);
    EXPECT_FALSE(task.GetResult());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no cutscenes yet: Run(cs_gate): not started"));
}

} // namespace
