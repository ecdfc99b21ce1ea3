#pragma once

#include <cstdint>
#include <vector>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 42: a booster or board chest leaves the player (the boosters are looked in first).
class BoosterRemovedProtoEvent final : public AbstractProtoEvent<BoosterRemovedProtoEvent, PBoosterRemovedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PBoosterRemovedProtoEvent> Case{
        PProtoEvent::kBoosterRemovedProtoEvent, &PProtoEvent::boosterremovedprotoevent,
        &PProtoEvent::mutable_boosterremovedprotoevent};

    explicit BoosterRemovedProtoEvent(PBoosterRemovedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<BoosterRemovedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::string kind)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(kind))));
    }

    static PBoosterRemovedProtoEvent Local_CreateProtoSelf(std::string kind)
    {
        PBoosterRemovedProtoEvent payload;
        payload.set_kind(std::move(kind));
        return payload;
    }
};

} // namespace Game
