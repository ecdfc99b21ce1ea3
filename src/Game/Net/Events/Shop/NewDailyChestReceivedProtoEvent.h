#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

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

    // The chest, then the shop's new-content mark.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      PDailyChest newDailyChest);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
    static PProtoEventArgs Local_CreateProtoEvent(PDailyChest newDailyChest)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(newDailyChest))));
    }

    static PNewDailyChestReceivedProtoEvent Local_CreateProtoSelf(PDailyChest newDailyChest)
    {
        PNewDailyChestReceivedProtoEvent payload;
        *payload.mutable_newdailychest() = std::move(newDailyChest);
        return payload;
    }
};

} // namespace Game
