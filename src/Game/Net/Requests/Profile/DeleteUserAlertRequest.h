/*
 * Carries the id of the alert to delete. HandleLocal looks the alert up first and answers with an
 * error when the player has none with that id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Deletes a player alert.
class DeleteUserAlertRequest final : public AbstractRequest<DeleteUserAlertRequest, PDeleteUserAlertRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PDeleteUserAlertRequest> Case{PRequest::kDeleteUserAlertRequest,
                                                                          &PRequest::deleteuseralertrequest,
                                                                          &PRequest::mutable_deleteuseralertrequest};

    // Takes any id without a check, so building the request succeeds even for an alert that does
    // not exist; the refusal comes with the answer.
    explicit DeleteUserAlertRequest(std::int32_t alertId) : AbstractRequest(CreateProto(alertId)) {}

    static PDeleteUserAlertRequest CreateProto(std::int32_t alertId)
    {
        PDeleteUserAlertRequest message;
        message.set_alertid(alertId);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
