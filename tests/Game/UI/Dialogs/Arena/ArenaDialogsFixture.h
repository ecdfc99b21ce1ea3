/*
 * Gives the arena dialog tests a complete arena that runs without a server. The fixture writes
 * design data and strings, installs a player, puts ArenaPerformer behind the game's own request
 * path and then builds the dialogs over the booster fixture. A dialog's request reaches
 * ArenaPerformer::SendRequest, which records it and turns the test's data into events carried by
 * the answer. Answers complete at once unless holdAnswers is set, so a test can usually check
 * results on the line after a click. Tests fill performer before opening a dialog, because an
 * answer is built when its request arrives.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Boosters/BoosterDialogFixture.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaOpponentsInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleTeamChangedProtoEvent.h"
#include "Game/Net/RequestsPerformer/IRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsBuild.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardDialogs.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamSelectionDialog.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// Answers the arena's requests as the local server does for these kinds, from what the test put in: the opponents,
// the division, the team save and the alert deletion. An answer can be held back until the test releases it.
class ArenaPerformer final : public Game::IRequestsPerformer {
public:
    void SetSid(const std::string&) override {}
    // Picks one branch by the kind of message, collects the events and wraps them in one answer. A
    // request of another kind is still recorded in names and gets an answer that carries no
    // events.
    Engine::Task<Game::RequestResult> SendRequest(std::shared_ptr<Game::IRequest> request) override
    {
        const PRequest& message = request->ProtoRequest();
        names.push_back(request->ClassName());
        std::vector<Game::PProtoEventArgs> events;
        if (message.has_getarenaopponentsinforequest()) {
            // The event is made from opponents as it stands now, so a change made while an answer
            // is held does not reach that answer.
            events.push_back(Game::ArenaOpponentsInfoChangedProtoEvent::Local_CreateProtoEvent(opponents));
        } else if (message.has_getarenadivisioninforequest()) {
            events.push_back(Game::ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(division, nullptr));
        } else if (message.has_setbattleteamrequest()) {
            const auto& items = message.setbattleteamrequest().items();
            // Items are appended across requests, so saved counts team items, not save requests:
            // one request with two items adds two entries.
            saved.insert(saved.end(), items.begin(), items.end());
            events.push_back(Game::BattleTeamChangedProtoEvent::Local_CreateProtoEvent({items.begin(), items.end()}));
        } else if (message.has_deleteuseralertrequest()) {
            const int id = message.deleteuseralertrequest().alertid();
            // The id is recorded before the refusal is decided, so deleted lists attempts,
            // including refused ones. A refusal also returns ahead of the holdAnswers check and is
            // therefore never held back.
            deleted.push_back(id);
            if (failDeletes)
                return Engine::Task<Game::RequestResult>::FromResult(
                    Game::RequestResult::Answer(Game::PResponseUtils::CreateError("refused")));
            // The deletion's event is the local server's to make: the answer removes the alert as it would.
            if (Game::User* user = Game::UserHolder::User()) user->DeleteAlert(id);
        }
        auto answer = Game::RequestResult::Answer(Game::PResponseUtils::Create(std::move(events)));
        // With holdAnswers off the task is already complete when the dialog receives it, so no
        // waiting state is left for a test to see.
        if (!holdAnswers) return Engine::Task<Game::RequestResult>::FromResult(std::move(answer));
        // The task source and its answer are pushed as a pair, so index i means the same request
        // in both containers.
        held.emplace_back();
        heldAnswers.push_back(std::move(answer));
        return held.back().GetTask();
    }
    // Completes the held tasks in the order of their requests. The size is read again on each
    // pass, so a request that arrives and is held while an earlier one completes is released in
    // the same call. holdAnswers itself stays as it was, and later requests are held again.
    void ReleaseHeld()
    {
        for (std::size_t i = 0; i < held.size(); ++i) held[i].TrySetResult(heldAnswers[i]);
        held.clear();
        heldAnswers.clear();
    }

    PArenaUsersContainer opponents;
    PArenaDivisionInfo division;
    bool holdAnswers = false;
    bool failDeletes = false;
    std::vector<std::string> names;
    std::vector<PBattleTeamItems> saved;
    std::vector<int> deleted;

private:
    // Adding at the end of a deque leaves references to its existing elements valid, which a
    // growing vector would not do for the source being completed.
    std::deque<Engine::TaskCompletionSource<Game::RequestResult>> held;
    std::vector<Game::RequestResult> heldAnswers;
};

// Level 3 and, for each defense pet, level 4 with 2 stars are fixed, so users differ only in id,
// nickname, points and pet kinds. Without pets the user has an empty defense team.
inline PArenaUser ArenaUser(const std::string& id, const std::string& nickname, int points,
                            const std::vector<std::string>& pets = {})
{
    PArenaUser user;
    user.set_id(id);
    user.set_nickname(nickname);
    user.set_level(3);
    user.set_points(points);
    for (const auto& kind : pets) {
        auto* pet = user.add_defensepets();
        pet->set_kind(kind);
        pet->set_level(4);
        pet->set_stars(2);
    }
    return user;
}

// The arena's dialogs built as the game builds them over the booster dialog's fixture, with a server that answers
// the arena's requests, the design data's arena awards (league 1: 100 gold a day for places 1-3, 500 gold and a
// pack at the end; league 2: a pack for reaching it), 5 attacks a day, and a player with un_cat and un_dog.
class ArenaDialogsTest : public BoosterDialogTest {
protected:
    void SetUp() override
    {
        BoosterDialogTest::SetUp();
        {
            // The shipped resources are the root only inside this block. GameConfig is touched
            // here so that it is first asked for under that root, before the test writes its own
            // files.
            ScopedResourcesRoot shipped(ShippedResources());
            (void)Game::GameConfig::Singleton();
        }
        // Works on a copy, so the arena entries added below reach the game through
        // InstallDesignData and leave designData as it was.
        PGameDictionary data = designData;
        data.mutable_referencesinfo()->set_arenabattleattacksperday(5);
        auto* day = data.add_arenadailyawardinfoitems();
        day->set_league(1);
        day->mutable_place()->set_min(1);
        day->mutable_place()->set_max(3);
        day->set_award("rs_gold 100");
        auto* end = data.add_arenacompetitionawardinfoitems();
        end->set_league(1);
        end->mutable_place()->set_min(1);
        end->mutable_place()->set_max(3);
        // Two awards in one text, separated by a semicolon, each a kind and a count. The league
        // award below has no count, which the reward tests read as 1.
        end->set_award("rs_gold 500; cb_basic 2");
        auto* reach = data.add_arenaleagueawardinfoitems();
        reach->set_league(2);
        reach->set_award("cb_basic");
        InstallDesignData(std::move(data));
        WriteFile(resources.Path() / "GlobalGameConfig" / "GlobalGameConfig" / "GlobalGameConfig.asset",
                  R"({"iconExtraDatas": [{"icon": "un_dog.avatars.ui", "offset": {"x": 4, "y": -6}}]})");
        // The values are lower case on purpose for the checks: a label that reads "Waiting" shows
        // that the dialog raised the first letter. Names between double underscores are filled in
        // by the dialogs, so place 2 gives "Daily reward for place 2".
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"pack_shop": "shop pack", "pick_up": "pick up", "reward": "reward", "waiting": "waiting",
                      "empty": "empty", "no_data": "no data", "arena_reward_daily": "daily reward for place __N__",
                      "alert_arena_passed_defenses_message": "__DEFENSES__ defenses, __POINTS__ points",
                      "alert_no_arena_attempts_title": "no attempts", "cb_basic": "basic pack",
                      "alert_empty_attack_team_title": "empty attack team", "league_n": "league __N__"})");
        // The translator is a singleton and outlives a single test, so it is cleared and
        // initialised again once this test's language file is on disk.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
        UsePets({"un_cat", "un_dog"});
        auto& server = Game::GameServer::Singleton();
        server.SetGlobalBlockingUI(std::make_shared<Game::GlobalBlockingUI>());
        // The game's RequestsPerformer stays in the path with the recording performer handed to
        // it, so the dialogs go through their usual request code.
        server.SetRequestsPerformer(std::make_shared<Game::RequestsPerformer>("http://127.0.0.1:1", performer));
        Engine::GameObject& overlay = *Engine::GameObject::Create("Overlay");
        // The dialogs must be built before their singletons are asked for components in the lines
        // that follow.
        Game::Dialogs::ArenaDialogsBuild::BuildAll(*container, overlay);
        arena = &Game::Dialogs::ArenaMainDialogSingleton::Component();
        competition = &Game::Dialogs::ArenaCompetitionFinishedDialogSingleton::Component();
        daily = &Game::Dialogs::ArenaDailyRewardDialogSingleton::Component();
        teamInfo = &Game::Dialogs::ArenaTeamInfoDialogSingleton::Component();
        teamEditor = &Game::Dialogs::ArenaTeamSelectionDialogSingleton::Component();
    }

    // A player with these pets, the arena teams given, at the stage given.
    void UsePets(const std::vector<std::string>& pets, const std::vector<std::string>& attack = {"un_cat"},
                 const std::vector<std::string>& defense = {}, PStage stage = PStage_FinishArena)
    {
        PUser record = FixtureUserRecord();
        for (const auto& kind : pets) *record.add_pets() = FixturePetRecord(kind);
        for (const auto& kind : attack) record.add_arenaattackpets(kind);
        for (const auto& kind : defense) record.add_arenadefensepets(kind);
        record.set_stage(stage);
        record.mutable_userbase()->set_id("me");
        record.set_arenaleague(1);
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
    }

    std::vector<std::string> Texts(const std::vector<Engine::Ref<Engine::Text>>& labels) const
    {
        std::vector<std::string> texts;
        for (const auto& label : labels) texts.emplace_back(label ? label->GetText() : "<none>");
        return texts;
    }
    // False for a null label and also when a parent is inactive, not only the label itself. The
    // using declaration below keeps the base class's overloads visible, which this one would
    // otherwise hide.
    static bool Shown(const Engine::Ref<Engine::Text>& label)
    {
        return label && label->GetGameObject().ActiveInHierarchy();
    }
    using BoosterDialogTest::Shown;

    // Reads the recorded window models, oldest first. They stay in the list after a window is
    // dealt with, so a test that counts per case clears the list itself.
    std::vector<std::string> TitlesShown() const
    {
        std::vector<std::string> titles;
        for (const auto& model : window->models) titles.push_back(model->Title);
        return titles;
    }

    // Created with the fixture, before SetUp, and shared with the game server, so flags and data
    // set here later affect the next request.
    std::shared_ptr<ArenaPerformer> performer = std::make_shared<ArenaPerformer>();
    LogCapture log;
    // Non-owning pointers to the built components, null until the end of SetUp.
    Game::Dialogs::ArenaMainDialog* arena = nullptr;
    Game::Dialogs::ArenaCompetitionFinishedDialog* competition = nullptr;
    Game::Dialogs::ArenaDailyRewardDialog* daily = nullptr;
    Game::Dialogs::ArenaTeamInfoDialog* teamInfo = nullptr;
    Game::Dialogs::ArenaTeamSelectionDialog* teamEditor = nullptr;
};

} // namespace TestSupport
