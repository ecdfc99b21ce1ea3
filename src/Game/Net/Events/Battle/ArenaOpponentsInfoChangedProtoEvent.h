/*
 * Delivers the list of arena opponents as one container message. The local builder moves the
 * container into a payload and wraps that in an envelope, without making an event object.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 75: the player's arena opponents (kept only in the observable value, not in the record).
class ArenaOpponentsInfoChangedProtoEvent final
    : public AbstractProtoEvent<ArenaOpponentsInfoChangedProtoEvent, PArenaOpponentsInfoChangedProtoEvent> {
public:
    // No local data type is named for this class, so the base falls back to
    // NullLocalDataProtoEvent; InitLocalData throws an InvalidCastException for data of an
    // unrelated type and accepts null.
    static constexpr EnvelopeCase<PProtoEvent, PArenaOpponentsInfoChangedProtoEvent> Case{
        PProtoEvent::kArenaOpponentsInfoChangedProtoEvent, &PProtoEvent::arenaopponentsinfochangedprotoevent,
        &PProtoEvent::mutable_arenaopponentsinfochangedprotoevent};

    explicit ArenaOpponentsInfoChangedProtoEvent(PArenaOpponentsInfoChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(PArenaUsersContainer arenaOpponentsContainer)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(arenaOpponentsContainer))));
    }

protected:
    void InternalProcess() override;

private:
    static PArenaOpponentsInfoChangedProtoEvent Local_CreateProtoSelf(PArenaUsersContainer arenaOpponentsContainer)
    {
        // The container goes in whole, so an empty one still makes a valid payload with no
        // opponents.
        PArenaOpponentsInfoChangedProtoEvent payload;
        *payload.mutable_arenaopponentscontainer() = std::move(arenaOpponentsContainer);
        return payload;
    }
};

} // namespace Game
