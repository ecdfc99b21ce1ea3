/*
 * Reports the purchase of a supply, named by its kind alone. The kind is moved into a payload and
 * an envelope by the two building steps, and InternalProcess passes it to the current user to mark
 * a supply as purchased.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 60: the first unpurchased supply of the kind is bought.
class SupplyPurchasedProtoEvent final
    : public AbstractProtoEvent<SupplyPurchasedProtoEvent, PSupplyPurchasedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PSupplyPurchasedProtoEvent> Case{
        PProtoEvent::kSupplyPurchasedProtoEvent, &PProtoEvent::supplypurchasedprotoevent,
        &PProtoEvent::mutable_supplypurchasedprotoevent};

    explicit SupplyPurchasedProtoEvent(PSupplyPurchasedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(std::string kind)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(kind))));
    }

protected:
    void InternalProcess() override;

private:
    static PSupplyPurchasedProtoEvent Local_CreateProtoSelf(std::string kind)
    {
        PSupplyPurchasedProtoEvent payload;
        // The kind is not checked here: an empty or unknown string is sent as it is.
        payload.set_kind(std::move(kind));
        return payload;
    }
};

} // namespace Game
