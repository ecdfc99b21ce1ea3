#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 100: one of the two bottles (the elixir or the energy crystal).
class BottleChangedProtoEvent final : public AbstractProtoEvent<BottleChangedProtoEvent, PBottleChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PBottleChangedProtoEvent> Case{
        PProtoEvent::kBottleChangedProtoEvent, &PProtoEvent::bottlechangedprotoevent,
        &PProtoEvent::mutable_bottlechangedprotoevent};

    explicit BottleChangedProtoEvent(PBottleChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<BottleChangedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(PBottle bottle)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(bottle))));
    }

    static PBottleChangedProtoEvent Local_CreateProtoSelf(PBottle bottle)
    {
        PBottleChangedProtoEvent payload;
        *payload.mutable_bottle() = std::move(bottle);
        return payload;
    }
};

} // namespace Game
