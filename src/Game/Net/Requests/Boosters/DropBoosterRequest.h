#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Removes the first booster of a kind (a board chest opens its closed cards first).
class DropBoosterRequest final : public AbstractRequest<DropBoosterRequest, PDropBoosterRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PDropBoosterRequest> Case{
        PRequest::kDropBoosterRequest, &PRequest::dropboosterrequest, &PRequest::mutable_dropboosterrequest};

    explicit DropBoosterRequest(std::string kind) : AbstractRequest(CreateProto(std::move(kind))) {}

    static PDropBoosterRequest CreateProto(std::string kind)
    {
        PDropBoosterRequest message;
        message.set_kind(std::move(kind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
