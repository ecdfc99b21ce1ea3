/*
 * Stands in for the quest controller in the room tests by answering from public containers that a
 * test fills first. Lookups go by kind, and a missing entry comes back as nullopt or null without
 * being added to the table. The user's quests and the active quests are the same list here, while
 * definitions sit in a table of their own. Filling a container tells nobody: a test fires the
 * changed subject itself when subscribers should look again.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/Task.h"
#include "Game/Net/Controllers/QuietQuestsController.h"

namespace TestSupport {

// The quests as the room map reads them, set by the test: the answers per giver kind, the givers, the active
// quests with their definitions and texts; every other call does nothing.
class RoomQuests final : public Game::QuietQuestsController {
public:
    // ---- what the room views ask ----
    std::optional<PQuest> GetGuestWithNeedTalk(const std::string& kind) override { return Find(needTalk, kind); }
    // Giver and finisher have separate tables, so a test can set a quest for one role and leave
    // the other empty.
    std::optional<PQuest> GetQuestsForQuestGiver(const std::string& kind) override { return Find(ofGiver, kind); }
    std::optional<PQuest> GetQuestsForQuestFinisher(const std::string& kind) override { return Find(finisher, kind); }
    // The pointer leads into the map, so it holds only while that entry stays in the table.
    const PQuestInfo* GetNotStartedQuestForQuestGiver(const std::string& kind) override
    {
        const auto found = notStarted.find(kind);
        return found == notStarted.end() ? nullptr : &found->second;
    }
    std::optional<PQuestGiver> GetGiver(const std::string& kind) override
    {
        const auto found = givers.find(kind);
        if (found == givers.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, PQuestGiver> QuestGivers() override { return givers; }
    Engine::Observable<Engine::Unit> OnQuestsChanged() override { return changed.AsObservable(); }

    std::vector<PQuest> AllUserQuests() override { return active; }

    // ---- what the task list asks ----
    std::vector<PQuest> ActiveQuests() override { return active; }
    // Definitions are found by the quest's kind, not the giver's. A quest in the active list
    // without an entry here yields null.
    const PQuestInfo* GetQuestInfo(const std::string& kind) override
    {
        const auto found = infos.find(kind);
        return found == infos.end() ? nullptr : &found->second;
    }
    // The current task is the first one with any subtask progress: with 0, 2 and 1 progress
    // entries the answer is 1. A quest without progress also gives 0, so 0 alone does not show
    // that the first task has begun.
    int CurrentTaskIndex(const PQuest& quest) override
    {
        for (int i = 0; i < quest.tasksprogress_size(); ++i)
            if (quest.tasksprogress(i).subtasksprogess_size() > 0) return i;
        return 0;
    }
    std::vector<PQuestSubTask> GetCurrentSubTasks(const PQuest& quest) override
    {
        const PQuestInfo* info = GetQuestInfo(quest.kind());
        const int index = CurrentTaskIndex(quest);
        // The index comes from the quest and the queue from its definition, and the two may
        // disagree: index 1 with a single defined task gives an empty list, not a read past the
        // end.
        if (!info || index >= info->tasksqueue_size()) return {};
        return {info->tasksqueue(index).subtasks().begin(), info->tasksqueue(index).subtasks().end()};
    }
    bool IsFakeQuest(const PQuest& quest) override { return fakes.contains(quest.kind()); }
    // The raw character kind serves as the text, so a test can compare it without any translation
    // loaded.
    std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess&, const PQuestInfo&,
                                  bool) override
    {
        return subTask.typesubtask().talkwithcharactersubtask().characterkind();
    }

    // The quest has no task progress, so CurrentTaskIndex gives 0 for it until a test adds some.
    static PQuest Quest(const std::string& kind, PQuestState state)
    {
        PQuest quest;
        quest.set_kind(kind);
        quest.set_state(state);
        return quest;
    }

    std::map<std::string, PQuest> needTalk, ofGiver, finisher;
    std::map<std::string, PQuestInfo> notStarted;
    std::map<std::string, PQuestGiver> givers;
    std::vector<PQuest> active;
    std::map<std::string, PQuestInfo> infos;
    std::set<std::string> fakes;
    Engine::Subject<Engine::Unit> changed;

private:
    // Hands out a copy, so later changes to the table do not reach a quest that was already
    // returned.
    static std::optional<PQuest> Find(const std::map<std::string, PQuest>& table, const std::string& kind)
    {
        const auto found = table.find(kind);
        if (found == table.end()) return std::nullopt;
        return found->second;
    }
};

} // namespace TestSupport
