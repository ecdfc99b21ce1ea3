#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 512: a supply of a patrol room was used. This changes nothing: the healths and energies follow as a
// patrol-pets event.
class ApplySupplyPatrolProtoEvent final
    : public AbstractProtoEvent<ApplySupplyPatrolProtoEvent, PApplySupplyPatrolProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PApplySupplyPatrolProtoEvent> Case{
        PProtoEvent::kApplySupplyPatrolProtoEvent, &PProtoEvent::applysupplypatrolprotoevent,
        &PProtoEvent::mutable_applysupplypatrolprotoevent};

    explicit ApplySupplyPatrolProtoEvent(PApplySupplyPatrolProtoEvent payload) : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(PPatrolSupply supply)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(supply))));
    }

protected:
    void InternalProcess() override;

private:
    static PApplySupplyPatrolProtoEvent Local_CreateProtoSelf(PPatrolSupply supply)
    {
        PApplySupplyPatrolProtoEvent payload;
        *payload.mutable_patrolsupply() = std::move(supply);
        return payload;
    }
};

} // namespace Game
