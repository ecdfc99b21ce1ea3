#pragma once

#include <string>

#include "game_proto.quests.pb.h"

// How far the player's quest records have come against their definitions. Pure rules over the messages: they
// keep no state and change only the record they are handed. A record indexes its progress by the task and
// sub-task places of its definition; a place that either side lacks is an IndexOutOfRangeException naming the
// index, the record and the definition.
namespace Game::Quests::QuestProgress {

// The client performs these sub-tasks itself (conversations, cutscenes, tutorials, barks, giver changes).
bool IsFakeSubtask(const PQuestSubTask& subTask);
// Every sub-task of every task is one the client performs; true also without any sub-task.
bool IsFakeQuest(const PQuestInfo& questInfo);

int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress, const PTypeQuestSubTask& typeSubTask);
int GetNeedCountSubTaskProgress(const PQuestSubTask& subTask);
bool SubTaskIsFinished(const PQuestSubTaskProgess& progress, const PQuestSubTask& subTask);
// The battles won in that room, 0 when none were counted there.
int CountWinForSubTask(const PQuestSubTaskProgess& progress, const std::string& roomKind);

// Every progress entry of the task at `index` is finished (the record's entries decide how many); a task
// progress without entries is finished.
bool TaskIsFinished(const PQuest& quest, const PQuestInfo& questInfo, int index);
// The first unfinished task; the last one when all are finished, -1 for a record without task progress.
int CurrentTaskIndex(const PQuest& quest, const PQuestInfo& questInfo);
// With every task finished the record goes to its finisher, or closes when the definition names none.
void CheckFinishQuest(PQuest& quest, const PQuestInfo& questInfo);

bool QuestIsActive(const PQuest& quest);
bool NeedReturnToQuestGiver(const PQuest& quest);
bool CanTalkWithGiver(const PQuest& quest);

} // namespace Game::Quests::QuestProgress
