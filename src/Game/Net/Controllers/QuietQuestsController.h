/*
 * Implements the quests interface with neutral answers, so that code needing a quests controller
 * can run without quest state. Queries yield empty containers, an empty optional, null or false;
 * commands drop their arguments; asynchronous requests hand back a task from Done, whose body ends
 * without work. No call affects a later one, because the class adds no fields. A derived class
 * overrides just the methods whose answers matter to it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Net/Controllers/IQuestsController.h"

namespace Game {

// A quests controller that holds nothing and does nothing: stand-ins of scenes and tests override what they
// ask of it.
class QuietQuestsController : public IQuestsController {
public:
    std::vector<PQuest> AllUserQuests() override { return {}; }
    std::map<std::string, PQuestGiver> QuestGivers() override { return {}; }
    // The braces make an empty optional, meaning no giver, and not a default-built PQuestGiver.
    std::optional<PQuestGiver> GetGiver(const std::string&) override { return {}; }
    // Null for every name, so code run against this class must handle an unknown quest.
    const PQuestInfo* GetQuestInfo(const std::string&) override { return nullptr; }
    void CancelAllGivers() override {}
    // Not a coroutine itself: it passes on the task from Done, and the quest plays no part in it.
    Engine::Task<void> StartQuest(PQuest) override { return Done(); }
    Engine::Task<void> ChangeQuest(PQuest) override { return Done(); }
    void CloseQuest(const std::string&, std::shared_ptr<Booster>) override {}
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
    std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext&, int) override { return {}; }
    // A derived class that overrides one of the two GetStartQuestsEvents overloads hides the other
    // from calls made through its own type; a using declaration brings it back.
    std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext&, const std::vector<PQuest>&) override
    {
        return {};
    }
    std::optional<PQuest> StartQuest_Local(const PQuestInfo&) override { return {}; }
    std::vector<PQuest> LevelUp_Local(int) override { return {}; }
    // The quest comes in by mutable reference but stays untouched, and false is the answer for any
    // name.
    bool Talk_Local(PQuest&, const std::string&) override { return false; }
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string&, const std::string&,
                                                const std::vector<PQuest>&) override
    {
        return {};
    }
    std::vector<PQuest> OnEnterRoom_Local(const std::string&, const std::string&) override { return {}; }
    KillEnemyResult KillEnemy_Local(const std::string&, const std::string&, const std::vector<PQuest>&, int) override
    {
        // A value-initialised result, so its content is whatever KillEnemyResult defaults to.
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
    // Stays false even for a room just passed to SetVisitedRoom, since nothing is remembered.
    bool IsVisitedRoom(const std::string&, const std::string&) override { return false; }
    std::vector<PQuest> CheckQuests_Local(const User&, const GameDictionary&) override { return {}; }

protected:
    static Engine::Task<void> Done() { co_return; }
};

} // namespace Game
