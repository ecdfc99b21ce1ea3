/*
 * Turns the new-content mark of one button on or off. The button type and the flag go through
 * Local_CreateProtoSelf into a payload and its envelope, and InternalProcess looks the button up
 * among the current user's marks and sets the flag there.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 300: the mark of new content on one of the main screen's buttons.
class HUDNotificationsChangedProtoEvent final
    : public AbstractProtoEvent<HUDNotificationsChangedProtoEvent, PHUDNotificationsChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PHUDNotificationsChangedProtoEvent> Case{
        PProtoEvent::kHUDNotificationsChangedProtoEvent, &PProtoEvent::hudnotificationschangedprotoevent,
        &PProtoEvent::mutable_hudnotificationschangedprotoevent};

    explicit HUDNotificationsChangedProtoEvent(PHUDNotificationsChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // One event covers one button; a change to two buttons takes two events. False is as valid as
    // true and clears the mark.
    static PProtoEventArgs Local_CreateProtoEvent(PHUDButtonType buttonType, bool hasNew)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(buttonType, hasNew)));
    }

protected:
    void InternalProcess() override;

private:
    static PHUDNotificationsChangedProtoEvent Local_CreateProtoSelf(PHUDButtonType buttonType, bool hasNew)
    {
        PHUDNotificationsChangedProtoEvent payload;
        payload.set_buttontype(buttonType);
        payload.set_hasnew(hasNew);
        return payload;
    }
};

} // namespace Game
