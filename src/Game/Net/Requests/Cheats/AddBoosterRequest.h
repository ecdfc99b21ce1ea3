/*
 * Asks for a booster of a given kind and records which source it should count as coming from.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Gives the player a booster, of a random kind when none is named (debug panel).
class AddBoosterRequest final : public AbstractRequest<AddBoosterRequest, PAddBoosterRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAddBoosterRequest> Case{
        PRequest::kAddBoosterRequest, &PRequest::addboosterrequest, &PRequest::mutable_addboosterrequest};

    AddBoosterRequest(std::string kind, PBoosterSourceType sourceType)
        : AbstractRequest(CreateProto(std::move(kind), sourceType))
    {
    }

    static PAddBoosterRequest CreateProto(std::string kind, PBoosterSourceType sourceType)
    {
        PAddBoosterRequest message;
        // An empty kind is passed on as it is; the random choice is left to whoever answers the
        // request.
        message.set_kind(std::move(kind));
        // The source type has no default, so each caller has to choose one.
        message.set_sourcetype(sourceType);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
