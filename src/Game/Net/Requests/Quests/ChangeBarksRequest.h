/*
 * Carries a quest giver's name and the list of barks to give it; HandleLocal reads both fields for
 * the event and for the quests.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Sets the barks of a quest giver.
class ChangeBarksRequest final : public AbstractRequest<ChangeBarksRequest, PChangeBarksRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PChangeBarksRequest> Case{
        PRequest::kChangeBarksRequest, &PRequest::changebarksrequest, &PRequest::mutable_changebarksrequest};

    ChangeBarksRequest(std::string questGiver, std::vector<std::string> barks)
        : AbstractRequest(CreateProto(std::move(questGiver), std::move(barks)))
    {
    }

    static PChangeBarksRequest CreateProto(std::string questGiver, std::vector<std::string> barks)
    {
        PChangeBarksRequest message;
        message.set_questgiver(std::move(questGiver));
        // Barks keep their order and duplicates. An empty vector leaves the field empty, so the
        // local answer passes on an empty list.
        for (auto& item : barks) *message.add_barks() = std::move(item);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
