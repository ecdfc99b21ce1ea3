/*
 * Carries an avatar string into the current player model: the factory builds the envelope and the
 * processing step passes the string on to SetPlayerAvatar.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 200: the player's avatar.
class UserPlayerAvatarChangedProtoEvent final
    : public AbstractProtoEvent<UserPlayerAvatarChangedProtoEvent, PUserPlayerAvatarChangedProtoEvent> {
public:
    // The case value and the two accessors must name the same envelope field. The accessors are
    // tied to the payload type, but the enumerator is not, so it needs care when this block is
    // copied for a new event.
    static constexpr EnvelopeCase<PProtoEvent, PUserPlayerAvatarChangedProtoEvent> Case{
        PProtoEvent::kUserPlayerAvatarChangedProtoEvent, &PProtoEvent::userplayeravatarchangedprotoevent,
        &PProtoEvent::mutable_userplayeravatarchangedprotoevent};

    explicit UserPlayerAvatarChangedProtoEvent(PUserPlayerAvatarChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEvent Local_CreateProtoEvent(std::string playerAvatar)
    {
        return Local_CreateEnvelope(Local_CreateProtoSelf(std::move(playerAvatar)));
    }

protected:
    void InternalProcess() override;

private:
    static PUserPlayerAvatarChangedProtoEvent Local_CreateProtoSelf(std::string playerAvatar)
    {
        PUserPlayerAvatarChangedProtoEvent payload;
        payload.set_playeravatar(std::move(playerAvatar));
        return payload;
    }
};

} // namespace Game
