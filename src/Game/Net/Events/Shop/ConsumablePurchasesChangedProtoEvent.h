/*
 * Carries the purchase count of one consumable kind as an event. Local_CreateProtoEvent takes the
 * kind and the count through Local_CreateProtoSelf into a payload, then into an envelope, and
 * returns it as event arguments. When the event is processed, InternalProcess reads both fields
 * back and hands them to the current user.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 64: how often a consumable was bought (a new kind is added).
class ConsumablePurchasesChangedProtoEvent final
    : public AbstractProtoEvent<ConsumablePurchasesChangedProtoEvent, PConsumablePurchasesChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PConsumablePurchasesChangedProtoEvent> Case{
        PProtoEvent::kConsumablePurchasesChangedProtoEvent, &PProtoEvent::consumablepurchaseschangedprotoevent,
        &PProtoEvent::mutable_consumablepurchaseschangedprotoevent};

    explicit ConsumablePurchasesChangedProtoEvent(PConsumablePurchasesChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::string consumableKind, std::int32_t purchasesCount)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(consumableKind), purchasesCount)));
    }

protected:
    void InternalProcess() override;

private:
    static PConsumablePurchasesChangedProtoEvent Local_CreateProtoSelf(std::string consumableKind,
                                                                       std::int32_t purchasesCount)
    {
        // The count is written as given, with no range check and no adding to an earlier count;
        // processing passes it on unchanged too.
        PConsumablePurchasesChangedProtoEvent payload;
        payload.set_consumablekind(std::move(consumableKind));
        payload.set_purchasescount(purchasesCount);
        return payload;
    }
};

} // namespace Game
