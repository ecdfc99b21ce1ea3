/*
 * Builds a request with one flag, which says whether new opponents are wanted. CreateProto writes
 * the flag into the message, and AbstractRequest moves that message into the envelope under Case.
 */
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

    // Static because it runs while the base constructor's arguments are evaluated, before the
    // request object exists.
    static PGetArenaOpponentsInfoRequest CreateProto(bool isNeedOpponentsRegeneration)
    {
        PGetArenaOpponentsInfoRequest message;
        message.set_isneedopponentsregeneration(isNeedOpponentsRegeneration);
        return message;
    }

    bool IsBackground() const override { return true; }
};

} // namespace Game
