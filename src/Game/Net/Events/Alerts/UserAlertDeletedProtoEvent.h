#pragma once

#include <string>
#include <vector>
#include <cstdint>
#include <memory>
#include <utility>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 701: every alert of the player with the id is deleted.
class UserAlertDeletedProtoEvent final
    : public AbstractProtoEvent<UserAlertDeletedProtoEvent, PUserAlertDeletedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserAlertDeletedProtoEvent> Case{
        PProtoEvent::kUserAlertDeletedProtoEvent, &PProtoEvent::useralertdeletedprotoevent,
        &PProtoEvent::mutable_useralertdeletedprotoevent};

    explicit UserAlertDeletedProtoEvent(PUserAlertDeletedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The deletion alone. An arena reward alert logs that its reward is not granted locally; an alert the player
    // lacks is a KeyNotFoundException.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::int32_t alertId);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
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
