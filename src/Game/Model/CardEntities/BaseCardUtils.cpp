/*
 * Copies cards by their concrete class and finds the card asked for, or builds one.
 * GetOrCreateCard asks the user for an owned pet or skill first; only if that fails does it build
 * a level-0 record and wrap it in a new object. The result is therefore either the player's own
 * object or a free-standing one that belongs to no pet or user. The overload without a user passes
 * in the current one.
 */
#include "Game/Model/CardEntities/BaseCardUtils.h"

#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/CharacterRecords.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

std::vector<std::string> Kinds(const std::vector<PAbilityData>& items)
{
    std::vector<std::string> kinds;
    for (const auto& item : items) kinds.push_back(item.abilitykind());
    return kinds;
}

} // namespace

std::shared_ptr<BaseCard> BaseCardUtils::Create(const std::shared_ptr<BaseCard>& other)
{
    // Only the record is handed on, not the owner cell, so the new slot has no pet keeper to
    // announce card changes through. A null `other` fails both casts and ends in the throw.
    if (auto slot = std::dynamic_pointer_cast<PetSlot>(other)) return std::make_shared<PetSlot>(slot->ProtoDataRef());
    if (auto skill = std::dynamic_pointer_cast<Skill>(other)) return std::make_shared<Skill>(skill->Record());
    throw ArgumentException("Unexpected value=" + std::string(other ? "card" : "null"));
}

void BaseCardUtils::ThrowNotFound(const std::string& id)
{
    throw KeyNotFoundException("Cannot find slot, id:" + id);
}

std::shared_ptr<BaseCard> BaseCardUtils::GetOrCreateCard(const User* user, const std::string& kind,
                                                         PBaseCardType cardType, const std::string& characterKind,
                                                         int slotId)
{
    switch (cardType) {
    case PBaseCardType_Star:
    case PBaseCardType_Ability:
    case PBaseCardType_Passive: {
        // `kind` plays no part for slots: characterKind and slotId alone pick the card.
        if (user)
            if (auto pet = user->GetPet(characterKind)) return pet->GetSlot(slotId);
        // A pet the player does not own: the kinds of its slots come from its class record.
        std::vector<std::string> abilities;
        std::vector<std::string> passives;
        if (auto dictionary = GameDictionaryHolder::SharedGameDictionary())
            if (const PCharacterData* classInfo = dictionary->GetPetClassInfo(characterKind)) {
                abilities = Kinds(AbilitiesOf(*classInfo));
                passives = Kinds(PassivesOf(*classInfo));
            }
        // The slot's type follows from slotId, not from cardType. Without a dictionary or class
        // record both lists are empty, so slot 0 still gets the pet kind while slots 1 to 6 stay
        // without a kind.
        return std::make_shared<PetSlot>(PetSlotUtils::CreatePetSlot(slotId, 0, characterKind, abilities, passives));
    }
    case PBaseCardType_OnyraCard: {
        if (user)
            if (auto skill = user->GetSkill(kind)) return skill;
        // Level 0 is passed explicitly because OnyraCard defaults to level 1.
        return std::make_shared<Skill>(ProtoEntitiesExtensions::OnyraCard(kind, 0, 0, 0));
    }
    default:
        throw ArgumentException("Unexpected cardType=" + ProtoEntitiesExtensions::EnumName(cardType));
    }
}

std::shared_ptr<BaseCard> BaseCardUtils::GetOrCreateCard(const std::string& kind, PBaseCardType cardType,
                                                         const std::string& characterKind, int slotId)
{
    return GetOrCreateCard(UserHolder::User(), kind, cardType, characterKind, slotId);
}

} // namespace Game
