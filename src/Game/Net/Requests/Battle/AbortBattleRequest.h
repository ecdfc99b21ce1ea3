/*
 * Builds a request with an empty message, so the envelope's case alone carries the meaning.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Ends the battle in progress without a result.
class AbortBattleRequest final : public AbstractRequest<AbortBattleRequest, PAbortBattleRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAbortBattleRequest> Case{
        PRequest::kAbortBattleRequest, &PRequest::abortbattlerequest, &PRequest::mutable_abortbattlerequest};

    // Takes no battle identifier, so whoever answers must know the current battle from its own
    // state.
    AbortBattleRequest() : AbstractRequest(CreateProto()) {}

    static PAbortBattleRequest CreateProto()
    {
        PAbortBattleRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
