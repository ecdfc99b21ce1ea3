/*
 * Wraps a booster record in an envelope, and on processing adds a booster built from that record
 * to the user.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 40: a new booster or board chest (a view beginning "br_board_chest"), over a copy of the sent record.
class BoosterAddedProtoEvent final : public AbstractProtoEvent<BoosterAddedProtoEvent, PBoosterAddedProtoEvent> {
public:
    // The case and both accessors must belong to the same envelope field, since together they say
    // where this payload is stored.
    static constexpr EnvelopeCase<PProtoEvent, PBoosterAddedProtoEvent> Case{
        PProtoEvent::kBoosterAddedProtoEvent, &PProtoEvent::boosteraddedprotoevent,
        &PProtoEvent::mutable_boosteraddedprotoevent};

    explicit BoosterAddedProtoEvent(PBoosterAddedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // Takes the booster by value and moves it along to the payload, so a caller who still needs
    // the record passes a copy, and one who does not can move it in.
    static PProtoEventArgs Local_CreateProtoEvent(PBooster booster)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(booster))));
    }

protected:
    void InternalProcess() override;

private:
    static PBoosterAddedProtoEvent Local_CreateProtoSelf(PBooster booster)
    {
        PBoosterAddedProtoEvent payload;
        *payload.mutable_booster() = std::move(booster);
        return payload;
    }
};

} // namespace Game
