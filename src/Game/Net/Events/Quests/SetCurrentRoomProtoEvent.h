/*
 * Carries a map name and a room name into the current player model, where SetRoom takes them as a
 * pair.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 500: the player's current room on a map.
class SetCurrentRoomProtoEvent final : public AbstractProtoEvent<SetCurrentRoomProtoEvent, PSetCurrentRoomProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PSetCurrentRoomProtoEvent> Case{
        PProtoEvent::kSetCurrentRoomProtoEvent, &PProtoEvent::setcurrentroomprotoevent,
        &PProtoEvent::mutable_setcurrentroomprotoevent};

    explicit SetCurrentRoomProtoEvent(PSetCurrentRoomProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // Both arguments are strings, so swapping them still compiles: the map comes first and the
    // room second here, in the payload helper and in the SetRoom call.
    static PProtoEventArgs Local_CreateProtoEvent(std::string map, std::string room)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(map), std::move(room))));
    }

protected:
    // Throws InvalidOperationException when there is no current user; the names are passed on as
    // they came.
    void InternalProcess() override;

private:
    static PSetCurrentRoomProtoEvent Local_CreateProtoSelf(std::string map, std::string room)
    {
        PSetCurrentRoomProtoEvent payload;
        payload.set_currentmap(std::move(map));
        payload.set_cuurentroom(std::move(room));
        return payload;
    }
};

} // namespace Game
