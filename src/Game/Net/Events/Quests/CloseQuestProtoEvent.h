#pragma once

#include <cstdint>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 451: a quest closes, with its prize booster when it has one.
class CloseQuestProtoEvent final : public AbstractProtoEvent<CloseQuestProtoEvent, PCloseQuestProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PCloseQuestProtoEvent> Case{PProtoEvent::kCloseQuestProtoEvent,
                                                                           &PProtoEvent::closequestprotoevent,
                                                                           &PProtoEvent::mutable_closequestprotoevent};

    explicit CloseQuestProtoEvent(PCloseQuestProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The closing with the prize booster (when the quest has one), then the experience it gives, then the shop
    // tutorial's stage after its quest. A kind without a definition is a KeyNotFoundException.
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      const std::string& questKind);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
    static PProtoEventArgs Local_CreateProtoEvent(std::string quest, std::optional<PBooster> booster)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(quest), std::move(booster))));
    }

    static PCloseQuestProtoEvent Local_CreateProtoSelf(std::string quest, std::optional<PBooster> booster)
    {
        PCloseQuestProtoEvent payload;
        payload.set_closedquest(std::move(quest));
        if (booster) *payload.mutable_prize() = std::move(*booster);
        return payload;
    }
};

} // namespace Game
