/*
 * Carries the kind of the quest giver the player talked to, from which the local answer builds the
 * completed talk and its related events.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Reports a talk with a quest giver.
class TalkWithQuestGiverRequest final : public AbstractRequest<TalkWithQuestGiverRequest, PTalkWithQuestGiverRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PTalkWithQuestGiverRequest> Case{
        PRequest::kTalkWithQuestGiverRequest, &PRequest::talkwithquestgiverrequest,
        &PRequest::mutable_talkwithquestgiverrequest};

    explicit TalkWithQuestGiverRequest(std::string characterKind)
        : AbstractRequest(CreateProto(std::move(characterKind)))
    {
    }

    static PTalkWithQuestGiverRequest CreateProto(std::string characterKind)
    {
        PTalkWithQuestGiverRequest message;
        // The constructor's characterKind travels as questgiverkind, the field that HandleLocal
        // reads.
        message.set_questgiverkind(std::move(characterKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
