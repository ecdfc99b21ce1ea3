#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Asks for the arena opponents offered, optionally paying for new ones.
class GetArenaOpponentsInfoRequest final
    : public AbstractRequest<GetArenaOpponentsInfoRequest, PGetArenaOpponentsInfoRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PGetArenaOpponentsInfoRequest> Case{
        PRequest::kGetArenaOpponentsInfoRequest, &PRequest::getarenaopponentsinforequest,
        &PRequest::mutable_getarenaopponentsinforequest};

    explicit GetArenaOpponentsInfoRequest(bool isNeedOpponentsRegeneration)
        : AbstractRequest(CreateProto(isNeedOpponentsRegeneration))
    {
    }

    static PGetArenaOpponentsInfoRequest CreateProto(bool isNeedOpponentsRegeneration)
    {
        PGetArenaOpponentsInfoRequest message;
        message.set_isneedopponentsregeneration(isNeedOpponentsRegeneration);
        return message;
    }

    bool IsBackground() const override { return true; }
    // The division first when the player has none, the opponents, then the refresh price when asked.
    std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) override;

private:
    // At most one opponent per other division, from the places next to the player's; the arena tutorial's
    // opponent first.
    static std::vector<PArenaUser> Local_CreateOpponents(const LocalAnswerContext& context,
                                                         const PArenaDivisionInfo& arenaDivisionInfo,
                                                         const std::vector<PArenaDivisionInfo>& otherDivisions);
};

} // namespace Game
