/*
 * Hands a quest giver's name and a list of barks to the current player model. Both are packed into
 * one payload and wrapped in an envelope; on processing the barks are copied into a vector for
 * SetBarksForQuestGiver.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

namespace Game {

// Case 454: the barks of a quest giver.
class ChangeBarksProtoEvent final : public AbstractProtoEvent<ChangeBarksProtoEvent, PChangeBarksProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PChangeBarksProtoEvent> Case{
        PProtoEvent::kChangeBarksProtoEvent, &PProtoEvent::changebarksprotoevent,
        &PProtoEvent::mutable_changebarksprotoevent};

    explicit ChangeBarksProtoEvent(PChangeBarksProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    // Throws InvalidOperationException when there is no current user, since the barks are kept
    // through the player model.
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<ChangeBarksProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::string questGiver, std::vector<std::string> barks)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(questGiver), std::move(barks))));
    }

    static PChangeBarksProtoEvent Local_CreateProtoSelf(std::string questGiver, std::vector<std::string> barks)
    {
        PChangeBarksProtoEvent payload;
        payload.set_questgiver(std::move(questGiver));
        // Each string is moved in order, so two barks give entries 0 and 1 and an empty list gives
        // none.
        for (auto& bark : barks) payload.add_barks(std::move(bark));
        return payload;
    }
};

} // namespace Game
