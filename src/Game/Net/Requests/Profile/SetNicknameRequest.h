/*
 * Carries the new nickname, which the local answer echoes in a nickname change event.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Renames the player; no nickname sends the empty one.
class SetNicknameRequest final : public AbstractRequest<SetNicknameRequest, PSetNicknameRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PSetNicknameRequest> Case{
        PRequest::kSetNicknameRequest, &PRequest::setnicknamerequest, &PRequest::mutable_setnicknamerequest};

    explicit SetNicknameRequest(std::optional<std::string> nickname) : AbstractRequest(CreateProto(std::move(nickname)))
    {
    }

    static PSetNicknameRequest CreateProto(std::optional<std::string> nickname)
    {
        PSetNicknameRequest message;
        // A missing nickname and a present but empty one give the same message, so the receiver
        // cannot tell them apart. The test must come first, since dereferencing an empty optional
        // is undefined.
        message.set_nickname(nickname ? std::move(*nickname) : std::string());
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
