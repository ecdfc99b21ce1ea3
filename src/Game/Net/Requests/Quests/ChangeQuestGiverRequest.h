/*
 * Carries a complete PQuestGiver rather than only a name, so the local answer can hand the same
 * object to the change event and to the quests.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Moves a quest giver to a new placement.
class ChangeQuestGiverRequest final : public AbstractRequest<ChangeQuestGiverRequest, PChangeQuestGiverRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PChangeQuestGiverRequest> Case{PRequest::kChangeQuestGiverRequest,
                                                                           &PRequest::changequestgiverrequest,
                                                                           &PRequest::mutable_changequestgiverrequest};

    explicit ChangeQuestGiverRequest(PQuestGiver questGiver) : AbstractRequest(CreateProto(std::move(questGiver))) {}

    static PChangeQuestGiverRequest CreateProto(PQuestGiver questGiver)
    {
        // The mutable accessor creates the sub-message, so the field counts as present even when
        // the given quest giver holds nothing but defaults.
        PChangeQuestGiverRequest message;
        *message.mutable_newquestgiver() = std::move(questGiver);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
