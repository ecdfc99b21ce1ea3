/*
 * Carries a skill's full record in an envelope, and on processing replaces the user's skill with
 * one built from it.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 31: a special card's whole new record in place of the old one.
class SkillChangedProtoEvent final : public AbstractProtoEvent<SkillChangedProtoEvent, PSkillChangedProtoEvent> {
public:
    // These three name one envelope field and must be changed together.
    static constexpr EnvelopeCase<PProtoEvent, PSkillChangedProtoEvent> Case{
        PProtoEvent::kSkillChangedProtoEvent, &PProtoEvent::skillchangedprotoevent,
        &PProtoEvent::mutable_skillchangedprotoevent};

    explicit SkillChangedProtoEvent(PSkillChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The record must be complete, since the new skill is built from it alone. To change only the
    // card count, UserSkillCardsChangedProtoEvent updates the existing object instead.
    static PProtoEventArgs Local_CreateProtoEvent(PBaseCard skill)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(skill))));
    }

protected:
    void InternalProcess() override;

private:
    static PSkillChangedProtoEvent Local_CreateProtoSelf(PBaseCard skill)
    {
        PSkillChangedProtoEvent payload;
        *payload.mutable_skill() = std::move(skill);
        return payload;
    }
};

} // namespace Game
