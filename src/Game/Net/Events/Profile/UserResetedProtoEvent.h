#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 900: the player is gone: the holder keeps no model and model time stops until the next init.
class UserResetedProtoEvent final : public AbstractProtoEvent<UserResetedProtoEvent, PUserResetedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserResetedProtoEvent> Case{
        PProtoEvent::kUserResetedProtoEvent, &PProtoEvent::userresetedprotoevent,
        &PProtoEvent::mutable_userresetedprotoevent};

    explicit UserResetedProtoEvent(PUserResetedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEvent Local_CreateProtoEvent() { return Local_CreateEnvelope(Local_CreateProtoSelf()); }

protected:
    void InternalProcess() override;

private:
    static PUserResetedProtoEvent Local_CreateProtoSelf()
    {
        PUserResetedProtoEvent payload;
        return payload;
    }
};

} // namespace Game
