/*
 * Answers quest questions and forwards quest actions through one controller object. Reads go to
 * `tables` and come back mostly as copies, progress tests go to `QuestProgress` with the
 * definition looked up here, and most `_Local` calls go to `rules`. Calls that return a task go to
 * `requests`, and map questions go to `locations`. Adding a quest, saving and announcing are
 * separate steps: `AddQuest` touches only the model, `QuestsChanged` saves and then notifies, and
 * `DispatchCloseQuest` only notifies.
 */
#include "Game/GamePlay/Quests/QuestsController.h"

#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

// Each call makes a new controller with its own tables and event streams, so subscriptions to an
// earlier one do not carry over.
std::shared_ptr<QuestsController> QuestsController::Install()
{
    auto controller = std::make_shared<QuestsController>();
    GameControllers::SetQuests(controller);
    return controller;
}

const PQuestInfo* QuestsController::GetQuestInfo(const std::string& questKind)
{
    return tables.GetQuestInfo(questKind);
}

// `tables` gives pointers into the player model; the copies let the caller keep the list while the
// model changes.
std::vector<PQuest> QuestsController::AllUserQuests()
{
    std::vector<PQuest> quests;
    for (const PQuest* quest : tables.UserQuests()) quests.push_back(*quest);
    return quests;
}

std::map<std::string, PQuestGiver> QuestsController::QuestGivers()
{
    return tables.AllGivers();
}

// Turns the table's null into an empty optional and copies the giver, so the result survives
// `CancelAllGivers`.
std::optional<PQuestGiver> QuestsController::GetGiver(const std::string& kind)
{
    const PQuestGiver* giver = tables.GetGiver(kind);
    return giver ? std::optional<PQuestGiver>(*giver) : std::nullopt;
}

void QuestsController::CancelAllGivers()
{
    tables.CancelAllGivers();
}

std::optional<PQuest> QuestsController::GetQuest(const std::string& questKind)
{
    const PQuest* quest = tables.GetQuest(questKind);
    return quest ? std::optional<PQuest>(*quest) : std::nullopt;
}

// Runs over the quests in the model's order and stops at the first hit, so of two matching quests
// the earlier one wins. Quests without a definition do not reach `test`, which is why the tests
// below can call `DefinitionOf` without meeting its exception. The template is defined in this
// source file, so only code here can instantiate it.
template <class TTest>
std::optional<PQuest> QuestsController::FirstUserQuest(TTest test)
{
    for (const PQuest* quest : tables.UserQuests())
        if (test(*quest)) return *quest;
    return std::nullopt;
}

std::vector<PQuest> QuestsController::ActiveQuests()
{
    std::vector<PQuest> quests;
    for (const PQuest* quest : tables.UserQuests())
        if (QuestProgress::QuestIsActive(*quest)) quests.push_back(*quest);
    return quests;
}

int QuestsController::UserLevel() const
{
    const User* user = UserHolder::User();
    return user ? user->Level() : 0;
}

bool QuestsController::QuestIsClosed(const std::string& questKind)
{
    return tables.QuestIsClosed(questKind);
}

bool QuestsController::IsActiveQuest(const std::string& questKind)
{
    const PQuest* held = tables.GetQuest(questKind);
    return held && QuestProgress::QuestIsActive(*held);
}

bool QuestsController::HasCompleteQuest()
{
    return FirstUserQuest([](const PQuest& quest) { return QuestProgress::NeedReturnToQuestGiver(quest); }).has_value();
}

bool QuestsController::IsFakeQuest(const PQuest& quest)
{
    return QuestProgress::IsFakeQuest(DefinitionOf(quest));
}

// Takes the first match in dictionary order from the definitions alone, without consulting the
// player's records; null when no definition names the giver.
const PQuestInfo* QuestsController::GetNotStartedQuestForQuestGiver(const std::string& questGiverKind)
{
    for (const PQuestInfo* info : tables.AllQuests())
        if (info->questgiver() == questGiverKind) return info;
    return nullptr;
}

// Matches on `questgiver` in either of two states, whereas `GetQuestsForQuestFinisher` matches on
// `questfinisher` and asks `NeedReturnToQuestGiver`. A quest given by A and finished by B is
// therefore looked up here under A and there under B.
std::optional<PQuest> QuestsController::GetQuestsForQuestGiver(const std::string& questGiverKind)
{
    return FirstUserQuest([&](const PQuest& quest) {
        const bool waiting = quest.state() == PQuestState_NeedGoToQuestGiver || quest.state() == PQuestState_Processed;
        return waiting && DefinitionOf(quest).questgiver() == questGiverKind;
    });
}

std::optional<PQuest> QuestsController::GetQuestsForQuestFinisher(const std::string& questGiverKind)
{
    return FirstUserQuest([&](const PQuest& quest) {
        return QuestProgress::NeedReturnToQuestGiver(quest) && DefinitionOf(quest).questfinisher() == questGiverKind;
    });
}

// Only the current task is searched, so a talk that belongs to a later task does not count yet.
std::optional<PQuest> QuestsController::GetGuestWithNeedTalk(const std::string& characterKind)
{
    return FirstUserQuest([&](const PQuest& quest) {
        if (!QuestProgress::QuestIsActive(quest)) return false;
        // A progress entry without a count reads as 0 through the protobuf defaults, so a talk not
        // yet recorded matches; with a count of 1 it no longer does.
        for (const auto& [subTask, progress] : GetProgressCurrentTask(quest)) {
            const PTypeQuestSubTask& type = subTask.typesubtask();
            if (type.has_talkwithcharactersubtask() &&
                type.talkwithcharactersubtask().characterkind() == characterKind &&
                progress.progress().progresscount().count() == 0)
                return true;
        }
        return false;
    });
}

// Serves the methods that cannot work without a definition: where `GetQuestInfo` gives null, this
// throws. The reference leads into the held dictionary, so use it within the call and do not store
// it.
const PQuestInfo& QuestsController::DefinitionOf(const PQuest& quest)
{
    const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
    if (!info) throw KeyNotFoundException("Not found questInfo, kind='" + quest.kind() + "'");
    return *info;
}

int QuestsController::CurrentTaskIndex(const PQuest& quest)
{
    return QuestProgress::CurrentTaskIndex(quest, DefinitionOf(quest));
}

bool QuestsController::TaskIsFinished(const PQuest& quest, int index)
{
    return QuestProgress::TaskIsFinished(quest, DefinitionOf(quest), index);
}

void QuestsController::CheckFinishQuest(PQuest& quest)
{
    QuestProgress::CheckFinishQuest(quest, DefinitionOf(quest));
}

// Pairs each sub-task of the current task with its progress entry by position. Both are copied, so
// changing a pair does not change the quest.
std::vector<std::pair<PQuestSubTask, PQuestSubTaskProgess>>
QuestsController::GetProgressCurrentTask(const PQuest& quest)
{
    const PQuestInfo& info = DefinitionOf(quest);
    const int index = QuestProgress::CurrentTaskIndex(quest, info);
    // The index was checked against both sides by the finished test.
    const auto& subTasks = info.tasksqueue(index).subtasks();
    const auto& entries = quest.tasksprogress(index).subtasksprogess();
    std::vector<std::pair<PQuestSubTask, PQuestSubTaskProgess>> current;
    // Stops at the shorter side: with three sub-tasks and two entries only two pairs come back,
    // whereas `GetCurrentSubTasks` gives all three.
    for (int j = 0; j < subTasks.size() && j < entries.size(); ++j)
        current.emplace_back(subTasks.Get(j), entries.Get(j));
    return current;
}

std::vector<PQuestSubTask> QuestsController::GetCurrentSubTasks(const PQuest& quest)
{
    const PQuestInfo& info = DefinitionOf(quest);
    const int index = QuestProgress::CurrentTaskIndex(quest, info);
    const auto& subTasks = info.tasksqueue(index).subtasks();
    return {subTasks.begin(), subTasks.end()};
}

bool QuestsController::SubTaskIsFinished(const PQuestSubTaskProgess& progress, const PQuestSubTask& subTask)
{
    return QuestProgress::SubTaskIsFinished(progress, subTask);
}

int QuestsController::GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress,
                                                     const PTypeQuestSubTask& typeSubTask)
{
    return QuestProgress::GetCurrentCountSubTaskProgress(progress, typeSubTask);
}

int QuestsController::GetNeedCountSubTaskProgress(const PQuestSubTask& subTask)
{
    return QuestProgress::GetNeedCountSubTaskProgress(subTask);
}

// The checks come before the insertion, so a refused quest leaves the player's list untouched. The
// method itself neither saves nor notifies; one `QuestsChanged` afterwards does both, however many
// quests were added.
void QuestsController::AddQuest(const PQuest& quest)
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("Quest " + quest.kind() + " has no player to join");
    // Called only for its exception: a quest without a definition would sit in the model but not
    // be found by `GetQuest`.
    DefinitionOf(quest);
    for (const PQuest& held : user->Quests())
        if (held.kind() == quest.kind()) throw ArgumentException("Quest " + quest.kind() + " also exist in user");
    user->AddQuest(quest);
}

// The save call comes first, so subscribers run after it, and an exception from `Save` keeps the
// event from going out.
void QuestsController::QuestsChanged()
{
    LocalServerData::Save();
    questsChangesEvent.OnNext(Engine::Unit{});
}

// Sends the kind only; the record is neither closed nor removed here, so that has to happen
// elsewhere.
void QuestsController::DispatchCloseQuest(const std::string& questKind)
{
    questCloseEvent.OnNext(questKind);
}

Engine::Observable<Engine::Unit> QuestsController::OnQuestsChanged()
{
    return questsChangesEvent.AsObservable();
}

Engine::Observable<std::string> QuestsController::OnQuestClose()
{
    return questCloseEvent.AsObservable();
}

} // namespace Game::Quests

namespace Game::Quests {

// Runs the starting rule first and then turns its quests into events. When the quests have been
// started already, use the other overload, or the rule would run a second time.
std::vector<PProtoEventArgs> QuestsController::GetStartQuestsEvents(LocalAnswerContext& context, int userLevel)
{
    return startEvents.Build(context, StartQuests_Local(userLevel));
}

std::vector<PProtoEventArgs> QuestsController::GetStartQuestsEvents(LocalAnswerContext& context,
                                                                    const std::vector<PQuest>& newQuests)
{
    return startEvents.Build(context, newQuests);
}

std::optional<PQuest> QuestsController::StartQuest_Local(const PQuestInfo& questInfo)
{
    return rules.StartQuest(questInfo);
}

std::vector<PQuest> QuestsController::StartQuests_Local(std::optional<int> userLevel)
{
    return rules.StartQuests(userLevel);
}

std::vector<PQuest> QuestsController::LevelUp_Local(int newLevel)
{
    return rules.LevelUp(newLevel);
}

bool QuestsController::Talk_Local(PQuest& quest, const std::string& questGiver)
{
    return rules.Talk(quest, questGiver);
}

// `QuestStartEvents::Build` asks the same rule, passing its merged copies ahead of the new quests.
std::vector<PQuest> QuestsController::OpenQuestSubTasks_Local(const std::string& questGiver,
                                                              const std::string& questName,
                                                              const std::vector<PQuest>& newQuests)
{
    return rules.OpenQuestSubTasks(questGiver, questName, newQuests);
}

// Like the other rule calls that return quests, this only hands the list back: it does not itself
// save or notify.
std::vector<PQuest> QuestsController::OnEnterRoom_Local(const std::string& mapKind, const std::string& roomKind)
{
    return rules.OnEnterRoom(mapKind, roomKind);
}

IQuestsController::KillEnemyResult QuestsController::KillEnemy_Local(const std::string& roomKind,
                                                                     const std::string& kind,
                                                                     const std::vector<PQuest>& changedQuests,
                                                                     int count)
{
    return rules.KillEnemy(roomKind, kind, changedQuests, count);
}

std::vector<PQuest> QuestsController::FinishBattle_Local(const std::string& roomKind, bool isWin,
                                                         const std::vector<PBattlePetHP>& enemiesHP, int waveId)
{
    return rules.FinishBattle(roomKind, isWin, enemiesHP, waveId);
}

std::vector<PQuest> QuestsController::FinishCutscene_Local(const std::string& cutscene)
{
    return rules.FinishCutscene(cutscene);
}

std::vector<PQuest> QuestsController::FinishConversation_Local(const std::string& conversationFile,
                                                               const std::string& conversationName)
{
    return rules.FinishConversation(conversationFile, conversationName);
}

std::vector<PQuest> QuestsController::FinishTutorial_Local(PTutorialKind tutorialKind)
{
    return rules.FinishTutorial(tutorialKind);
}

// The rule gets only the giver, so the barks stay out of it; `ChangeBarksRequest` does pass them
// on.
std::vector<PQuest> QuestsController::ChangeBarks_Local(const std::string& questGiver, const std::vector<std::string>&)
{
    return rules.ChangeBarks(questGiver);
}

std::vector<PQuest> QuestsController::ChangeQuestGiver_Local(const PQuestGiver& questGiver)
{
    return rules.ChangeQuestGiver(questGiver);
}

std::vector<PQuest> QuestsController::EnterInDungeon_Local(const std::string& dungeonKind)
{
    return rules.EnterInDungeon(dungeonKind);
}

std::vector<PQuest> QuestsController::WinDungeon_Local(const std::string& dungeonKind)
{
    return rules.WinDungeon(dungeonKind);
}

std::vector<std::string> QuestsController::GetCurrentLocations()
{
    return rules.GetCurrentLocations();
}

// The static rule gets the player and dictionary as arguments instead of this controller's
// `tables`, so the call does not depend on the controller's own state.
std::vector<PQuest> QuestsController::CheckQuests_Local(const User& user, const GameDictionary& dictionary)
{
    return QuestLocalRules::CheckQuests(user, dictionary);
}

} // namespace Game::Quests

namespace Game::Quests {

// No coroutine itself: it returns the task made by `requests`. The name arrives by value and is
// moved on, so the caller's string is not referenced; the other requests with strings do the same.
Engine::Task<void> QuestsController::TalkRequest(std::string questGiver)
{
    return requests.Talk(std::move(questGiver));
}

Engine::Task<void> QuestsController::TryStartQuests()
{
    return requests.TryStartQuests();
}

Engine::Task<void> QuestsController::FinishConversationRequest(std::string dialogFile, std::string dialogKind)
{
    return requests.FinishConversation(std::move(dialogFile), std::move(dialogKind));
}

Engine::Task<void> QuestsController::FinishCutsceneRequest(std::string cutscene)
{
    return requests.FinishCutscene(std::move(cutscene));
}

Engine::Task<void> QuestsController::FinishTutorialRequest(PTutorialKind tutorialKind)
{
    return requests.FinishTutorial(tutorialKind);
}

Engine::Task<void> QuestsController::ChangeBarksRequest(std::string questGiver, std::vector<std::string> barks)
{
    return requests.ChangeBarks(std::move(questGiver), std::move(barks));
}

Engine::Task<void> QuestsController::ChangeQuestGiverRequest(PQuestGiver questGiver)
{
    return requests.ChangeQuestGiver(std::move(questGiver));
}

} // namespace Game::Quests

namespace Game::Quests {

bool QuestsController::IsVisibleLocationForQuest(const std::string& locationKind)
{
    return locations.IsVisibleLocationForQuest(locationKind);
}

bool QuestsController::IsAwailableLocation(const std::string& locationKind)
{
    return locations.IsAwailableLocation(locationKind);
}

std::optional<PQuest> QuestsController::GetQuestByLocation(const std::string& locationKind)
{
    return locations.GetQuestByLocation(locationKind);
}

std::vector<std::string> QuestsController::QuestTaskLocations(const std::string& questKind, int index)
{
    return locations.QuestTaskLocations(questKind, index);
}

bool QuestsController::IsVisitedRoom(const std::string& locationKind, const std::string& roomKind)
{
    return locations.IsVisitedRoom(locationKind, roomKind);
}

// The controller adds nothing to the write: it makes no save and raises no `OnQuestsChanged` of
// its own.
void QuestsController::SetVisitedRoom(const std::string& locationKind, const std::string& roomKind)
{
    locations.SetVisitedRoom(locationKind, roomKind);
}

std::pair<std::string, std::string> QuestsController::GetLocationForPlayQuests()
{
    return locations.GetLocationForPlayQuests();
}

} // namespace Game::Quests
