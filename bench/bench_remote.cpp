// The request road in remote mode against a game server on loopback: one whole GameServer.SendRequest (the
// numbering, the envelope's wire form, the HTTP exchange on the client's worker, the answer read back on the
// frame loop, one event mapped and applied), over a kept-alive connection and over a new connection each time;
// and the size, encoding and decoding of an init answer with the shipped design data and a player of 100 pets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/Requests/AbstractRequest.h"
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Protocol/MessageParse.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Support/LoopbackGameServer.h"

namespace {

using namespace Game;
using namespace std::chrono_literals;

class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

void UseShippedContent()
{
    static QuietLog quiet;
    Engine::Debug::SetHandler(&quiet);
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
}

class NicknameRequest final : public AbstractRequest<NicknameRequest, PSetNicknameRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PSetNicknameRequest> Case{
        PRequest::kSetNicknameRequest, &PRequest::setnicknamerequest, &PRequest::mutable_setnicknamerequest};
    NicknameRequest() : AbstractRequest(CreateProto()) {}
    static PSetNicknameRequest CreateProto()
    {
        PSetNicknameRequest message;
        message.set_nickname("Ann");
        return message;
    }
    // Only ever sent to the loopback server.
    bool IsBackground() const override { return false; }
};

void SendRequestRoundTrips(benchmark::State& state, bool keepAlive)
{
    UseShippedContent();
    Engine::Runtime runtime;
    TestSupport::LoopbackGameServer server(
        [](const TestSupport::GameRecordedRequest&) {
            return TestSupport::GameAnswer::Events({EmptyProtoEvent::Local_CreateProtoEvent()});
        },
        TestSupport::LoopbackHttpServer::Options{keepAlive});
    auto& gameServer = GameServer::Singleton();
    gameServer.SetRequestsPerformer(std::make_shared<RequestsPerformer>(
        server.BaseUrl(), std::make_shared<RemoteRequestsPerformer>(server.BaseUrl())));
    gameServer.SetSid("bench-session");
    auto roundTrip = [&] {
        auto task = gameServer.SendRequest(std::make_shared<NicknameRequest>());
        while (!task.IsCompleted()) {
            runtime.Http().WaitForResults(10s);
            runtime.RunFrame(0.0f);
        }
        return task.GetResult().protoevents_size() == 1;
    };
    // The connection is opened before the clock runs.
    if (!roundTrip()) state.SkipWithError("the server does not answer");
    for (auto _ : state) {
        if (!roundTrip()) {
            state.SkipWithError("a round trip failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    ObjectSingletonsContainer::ClearAll();
}

void BM_SendRequestKeptAlive(benchmark::State& state)
{
    SendRequestRoundTrips(state, true);
}
void BM_SendRequestNewConnectionEach(benchmark::State& state)
{
    SendRequestRoundTrips(state, false);
}
BENCHMARK(BM_SendRequestKeptAlive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SendRequestNewConnectionEach)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The answer of the init request: the shipped design data and a player with 100 pets made as the game makes
// them (the shipped kinds in turn).
const PResponse& InitAnswer()
{
    static const PResponse answer = [] {
        UseShippedContent();
        Engine::Runtime runtime;
        (void)GameDataCsvParser::InitQuests().GetResult();
        PGameDictionary dictionary = GameDataCsvParser::Parse().dictionary;
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(dictionary));
        PUser me;
        me.mutable_userbase()->set_id("player-1");
        me.mutable_userbase()->set_level(10);
        for (int i = 0; i < 100; ++i) {
            const auto& kinds = dictionary.petclassinfoitems();
            const std::string& kind = kinds.Get(i % kinds.size()).kind();
            *me.add_pets() = PetUtils::Create(1'700'000'000.0, kind, false)->ProtoData();
        }
        PResponse response;
        auto* inited = response.add_protoevents()->mutable_initializationinitedprotoevent();
        inited->set_servertime(1'700'000'000.0);
        *inited->mutable_me() = std::move(me);
        *inited->mutable_dictionary() = std::move(dictionary);
        ObjectSingletonsContainer::ClearAll();
        return response;
    }();
    return answer;
}

void BM_EncodeInitAnswer(benchmark::State& state)
{
    const PResponse& answer = InitAnswer();
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        answer.SerializeToString(&bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["dictionary_bytes"] =
        static_cast<double>(answer.protoevents(0).initializationinitedprotoevent().dictionary().ByteSizeLong());
}

void BM_DecodeInitAnswer(benchmark::State& state)
{
    const std::string bytes = InitAnswer().SerializeAsString();
    for (auto _ : state) {
        PResponse parsed = Protocol::ParseOrThrow<PResponse>(bytes);
        benchmark::DoNotOptimize(parsed.protoevents_size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodeInitAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeInitAnswer)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
