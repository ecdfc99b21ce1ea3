/*
 * Carries the chosen avatar as a string, which the local answer echoes in an avatar change event.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Changes the player's avatar; no avatar sends the empty one.
class SetPlayerAvatarRequest final : public AbstractRequest<SetPlayerAvatarRequest, PSetPlayerAvatarRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PSetPlayerAvatarRequest> Case{PRequest::kSetPlayerAvatarRequest,
                                                                          &PRequest::setplayeravatarrequest,
                                                                          &PRequest::mutable_setplayeravatarrequest};

    explicit SetPlayerAvatarRequest(std::optional<std::string> avatar) : AbstractRequest(CreateProto(std::move(avatar)))
    {
    }

    // Static, so the constructor can call it while the base is still being built.
    static PSetPlayerAvatarRequest CreateProto(std::optional<std::string> avatar)
    {
        PSetPlayerAvatarRequest message;
        // The field is set in both cases. With no avatar the text is empty, exactly as if an empty
        // string had been passed, so "none" has no form of its own in the message.
        message.set_avatar(avatar ? std::move(*avatar) : std::string());
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
