/*
 * Carries the team as a list of PBattleTeamItems, which the local answer copies into a team change
 * event.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Sets the player's team lists.
class SetBattleTeamRequest final : public AbstractRequest<SetBattleTeamRequest, PSetBattleTeamRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PSetBattleTeamRequest> Case{
        PRequest::kSetBattleTeamRequest, &PRequest::setbattleteamrequest, &PRequest::mutable_setbattleteamrequest};

    explicit SetBattleTeamRequest(std::vector<PBattleTeamItems> items) : AbstractRequest(CreateProto(std::move(items)))
    {
    }

    static PSetBattleTeamRequest CreateProto(std::vector<PBattleTeamItems> items)
    {
        PSetBattleTeamRequest message;
        // The order of the lists is kept and nothing is merged or checked. An empty vector gives a
        // message with no items.
        for (auto& item : items) *message.add_items() = std::move(item);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
