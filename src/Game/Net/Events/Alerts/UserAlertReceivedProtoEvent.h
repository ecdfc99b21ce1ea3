/*
 * Carries a newly received alert from the server's answer to the current user. The local builder
 * wraps an alert in an envelope, and an event constructed from such a payload adds it to the user
 * when processed.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 700: a new alert of the player.
class UserAlertReceivedProtoEvent final
    : public AbstractProtoEvent<UserAlertReceivedProtoEvent, PUserAlertReceivedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserAlertReceivedProtoEvent> Case{
        PProtoEvent::kUserAlertReceivedProtoEvent, &PProtoEvent::useralertreceivedprotoevent,
        &PProtoEvent::mutable_useralertreceivedprotoevent};

    explicit UserAlertReceivedProtoEvent(PUserAlertReceivedProtoEvent payload) : AbstractProtoEvent(std::move(payload))
    {
    }

    // Yields envelope arguments, not an event object, and attaches no local data.
    static PProtoEventArgs Local_CreateProtoEvent(PUserAlert alert)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(alert))));
    }

protected:
    void InternalProcess() override;

private:
    static PUserAlertReceivedProtoEvent Local_CreateProtoSelf(PUserAlert alert)
    {
        // Taking the alert by value lets it be moved from the builder into the payload.
        PUserAlertReceivedProtoEvent payload;
        *payload.mutable_alert() = std::move(alert);
        return payload;
    }
};

} // namespace Game
