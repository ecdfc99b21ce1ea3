// The short text formats of the design tables, as the dictionary build and the local shop read them: 100,000
// price strings and 100,000 resource strings per run, in strings per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Runtime/Runtime.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

namespace {

namespace PE = Game::ProtoEntitiesExtensions;

constexpr int StringCount = 100000;

// Price strings of the forms the shop tables use, from one step to five, with their numbers varied.
std::vector<std::string> PriceStrings()
{
    std::vector<std::string> texts;
    texts.reserve(StringCount);
    for (int i = 0; i < StringCount; ++i) {
        switch (i % 6) {
        case 0:
            texts.push_back(std::to_string(i % 1000) + "G");
            break;
        case 1:
            texts.push_back(std::to_string(10 + i % 50) + "C;" + std::to_string(20 + i % 50) + "C;" +
                            std::to_string(40 + i % 50) + "C");
            break;
        case 2:
            texts.push_back("free");
            break;
        case 3:
            texts.push_back(std::to_string(i % 7) + "PF");
            break;
        case 4:
            texts.push_back("0");
            break;
        default:
            texts.push_back("100G;200G;400G;800G;" + std::to_string(1600 + i % 100) + "G");
            break;
        }
    }
    return texts;
}

std::vector<std::string> ResourceStrings()
{
    const char* kinds[] = {"rs_gold", "rs_crystal", "rs_exp", "rs_booster_charge", "rs_pet_fragment"};
    std::vector<std::string> texts;
    texts.reserve(StringCount);
    for (int i = 0; i < StringCount; ++i) texts.push_back(std::string(kinds[i % 5]) + " " + std::to_string(i));
    return texts;
}

void BM_ParsePriceStrings(benchmark::State& state)
{
    // The price reader asks the runtime for the application identifier (items the store sells).
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-proto-entities";
    Engine::Runtime runtime(settings);
    const auto texts = PriceStrings();
    for (auto _ : state) {
        std::size_t steps = 0;
        for (const auto& text : texts) steps += PE::ParsePriceString("shop_item", text, true).size();
        benchmark::DoNotOptimize(steps);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * StringCount);
}
BENCHMARK(BM_ParsePriceStrings)->Unit(benchmark::kMillisecond);

void BM_ParseResourceStrings(benchmark::State& state)
{
    const auto texts = ResourceStrings();
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& text : texts) total += PE::ParseResourceString(text).count();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * StringCount);
}
BENCHMARK(BM_ParseResourceStrings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
