#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Opens the chest of a dungeon room. Its case is `OpenDungeonChest`, its message has no "Request" ending.
class OpenDungeonChestRequest final : public AbstractRequest<OpenDungeonChestRequest, POpenDungeonChest> {
public:
    static constexpr EnvelopeCase<PRequest, POpenDungeonChest> Case{
        PRequest::kOpenDungeonChest, &PRequest::opendungeonchest, &PRequest::mutable_opendungeonchest};

    explicit OpenDungeonChestRequest(std::string roomKind) : AbstractRequest(CreateProto(std::move(roomKind))) {}

    static POpenDungeonChest CreateProto(std::string roomKind)
    {
        POpenDungeonChest message;
        message.set_roomkind(std::move(roomKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
