#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Net/HttpMessages.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

namespace Detail {
class HttpWorker;
}

// The engine's HTTP client. Exchanges run on a worker thread of their own (libcurl's multi interface), so
// neither connecting nor waiting for an answer ever holds up a frame; their results are handed back to the
// thread that calls `Pump`, which the runtime does once a frame, and only there does any awaiting code
// resume. Everything but the worker lives on that one thread: `Send`, cancellation, `Pump`, `Close`.
//
// Each exchange is one request and one answer: no redirect is followed, certificates are checked, nothing is
// retried by this client, and connections are kept alive between exchanges to the same host. Failures are
// values of the answer (`HttpResponse::result`), never a failed task.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Closes the client (see Close).
    ~HttpClient();

    // The client of the runtime that runs the frame now, else of the current runtime. Throws
    // std::logic_error when there is no runtime.
    static HttpClient& Main();

    // Starts the exchange and returns at once. The task completes inside a later `Pump` with the answer or
    // the failure; when the token is cancelled first, inside `Cancel()` with `HttpResult::Canceled` (and the
    // exchange is abandoned on the wire). A token cancelled already, or a closed client, completes it at
    // once. Throws std::invalid_argument for a request no exchange can carry: a time-out that is not
    // positive, a body on a GET, a header name or value with a line break, an empty header name.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    Task<HttpResponse> Get(std::string url, HttpHeaders headers = {},
                           std::chrono::milliseconds timeout = HttpRequest::DefaultTimeout,
                           CancellationToken token = {});
    Task<HttpResponse> Put(std::string url, std::string body, HttpHeaders headers = {},
                           std::chrono::milliseconds timeout = HttpRequest::DefaultTimeout,
                           CancellationToken token = {});
    Task<HttpResponse> Post(std::string url, std::string body, HttpHeaders headers = {},
                            std::chrono::milliseconds timeout = HttpRequest::DefaultTimeout,
                            CancellationToken token = {});

    // Completes, in the order they finished, the exchanges whose results the worker has handed over since
    // the last call: their awaiting code runs inside this call. Results that arrive while it runs wait for
    // the next call. The number completed.
    std::size_t Pump();
    // Blocks the calling thread until a result is ready for `Pump` or `limit` has passed; true when one is.
    // For programs and tests that have no frame loop to pump from (or step it by hand): never from a frame.
    bool WaitForResults(std::chrono::milliseconds limit);
    // Exchanges started and not yet completed to their callers.
    std::size_t InFlightCount() const { return pending.size(); }

    // Ends the client without resuming anyone: the worker stops, every exchange still in flight is torn
    // down on the wire, results not yet pumped are thrown away, and the code awaiting any of them is
    // dropped where it waits (see TaskStateBase::DropWaiters). Its runtime calls it as it shuts down or
    // ends. Later sends complete at once as connection errors. A second call does nothing.
    void Close();
    bool IsClosed() const { return closed; }

private:
    struct Pending {
        Detail::TaskStateRef<HttpResponse> state;
        CancellationTokenRegistration registration;
    };

    void Cancel(std::uint64_t id);
    static Task<HttpResponse> Completed(HttpResponse response);

    std::unique_ptr<Detail::HttpWorker> worker;
    std::unordered_map<std::uint64_t, Pending> pending;
    std::uint64_t nextId = 1;
    bool closed = false;
};

} // namespace Engine
