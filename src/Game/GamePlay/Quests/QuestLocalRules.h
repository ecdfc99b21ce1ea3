#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Controllers/IQuestsController.h"
#include "game_proto.pb.h"

namespace Game {

class GameDictionary;
class User;

namespace Quests {

class QuestTables;

// The quest rules of local mode: how each game action advances the current task of the active quests, when
// a quest starts and when it is finished. They never change the model: each works on copies of the stored
// records and returns the copies it changed, which travel in the answer's quest events. A record in
// `changedQuests` (or `newQuests`) stands in for the stored record of its kind, so that later rules of one
// answer start from the copies earlier rules changed.
class QuestLocalRules {
public:
    explicit QuestLocalRules(QuestTables& tables) : tables(tables) {}

    // Every match counts as a change, also when the value was already set.
    std::vector<PQuest> OnEnterRoom(const std::string& mapKind, const std::string& roomKind);
    std::vector<PQuest> EnterInDungeon(const std::string& dungeonKind);
    std::vector<PQuest> WinDungeon(const std::string& dungeonKind);
    std::vector<PQuest> LevelUp(int newLevel);
    std::vector<PQuest> FinishCutscene(const std::string& cutscene);
    std::vector<PQuest> FinishTutorial(PTutorialKind tutorialKind);
    std::vector<PQuest> FinishConversation(const std::string& conversationFile, const std::string& conversationName);
    std::vector<PQuest> ChangeBarks(const std::string& questGiver);
    std::vector<PQuest> ChangeQuestGiver(const PQuestGiver& questGiver);

    // One kill (or `count` kills) of an enemy kind in a room; a get-item draws once per kill. A count of 0 or
    // less does nothing.
    IQuestsController::KillEnemyResult KillEnemy(const std::string& roomKind, const std::string& kind,
                                                 const std::vector<PQuest>& changedQuests, int count);
    // Keeps the enemies' health of the room's wave (0 on a win); the win of the last wave counts a win for the
    // room and cleans it.
    std::vector<PQuest> FinishBattle(const std::string& roomKind, bool isWin,
                                     const std::vector<PBattlePetHP>& enemiesHP, int waveId,
                                     const std::vector<PQuest>& changedQuests = {});
    // Whether the copy changed: taken from its giver, a talk counted, or handed in to its finisher.
    bool Talk(PQuest& quest, const std::string& questGiver);
    // Completes the get-quest sub-tasks waiting for `questName`.
    std::vector<PQuest> OpenQuestSubTasks(const std::string& questGiver, const std::string& questName,
                                          const std::vector<PQuest>& newQuests);

    // The locations the active quests use, each once in the order first met.
    std::vector<std::string> GetCurrentLocations();
    // The level and the previous quests allow it and none of its locations is in use; then its locations join.
    bool CheckRequirement(const PQuestInfo& questInfo, std::optional<int> userLevel,
                          std::vector<std::string>& locations);
    // None when the player holds the quest or has closed it.
    std::optional<PQuest> StartQuest(const PQuestInfo& questInfo);
    std::vector<PQuest> StartQuests(std::optional<int> userLevel);

    // The stored records, each kept when its shape fits its definition (or it has none), else a fresh record.
    static std::vector<PQuest> CheckQuests(const User& user, const GameDictionary& dictionary);

private:
    // The copies of the active records (a changed copy in place of its stored record), with their definitions.
    struct Working {
        PQuest copy;
        const PQuestInfo* info;
    };
    std::vector<Working> ActiveCopies(const std::vector<PQuest>& changedQuests);
    // The active records as `ActiveCopies` takes them, not copied.
    struct Source {
        const PQuest* quest;
        const PQuestInfo* info;
    };
    std::vector<Source> ActiveSources(const std::vector<PQuest>& changedQuests);
    // Calls `change(subTask, progress)` for each sub-task of each active copy's current task; a copy that
    // matched joins the result after the end check. `relevant(subTask)` holds for every sub-task the change can
    // match: a quest none of whose current sub-tasks is relevant is not copied.
    template <class TChange, class TRelevant = bool (*)(const PQuestSubTask&)>
    std::vector<PQuest> CountingWalk(
        TChange change, const std::vector<PQuest>& changedQuests = {},
        TRelevant relevant = [](const PQuestSubTask&) { return true; });
    // A sub-task's location: its giver's for a talk, else its own, else the definition's.
    std::string LocationOf(const PQuestSubTask& subTask, const PQuestInfo& questInfo);
    std::vector<std::string> LocationsOf(const PQuestInfo& questInfo);

    QuestTables& tables;
};

} // namespace Quests
} // namespace Game
