/*
 * Transports the global arena points as a single number in an event payload. The local builder
 * makes the payload and its envelope, while the base class keeps the payload and runs the
 * processing step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 76: the player's global arena points.
class ArenaGlobalPointsChangedProtoEvent final
    : public AbstractProtoEvent<ArenaGlobalPointsChangedProtoEvent, PArenaGlobalPointsChangedProtoEvent> {
public:
    // The base reads this constant through the class type, both to store the payload and to fetch
    // it, so the enumerator and the two accessors must name the same envelope field.
    static constexpr EnvelopeCase<PProtoEvent, PArenaGlobalPointsChangedProtoEvent> Case{
        PProtoEvent::kArenaGlobalPointsChangedProtoEvent, &PProtoEvent::arenaglobalpointschangedprotoevent,
        &PProtoEvent::mutable_arenaglobalpointschangedprotoevent};

    explicit ArenaGlobalPointsChangedProtoEvent(PArenaGlobalPointsChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::int32_t arenaGlobalPoints)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(arenaGlobalPoints)));
    }

protected:
    void InternalProcess() override;

private:
    static PArenaGlobalPointsChangedProtoEvent Local_CreateProtoSelf(std::int32_t arenaGlobalPoints)
    {
        PArenaGlobalPointsChangedProtoEvent payload;
        // The number is stored as given, without a range check: 120 goes in as 120.
        payload.set_arenaglobalpoints(arenaGlobalPoints);
        return payload;
    }
};

} // namespace Game
