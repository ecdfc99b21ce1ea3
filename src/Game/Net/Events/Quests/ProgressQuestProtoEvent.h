/*
 * Carries a quest record to the quests controller, whose routine may still be running when the
 * processing step returns.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 452: a quest's whole new record. The quests controller's routine is started, not awaited.
class ProgressQuestProtoEvent final : public AbstractProtoEvent<ProgressQuestProtoEvent, PProgressQuestProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PProgressQuestProtoEvent> Case{
        PProtoEvent::kProgressQuestProtoEvent, &PProtoEvent::progressquestprotoevent,
        &PProtoEvent::mutable_progressquestprotoevent};

    explicit ProgressQuestProtoEvent(PProgressQuestProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(PQuest quest)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(quest))));
    }

protected:
    // Copies the record out of the payload for the routine, then returns at the routine's first
    // wait or its end, so a later event may be processed while ChangeQuest is still waiting.
    void InternalProcess() override;

private:
    static PProgressQuestProtoEvent Local_CreateProtoSelf(PQuest quest)
    {
        PProgressQuestProtoEvent payload;
        *payload.mutable_changedquest() = std::move(quest);
        return payload;
    }
};

} // namespace Game
