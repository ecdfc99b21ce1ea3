/*
 * Builds one value-changed event for each chosen pet or skill, fixing its extrapolated value at
 * the current model time together with the new regeneration mode. The models are just read here;
 * the change is in the returned events.
 */
#include "Game/Proto/Requests/Battle/LocalRegenSwitch.h"

#include <algorithm>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Proto/Entities/ProtoEntitiesExtensions.h"
#include "Game/Proto/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Utils/Exceptions.h"

namespace Game::LocalRegenSwitch {

std::vector<PProtoEventArgs> Events(const LocalAnswerContext& context, PRegenerableObjectType objectType,
                                    bool useObjectsValueRegen, const std::vector<std::string>& customObjects)
{
    // Kinds are compared exactly. A name the player owns nothing for matches nothing and raises no
    // error.
    const auto wanted = [&customObjects](const std::string& kind) {
        return customObjects.empty() ||
               std::find(customObjects.begin(), customObjects.end(), kind) != customObjects.end();
    };
    // Read once, so all events of one switch carry the same time.
    const double now = ModelTime::Singleton().Now().Value();
    const auto event = [&](const std::string& kind, int value) {
        PRegenerableValue record;
        // Value and time belong together: an object that has regenerated from 30 to 42 is stored
        // as 42 at `now`, and not as 30 with the new time.
        record.set_value(value);
        record.set_valuechangedtime(now);
        record.set_valuemode(useObjectsValueRegen ? PRegenerableValueMode_Regen : PRegenerableValueMode_Default);
        return RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(objectType, kind, std::move(record));
    };

    std::vector<PProtoEventArgs> events;
    switch (objectType) {
    case PRegenerableObjectType_Pet_Health:
        for (const auto& pet : context.User().Pets())
            if (wanted(pet->Kind())) events.push_back(event(pet->Kind(), pet->ExtrapolatedHealth()));
        break;
    case PRegenerableObjectType_Skill_Energy:
        for (const auto& skill : context.User().Skills())
            if (wanted(skill->Kind())) events.push_back(event(skill->Kind(), skill->ExtrapolatedEnergy()));
        break;
    default:
        // Thrown even when the player owns nothing, as the type is checked before any object.
        throw ArgumentException("bad objectType=" + ProtoEntitiesExtensions::EnumName(objectType));
    }
    return events;
}

} // namespace Game::LocalRegenSwitch
