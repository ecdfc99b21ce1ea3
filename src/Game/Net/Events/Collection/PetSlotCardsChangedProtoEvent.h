#pragma once

#include <vector>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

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

    // The slot's new count, then the collection's mark when a locked ability or passive slot gets cards.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      const std::string& petKind, std::int32_t slotId,
                                                                      std::int32_t cards);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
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
