#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Ends the battle in progress without a result.
class AbortBattleRequest final : public AbstractRequest<AbortBattleRequest, PAbortBattleRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAbortBattleRequest> Case{
        PRequest::kAbortBattleRequest, &PRequest::abortbattlerequest, &PRequest::mutable_abortbattlerequest};

    AbortBattleRequest() : AbstractRequest(CreateProto()) {}

    static PAbortBattleRequest CreateProto()
    {
        PAbortBattleRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
    // Restarts every regeneration and closes the battle; refused when the player is not in one.
    std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) override;
};

} // namespace Game
