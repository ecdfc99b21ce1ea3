/*
 * Builds progress models for a character's abilities, skills, stars and level from the current
 * user's data. The card-like kinds share one path: find the slot or skill, apply `delta` through a
 * CreateModified call and turn the result into a model. Level experience is computed here from the
 * promotion records instead.
 */
#include "Game/UI/Elements/Progress/CharacterProgressProvider.h"

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {

Logger& logger = Logger::Create("CharacterProgressProvider");

// Null means either that there is no current user or that the user has no such pet; callers can't
// tell the two apart.
std::shared_ptr<Pet> FindPet(const std::string& characterKind)
{
    const User* user = UserHolder::User();
    return user ? user->GetPet(characterKind) : nullptr;
}

} // namespace

CharacterProgressProvider::Model CharacterProgressProvider::GetAbilityProgressModel(const Pet* pet,
                                                                                    const std::string& abilityKind,
                                                                                    bool passive, int delta)
{
    // A missing pet or slot is passed on as null rather than ending the method, so
    // CreateModifiedPetSlot decides what an unowned ability looks like.
    const std::shared_ptr<PetSlot> slot = pet ? pet->GetAbilitySlot(abilityKind, passive) : nullptr;
    return Model::CreateFromCard(PetSlot::CreateModifiedPetSlot(slot.get(), delta));
}

CharacterProgressProvider::Model CharacterProgressProvider::GetAbilityProgress(const std::string& characterKind,
                                                                               const std::string& abilityKind,
                                                                               bool passive, int delta)
{
    // The shared pointer returned by FindPet lives until the end of this statement, which keeps
    // the raw pointer valid during the call.
    return GetAbilityProgressModel(FindPet(characterKind).get(), abilityKind, passive, delta);
}

CharacterProgressProvider::Model CharacterProgressProvider::GetSkillProgressModel(const Skill* skill, int delta)
{
    return Model::CreateFromCard(Skill::CreateModifiedSkill(skill, delta));
}

CharacterProgressProvider::Model CharacterProgressProvider::GetSkillProgress(const std::string& kind, int delta)
{
    const User* user = UserHolder::User();
    return GetSkillProgressModel(user ? user->GetSkill(kind).get() : nullptr, delta);
}

std::map<std::string, CharacterProgressProvider::Model>
CharacterProgressProvider::GetAbilitiesProgress(const std::string& characterKind)
{
    std::map<std::string, Model> result;
    const std::shared_ptr<Pet> pet = FindPet(characterKind);
    // An unknown pet gives an empty map, not an error.
    if (!pet) return result;
    auto add = [&](const std::vector<std::shared_ptr<PetSlot>>& slots, bool passive) {
        for (const auto& slot : slots) {
            // Active and passive abilities share one map keyed by kind, so a kind found twice,
            // even once in each list, throws instead of silently replacing the first entry.
            if (!result.emplace(slot->Kind(), GetAbilityProgressModel(pet.get(), slot->Kind(), passive, 0)).second)
                throw ArgumentException("An item with the same key has already been added. Key: " + slot->Kind());
        }
    };
    add(pet->AbilitySlots(), false);
    add(pet->PassiveSlots(), true);
    return result;
}

CharacterProgressProvider::Model CharacterProgressProvider::GetPetStarsCardsProgress(const std::string& characterKind,
                                                                                     int delta)
{
    const std::shared_ptr<Pet> pet = FindPet(characterKind);
    const PetSlot* stars = pet ? pet->StarsSlot().get() : nullptr;
    return Model::CreateFromCard(PetSlot::CreateModifiedPetSlot(stars, delta));
}

CharacterProgressProvider::Model
CharacterProgressProvider::GetPetLevelExperienceProgress(const std::string& characterKind)
{
    const std::shared_ptr<Pet> pet = FindPet(characterKind);
    const Game::GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    const PPetPromotionLevelInfo* current =
        pet && dictionary ? dictionary->GetPetPromotionLevelInfo(pet->Level()) : nullptr;
    // A record is looked up only when both the pet and the dictionary exist, so past this check
    // both can be used without another test.
    if (!current) {
        logger.LogError(fmt::format("GetPetLevelExperienceProgress: stop because no {0}, characterKind={1}",
                                    pet ? "promotion level record" : "pet", characterKind));
        return Model(0, 1, false, std::string());
    }
    const PPetPromotionLevelInfo* next = dictionary->GetPetPromotionLevelInfo(pet->Level() + 1);
    const int experience = pet->ExperienceRP().Value();
    const int cur = experience - current->exp();
    // Both numbers count from the current level's threshold. With thresholds of 100 and 250 and
    // 130 experience, the result is 30 of 150. At the last level there is no next record, so the
    // maximum equals the current value and the same pet shows 30 of 30.
    return Model(cur, next ? next->exp() - current->exp() : cur, false, std::string());
}

} // namespace Game::Elements
