#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/QuietPatrolController.h"

namespace TestSupport {

// A quests controller whose local rules the test scripts: quest definitions by kind, the player's quests, and
// functions for the level-up, start, talk and sub-task rules (none set: nothing moves). Every other call does
// nothing. The calls of the local rules are written to `calls`.
class ScriptedQuests final : public Game::IQuestsController {
public:
    std::map<std::string, PQuestInfo> definitions;
    std::vector<PQuest> userQuests;
    std::function<std::vector<PQuest>(int)> levelUp;
    std::function<std::vector<Game::PProtoEventArgs>(int)> startEvents;
    std::function<std::vector<Game::PProtoEventArgs>(const std::vector<PQuest>&)> startQuests;
    std::function<bool(PQuest&, const std::string&)> talk;
    std::function<std::vector<PQuest>(const std::string&, const std::string&)> openSubTasks;
    // The sub-task steps (cutscene, conversation, tutorial, barks, giver, room, dungeon entry and win), called with
    // "<member>:<arguments>" as written to `calls`; the battle's finish, kills and room enemies. None set: nothing
    // moves.
    std::function<std::vector<PQuest>(const std::string&)> step;
    std::function<std::vector<PQuest>(const std::string&, bool)> finishBattle;
    std::function<KillEnemyResult(const std::string&, const std::string&)> killEnemy;
    std::function<QuestBattleEnemies(const std::string&)> enemies;
    // The active quests and the sub-tasks of each one's current task, as the dungeons read them.
    std::vector<PQuest> activeQuests;
    std::map<std::string, std::vector<PQuestSubTask>> currentSubTasks;
    std::vector<std::string> calls;
    // The givers the quests place, by kind; the givers talked to, in order.
    std::map<std::string, PQuestGiver> givers;
    std::vector<std::string> talks;
    // The rooms set visited, as "<location>,<room>".
    std::set<std::string> visitedRooms;

    std::vector<PQuest> ActiveQuests() override { return activeQuests; }
    // Raised by the test as the quests' changes.
    Engine::Subject<Engine::Unit> questsChanged;
    Engine::Observable<Engine::Unit> OnQuestsChanged() override { return questsChanged.AsObservable(); }
    std::vector<PQuestSubTask> GetCurrentSubTasks(const PQuest& quest) override
    {
        const auto found = currentSubTasks.find(quest.kind());
        return found == currentSubTasks.end() ? std::vector<PQuestSubTask>{} : found->second;
    }

    // A definition with the kind, giver, prize and experience.
    void Define(const std::string& kind, const std::string& giver = {}, const std::string& prize = {}, int exp = 0)
    {
        PQuestInfo quest;
        quest.set_kind(kind);
        quest.set_questgiver(giver);
        quest.set_prize(prize);
        quest.set_exp(exp);
        definitions[kind] = quest;
    }

    const PQuestInfo* GetQuestInfo(const std::string& questKind) override
    {
        const auto found = definitions.find(questKind);
        return found == definitions.end() ? nullptr : &found->second;
    }
    std::vector<PQuest> AllUserQuests() override { return userQuests; }
    std::map<std::string, PQuestGiver> QuestGivers() override { return givers; }
    std::optional<PQuestGiver> GetGiver(const std::string& kind) override
    {
        const auto found = givers.find(kind);
        return found == givers.end() ? std::nullopt : std::optional<PQuestGiver>(found->second);
    }
    void CancelAllGivers() override {}
    Engine::Task<void> StartQuest(PQuest) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> ChangeQuest(PQuest) override { return Engine::Task<void>::CompletedTask(); }
    void CloseQuest(const std::string&, std::shared_ptr<Game::Booster>) override {}
    void OpenQuest(PQuest&) override {}
    void TryShowBarkForQuestGiver(const std::string&) override {}
    void OnStartDungeon() override {}
    void ShowQuestsChanges() override {}
    Engine::Task<void> TalkRequest(std::string questGiver) override
    {
        talks.push_back(std::move(questGiver));
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Task<void> TryStartQuests() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> FinishConversationRequest(std::string, std::string) override
    {
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Task<void> FinishCutsceneRequest(std::string) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> FinishTutorialRequest(PTutorialKind) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> ChangeBarksRequest(std::string, std::vector<std::string>) override
    {
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Task<void> ChangeQuestGiverRequest(PQuestGiver) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> TryStartActionForSubTask(PQuest) override { return Engine::Task<void>::CompletedTask(); }
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(Game::LocalAnswerContext&, int userLevel) override
    {
        calls.push_back("GetStartQuestsEvents:" + std::to_string(userLevel));
        return startEvents ? startEvents(userLevel) : std::vector<Game::PProtoEventArgs>{};
    }
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(Game::LocalAnswerContext&,
                                                            const std::vector<PQuest>& newQuests) override
    {
        std::string call = "GetStartQuestsEvents:";
        for (const PQuest& quest : newQuests) call += "[" + quest.kind() + "]";
        calls.push_back(call);
        return startQuests ? startQuests(newQuests) : std::vector<Game::PProtoEventArgs>{};
    }
    // A record in the processed state for a definition the player neither holds nor has closed (as the quests
    // controller's start does), written to `calls`.
    std::optional<PQuest> StartQuest_Local(const PQuestInfo& questInfo) override
    {
        const std::string& kind = questInfo.kind();
        calls.push_back("StartQuest_Local:" + kind);
        const Game::User* user = Game::UserHolder::User();
        for (const PQuest& held : user->Quests())
            if (held.kind() == kind) return std::nullopt;
        for (const std::string& closed : user->ClosedQuests())
            if (closed == kind) return std::nullopt;
        return FixtureQuestRecord(kind, PQuestState_Processed);
    }
    std::vector<PQuest> LevelUp_Local(int newLevel) override
    {
        calls.push_back("LevelUp_Local:" + std::to_string(newLevel));
        return levelUp ? levelUp(newLevel) : std::vector<PQuest>{};
    }
    bool Talk_Local(PQuest& quest, const std::string& questGiver) override
    {
        return talk ? talk(quest, questGiver) : false;
    }
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string& questGiver, const std::string& questName,
                                                const std::vector<PQuest>&) override
    {
        return openSubTasks ? openSubTasks(questGiver, questName) : std::vector<PQuest>{};
    }
    std::vector<PQuest> OnEnterRoom_Local(const std::string& mapKind, const std::string& roomKind) override
    {
        return Step("OnEnterRoom_Local:" + mapKind + ":" + roomKind);
    }
    KillEnemyResult KillEnemy_Local(const std::string& roomKind, const std::string& kind, const std::vector<PQuest>&,
                                    int) override
    {
        return killEnemy ? killEnemy(roomKind, kind) : KillEnemyResult{};
    }
    std::vector<PQuest> FinishBattle_Local(const std::string& roomKind, bool isWin, const std::vector<PBattlePetHP>&,
                                           int) override
    {
        return finishBattle ? finishBattle(roomKind, isWin) : std::vector<PQuest>{};
    }
    std::vector<PQuest> FinishCutscene_Local(const std::string& cutscene) override
    {
        return Step("FinishCutscene_Local:" + cutscene);
    }
    std::vector<PQuest> FinishConversation_Local(const std::string& file, const std::string& name) override
    {
        return Step("FinishConversation_Local:" + file + ":" + name);
    }
    std::vector<PQuest> FinishTutorial_Local(PTutorialKind kind) override
    {
        return Step("FinishTutorial_Local:" + std::to_string(static_cast<int>(kind)));
    }
    std::vector<PQuest> ChangeBarks_Local(const std::string& giver, const std::vector<std::string>& barks) override
    {
        return Step("ChangeBarks_Local:" + giver + ":" + std::to_string(barks.size()));
    }
    std::vector<PQuest> ChangeQuestGiver_Local(const PQuestGiver& giver) override
    {
        return Step("ChangeQuestGiver_Local:" + giver.kind());
    }
    std::vector<PQuest> EnterInDungeon_Local(const std::string& kind) override
    {
        return Step("EnterInDungeon_Local:" + kind);
    }
    std::vector<PQuest> WinDungeon_Local(const std::string& kind) override { return Step("WinDungeon_Local:" + kind); }
    QuestBattleEnemies GetEnemies(const std::string& roomKind) override
    {
        return enemies ? enemies(roomKind) : QuestBattleEnemies{};
    }
    void SetVisitedRoom(const std::string& location, const std::string& room) override
    {
        calls.push_back("SetVisitedRoom:" + location + "," + room);
        visitedRooms.insert(location + "," + room);
    }
    bool IsVisitedRoom(const std::string& location, const std::string& room) override
    {
        return visitedRooms.contains(location + "," + room);
    }
    void ShowAlert(const std::string& message) override { calls.push_back("ShowAlert:" + message); }
    std::vector<PQuest> CheckQuests_Local(const Game::User& user, const Game::GameDictionary&) override
    {
        return {user.Quests().begin(), user.Quests().end()};
    }

private:
    std::vector<PQuest> Step(const std::string& call)
    {
        calls.push_back(call);
        return step ? step(call) : std::vector<PQuest>{};
    }
};

// A dungeon controller with the run the test sets as current (or none) and the run an active quest would build.
class ScriptedDungeons final : public Game::IDungeonController {
public:
    std::optional<PDungeon> current;
    std::optional<PDungeon> offered;
    bool autoExit = false;
    bool AutoExit() override { return autoExit; }

    void SetCurrentDungeon(PDungeon) override {}
    void FinishDungeon(bool, std::vector<PBooster>) override {}
    std::optional<PDungeon> CurrentDungeon() override { return current; }
    // The run is active while one is current; its rooms hold `roomEnemies` (none set: no one).
    std::function<RoomEnemies(const std::string&)> roomEnemies;
    bool IsActive() override { return current.has_value(); }
    RoomEnemies GetDangeonEnemies(const std::string& roomKind) override
    {
        return roomEnemies ? roomEnemies(roomKind) : RoomEnemies{};
    }
    std::optional<PDungeon> CreateDungeon_Local(const std::string& kind, PDungeonDifficult) override
    {
        return offered && offered->kind() == kind ? offered : std::nullopt;
    }
};

// A patrol controller that offers the same patrol (or none) every time.
class ScriptedPatrols final : public QuietPatrolController {
public:
    std::optional<PPatrol> patrol;
    int created = 0;
    std::string settingKind = "patrol";
    int settings = 4;

    std::optional<PPatrol> CreatePatrol(const Game::User&, const std::vector<PQuest>*,
                                        const std::vector<std::string>*) override
    {
        ++created;
        return patrol;
    }
    // The patrol of that index: `patrol` with its kind followed by "#<index>".
    std::optional<PPatrol> CreatePatrol(int index, const Game::User&) override
    {
        if (!patrol) return std::nullopt;
        PPatrol made = *patrol;
        made.set_kind(settingKind + "#" + std::to_string(index));
        return made;
    }
    // The settings are "<settingKind>#0" .. "<settingKind>#<settings - 1>".
    int GetIndexPatrolInfo(const std::string& patrolKind) override
    {
        for (int index = 0; index < settings; ++index)
            if (patrolKind == settingKind + "#" + std::to_string(index)) return index;
        return -1;
    }
    // The rooms of the patrol: their enemies (none set: no one) and the visited ones.
    std::function<RoomEnemies(const std::string&)> roomEnemies;
    std::vector<std::string> visited;
    RoomEnemies GetEnemies(const std::string& roomKind) override
    {
        return roomEnemies ? roomEnemies(roomKind) : RoomEnemies{};
    }
    bool RoomIsVisited(const std::string& roomKind) override { return std::ranges::count(visited, roomKind) > 0; }
    bool SetRoomVisited(const std::string& roomKind) override
    {
        if (!patrol || std::ranges::none_of(patrol->rooms(), [&](const auto& room) { return room.kind() == roomKind; }))
            return false;
        visited.push_back(roomKind);
        return true;
    }
};

// The model's fixture with a current player, scripted quests and patrols, and an answer context over the player
// whose boosters are made by `MakeBooster` (a booster of the kind with no cards, the kinds noted in `boosters`).
class LocalAnswerTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetPatrols(patrols);
        InstallPlayer(FixtureUserRecord());
    }

    void InstallPlayer(PUser record)
    {
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        context = std::make_unique<Game::LocalAnswerContext>(*user);
        context->SetBoosterMaker(
            [this](const Game::LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
                boosters.push_back(kind);
                PBooster booster;
                booster.set_kind(kind);
                booster.set_sourcetype(source);
                return booster;
            });
    }

    // The case names of the events, in order.
    static std::vector<std::string> CaseNames(const std::vector<Game::PProtoEventArgs>& events)
    {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(Game::Protocol::CaseName(event.PProtoEvent, "Data"));
        return names;
    }

    std::shared_ptr<ScriptedQuests> quests = std::make_shared<ScriptedQuests>();
    std::shared_ptr<ScriptedPatrols> patrols = std::make_shared<ScriptedPatrols>();
    std::shared_ptr<Game::User> user;
    std::unique_ptr<Game::LocalAnswerContext> context;
    std::vector<std::string> boosters;
};

} // namespace TestSupport
