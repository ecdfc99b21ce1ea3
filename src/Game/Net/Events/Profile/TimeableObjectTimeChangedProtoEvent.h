#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 6: the end time of one of the player's timers (daily chest, shop prices and supplies, arena day and
// competition, daily tasks, the patrol's end). A type outside those is logged and changes nothing.
class TimeableObjectTimeChangedProtoEvent final
    : public AbstractProtoEvent<TimeableObjectTimeChangedProtoEvent, PTimeableObjectTimeChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PTimeableObjectTimeChangedProtoEvent> Case{
        PProtoEvent::kTimeableObjectTimeChangedProtoEvent, &PProtoEvent::timeableobjecttimechangedprotoevent,
        &PProtoEvent::mutable_timeableobjecttimechangedprotoevent};

    explicit TimeableObjectTimeChangedProtoEvent(PTimeableObjectTimeChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(PTimeableObjectType type, double time)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(type, time)));
    }

protected:
    void InternalProcess() override;

private:
    static PTimeableObjectTimeChangedProtoEvent Local_CreateProtoSelf(PTimeableObjectType type, double time)
    {
        PTimeableObjectTimeChangedProtoEvent payload;
        payload.set_type(type);
        payload.set_time(time);
        return payload;
    }
};

} // namespace Game
