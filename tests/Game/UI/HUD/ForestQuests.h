/*
 * Stands in for the quests controller with one fixed quest, "q_forest", so views can be tested
 * without real quest logic. The constructor fills the static description and the progress side by
 * side, and the overrides answer from these two records. Sub-tasks and their progress match by
 * position, so both lists must keep the same order and length.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Net/Controllers/QuietQuestsController.h"

namespace TestSupport {

// The quests side: one quest in the forest whose current task has two sub-tasks, the first one finished.
class ForestQuests final : public Game::QuietQuestsController {
public:
    ForestQuests()
    {
        info.set_kind("q_forest");
        PQuestTask* questTask = info.add_tasksqueue();
        questTask->set_showchangetask(true);
        // These levels are the needed counts: 2 for the first sub-task, 7 for the second.
        for (const int level : {2, 7})
            questTask->add_subtasks()->mutable_typesubtask()->mutable_getlevelsubtask()->set_level(level);
        quest.set_kind("q_forest");
        // The key "done" marks a sub-task as finished and "n" holds its count. The first entry is
        // therefore finished with count 0, and the second is unfinished at 4 of 7.
        auto* task = quest.add_tasksprogress();
        (*task->add_subtasksprogess()->mutable_countwin())["done"] = 1;
        (*task->add_subtasksprogess()->mutable_countwin())["n"] = 4;
    }

    const PQuestInfo* GetQuestInfo(const std::string& kind) override { return kind == "q_forest" ? &info : nullptr; }
    std::optional<PQuest> GetQuestByLocation(const std::string&) override { return quest; }
    std::string SmallIconForQuest(const PQuest&) override { return "first.icons.ui"; }
    int CurrentTaskIndex(const PQuest&) override { return 0; }
    bool SubTaskIsFinished(const PQuestSubTaskProgess& progress, const PQuestSubTask&) override
    {
        return progress.countwin().contains("done");
    }
    int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress, const PTypeQuestSubTask&) override
    {
        const auto found = progress.countwin().find("n");
        return found == progress.countwin().end() ? 0 : found->second;
    }
    int GetNeedCountSubTaskProgress(const PQuestSubTask& subTask) override
    {
        return subTask.typesubtask().getlevelsubtask().level();
    }
    std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess&, const PQuestInfo&,
                                  bool withProgress) override
    {
        // For the second sub-task this gives "reach 7", or "reach 7 (progress)" when progress is
        // asked for.
        return "reach " + std::to_string(GetNeedCountSubTaskProgress(subTask)) + (withProgress ? " (progress)" : "");
    }

    PQuestInfo info;
    PQuest quest;
};

} // namespace TestSupport
