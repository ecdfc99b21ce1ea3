#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Net/HttpMessages.h"
#include "Engine/Tasks/Task.h"
#include "Game/Net/RequestsPerformer/IRequestsPerformer.h"

namespace Game {

// A failed HTTP exchange with the code the HTTP client reports (0 when no answer came).
class RemoteRequestsPerformerException : public std::runtime_error {
public:
    RemoteRequestsPerformerException(const std::string& message, std::int64_t responseCode)
        : std::runtime_error(message), ResponseCode(responseCode)
    {
    }

    std::int64_t ResponseCode;
};

// The performer that carries each request to the game server: one HTTP PUT per attempt whose body is the
// envelope's wire form and whose answer body is one `PResponse`. The authorize request goes to base + "/m.auth",
// every other one to base + "/proto?sid=" and the session id. The exchange runs on the engine's HTTP client
// (its worker thread); the attempt resumes on the frame loop. Nothing is retried here: a try-again is the
// user's choice, offered by GameServer.
//
// Every failure comes back as the result's exception, never as a failed task: no answer, a time-out, a status
// of 400 or more or a redirect (not followed) as RemoteRequestsPerformerException ("{0} ({1})": the client's
// error text, or the status line, and the code), a body
// that does not read as a whole `PResponse` as Protocol::InvalidProtocolBufferException. Zero bytes are an empty
// answer.
//
// Session ids are secrets: they go into the query percent-encoded (a plain token stays as it is) and never into
// a log line; an error text that would quote one shows it masked.
class RemoteRequestsPerformer final : public IRequestsPerformer,
                                      public std::enable_shared_from_this<RemoteRequestsPerformer> {
public:
    // For the whole exchange: connecting, sending and receiving.
    static constexpr std::chrono::milliseconds DefaultTimeout = std::chrono::seconds(10);

    // An empty url fails with ArgumentNullException("url"); a time-out that is not positive with
    // ArgumentOutOfRangeException("timeout").
    explicit RemoteRequestsPerformer(std::string url, std::chrono::milliseconds timeout = DefaultTimeout);

    // An empty sid fails with ArgumentNullException("sid").
    void SetSid(const std::string& sid) override;
    // The debug session of a developer acting as another player: the query becomes "sid=" + the access word +
    // "&uid=" + the user id, each percent-encoded. Either empty fails with ArgumentNullException.
    void SetLogInAs(const std::string& accessWord, const std::string& userId) override;

    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override;

    // The address the envelope goes to.
    std::string RequestUrl(const PRequest& envelope) const;

    const std::string& Url() const { return url; }
    bool HasSid() const { return !sidQuery.empty(); }
    std::chrono::milliseconds Timeout() const { return timeout; }

private:
    // The finished exchange; a failed one (or a simulated failure) throws RemoteRequestsPerformerException.
    Engine::Task<Engine::HttpResponse> SendWebRequest(std::string uri, std::string myData);
    static void TrySimulateWebError(bool isSimulate, std::string_view debugInfo);
    // The text with every appearance of the session's query part masked.
    std::string MaskSession(std::string text) const;

    std::string url;
    // What follows "sid=" in the query, already encoded; empty until a session is set.
    std::string sidQuery;
    std::chrono::milliseconds timeout;
};

} // namespace Game
