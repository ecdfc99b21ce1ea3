// The player model's hot paths: one model-time tick over the regenerating values in use, building the model
// over a large player record, and the rebuild of the pet list that every added pet makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

#include "CountingAllocator.h"
#include "PetDesignData.h"

namespace {

using Bench::PetKind;

constexpr int PetKinds = 101;
constexpr int SkillKinds = 50;

std::string SkillKind(int i)
{
    return "oc_card" + std::to_string(i);
}

// Design data with 101 pet kinds of three abilities and three passives, 50 special cards, and the slot,
// regeneration and promotion tables a pet and a card need.
PGameDictionary DesignData()
{
    PGameDictionary data;
    Bench::AddPets(data, PetKinds);
    Bench::AddPetSlotsAndRegeneration(data);
    data.mutable_referencesinfo()->set_onyracardsenergyregentimeinterval(60);
    for (int i = 0; i < SkillKinds; ++i) {
        auto* card = data.add_onyraskillconfigs();
        card->set_kind(SkillKind(i));
        card->set_rarity(Rare);
        Bench::Step(*card->mutable_energyincharge(), 1, 20);
        Bench::Step(*card->mutable_maxcharges(), 1, 3);
    }
    auto* promotion = data.add_onyraskillpromotions();
    promotion->set_rarity(Rare);
    for (int level = 1; level <= 3; ++level) {
        auto* info = promotion->add_levelsinfo();
        info->set_level(level);
        info->mutable_upgradecost()->set_cards(level);
    }
    auto* energy = data.add_onyracardenergyregeninfoitems();
    energy->set_level(1);
    energy->set_valueregen(10);
    return data;
}

// The design data, a model clock on a scheduler of its own, and a device clock the benchmark moves.
class ModelWorld {
public:
    ModelWorld()
    {
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(DesignData()));
        previous = Game::ModelTime::SetDeviceClock([this] { return deviceClock; });
        group = &scheduler.GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime);
        Game::ModelTime::Singleton().SetTickableGroup(group);
        Game::ModelTime::Singleton().Init(1000);
    }
    ~ModelWorld()
    {
        Game::ObjectSingletonsContainer::ClearAll();
        Game::ModelTime::SetDeviceClock(previous);
    }

    void Tick()
    {
        deviceClock += 1;
        group->Tick(1.0f);
    }

    // A player with `pets` pets at half health and `skills` special cards at no energy, all regenerating.
    PUser Record(int pets, int skills) const
    {
        PUser user;
        user.mutable_userbase()->set_level(1);
        user.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        user.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        for (int i = 0; i < pets; ++i) {
            PPet pet = Game::PetUtils::Create(1000, PetKind(i), false)->ProtoData();
            pet.mutable_health()->set_value(50);
            *user.add_pets() = pet;
        }
        for (int i = 0; i < skills; ++i) {
            auto* card = user.add_skills();
            card->set_type(PBaseCardType_OnyraCard);
            card->set_kind(SkillKind(i));
            card->set_level(1);
            card->mutable_energy()->set_valuechangedtime(1000);
            card->mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
        }
        return user;
    }

private:
    Game::TickableManager scheduler;
    Game::TickableManager::Group* group = nullptr;
    double deviceClock = 10'000;
    Game::ModelTime::DeviceClock previous;
};

// 50 pet healths and 50 special-card energies whose extrapolated values are in use (a view binds to them).
void BM_ModelTimeTick(benchmark::State& state)
{
    ModelWorld world;
    Game::User user(world.Record(50, SkillKinds));
    for (const auto& pet : user.Pets()) pet->ExtrapolatedHealthRP();
    for (const auto& skill : user.Skills()) skill->ExtrapolatedEnergyRP();
    world.Tick(); // the timer's first run
    const long before = Bench::allocations.load();
    for (auto _ : state) world.Tick();
    const long made = Bench::allocations.load() - before;
    constexpr int values = 50 + SkillKinds;
    state.counters["allocations_per_tick"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["ns_per_value"] =
        benchmark::Counter(static_cast<double>(values) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(user.Pets()[0]->ExtrapolatedHealth());
}
BENCHMARK(BM_ModelTimeTick);

void BM_BuildUserWith100Pets(benchmark::State& state)
{
    ModelWorld world;
    const PUser record = world.Record(100, 0);
    for (auto _ : state) {
        Game::User user{PUser(record)};
        benchmark::DoNotOptimize(user.Pets().size());
    }
}
BENCHMARK(BM_BuildUserWith100Pets)->Unit(benchmark::kMicrosecond);

// The copy of the record alone, which the build above includes.
void BM_CopyRecordWith100Pets(benchmark::State& state)
{
    ModelWorld world;
    const PUser record = world.Record(100, 0);
    for (auto _ : state) {
        PUser copy(record);
        benchmark::DoNotOptimize(copy.pets_size());
    }
}
BENCHMARK(BM_CopyRecordWith100Pets)->Unit(benchmark::kMicrosecond);

// One added pet: the record joins the list and the 100 other pets are rebuilt.
void BM_AddPetRefill(benchmark::State& state)
{
    ModelWorld world;
    const PUser record = world.Record(100, 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto user = std::make_unique<Game::User>(PUser(record));
        auto pet = Game::PetUtils::Create(1000, PetKind(100), false);
        state.ResumeTiming();
        user->AddPet(pet);
        state.PauseTiming();
        user.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPetRefill)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
