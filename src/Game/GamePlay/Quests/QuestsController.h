#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/GamePlay/Quests/QuestEnemies.h"
#include "Game/GamePlay/Quests/QuestLocalRules.h"
#include "Game/GamePlay/Quests/QuestLocations.h"
#include "Game/GamePlay/Quests/QuestRequests.h"
#include "Game/GamePlay/Quests/QuestScreen.h"
#include "Game/GamePlay/Quests/QuestStartEvents.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/GamePlay/Quests/QuestTexts.h"
#include "Game/Net/Controllers/IQuestsController.h"

namespace Game::Quests {

// The one place where the client keeps the player's quests: it answers from the definition, record and giver
// tables what is active, which task is current, how far a sub-task has come and which quest a giver offers or
// takes back, and it carries the quest events. Records it hands out are copies; the model is changed only
// through `AddQuest` and the quest events.
//
// What the quest events show goes to the quest screen (`IQuestScreen`).
class QuestsController final : public IQuestsController {
public:
    // Makes the controller and puts it behind `GameControllers::Quests()`.
    static std::shared_ptr<QuestsController> Install();

    // ---- Tables and look-ups ----
    const PQuestInfo* GetQuestInfo(const std::string& questKind) override;
    std::vector<PQuest> AllUserQuests() override;
    std::map<std::string, PQuestGiver> QuestGivers() override;
    std::optional<PQuestGiver> GetGiver(const std::string& kind) override;
    void CancelAllGivers() override;

    // The player's record of the kind, copied; none when not held or without definition.
    std::optional<PQuest> GetQuest(const std::string& questKind);
    // The records being processed or waiting for their finisher, in table order.
    std::vector<PQuest> ActiveQuests() override;
    int UserLevel() const;
    // The kind is among the closed quests, or its record is held closed (between its progress and close events).
    bool QuestIsClosed(const std::string& questKind);
    bool QuestIsFinished(const std::string& questKind) { return QuestIsClosed(questKind); }
    bool IsActiveQuest(const std::string& questKind);
    bool HasCompleteQuest() override;
    bool IsFakeQuest(const PQuest& quest) override;
    // The first definition the giver offers, whatever the player holds or has closed.
    const PQuestInfo* GetNotStartedQuestForQuestGiver(const std::string& questGiverKind) override;
    // The first record waiting for, or being done for, that giver.
    std::optional<PQuest> GetQuestsForQuestGiver(const std::string& questGiverKind) override;
    // The first record waiting to be handed in to that finisher.
    std::optional<PQuest> GetQuestsForQuestFinisher(const std::string& questGiverKind) override;
    // The first active record whose current task waits for a talk with that character.
    std::optional<PQuest> GetGuestWithNeedTalk(const std::string& characterKind) override;

    // ---- Progress (a record without definition is a KeyNotFoundException naming its kind) ----
    int CurrentTaskIndex(const PQuest& quest) override;
    bool TaskIsFinished(const PQuest& quest, int index);
    void CheckFinishQuest(PQuest& quest);
    // The sub-tasks of the current task, each with its progress entry.
    std::vector<std::pair<PQuestSubTask, PQuestSubTaskProgess>> GetProgressCurrentTask(const PQuest& quest);
    std::vector<PQuestSubTask> GetCurrentSubTasks(const PQuest& quest) override;
    bool SubTaskIsFinished(const PQuestSubTaskProgess& progress, const PQuestSubTask& subTask) override;
    int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress,
                                       const PTypeQuestSubTask& typeSubTask) override;
    int GetNeedCountSubTaskProgress(const PQuestSubTask& subTask) override;

    // ---- Changes and events ----
    // Adds a new record to the model; a kind held already ("Quest <kind> also exist in user") or without
    // definition is refused before anything changes.
    void AddQuest(const PQuest& quest);
    // Writes the local save, then tells the listeners (the save is written also when nobody listens).
    void QuestsChanged();
    void DispatchCloseQuest(const std::string& questKind);
    Engine::Observable<Engine::Unit> OnQuestsChanged() override;
    Engine::Observable<std::string> OnQuestClose() override;

    // ---- Quest requests ----
    Engine::Task<void> TalkRequest(std::string questGiver) override;
    Engine::Task<void> TryStartQuests() override;
    Engine::Task<void> FinishConversationRequest(std::string dialogFile, std::string dialogKind) override;
    Engine::Task<void> FinishCutsceneRequest(std::string cutscene) override;
    Engine::Task<void> FinishTutorialRequest(PTutorialKind tutorialKind) override;
    Engine::Task<void> ChangeBarksRequest(std::string questGiver, std::vector<std::string> barks) override;
    Engine::Task<void> ChangeQuestGiverRequest(PQuestGiver questGiver) override;
    // Replaces the request sender (the game server by default).
    void SetRequestSender(QuestRequests::Sender sender) { requests.SetSender(std::move(sender)); }

    // ---- Local-mode quest rules: copies in, changed copies out ----
    std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext& context, int userLevel) override;
    std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext& context,
                                                      const std::vector<PQuest>& newQuests) override;
    std::optional<PQuest> StartQuest_Local(const PQuestInfo& questInfo) override;
    std::vector<PQuest> StartQuests_Local(std::optional<int> userLevel);
    std::vector<PQuest> LevelUp_Local(int newLevel) override;
    bool Talk_Local(PQuest& quest, const std::string& questGiver) override;
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string& questGiver, const std::string& questName,
                                                const std::vector<PQuest>& newQuests) override;
    std::vector<PQuest> OnEnterRoom_Local(const std::string& mapKind, const std::string& roomKind) override;
    KillEnemyResult KillEnemy_Local(const std::string& roomKind, const std::string& kind,
                                    const std::vector<PQuest>& changedQuests, int count) override;
    std::vector<PQuest> FinishBattle_Local(const std::string& roomKind, bool isWin,
                                           const std::vector<PBattlePetHP>& enemiesHP, int waveId) override;
    std::vector<PQuest> FinishCutscene_Local(const std::string& cutscene) override;
    std::vector<PQuest> FinishConversation_Local(const std::string& conversationFile,
                                                 const std::string& conversationName) override;
    std::vector<PQuest> FinishTutorial_Local(PTutorialKind tutorialKind) override;
    std::vector<PQuest> ChangeBarks_Local(const std::string& questGiver,
                                          const std::vector<std::string>& barks) override;
    std::vector<PQuest> ChangeQuestGiver_Local(const PQuestGiver& questGiver) override;
    std::vector<PQuest> EnterInDungeon_Local(const std::string& dungeonKind) override;
    std::vector<PQuest> WinDungeon_Local(const std::string& dungeonKind) override;
    std::vector<std::string> GetCurrentLocations();
    std::vector<PQuest> CheckQuests_Local(const User& user, const GameDictionary& dictionary) override;
    QuestBattleEnemies GetEnemies(const std::string& roomKind) override { return enemies.GetEnemies(roomKind); }
    static QuestBattleEnemies EnemyTeamForSubtask(const std::string& roomKind, const PQuestSubTask& subTask,
                                                  const PQuestTaskHPEnemies* hpEnemies, int countWin)
    {
        return QuestEnemies::EnemyTeamForSubtask(roomKind, subTask, hpEnemies, countWin);
    }

    // ---- Locations ----
    bool IsVisibleLocationForQuest(const std::string& locationKind) override;
    bool IsAwailableLocation(const std::string& locationKind) override;
    std::optional<PQuest> GetQuestByLocation(const std::string& locationKind) override;
    std::vector<std::string> QuestTaskLocations(const std::string& questKind, int index);
    bool IsVisitedRoom(const std::string& locationKind, const std::string& roomKind) override;
    void SetVisitedRoom(const std::string& locationKind, const std::string& roomKind) override;
    std::pair<std::string, std::string> GetLocationForPlayQuests();

    // ---- Quest events and client actions ----
    // Drops the subscriptions of an earlier start, then replays the client actions of the stored quests and
    // watches the conversations and the dialogs.
    Engine::Task<void> Init();
    // Ends every subscription: start-up's, each close's wait for the conversation dialog, a waiting cutscene.
    void Clear();
    // Replaces what the events show on screen (the stand-in by default).
    void SetScreen(std::shared_ptr<IQuestScreen> newScreen);
    IQuestScreen& Screen() const { return *screen; }
    void ShowAlert(const std::string& message) override;
    bool CutsceneRunning();
    Engine::Task<void> StartQuest(PQuest quest) override;
    Engine::Task<void> ChangeQuest(PQuest quest) override;
    void CloseQuest(const std::string& questKind, std::shared_ptr<Booster> prize) override;
    void OpenQuest(PQuest& quest) override;
    void TryShowBarkForQuestGiver(const std::string& giver) override;
    void OnStartDungeon() override;
    void ShowQuestsChanges() override;
    Engine::Task<void> TryStartActionForSubTask(PQuest quest) override;

    // ---- Texts and icons ----
    std::string SmallIconForQuest(const PQuest& quest) override { return texts.SmallIconForQuest(quest); }
    std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress,
                                  const PQuestInfo& questInfo, bool withProgress) override
    {
        return texts.GetTextForSubTask(subTask, progress, questInfo, withProgress);
    }
    static std::string IconForQuestItems(const std::string& itemKind)
    {
        return QuestTexts::IconForQuestItems(itemKind);
    }
    std::vector<std::pair<std::string, int>> GetQuestItems() { return texts.GetQuestItems(); }
    int GetChapterProgress(int chapter) override { return texts.GetChapterProgress(chapter); }
    std::vector<PQuestInfo> NextQuest(const std::string& kind) override { return texts.NextQuest(kind, UserLevel()); }

private:
    const PQuestInfo& DefinitionOf(const PQuest& quest);
    template <class TTest>
    std::optional<PQuest> FirstUserQuest(TTest test);

    QuestTables tables;
    QuestLocalRules rules{tables};
    QuestStartEvents startEvents{tables, rules};
    QuestRequests requests{tables};
    QuestLocations locations{tables};
    QuestTexts texts{tables};
    QuestEnemies enemies{tables, rules};
    Engine::Subject<Engine::Unit> questsChangesEvent;
    Engine::Subject<std::string> questCloseEvent;

    Engine::Task<void> ChangedTask(PQuest quest);
    Engine::Task<void> ShowCutscene(std::string cutscene);
    Engine::Task<void> RunQuestCutscene(std::string cutscene);
    void OnStoppedCutscene(bool completed, const std::string& cutscene);
    void OnCloseQuest(const PQuest& quest);
    void OnFinishQuest(const PQuest& quest);
    void CheckCloseConversation(const IQuestScreen::Conversation& conversation);
    void OnDialogsRefreshed();

    std::shared_ptr<IQuestScreen> screen = QuestScreenStandIn();
    std::vector<PQuest> finishQuestsForBubbles;
    std::vector<PQuest> changedQuestsForBubbles;
    std::vector<PQuest> startedQuestsForBubles;
    bool isRunQuestCutscene = false;
    // At most the one cutscene waiting for the next room.
    Engine::Subscription cutsceneSubscription;
    Engine::CompositeDisposable disposables;
    // Each close waits for the next hiding of the conversation dialog.
    Engine::CompositeDisposable closeSubscriptions;
};

} // namespace Game::Quests
