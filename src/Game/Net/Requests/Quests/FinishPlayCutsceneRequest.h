/*
 * Carries the name of the cutscene that ended, which the local answer passes to the quest
 * controller.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Reports a cutscene played to its end.
class FinishPlayCutsceneRequest final : public AbstractRequest<FinishPlayCutsceneRequest, PFinishPlayCutsceneRequest> {
public:
    // Number, reader and mutable accessor belong to one envelope field and have to be changed
    // together.
    static constexpr EnvelopeCase<PRequest, PFinishPlayCutsceneRequest> Case{
        PRequest::kFinishPlayCutsceneRequest, &PRequest::finishplaycutscenerequest,
        &PRequest::mutable_finishplaycutscenerequest};

    explicit FinishPlayCutsceneRequest(std::string cutsceneName) : AbstractRequest(CreateProto(std::move(cutsceneName)))
    {
    }

    static PFinishPlayCutsceneRequest CreateProto(std::string cutsceneName)
    {
        PFinishPlayCutsceneRequest message;
        message.set_cutscenename(std::move(cutsceneName));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
