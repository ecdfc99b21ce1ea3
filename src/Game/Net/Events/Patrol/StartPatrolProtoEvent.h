#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 510: a new patrol, handed to the patrol controller.
class StartPatrolProtoEvent final : public AbstractProtoEvent<StartPatrolProtoEvent, PStartPatrolProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PStartPatrolProtoEvent> Case{
        PProtoEvent::kStartPatrolProtoEvent, &PProtoEvent::startpatrolprotoevent,
        &PProtoEvent::mutable_startpatrolprotoevent};

    explicit StartPatrolProtoEvent(PStartPatrolProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(PPatrol patrol)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(patrol))));
    }

protected:
    void InternalProcess() override;

private:
    static PStartPatrolProtoEvent Local_CreateProtoSelf(PPatrol patrol)
    {
        PStartPatrolProtoEvent payload;
        *payload.mutable_newpatrol() = std::move(patrol);
        return payload;
    }
};

} // namespace Game
