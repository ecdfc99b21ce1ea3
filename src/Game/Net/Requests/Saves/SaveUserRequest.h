#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Saves the local player under a name (local mode; the debug panel).
class SaveUserRequest final : public AbstractRequest<SaveUserRequest, PSaveUserRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PSaveUserRequest> Case{
        PRequest::kSaveUserRequest, &PRequest::saveuserrequest, &PRequest::mutable_saveuserrequest};

    explicit SaveUserRequest(std::string saveId) : AbstractRequest(CreateProto(std::move(saveId))) {}

    static PSaveUserRequest CreateProto(std::string saveId)
    {
        PSaveUserRequest message;
        message.set_saveid(std::move(saveId));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
