/*
 * Brings the league and division of a new arena day to the client in one payload, so both values
 * arrive together. The local builder fills the two fields and wraps them; processing is left to
 * the step that the base calls.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 70: the player's arena league and division of the new day.
class ArenaNewDayReceivedProtoEvent final
    : public AbstractProtoEvent<ArenaNewDayReceivedProtoEvent, PArenaNewDayReceivedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PArenaNewDayReceivedProtoEvent> Case{
        PProtoEvent::kArenaNewDayReceivedProtoEvent, &PProtoEvent::arenanewdayreceivedprotoevent,
        &PProtoEvent::mutable_arenanewdayreceivedprotoevent};

    // Taken by value and moved on; the base builds its own envelope, so the caller's object need
    // not outlive the call.
    explicit ArenaNewDayReceivedProtoEvent(PArenaNewDayReceivedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::int32_t arenaLeague, std::string arenaDivision)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(arenaLeague, std::move(arenaDivision))));
    }

protected:
    void InternalProcess() override;

private:
    // The league is a signed number and the division a string, for instance 3 and "A"; neither is
    // validated here.
    static PArenaNewDayReceivedProtoEvent Local_CreateProtoSelf(std::int32_t arenaLeague, std::string arenaDivision)
    {
        PArenaNewDayReceivedProtoEvent payload;
        payload.set_arenaleague(arenaLeague);
        payload.set_arenadivision(std::move(arenaDivision));
        return payload;
    }
};

} // namespace Game
