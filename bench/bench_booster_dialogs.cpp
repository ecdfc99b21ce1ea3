// The booster dialog as the game builds it, over the shipped design tables and texts and a booster of 10 cards
// (6 of them free) with 4 charges: a refresh of the opened booster (aim: under 1 ms), the opening of all its cards
// answered at once to the last card shown, animations aside (10 ms), and a frame with 5 charges flying (0.2 ms).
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
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/Utils/Logger.h"
#include "HeadlessRuntime.h"

namespace {

using Game::Dialogs::BoosterActivationDialog;

constexpr float frameTime = 1.0f / 60.0f;
// The table row's card count and the loop in NewBooster both take this number, so the booster
// always has as many cards as its kind declares.
constexpr int cards = 10;

// Every closed card opened with gold, as the server would.
Engine::Task<void> OpenAll(std::shared_ptr<Game::IRequest>)
{
    // The request itself is ignored: the cards are found through the current user, so the booster
    // must belong to the user last given to UserHolder. With no user or no booster, nothing is
    // opened and the answer is still a completed task.
    Game::User* user = Game::UserHolder::User();
    auto booster = user ? user->GetFirstBoosterOrDefault(false) : nullptr;
    if (booster)
        for (const auto& card : booster->Cards())
            if (card->IsClosed()) {
                PRewardCard reward;
                reward.set_type(PRewardCard::Resource);
                reward.set_kind("rs_gold");
                reward.set_value(10);
                reward.set_iscollected(true);
                card->Open(&reward);
            }
    return Engine::Task<void>::CompletedTask();
}

// Sets process-wide state (dictionary, translator, model time, request sender, current user), so
// only one fixture may live at a time; each benchmark makes its own.
class Fixture {
public:
    Fixture()
    {
        runtime = Bench::QuietShippedRuntime("booster-dialogs");
        // The shipped tables are copied and given one more row, whose kind NewBooster must repeat
        // exactly. info points into data, so it is not to be used once data has been moved into
        // the dictionary.
        PGameDictionary data = Game::GameDictionary::Parse().ProtoData();
        auto* info = data.add_boosterinfoitems();
        info->set_kind("cb_bench");
        info->set_view("pack_shop:2");
        info->set_cardscount(cards);
        info->set_openablecount(6);
        info->set_type(PBoosterType_Fixed);
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(std::move(data)));
        Game::Translator::Singleton().Init("RU");
        Game::ModelTime::Singleton().Init(1'700'000'000.0);
        Game::TickableManagerSingleton::Component();
        // OpenAll is a free function that holds nothing of the fixture, so the sender does not
        // dangle when the fixture goes.
        Game::Dialogs::PetDialogsServices::SetRequestSender(&OpenAll);
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        canvas.AddComponent<Engine::Canvas>();
        dialog = &Game::Dialogs::BoosterDialogsBuild::BuildBoosterActivationDialog(canvas);
    }
    ~Fixture()
    {
        // The runtime goes first, while the singletons still exist, and dialog dangles from here
        // on. The user member is released only after this body.
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // A new player with 4 charges and the booster, its first card opened.
    std::shared_ptr<Game::Booster> NewBooster()
    {
        // Each call replaces the whole user, so boosters of earlier iterations do not pile up and
        // OpenAll finds the new one.
        PUser record;
        record.mutable_userbase()->set_id("bench");
        record.set_stage(PStage_FinishOnyraCardTutorial);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        auto* charges = record.add_resources();
        charges->set_kind(std::string(Game::ProtoEntitiesExtensions::BoosterChargesKind));
        charges->set_count(4);
        user = std::make_shared<Game::User>(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        PBooster booster;
        booster.set_kind("cb_bench");
        booster.set_sourcetype(PBoosterSourceType_ShopPurchased);
        for (int i = 0; i < cards; ++i) {
            auto* card = booster.add_cards();
            card->set_id(i + 1);
            card->set_kind("cards_resources_level_1");
            card->set_count(1);
        }
        auto made = std::make_shared<Game::Booster>(std::move(booster));
        PRewardCard reward;
        reward.set_type(PRewardCard::Resource);
        reward.set_kind("rs_gold");
        reward.set_value(10);
        reward.set_iscollected(true);
        // One card of the 10 is open from the start, which leaves 9 for OpenAll.
        made->Cards().front()->Open(&reward);
        user->AddBooster(made);
        return made;
    }

    // The cast is unchecked: it holds only while the runtime runs on the headless backend.
    void Step() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(frameTime); }

    BoosterActivationDialog* dialog = nullptr;
    std::shared_ptr<Game::User> user;

private:
    std::unique_ptr<Engine::Runtime> runtime;
};

void BM_BoosterRefresh(benchmark::State& state)
{
    Fixture fixture;
    fixture.dialog->Display(fixture.NewBooster());
    // 30 frames of 1/60 s let half a second of the dialog's time pass before the timing starts.
    for (int i = 0; i < 30; ++i) fixture.Step();
    // No frame is stepped in the loop, so work that a refresh leaves to the next frame is not in
    // the figure.
    for (auto _ : state) fixture.dialog->Refresh();
    state.counters["cards"] = static_cast<double>(fixture.dialog->ChargeSlots().size());
}
BENCHMARK(BM_BoosterRefresh)->Unit(benchmark::kMicrosecond);

void BM_OpenAllCards(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        // Opening uses up the closed cards, so each iteration needs a fresh booster; without it,
        // later ones would find nothing to open.
        fixture.dialog->Display(fixture.NewBooster());
        state.ResumeTiming();
        // The task is dropped, not awaited: the time covers what runs before the call returns, and
        // whatever waits for a later frame stays out.
        fixture.dialog->ForwardButton_Clicked().Forget();
    }
}
BENCHMARK(BM_OpenAllCards)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFlights(benchmark::State& state)
{
    Fixture fixture;
    fixture.dialog->Display(fixture.NewBooster());
    for (int i = 0; i < 30; ++i) fixture.Step();
    // Five charges in the air at once: the queue's intervals made nil.
    fixture.dialog->GetParts().chargeFlyingEffectsInterval = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.dialog->StartChargeFlyingEffects(5);
        // The frame right after the start is stepped untimed, so that the timed one measures
        // charges in flight rather than their launch.
        fixture.Step();
        state.ResumeTiming();
        fixture.Step();
    }
    // Read once after the loop, so this is the pool's count after the last timed frame, not a
    // mean.
    state.counters["flying"] = static_cast<double>(fixture.dialog->GetParts().flyingChargePool->InUseCount());
}
BENCHMARK(BM_FrameWithFlights)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
