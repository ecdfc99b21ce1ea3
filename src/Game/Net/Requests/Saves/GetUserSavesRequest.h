/*
 * Sends a message with no fields set; its place in the envelope is the whole request.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Asks for the names of the saved players.
class GetUserSavesRequest final : public AbstractRequest<GetUserSavesRequest, PGetUserSavesRequest> {
public:
    // The enum value and both accessors must name the same envelope field: with an empty message,
    // the case alone tells this request apart.
    static constexpr EnvelopeCase<PRequest, PGetUserSavesRequest> Case{
        PRequest::kGetUserSavesRequest, &PRequest::getusersavesrequest, &PRequest::mutable_getusersavesrequest};

    GetUserSavesRequest() : AbstractRequest(CreateProto()) {}

    static PGetUserSavesRequest CreateProto()
    {
        PGetUserSavesRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
