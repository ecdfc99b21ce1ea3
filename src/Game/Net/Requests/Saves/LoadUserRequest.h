/*
 * Carries a save id in a protobuf message; building it loads nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Names the save to restore at the next local start.
class LoadUserRequest final : public AbstractRequest<LoadUserRequest, PLoadUserRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PLoadUserRequest> Case{
        PRequest::kLoadUserRequest, &PRequest::loaduserrequest, &PRequest::mutable_loaduserrequest};

    explicit LoadUserRequest(std::string saveId) : AbstractRequest(CreateProto(std::move(saveId))) {}

    static PLoadUserRequest CreateProto(std::string saveId)
    {
        PLoadUserRequest message;
        // The id travels by value and is moved at both steps, so a caller's temporary is not
        // copied. An empty id is passed on as it is.
        message.set_saveid(std::move(saveId));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
