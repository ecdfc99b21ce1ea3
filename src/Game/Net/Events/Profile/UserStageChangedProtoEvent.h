#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 600: the player's tutorial stage. The stage only rises, yet stages 180 and 190 start the go-to-location
// tutorial and 570 the shop tutorial whatever the model did; the routine is started, not awaited.
class UserStageChangedProtoEvent final
    : public AbstractProtoEvent<UserStageChangedProtoEvent, PUserStageChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserStageChangedProtoEvent> Case{
        PProtoEvent::kUserStageChangedProtoEvent, &PProtoEvent::userstagechangedprotoevent,
        &PProtoEvent::mutable_userstagechangedprotoevent};

    explicit UserStageChangedProtoEvent(PUserStageChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(PStage stage)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(stage)));
    }

protected:
    void InternalProcess() override;

private:
    static PUserStageChangedProtoEvent Local_CreateProtoSelf(PStage stage)
    {
        PUserStageChangedProtoEvent payload;
        payload.set_stage(stage);
        return payload;
    }
};

} // namespace Game
