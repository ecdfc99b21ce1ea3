#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Controllers/QuietQuestsController.h"

namespace Game::Dev {

// Quests held as given, for the developers' scenes, the benchmarks and the tests of the quest views: the current
// task is the first, a sub-task counts its progress counter against its needed count (the kill or item count, the
// level, else 1), and a quest made only of conversations is a fake one.
class FixtureQuests : public QuietQuestsController {
public:
    // A definition with one task of the sub-tasks, and its processed record with the counters given (0 for the rest).
    PQuest& Add(const std::string& kind, std::vector<PQuestSubTask> subTasks, bool main = false,
                const std::string& location = "", std::vector<int> counts = {});

    const PQuestInfo* GetQuestInfo(const std::string& kind) override;
    std::vector<PQuest> ActiveQuests() override;
    std::optional<PQuestGiver> GetGiver(const std::string& kind) override;
    int CurrentTaskIndex(const PQuest&) override { return 0; }
    int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess& progress, const PTypeQuestSubTask&) override
    {
        return progress.progress().progresscount().count();
    }
    int GetNeedCountSubTaskProgress(const PQuestSubTask& subTask) override;
    bool IsFakeQuest(const PQuest& quest) override;
    int GetChapterProgress(int) override { return chapterProgress; }
    std::vector<PQuestInfo> NextQuest(const std::string& kind) override;
    std::string SmallIconForQuest(const PQuest&) override { return smallIcon; }
    void ShowAlert(const std::string& message) override { alerts.push_back(message); }

    std::map<std::string, PQuestInfo> infos;
    std::vector<PQuest> records;
    std::map<std::string, PQuestGiver> givers;
    std::vector<PQuestInfo> next;
    std::string nextAskedFor;
    std::vector<std::string> alerts;
    int chapterProgress = 0;
    std::string smallIcon = "IconBoss.global_map.ui";

    // Sub-tasks by kind.
    static PQuestSubTask Kill(const std::string& enemy, int need, const std::string& location = "");
    static PQuestSubTask Conversation();
};

} // namespace Game::Dev
