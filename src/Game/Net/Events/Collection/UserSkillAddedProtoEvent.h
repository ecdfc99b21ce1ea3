#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 30: a new special card, built over a copy of the sent record.
class UserSkillAddedProtoEvent final : public AbstractProtoEvent<UserSkillAddedProtoEvent, PUserSkillAddedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserSkillAddedProtoEvent> Case{
        PProtoEvent::kUserSkillAddedProtoEvent, &PProtoEvent::userskilladdedprotoevent,
        &PProtoEvent::mutable_userskilladdedprotoevent};

    explicit UserSkillAddedProtoEvent(PUserSkillAddedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<UserSkillAddedProtoEvent>;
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
