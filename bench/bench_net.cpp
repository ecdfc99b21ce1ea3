// Costs of the request road in local mode: one round trip through GameServer.SendRequest with the simulated
// delays and the request log off (the numbering, the wire checks of both envelopes, the blocker's key, the
// mapping and applying of one event), and mapping and applying the events of an answer of 1,000 events.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Requests/AbstractRequest.h"
#include "Game/Net/RequestsPerformer/Implementation/LocalRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Net/Server/GameServer.h"

namespace {

using namespace Game;

// The payload stays an empty PSetNicknameRequest; what matters is the ready answer carried beside
// it. The answerer installed in Setup casts the request it gets to this type without a check, so
// once Setup has run, no other request type may reach the local performer in this program.
class BenchRequest final : public AbstractRequest<BenchRequest, PSetNicknameRequest> {
public:
    // The case tag, the getter and the mutable getter must all name the same field of the PRequest
    // envelope.
    static constexpr EnvelopeCase<PRequest, PSetNicknameRequest> Case{
        PRequest::kSetNicknameRequest, &PRequest::setnicknamerequest, &PRequest::mutable_setnicknamerequest};

    explicit BenchRequest(std::shared_ptr<const LocalResponse> answer)
        : AbstractRequest(PSetNicknameRequest()), answer(std::move(answer))
    {
    }
    bool IsBackground() const override { return false; }
    const std::shared_ptr<const LocalResponse>& Answer() const { return answer; }

private:
    std::shared_ptr<const LocalResponse> answer;
};

// An event with a player's pet as payload, as the pet events carry: the event copies it into its own envelope.
class BenchPetEvent final : public AbstractProtoEvent<BenchPetEvent, PPetChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PPetChangedProtoEvent> Case{PProtoEvent::kPetChangedProtoEvent,
                                                                           &PProtoEvent::petchangedprotoevent,
                                                                           &PProtoEvent::mutable_petchangedprotoevent};
    explicit BenchPetEvent(PPetChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // A static sum, as the mapper makes the event objects and the benchmark never holds one. Each
    // pet event adds its pet's level, 5 from PetEvent, so one pass over 1,000 events adds 5,000.
    static inline long long processed = 0;

protected:
    void InternalProcess() override { processed += ProtoData().pet().level(); }
};

// Builds one envelope whose pet has a distinct kind and seven slot cards (slots 0 to 6), so
// copying the payload costs a nested message with strings and not just a few numbers.
PProtoEvent PetEvent(int index)
{
    PProtoEvent envelope;
    // Taking the mutable payload also selects the envelope's case, so it reads as
    // kPetChangedProtoEvent with no further call.
    PPet& pet = *envelope.mutable_petchangedprotoevent()->mutable_pet();
    pet.set_kind("un_pet_" + std::to_string(index));
    pet.set_level(5);
    pet.mutable_health()->set_value(100);
    for (int slot = 0; slot < 7; ++slot) {
        PBaseCard& card = *pet.add_slots();
        card.set_kind("ab_" + std::to_string(slot));
        card.set_level(2);
        card.set_cards(3);
        card.mutable_slotid()->set_value(slot);
    }
    return envelope;
}

// The runtime is a member with its own initializer, so it exists before the constructor body
// touches the singletons, although it is declared below.
struct Setup {
    Setup()
    {
        GameConfig& config = GameConfig::Singleton();
        config.isLocalMode_v1 = true;
        config.isWriteProtoLogs_v0 = false;
        config.isSendToRemoteWhenLocal_v0 = false;
        config.beforeServerSimulatedDelay = {0.0f, 0.0f};
        config.afterServerSimulatedDelay = {0.0f, 0.0f};
        // The local answer is the request's own canned one: what is measured is the road around it.
        LocalRequestsPerformer::SetAnswerer(
            [](const IRequest& request) { return static_cast<const BenchRequest&>(request).Answer(); });
        GameServer::Singleton().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", true));
        // Pet events now map to BenchPetEvent, whose processing only adds a number. No player is
        // created in this program, so an event that changes one would have nothing to work on.
        PProtoEventToIProtoEventMapper::ReplaceFactory(PProtoEvent::kPetChangedProtoEvent,
                                                       PProtoEventToIProtoEventMapper::FactoryOf<BenchPetEvent>());
    }
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
};

// The benchmark library may call a benchmark function several times while it looks for an
// iteration count. The function-local static makes the setup run on the first call only and keeps
// it until the process ends.
Setup& Once()
{
    static Setup setup;
    return setup;
}

void BM_LocalRoundTrip(benchmark::State& state)
{
    Once();
    GameServer& server = GameServer::Singleton();
    // Built once outside the loop and shared by all the requests through a pointer to const, so
    // making the answer is not part of the measured time.
    const auto answer =
        PResponseUtils::Create(std::vector<PProtoEvent>{EmptyProtoEvent::Local_CreateProtoEvent()}, std::nullopt);
    for (auto _ : state) {
        // Each trip gets a new request object, so its allocation is timed too.
        auto task = server.SendRequest(std::make_shared<BenchRequest>(answer));
        benchmark::DoNotOptimize(task.GetResult());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = requests");
}
BENCHMARK(BM_LocalRoundTrip);

// Calls ProcessProtoEvents directly, without sending anything; the request is there only because
// the call takes one. The same answer is processed on every pass.
void MapAndProcess(benchmark::State& state, bool withPets)
{
    Once();
    GameServer& server = GameServer::Singleton();
    constexpr int count = 1000;
    std::vector<PProtoEvent> events;
    for (int i = 0; i < count; ++i)
        events.push_back(withPets ? PetEvent(i) : EmptyProtoEvent::Local_CreateProtoEvent());
    const auto answer = PResponseUtils::Create(std::move(events), std::nullopt);
    const BenchRequest request(answer);
    for (auto _ : state) server.ProcessProtoEvents(request, *answer);
    // One iteration handles the whole answer: 200 iterations count as 200,000 items, so the
    // reported rate is per event.
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("items = events");
}

void BM_MapAndProcess1000EmptyEvents(benchmark::State& state)
{
    MapAndProcess(state, false);
}
BENCHMARK(BM_MapAndProcess1000EmptyEvents);

void BM_MapAndProcess1000PetEvents(benchmark::State& state)
{
    MapAndProcess(state, true);
}
BENCHMARK(BM_MapAndProcess1000PetEvents);

} // namespace

BENCHMARK_MAIN();
