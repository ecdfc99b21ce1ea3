#pragma once

#include <memory>
#include <optional>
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

    // Whether the local answer wrote the save; none until a local answer ran (a game server keeps its own). The
    // answer is the empty event either way, so this is how its sender learns that the player was not saved.
    std::optional<bool> Saved() const { return saved; }
    // Written by the local answer, which reads the request as sent: the outcome is not part of the message.
    void SetSaved(bool value) const { saved = value; }

private:
    mutable std::optional<bool> saved;
};

} // namespace Game
