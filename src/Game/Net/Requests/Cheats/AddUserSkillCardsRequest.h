/*
 * Asks for more cards on one special card, which is picked by its skill kind.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Adds cards to a special card (debug panel).
class AddUserSkillCardsRequest final : public AbstractRequest<AddUserSkillCardsRequest, PAddUserSkillCardsRequest> {
public:
    // Set goes through the mutable accessor, which switches the oneof to this case, while Get uses
    // the const one; both must therefore belong to the same case as the number.
    static constexpr EnvelopeCase<PRequest, PAddUserSkillCardsRequest> Case{
        PRequest::kAddUserSkillCardsRequest, &PRequest::adduserskillcardsrequest,
        &PRequest::mutable_adduserskillcardsrequest};

    AddUserSkillCardsRequest(std::string skillKind, std::int32_t cards)
        : AbstractRequest(CreateProto(std::move(skillKind), cards))
    {
    }

    static PAddUserSkillCardsRequest CreateProto(std::string skillKind, std::int32_t cards)
    {
        PAddUserSkillCardsRequest message;
        message.set_skillkind(std::move(skillKind));
        // Sent as given, with neither sign nor size checked here.
        message.set_cards(cards);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
