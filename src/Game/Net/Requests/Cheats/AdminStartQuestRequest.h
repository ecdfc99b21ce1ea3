/*
 * Names a quest by its kind and asks for it to be started; whether such a quest exists is not
 * checked here.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Starts a quest at once (debug panel).
class AdminStartQuestRequest final : public AbstractRequest<AdminStartQuestRequest, PAdminStartQuestRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PAdminStartQuestRequest> Case{PRequest::kAdminStartQuestRequest,
                                                                          &PRequest::adminstartquestrequest,
                                                                          &PRequest::mutable_adminstartquestrequest};

    // The base takes a finished message, so CreateProto is called in the initializer list and must
    // not rely on any state of the object.
    explicit AdminStartQuestRequest(std::string questKind) : AbstractRequest(CreateProto(std::move(questKind))) {}

    static PAdminStartQuestRequest CreateProto(std::string questKind)
    {
        PAdminStartQuestRequest message;
        message.set_questkind(std::move(questKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
