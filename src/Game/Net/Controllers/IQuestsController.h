#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/DesignDocuments/BattleEnemyModel.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class Booster;
class GameDictionary;
class LocalAnswerContext;
class User;

// What the rest of the client asks of the quests controller (subsystem 18): the player's quests at run time,
// the quest givers, the quest requests, and in local mode the local server's quest rules. Reached through
// `GameControllers::Quests()`; until the quests subsystem installs its controller a default stands in that
// logs every call and changes nothing.
class IQuestsController {
public:
    // What one battle's kills gave: the quests whose sub-tasks moved and the quest items found.
    struct KillEnemyResult {
        std::vector<PQuest> Quests;
        std::vector<PQuestItem> QuestItems;
    };
    // The enemy team of a quest battle in a room, or an empty team.
    struct QuestBattleEnemies {
        std::vector<BattleEnemyModel> EnemyTeam;
        std::string Chest;
        int DamageForSimulate = 0;
        int WaveId = 0;
        int WavesCount = 0;
    };

    virtual ~IQuestsController() = default;

    // ---- Definitions and look-ups ----
    // None for a kind without a definition.
    virtual const PQuestInfo* GetQuestInfo(const std::string& questKind) = 0;
    // The player's quests that have a definition, in the controller's order.
    virtual std::vector<PQuest> AllUserQuests() = 0;
    // By kind: the player's giver where there is one, else the design data's.
    virtual std::map<std::string, PQuestGiver> QuestGivers() = 0;
    // None for an empty kind or a kind without a giver.
    virtual std::optional<PQuestGiver> GetGiver(const std::string& kind) = 0;
    // Drops the table of givers so that the next use builds it again.
    virtual void CancelAllGivers() = 0;

    // ---- Applying the quest events ----
    // The quest's new record replaces the old one; the event starts it without waiting.
    virtual Engine::Task<void> StartQuest(PQuest quest) = 0;
    virtual Engine::Task<void> ChangeQuest(PQuest quest) = 0;
    // The prize (may be null) goes to the player; a kind the controller does not hold is an error.
    virtual void CloseQuest(const std::string& questKind, std::shared_ptr<Booster> prize) = 0;
    virtual void OpenQuest(PQuest& quest) = 0;
    virtual void TryShowBarkForQuestGiver(const std::string& giver) = 0;
    virtual void OnStartDungeon() = 0;
    virtual void ShowQuestsChanges() = 0;

    // ---- Sending quest requests ----
    virtual Engine::Task<void> TalkRequest(std::string questGiver) = 0;
    virtual Engine::Task<void> TryStartQuests() = 0;
    virtual Engine::Task<void> FinishConversationRequest(std::string dialogFile, std::string dialogKind) = 0;
    virtual Engine::Task<void> FinishCutsceneRequest(std::string cutscene) = 0;
    virtual Engine::Task<void> FinishTutorialRequest(PTutorialKind tutorialKind) = 0;
    virtual Engine::Task<void> ChangeBarksRequest(std::string questGiver, std::vector<std::string> barks) = 0;
    virtual Engine::Task<void> ChangeQuestGiverRequest(PQuestGiver questGiver) = 0;
    virtual Engine::Task<void> TryStartActionForSubTask(PQuest quest) = 0;

    // ---- Local-mode quest rules: they work on copies and return the copies they changed ----
    // The start events of the quests whose requirements the level meets and that the player neither holds nor
    // has closed. The answer's context builds the closings and the patrol starts that go with them.
    virtual std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext& context, int userLevel) = 0;
    // The start events of the given new quests, in order, with what their starts bring along.
    virtual std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext& context,
                                                              const std::vector<PQuest>& newQuests) = 0;
    // A new quest record for the definition; none when the player holds the quest or has closed it.
    virtual std::optional<PQuest> StartQuest_Local(const PQuestInfo& questInfo) = 0;
    virtual std::vector<PQuest> LevelUp_Local(int newLevel) = 0;
    // Whether the copy changed.
    virtual bool Talk_Local(PQuest& quest, const std::string& questGiver) = 0;
    virtual std::vector<PQuest> OpenQuestSubTasks_Local(const std::string& questGiver, const std::string& questName,
                                                        const std::vector<PQuest>& newQuests) = 0;
    virtual std::vector<PQuest> OnEnterRoom_Local(const std::string& mapKind, const std::string& roomKind) = 0;
    virtual KillEnemyResult KillEnemy_Local(const std::string& roomKind, const std::string& kind,
                                            const std::vector<PQuest>& changedQuests, int count) = 0;
    virtual std::vector<PQuest> FinishBattle_Local(const std::string& roomKind, bool isWin,
                                                   const std::vector<PBattlePetHP>& enemiesHP, int waveId) = 0;
    virtual std::vector<PQuest> FinishCutscene_Local(const std::string& cutscene) = 0;
    virtual std::vector<PQuest> FinishConversation_Local(const std::string& conversationFile,
                                                         const std::string& conversationName) = 0;
    virtual std::vector<PQuest> FinishTutorial_Local(PTutorialKind tutorialKind) = 0;
    virtual std::vector<PQuest> ChangeBarks_Local(const std::string& questGiver,
                                                  const std::vector<std::string>& barks) = 0;
    virtual std::vector<PQuest> ChangeQuestGiver_Local(const PQuestGiver& questGiver) = 0;
    virtual QuestBattleEnemies GetEnemies(const std::string& roomKind) = 0;
    // ---- A battle's reports (a controller without battle rules sends the requests) ----
    // The start of a battle: a start request to the server; for the battle type None nothing leaves the client.
    virtual Engine::Task<void> StartBattle(PBattleArgs battleArgs, std::vector<std::string> petKinds,
                                           std::vector<PBattleEnemy> enemies, std::vector<std::string> onyraCards);
    // The finish of a battle: the server's answer to the finish request (none for the battle type None); a won
    // dungeon wave then counts for the run, a patrol battle's health and energy for the patrol.
    virtual Engine::Task<std::optional<PResponse>> FinishBattle(PBattleArgs battleArgs, PBattleResult result,
                                                                std::vector<PBattlePetHP> playerHP,
                                                                std::vector<PBattlePetHP> enemiesHP,
                                                                std::vector<PBattleOnyraCard> onyraCards, int waveId,
                                                                PBattleStats stats);
    // A simple information window titled "Alert".
    virtual void ShowAlert(const std::string& message) { (void)message; }
    // The quests that count entering, and winning, a dungeon of that kind (without rules of their own: none).
    virtual std::vector<PQuest> EnterInDungeon_Local(const std::string& dungeonKind)
    {
        (void)dungeonKind;
        return {};
    }
    virtual std::vector<PQuest> WinDungeon_Local(const std::string& dungeonKind)
    {
        (void)dungeonKind;
        return {};
    }
    virtual void SetVisitedRoom(const std::string& locationKind, const std::string& roomKind) = 0;
    virtual bool IsVisitedRoom(const std::string& locationKind, const std::string& roomKind) = 0;
    // The player's quest records, each kept when its shape matches its definition, else a fresh record.
    virtual std::vector<PQuest> CheckQuests_Local(const User& user, const GameDictionary& dictionary) = 0;

    // ---- What the map, the room map and the dungeons read of the quests (a controller without them has none) ----
    // The records being processed or waiting for their finisher.
    virtual std::vector<PQuest> ActiveQuests() { return {}; }
    // The sub-tasks of the quest's current task.
    virtual std::vector<PQuestSubTask> GetCurrentSubTasks(const PQuest& quest)
    {
        (void)quest;
        return {};
    }
    // Whether the quests let the player into the location (a controller without quests lets them in anywhere).
    virtual bool IsAwailableLocation(const std::string& locationKind)
    {
        (void)locationKind;
        return true;
    }

    // ---- What the HUD shows of the quests (a controller without them has no quest to show) ----
    // The first active quest whose current sub-tasks or definition take place there; none for an empty kind.
    virtual std::optional<PQuest> GetQuestByLocation(const std::string& locationKind)
    {
        (void)locationKind;
        return std::nullopt;
    }
    // The sprite full name of the quest's small icon.
    virtual std::string SmallIconForQuest(const PQuest& quest)
    {
        (void)quest;
        return {};
    }
    // The first unfinished task.
    virtual int CurrentTaskIndex(const PQuest& quest)
    {
        (void)quest;
        return 0;
    }
    virtual bool SubTaskIsFinished(const PQuestSubTaskProgess& progress, const PQuestSubTask& subTask)
    {
        (void)progress, (void)subTask;
        return false;
    }
    virtual int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress,
                                               const PTypeQuestSubTask& typeSubTask)
    {
        (void)progress, (void)typeSubTask;
        return 0;
    }
    virtual int GetNeedCountSubTaskProgress(const PQuestSubTask& subTask)
    {
        (void)subTask;
        return 1;
    }
    virtual std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress,
                                          const PQuestInfo& questInfo, bool withProgress)
    {
        (void)subTask, (void)progress, (void)questInfo, (void)withProgress;
        return {};
    }
    // An active quest waits to be handed in to its giver.
    virtual bool HasCompleteQuest() { return false; }

    // ---- What the room map shows of the quests (a controller without them: none; the active quests and their
    // current sub-tasks are the map's reads above) ----
    // Every sub-task of the quest only completes it for show.
    virtual bool IsFakeQuest(const PQuest& quest)
    {
        (void)quest;
        return false;
    }
    virtual std::optional<PQuest> GetGuestWithNeedTalk(const std::string& characterKind)
    {
        (void)characterKind;
        return std::nullopt;
    }
    virtual std::optional<PQuest> GetQuestsForQuestGiver(const std::string& questGiverKind)
    {
        (void)questGiverKind;
        return std::nullopt;
    }
    virtual std::optional<PQuest> GetQuestsForQuestFinisher(const std::string& questGiverKind)
    {
        (void)questGiverKind;
        return std::nullopt;
    }
    virtual const PQuestInfo* GetNotStartedQuestForQuestGiver(const std::string& questGiverKind)
    {
        (void)questGiverKind;
        return nullptr;
    }
    // Whether an active quest still leads into the location (a controller without quests: none does).
    virtual bool IsVisibleLocationForQuest(const std::string& locationKind)
    {
        (void)locationKind;
        return false;
    }
    // Raised with the kind of each quest that closes; none: never.
    virtual Engine::Observable<std::string> OnQuestClose() { return {}; }
    // Raised when the player's quests change; none: never.
    virtual Engine::Observable<Engine::Unit> OnQuestsChanged() { return {}; }

    // ---- What the quests dialog reads (a controller without them: every chapter done, nothing to follow) ----
    // The share of the chapter's main quests closed, in whole percent; 100 for a chapter without any.
    virtual int GetChapterProgress(int chapter)
    {
        (void)chapter;
        return 100;
    }
    // The definitions that become startable at the player's level once the quest is done, in design order.
    virtual std::vector<PQuestInfo> NextQuest(const std::string& kind)
    {
        (void)kind;
        return {};
    }
};

} // namespace Game
