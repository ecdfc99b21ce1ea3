#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Asks for what a timed field's end brings (new supplies, chest, tasks, arena day); the sender's note is the debug
// text.
class TryGetNewDailyEventsRequest final
    : public AbstractRequest<TryGetNewDailyEventsRequest, PTryGetNewDailyEventsRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PTryGetNewDailyEventsRequest> Case{
        PRequest::kTryGetNewDailyEventsRequest, &PRequest::trygetnewdailyeventsrequest,
        &PRequest::mutable_trygetnewdailyeventsrequest};

    explicit TryGetNewDailyEventsRequest(std::string debugInfo)
        : AbstractRequest(CreateProto(), std::nullopt, std::move(debugInfo))
    {
    }

    static PTryGetNewDailyEventsRequest CreateProto()
    {
        PTryGetNewDailyEventsRequest message;
        return message;
    }

    bool IsBackground() const override { return true; }
};

} // namespace Game
