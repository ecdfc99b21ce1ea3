#pragma once

#include <string>
#include <vector>
#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 701: every alert of the player with the id is deleted.
class UserAlertDeletedProtoEvent final
    : public AbstractProtoEvent<UserAlertDeletedProtoEvent, PUserAlertDeletedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserAlertDeletedProtoEvent> Case{
        PProtoEvent::kUserAlertDeletedProtoEvent, &PProtoEvent::useralertdeletedprotoevent,
        &PProtoEvent::mutable_useralertdeletedprotoevent};

    explicit UserAlertDeletedProtoEvent(PUserAlertDeletedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<UserAlertDeletedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::int32_t alertId)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(alertId)));
    }

    static PUserAlertDeletedProtoEvent Local_CreateProtoSelf(std::int32_t alertId)
    {
        PUserAlertDeletedProtoEvent payload;
        payload.set_alertid(alertId);
        return payload;
    }
};

} // namespace Game
