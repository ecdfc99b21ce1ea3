#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Support/LoopbackHttpServer.h"
#include "game_proto.pb.h"

namespace TestSupport {

// One request as it reached the game server: the HTTP exchange and the envelope read from its body (none
// when the body is not a whole `PRequest`).
struct GameRecordedRequest {
    RecordedRequest http;
    std::optional<PRequest> envelope;

    PRequest::DataCase Case() const { return envelope ? envelope->Data_case() : PRequest::DATA_NOT_SET; }
    // The value of the query's "sid" parameter as sent (nothing decoded), "" when the query has none.
    std::string SidParameter() const;
};

// What the game server does with one request: an answer in `PResponse` form (serialized into the body of a
// 200), or any HTTP answer of the loopback server (a status, a drop, a cut body, raw bytes), after a delay.
struct GameAnswer {
    std::optional<PResponse> response;
    LoopbackAnswer http;

    static GameAnswer Respond(PResponse response);
    static GameAnswer Events(std::vector<PProtoEvent> events);
    static GameAnswer Error(PError error);
    static GameAnswer Http(LoopbackAnswer answer);

    GameAnswer After(std::chrono::milliseconds wait) &&;
};

// A game server on loopback for the tests and the benchmarks: a real HTTP server (LoopbackHttpServer) on
// 127.0.0.1 and a port the system picks, started when made and stopped when destroyed (stopping never waits
// on a delayed answer). Each request's body is read as a `PRequest` and handed with the exchange to the
// handler, which gives the answer; a body that does not read is answered 400 without asking it. Until a
// handler is set every request gets an empty `PResponse`. The handler runs on the server's threads.
class LoopbackGameServer {
public:
    using Handler = std::function<GameAnswer(const GameRecordedRequest&)>;

    explicit LoopbackGameServer(Handler handler = {}, LoopbackHttpServer::Options options = {});
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;
    ~LoopbackGameServer();

    void SetHandler(Handler handler);
    void Stop() { http.Stop(); }

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const { return http.BaseUrl(); }
    int Port() const { return http.Port(); }

    // Every request in the order it arrived.
    std::vector<GameRecordedRequest> Requests() const;
    std::size_t RequestCount() const { return http.RequestCount(); }
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const
    {
        return http.WaitForRequests(count, limit);
    }

private:
    LoopbackAnswer Serve(const RecordedRequest& request);

    mutable std::mutex mutex;
    Handler handler;
    // Last: the server's threads must stop before the handler goes.
    LoopbackHttpServer http;
};

} // namespace TestSupport
