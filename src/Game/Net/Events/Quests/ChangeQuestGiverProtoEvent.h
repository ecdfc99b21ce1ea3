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

// Case 455: a quest giver's new placement: it replaces the player's giver of that kind at the end of the list.
class ChangeQuestGiverProtoEvent final
    : public AbstractProtoEvent<ChangeQuestGiverProtoEvent, PChangeQuestGiverProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PChangeQuestGiverProtoEvent> Case{
        PProtoEvent::kChangeQuestGiverProtoEvent, &PProtoEvent::changequestgiverprotoevent,
        &PProtoEvent::mutable_changequestgiverprotoevent};

    explicit ChangeQuestGiverProtoEvent(PChangeQuestGiverProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<ChangeQuestGiverProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(PQuestGiver questGiver)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(questGiver))));
    }

    static PChangeQuestGiverProtoEvent Local_CreateProtoSelf(PQuestGiver questGiver)
    {
        PChangeQuestGiverProtoEvent payload;
        *payload.mutable_newquestgiver() = std::move(questGiver);
        return payload;
    }
};

} // namespace Game
