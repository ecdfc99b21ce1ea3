/*
 * Names a participant by user id and carries the signed number of arena points to add to that
 * participant's score.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Adds arena points to a participant (debug panel).
class AddArenaPointsRequest final : public AbstractRequest<AddArenaPointsRequest, PAddArenaPointsRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAddArenaPointsRequest> Case{
        PRequest::kAddArenaPointsRequest, &PRequest::addarenapointsrequest, &PRequest::mutable_addarenapointsrequest};

    // The id is taken by value and moved on twice, so a temporary string reaches the message
    // without being copied.
    AddArenaPointsRequest(std::string userId, std::int32_t delta)
        : AbstractRequest(CreateProto(std::move(userId), delta))
    {
    }

    static PAddArenaPointsRequest CreateProto(std::string userId, std::int32_t delta)
    {
        PAddArenaPointsRequest message;
        message.set_userid(std::move(userId));
        // No limit is applied here, so a negative delta is sent as it is.
        message.set_delta(delta);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
