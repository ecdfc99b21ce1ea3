/*
 * Turns changes of the player's quests into what the screen shows: dialogs, cutscenes, barks and
 * the animation of the quests button. StartQuest, ChangeQuest and CloseQuest update the user's
 * records and start the matching reactions, while Init subscribes to the screen and replays the
 * current actions of the quests already held. News for the button gathers in three lists until
 * ShowQuestsChanges finds the screen free, which is why many methods end by calling it. The flag
 * isRunQuestCutscene, set by ShowCutscene and cleared by OnStoppedCutscene, ties touch blocking to
 * the cutscene's life.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/Disposable.h"
#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("QuestsController");
    return instance;
}

// The conversations of a quest's own dialog file.
constexpr const char* StartDialog = "Start";
constexpr const char* CloseDialog = "Close";
constexpr const char* TalkDialog = "Talk";

constexpr float BarkHeight = 2.0f;
constexpr float BarkSeconds = 2.0f;

// For steps that cannot go on without a player. ShowQuestsChanges asks UserHolder directly
// instead, because it can do without one.
User& CurrentUser()
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("The quest events have no player");
    return *user;
}

// Progress that the record does not contain counts as 0 talks, so a first talk is noticed even
// when the old record had no entry for it.
int TalkCount(const PQuest& quest, int t, int j)
{
    if (t >= quest.tasksprogress_size() || j >= quest.tasksprogress(t).subtasksprogess_size()) return 0;
    return quest.tasksprogress(t).subtasksprogess(j).progress().progresscount().count();
}

} // namespace

void QuestsController::SetScreen(std::shared_ptr<IQuestScreen> newScreen)
{
    screen = newScreen ? std::move(newScreen) : QuestScreenStandIn();
}

void QuestsController::Clear()
{
    disposables.Clear();
    closeSubscriptions.Clear();
    cutsceneSubscription.Dispose();
}

Engine::Task<void> QuestsController::Init()
{
    // Without this, a second Init would handle every screen event twice.
    Clear();
    TryStartQuests().Forget();
    disposables.Add(screen->OnCloseConversation().Subscribe(
        [this](const IQuestScreen::Conversation& conversation) { CheckCloseConversation(conversation); }));
    disposables.Add(screen->OnShowConversation().Subscribe([this](const IQuestScreen::Conversation&) {
        // A conversation during a cutscene needs touches, so the overlay goes away;
        // CheckCloseConversation blocks them again once no conversation is left.
        if (CutsceneRunning()) screen->HideOverlay();
    }));
    // The walk goes over the kinds held now: a record stored meanwhile does not join, a removed one is skipped.
    std::vector<std::string> kinds;
    for (const PQuest* quest : tables.UserQuests()) kinds.push_back(quest->kind());
    for (const std::string& kind : kinds) {
        const PQuest* held = tables.GetQuest(kind);
        if (!held) continue;
        // The record is passed by value, so the coroutine works on its own copy even if the stored
        // one changes while it is suspended.
        co_await TryStartActionForSubTask(*held);
    }
    // Subscribed last, so dialogs refreshed during the walk above do not reach OnDialogsRefreshed.
    disposables.Add(screen->OnDialogsRefreshed().Subscribe([this](const Engine::Unit&) { OnDialogsRefreshed(); }));
}

void QuestsController::OnDialogsRefreshed()
{
    ShowQuestsChanges();
    if (screen->HasDisplayedDialogs()) {
        if (!GameControllers::Tutorial().IsRun()) screen->HideOverlay();
    } else if (CutsceneRunning()) {
        screen->BlockTouches();
    }
}

// The flag covers the time when a quest cutscene is still waiting for the room map and the screen
// does not run it yet.
bool QuestsController::CutsceneRunning()
{
    return screen->HasRunningCutscene() || isRunQuestCutscene;
}

void QuestsController::ShowAlert(const std::string& message)
{
    screen->ShowAlert("Alert", message);
}

// A quest without a giver is opened at once and its first actions start before the Start dialog.
// One with a giver keeps the state it came with, and shows the dialog here only if that state is
// already Processed.
Engine::Task<void> QuestsController::StartQuest(PQuest quest)
{
    const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
    if (!info) {
        // Kept for a later design that knows the kind; nothing of it can be shown now.
        logger().LogWarning("Quest " + quest.kind() + " has no definition: stored unseen");
        CurrentUser().AddQuest(quest);
        QuestsChanged();
        co_return;
    }
    AddQuest(quest);
    if (info->questgiver().empty()) {
        OpenQuest(quest);
        GameControllers::Tutorial().RunUpgradeTutorial().Forget();
        GameControllers::Tutorial().RunGoToLocationFormQuest().Forget();
        co_await TryStartActionForSubTask(quest);
    }
    // OpenQuest changes this local copy through its reference parameter, so a quest opened above
    // passes the test too.
    if (quest.state() == PQuestState_Processed) {
        CurrentUser().SetHasNewInQuests(true);
        screen->ShowDialog(quest.kind(), StartDialog);
        // Must be listed before ShowQuestsChanges, which reads the lists. If the dialog just shown
        // holds the announcement back, the entry waits for a later call.
        startedQuestsForBubles.push_back(quest);
        ShowQuestsChanges();
        TryStartQuests().Forget();
    }
    QuestsChanged();
}

void QuestsController::OpenQuest(PQuest& quest)
{
    quest.set_state(PQuestState_Processed);
    // Opening is a change of the stored record too.
    if (tables.GetQuest(quest.kind())) CurrentUser().ReplaceQuest(quest);
}

// Compares the held record with the new one and reacts to the differences. Dialogs come first,
// then the new record is stored, and only then do the actions of a new task start, so they run
// with the change already in place.
Engine::Task<void> QuestsController::ChangeQuest(PQuest quest)
{
    const PQuest* held = tables.GetQuest(quest.kind());
    if (!held) throw KeyNotFoundException("Quest " + quest.kind() + " is not held: its progress is dropped");
    // A copy, because ReplaceQuest below changes the stored record that held points to.
    const PQuest old = *held;
    const PQuestInfo& info = DefinitionOf(quest);
    const int oldIndex = CurrentTaskIndex(old);
    const int newIndex = CurrentTaskIndex(quest);
    if (old.state() == PQuestState_NeedGoToQuestGiver && quest.state() == PQuestState_Processed)
        screen->ShowDialog(quest.kind(), StartDialog);
    // All tasks are checked, not only the current one, since the talk may have finished its task
    // and moved the index on. Only the step from 0 shows the dialog: 0 to 1 does, 1 to 2 does not.
    for (int t = 0; t < info.tasksqueue_size(); ++t) {
        const auto& subTasks = info.tasksqueue(t).subtasks();
        for (int j = 0; j < subTasks.size(); ++j)
            if (subTasks.Get(j).typesubtask().has_talkwithcharactersubtask() && TalkCount(old, t, j) == 0 &&
                TalkCount(quest, t, j) >= 1)
                screen->ShowDialog(quest.kind(), TalkDialog);
    }
    if (old.state() == PQuestState_Processed && quest.state() == PQuestState_ReturnToQuestGiver) OnFinishQuest(quest);
    CurrentUser().ReplaceQuest(quest);
    if (oldIndex != newIndex) co_await ChangedTask(quest);
    QuestsChanged();
}

Engine::Task<void> QuestsController::ChangedTask(PQuest quest)
{
    changedQuestsForBubbles.push_back(quest);
    co_await TryStartActionForSubTask(quest);
    ShowQuestsChanges();
}

// Starts the client side of each current sub-task, in order; types not listed here need nothing at
// this point. Only a cutscene holds up the sub-tasks behind it, while the requests run on their
// own. The quest is taken by value so that it survives the suspension.
Engine::Task<void> QuestsController::TryStartActionForSubTask(PQuest quest)
{
    for (const PQuestSubTask& subTask : GetCurrentSubTasks(quest)) {
        const PTypeQuestSubTask& type = subTask.typesubtask();
        if (type.has_showconversationsubtask()) {
            screen->ShowDialog(type.showconversationsubtask().conversationfile(),
                               type.showconversationsubtask().conversationname());
        } else if (type.has_playcutscenesubtask()) {
            std::string cutscene = type.playcutscenesubtask().cutsenename();
            co_await ShowCutscene(std::move(cutscene));
        } else if (type.has_playtutorial()) {
            GameControllers::Tutorial().TryStartTutorial(type.playtutorial().tutorialkind());
        } else if (type.has_changebarks()) {
            const auto& barks = type.changebarks().barks();
            ChangeBarksRequest(type.changebarks().questgiver(), {barks.begin(), barks.end()}).Forget();
        } else if (type.has_changequestgiver()) {
            ChangeQuestGiverRequest(type.changequestgiver().newquestgiver()).Forget();
        }
    }
}

// Blocks touches and runs the cutscene now, or at the next room entry if the room map is not
// loaded; in that case the caller does not wait for it. A cutscene still waiting is replaced by
// the newer one.
Engine::Task<void> QuestsController::ShowCutscene(std::string cutscene)
{
    cutsceneSubscription.Dispose();
    if (!screen->HasDisplayedDialogs()) screen->BlockTouches();
    // Set before the run starts, so dialogs and announcements already treat the cutscene as
    // running.
    isRunQuestCutscene = true;
    if (screen->IsRoomMapLoaded()) {
        co_await RunQuestCutscene(std::move(cutscene));
        co_return;
    }
    // The handler keeps its own copy of the name, as this coroutine has ended by the time a room
    // is entered.
    cutsceneSubscription = screen->OnEnterInRoom().Subscribe(
        [this, cutscene](const std::string&) { RunQuestCutscene(cutscene).Forget(); });
}

Engine::Task<void> QuestsController::RunQuestCutscene(std::string cutscene)
{
    // Ends the wait for a room, so the next entry does not start the cutscene again. The name is a
    // by-value parameter because the handler that supplied it may be released here.
    cutsceneSubscription.Dispose();
    std::function<void(bool)> onStopped = [this, name = cutscene](bool completed) {
        OnStoppedCutscene(completed, name);
    };
    Engine::Task<bool> run = screen->RunCutscene(cutscene, std::move(onStopped));
    const bool started = co_await run;
    // A cutscene that never starts never stops: touches would stay blocked for good.
    if (!started) OnStoppedCutscene(false, cutscene);
    screen->RefreshVisibleArrows();
}

// The flag is cleared first, since ShowQuestsChanges holds back while a cutscene counts as
// running. A cutscene that did not complete only gives touches back: no finish request is sent.
void QuestsController::OnStoppedCutscene(bool completed, const std::string& cutscene)
{
    isRunQuestCutscene = false;
    screen->HideOverlay();
    if (!completed) return;
    screen->RefreshVisibleArrows();
    FinishCutsceneRequest(cutscene).Forget();
    ShowQuestsChanges();
}

void QuestsController::CheckCloseConversation(const IQuestScreen::Conversation& conversation)
{
    FinishConversationRequest(conversation.first, conversation.second).Forget();
    if (!screen->ConversationsActive() && CutsceneRunning()) screen->BlockTouches();
}

// Accepts a quest that is held, listed as closed, or both. One that is only listed gets a bare
// record with just its kind, which is enough for the dialog and the prize lookup.
void QuestsController::CloseQuest(const std::string& questKind, std::shared_ptr<Booster> prize)
{
    User& user = CurrentUser();
    const PQuest* held = tables.GetQuest(questKind);
    const auto& closed = user.ClosedQuests();
    const bool listed = std::find(closed.begin(), closed.end(), questKind) != closed.end();
    if (!held && !listed) throw KeyNotFoundException("Quest " + questKind + " is neither held nor closed");
    PQuest record;
    record.set_kind(questKind);
    if (held) {
        // Copied before the removal, after which held must not be used.
        record = *held;
        user.RemoveQuest(record);
    }
    // A repeated closing still shows and pays, but the kind is listed once.
    if (!listed) user.AddToCloseQuest(questKind);
    // The prize has to be with the user before OnCloseQuest, which may open the user's booster
    // straight away.
    if (prize) user.AddBooster(prize);
    OnCloseQuest(record);
    QuestsChanged();
}

void QuestsController::OnCloseQuest(const PQuest& quest)
{
    screen->ShowDialog(quest.kind(), CloseDialog);
    const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
    const bool withPrize = info && !info->prize().empty();
    // Captures the quest by value because it can run long after this method has returned.
    auto followUp = [this, quest, withPrize] {
        if (withPrize) {
            screen->TryOpenUserBooster();
            screen->TryShowLevelup();
        }
        OnFinishQuest(quest);
    };
    // Without a prize, the follow-up waits for the closing conversation to hide.
    if (withPrize) followUp();
    // The handler needs its own subscription to end it after the first event, hence the shared
    // holder that exists before Subscribe returns.
    auto once = std::make_shared<Engine::Subscription>();
    *once = screen->OnConversationDialogHidden().Subscribe([followUp, once](const Engine::Unit&) {
        // The follow-up runs before Dispose, which may release the handler together with what it
        // captured.
        followUp();
        once->Dispose();
    });
    // Lets Clear end the wait when the conversation never hides.
    closeSubscriptions.Add(Engine::Disposable::Create([once] { once->Dispose(); }));
    TryStartQuests().Forget();
    DispatchCloseQuest(quest.kind());
}

void QuestsController::OnFinishQuest(const PQuest& quest)
{
    finishQuestsForBubbles.push_back(quest);
    ShowQuestsChanges();
}

// Announces the gathered news once, then forgets it. While a dialog, booster, cutscene, battle or
// pending exit occupies the screen, it returns with the lists intact, so a later call, such as the
// one from OnDialogsRefreshed, can still announce them. A running tutorial drops the news instead
// of delaying it.
void QuestsController::ShowQuestsChanges()
{
    auto clearLists = [this] {
        finishQuestsForBubbles.clear();
        changedQuestsForBubbles.clear();
        startedQuestsForBubles.clear();
    };
    if (GameControllers::Tutorial().IsRun()) {
        clearLists();
        return;
    }
    const User* user = UserHolder::User();
    if (screen->HasDisplayedDialogs() || screen->ConversationsActive() ||
        (user && user->GetFirstBoosterOrDefault(false)) || CutsceneRunning() || screen->WaitAutoExit() ||
        screen->IsBattleRunning())
        return;
    // Finished and started quests always count as news. A changed quest counts only if its now
    // current task asks for it through showchangetask.
    bool announce = !finishQuestsForBubbles.empty() || !startedQuestsForBubles.empty();
    for (const PQuest& quest : changedQuestsForBubbles) {
        const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
        if (!info) continue;
        const int index = QuestProgress::CurrentTaskIndex(quest, *info);
        // The index can equal the number of tasks, when no current task is left to look up.
        if (index < info->tasksqueue_size() && info->tasksqueue(index).showchangetask()) announce = true;
    }
    if (announce) screen->PlayQuestsButtonAnimation();
    clearLists();
}

// A giver without a view on screen is only logged; the bark is not kept for later.
void QuestsController::TryShowBarkForQuestGiver(const std::string& giver)
{
    const std::string bark = CurrentUser().GetBarkForQuestGiver(giver);
    if (!screen->ShowBark(giver, bark, BarkHeight, BarkSeconds)) logger().LogWarning("Not found view for " + giver);
}

// Shows the conversation of every action tied to the client's dungeon start, over all active
// quests, so several may be requested in one go.
void QuestsController::OnStartDungeon()
{
    for (const PQuest& quest : ActiveQuests())
        for (const PQuestAction& action : DefinitionOf(quest).actions())
            if (action.triggeraction() == PTriggerAction_OnStartDungeonClient &&
                action.typeaction().has_showconversatoinaction())
                screen->ShowDialog(action.typeaction().showconversatoinaction().conversationfile(),
                                   action.typeaction().showconversatoinaction().conversationname());
}

} // namespace Game::Quests
