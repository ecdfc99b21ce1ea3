/*
 * Signals an aborted battle through the envelope's case alone, since the local builder sets no
 * field of the payload.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 402: a battle ended without a result. This changes nothing.
class BattleAbortedProtoEvent final : public AbstractProtoEvent<BattleAbortedProtoEvent, PBattleAbortedProtoEvent> {
public:
    // Needed even without payload content: the base files the message under this case, and that
    // tells the event apart.
    static constexpr EnvelopeCase<PProtoEvent, PBattleAbortedProtoEvent> Case{
        PProtoEvent::kBattleAbortedProtoEvent, &PProtoEvent::battleabortedprotoevent,
        &PProtoEvent::mutable_battleabortedprotoevent};

    explicit BattleAbortedProtoEvent(PBattleAbortedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent()
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf()));
    }

protected:
    void InternalProcess() override;

private:
    static PBattleAbortedProtoEvent Local_CreateProtoSelf()
    {
        // Left at its defaults; the envelope still gets this empty message.
        PBattleAbortedProtoEvent payload;
        return payload;
    }
};

} // namespace Game
