#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Net/Controllers/IQuestsController.h"

namespace TestSupport {

// The quests side: one quest in the forest whose current task has two sub-tasks, the first one finished.
class ForestQuests final : public Game::IQuestsController {
public:
    ForestQuests()
    {
        info.set_kind("q_forest");
        PQuestTask* questTask = info.add_tasksqueue();
        questTask->set_showchangetask(true);
        for (const int level : {2, 7})
            questTask->add_subtasks()->mutable_typesubtask()->mutable_getlevelsubtask()->set_level(level);
        quest.set_kind("q_forest");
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
        return "reach " + std::to_string(GetNeedCountSubTaskProgress(subTask)) + (withProgress ? " (progress)" : "");
    }

    std::vector<PQuest> AllUserQuests() override { return {}; }
    std::map<std::string, PQuestGiver> QuestGivers() override { return {}; }
    std::optional<PQuestGiver> GetGiver(const std::string&) override { return {}; }
    void CancelAllGivers() override {}
    Engine::Task<void> StartQuest(PQuest) override { return Done(); }
    Engine::Task<void> ChangeQuest(PQuest) override { return Done(); }
    void CloseQuest(const std::string&, std::shared_ptr<Game::Booster>) override {}
    void OpenQuest(PQuest&) override {}
    void TryShowBarkForQuestGiver(const std::string&) override {}
    void OnStartDungeon() override {}
    void ShowQuestsChanges() override {}
    Engine::Task<void> TalkRequest(std::string) override { return Done(); }
    Engine::Task<void> TryStartQuests() override { return Done(); }
    Engine::Task<void> FinishConversationRequest(std::string, std::string) override { return Done(); }
    Engine::Task<void> FinishCutsceneRequest(std::string) override { return Done(); }
    Engine::Task<void> FinishTutorialRequest(PTutorialKind) override { return Done(); }
    Engine::Task<void> ChangeBarksRequest(std::string, std::vector<std::string>) override { return Done(); }
    Engine::Task<void> ChangeQuestGiverRequest(PQuestGiver) override { return Done(); }
    Engine::Task<void> TryStartActionForSubTask(PQuest) override { return Done(); }
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(Game::LocalAnswerContext&, int) override { return {}; }
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(Game::LocalAnswerContext&,
                                                            const std::vector<PQuest>&) override
    {
        return {};
    }
    std::optional<PQuest> StartQuest_Local(const PQuestInfo&) override { return {}; }
    std::vector<PQuest> LevelUp_Local(int) override { return {}; }
    bool Talk_Local(PQuest&, const std::string&) override { return false; }
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string&, const std::string&,
                                                const std::vector<PQuest>&) override
    {
        return {};
    }
    std::vector<PQuest> OnEnterRoom_Local(const std::string&, const std::string&) override { return {}; }
    KillEnemyResult KillEnemy_Local(const std::string&, const std::string&, const std::vector<PQuest>&, int) override
    {
        return {};
    }
    std::vector<PQuest> FinishBattle_Local(const std::string&, bool, const std::vector<PBattlePetHP>&, int) override
    {
        return {};
    }
    std::vector<PQuest> FinishCutscene_Local(const std::string&) override { return {}; }
    std::vector<PQuest> FinishConversation_Local(const std::string&, const std::string&) override { return {}; }
    std::vector<PQuest> FinishTutorial_Local(PTutorialKind) override { return {}; }
    std::vector<PQuest> ChangeBarks_Local(const std::string&, const std::vector<std::string>&) override { return {}; }
    std::vector<PQuest> ChangeQuestGiver_Local(const PQuestGiver&) override { return {}; }
    QuestBattleEnemies GetEnemies(const std::string&) override { return {}; }
    void SetVisitedRoom(const std::string&, const std::string&) override {}
    bool IsVisitedRoom(const std::string&, const std::string&) override { return false; }
    std::vector<PQuest> CheckQuests_Local(const Game::User&, const Game::GameDictionary&) override { return {}; }

    PQuestInfo info;
    PQuest quest;

private:
    static Engine::Task<void> Done() { co_return; }
};

} // namespace TestSupport
