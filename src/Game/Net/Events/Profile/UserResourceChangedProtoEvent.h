#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 12: the new amount of one resource. The player model gets a copy of the sent resource, so the answer
// owns nothing the model keeps; the amount is reached by one spend or one addition (of 0 too).
class UserResourceChangedProtoEvent final
    : public AbstractProtoEvent<UserResourceChangedProtoEvent, PUserResourceChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserResourceChangedProtoEvent> Case{
        PProtoEvent::kUserResourceChangedProtoEvent, &PProtoEvent::userresourcechangedprotoevent,
        &PProtoEvent::mutable_userresourcechangedprotoevent};

    explicit UserResourceChangedProtoEvent(PUserResourceChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(PResource resource)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(resource))));
    }

protected:
    void InternalProcess() override;

private:
    static PUserResourceChangedProtoEvent Local_CreateProtoSelf(PResource resource)
    {
        PUserResourceChangedProtoEvent payload;
        *payload.mutable_resource() = std::move(resource);
        return payload;
    }
};

} // namespace Game
