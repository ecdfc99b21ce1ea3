/*
 * Carries a signed change to the day's arena attack count, copied unchanged from the constructor
 * into the message.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Changes the arena attacks passed today (debug panel).
class AddArenaAttacksRequest final : public AbstractRequest<AddArenaAttacksRequest, PAddArenaAttacksRequest> {
public:
    // The types tie both accessors to PAddArenaAttacksRequest, but the case number is a plain int,
    // so it must be kept in step with them by hand.
    static constexpr EnvelopeCase<PRequest, PAddArenaAttacksRequest> Case{PRequest::kAddArenaAttacksRequest,
                                                                          &PRequest::addarenaattacksrequest,
                                                                          &PRequest::mutable_addarenaattacksrequest};

    explicit AddArenaAttacksRequest(std::int32_t delta) : AbstractRequest(CreateProto(delta)) {}

    static PAddArenaAttacksRequest CreateProto(std::int32_t delta)
    {
        PAddArenaAttacksRequest message;
        // A difference, not a new total: 2 asks for two more, -2 for two fewer.
        message.set_delta(delta);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
