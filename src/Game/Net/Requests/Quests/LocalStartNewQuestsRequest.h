/*
 * Carries no data: the request itself is the whole message, and the local answer takes the
 * player's level from its context.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Asks to start the quests that have become available.
class LocalStartNewQuestsRequest final
    : public AbstractRequest<LocalStartNewQuestsRequest, PLocalStartNewQuestsRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PLocalStartNewQuestsRequest> Case{
        PRequest::kLocalStartNewQuestsRequest, &PRequest::localstartnewquestsrequest,
        &PRequest::mutable_localstartnewquestsrequest};

    LocalStartNewQuestsRequest() : AbstractRequest(CreateProto()) {}

    static PLocalStartNewQuestsRequest CreateProto()
    {
        // Left empty on purpose of its type; the envelope case alone tells the receiver what is
        // asked.
        PLocalStartNewQuestsRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
