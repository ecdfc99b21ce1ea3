/*
 * Signals that consumable purchase counts are to be cleared, with nothing beside the signal
 * itself. Local_CreateProtoEvent wraps an empty payload in an envelope, and InternalProcess makes
 * the current user clear its counts without reading the payload.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 65: every consumable purchase count is cleared.
class ConsumablePurchasesClearedProtoEvent final
    : public AbstractProtoEvent<ConsumablePurchasesClearedProtoEvent, PConsumablePurchasesClearedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PConsumablePurchasesClearedProtoEvent> Case{
        PProtoEvent::kConsumablePurchasesClearedProtoEvent, &PProtoEvent::consumablepurchasesclearedprotoevent,
        &PProtoEvent::mutable_consumablepurchasesclearedprotoevent};

    explicit ConsumablePurchasesClearedProtoEvent(PConsumablePurchasesClearedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent()
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf()));
    }

protected:
    void InternalProcess() override;

private:
    // No field is set, so the envelope's case is what tells the receiver which event this is.
    static PConsumablePurchasesClearedProtoEvent Local_CreateProtoSelf()
    {
        PConsumablePurchasesClearedProtoEvent payload;
        return payload;
    }
};

} // namespace Game
