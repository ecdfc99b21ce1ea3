/*
 * Wraps a pet kind in its own message so that the altar activation can travel as one case of the
 * request envelope.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Puts a pet on the altar.
class ActivateAltarRequest final : public AbstractRequest<ActivateAltarRequest, PActivateAltarRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PActivateAltarRequest> Case{
        PRequest::kActivateAltarRequest, &PRequest::activatealtarrequest, &PRequest::mutable_activatealtarrequest};

    // CreateProto has to be static: it runs to build the base's argument, before any part of this
    // object exists.
    explicit ActivateAltarRequest(std::string petKind) : AbstractRequest(CreateProto(std::move(petKind))) {}

    static PActivateAltarRequest CreateProto(std::string petKind)
    {
        PActivateAltarRequest message;
        message.set_petkind(std::move(petKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
