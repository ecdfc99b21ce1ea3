#include "Game/Proto/Requests/Regeneration/IncRegenerableValueRequest.h"

#include <algorithm>

namespace Game {

namespace {

IncRegenerableValueRequest::ObjectValueReader& Reader()
{
    static IncRegenerableValueRequest::ObjectValueReader reader;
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

int IncRegenerableValueRequest::CalcNewValue(PRegenerableObjectType objectType, const std::string& objectKind,
                                             int deltaValue, int& objExtrapolatedValue)
{
    if (objectType != PRegenerableObjectType_Pet_Health && objectType != PRegenerableObjectType_Skill_Energy) {
        throw ArgumentException(
            fmt::format("unexpected objectType={0}, objectKind='{1}'", ProtoTexts::EnumText(objectType), objectKind));
    }
    const ObjectValueReader reader = Reader();
    if (!reader) {
        throw InvalidOperationException("IncRegenerableValueRequest: no player model to read '" + objectKind +
                                        "' from");
    }
    const ObjectValue value = reader(objectType, objectKind);
    objExtrapolatedValue = value.current;
    // In 64 bits: a change near the ends of int must not wrap before the clamp.
    const auto sum = static_cast<std::int64_t>(value.current) + deltaValue;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(value.maximum, 0)));
}

PIncRegenerableValueRequest IncRegenerableValueRequest::CreateProto(PRegenerableObjectType objectType,
                                                                    std::string objectKind, int deltaValue,
                                                                    bool isCheat)
{
    int current = 0;
    const int newValue = CalcNewValue(objectType, objectKind, deltaValue, current);
    PIncRegenerableValueRequest message;
    message.set_objecttype(objectType);
    message.set_objectkind(std::move(objectKind));
    message.set_deltavalue(static_cast<std::int32_t>(static_cast<std::int64_t>(newValue) - current));
    message.set_ischeat(isCheat);
    return message;
}

} // namespace Game
