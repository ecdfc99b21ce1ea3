#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Gives the player a pet (debug panel). Shares its message with `RemovePetRequest` under its own case.
class AddPetRequest final : public AbstractRequest<AddPetRequest, PCheatPetRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PCheatPetRequest> Case{PRequest::kAddPetRequest, &PRequest::addpetrequest,
                                                                   &PRequest::mutable_addpetrequest};

    explicit AddPetRequest(std::string kind) : AbstractRequest(CreateProto(std::move(kind))) {}

    static PCheatPetRequest CreateProto(std::string kind)
    {
        PCheatPetRequest message;
        message.set_kind(std::move(kind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
