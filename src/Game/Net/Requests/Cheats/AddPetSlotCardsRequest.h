/*
 * Asks for a change in the number of cards held for one slot of one pet; the pet's kind and the
 * slot id together pick the target.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Adds cards to a pet's slot card (debug panel).
class AddPetSlotCardsRequest final : public AbstractRequest<AddPetSlotCardsRequest, PAddPetSlotCardsRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAddPetSlotCardsRequest> Case{PRequest::kAddPetSlotCardsRequest,
                                                                          &PRequest::addpetslotcardsrequest,
                                                                          &PRequest::mutable_addpetslotcardsrequest};

    // Slot id and card change are both int32, so swapping them compiles without an error. With
    // slot 2 and 10 cards, the call must read (petKind, 2, 10).
    AddPetSlotCardsRequest(std::string petKind, std::int32_t slotId, std::int32_t deltaCards)
        : AbstractRequest(CreateProto(std::move(petKind), slotId, deltaCards))
    {
    }

    static PAddPetSlotCardsRequest CreateProto(std::string petKind, std::int32_t slotId, std::int32_t deltaCards)
    {
        PAddPetSlotCardsRequest message;
        message.set_petkind(std::move(petKind));
        message.set_slotid(slotId);
        // A change to the count, not the count to end up with.
        message.set_deltacards(deltaCards);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
