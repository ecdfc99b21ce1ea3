#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 30: a new special card, built over a copy of the sent record.
class UserSkillAddedProtoEvent final : public AbstractProtoEvent<UserSkillAddedProtoEvent, PUserSkillAddedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserSkillAddedProtoEvent> Case{
        PProtoEvent::kUserSkillAddedProtoEvent, &PProtoEvent::userskilladdedprotoevent,
        &PProtoEvent::mutable_userskilladdedprotoevent};

    explicit UserSkillAddedProtoEvent(PUserSkillAddedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The special card, then the new-content marks of the collection and the battle cards.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context, PBaseCard skill);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
    static PProtoEventArgs Local_CreateProtoEvent(PBaseCard skill)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(skill))));
    }

    static PUserSkillAddedProtoEvent Local_CreateProtoSelf(PBaseCard skill)
    {
        PUserSkillAddedProtoEvent payload;
        *payload.mutable_skill() = std::move(skill);
        return payload;
    }
};

} // namespace Game
