/*
 * Answers location questions by joining the player's quest records, their definitions and the map
 * points of the player model. ActiveQuests pairs each active record with its definition and a
 * checked task index; the callers then look at that one task. The class itself keeps no results,
 * so each call walks the records anew. SetVisitedRoom files rooms under the task index by which
 * IsVisitedRoom looks them up, so a room visited for an earlier task stops counting once the quest
 * moves on.
 */
#include "Game/GamePlay/Quests/QuestLocations.h"

#include <algorithm>

#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/Model/User/QuestPointForLocation.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

namespace {

constexpr int DungeonPoint = 1;

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Checks both ends because CurrentTaskIndex gives -1 for a record without task progress and
// QuestTaskLocations passes on its caller's index. The reference points into `info` and lives no
// longer than it does.
const PQuestTask& TaskAt(const PQuestInfo& info, int index)
{
    if (index < 0 || index >= info.tasksqueue_size())
        throw IndexOutOfRangeException("Not found questinfo task by index=" + std::to_string(index) +
                                       " for quest= " + info.kind());
    return info.tasksqueue(index);
}

} // namespace

// Null without a player or when no point lists the kind; both callers then answer false.
const QuestPointForLocation* QuestLocations::PointOf(const std::string& locationKind)
{
    User* user = UserHolder::User();
    if (!user) return nullptr;
    for (const QuestPointForLocation& point : user->QuestLocations())
        if (Contains(point.availableLocations, locationKind)) return &point;
    return nullptr;
}

std::vector<QuestLocations::Current> QuestLocations::ActiveQuests()
{
    std::vector<Current> active;
    for (const PQuest* quest : tables.UserQuests()) {
        if (!QuestProgress::QuestIsActive(*quest)) continue;
        const PQuestInfo* info = tables.GetQuestInfo(quest->kind());
        const int task = QuestProgress::CurrentTaskIndex(*quest, *info);
        // Called only for its check: a bad index throws here, before the entry reaches a caller.
        TaskAt(*info, task);
        active.push_back({quest, info, task});
    }
    return active;
}

bool QuestLocations::IsVisibleLocationForQuest(const std::string& locationKind)
{
    const QuestPointForLocation* point = PointOf(locationKind);
    return point && !point->visibleOnlyForActiveQuests;
}

// The location carries on along the sub-tasks: a quest in A whose sub-tasks name none, B and none
// is tested as A, B, B. A dungeon point ignores locations and compares the dungeon to win with its
// own kind. Other points skip dungeon-win sub-tasks, but a location named by a skipped one still
// carries on to the next.
bool QuestLocations::OpensPoint(const Current& current, const QuestPointForLocation& point)
{
    std::string location = current.info->location();
    for (const PQuestSubTask& subTask : TaskAt(*current.info, current.task).subtasks()) {
        if (!subTask.location().empty()) location = subTask.location();
        const PTypeQuestSubTask& type = subTask.typesubtask();
        if (point.typeItem == DungeonPoint) {
            if (type.has_windungeonsubtask() && type.windungeonsubtask().dungeonkind() == point.kind) return true;
        } else if (!type.has_windungeonsubtask() && Contains(point.availableLocations, location)) {
            return true;
        }
    }
    return false;
}

bool QuestLocations::IsAwailableLocation(const std::string& locationKind)
{
    const QuestPointForLocation* point = PointOf(locationKind);
    if (!point) return false;
    // Such a point is opened by a quest alone; its needLevel and needQuest are not looked at.
    if (point->visibleOnlyForActiveQuests) {
        for (const Current& current : ActiveQuests())
            if (OpensPoint(current, *point)) return true;
        return false;
    }
    const User* user = UserHolder::User();
    // The needed level itself is enough: with needLevel 5, level 4 is refused and level 5 passes.
    if (!user || user->Level() < point->needLevel) return false;
    return point->needQuest.empty() || tables.QuestIsClosed(point->needQuest);
}

std::optional<PQuest> QuestLocations::GetQuestByLocation(const std::string& locationKind)
{
    // A sub-task or definition without a location holds an empty text, which an empty kind would
    // match.
    if (locationKind.empty()) return std::nullopt;
    for (const Current& current : ActiveQuests()) {
        const auto& subTasks = TaskAt(*current.info, current.task).subtasks();
        // Unlike in OpensPoint, no location carries on here: a sub-task counts only by the one it
        // names itself, and the quest's own is tried beside it. The first active quest that fits
        // wins.
        const bool bySubTask = std::any_of(subTasks.begin(), subTasks.end(), [&](const PQuestSubTask& subTask) {
            return subTask.location() == locationKind;
        });
        if (bySubTask || current.info->location() == locationKind) return *current.quest;
    }
    return std::nullopt;
}

std::vector<std::string> QuestLocations::QuestTaskLocations(const std::string& questKind, int index)
{
    const PQuestInfo* info = tables.GetQuestInfo(questKind);
    if (!info) throw KeyNotFoundException("Not found questInfo, kind='" + questKind + "'");
    std::vector<std::string> locations;
    std::string location = info->location();
    // With the quest in A and sub-tasks naming none, B and A, the result is A, B.
    for (const PQuestSubTask& subTask : TaskAt(*info, index).subtasks()) {
        if (!subTask.location().empty()) location = subTask.location();
        if (!Contains(locations, location)) locations.push_back(location);
    }
    return locations;
}

bool QuestLocations::IsVisitedRoom(const std::string& locationKind, const std::string& roomKind)
{
    for (const Current& current : ActiveQuests()) {
        for (const PQuestVisitedRooms& entry : current.quest->visitedrooms()) {
            if (entry.taskindex() != current.task) continue;
            const auto found = entry.visitedrooms().find(locationKind);
            if (found != entry.visitedrooms().end()) {
                const auto& rooms = found->second.roomkinds();
                if (std::find(rooms.begin(), rooms.end(), roomKind) != rooms.end()) return true;
            }
            // Only the first entry for the current task is read; the search then goes on with the
            // next quest.
            break;
        }
    }
    return false;
}

void QuestLocations::SetVisitedRoom(const std::string& locationKind, const std::string& roomKind)
{
    User* user = UserHolder::User();
    if (!user) return;
    // Checked for every quest first, so that a failing one leaves every record as it was.
    std::vector<std::pair<std::string, int>> targets;
    // Kind and task index are kept instead of the record, because ActiveQuests gives read-only
    // records and the writing below needs the mutable one, found again by its kind.
    for (const Current& current : ActiveQuests())
        if (Contains(QuestTaskLocations(current.quest->kind(), current.task), locationKind))
            targets.emplace_back(current.quest->kind(), current.task);
    auto& records = *user->ProtoData().mutable_quests();
    for (const auto& [kind, task] : targets) {
        const auto record =
            std::find_if(records.begin(), records.end(), [&](const PQuest& q) { return q.kind() == kind; });
        if (record == records.end()) continue;
        auto& entries = *record->mutable_visitedrooms();
        // An existing entry for the task is reused: a second one with the same index would never
        // be read by IsVisitedRoom.
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const PQuestVisitedRooms& e) { return e.taskindex() == task; });
        PQuestVisitedRooms* target = entry != entries.end() ? &*entry : nullptr;
        if (!target) {
            target = entries.Add();
            target->set_taskindex(task);
        }
        // Indexing the map creates an empty room list on the first visit to a location. The search
        // below keeps a repeated visit from adding the room twice.
        auto& rooms = *(*target->mutable_visitedrooms())[locationKind].mutable_roomkinds();
        if (std::find(rooms.begin(), rooms.end(), roomKind) == rooms.end()) rooms.Add(std::string(roomKind));
    }
}

std::pair<std::string, std::string> QuestLocations::GetLocationForPlayQuests()
{
    for (const Current& current : ActiveQuests()) {
        for (const PQuestSubTask& subTask : TaskAt(*current.info, current.task).subtasks()) {
            if (!subTask.typesubtask().has_playcutscenesubtask()) continue;
            // The sub-task's location is given as it stands, without falling back on the quest's,
            // so it can be empty. The first cutscene sub-task ends the search even then.
            return {subTask.location(), subTask.roomkinds_size() > 0 ? subTask.roomkinds(0) : std::string()};
        }
    }
    return {};
}

} // namespace Game::Quests
