/*
 * Pours units from a bottle into a pet's health or a skill's energy, on both ends of the request.
 * CreateProto trims the wanted change to what the object can take and writes that into the
 * message; HandleLocal checks the bottle, works out the new value again and answers with the value
 * and bottle events. Both go through CalcNewValue, which reads the object by way of a replaceable
 * reader shared by the whole program.
 */
#include "Game/Proto/Requests/Regeneration/IncRegenerableValueRequest.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Proto/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Proto/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

namespace {

// Starts as the reader of the player's model; a function-local static, so it is ready at the first
// call.
IncRegenerableValueRequest::ObjectValueReader& Reader()
{
    static IncRegenerableValueRequest::ObjectValueReader reader = &IncRegenerableValueRequest::ReadPlayerObjectValue;
    return reader;
}

// An absent override prints as nothing, which keeps it apart from an override of 0.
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

// Gives back the reader it replaces, so that the caller can restore it. An empty reader is
// accepted here, but CalcNewValue then throws.
IncRegenerableValueRequest::ObjectValueReader IncRegenerableValueRequest::SetObjectValueReader(ObjectValueReader reader)
{
    return std::exchange(Reader(), std::move(reader));
}

// Takes the user from UserHolder, since CreateProto has no answer context to offer. The current
// value is the extrapolated one, so units regenerated since the last stored change count.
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

// Gives the value after the change, held between 0 and the maximum, and passes the value before it
// out through `objExtrapolatedValue`. That one is written only once the reader has answered; on an
// exception it keeps what the caller put there.
int IncRegenerableValueRequest::CalcNewValue(PRegenerableObjectType objectType, const std::string& objectKind,
                                             int deltaValue, int& objExtrapolatedValue)
{
    // Checked before the reader is called, so a replaced reader is asked about these two types and
    // no others.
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
    // With 90 of 100, a change of 25 gives 100 and one of -120 gives 0. A negative maximum counts
    // as 0, because clamp needs its upper bound to be no less than its lower one.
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
    // The message carries the change that fits, not the one asked for: at 90 of 100 a wish for 25
    // is sent as 10, so the bottle pays for 10.
    message.set_deltavalue(static_cast<std::int32_t>(static_cast<std::int64_t>(newValue) - current));
    message.set_ischeat(isCheat);
    return message;
}

} // namespace Game

namespace Game {

namespace {

// The mode of the object's value and the bottle that pays for it; an object the player does not own is none.
struct PourTarget {
    PRegenerableValueMode mode = PRegenerableValueMode_Unset;
    PBottleType bottle = PBottleType_Unset;
};

// Skills are paid for with energy crystals and pets with elixir. An unowned object gives nullopt,
// which the caller turns into an error answer, while an unknown type throws.
std::optional<PourTarget> FindPourTarget(const User& user, PRegenerableObjectType objectType, const std::string& kind)
{
    if (objectType == PRegenerableObjectType_Skill_Energy) {
        const auto skill = user.GetSkill(kind);
        if (!skill) return std::nullopt;
        return PourTarget{skill->EnergyModeRP().Value(), PBottleType_EnergyCrystal};
    }
    if (objectType == PRegenerableObjectType_Pet_Health) {
        const auto pet = user.GetPet(kind);
        if (!pet) return std::nullopt;
        return PourTarget{pet->HealthModeRP().Value(), PBottleType_Elixir};
    }
    throw ArgumentException(fmt::format("unexpected objectType={0}", ProtoTexts::EnumText(objectType)));
}

} // namespace

std::shared_ptr<const LocalResponse> IncRegenerableValueRequest::HandleLocal(LocalAnswerContext& context)
{
    const PIncRegenerableValueRequest& message = ProtoData();
    const std::optional<PourTarget> target = FindPourTarget(context.User(), message.objecttype(), message.objectkind());
    if (!target) {
        return PResponseUtils::CreateError(fmt::format(
            "the player has no {0} '{1}'", ProtoTexts::EnumText(message.objecttype()), message.objectkind()));
    }

    // An override stands in for the bottle's balance in both the check and the remainder below.
    const auto& localData = _LocalData();
    const int bottleValue = localData && localData->OverrideUserBottle ? *localData->OverrideUserBottle
                                                                       : context.BottleValue(target->bottle);
    const int deltaValue = message.deltavalue();
    // Paid units only go one way: a negative pour would drain the object into the bottle. Only the debug
    // panel's unheal (a cheat, which leaves the bottle) takes units back.
    if (!message.ischeat() && deltaValue < 0)
        return PResponseUtils::CreateError(fmt::format("a pour cannot take units back (delta:{0})", deltaValue));
    // An exact match passes: a bottle of 10 pays for 10 and is left with 0.
    if (!message.ischeat() && bottleValue < deltaValue) {
        return PResponseUtils::CreateError(
            fmt::format("not enough bottle (required:{0}, user:{1})", deltaValue, bottleValue));
    }
    // In 64 bits because a cheat's negative delta adds to the bottle, which could pass the end of
    // int. For a paid pour the checks above keep the result between 0 and the bottle's value, so
    // the narrowing further down loses nothing.
    const std::int64_t bottleLeft = static_cast<std::int64_t>(bottleValue) - deltaValue;
    if (!message.ischeat() && bottleLeft > std::numeric_limits<std::int32_t>::max()) {
        return PResponseUtils::CreateError(
            fmt::format("the bottle would leave its range (value:{0}, delta:{1})", bottleValue, deltaValue));
    }

    // This override changes what the object receives, not what is paid: with a delta of 10, an
    // override of 4 and a bottle of 50, the object gains at most 4 and the bottle drops to 40.
    const int change = localData && localData->OverrideDeltaValue ? *localData->OverrideDeltaValue : deltaValue;
    int current = 0;
    // Clamped again against the object as it is now, which may have regenerated since the message
    // was made. `current` is needed just for the call.
    const int newValue = CalcNewValue(message.objecttype(), message.objectkind(), change, current);
    const double now = ModelTime::Singleton().Now().Value();

    PRegenerableValue value;
    value.set_value(newValue);
    value.set_valuechangedtime(now);
    // The mode is passed on as it was, so a pour neither starts nor stops regeneration.
    value.set_valuemode(target->mode);
    std::vector<PProtoEventArgs> events;
    events.push_back(
        RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(message.objecttype(), message.objectkind(), value));
    // A cheat changes the object alone. A paid pour also reports the bottle, with the same time as
    // the object's new value.
    if (!message.ischeat()) {
        for (auto& item : BottleChangedProtoEvent::Local_CreateWithRelatedEvents(
                 context, target->bottle, static_cast<std::int32_t>(bottleLeft), now))
            events.push_back(std::move(item));
    }
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
