// The steps of the collection events: pets, their slot cards, special cards, regenerating values and
// boosters. Every object handed to the model is built over a copy of the sent record, which then belongs to
// the player's record alone.
#include <fmt/format.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterCardOpenedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetChangedProtoEvent.h"
#include "Game/Net/Events/Collection/PetRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Net/Events/Collection/SkillChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillCardsChangedProtoEvent.h"
#include "Game/Net/Events/ProtoEventSupport.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

using ProtoEventSupport::CurrentUser;

namespace {

// Looks a pet up and throws instead of returning null, so callers can use the result without a
// test. The message names the kind that was not found.
std::shared_ptr<Pet> RequirePet(const User& user, const std::string& kind)
{
    auto pet = user.GetPet(kind);
    if (!pet) throw KeyNotFoundException("Not found pet, kind='" + kind + "'");
    return pet;
}

// The same rule for skills: the result is never null, and an unknown kind ends the event's
// processing with an exception.
std::shared_ptr<Skill> RequireSkill(const User& user, const std::string& kind)
{
    auto skill = user.GetSkill(kind);
    if (!skill) throw KeyNotFoundException("Not found skill, kind='" + kind + "'");
    return skill;
}

} // namespace

// Changes the count on the skill object the user already holds, in contrast to
// SkillChangedProtoEvent, which puts a new object in its place. That is why a const User is enough
// here.
void UserSkillCardsChangedProtoEvent::InternalProcess()
{
    const User& user = CurrentUser("UserSkillCardsChangedProtoEvent");
    RequireSkill(user, ProtoData().skillkind())->SetCards(ProtoData().cards());
}

void PetAddedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("PetAddedProtoEvent");
    user.AddPet(std::make_shared<Pet>(PPet(ProtoData().pet())));
}

// Builds a new Pet and replaces the old one, so code that kept a pointer to the earlier object
// does not see the new record through it.
void PetChangedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("PetChangedProtoEvent");
    user.ReplacePet(std::make_shared<Pet>(PPet(ProtoData().pet())));
}

void PetRemovedProtoEvent::InternalProcess()
{
    // The payload type of this event is a plain string, so ProtoData() is itself the pet's kind
    // and there is no field to unpack.
    CurrentUser("PetRemovedProtoEvent").RemovePet(ProtoData());
}

// Resolves in two steps, first the pet by kind and then the slot by id within that pet. Each step
// throws its own message, so a log tells an unknown pet from an unknown slot. Nothing is changed
// until both are found.
void PetSlotCardsChangedProtoEvent::InternalProcess()
{
    const User& user = CurrentUser("PetSlotCardsChangedProtoEvent");
    const auto pet = RequirePet(user, ProtoData().petkind());
    const auto slot = pet->GetSlot(ProtoData().slotid());
    if (!slot) {
        throw KeyNotFoundException(
            fmt::format("Not found slot, petKind='{0}', slotId={1}", ProtoData().petkind(), ProtoData().slotid()));
    }
    slot->SetCards(ProtoData().cards());
}

// The object type decides whether objectKind is looked up among the skills or the pets, so the
// same kind text can lead to different objects.
void RegenerableValueChangedProtoEvent::InternalProcess()
{
    const User& user = CurrentUser("RegenerableValueChangedProtoEvent");
    switch (ProtoData().objecttype()) {
    case PRegenerableObjectType_Skill_Energy:
        RequireSkill(user, ProtoData().objectkind())->ChangeEnergy(ProtoData().value(), true);
        break;
    case PRegenerableObjectType_Pet_Health:
        RequirePet(user, ProtoData().objectkind())->ChangeHealth(ProtoData().value());
        break;
    // An unknown type throws, unlike in BattleTeamChangedProtoEvent: this event holds a single
    // value, so there are no further items to go on with.
    default:
        throw ArgumentException(
            fmt::format("unexpected objType={0}", ProtoEntitiesExtensions::EnumName(ProtoData().objecttype())));
    }
}

void UserSkillAddedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("UserSkillAddedProtoEvent");
    user.AddSkill(std::make_shared<Skill>(PBaseCard(ProtoData().skill())));
}

// Replaces the whole Skill object with one built from a copy of the record, so the payload itself
// stays unchanged.
void SkillChangedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("SkillChangedProtoEvent");
    user.ReplaceSkill(std::make_shared<Skill>(PBaseCard(ProtoData().skill())));
}

void BoosterAddedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("BoosterAddedProtoEvent");
    user.AddBooster(std::make_shared<Booster>(PBooster(ProtoData().booster())));
}

void BoosterCardOpenedProtoEvent::InternalProcess()
{
    const User& user = CurrentUser("BoosterCardOpenedProtoEvent");
    const auto booster = user.GetBoosterAnyType(ProtoData().boosterkind());
    const auto& cards = booster->Cards();
    const int index = ProtoData().cardindex();
    // The sign is tested before the cast, as a negative int turns into a huge unsigned number.
    // With 3 cards, 0 to 2 pass, while -1 and 3 throw, and the message gives index, kind and card
    // count.
    if (index < 0 || static_cast<std::size_t>(index) >= cards.size()) {
        throw ArgumentOutOfRangeException("CardIndex",
                                          fmt::format("Invalid card index {0} of booster '{1}' with {2} cards", index,
                                                      booster->Kind(), cards.size()));
    }
    // Null tells the card that no reward was sent. The presence test is needed because the getter
    // would otherwise give a default reward card. The pointer leads to the message's own record,
    // not to a copy.
    cards[static_cast<std::size_t>(index)]->Open(ProtoData().has_rewardcard() ? &ProtoData().rewardcard() : nullptr);
}

void BoosterRemovedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("BoosterRemovedProtoEvent");
    // Removal takes the booster object and not its kind, so the kind is resolved first, with the
    // same lookup that opening a card uses.
    user.RemoveBooster(user.GetBoosterAnyType(ProtoData().kind()));
}

} // namespace Game
