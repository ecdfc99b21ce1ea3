/*
 * Answers quest queries from containers in memory that the caller fills. Add writes a definition
 * into infos and a matching record into records; the two are joined by kind, which is how
 * IsFakeQuest gets from a record to its sub-tasks. Lookups of an unknown kind give null or an
 * empty optional.
 */
#include "Game/UI/Dev/FixtureQuests.h"

#include <utility>

namespace Game::Dev {

PQuest& FixtureQuests::Add(const std::string& kind, std::vector<PQuestSubTask> subTasks, bool main,
                           const std::string& location, std::vector<int> counts)
{
    // Adding a kind twice reuses its definition and appends a second task to it, while records
    // gains another entry.
    PQuestInfo& info = infos[kind];
    info.set_kind(kind);
    info.set_mainquest(main);
    info.set_chapter(1);
    info.set_location(location);
    info.set_exp(60);
    PQuestTask* task = info.add_tasksqueue();
    // The reference returned points into the records vector, so a later Add may invalidate it by
    // reallocating.
    PQuest& quest = records.emplace_back();
    quest.set_kind(kind);
    quest.set_state(PQuestState_Processed);
    PQuestTaskProgress* progress = quest.add_tasksprogress();
    // Progress entries follow the order of the sub-tasks, so index i matches in both. Three
    // sub-tasks with counts {2} get the counters 2, 0, 0; surplus counts are ignored.
    for (std::size_t i = 0; i < subTasks.size(); ++i) {
        *task->add_subtasks() = std::move(subTasks[i]);
        progress->add_subtasksprogess()->mutable_progress()->mutable_progresscount()->set_count(
            i < counts.size() ? counts[i] : 0);
    }
    return quest;
}

const PQuestInfo* FixtureQuests::GetQuestInfo(const std::string& kind)
{
    const auto found = infos.find(kind);
    return found == infos.end() ? nullptr : &found->second;
}

std::vector<PQuest> FixtureQuests::ActiveQuests()
{
    std::vector<PQuest> active;
    for (const PQuest& quest : records)
        if (quest.state() == PQuestState_Processed || quest.state() == PQuestState_ReturnToQuestGiver)
            active.push_back(quest);
    return active;
}

std::optional<PQuestGiver> FixtureQuests::GetGiver(const std::string& kind)
{
    const auto found = givers.find(kind);
    return found == givers.end() ? std::nullopt : std::optional<PQuestGiver>(found->second);
}

int FixtureQuests::GetNeedCountSubTaskProgress(const PQuestSubTask& subTask)
{
    const PTypeQuestSubTask& type = subTask.typesubtask();
    if (type.has_killenemysubtask()) return type.killenemysubtask().needcount();
    if (type.has_getitemsubtask()) return type.getitemsubtask().needcount();
    if (type.has_getlevelsubtask()) return type.getlevelsubtask().level();
    return 1;
}

bool FixtureQuests::IsFakeQuest(const PQuest& quest)
{
    const PQuestInfo* info = GetQuestInfo(quest.kind());
    // Without a definition the quest is not fake, but a definition with no sub-tasks passes both
    // loops and is.
    if (!info) return false;
    for (const PQuestTask& task : info->tasksqueue())
        for (const PQuestSubTask& subTask : task.subtasks())
            if (!subTask.typesubtask().has_showconversationsubtask()) return false;
    return true;
}

std::vector<PQuestInfo> FixtureQuests::NextQuest(const std::string& kind)
{
    // The prepared list is the same for every kind; the kind is kept so that a caller can see what
    // was asked.
    nextAskedFor = kind;
    return next;
}

PQuestSubTask FixtureQuests::Kill(const std::string& enemy, int need, const std::string& location)
{
    PQuestSubTask subTask;
    subTask.mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind(enemy);
    subTask.mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(need);
    subTask.set_location(location);
    return subTask;
}

PQuestSubTask FixtureQuests::Conversation()
{
    PQuestSubTask subTask;
    subTask.mutable_typesubtask()->mutable_showconversationsubtask()->set_conversationfile("q_talk");
    return subTask;
}

} // namespace Game::Dev
