/*
 * Reports how many arena attacks have been used, as an unsigned count in its own payload. The
 * local builder does no more than wrap the number; the daily allowance matters only when the event
 * is processed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 71: the arena attacks the player made today; more than the daily allowance are stored after an error line.
class ArenaPassedAttacksChangedProtoEvent final
    : public AbstractProtoEvent<ArenaPassedAttacksChangedProtoEvent, PArenaPassedAttacksChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PArenaPassedAttacksChangedProtoEvent> Case{
        PProtoEvent::kArenaPassedAttacksChangedProtoEvent, &PProtoEvent::arenapassedattackschangedprotoevent,
        &PProtoEvent::mutable_arenapassedattackschangedprotoevent};

    explicit ArenaPassedAttacksChangedProtoEvent(PArenaPassedAttacksChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // The parameter is unsigned, so a negative argument would wrap: -1 becomes 4294967295. Callers
    // must pass a count that is already zero or more.
    static PProtoEventArgs Local_CreateProtoEvent(std::uint32_t arenaPassedAttacks)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(arenaPassedAttacks)));
    }

protected:
    // Reached through Process, which sets the processed mark only after this returns normally.
    void InternalProcess() override;

private:
    static PArenaPassedAttacksChangedProtoEvent Local_CreateProtoSelf(std::uint32_t arenaPassedAttacks)
    {
        PArenaPassedAttacksChangedProtoEvent payload;
        payload.set_arenapassedattacks(arenaPassedAttacks);
        return payload;
    }
};

} // namespace Game
