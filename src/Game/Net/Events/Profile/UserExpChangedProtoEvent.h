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

// Case 10: the player's new total experience.
class UserExpChangedProtoEvent final : public AbstractProtoEvent<UserExpChangedProtoEvent, PUserExpChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserExpChangedProtoEvent> Case{
        PProtoEvent::kUserExpChangedProtoEvent, &PProtoEvent::userexpchangedprotoevent,
        &PProtoEvent::mutable_userexpchangedprotoevent};

    explicit UserExpChangedProtoEvent(PUserExpChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The events of gaining experience: the new total, then per level reached its level, patrol (when none is
    // held), chest and pet, then the quest progress and closings, the quests the level opens, and, when the level
    // changed, the refill of both bottles. Continues from the answer's experience and level.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::int64_t deltaExp);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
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
