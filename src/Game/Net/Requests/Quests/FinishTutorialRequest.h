/*
 * Carries the kind of the tutorial that ended, which the local answer hands to the quest
 * controller.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Reports a tutorial ended.
class FinishTutorialRequest final : public AbstractRequest<FinishTutorialRequest, PFinishTutorialRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PFinishTutorialRequest> Case{
        PRequest::kFinishTutorialRequest, &PRequest::finishtutorialrequest, &PRequest::mutable_finishtutorialrequest};

    explicit FinishTutorialRequest(PTutorialKind tutorialKind) : AbstractRequest(CreateProto(tutorialKind)) {}

    // Static because the constructor needs the message before the base exists.
    static PFinishTutorialRequest CreateProto(PTutorialKind tutorialKind)
    {
        PFinishTutorialRequest message;
        message.set_tutorialkind(tutorialKind);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
