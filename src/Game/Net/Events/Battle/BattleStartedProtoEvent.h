#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 400: a battle began. The model's changes come as other events of the same answer: this changes nothing.
class BattleStartedProtoEvent final : public AbstractProtoEvent<BattleStartedProtoEvent, PBattleStartedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PBattleStartedProtoEvent> Case{
        PProtoEvent::kBattleStartedProtoEvent, &PProtoEvent::battlestartedprotoevent,
        &PProtoEvent::mutable_battlestartedprotoevent};

    explicit BattleStartedProtoEvent(PBattleStartedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent()
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf()));
    }

protected:
    void InternalProcess() override;

private:
    static PBattleStartedProtoEvent Local_CreateProtoSelf()
    {
        PBattleStartedProtoEvent payload;
        return payload;
    }
};

} // namespace Game
