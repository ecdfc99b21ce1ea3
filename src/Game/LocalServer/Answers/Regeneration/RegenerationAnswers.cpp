/*
 * Answers the requests that spread a bottle over several objects, switch objects between value
 * modes, settle regenerated amounts and fill a bottle. The handlers read the User and the context
 * and return the changes as events, so a value worked out here is not in the model until the
 * events are applied. The spread reads its objects into SpreadInput, counts the units out and
 * sends final values; Local_StepWiseProtoEvents builds its list by calling the single-object
 * handler once per unit. Both depend on ReadSpreadInput for the choice of objects and bottle.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Extensions/MathUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Requests/Regeneration/FillBottleRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueForAllObjectsRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/Requests/Regeneration/TryRegenObjectsValueRequest.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/Events/ShopRelatedEvents.h"

namespace Game {

namespace {

const Logger& HealAllLogger()
{
    // Created on first use and shared by both ways of spreading the bottle.
    static const Logger& logger = Logger::Create("IncRegenerableValueForAllObjectsRequest");
    return logger;
}

// The bookkeeping of one object while the bottle is handed out unit by unit.
struct ObjTuple {
    ObjTuple(std::string kind, int maxValue, int totalDeltaValue)
        : Kind(std::move(kind)), MaxValue(maxValue), TotalDeltaValue(totalDeltaValue)
    {
    }
    std::string Kind;
    // The object is full once an answered value reaches this.
    int MaxValue;
    // All units given to the object so far, not just the latest one, because the model still holds
    // the value from before the spread.
    int TotalDeltaValue;
};

// The value must be the one that holds at `now`, since both are stored as a pair.
PRegenerableValue RegenerableValueNow(double now, int value, PRegenerableValueMode mode)
{
    PRegenerableValue record;
    record.set_value(value);
    record.set_valuechangedtime(now);
    record.set_valuemode(mode);
    return record;
}

// Takes the list by value and moves its items out; the order is kept.
void Append(std::vector<PProtoEventArgs>& to, std::vector<PProtoEventArgs> from)
{
    for (auto& item : from) to.push_back(std::move(item));
}

// One object of the all-objects spread as the model holds it now.
struct SpreadObject {
    std::string kind;
    // The extrapolated value rather than the stored one.
    int current = 0;
    int maximum = 0;
    PRegenerableValueMode mode = PRegenerableValueMode_Unset;
};

// What a spread works from. The object list is complete only while missingKind is empty, so
// callers test that first.
struct SpreadInput {
    PBottleType bottle = PBottleType_Unset;
    std::vector<SpreadObject> objects; // only the ones not full, in the order of the kinds
    // The first requested kind the player does not own.
    std::optional<std::string> missingKind;
};

// Walks the requested kinds, or the battle team, and collects those with room left. It stops at
// the first kind the player lacks, so one unknown name ends the whole spread before a unit is
// handed out.
SpreadInput ReadSpreadInput(const User& user, const PIncRegenerableValueForAllObjectsRequest& message)
{
    const PRegenerableObjectType objectType = message.objecttype();
    // Past this check, not being health can only mean skill energy, which the two-way choices
    // below rely on.
    if (objectType != PRegenerableObjectType_Pet_Health && objectType != PRegenerableObjectType_Skill_Energy)
        throw ArgumentException(fmt::format("unexpected ProtoData.ObjectType={0}", ProtoTexts::EnumText(objectType)));
    const bool isHealth = objectType == PRegenerableObjectType_Pet_Health;

    std::vector<std::string> kinds(message.customobjects().begin(), message.customobjects().end());
    // An empty list in the request stands for the battle team, not for no objects. Kinds named
    // twice are kept as two entries.
    if (kinds.empty()) {
        const auto& team = isHealth ? user.BattlePets() : user.BattleSkills();
        kinds.assign(team.begin(), team.end());
    }

    SpreadInput input;
    input.bottle = isHealth ? PBottleType_Elixir : PBottleType_EnergyCrystal;
    for (const std::string& kind : kinds) {
        if (isHealth) {
            const auto pet = user.GetPet(kind);
            if (!pet) {
                input.missingKind = kind;
                return input;
            }
            // A full pet is left out, as it would otherwise take a unit in the first pass before
            // being dropped.
            if (pet->IsNotFullHealth())
                input.objects.push_back(
                    {kind, pet->ExtrapolatedHealth(), pet->MaxHealth(), pet->HealthModeRP().Value()});
        } else {
            const auto skill = user.GetSkill(kind);
            if (!skill) {
                input.missingKind = kind;
                return input;
            }
            if (skill->IsNotFullEnergy()) {
                input.objects.push_back(
                    {kind, skill->ExtrapolatedEnergy(), skill->MaxEnergy(), skill->EnergyModeRP().Value()});
            }
        }
    }
    return input;
}

// Answers with an error naming the object type and the kind.
std::shared_ptr<const LocalResponse> MissingObjectError(PRegenerableObjectType objectType, const std::string& kind)
{
    return PResponseUtils::CreateError(
        fmt::format("the player has no {0} '{1}'", ProtoTexts::EnumText(objectType), kind));
}

} // namespace

// ---- IncRegenerableValueForAllObjectsRequest ----

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const IncRegenerableValueForAllObjectsRequest& request)
{
    const PIncRegenerableValueForAllObjectsRequest& message = request.ProtoData();
    SpreadInput input = ReadSpreadInput(context.User(), message);
    if (input.missingKind) return MissingObjectError(message.objecttype(), *input.missingKind);

    std::int64_t bottleValue = context.BottleValue(input.bottle);
    // Nothing to pour or nobody to pour into is a success with no events, unlike a missing object,
    // which is an error.
    if (bottleValue < 1 || input.objects.empty()) return PResponseUtils::Create(std::vector<PProtoEventArgs>{});

    // Hand the units out pass by pass as the one-at-a-time rule does, noting for each object its total and the
    // unit at which it last changed; an object leaves the turn once it is full.
    const std::size_t count = input.objects.size();
    // Units given to each entry, indexed like input.objects; each entry keeps its own total.
    std::vector<std::int64_t> total(count, 0);
    // Steps are counted from 1, so -1 marks an entry that never got a unit.
    std::vector<std::int64_t> lastStep(count, -1);
    // Holds indexes, so entries can leave the turn without shifting the arrays beside it.
    std::vector<std::size_t> active(count);
    for (std::size_t i = 0; i < count; ++i) active[i] = i;
    std::int64_t step = 0;
    // Bottle 5, A at 8 of 10 and B at 1 of 10: A and B get a unit each, then again, which fills A,
    // and B gets the last one. The totals are A 2 and B 3, with last steps 3 and 5. Every pass
    // spends at least one unit, so the loop ends.
    while (bottleValue > 0 && !active.empty()) {
        std::vector<std::string> fullKinds;
        for (const std::size_t index : active) {
            const SpreadObject& object = input.objects[index];
            // The bottle can run dry in the middle of a pass; the entries after that point get
            // nothing and are only logged.
            if (bottleValue <= 0) {
                HealAllLogger().LogWarning(
                    fmt::format("skip obj because userValue={0}, obj={1}", bottleValue, object.kind));
                continue;
            }
            ++total[index];
            --bottleValue;
            lastStep[index] = ++step;
            if (static_cast<std::int64_t>(object.current) + total[index] >= object.maximum)
                fullKinds.push_back(object.kind);
        }
        // A full object leaves the turn after the pass, with every other entry of its kind.
        std::erase_if(active, [&](std::size_t index) {
            return std::find(fullKinds.begin(), fullKinds.end(), input.objects[index].kind) != fullKinds.end();
        });
    }

    // One event per object with its final value, in the order the objects last changed; of two entries of one
    // kind (a kind listed twice) the later one stands, as a later event of the kind replaces an earlier one.
    std::vector<std::size_t> changed;
    // With fewer units than objects, the entries at the end of the turn got none and send no
    // event.
    for (std::size_t i = 0; i < count; ++i)
        if (lastStep[i] > 0) changed.push_back(i);
    // Every unit has its own step number, so no two entries tie and the order is fixed.
    std::sort(changed.begin(), changed.end(), [&](std::size_t a, std::size_t b) { return lastStep[a] < lastStep[b]; });
    std::vector<PProtoEventArgs> events;
    // One more place for the bottle's event.
    events.reserve(changed.size() + 1);
    for (std::size_t position = 0; position < changed.size(); ++position) {
        const SpreadObject& object = input.objects[changed[position]];
        const bool replacedLater =
            std::any_of(changed.begin() + static_cast<std::ptrdiff_t>(position) + 1, changed.end(),
                        [&](std::size_t other) { return input.objects[other].kind == object.kind; });
        if (replacedLater) continue;
        // The total is capped at the int maximum before it is narrowed.
        const int value = RegenerableValue::CalcNewValue(
            object.current, object.maximum,
            static_cast<int>(std::min<std::int64_t>(total[changed[position]], std::numeric_limits<int>::max())));
        events.push_back(RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(
            message.objecttype(), object.kind, RegenerableValueNow(context.Now(), value, object.mode)));
    }
    // One event with the final rest. The count only falls from its starting value and stops at 0,
    // so the cast loses nothing.
    Append(events, RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(
                       context, input.bottle, static_cast<std::int32_t>(bottleValue), context.Now()));
    HealAllLogger().Log(fmt::format("End local heal all, units={0}, userValue={1}, protoEvents({2})", step, bottleValue,
                                    events.size()));
    return PResponseUtils::Create(std::move(events));
}

// Spreads the bottle by real one-unit pours through the single-object handler, keeping only the
// latest value event of each kind and the latest bottle event. The answers are not applied in
// between, so the running bottle and each object's running total are passed along with every pour.
std::vector<PProtoEventArgs> Local_StepWiseProtoEvents(LocalAnswerContext& context,
                                                       const IncRegenerableValueForAllObjectsRequest& request)
{
    const PIncRegenerableValueForAllObjectsRequest& message = request.ProtoData();
    const SpreadInput input = ReadSpreadInput(context.User(), message);
    // A missing object gives an empty list here, with no error to tell it from a spread that had
    // nothing to do.
    if (input.missingKind) return {};

    std::vector<ObjTuple> objects;
    // The current value is not copied, because the inner handler works out the new value itself.
    for (const SpreadObject& object : input.objects) objects.emplace_back(object.kind, object.maximum, 0);
    int userValue = context.BottleValue(input.bottle);
    std::vector<PProtoEventArgs> protoEvents;
    long long passes = 0;
    if (userValue >= 1 && !objects.empty()) {
        while (userValue > 0 && !objects.empty()) {
            // Guards against a loop without end: userValue changes only when a pour answers with a
            // bottle event.
            if (++passes > 1234567889) {
                HealAllLogger().LogError(fmt::format("stop because big i={0}", passes));
                break;
            }
            std::vector<std::string> fullKinds;
            for (ObjTuple& object : objects) {
                if (userValue <= 0) {
                    HealAllLogger().LogWarning(
                        fmt::format("skip obj because userValue={0}, obj={1}", userValue, object.Kind));
                    continue;
                }
                // Raised before the request is built, so the third pour for an object asks for 3
                // units on top of the model's value while the bottle pays 1.
                ++object.TotalDeltaValue;
                IncRegenerableValueRequest inner(
                    message.objecttype(), object.Kind, 1, false,
                    IncRegenerableValueRequest::LocalData(userValue, object.TotalDeltaValue));
                const auto answer = HandleLocal(context, inner);
                for (PProtoEventArgs& item : answer->CreateProtoEvents(inner)) {
                    if (item.PProtoEvent.has_regenerablevaluechangedprotoevent()) {
                        const auto& changedEvent = item.PProtoEvent.regenerablevaluechangedprotoevent();
                        // Fullness is judged by the value in the answer, not by the units counted
                        // here.
                        if (changedEvent.value().value() >= object.MaxValue) fullKinds.push_back(object.Kind);
                        // The older event of the same kind goes and the new one is added at the
                        // end, so the list stays in order of last change.
                        std::erase_if(protoEvents, [&](const PProtoEventArgs& earlier) {
                            return earlier.PProtoEvent.has_regenerablevaluechangedprotoevent() &&
                                   earlier.PProtoEvent.regenerablevaluechangedprotoevent().objectkind() ==
                                       changedEvent.objectkind();
                        });
                    } else if (item.PProtoEvent.has_bottlechangedprotoevent()) {
                        // The next pour starts from this rest.
                        userValue = item.PProtoEvent.bottlechangedprotoevent().bottle().currentvalue();
                        std::erase_if(protoEvents, [](const PProtoEventArgs& earlier) {
                            return earlier.PProtoEvent.has_bottlechangedprotoevent();
                        });
                    }
                    // An item that is neither a value nor a bottle event is added without
                    // replacing anything.
                    protoEvents.push_back(std::move(item));
                }
            }
            // Done after the pass, because erasing while the loop above walks `objects` would
            // invalidate its iterators.
            std::erase_if(objects, [&](const ObjTuple& object) {
                return std::find(fullKinds.begin(), fullKinds.end(), object.Kind) != fullKinds.end();
            });
        }
    }
    HealAllLogger().Log(fmt::format("End local heal all, i={0}, userValue={1}, objectsList={2}, protoEvents({3})",
                                    passes, userValue, objects.size(), protoEvents.size()));
    return protoEvents;
}

// ---- UseObjectsValueRegenRequest ----

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const UseObjectsValueRegenRequest& request)
{
    const PUseObjectsValueRegenRequest& message = request.ProtoData();
    const std::vector<std::string> custom(message.customobjects().begin(), message.customobjects().end());
    // An empty list means every object the player owns. The loops below walk owned objects, so a
    // listed kind the player lacks is passed over without an error.
    const auto listed = [&](const std::string& kind) {
        return custom.empty() || std::find(custom.begin(), custom.end(), kind) != custom.end();
    };
    const PRegenerableValueMode mode =
        message.useobjectsvalueregen() ? PRegenerableValueMode_Regen : PRegenerableValueMode_Default;
    std::vector<PProtoEventArgs> events;
    const User& user = context.User();
    if (message.objecttype() == PRegenerableObjectType_Skill_Energy) {
        for (const auto& skill : user.Skills()) {
            if (!listed(skill->Kind())) continue;
            // The value reached so far is written together with the new mode, so what has
            // regenerated up to now is kept across the switch. The event is sent even if the skill
            // is already in that mode.
            events.push_back(RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(
                message.objecttype(), skill->Kind(),
                RegenerableValueNow(context.Now(), skill->ExtrapolatedEnergy(), mode)));
        }
    } else if (message.objecttype() == PRegenerableObjectType_Pet_Health) {
        for (const auto& pet : user.Pets()) {
            if (!listed(pet->Kind())) continue;
            // Pets follow the same rule with their extrapolated health.
            events.push_back(RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(
                message.objecttype(), pet->Kind(),
                RegenerableValueNow(context.Now(), pet->ExtrapolatedHealth(), mode)));
        }
    } else {
        throw ArgumentException(fmt::format("bad objectType={0}", ProtoTexts::EnumText(message.objecttype())));
    }
    return PResponseUtils::Create(std::move(events));
}

// Builds the request in place and runs its handler directly, for callers that need the events
// themselves rather than a response.
std::vector<PProtoEventArgs> Local_GetProtoEvents(LocalAnswerContext& context, PRegenerableObjectType objectType,
                                                  bool useObjectsValueRegen, std::vector<std::string> customObjects)
{
    UseObjectsValueRegenRequest request(objectType, useObjectsValueRegen, std::move(customObjects));
    return HandleLocal(context, request)->CreateProtoEvents(request);
}

// ---- TryRegenObjectsValueRequest ----

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const TryRegenObjectsValueRequest& request)
{
    static const Logger& logger = Logger::Create("TryRegenObjectsValueRequest");
    const PRegenerableObjectType objectType = request.ProtoData().objecttype();
    std::vector<PProtoEventArgs> events;
    // Settles one object: it must be below its maximum, in regeneration mode, and at least one
    // interval past its last change. Stored 4 of 10 with an extrapolated 6 sends 6; at 10 of 10
    // nothing is sent.
    const auto consider = [&](const std::string& kind, int stored, int maximum, PRegenerableValueMode mode,
                              int extrapolated, double seconds, float interval) {
        if (stored >= maximum || mode != PRegenerableValueMode_Regen ||
            !MathUtils::IsGreaterOrEqual(static_cast<float>(seconds), interval))
            return;
        // An event here would only move the change time to now with the value unchanged.
        if (extrapolated == stored) {
            logger.LogWarning(fmt::format("Skip for obj, because equal new and old val={0}, {1}", extrapolated, kind));
            return;
        }
        // The mode stays on regeneration, and the new change time becomes the start of the next
        // interval.
        events.push_back(RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(
            objectType, kind, RegenerableValueNow(context.Now(), extrapolated, PRegenerableValueMode_Regen)));
    };
    const User& user = context.User();
    if (objectType == PRegenerableObjectType_Skill_Energy) {
        // One interval serves all skills, so it is read once before the loop.
        const float interval = Skill::EnergyRegenTimeInterval();
        for (const auto& skill : user.Skills()) {
            consider(skill->Kind(), skill->Energy(), skill->MaxEnergy(), skill->EnergyModeRP().Value(),
                     skill->ExtrapolatedEnergy(), skill->EnergyDeltaTime(), interval);
        }
    } else if (objectType == PRegenerableObjectType_Pet_Health) {
        // The pets' interval comes from the design data, not from the pet class.
        const float interval = context.Dictionary().ReferencesInfo().petshpregentimeinterval();
        for (const auto& pet : user.Pets()) {
            // The stored health is compared with the maximum, while the extrapolated one is what
            // gets sent.
            consider(pet->Kind(), pet->GetHealthRVProto().value(), pet->MaxHealth(), pet->HealthModeRP().Value(),
                     pet->ExtrapolatedHealth(), pet->HealthDeltaTime(), interval);
        }
    } else {
        throw ArgumentException(fmt::format("bad objectType={0}", ProtoTexts::EnumText(objectType)));
    }
    return PResponseUtils::Create(std::move(events));
}

// ---- FillBottleRequest ----

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FillBottleRequest& request)
{
    const PBottleType type = request.ProtoData().type();
    // Taken from the context, as in the spread, rather than from the user's bottle.
    const int current = context.BottleValue(type);
    // Added in 64 bits so the range check sees the true sum: 2147483647 plus 1 stays positive and
    // is refused. The delta may be negative: 5 and -5 give 0, which passes, while 5 and -7 give
    // -2, which does not.
    const std::int64_t sum = static_cast<std::int64_t>(current) + request.ProtoData().delta();
    // A bottle never holds less than nothing nor more than the protocol carries: such a fill is refused rather
    // than stored as a negative or wrapped count.
    if (sum < 0 || sum > std::numeric_limits<std::int32_t>::max()) {
        return PResponseUtils::CreateError(fmt::format("the bottle {0} cannot hold {1} (value:{2}, delta:{3})",
                                                       ProtoTexts::EnumText(type), sum, current,
                                                       request.ProtoData().delta()));
    }
    // The check above has bounded the sum, so the cast is exact.
    return PResponseUtils::Create(RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(
        context, type, static_cast<std::int32_t>(sum)));
}

} // namespace Game
