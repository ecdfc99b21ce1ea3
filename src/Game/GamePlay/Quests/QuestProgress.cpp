/*
 * Compares the counters of a quest record with the amounts its definition asks for. The rules
 * build on each other: a sub-task is finished when its current count reaches the needed one, a
 * task when its progress entries are, and the current task is the first that is not.
 * CheckFinishQuest is the only function here that writes, and it changes nothing but the state.
 * Callers advance the counters first and call it afterwards, since it judges the record as it then
 * stands.
 */
#include "Game/GamePlay/Quests/QuestProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests::QuestProgress {

namespace {

// Entries set to false stay in the map without counting, so the map's size would give too much.
int TrueFlags(const PQuestSubTaskProgess& progress)
{
    const auto& flags = progress.progress().boolmap().boolmap();
    return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](const auto& entry) { return entry.second; }));
}

// The text is chosen at run time, so it must pass through fmt::runtime instead of the compile-time
// format check. Both messages number their places, 0 for the index, 1 for the record and 2 for the
// definition, which fixes the argument order here.
[[noreturn]] void MissingPlace(const char* text, int index, const PQuest& quest, const PQuestInfo& questInfo)
{
    throw IndexOutOfRangeException(fmt::format(fmt::runtime(text), index, ProtoTexts::ToMaskedString(quest),
                                               ProtoTexts::ToMaskedString(questInfo)));
}

constexpr const char* NoTaskProgress = "Not found quest task  by index={0} for quest= {1}; qinfo = {2} ";
constexpr const char* NoDefinitionTask = "Not found questinfo task by index={0} for quest= {1}; qinfo = {2} ";

} // namespace

// A new sub-task type counts as not performed by the client until it is listed here, which also
// makes IsFakeQuest false for a quest that uses it.
bool IsFakeSubtask(const PQuestSubTask& subTask)
{
    switch (subTask.typesubtask().Data_case()) {
    case PTypeQuestSubTask::kShowConversationSubTask:
    case PTypeQuestSubTask::kPlayCutsceneSubTask:
    case PTypeQuestSubTask::kPlayTutorial:
    case PTypeQuestSubTask::kChangeBarks:
    case PTypeQuestSubTask::kChangeQuestGiver:
        return true;
    default:
        return false;
    }
}

bool IsFakeQuest(const PQuestInfo& questInfo)
{
    for (const PQuestTask& task : questInfo.tasksqueue())
        for (const PQuestSubTask& subTask : task.subtasks())
            if (!IsFakeSubtask(subTask)) return false;
    return true;
}

// Must count in the same unit as GetNeedCountSubTaskProgress for the same type: rooms are true
// flags on one side and listed room kinds on the other, the rest are plain numbers.
int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress, const PTypeQuestSubTask& typeSubTask)
{
    switch (typeSubTask.Data_case()) {
    case PTypeQuestSubTask::kCleanRoomSubTask:
    case PTypeQuestSubTask::kEnterToRoomSubTask:
        return TrueFlags(progress);
    case PTypeQuestSubTask::kEnterToDungeonSubTask:
    case PTypeQuestSubTask::kGetItemSubTask:
    case PTypeQuestSubTask::kGetLevelSubTask:
    case PTypeQuestSubTask::kGetQuestSubTask:
    case PTypeQuestSubTask::kKillEnemySubTask:
    case PTypeQuestSubTask::kTalkWithCharacterSubTask:
    case PTypeQuestSubTask::kWinDungeonSubTask:
    case PTypeQuestSubTask::kShowConversationSubTask:
    case PTypeQuestSubTask::kPlayCutsceneSubTask:
    case PTypeQuestSubTask::kPlayTutorial:
    case PTypeQuestSubTask::kChangeBarks:
        return progress.progress().progresscount().count();
    // Reached by a giver change and by a sub-task without a type. The record's own shape decides
    // here, and one with neither flags nor a count stands at 0.
    default:
        if (progress.progress().has_boolmap()) return TrueFlags(progress);
        if (progress.progress().has_progresscount()) return progress.progress().progresscount().count();
        return 0;
    }
}

int GetNeedCountSubTaskProgress(const PQuestSubTask& subTask)
{
    const PTypeQuestSubTask& type = subTask.typesubtask();
    switch (type.Data_case()) {
    case PTypeQuestSubTask::kCleanRoomSubTask:
    case PTypeQuestSubTask::kEnterToRoomSubTask:
        return subTask.roomkinds_size();
    case PTypeQuestSubTask::kEnterToDungeonSubTask:
        return type.entertodungeonsubtask().count();
    case PTypeQuestSubTask::kGetItemSubTask:
        return type.getitemsubtask().needcount();
    // The level is itself the goal: level 7 is reached when the stored count is 7, not after seven
    // level-ups.
    case PTypeQuestSubTask::kGetLevelSubTask:
        return type.getlevelsubtask().level();
    case PTypeQuestSubTask::kKillEnemySubTask:
        return type.killenemysubtask().needcount();
    case PTypeQuestSubTask::kWinDungeonSubTask:
        return type.windungeonsubtask().count();
    // Talks, waiting for a quest and the sub-tasks the client performs are done after one count.
    default:
        return 1;
    }
}

// Going past the goal also finishes: 12 kills of 10 needed are enough. A need of 0, such as a room
// sub-task that lists no rooms, is met from the start.
bool SubTaskIsFinished(const PQuestSubTaskProgess& progress, const PQuestSubTask& subTask)
{
    return GetCurrentCountSubTaskProgress(progress, subTask.typesubtask()) >= GetNeedCountSubTaskProgress(subTask);
}

int CountWinForSubTask(const PQuestSubTaskProgess& progress, const std::string& roomKind)
{
    const auto found = progress.countwin().find(roomKind);
    return found == progress.countwin().end() ? 0 : found->second;
}

// The record is checked before the definition, so an index missing on both sides is reported as
// missing task progress. Fewer entries than sub-tasks is accepted, and the sub-tasks without an
// entry are not looked at.
bool TaskIsFinished(const PQuest& quest, const PQuestInfo& questInfo, int index)
{
    if (index < 0 || index >= quest.tasksprogress_size()) MissingPlace(NoTaskProgress, index, quest, questInfo);
    if (index >= questInfo.tasksqueue_size()) MissingPlace(NoDefinitionTask, index, quest, questInfo);
    const auto& entries = quest.tasksprogress(index).subtasksprogess();
    const auto& subTasks = questInfo.tasksqueue(index).subtasks();
    // The record's entries decide; an entry without its sub-task is a broken record, not a finished one.
    if (entries.size() > subTasks.size()) MissingPlace(NoDefinitionTask, index, quest, questInfo);
    for (int j = 0; j < entries.size(); ++j)
        if (!SubTaskIsFinished(entries.Get(j), subTasks.Get(j))) return false;
    return true;
}

// With three tasks of which the first is finished the result is 1; with all three finished it is
// 2. The result alone therefore does not tell whether the last task is still open. A record with
// more tasks than its definition throws once the walk gets that far.
int CurrentTaskIndex(const PQuest& quest, const PQuestInfo& questInfo)
{
    const int count = quest.tasksprogress_size();
    for (int i = 0; i < count; ++i)
        if (!TaskIsFinished(quest, questInfo, i)) return i;
    return count - 1;
}

// The current task is finished only when every task is, because an unfinished one would have been
// chosen instead; one test therefore covers the whole quest. A record without task progress gives
// index -1 and throws in TaskIsFinished before the state is touched.
void CheckFinishQuest(PQuest& quest, const PQuestInfo& questInfo)
{
    if (!TaskIsFinished(quest, questInfo, CurrentTaskIndex(quest, questInfo))) return;
    quest.set_state(questInfo.questfinisher().empty() ? PQuestState_Closed : PQuestState_ReturnToQuestGiver);
}

// A quest waiting to be handed in still counts as active, so its last task remains the current one
// for callers that walk active quests.
bool QuestIsActive(const PQuest& quest)
{
    return quest.state() == PQuestState_Processed || quest.state() == PQuestState_ReturnToQuestGiver;
}

bool NeedReturnToQuestGiver(const PQuest& quest)
{
    return quest.state() == PQuestState_ReturnToQuestGiver;
}

// Adds the state before the quest is taken, when the giver must be visited although the quest is
// not yet active.
bool CanTalkWithGiver(const PQuest& quest)
{
    return quest.state() == PQuestState_NeedGoToQuestGiver || QuestIsActive(quest);
}

} // namespace Game::Quests::QuestProgress
