#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 513: the health of the patrol's pets and then the energy of its special cards.
class ChangePatrolPetsProtoEvent final
    : public AbstractProtoEvent<ChangePatrolPetsProtoEvent, PChangePatrolPetsProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PChangePatrolPetsProtoEvent> Case{
        PProtoEvent::kChangePatrolPetsProtoEvent, &PProtoEvent::changepatrolpetsprotoevent,
        &PProtoEvent::mutable_changepatrolpetsprotoevent};

    explicit ChangePatrolPetsProtoEvent(PChangePatrolPetsProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PPatrolPetHealth> pets,
                                                  std::vector<PPatrolSpellEnergy> spells)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(pets), std::move(spells))));
    }

protected:
    void InternalProcess() override;

private:
    static PChangePatrolPetsProtoEvent Local_CreateProtoSelf(std::vector<PPatrolPetHealth> pets,
                                                             std::vector<PPatrolSpellEnergy> spells)
    {
        PChangePatrolPetsProtoEvent payload;
        for (auto& pet : pets) *payload.add_pets() = std::move(pet);
        for (auto& spell : spells) *payload.add_spells() = std::move(spell);
        return payload;
    }
};

} // namespace Game
