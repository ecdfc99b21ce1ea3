#pragma once

#include <memory>
#include <string>

#include "Game/Net/Events/IProtoEventLocalData.h"
#include "game_proto.pb.h"

namespace Game {

// One event of an answer as the dispatch loop sees it: mapped from its envelope, then processed.
class IProtoEvent {
public:
    virtual ~IProtoEvent() = default;
    // The event's own envelope, equal in content to the one received.
    virtual const PProtoEvent& ProtoEvent() const = 0;
    // Applies the event to the client. A second call applies it again.
    virtual void Process() = 0;
    // Hands the event its local-only data, or null. A record of another type than the class takes fails with
    // InvalidCastException.
    virtual void InitLocalData(std::shared_ptr<const IProtoEventLocalData> localData) = 0;
    virtual std::string ToString() const = 0;
};

// An event with its payload: the message of its case (a plain string for a removed pet).
template <class TProtoData>
class ITypedProtoEvent : public IProtoEvent {
public:
    virtual const TProtoData& ProtoData() const = 0;
};

} // namespace Game
