/*
 * Names a quest by its kind and asks for it to be finished; the message carries nothing about the
 * quest's progress or reward.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Finishes a quest at once (debug panel).
class AdminFinishQuestRequest final : public AbstractRequest<AdminFinishQuestRequest, PAdminFinishQuestRequest> {
public:
    // Start and finish requests both hold just a quest kind, but their message types differ, so
    // mixing up their accessors is a compile error. A wrong case number would still compile.
    static constexpr EnvelopeCase<PRequest, PAdminFinishQuestRequest> Case{PRequest::kAdminFinishQuestRequest,
                                                                           &PRequest::adminfinishquestrequest,
                                                                           &PRequest::mutable_adminfinishquestrequest};

    explicit AdminFinishQuestRequest(std::string questKind) : AbstractRequest(CreateProto(std::move(questKind))) {}

    static PAdminFinishQuestRequest CreateProto(std::string questKind)
    {
        PAdminFinishQuestRequest message;
        message.set_questkind(std::move(questKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
