/*
 * Carries a level number into the current player model: the factory packs it into a payload and an
 * envelope, and the processing step hands it to SetLevel.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 11: the player's new level.
class UserLevelChangedProtoEvent final
    : public AbstractProtoEvent<UserLevelChangedProtoEvent, PUserLevelChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PUserLevelChangedProtoEvent> Case{
        PProtoEvent::kUserLevelChangedProtoEvent, &PProtoEvent::userlevelchangedprotoevent,
        &PProtoEvent::mutable_userlevelchangedprotoevent};

    explicit UserLevelChangedProtoEvent(PUserLevelChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // Public, so a level event can be made on its own, while the factory of the experience event
    // is open only to its friend. The level is packed as given, with no range check.
    static PProtoEventArgs Local_CreateProtoEvent(std::int32_t level)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(level)));
    }

protected:
    void InternalProcess() override;

private:
    static PUserLevelChangedProtoEvent Local_CreateProtoSelf(std::int32_t level)
    {
        PUserLevelChangedProtoEvent payload;
        payload.set_level(level);
        return payload;
    }
};

} // namespace Game
