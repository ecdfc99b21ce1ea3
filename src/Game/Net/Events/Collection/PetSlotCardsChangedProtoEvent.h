#pragma once

#include <vector>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 25: the card count of one slot of a pet; the pets-changed event follows (not the skills-changed one).
class PetSlotCardsChangedProtoEvent final
    : public AbstractProtoEvent<PetSlotCardsChangedProtoEvent, PPetSlotCardsChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PPetSlotCardsChangedProtoEvent> Case{
        PProtoEvent::kPetSlotCardsChangedProtoEvent, &PProtoEvent::petslotcardschangedprotoevent,
        &PProtoEvent::mutable_petslotcardschangedprotoevent};

    explicit PetSlotCardsChangedProtoEvent(PPetSlotCardsChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<PetSlotCardsChangedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::string petKind, std::int32_t slotId, std::int32_t cards)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(petKind), slotId, cards)));
    }

    static PPetSlotCardsChangedProtoEvent Local_CreateProtoSelf(std::string petKind, std::int32_t slotId,
                                                                std::int32_t cards)
    {
        PPetSlotCardsChangedProtoEvent payload;
        payload.set_petkind(std::move(petKind));
        payload.set_slotid(slotId);
        payload.set_cards(cards);
        return payload;
    }
};

} // namespace Game
