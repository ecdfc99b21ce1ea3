/*
 * Reports the count of arena defences in a payload of its own, separate from the attacks. The
 * local builder turns the number into a payload, then an envelope, then event arguments.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 72: the arena defences the player went through today.
class ArenaPassedDefensesChangedProtoEvent final
    : public AbstractProtoEvent<ArenaPassedDefensesChangedProtoEvent, PArenaPassedDefensesChangedProtoEvent> {
public:
    // Payload type, enumerator and accessors here must all be those of the defences; the attacks
    // event has a parallel set with very similar names.
    static constexpr EnvelopeCase<PProtoEvent, PArenaPassedDefensesChangedProtoEvent> Case{
        PProtoEvent::kArenaPassedDefensesChangedProtoEvent, &PProtoEvent::arenapasseddefenseschangedprotoevent,
        &PProtoEvent::mutable_arenapasseddefenseschangedprotoevent};

    explicit ArenaPassedDefensesChangedProtoEvent(PArenaPassedDefensesChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::uint32_t arenaPassedDefenses)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(arenaPassedDefenses)));
    }

protected:
    // Calling Process twice runs this step twice, as the base keeps no guard against it.
    void InternalProcess() override;

private:
    static PArenaPassedDefensesChangedProtoEvent Local_CreateProtoSelf(std::uint32_t arenaPassedDefenses)
    {
        PArenaPassedDefensesChangedProtoEvent payload;
        payload.set_arenapasseddefenses(arenaPassedDefenses);
        return payload;
    }
};

} // namespace Game
