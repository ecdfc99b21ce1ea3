/*
 * Signals that the daily chest has been taken; the payload carries no data. Local_CreateProtoEvent
 * builds the envelope around it, and InternalProcess calls the current user's setter without
 * reading the payload.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 66: the daily chest is taken.
class DailyChestTakenProtoEvent final
    : public AbstractProtoEvent<DailyChestTakenProtoEvent, PDailyChestTakenProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PDailyChestTakenProtoEvent> Case{
        PProtoEvent::kDailyChestTakenProtoEvent, &PProtoEvent::dailychesttakenprotoevent,
        &PProtoEvent::mutable_dailychesttakenprotoevent};

    explicit DailyChestTakenProtoEvent(PDailyChestTakenProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent()
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf()));
    }

protected:
    void InternalProcess() override;

private:
    // Left empty on purpose of the form: which chest was taken is not stated, so the user's own
    // state has to supply it.
    static PDailyChestTakenProtoEvent Local_CreateProtoSelf()
    {
        PDailyChestTakenProtoEvent payload;
        return payload;
    }
};

} // namespace Game
