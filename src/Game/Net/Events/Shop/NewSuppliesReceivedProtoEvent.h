/*
 * Delivers a list of shop supplies to the current user. The supplies are moved one by one into the
 * payload's repeated field and wrapped in an envelope, and InternalProcess later rebuilds a vector
 * from that field. The building steps are private and open to the befriended builder.
 */
#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 63: the shop's supplies, all of them.
class NewSuppliesReceivedProtoEvent final
    : public AbstractProtoEvent<NewSuppliesReceivedProtoEvent, PNewSuppliesReceivedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PNewSuppliesReceivedProtoEvent> Case{
        PProtoEvent::kNewSuppliesReceivedProtoEvent, &PProtoEvent::newsuppliesreceivedprotoevent,
        &PProtoEvent::mutable_newsuppliesreceivedprotoevent};

    explicit NewSuppliesReceivedProtoEvent(PNewSuppliesReceivedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<NewSuppliesReceivedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PSupply> newSupplies)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(newSupplies))));
    }

    static PNewSuppliesReceivedProtoEvent Local_CreateProtoSelf(std::vector<PSupply> newSupplies)
    {
        PNewSuppliesReceivedProtoEvent payload;
        // Supplies keep their order and duplicates are not removed; three passed in give three
        // entries, and none gives an empty list.
        for (auto& supply : newSupplies) *payload.add_newsupplies() = std::move(supply);
        return payload;
    }
};

} // namespace Game
