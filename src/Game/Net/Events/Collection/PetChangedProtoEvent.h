/*
 * Carries a pet's full record in an envelope, and on processing builds a new pet from it that
 * replaces the one the user has.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 21: a pet's whole new record in place of the old one. `SlotId` is not used.
class PetChangedProtoEvent final : public AbstractProtoEvent<PetChangedProtoEvent, PPetChangedProtoEvent> {
public:
    // Case, reader and writer must all name the same envelope field, or the event would pick up
    // another payload.
    static constexpr EnvelopeCase<PProtoEvent, PPetChangedProtoEvent> Case{PProtoEvent::kPetChangedProtoEvent,
                                                                           &PProtoEvent::petchangedprotoevent,
                                                                           &PProtoEvent::mutable_petchangedprotoevent};

    explicit PetChangedProtoEvent(PPetChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // Send the complete pet, not just the changed fields: the new object is built from this record
    // alone, and nothing is merged from the old pet.
    static PProtoEventArgs Local_CreateProtoEvent(PPet pet, std::int32_t slotId)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(pet), slotId)));
    }

protected:
    void InternalProcess() override;

private:
    static PPetChangedProtoEvent Local_CreateProtoSelf(PPet pet, std::int32_t slotId)
    {
        PPetChangedProtoEvent payload;
        *payload.mutable_pet() = std::move(pet);
        // The id travels in the message, but processing reads only the pet, so its value has no
        // effect on the model.
        payload.set_slotid(slotId);
        return payload;
    }
};

} // namespace Game
