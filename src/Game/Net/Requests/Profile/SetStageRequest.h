/*
 * Carries the stage to move to. No order between stages is enforced here or in the local answer,
 * which echoes the value in a stage change event.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Moves the player to a tutorial stage.
class SetStageRequest final : public AbstractRequest<SetStageRequest, PSetStageRequest> {
public:
    // The three parts must name the same envelope field, or the message would be stored under one
    // case and read under another.
    static constexpr EnvelopeCase<PRequest, PSetStageRequest> Case{
        PRequest::kSetStageRequest, &PRequest::setstagerequest, &PRequest::mutable_setstagerequest};

    explicit SetStageRequest(PStage stage) : AbstractRequest(CreateProto(stage)) {}

    static PSetStageRequest CreateProto(PStage stage)
    {
        PSetStageRequest message;
        message.set_stage(stage);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
