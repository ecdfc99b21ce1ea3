/*
 * Moves an experience total from a protobuf payload into the current player model. Building goes
 * from the number to the payload, then the envelope, then PProtoEventArgs; processing reads the
 * payload back and sets the number.
 */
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

// Case 10: the player's new total experience.
class UserExpChangedProtoEvent final : public AbstractProtoEvent<UserExpChangedProtoEvent, PUserExpChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserExpChangedProtoEvent> Case{
        PProtoEvent::kUserExpChangedProtoEvent, &PProtoEvent::userexpchangedprotoevent,
        &PProtoEvent::mutable_userexpchangedprotoevent};

    explicit UserExpChangedProtoEvent(PUserExpChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    // Passes the number to SetExp as a total, not a gain: a payload of 150 sets 150, with no
    // adding here. With no current user it throws InvalidOperationException.
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<UserExpChangedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::int32_t exp)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(exp)));
    }

    static PUserExpChangedProtoEvent Local_CreateProtoSelf(std::int32_t exp)
    {
        PUserExpChangedProtoEvent payload;
        payload.set_exp(exp);
        return payload;
    }
};

} // namespace Game
