/*
 * Asks for a special card to be given to the player, naming it by kind only; no card count goes
 * with it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Gives the player a special card (debug panel).
class AddUserSkillRequest final : public AbstractRequest<AddUserSkillRequest, PAddUserSkillRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAddUserSkillRequest> Case{
        PRequest::kAddUserSkillRequest, &PRequest::adduserskillrequest, &PRequest::mutable_adduserskillrequest};

    // Being explicit, it keeps a plain string from passing as a request by implicit conversion.
    explicit AddUserSkillRequest(std::string kind) : AbstractRequest(CreateProto(std::move(kind))) {}

    static PAddUserSkillRequest CreateProto(std::string kind)
    {
        PAddUserSkillRequest message;
        message.set_kind(std::move(kind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
