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

// Case 20: a new pet. The pet object is built over a copy of the sent record, which joins the player's record.
class PetAddedProtoEvent final : public AbstractProtoEvent<PetAddedProtoEvent, PPetAddedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PPetAddedProtoEvent> Case{
        PProtoEvent::kPetAddedProtoEvent, &PProtoEvent::petaddedprotoevent, &PProtoEvent::mutable_petaddedprotoevent};

    explicit PetAddedProtoEvent(PPetAddedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<PetAddedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(PPet pet)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(pet))));
    }

    static PPetAddedProtoEvent Local_CreateProtoSelf(PPet pet)
    {
        PPetAddedProtoEvent payload;
        *payload.mutable_pet() = std::move(pet);
        return payload;
    }
};

} // namespace Game
