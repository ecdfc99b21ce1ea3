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

// Case 20: a new pet. The pet object is built over a copy of the sent record, which joins the player's record.
class PetAddedProtoEvent final : public AbstractProtoEvent<PetAddedProtoEvent, PPetAddedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PPetAddedProtoEvent> Case{
        PProtoEvent::kPetAddedProtoEvent, &PProtoEvent::petaddedprotoevent, &PProtoEvent::mutable_petaddedprotoevent};

    explicit PetAddedProtoEvent(PPetAddedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The pet, then the new-content marks of the collection and the battle cards.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context, PPet pet);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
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
