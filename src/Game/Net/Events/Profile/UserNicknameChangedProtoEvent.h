/*
 * Carries a nickname into the current player model, the string being moved, not copied, on its way
 * into the payload.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 201: the player's nickname.
class UserNicknameChangedProtoEvent final
    : public AbstractProtoEvent<UserNicknameChangedProtoEvent, PUserNicknameChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserNicknameChangedProtoEvent> Case{
        PProtoEvent::kUserNicknameChangedProtoEvent, &PProtoEvent::usernicknamechangedprotoevent,
        &PProtoEvent::mutable_usernicknamechangedprotoevent};

    explicit UserNicknameChangedProtoEvent(PUserNicknameChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // Gives back the bare envelope, not the PProtoEventArgs that the experience and level events
    // return, so a caller that needs the arguments type has to wrap it itself.
    static PProtoEvent Local_CreateProtoEvent(std::string nickname)
    {
        return Local_CreateEnvelope(Local_CreateProtoSelf(std::move(nickname)));
    }

protected:
    void InternalProcess() override;

private:
    // An empty nickname is packed like any other; nothing here checks it.
    static PUserNicknameChangedProtoEvent Local_CreateProtoSelf(std::string nickname)
    {
        PUserNicknameChangedProtoEvent payload;
        payload.set_nickname(std::move(nickname));
        return payload;
    }
};

} // namespace Game
