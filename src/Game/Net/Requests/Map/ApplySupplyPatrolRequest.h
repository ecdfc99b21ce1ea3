/*
 * Builds the message for using a patrol supply: the room, the kind of supply, and the new pet
 * health and spell energy values. The constructor passes its arguments through CreateProto, and
 * the finished message goes to the AbstractRequest base.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Applies a patrol room's supply with the team values it gives.
class ApplySupplyPatrolRequest final : public AbstractRequest<ApplySupplyPatrolRequest, PApplySupplyPatrolRequest> {
public:
    // Ties this message to its field in the PRequest envelope. The case number, the reader and the
    // mutable accessor must all name the same field.
    static constexpr EnvelopeCase<PRequest, PApplySupplyPatrolRequest> Case{
        PRequest::kApplySupplyPatrolRequest, &PRequest::applysupplypatrolrequest,
        &PRequest::mutable_applysupplypatrolrequest};

    ApplySupplyPatrolRequest(std::string roomKind, PPatrolSupplyKind supplyKind,
                             std::vector<PPatrolPetHealth> petHealths, std::vector<PPatrolSpellEnergy> spellEnergies)
        : AbstractRequest(CreateProto(std::move(roomKind), supplyKind, std::move(petHealths), std::move(spellEnergies)))
    {
    }

    static PApplySupplyPatrolRequest CreateProto(std::string roomKind, PPatrolSupplyKind supplyKind,
                                                 std::vector<PPatrolPetHealth> petHealths,
                                                 std::vector<PPatrolSpellEnergy> spellEnergies)
    {
        PApplySupplyPatrolRequest message;
        message.set_roomkind(std::move(roomKind));
        message.set_supplykind(supplyKind);
        // Both lists are copied in order with duplicates kept, and an empty list adds no entries.
        // The vectors are by-value parameters, so their items can be moved out.
        for (auto& item : petHealths) *message.add_newpetshp() = std::move(item);
        for (auto& item : spellEnergies) *message.add_newspellsenergy() = std::move(item);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
