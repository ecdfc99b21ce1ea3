// The battle team and result dialogs as the game builds them, over the shipped design tables, texts and card tile:
// a refresh of the pets tab with every pet class owned (aim: under 3 ms), of the skills tab with every special
// card fighting (3 ms), a frame of a held heal button (0.1 ms), and a refresh of a result with 5 pets and 10
// rewards (1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Utils/Logger.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Dialogs::BattleCardsDialog;
using TabType = BattleCardsDialog::TabType;

constexpr float frameTime = 1.0f / 60.0f;

// The request sender of the bench: it drops the request and is complete at once, so nothing is
// sent and no caller waits for an answer.
Engine::Task<void> Nothing(std::shared_ptr<Game::IRequest>)
{
    return Engine::Task<void>::CompletedTask();
}

// Holds a runtime, a player and both dialogs for one benchmark. The order of the set-up counts:
// MakePlayer reads the design tables and the model time, so both are set before it, and the player
// is in place before the dialogs are built.
class Fixture {
public:
    Fixture()
    {
        runtime = Bench::QuietShippedRuntime("team-dialogs");
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::GameDictionaryHolder::Init(
            std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse().ProtoData()));
        Game::Translator::Singleton().Init("RU");
        // A constant instead of the wall clock, so each run starts from the same moment.
        // MakePlayer reads it back for the pets' and cards' change times.
        Game::ModelTime::Singleton().Init(1'700'000'000.0);
        Game::TickableManagerSingleton::Component();
        Game::Dialogs::PetDialogsServices::SetRequestSender(&Nothing);
        MakePlayer();
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        team = &Game::Dialogs::BattleDialogsBuild::BuildBattleCards(canvas.GetTransform());
        result = &Game::Dialogs::BattleDialogsBuild::BuildBattleResult(canvas.GetTransform());
    }
    ~Fixture()
    {
        // The runtime goes first, with the dialogs in it, while the player and the singletons are
        // still there. ResetUser only clears the holder: the user member keeps its own share of
        // the player until the members are destroyed, after this body.
        runtime.reset();
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // Runs one frame of 1/60 s. The cast is not checked, so the runtime must have been made with
    // the headless backend.
    void Step() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(frameTime); }

    BattleCardsDialog* team = nullptr;
    Game::Dialogs::BattleResultDialog* result = nullptr;
    std::shared_ptr<Game::User> user;

private:
    // Every pet class, the first five in the team and the first at a tenth of its health; every special card,
    // all of them fighting; bottles of 100000.
    void MakePlayer()
    {
        const Game::GameDictionary& data = *Game::GameDictionaryHolder::GameDictionary();
        PUser record;
        record.mutable_userbase()->set_id("bench");
        // The bottles' sizes are read by the player's level: a level of 0 has none.
        record.mutable_userbase()->set_level(1);
        record.set_stage(PStage_FinishOnyraCardTutorial);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_elixirbottle()->set_currentvalue(100000);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.mutable_energycrystalbottle()->set_currentvalue(100000);
        const double now = Game::ModelTime::Singleton().Now().Value();
        for (const PCharacterData& info : data.PetClassInfoItems()) {
            PPet pet = Game::PetUtils::Create(now, info.kind(), false)->ProtoData();
            // The pet is added to the record at the end of the round, so the size is 0 for the
            // first class only and just that pet is hurt. It is also the first one put in the team
            // below.
            if (record.pets_size() == 0) pet.mutable_health()->set_value(pet.maxhealth() / 10);
            // Health is counted from the same moment for each pet, whatever time its creation left
            // there.
            pet.mutable_health()->set_valuechangedtime(now);
            // The size is read before the add, so the team stops at five. With fewer classes in
            // the tables it is simply shorter.
            if (record.battlepets_size() < 5) record.add_battlepets(info.kind());
            *record.add_pets() = std::move(pet);
        }
        for (const std::string& kind : data.GetAllOnyraSkillsKinds()) record.add_battleskills(kind);
        // The move uses up the record, so the pets, the team and the fighting kinds must all be in
        // it by now. The cards themselves are given to the finished user through AddSkill.
        user = std::make_shared<Game::User>(std::move(record));
        for (const std::string& kind : data.GetAllOnyraSkillsKinds()) {
            PBaseCard card;
            card.set_type(PBaseCardType_OnyraCard);
            card.set_kind(kind);
            card.set_level(1);
            card.mutable_energy()->set_valuechangedtime(now);
            card.mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
            user->AddSkill(std::make_shared<Game::Skill>(std::move(card)));
        }
        Game::UserHolder::ReplaceUser(user);
    }

    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_PetsTabRefresh(benchmark::State& state)
{
    // Building the fixture, the first display and one frame stay outside the loop, so the time is
    // that of a refresh of a dialog already on the screen.
    Fixture fixture;
    fixture.team->Display(TabType::Pets);
    fixture.Step();
    for (auto _ : state) fixture.team->Refresh();
    state.counters["pets"] = static_cast<double>(fixture.user->Pets().size());
}
BENCHMARK(BM_PetsTabRefresh)->Unit(benchmark::kMicrosecond);

void BM_AllSkillsTabRefresh(benchmark::State& state)
{
    Fixture fixture;
    fixture.team->Display(TabType::Skills);
    fixture.Step();
    for (auto _ : state) fixture.team->Refresh();
    // Counts the member views on the tab, not the player's cards, so the figure shows how many
    // views the refresh really had to fill.
    state.counters["cards"] = static_cast<double>(fixture.team->MemberCardViews().size());
}
BENCHMARK(BM_AllSkillsTabRefresh)->Unit(benchmark::kMicrosecond);

void BM_HoldFrame(benchmark::State& state)
{
    Fixture fixture;
    fixture.team->Display(TabType::Pets);
    fixture.Step();
    int frames = 0;
    for (auto _ : state) {
        // A fresh hold every half second, long before the hurt pet is full.
        if (frames++ % 30 == 0) {
            state.PauseTiming();
            // The index is not checked: the tab must show at least one member, which the fixture's
            // team provides.
            Game::Elements::CardView& card = *fixture.team->MemberCardViews()[0];
            if (fixture.team->IsHolding()) fixture.team->HandlePointerUp(card);
            // The view is asked for again instead of reusing the reference above, so the press
            // does not depend on the release leaving the same views in place.
            fixture.team->HandlePointerDown(*fixture.team->MemberCardViews()[0]);
            state.ResumeTiming();
        }
        fixture.Step();
    }
}
BENCHMARK(BM_HoldFrame)->Unit(benchmark::kMicrosecond);

void BM_ResultRefresh(benchmark::State& state)
{
    Fixture fixture;
    std::vector<Game::CardView::Model> pets;
    PBattleStats stats;
    for (const auto& pet : fixture.user->GetTeam(false)) {
        pets.push_back(Game::Elements::PetToCardViewModelMapper::Map(pet, true));
        // Each pet gets one entry in each of the four lists. The pet has already been pushed, so
        // the size counts from 1: the first has 100 in every list, the fifth 500.
        for (auto* list : {stats.mutable_applieddamage(), stats.mutable_receiveddamage(), stats.mutable_appliedheal(),
                           stats.mutable_appliedstates()}) {
            PBattleStat& stat = *list->Add();
            stat.set_kind(pet->Kind());
            stat.set_value(static_cast<int>(pets.size()) * 100);
        }
    }
    std::vector<Game::Reward::Model> rewards;
    // Ten rewards of one kind that differ in count, from 1 to 10.
    for (int i = 0; i < 10; ++i) {
        PQuestItem item;
        item.set_itemkind("qi_bone_big");
        item.set_count(i + 1);
        rewards.push_back(Game::Reward::Model::CreateQuestItemModel(std::move(item)));
    }
    // Display hands over the whole result once; the loop then repeats only the refresh from what
    // the dialog keeps.
    fixture.result->Display(PBattleType_ArenaPVP, true, rewards, 75.4f, pets, stats,
                            Game::Dialogs::BattleResultDialog::ArenaData{12, 40, 35});
    fixture.Step();
    for (auto _ : state) fixture.result->Refresh();
    state.counters["pets"] = static_cast<double>(pets.size());
}
BENCHMARK(BM_ResultRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
