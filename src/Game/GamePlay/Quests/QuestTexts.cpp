/*
 * Builds sub-task lines, icons, item lists and chapter percentages from quest definitions and
 * progress records. Definitions come from `tables`, counts and finished tests from
 * `QuestProgress`, wording from the translator. Task i and sub-task j of a definition belong to
 * entries i and j of the record, so the loops walk both side by side and stop at the shorter one;
 * a record with fewer entries than its definition is never read beyond its end.
 */
#include "Game/GamePlay/Quests/QuestTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/Global/Translator.h"
#include "Game/Protocol/MessageText.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/GlobalUIConstants/EnemyNames.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

const Logger& logger = Logger::Create("QuestTexts");

std::string T(const std::string& key, const Translator::Parameters& parameters = {})
{
    return Translator::Singleton().Translate(key, parameters);
}

// Gives " : 2/5" for the separator " : " with 2 of 5; a count above the total is shown as it is.
std::string Counter(const std::string& separator, int current, int total)
{
    return separator + std::to_string(current) + "/" + std::to_string(total);
}

// Talk and kill sub-tasks fall to the default, whose sprite name equals that of their own
// constants in `QuestIconConst`.
std::string_view IconForSubTask(const PTypeQuestSubTask& type)
{
    switch (type.Data_case()) {
    case PTypeQuestSubTask::kCleanRoomSubTask:
        return QuestIconConst::CleanRoomIcon;
    case PTypeQuestSubTask::kEnterToDungeonSubTask:
        return QuestIconConst::EnterToDungeonIcon;
    case PTypeQuestSubTask::kWinDungeonSubTask:
        return QuestIconConst::WinDungeonIcon;
    case PTypeQuestSubTask::kEnterToRoomSubTask:
        return QuestIconConst::EnterToRoomIcon;
    case PTypeQuestSubTask::kGetItemSubTask:
        return QuestIconConst::GetItemIcon;
    case PTypeQuestSubTask::kGetLevelSubTask:
        return QuestIconConst::GetLevelIcon;
    default:
        return QuestIconConst::DefaultQuestIcon;
    }
}

} // namespace

std::string QuestTexts::GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress,
                                          const PQuestInfo& questInfo, bool withProgress)
{
    const PTypeQuestSubTask& type = subTask.typesubtask();
    const int current = QuestProgress::GetCurrentCountSubTaskProgress(progress, type);
    // A sub-task's own location wins over the quest's; only the room cases below use the result.
    const std::string loc = T(subTask.location().empty() ? questInfo.location() : subTask.location());
    switch (type.Data_case()) {
    case PTypeQuestSubTask::kCleanRoomSubTask:
    case PTypeQuestSubTask::kEnterToRoomSubTask: {
        const bool clean = type.Data_case() == PTypeQuestSubTask::kCleanRoomSubTask;
        std::string text = T(clean ? "CleanRooms" : "EnterToRoom", {{"__LOCATION__", loc}});
        // A room sub-task counts its rooms, not its required count.
        if (withProgress) text += Counter(" ", current, subTask.roomkinds_size());
        return text;
    }
    case PTypeQuestSubTask::kGetItemSubTask: {
        const PGetItemSubTask& item = type.getitemsubtask();
        std::string text = T("GetItem") + " " + T(item.itemkind());
        if (withProgress) text += Counter(" : ", current, item.needcount());
        return text;
    }
    case PTypeQuestSubTask::kTalkWithCharacterSubTask: {
        const std::string& character = type.talkwithcharactersubtask().characterkind();
        // The table prefers the player's own record of the giver, so the room shown is the one in
        // that record, not the dictionary's.
        const PQuestGiver* giver = tables.GetGiver(character);
        // A character who is no giver is named as it is, in no room.
        if (!giver)
            logger.LogWarning(fmt::format("no quest giver '{0}' to talk with in quest {1}: shown in no room", character,
                                          questInfo.kind()));
        return T("TalkWithCharacter", {{"__QGIVER_KIND__", T(giver ? giver->kind() : character)},
                                       {"__ROOM__", giver ? T(giver->roomkind()) : std::string()}});
    }
    case PTypeQuestSubTask::kKillEnemySubTask: {
        const PKillEnemySubTask& kill = type.killenemysubtask();
        std::string text = T("KillEnemy");
        // The enemy is named only together with the count: without progress the line is just the
        // translated "KillEnemy".
        if (withProgress)
            text += ": " + GlobalUIConstants::GetEnemyName(kill.enemykind()) + Counter(" ", current, kill.needcount());
        return text;
    }
    case PTypeQuestSubTask::kGetQuestSubTask: {
        const PGetQuestSubTask& take = type.getquestsubtask();
        // A named quest wins; the giver's wording is used only when no quest name is set.
        if (!take.questname().empty()) return T("GetQuestByName", {{"__QKIND__", T(take.questname())}});
        return T("GetQuestByGiver", {{"__QGIVER__", T(take.questgiver())}});
    }
    case PTypeQuestSubTask::kGetLevelSubTask:
        return T("GetLevel") + " " + std::to_string(type.getlevelsubtask().level());
    case PTypeQuestSubTask::kWinDungeonSubTask:
        return T("WinDungeon", {{"__DUNGEON_KIND__", T(type.windungeonsubtask().dungeonkind())}});
    // Other kinds, an unset one included, show the message's own text form, untranslated.
    default:
        return "Target : " + Protocol::ToString(type);
    }
}

// The first match decides: the main quest mark, then the definition's own icon, then the icon of
// the first unfinished sub-task in the current task. A main quest therefore ignores its
// `smallicon`.
std::string QuestTexts::SmallIconForQuest(const PQuest& quest)
{
    const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
    if (!info) return std::string(QuestIconConst::DefaultQuestIcon);
    if (info->mainquest()) return std::string(QuestIconConst::MainQuestIcon);
    if (!info->smallicon().empty()) return info->smallicon();
    const int index = QuestProgress::CurrentTaskIndex(quest, *info);
    // The index has to fit both the definition's queue and the record's progress, as both are read
    // with it below.
    if (index < 0 || index >= info->tasksqueue_size() || index >= quest.tasksprogress_size())
        return std::string(QuestIconConst::DefaultQuestIcon);
    const auto& subTasks = info->tasksqueue(index).subtasks();
    const auto& entries = quest.tasksprogress(index).subtasksprogess();
    for (int j = 0; j < subTasks.size() && j < entries.size(); ++j)
        if (!QuestProgress::SubTaskIsFinished(entries.Get(j), subTasks.Get(j)))
            return std::string(IconForSubTask(subTasks.Get(j).typesubtask()));
    return std::string(QuestIconConst::DefaultQuestIcon);
}

std::string QuestTexts::IconForQuestItems(const std::string& itemKind)
{
    return GlobalUIConstants::GetQuestItemIconName(itemKind);
}

// Counts come from the progress entries, and two active quests that want the same item give two
// pairs.
std::vector<std::pair<std::string, int>> QuestTexts::GetQuestItems()
{
    std::vector<std::pair<std::string, int>> items;
    for (const PQuest* quest : tables.UserQuests()) {
        if (!QuestProgress::QuestIsActive(*quest)) continue;
        const PQuestInfo* info = tables.GetQuestInfo(quest->kind());
        if (!info) continue;
        for (int i = 0; i < info->tasksqueue_size() && i < quest->tasksprogress_size(); ++i) {
            const auto& subTasks = info->tasksqueue(i).subtasks();
            const auto& entries = quest->tasksprogress(i).subtasksprogess();
            for (int j = 0; j < subTasks.size() && j < entries.size(); ++j) {
                const PTypeQuestSubTask& type = subTasks.Get(j).typesubtask();
                if (!type.has_getitemsubtask()) continue;
                const int count = QuestProgress::GetCurrentCountSubTaskProgress(entries.Get(j), type);
                // Items with nothing collected yet are left out.
                if (count >= 1) items.emplace_back(type.getitemsubtask().itemkind(), count);
            }
        }
    }
    return items;
}

int QuestTexts::GetChapterProgress(int chapter)
{
    int count = 0;
    int finished = 0;
    for (const PQuestInfo* info : tables.AllQuests()) {
        if (!info->mainquest() || info->chapter() != chapter) continue;
        ++count;
        if (tables.QuestIsClosed(info->kind())) ++finished;
    }
    if (count == 0) return 100;
    // With 2 of 3 main quests closed this is 66.67, cut to 66; the return above keeps zero out of
    // the division.
    return static_cast<int>(static_cast<float>(finished) / static_cast<float>(count) * 100.0F);
}

// Finds the definitions that name `kind` among their previous quests. A quest with the previous
// quests A and B is returned for A only if B is closed and the level reaches `reqlevel`. The
// result holds copies, so it outlives a dictionary change; quests the player already holds are not
// sorted out.
std::vector<PQuestInfo> QuestTexts::NextQuest(const std::string& kind, int userLevel)
{
    std::vector<PQuestInfo> next;
    for (const PQuestInfo* info : tables.AllQuests()) {
        const auto& previous = info->prevquests();
        if (std::find(previous.begin(), previous.end(), kind) == previous.end()) continue;
        if (userLevel < info->reqlevel()) continue;
        // `kind` counts as done without a lookup, so the answer is the same before and after its
        // closing is recorded.
        const bool othersDone = std::all_of(previous.begin(), previous.end(), [&](const std::string& other) {
            return other == kind || tables.QuestIsClosed(other);
        });
        if (othersDone) next.push_back(*info);
    }
    return next;
}

} // namespace Game::Quests
