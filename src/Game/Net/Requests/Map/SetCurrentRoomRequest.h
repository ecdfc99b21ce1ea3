/*
 * Carries the map and room the player is now in; HandleLocal reads both back from the message to
 * build the room event and to tell the quests.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Reports the room the player entered on a map.
class SetCurrentRoomRequest final : public AbstractRequest<SetCurrentRoomRequest, PSetCurrentRoomRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PSetCurrentRoomRequest> Case{
        PRequest::kSetCurrentRoomRequest, &PRequest::setcurrentroomrequest, &PRequest::mutable_setcurrentroomrequest};

    // Both parameters are plain strings, so swapping map and room still compiles; the map comes
    // first.
    SetCurrentRoomRequest(std::string currentMap, std::string currentRoom)
        : AbstractRequest(CreateProto(std::move(currentMap), std::move(currentRoom)))
    {
    }

    // Static because it runs in the base initializer, before any part of the object exists.
    static PSetCurrentRoomRequest CreateProto(std::string currentMap, std::string currentRoom)
    {
        PSetCurrentRoomRequest message;
        message.set_currentmap(std::move(currentMap));
        message.set_currentroom(std::move(currentRoom));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
