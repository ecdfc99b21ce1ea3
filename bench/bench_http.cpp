// HTTP round trips on loopback through the engine's client: one exchange at a time from the call to the answer
// on the caller's thread (what a frame loop that did nothing else would see), over one kept-alive connection or
// a new connection per exchange, and eight exchanges in flight at once. The server echoes the body, so the
// bytes are those of the request and of the answer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Engine/Net/HttpClient.h"
#include "Support/LoopbackHttpServer.h"

namespace {

using namespace std::chrono_literals;
using TestSupport::LoopbackAnswer;
using TestSupport::LoopbackHttpServer;

LoopbackHttpServer EchoServer(bool keepAlive)
{
    return LoopbackHttpServer([](const TestSupport::RecordedRequest& r) { return LoopbackAnswer::Ok(r.body); },
                              LoopbackHttpServer::Options{keepAlive});
}

bool AwaitAll(Engine::HttpClient& client, const std::vector<Engine::Task<Engine::HttpResponse>>& tasks)
{
    for (const auto& task : tasks) {
        while (!task.IsCompleted()) {
            client.WaitForResults(10s);
            client.Pump();
        }
        if (!task.GetResult().IsSuccessStatusCode()) return false;
    }
    return true;
}

void RoundTrips(benchmark::State& state, bool keepAlive, int inFlight)
{
    const LoopbackHttpServer server = EchoServer(keepAlive);
    Engine::HttpClient client;
    const std::string body(static_cast<std::size_t>(state.range(0)), 'x');
    const std::string url = server.Url("/proto?sid=bench");
    std::vector<Engine::Task<Engine::HttpResponse>> tasks;
    // The connections are opened before the clock runs: the server's accept queue is short, and a burst of
    // connections it drops is retried by the system a second later.
    for (int i = 0; i < inFlight; ++i) tasks.push_back(client.Put(url, body));
    if (!AwaitAll(client, tasks)) state.SkipWithError("the server does not answer");
    for (auto _ : state) {
        tasks.clear();
        for (int i = 0; i < inFlight; ++i) tasks.push_back(client.Put(url, body));
        if (!AwaitAll(client, tasks)) {
            state.SkipWithError("an exchange failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
    state.SetBytesProcessed(state.iterations() * inFlight * 2 * state.range(0));
}

void KeptAlive(benchmark::State& state)
{
    RoundTrips(state, true, 1);
}
void NewConnectionEach(benchmark::State& state)
{
    RoundTrips(state, false, 1);
}
void KeptAliveEightInFlight(benchmark::State& state)
{
    RoundTrips(state, true, 8);
}

BENCHMARK(KeptAlive)->Arg(64)->Arg(16 << 10)->UseRealTime();
BENCHMARK(NewConnectionEach)->Arg(64)->Arg(16 << 10)->UseRealTime();
BENCHMARK(KeptAliveEightInFlight)->Arg(64)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
