// The arena screen as the game builds it, over the shipped design tables and texts, with a server that answers
// the arena's lists at once: the Attack tab shown with 10 opponents (aim: under 2 ms) and the Rating tab rebuilt
// with a division of 50 players (under 2 ms), each with its request and the answer's rebuild.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaOpponentsInfoChangedProtoEvent.h"
#include "Game/Net/RequestsPerformer/IRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsBuild.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Game/Utils/Logger.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Dialogs::ArenaMainDialog;

// Builds the same player for the same index, so every run measures identical lists. Levels cycle
// through 1 to 10 while points keep rising: index 7 gives id "u7", level 8 and 107 points, and
// index 10 is back at level 1 with 110 points.
PArenaUser Player(int i)
{
    PArenaUser user;
    user.set_id("u" + std::to_string(i));
    user.set_nickname("player " + std::to_string(i));
    user.set_level(1 + i % 10);
    user.set_points(100 + i);
    for (const char* kind : {"un_cat", "un_dog", "un_bear"}) {
        auto* pet = user.add_defensepets();
        pet->set_kind(kind);
        pet->set_level(3);
        pet->set_stars(2);
    }
    return user;
}

// The arena's two lists answered at once, as the local server would.
class ListsPerformer final : public Game::IRequestsPerformer {
public:
    void SetSid(const std::string&) override {}
    // The task is already completed when it is returned, so no network wait enters the figures.
    // The two checks are independent: a request for neither list is still answered, with an empty
    // set of events.
    Engine::Task<Game::RequestResult> SendRequest(std::shared_ptr<Game::IRequest> request) override
    {
        std::vector<Game::PProtoEventArgs> events;
        if (request->ProtoRequest().has_getarenaopponentsinforequest())
            events.push_back(Game::ArenaOpponentsInfoChangedProtoEvent::Local_CreateProtoEvent(opponents));
        if (request->ProtoRequest().has_getarenadivisioninforequest())
            events.push_back(Game::ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(division, nullptr));
        return Engine::Task<Game::RequestResult>::FromResult(
            Game::RequestResult::Answer(Game::PResponseUtils::Create(std::move(events))));
    }
    // Both lists are filled by the fixture before the dialog is displayed, and each answer is
    // built from them.
    PArenaUsersContainer opponents;
    PArenaDivisionInfo division;
};

// Brings up one complete arena screen for one benchmark. The constructor's order matters: runtime
// and content first, then the server and the user, then the dialogs, which are displayed last.
class Fixture {
public:
    Fixture()
    {
        // This sets the resource root, so it has to come before the tables and texts are loaded.
        // The helper exists only when HM_SHIPPED_RESOURCES_DIR is defined, so this program needs
        // that definition to build.
        runtime = Bench::QuietShippedRuntime("arena-dialogs");
        // The dialogs' card tiles are the elements' template.
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
        Game::Translator::Singleton().Init("RU");
        // A constant start time, not the machine's date, keeps the model's starting point equal
        // between runs.
        Game::ModelTime::Singleton().Init(1'700'000'000.0);
        Game::TickableManagerSingleton::Component();
        for (int i = 0; i < 10; ++i) *performer->opponents.add_users() = Player(i);
        performer->division.set_league(1);
        for (int i = 0; i < 50; ++i) *performer->division.add_users() = Player(i);
        auto& server = Game::GameServer::Singleton();
        server.SetGlobalBlockingUI(std::make_shared<Game::GlobalBlockingUI>());
        server.SetRequestsPerformer(std::make_shared<Game::RequestsPerformer>("http://127.0.0.1:1", performer));
        PUser record;
        // The same id as Player(7), so the user is one of the 50 players of the division, whose
        // league is also 1.
        record.mutable_userbase()->set_id("u7");
        record.set_stage(PStage_FinishArena);
        record.set_arenaleague(1);
        record.add_arenaattackpets("un_cat");
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        user = std::make_shared<Game::User>(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& overlay = *Engine::GameObject::Create("Overlay", canvas.GetTransform());
        Game::Dialogs::ArenaDialogsBuild::BuildAll(canvas, overlay);
        // The singleton is fetched only after BuildAll has built the dialogs under the canvas.
        dialog = &Game::Dialogs::ArenaMainDialogSingleton::Component();
        dialog->Display(Game::Dialogs::ArenaBattleClicked([](const std::string&) {}));
        // Five frames, about 0.083 s of game time, run here so that work the first display leaves
        // to later frames stays out of the timed loop.
        for (int i = 0; i < 5; ++i) Step();
    }
    // The runtime goes first, then the singleton registry is emptied, so the next benchmark in
    // this process builds its fixture without entries left by this one.
    ~Fixture()
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // The cast holds because HeadlessRuntime installs a HeadlessBackend; with another backend it
    // would be undefined behaviour.
    void Step() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(1.0f / 60.0f); }

    // Not owned here, and not to be used once the runtime is reset.
    ArenaMainDialog* dialog = nullptr;
    std::shared_ptr<Game::User> user;
    std::shared_ptr<ListsPerformer> performer = std::make_shared<ListsPerformer>();

private:
    std::unique_ptr<Engine::Runtime> runtime;
};

// Each iteration selects the same tab again and no frame is stepped in between, so only what
// ChangeTab does before returning is timed. The row count is read after the loop and shows whether
// the list was really filled.
void BM_AttackTabWith10Opponents(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) fixture.dialog->ChangeTab(ArenaMainDialog::TabType::Attack);
    state.counters["rows"] = fixture.dialog->GetParts().attack_userInfoPanelPool->InUseCount();
}
// Reported in microseconds, so the 2 ms aim reads as 2000.
BENCHMARK(BM_AttackTabWith10Opponents)->Unit(benchmark::kMicrosecond);

// Works like the Attack benchmark, but on a fixture of its own, so neither result depends on the
// tab the other left open.
void BM_RatingTabWith50Players(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) fixture.dialog->ChangeTab(ArenaMainDialog::TabType::Rating);
    state.counters["rows"] = fixture.dialog->GetParts().rating_userInfoPanelPool->InUseCount();
}
BENCHMARK(BM_RatingTabWith50Players)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
