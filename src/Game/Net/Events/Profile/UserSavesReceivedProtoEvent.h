/*
 * Packs a list of save names into an event whose processing step does nothing, so the names stay
 * in the payload and reach no model.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 901: the names of the saved players; the client keeps none of them.
class UserSavesReceivedProtoEvent final
    : public AbstractProtoEvent<UserSavesReceivedProtoEvent, PUserSavesReceivedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserSavesReceivedProtoEvent> Case{
        PProtoEvent::kUserSavesReceivedProtoEvent, &PProtoEvent::usersavesreceivedprotoevent,
        &PProtoEvent::mutable_usersavesreceivedprotoevent};

    explicit UserSavesReceivedProtoEvent(PUserSavesReceivedProtoEvent payload) : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::vector<std::string> userSaves)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(userSaves))));
    }

protected:
    // The body is empty and asks for no current user, so this step also passes before a player
    // exists or after a reset, when a step that needs the model would throw.
    void InternalProcess() override;

private:
    static PUserSavesReceivedProtoEvent Local_CreateProtoSelf(std::vector<std::string> userSaves)
    {
        PUserSavesReceivedProtoEvent payload;
        // Order and duplicates are kept; an empty vector leaves the list empty.
        for (auto& save : userSaves) payload.add_usersaves(std::move(save));
        return payload;
    }
};

} // namespace Game
