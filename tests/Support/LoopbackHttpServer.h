#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

using LoopbackHeaders = std::vector<std::pair<std::string, std::string>>;

// One request as it reached the server.
struct RecordedRequest {
    std::string method;
    // The request target as sent (path and query, nothing decoded), and its two halves at the first "?".
    std::string target;
    std::string path;
    std::string query;
    // The client's header lines, by name (the server's bookkeeping entries left out).
    LoopbackHeaders headers;
    std::string body;
    // The client's side of the connection: equal for exchanges that shared a kept-alive connection.
    int remotePort = 0;

    std::optional<std::string> Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const { return Header(name).has_value(); }
};

// What the server does with one request.
struct LoopbackAnswer {
    enum class Kind {
        // Status, headers and body.
        Answer,
        // Closes the connection without a byte of answer.
        Drop,
        // Sends the status and headers with the length of the whole body, the first `cutAfter` bytes of it,
        // then closes the connection.
        CutBody,
    };

    Kind kind = Kind::Answer;
    int status = 200;
    LoopbackHeaders headers;
    std::string body;
    std::size_t cutAfter = 0;
    // Waited before anything is sent; a server that stops ends the wait and drops the connection.
    std::chrono::milliseconds delay{0};

    static LoopbackAnswer Ok(std::string body = {}) { return Status(200, std::move(body)); }
    static LoopbackAnswer Status(int status, std::string body = {});
    static LoopbackAnswer Drop();
    static LoopbackAnswer CutBody(std::string body, std::size_t sentBytes);

    LoopbackAnswer After(std::chrono::milliseconds wait) &&;
    LoopbackAnswer WithHeader(std::string name, std::string value) &&;
};

// A real HTTP server (cpp-httplib) on 127.0.0.1, on a port the system picks, serving from threads of the test
// process. Made per test: it starts when constructed and stops when destroyed. It records every request
// before it asks the handler, so even dropped or delayed ones are seen. Bytes in, bytes out: protocol layers
// (the game server's envelopes, say) sit on top as handlers.
//
// Stopping never waits on a handler that is sleeping through `Sleep` (the delays of answers do), nor on a
// kept-alive connection waiting for its next request: both are cut short.
class LoopbackHttpServer {
public:
    using Handler = std::function<LoopbackAnswer(const RecordedRequest&)>;
    struct Options {
        // False: every answer closes its connection, so each exchange needs a new one.
        bool keepAlive = true;
        // Speaks https with a self-signed certificate made for the server (for 127.0.0.1), which no client
        // that checks certificates accepts.
        bool tls = false;
    };

    // Answers 200 with an empty body until a handler is set.
    LoopbackHttpServer();
    explicit LoopbackHttpServer(Handler handler);
    LoopbackHttpServer(Handler handler, Options options);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    // Ends sleeping handlers, closes every connection and joins the server's threads. A second call does
    // nothing; the port is free afterwards.
    void Stop();
    bool IsRunning() const;

    int Port() const;
    // "http://127.0.0.1:<port>" ("https://..." with tls)
    std::string BaseUrl() const;
    // BaseUrl() + pathAndQuery (which starts with "/").
    std::string Url(std::string_view pathAndQuery) const;

    // Called from the server's threads, one call per request, several at once when requests overlap.
    void SetHandler(Handler handler);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Blocks until `count` requests have arrived or `limit` has passed; true when they have.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // For handlers: sleeps for `duration` unless the server stops first; false when it stopped.
    bool Sleep(std::chrono::milliseconds duration) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// A port on 127.0.0.1 that nothing listens on (bound once by the system's choice, then released): a
// connection to it is refused.
int ClosedLoopbackPort();

} // namespace TestSupport
