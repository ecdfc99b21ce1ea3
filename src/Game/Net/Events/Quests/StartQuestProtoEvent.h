/*
 * Carries a quest to StartQuest of the quests controller: the factory moves the record into a
 * payload and its envelope, and the processing step launches the routine with a copy.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 450: a quest starts. The quests controller's routine is started, not awaited.
class StartQuestProtoEvent final : public AbstractProtoEvent<StartQuestProtoEvent, PStartQuestProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PStartQuestProtoEvent> Case{PProtoEvent::kStartQuestProtoEvent,
                                                                           &PProtoEvent::startquestprotoevent,
                                                                           &PProtoEvent::mutable_startquestprotoevent};

    explicit StartQuestProtoEvent(PStartQuestProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(PQuest quest)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(quest))));
    }

protected:
    // A failure of the routine does not leave this method; it goes to the unobserved-failure
    // report, so it does not stop the events that come after this one.
    void InternalProcess() override;

private:
    static PStartQuestProtoEvent Local_CreateProtoSelf(PQuest quest)
    {
        PStartQuestProtoEvent payload;
        *payload.mutable_quest() = std::move(quest);
        return payload;
    }
};

} // namespace Game
