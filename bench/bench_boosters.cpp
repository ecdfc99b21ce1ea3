// Booster generation of the local server over the shipped design tables: boosters of 5 cards generated per
// second, and the rewards of their 5 cards drawn as at opening.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Math/Random.h"
#include "Engine/Resources/Resources.h"
#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace {

// Takes both kinds of log call and does nothing with them, so that writing log text never becomes
// part of the measured time. Exceptions reported through the log vanish here too, so a failure has
// to show itself in some other way.
class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

// The shipped tables parsed and installed, the model clock running, and a player of level 3 owning every pet
// kind of the design data.
class ShippedWorld {
public:
    // Each step builds on the one before: the resource root is set before the tables are parsed,
    // and the dictionary and the clock are in place before the pets and the user are created.
    ShippedWorld()
    {
        // Done first, so that the parsing below is already quiet. The handler is a member of this
        // object, so the destructor has to put the old one back before the member dies.
        previousLog = Engine::Debug::SetHandler(&quiet);
        Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
        Game::GameDataCsvParser::InitQuests().GetResult();
        auto parsed = Game::GameDataCsvParser::Parse();
        tables = std::move(parsed.data);
        // A copy, because the next line moves the dictionary into the holder while the pet loop
        // further down still walks its items.
        const PGameDictionary message = parsed.dictionary;
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(std::move(parsed.dictionary)));
        // A constant clock: device time stands still at 10,000, so the speed of the machine cannot
        // change what the model clock reads.
        previous = Game::ModelTime::SetDeviceClock([] { return 10'000.0; });
        group = &scheduler.GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime);
        Game::ModelTime::Singleton().SetTickableGroup(group);
        Game::ModelTime::Singleton().Init(1000);

        PUser record;
        record.mutable_userbase()->set_level(3);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        std::set<std::string> kinds;
        // The insert reports true only the first time a kind is met. Items of kinds A, A, B would
        // therefore give two pets, one of A and one of B.
        for (const auto& pet : message.petclassinfoitems())
            if (kinds.insert(pet.kind()).second)
                *record.add_pets() = Game::PetUtils::Create(1000, pet.kind(), false)->ProtoData();
        user = std::make_unique<Game::User>(std::move(record));
        // Seeding comes last, so whatever the setup has drawn, every benchmark run starts from the
        // same random state.
        Engine::Random::InitState(1);
    }

    ~ShippedWorld()
    {
        // The user is released by hand, since as a member it would otherwise outlive the
        // singletons cleared on the next line.
        user.reset();
        // The model clock was given a group that belongs to `scheduler`. Members are destroyed
        // after this body, so the group still exists while the singletons go.
        Game::ObjectSingletonsContainer::ClearAll();
        Game::ModelTime::SetDeviceClock(previous);
        Engine::Debug::SetHandler(previousLog);
    }

    QuietLog quiet;
    Engine::ILogHandler* previousLog = nullptr;
    Game::LocalServerTables tables;
    std::unique_ptr<Game::User> user;
    Game::TickableManager scheduler;
    Game::TickableManager::Group* group = nullptr;
    Game::ModelTime::DeviceClock previous;
};

// The shipped 5-card boosters: a weighted level-up pack of pet and resource cards, and the shop box.
const char* const FiveCardBoosters[] = {"cb_levelup_big", "cb_shop_box"};

void BM_GenerateBoosterOf5Cards(benchmark::State& state)
{
    ShippedWorld world;
    // The benchmark argument is an index into `FiveCardBoosters`, so each registered Arg must stay
    // below the length of that array.
    const std::string kind = FiveCardBoosters[state.range(0)];
    state.SetLabel(kind);
    for (auto _ : state) {
        auto booster = Game::BoosterUtils::CreateConcreteOrRandomBooster(world.tables, *world.user, kind,
                                                                         PBoosterSourceType_ShopPurchased);
        benchmark::DoNotOptimize(booster->Cards().size());
    }
    // A rate counter is divided by the measured time: 5000 iterations in half a second are shown
    // as 10,000 boosters per second.
    state.counters["boosters_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateBoosterOf5Cards)->Arg(0)->Arg(1);

// The rewards of all 5 cards of one generated booster, as an opening draws them.
void BM_RewardsOf5Cards(benchmark::State& state)
{
    ShippedWorld world;
    const std::string kind = FiveCardBoosters[state.range(0)];
    state.SetLabel(kind);
    // Generated once, outside the timed loop, so every iteration draws rewards for the same cards
    // and the generation itself is not measured.
    const auto booster = Game::BoosterUtils::CreateConcreteOrRandomBooster(world.tables, *world.user, kind,
                                                                           PBoosterSourceType_ShopPurchased);
    for (auto _ : state)
        for (const auto& card : booster->Cards())
            benchmark::DoNotOptimize(
                Game::BoosterUtils::CreateRewardCard(world.tables, *world.user, card.get()).Count());
    // One iteration goes through all the cards of the booster, so this rate counts whole boosters
    // and not single cards.
    state.counters["boosters_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RewardsOf5Cards)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
