// Local answers: a round trip of SetNicknameRequest through GameServer.SendRequest (delays and the request log
// off: the numbering, the wire checks, the answer and its one event applied to the player); the answer of
// BuyShopItemRequest for a supply of pet cards and for a shop booster; the all-objects spread of 10,000
// bottle units over five pets, computed directly and built the long way (one single-object pour per unit).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueForAllObjectsRequest.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/Logger.h"

#include "ModelClock.h"
#include "PetDesignData.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/Answers/Shop/ShopAnswers.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace {

using namespace Game;
using Bench::PetKind;

constexpr int Pets = 5;
constexpr int SpreadUnits = 10'000;

// Five pet classes of 100'000 health with the slot, regeneration and bottle tables, a shop booster row.
PGameDictionary DesignData()
{
    PGameDictionary data;
    data.mutable_referencesinfo()->set_petshealbottleresetcooldown(600);
    for (int i = 0; i < Pets; ++i) {
        auto* pet = data.add_petclassinfoitems();
        pet->set_kind(PetKind(i));
        pet->set_level(1);
        pet->set_health(100'000);
    }
    Bench::AddPetSlotsAndRegeneration(data);
    auto* elixir = data.add_elixirinfoitems();
    elixir->set_level(1);
    elixir->set_capacity(1'000'000);
    auto* crystal = data.add_energycrystalinfoitems();
    crystal->set_level(1);
    crystal->set_capacity(1000);
    auto* level = data.add_userpromotionlevelinfoitems();
    level->set_level(1);
    auto* booster = data.add_shopiteminfoitems();
    booster->set_kind("cb_bench");
    booster->set_tab("containers");
    booster->set_count(1);
    booster->set_price("10G");
    return data;
}

// Design data, model time on a scheduler of its own, the current player (five pets at 1 health each, gold and
// a full elixir bottle, a supply of pet cards), local mode with the delays and the request log off.
class World {
public:
    World()
    {
        Logger::LogEnabled = false;
        Logger::WarningsEnabled = false;
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(DesignData()));
        clock.emplace();
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_userbase()->set_level(1);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_elixirbottle()->set_currentvalue(SpreadUnits);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        auto* gold = record.add_resources();
        gold->set_kind("rs_gold");
        gold->set_count(1'000'000);
        for (int i = 0; i < Pets; ++i) {
            PPet pet = PetUtils::Create(1000, PetKind(i), false)->ProtoData();
            pet.mutable_health()->set_value(1);
            pet.mutable_health()->set_valuemode(PRegenerableValueMode_Default);
            *record.add_pets() = pet;
            record.add_battlepets(PetKind(i));
        }
        *record.add_supplies() = ProtoEntitiesExtensions::PSupply(
            ProtoEntitiesExtensions::CreatePetCardStringForSupplies(PetKind(0), 1), 5, "30G", false);
        UserHolder::ReplaceUser(std::make_shared<User>(std::move(record)));

        GameConfig& config = GameConfig::Singleton();
        config.isLocalMode_v1 = true;
        config.isWriteProtoLogs_v0 = false;
        config.isSendToRemoteWhenLocal_v0 = false;
        config.beforeServerSimulatedDelay = {0.0f, 0.0f};
        config.afterServerSimulatedDelay = {0.0f, 0.0f};
        LocalAnswers::Install();
        GameServer::Singleton().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", true));
    }
    ~World()
    {
        ObjectSingletonsContainer::ClearAll();
        clock.reset();
    }

    // An answer context whose boosters are records of the kind with five face-down cards.
    static std::unique_ptr<LocalAnswerContext> Context()
    {
        auto context = std::make_unique<LocalAnswerContext>(*UserHolder::User());
        context->SetBoosterMaker([](const LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
            PBooster booster;
            booster.set_kind(kind);
            booster.set_sourcetype(source);
            for (int i = 0; i < 5; ++i) booster.add_cards()->set_id(i + 1);
            return booster;
        });
        return context;
    }

private:
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    std::optional<Bench::ModelClock> clock;
};

void BM_SetNicknameRoundTrip(benchmark::State& state)
{
    World world;
    GameServer& server = GameServer::Singleton();
    for (auto _ : state) {
        auto task = server.SendRequest(std::make_shared<SetNicknameRequest>("Wanderer"));
        benchmark::DoNotOptimize(task.GetResult());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = requests");
}
BENCHMARK(BM_SetNicknameRoundTrip);

void BuyAnswer(benchmark::State& state, const std::string& kind)
{
    World world;
    for (auto _ : state) {
        const auto context = World::Context();
        BuyShopItemRequest request(kind);
        const auto answer = HandleLocal(*context, request);
        if (answer->PResponse().has_error()) state.SkipWithError(answer->PResponse().error().text().c_str());
        benchmark::DoNotOptimize(answer);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BuyShopItemSupply(benchmark::State& state)
{
    BuyAnswer(state, ProtoEntitiesExtensions::CreatePetCardStringForSupplies(PetKind(0), 1));
}
BENCHMARK(BM_BuyShopItemSupply)->Unit(benchmark::kMicrosecond);

void BM_BuyShopItemBooster(benchmark::State& state)
{
    BuyAnswer(state, "cb_bench");
}
BENCHMARK(BM_BuyShopItemBooster)->Unit(benchmark::kMicrosecond);

void BM_SpreadDirect(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        const auto context = World::Context();
        IncRegenerableValueForAllObjectsRequest request(PRegenerableObjectType_Pet_Health, {});
        benchmark::DoNotOptimize(HandleLocal(*context, request));
    }
    state.counters["units"] = SpreadUnits;
}
BENCHMARK(BM_SpreadDirect)->Unit(benchmark::kMicrosecond);

void BM_SpreadStepWise(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        const auto context = World::Context();
        IncRegenerableValueForAllObjectsRequest request(PRegenerableObjectType_Pet_Health, {});
        benchmark::DoNotOptimize(Local_StepWiseProtoEvents(*context, request));
    }
    state.counters["units"] = SpreadUnits;
}
BENCHMARK(BM_SpreadStepWise)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
