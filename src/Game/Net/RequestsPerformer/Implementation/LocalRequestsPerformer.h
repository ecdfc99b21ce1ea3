#pragma once

#include <functional>
#include <memory>
#include <string>

#include <google/protobuf/message.h>

#include "Engine/Tasks/Task.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Net/RequestsPerformer/IRequestsPerformer.h"

namespace Game {

// Local mode: every request is answered on the device, between two simulated waits on the Default tick group,
// and both envelopes are written and read back as they would be on the wire. The answers are the local
// server's (`HandleLocal`, found by the request's case), which it installs as the answerer: the server client
// does not know the local server, so a client built without one answers nothing locally.
class LocalRequestsPerformer final : public IRequestsPerformer,
                                     public std::enable_shared_from_this<LocalRequestsPerformer> {
public:
    // How a request is answered on the device. Process-wide, like GameServer's restarter: the local server
    // installs its answers once (a client's start, a test's). Returns the answerer installed before.
    using Answerer = std::function<std::shared_ptr<const LocalResponse>(const IRequest& request)>;
    static Answerer SetAnswerer(Answerer answerer);

    LocalRequestsPerformer() = default;

    // Without effect: the device needs no session.
    void SetSid(const std::string&) override {}

    // Any failure of the check, the waits, the local answer (none installed: an InvalidOperationException) or
    // the answer's check comes back as the result's exception. A wait cut short (the scheduler went away) comes back as
    // OperationCanceledException.
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override;

    // Writes the message in wire form into the performer's one buffer (emptied first) and parses it back;
    // fails with ArgumentException when the bytes do not read back (a text that is not UTF-8, say).
    void Local_CheckMessage(const google::protobuf::Message& message);

    // Waits a time drawn from the range, on the Default tick group: true when the time passed. A range that
    // cannot give more than zero waits not at all, not even a frame.
    static Engine::Task<bool> Local_TrySimulateDelay(std::shared_ptr<IRequest> request, FloatRange range);

    static FloatRange BeforeServerSimulatedDelay();
    static FloatRange AfterServerSimulatedDelay();
    static constexpr bool IsSimulateDelay = true;

private:
    std::string localMemoryStream;
};

} // namespace Game
