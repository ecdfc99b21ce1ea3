/*
 * Carries a step in seconds by which the server clock is to be moved forward.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Moves the server time on by whole seconds (debug panel).
class AddTimeRequest final : public AbstractRequest<AddTimeRequest, PAddTimeRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAddTimeRequest> Case{PRequest::kAddTimeRequest, &PRequest::addtimerequest,
                                                                  &PRequest::mutable_addtimerequest};

    // The delta is unsigned, so time can't be asked to go back: an argument of -1 would convert to
    // 18446744073709551615, not to one second less.
    explicit AddTimeRequest(std::uint64_t delta) : AbstractRequest(CreateProto(delta)) {}

    static PAddTimeRequest CreateProto(std::uint64_t delta)
    {
        PAddTimeRequest message;
        message.set_delta(delta);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
