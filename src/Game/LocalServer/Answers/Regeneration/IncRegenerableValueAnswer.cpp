/*
 * Pours units from a bottle into one skill's energy or one pet's health. The handler finds the
 * object's mode and its paying bottle, refuses a pour the bottle cannot pay, and answers with the
 * object's new value followed by the bottle's. A cheat skips the payment checks and the bottle
 * event. The request's local data can replace the bottle count and the change, which lets a caller
 * simulate a run of pours without applying each answer.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/Events/ShopRelatedEvents.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

// The mode of the object's value and the bottle that pays for it; an object the player does not own is none.
struct PourTarget {
    PRegenerableValueMode mode = PRegenerableValueMode_Unset;
    PBottleType bottle = PBottleType_Unset;
};

// An object the player lacks gives an empty result, which the handler turns into an error answer;
// an object type other than the two below throws instead.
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

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const IncRegenerableValueRequest& request)
{
    const PIncRegenerableValueRequest& message = request.ProtoData();
    const std::optional<PourTarget> target = FindPourTarget(context.User(), message.objecttype(), message.objectkind());
    if (!target) {
        return PResponseUtils::CreateError(fmt::format(
            "the player has no {0} '{1}'", ProtoTexts::EnumText(message.objecttype()), message.objectkind()));
    }

    const auto& localData = request._LocalData();
    // An override stands for a bottle that earlier, unapplied pours have already lowered.
    const int bottleValue = localData && localData->OverrideUserBottle ? *localData->OverrideUserBottle
                                                                       : context.BottleValue(target->bottle);
    const int deltaValue = message.deltavalue();
    // Paid units only go one way: a negative pour would drain the object into the bottle. Only the debug
    // panel's unheal (a cheat, which leaves the bottle) takes units back.
    if (!message.ischeat() && deltaValue < 0)
        return PResponseUtils::CreateError(fmt::format("a pour cannot take units back (delta:{0})", deltaValue));
    // A pour equal to the bottle's content is allowed and leaves it at 0.
    if (!message.ischeat() && bottleValue < deltaValue) {
        return PResponseUtils::CreateError(
            fmt::format("not enough bottle (required:{0}, user:{1})", deltaValue, bottleValue));
    }
    // Widened before the subtraction, since a cheat's negative delta raises the result and could
    // overflow an int.
    const std::int64_t bottleLeft = static_cast<std::int64_t>(bottleValue) - deltaValue;
    if (!message.ischeat() && bottleLeft > std::numeric_limits<std::int32_t>::max()) {
        return PResponseUtils::CreateError(
            fmt::format("the bottle would leave its range (value:{0}, delta:{1})", bottleValue, deltaValue));
    }

    // The override affects only the object, while the bottle still pays deltaValue: with a delta
    // of 1 and an override of 3 the object's value is worked out for 3 units and the bottle drops
    // by 1.
    const int change = localData && localData->OverrideDeltaValue ? *localData->OverrideDeltaValue : deltaValue;
    int current = 0;
    const int newValue =
        IncRegenerableValueRequest::CalcNewValue(message.objecttype(), message.objectkind(), change, current);
    // Read once, so the object's event and the bottle's carry the same time.
    const double now = context.Now();

    PRegenerableValue value;
    value.set_value(newValue);
    value.set_valuechangedtime(now);
    // A pour keeps the mode the object already has.
    value.set_valuemode(target->mode);
    std::vector<PProtoEventArgs> events;
    events.push_back(
        RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(message.objecttype(), message.objectkind(), value));
    if (!message.ischeat()) {
        for (auto& item : RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(
                 context, target->bottle, static_cast<std::int32_t>(bottleLeft), now))
            events.push_back(std::move(item));
    }
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
