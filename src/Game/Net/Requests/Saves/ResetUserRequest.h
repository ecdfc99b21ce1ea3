#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Drops the current player (the debug panel restarts the game afterwards).
class ResetUserRequest final : public AbstractRequest<ResetUserRequest, PResetUserRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PResetUserRequest> Case{
        PRequest::kResetUserRequest, &PRequest::resetuserrequest, &PRequest::mutable_resetuserrequest};

    ResetUserRequest() : AbstractRequest(CreateProto()) {}

    static PResetUserRequest CreateProto()
    {
        PResetUserRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
