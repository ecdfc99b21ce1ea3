/*
 * Mirrors the arena attacks request for defences, with a message type and an envelope case of its
 * own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Changes the arena defences passed today (debug panel).
class AddArenaDefensesRequest final : public AbstractRequest<AddArenaDefensesRequest, PAddArenaDefensesRequest> {
public:
    // Because the payload type differs from the attacks request's, an accessor copied from there
    // would not compile here.
    static constexpr EnvelopeCase<PRequest, PAddArenaDefensesRequest> Case{PRequest::kAddArenaDefensesRequest,
                                                                           &PRequest::addarenadefensesrequest,
                                                                           &PRequest::mutable_addarenadefensesrequest};

    // Without explicit, a bare integer could turn silently into a request wherever one is
    // expected.
    explicit AddArenaDefensesRequest(std::int32_t delta) : AbstractRequest(CreateProto(delta)) {}

    static PAddArenaDefensesRequest CreateProto(std::int32_t delta)
    {
        PAddArenaDefensesRequest message;
        // The sign is kept and no range is checked here.
        message.set_delta(delta);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
