/*
 * Carries a skill's kind and its card count, and on processing sets that count on the skill object
 * the user already holds.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 13: the card count of one of the player's special cards; the skills-changed event follows.
class UserSkillCardsChangedProtoEvent final
    : public AbstractProtoEvent<UserSkillCardsChangedProtoEvent, PUserSkillCardsChangedProtoEvent> {
public:
    // The case selects the envelope field, and the two accessors read and write it, so all three
    // must agree.
    static constexpr EnvelopeCase<PProtoEvent, PUserSkillCardsChangedProtoEvent> Case{
        PProtoEvent::kUserSkillCardsChangedProtoEvent, &PProtoEvent::userskillcardschangedprotoevent,
        &PProtoEvent::mutable_userskillcardschangedprotoevent};

    explicit UserSkillCardsChangedProtoEvent(PUserSkillCardsChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // The count is the new total handed to SetCards, not worked out from the old one here. A kind
    // the user does not have is accepted at this point and throws KeyNotFoundException on
    // processing.
    static PProtoEventArgs Local_CreateProtoEvent(std::string skillKind, std::int32_t cards)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(skillKind), cards)));
    }

protected:
    void InternalProcess() override;

private:
    static PUserSkillCardsChangedProtoEvent Local_CreateProtoSelf(std::string skillKind, std::int32_t cards)
    {
        PUserSkillCardsChangedProtoEvent payload;
        payload.set_skillkind(std::move(skillKind));
        payload.set_cards(cards);
        return payload;
    }
};

} // namespace Game
