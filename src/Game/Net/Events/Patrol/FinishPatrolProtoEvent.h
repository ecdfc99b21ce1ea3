#pragma once

#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 511: the end of a patrol. Nothing of the client builds it and the client has nothing to apply (the
// patrol's changes travel as other events), but an answer that carries it must not be lost: the event
// warns and changes nothing, and the rest of the answer is applied.
class FinishPatrolProtoEvent final : public AbstractProtoEvent<FinishPatrolProtoEvent, PFinishPatrolProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PFinishPatrolProtoEvent> Case{
        PProtoEvent::kFinishPatrolProtoEvent, &PProtoEvent::finishpatrolprotoevent,
        &PProtoEvent::mutable_finishpatrolprotoevent};

    explicit FinishPatrolProtoEvent(PFinishPatrolProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;
};

} // namespace Game
