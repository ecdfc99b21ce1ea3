#pragma once

#include <cstdint>
#include <vector>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 453: a talk that moved no quest: the giver's bark is shown. `QuestKind` is not used.
class TalkWithQuestGiverCompleteProtoEvent final
    : public AbstractProtoEvent<TalkWithQuestGiverCompleteProtoEvent, PTalkWithQuestGiverCompleteProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PTalkWithQuestGiverCompleteProtoEvent> Case{
        PProtoEvent::kTalkWithQuestGiverCompleteProtoEvent, &PProtoEvent::talkwithquestgivercompleteprotoevent,
        &PProtoEvent::mutable_talkwithquestgivercompleteprotoevent};

    explicit TalkWithQuestGiverCompleteProtoEvent(PTalkWithQuestGiverCompleteProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::string questKind, std::string questGiver)
    {
        return PProtoEventArgs(
            Local_CreateEnvelope(Local_CreateProtoSelf(std::move(questKind), std::move(questGiver))));
    }

    static PTalkWithQuestGiverCompleteProtoEvent Local_CreateProtoSelf(std::string questKind, std::string questGiver)
    {
        PTalkWithQuestGiverCompleteProtoEvent payload;
        payload.set_questkind(std::move(questKind));
        payload.set_questgiverkind(std::move(questGiver));
        return payload;
    }
};

} // namespace Game
