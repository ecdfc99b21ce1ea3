/*
 * Packs a bottle type and a signed 32-bit change into a protobuf message, which the constructor
 * hands to the request base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Adds to a bottle (debug panel).
class FillBottleRequest final : public AbstractRequest<FillBottleRequest, PFillBottleRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PFillBottleRequest> Case{
        PRequest::kFillBottleRequest, &PRequest::fillbottlerequest, &PRequest::mutable_fillbottlerequest};

    FillBottleRequest(PBottleType type, std::int32_t delta) : AbstractRequest(CreateProto(type, delta)) {}

    static PFillBottleRequest CreateProto(PBottleType type, std::int32_t delta)
    {
        PFillBottleRequest message;
        message.set_type(type);
        // The change goes in as given: no bottle is read and nothing is clamped here, unlike in
        // IncRegenerableValueRequest.
        message.set_delta(delta);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
