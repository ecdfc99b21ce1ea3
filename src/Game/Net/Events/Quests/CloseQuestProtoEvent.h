/*
 * Reports a closed quest by its name, with an optional booster. The optional's state becomes the
 * presence of the prize field, and the processing step turns that presence into a shared Booster
 * or a null pointer for the quests controller.
 */
#pragma once

#include <cstdint>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 451: a quest closes, with its prize booster when it has one.
class CloseQuestProtoEvent final : public AbstractProtoEvent<CloseQuestProtoEvent, PCloseQuestProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PCloseQuestProtoEvent> Case{PProtoEvent::kCloseQuestProtoEvent,
                                                                           &PProtoEvent::closequestprotoevent,
                                                                           &PProtoEvent::mutable_closequestprotoevent};

    explicit CloseQuestProtoEvent(PCloseQuestProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<CloseQuestProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::string quest, std::optional<PBooster> booster)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(quest), std::move(booster))));
    }

    static PCloseQuestProtoEvent Local_CreateProtoSelf(std::string quest, std::optional<PBooster> booster)
    {
        PCloseQuestProtoEvent payload;
        payload.set_closedquest(std::move(quest));
        // mutable_prize marks the field as present even before a value is assigned, so it is
        // called only when there is a booster. Without the test, has_prize would be true for a
        // quest that has no prize, and the step would build a Booster for it.
        if (booster) *payload.mutable_prize() = std::move(*booster);
        return payload;
    }
};

} // namespace Game
