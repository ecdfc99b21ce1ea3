#pragma once

#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"

namespace Game {

// Case 22: a pet leaves the player, and its kind leaves the battle team. The payload is the pet kind itself.
class PetRemovedProtoEvent final : public AbstractProtoEvent<PetRemovedProtoEvent, std::string> {
public:
    static constexpr EnvelopeCase<PProtoEvent, std::string> Case{PProtoEvent::kPetRemovedProtoEvent,
                                                                 &PProtoEvent::petremovedprotoevent,
                                                                 &PProtoEvent::mutable_petremovedprotoevent};

    explicit PetRemovedProtoEvent(std::string payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEvent Local_CreateProtoEvent(std::string petKind) { return Local_CreateEnvelope(std::move(petKind)); }

protected:
    void InternalProcess() override;
};

} // namespace Game
