#pragma once

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 800: an event that changes nothing. The local server answers with it when nothing changes; the mapper
// also puts it in place of an envelope that names no case.
class EmptyProtoEvent final : public AbstractProtoEvent<EmptyProtoEvent, PEmptyProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PEmptyProtoEvent> Case{
        PProtoEvent::kEmptyProtoEvent, &PProtoEvent::emptyprotoevent, &PProtoEvent::mutable_emptyprotoevent};

    explicit EmptyProtoEvent(PEmptyProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEvent Local_CreateProtoEvent()
    {
        PProtoEvent envelope;
        Internal_AdjustProtoEvent(envelope, PEmptyProtoEvent());
        return envelope;
    }

protected:
    void InternalProcess() override {}
};

} // namespace Game
