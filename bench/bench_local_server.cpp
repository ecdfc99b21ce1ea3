// Costs of the local server: the init answer of a first start (the parse of the shipped design tables, the new
// player with its generated supplies, the init event with the design data and the starting quests), and the
// save file of a player with 100 pets written to its text and read back (its size in bytes as a counter).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/LocalServer/Answers/Initialization/InitializationAnswers.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace {

using namespace Game;
namespace fs = std::filesystem;

// A runtime over the shipped content with a data folder of its own, in local mode.
struct LocalWorld {
    LocalWorld()
    {
        Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
        GameConfig::Singleton().isLocalMode_v1 = true;
        GameDataCsvParser::InitQuests().Forget();
    }
    ~LocalWorld()
    {
        ObjectSingletonsContainer::ClearAll();
        std::error_code error;
        fs::remove_all(data, error);
    }

    fs::path data = fs::temp_directory_path() / ("hm_bench_local_" + std::to_string(::getpid()));
    Engine::Runtime runtime{[this] {
        Engine::RuntimeSettings settings;
        settings.dataPath = data;
        return settings;
    }()};
};

void BM_LocalInitAnswer(benchmark::State& state)
{
    LocalWorld world;
    for (auto _ : state) {
        InitRequest request;
        const auto answer = HandleLocal(request);
        benchmark::DoNotOptimize(answer->PResponse().protoevents_size());
    }
    state.SetLabel("parse of the shipped tables + new player");
}
BENCHMARK(BM_LocalInitAnswer)->Unit(benchmark::kMillisecond);

// A player of the shipped design data with 100 pets (its pet kinds taken in turn).
std::shared_ptr<User> PlayerWith100Pets()
{
    LocalServerData::Init();
    const auto& references = GameDictionaryHolder::GameDictionary()->ReferencesInfo();
    auto user = Local_CreateNewUser(GameDictionaryHolder::GameDictionary()).first;
    PUser record = user->ProtoData();
    record.clear_pets();
    for (int i = 0; i < 100; ++i) {
        const std::string& kind = references.initialpets(i % references.initialpets_size());
        *record.add_pets() = PetUtils::Create(1766870000.25 + i, kind, false)->ProtoData();
    }
    return std::make_shared<User>(std::move(record));
}

void BM_SaveWrite100Pets(benchmark::State& state)
{
    LocalWorld world;
    const auto user = PlayerWith100Pets();
    const LocalServerUser serverUser(0, PArenaDivisionInfo{}, std::vector<PArenaDivisionInfo>{});
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = GameLocalDataHelper::ToText(user.get(), &serverUser);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite100Pets)->Unit(benchmark::kMillisecond);

void BM_SaveRead100Pets(benchmark::State& state)
{
    LocalWorld world;
    const auto user = PlayerWith100Pets();
    const LocalServerUser serverUser(0, PArenaDivisionInfo{}, std::vector<PArenaDivisionInfo>{});
    const std::string text = GameLocalDataHelper::ToText(user.get(), &serverUser);
    for (auto _ : state) {
        const auto data = GameLocalDataHelper::FromText(text);
        benchmark::DoNotOptimize(data.User.get());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveRead100Pets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
