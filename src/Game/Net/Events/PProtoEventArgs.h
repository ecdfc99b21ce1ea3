#pragma once

#include <memory>
#include <string>

#include "Game/Net/Events/IProtoEventLocalData.h"
#include "game_proto.pb.h"

namespace Game {

// An event envelope paired with its local data on the way out of the local server.
class PProtoEventArgs {
public:
    PProtoEventArgs(::PProtoEvent protoEvent, std::shared_ptr<const IProtoEventLocalData> localData = nullptr)
        : PProtoEvent(std::move(protoEvent)), ProtoEventLocalData(std::move(localData))
    {
    }

    ::PProtoEvent PProtoEvent;
    std::shared_ptr<const IProtoEventLocalData> ProtoEventLocalData;

    // "[PProtoEventArgs:\nPProtoEvent={envelope},\nProtoEventLocalData={local data}\n]"
    std::string ToString() const;
};

} // namespace Game
