/*
 * Works out how much of a wanted change a pet or special card can take before the request is
 * built. CreateProto asks CalcNewValue for the clamped new value, which gets the current value and
 * maximum through a replaceable process-wide reader, and then stores the difference. Failures
 * surface as exceptions from the constructor, so no request exists for an object that cannot be
 * read.
 */
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"

#include <algorithm>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"

namespace Game {

namespace {

IncRegenerableValueRequest::ObjectValueReader& Reader()
{
    // Built at first use, so code running during static initialisation also finds the player
    // reader in place.
    static IncRegenerableValueRequest::ObjectValueReader reader = &IncRegenerableValueRequest::ReadPlayerObjectValue;
    return reader;
}

std::string Optional(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : std::string();
}

} // namespace

std::string IncRegenerableValueRequestLocalData::ToString() const
{
    return fmt::format("LocalData {{ OverrideUserBottle = {0}, OverrideDeltaValue = {1} }}",
                       Optional(OverrideUserBottle), Optional(OverrideDeltaValue));
}

IncRegenerableValueRequest::ObjectValueReader IncRegenerableValueRequest::SetObjectValueReader(ObjectValueReader reader)
{
    return std::exchange(Reader(), std::move(reader));
}

IncRegenerableValueRequest::ObjectValue
IncRegenerableValueRequest::ReadPlayerObjectValue(PRegenerableObjectType objectType, const std::string& kind)
{
    const User* user = UserHolder::User();
    if (user == nullptr)
        throw InvalidOperationException("IncRegenerableValueRequest: no player model to read '" + kind + "' from");
    if (objectType == PRegenerableObjectType_Skill_Energy) {
        const auto skill = user->GetSkill(kind);
        if (!skill)
            throw KeyNotFoundException("IncRegenerableValueRequest: the player has no special card '" + kind + "'");
        return {skill->ExtrapolatedEnergy(), skill->MaxEnergy()};
    }
    if (objectType == PRegenerableObjectType_Pet_Health) {
        const auto pet = user->GetPet(kind);
        if (!pet) throw KeyNotFoundException("IncRegenerableValueRequest: the player has no pet '" + kind + "'");
        return {pet->ExtrapolatedHealth(), pet->MaxHealth()};
    }
    throw ArgumentException(
        fmt::format("unexpected objectType={0}, objectKind='{1}'", ProtoTexts::EnumText(objectType), kind));
}

int IncRegenerableValueRequest::CalcNewValue(PRegenerableObjectType objectType, const std::string& objectKind,
                                             int deltaValue, int& objExtrapolatedValue)
{
    // Checked before the reader runs, so an installed reader is not asked about another type here.
    if (objectType != PRegenerableObjectType_Pet_Health && objectType != PRegenerableObjectType_Skill_Energy) {
        throw ArgumentException(
            fmt::format("unexpected objectType={0}, objectKind='{1}'", ProtoTexts::EnumText(objectType), objectKind));
    }
    // A copy, so a reader that installs another one while running does not destroy itself.
    const ObjectValueReader reader = Reader();
    if (!reader) {
        throw InvalidOperationException("IncRegenerableValueRequest: no player model to read '" + objectKind +
                                        "' from");
    }
    const ObjectValue value = reader(objectType, objectKind);
    objExtrapolatedValue = value.current;
    // In 64 bits: a change near the ends of int must not wrap before the clamp.
    const auto sum = static_cast<std::int64_t>(value.current) + deltaValue;
    // The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when the
    // bounds are reversed. With 95 of 100, a change of 10 sums to 105 and gives 100.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(value.maximum, 0)));
}

PIncRegenerableValueRequest IncRegenerableValueRequest::CreateProto(PRegenerableObjectType objectType,
                                                                    std::string objectKind, int deltaValue,
                                                                    bool isCheat)
{
    int current = 0;
    // Must come before objectKind is moved into the message.
    const int newValue = CalcNewValue(objectType, objectKind, deltaValue, current);
    PIncRegenerableValueRequest message;
    message.set_objecttype(objectType);
    message.set_objectkind(std::move(objectKind));
    // With 95 of 100 and a wanted 10 this is 100 - 95 = 5. A current value above the maximum gives
    // a negative change: 120 of 100 with 5 stores -20.
    message.set_deltavalue(static_cast<std::int32_t>(static_cast<std::int64_t>(newValue) - current));
    message.set_ischeat(isCheat);
    return message;
}

} // namespace Game
