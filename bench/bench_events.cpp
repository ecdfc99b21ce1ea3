// Applying an answer's events to a player with 100 pets, as GameServer does (every envelope mapped, then each
// processed): 100 slot-card events, one on each pet, and 100 resource events. Reported per event.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

#include "PetDesignData.h"

namespace {

using Bench::PetKind;

constexpr int Pets = 100;
constexpr int EventsPerAnswer = 100;

// 100 pet kinds of three abilities and three passives, with the slot and regeneration tables a pet needs.
PGameDictionary DesignData()
{
    PGameDictionary data;
    Bench::AddPets(data, Pets);
    Bench::AddPetSlotsAndRegeneration(data);
    return data;
}

// The design data, model time on a scheduler of its own, and the current player with 100 pets and gold.
class EventsWorld {
public:
    EventsWorld()
    {
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(DesignData()));
        previous = Game::ModelTime::SetDeviceClock([] { return 10'000.0; });
        Game::ModelTime::Singleton().SetTickableGroup(
            &scheduler.GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime));
        Game::ModelTime::Singleton().Init(1000);
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_userbase()->set_level(1);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        auto* gold = record.add_resources();
        gold->set_kind("rs_gold");
        gold->set_count(1000);
        for (int i = 0; i < Pets; ++i)
            *record.add_pets() = Game::PetUtils::Create(1000, PetKind(i), false)->ProtoData();
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(std::move(record)));
    }
    ~EventsWorld()
    {
        Game::ObjectSingletonsContainer::ClearAll();
        Game::ModelTime::SetDeviceClock(previous);
    }

private:
    Game::TickableManager scheduler;
    Game::ModelTime::DeviceClock previous;
};

// What GameServer does with an answer's events: map them all, then process each in order.
void ApplyAnswer(const std::vector<PProtoEvent>& answer)
{
    std::vector<std::unique_ptr<Game::IProtoEvent>> events;
    events.reserve(answer.size());
    for (const PProtoEvent& envelope : answer)
        events.push_back(Game::PProtoEventToIProtoEventMapper::Map(envelope, nullptr));
    for (const auto& event : events) event->Process();
}

void PerEvent(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * EventsPerAnswer);
    state.counters["ns_per_event"] = benchmark::Counter(static_cast<double>(state.iterations()) * EventsPerAnswer,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One slot-card event on each of the 100 pets: the pet found by kind, its slot by id, the count stored and
// the pets-changed event raised.
void BM_AnswerOf100PetSlotCardEvents(benchmark::State& state)
{
    EventsWorld world;
    std::vector<PProtoEvent> answer;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        answer.clear();
        ++round;
        for (int i = 0; i < EventsPerAnswer; ++i) {
            PProtoEvent envelope;
            auto* payload = envelope.mutable_petslotcardschangedprotoevent();
            payload->set_petkind(PetKind(i));
            payload->set_slotid(1 + i % 6);
            payload->set_cards(round % 50);
            answer.push_back(std::move(envelope));
        }
        state.ResumeTiming();
        ApplyAnswer(answer);
    }
    PerEvent(state);
    benchmark::DoNotOptimize(Game::UserHolder::User()->Pets()[0]->GetSlot(1)->Cards());
}
BENCHMARK(BM_AnswerOf100PetSlotCardEvents)->Unit(benchmark::kMicrosecond);

// 100 resource events of the gold, alternately spending and adding: each a copy of the resource, one spend
// or addition with its announcement, and the gold counter.
void BM_AnswerOf100ResourceEvents(benchmark::State& state)
{
    EventsWorld world;
    std::vector<PProtoEvent> answer;
    for (int i = 0; i < EventsPerAnswer; ++i) {
        PResource gold;
        gold.set_kind("rs_gold");
        gold.set_count(i % 2 == 0 ? 900 : 1000);
        answer.push_back(Game::UserResourceChangedProtoEvent::Local_CreateProtoEvent(gold).PProtoEvent);
    }
    for (auto _ : state) ApplyAnswer(answer);
    PerEvent(state);
    benchmark::DoNotOptimize(Game::UserHolder::User()->GetResourceCount("rs_gold"));
}
BENCHMARK(BM_AnswerOf100ResourceEvents)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
