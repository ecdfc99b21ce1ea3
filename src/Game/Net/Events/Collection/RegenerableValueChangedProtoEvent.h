/*
 * Carries one regenerating value together with the type and kind of the object it belongs to.
 * Processing uses the type to choose between the user's skills and pets, then finds the object by
 * its kind.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 26: the regenerating health of a pet or energy of a special card.
class RegenerableValueChangedProtoEvent final
    : public AbstractProtoEvent<RegenerableValueChangedProtoEvent, PRegenerableValueChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PRegenerableValueChangedProtoEvent> Case{
        PProtoEvent::kRegenerableValueChangedProtoEvent, &PProtoEvent::regenerablevaluechangedprotoevent,
        &PProtoEvent::mutable_regenerablevaluechangedprotoevent};

    explicit RegenerableValueChangedProtoEvent(PRegenerableValueChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // Type and kind must fit together, as the kind is looked up only among objects of that type.
    // Neither is checked here: a pet's kind sent with the skill energy type fails on processing if
    // no skill has that kind, and a type other than skill energy or pet health throws there too.
    static PProtoEventArgs Local_CreateProtoEvent(PRegenerableObjectType objectType, std::string objectKind,
                                                  PRegenerableValue value)
    {
        return PProtoEventArgs(
            Local_CreateEnvelope(Local_CreateProtoSelf(objectType, std::move(objectKind), std::move(value))));
    }

protected:
    void InternalProcess() override;

private:
    static PRegenerableValueChangedProtoEvent Local_CreateProtoSelf(PRegenerableObjectType objectType,
                                                                    std::string objectKind, PRegenerableValue value)
    {
        PRegenerableValueChangedProtoEvent payload;
        payload.set_objecttype(objectType);
        payload.set_objectkind(std::move(objectKind));
        *payload.mutable_value() = std::move(value);
        return payload;
    }
};

} // namespace Game
