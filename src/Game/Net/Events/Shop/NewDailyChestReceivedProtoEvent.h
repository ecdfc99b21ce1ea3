/*
 * Delivers a daily chest to the current user. The chest is moved into a payload and wrapped in an
 * envelope by two private steps, which RelatedEvents can reach as a friend, and InternalProcess
 * later hands the chest to the user.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 68: a new daily chest.
class NewDailyChestReceivedProtoEvent final
    : public AbstractProtoEvent<NewDailyChestReceivedProtoEvent, PNewDailyChestReceivedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PNewDailyChestReceivedProtoEvent> Case{
        PProtoEvent::kNewDailyChestReceivedProtoEvent, &PProtoEvent::newdailychestreceivedprotoevent,
        &PProtoEvent::mutable_newdailychestreceivedprotoevent};

    explicit NewDailyChestReceivedProtoEvent(PNewDailyChestReceivedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<NewDailyChestReceivedProtoEvent>;
    // Gives this event's envelope alone; the shop button's mark is a separate event, added by
    // Local_CreateWithRelatedEvents.
    static PProtoEventArgs Local_CreateProtoEvent(PDailyChest newDailyChest)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(newDailyChest))));
    }

    static PNewDailyChestReceivedProtoEvent Local_CreateProtoSelf(PDailyChest newDailyChest)
    {
        // Taking the mutable chest marks the field as present, even when the chest passed in has
        // only default values.
        PNewDailyChestReceivedProtoEvent payload;
        *payload.mutable_newdailychest() = std::move(newDailyChest);
        return payload;
    }
};

} // namespace Game
