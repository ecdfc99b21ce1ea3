/*
 * Puts the game's protobuf envelopes on top of the plain loopback HTTP server. Each request
 * arrives in Serve on a server thread, is parsed, goes to the current handler, and the handler's
 * GameAnswer is turned back into an HTTP answer. The HTTP server keeps the only record of
 * requests, so Requests parses the bodies again on every call.
 */
#include "Support/LoopbackGameServer.h"

#include <algorithm>

#include "Game/Protocol/MessageParse.h"

namespace TestSupport {

namespace {

std::optional<PRequest> ReadEnvelope(const std::string& body)
{
    return Game::Protocol::Parse<PRequest>(body);
}

} // namespace

std::string GameRecordedRequest::SidParameter() const
{
    const std::string_view query = http.query;
    // The first match wins. For "a=1&sid=42" the pairs are [0,3) and [4,10), giving "42"; the last
    // pair ends at the query's size, which moves at past it and ends the loop.
    for (std::size_t at = 0; at <= query.size();) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string_view pair = query.substr(at, end - at);
        if (pair.starts_with("sid=")) return std::string(pair.substr(4));
        at = end + 1;
    }
    return {};
}

GameAnswer GameAnswer::Respond(PResponse response)
{
    GameAnswer answer;
    answer.response = std::move(response);
    return answer;
}

GameAnswer GameAnswer::Events(std::vector<PProtoEvent> events)
{
    PResponse response;
    for (auto& event : events) *response.add_protoevents() = std::move(event);
    return Respond(std::move(response));
}

GameAnswer GameAnswer::Error(PError error)
{
    PResponse response;
    *response.mutable_error() = std::move(error);
    return Respond(std::move(response));
}

GameAnswer GameAnswer::Http(LoopbackAnswer http)
{
    GameAnswer answer;
    answer.http = std::move(http);
    return answer;
}

GameAnswer GameAnswer::After(std::chrono::milliseconds wait) &&
{
    http.delay = wait;
    return std::move(*this);
}

// The HTTP server may call Serve as soon as it is built, so mutex and handler have to be declared,
// and therefore constructed, before it.
LoopbackGameServer::LoopbackGameServer(Handler handler, LoopbackHttpServer::Options options)
    : handler(std::move(handler)), http([this](const RecordedRequest& request) { return Serve(request); }, options)
{
}

LoopbackGameServer::~LoopbackGameServer()
{
    http.Stop();
}

void LoopbackGameServer::SetHandler(Handler value)
{
    const std::lock_guard lock(mutex);
    handler = std::move(value);
}

LoopbackAnswer LoopbackGameServer::Serve(const RecordedRequest& request)
{
    GameRecordedRequest game{request, ReadEnvelope(request.body)};
    if (!game.envelope) return LoopbackAnswer::Status(400, "the body is not a PRequest");
    Handler current;
    {
        const std::lock_guard lock(mutex);
        // The handler is called on a copy with the lock released, so it may take its time or call
        // SetHandler itself without a deadlock.
        current = handler;
    }
    GameAnswer answer = current ? current(game) : GameAnswer::Respond(PResponse());
    if (answer.response) {
        // Only the body is replaced: a delay set with After lives in the HTTP part and still
        // applies to a PResponse answer.
        answer.http.body.clear();
        answer.response->SerializeToString(&answer.http.body);
    }
    return std::move(answer.http);
}

std::vector<GameRecordedRequest> LoopbackGameServer::Requests() const
{
    std::vector<GameRecordedRequest> requests;
    for (auto& request : http.Requests()) {
        auto envelope = ReadEnvelope(request.body);
        requests.push_back({std::move(request), std::move(envelope)});
    }
    return requests;
}

} // namespace TestSupport
