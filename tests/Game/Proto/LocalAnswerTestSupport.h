/*
 * Sets up a player and the controllers that local answers are worked out against, with rules that
 * a test can script. The fixture registers its two fake controllers globally, then installs a
 * player and builds an answer context on it. Tests fill the public fields of the fakes to decide
 * what the rules return, run an answer on the context, and read the recorded calls, the patrol
 * count and the booster kinds. A test that needs another player calls InstallPlayer again, which
 * also replaces the context.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/GamePlay/Quests/Definitions/QuestsJson.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Model/Support/ModelFixture.h"

namespace TestSupport {

// A quests controller whose local rules the test scripts: quest definitions by kind, the player's quests, and
// functions for the level-up, start, talk and sub-task rules (none set: nothing moves). Every other call does
// nothing. The calls of the local rules are written to `calls`.
class ScriptedQuests final : public Game::IQuestsController {
public:
    // Keyed by the quest's kind; GetQuestInfo hands out pointers into this map.
    std::map<std::string, Game::Quests::BaseQuest> definitions;
    // Returned by AllUserQuests alone. CheckQuests_Local reads the quests of the user it is given,
    // so a test that needs both has to fill both.
    std::vector<PQuest> userQuests;
    std::function<std::vector<PQuest>(int)> levelUp;
    std::function<std::vector<Game::PProtoEventArgs>(int)> startEvents;
    // Gets the quest by reference, so a script can change it as well as answer whether the talk
    // counted.
    std::function<bool(PQuest&, const std::string&)> talk;
    std::function<std::vector<PQuest>(const std::string&, const std::string&)> openSubTasks;
    // Written by GetStartQuestsEvents and LevelUp_Local as the method name and the level, in call
    // order: level 3 gives "LevelUp_Local:3". The talk and sub-task rules leave no entry.
    std::vector<std::string> calls;

    // A definition with the kind, giver, prize and experience.
    void Define(const std::string& kind, const std::string& giver = {}, const std::string& prize = {}, int exp = 0)
    {
        Game::Quests::BaseQuest quest;
        quest.kind = kind;
        quest.questGiver = giver;
        quest.prize = prize;
        quest.exp = exp;
        // Defining a kind again overwrites its definition in place.
        definitions[kind] = quest;
    }

    const Game::Quests::BaseQuest* GetQuestInfo(const std::string& questKind) override
    {
        const auto found = definitions.find(questKind);
        // An unknown kind gives null. A returned pointer stays valid while other kinds are
        // defined, because a std::map does not move its elements; clearing the map or erasing the
        // kind ends it.
        return found == definitions.end() ? nullptr : &found->second;
    }
    std::vector<PQuest> AllUserQuests() override { return userQuests; }
    std::map<std::string, PQuestGiver> QuestGivers() override { return {}; }
    std::optional<PQuestGiver> GetGiver(const std::string&) override { return std::nullopt; }
    void CancelAllGivers() override {}
    // The requests return a finished task, so code that awaits them goes on without a server or a
    // wait.
    Engine::Task<void> StartQuest(PQuest) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> ChangeQuest(PQuest) override { return Engine::Task<void>::CompletedTask(); }
    void CloseQuest(const std::string&, std::shared_ptr<Game::Booster>) override {}
    void OpenQuest(PQuest&) override {}
    void TryShowBarkForQuestGiver(const std::string&) override {}
    void OnStartDungeon() override {}
    void ShowQuestsChanges() override {}
    Engine::Task<void> TalkRequest(std::string) override { return Engine::Task<void>::CompletedTask(); }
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
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(int userLevel) override
    {
        calls.push_back("GetStartQuestsEvents:" + std::to_string(userLevel));
        // The check is needed because calling an empty std::function throws. The call is noted
        // either way, so a test can see that the rule was asked even when it set no script.
        return startEvents ? startEvents(userLevel) : std::vector<Game::PProtoEventArgs>{};
    }
    std::vector<PQuest> LevelUp_Local(int newLevel) override
    {
        calls.push_back("LevelUp_Local:" + std::to_string(newLevel));
        return levelUp ? levelUp(newLevel) : std::vector<PQuest>{};
    }
    bool Talk_Local(PQuest& quest, const std::string& questGiver) override
    {
        // Without a script the talk is refused and the quest is left as it was.
        return talk ? talk(quest, questGiver) : false;
    }
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string& questGiver, const std::string& questName,
                                                const std::vector<PQuest>&) override
    {
        // The script sees the giver and the quest name only; the list of quests passed in is
        // ignored.
        return openSubTasks ? openSubTasks(questGiver, questName) : std::vector<PQuest>{};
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
    // Hands back a copy of the user's own quests, unchanged, so this step neither adds nor drops
    // any.
    std::vector<PQuest> CheckQuests_Local(const Game::User& user, const Game::GameDictionary&) override
    {
        return {user.Quests().begin(), user.Quests().end()};
    }
};

// A patrol controller that offers the same patrol (or none) every time.
class ScriptedPatrols final : public Game::IPatrolController {
public:
    // Left empty, it makes CreatePatrol report that there is no patrol to offer.
    std::optional<PPatrol> patrol;
    // Counts the calls to CreatePatrol, including those that return no patrol.
    int created = 0;

    std::optional<PPatrol> CreatePatrol(const Game::User&, const std::vector<PQuest>*,
                                        const std::vector<std::string>*) override
    {
        ++created;
        return patrol;
    }
    void SetNewPatrol(PPatrol) override {}
    void ApplyPetHP(const std::string&, int) override {}
    void ApplySpellEnergy(const std::string&, int) override {}
};

// The model's fixture with a current player, scripted quests and patrols, and an answer context over the player
// whose boosters are made by `MakeBooster` (a booster of the kind with no cards, the kinds noted in `boosters`).
class LocalAnswerTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The model's set-up comes first, and the controllers are registered before the player is
        // installed, so that code run while the player is made already finds the fakes.
        ModelTest::SetUp();
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetPatrols(patrols);
        InstallPlayer(FixtureUserRecord());
    }

    // Makes the player, puts it in the global holder and builds a new context on it, so all three
    // agree. Anything a test took from the earlier context must not be used afterwards. The noted
    // booster kinds are not cleared.
    void InstallPlayer(PUser record)
    {
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        context = std::make_unique<Game::LocalAnswerContext>(*user);
        // The maker captures the fixture, which owns the context, so it cannot outlive what it
        // writes to.
        context->SetBoosterMaker(
            [this](const Game::LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
                // Noted in the order of making, duplicates included, so a test can check both
                // which boosters were made and how many.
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
        // The "Data" argument goes to CaseName for each event; the result has one name per event,
        // so it can be compared with a plain list of strings.
        for (const auto& event : events) names.push_back(Game::Protocol::CaseName(event.PProtoEvent, "Data"));
        return names;
    }

    // The controllers registered in SetUp are these same objects, so a script set here in the
    // middle of a test takes effect at the next call.
    std::shared_ptr<ScriptedQuests> quests = std::make_shared<ScriptedQuests>();
    std::shared_ptr<ScriptedPatrols> patrols = std::make_shared<ScriptedPatrols>();
    std::shared_ptr<Game::User> user;
    // Declared after the player and therefore destroyed before it, since it is built on a
    // reference to that player.
    std::unique_ptr<Game::LocalAnswerContext> context;
    std::vector<std::string> boosters;
};

} // namespace TestSupport
