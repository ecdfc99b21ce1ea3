/*
 * Names by kind the pet to be taken away, using the same message type as the request that adds
 * one.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Takes a pet from the player (debug panel).
class RemovePetRequest final : public AbstractRequest<RemovePetRequest, PCheatPetRequest> {
public:
    // With the payload type shared, the add request's accessors would compile here too, so the
    // number and both accessors must all name the remove case.
    static constexpr EnvelopeCase<PRequest, PCheatPetRequest> Case{
        PRequest::kRemovePetRequest, &PRequest::removepetrequest, &PRequest::mutable_removepetrequest};

    explicit RemovePetRequest(std::string kind) : AbstractRequest(CreateProto(std::move(kind))) {}

    static PCheatPetRequest CreateProto(std::string kind)
    {
        PCheatPetRequest message;
        message.set_kind(std::move(kind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
