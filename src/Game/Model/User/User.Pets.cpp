/*
 * Manages the player's pets and finds the cards that belong to pets and skills. The pets list and
 * the record's pet list run in the same order, and an index found in one is used in the other, so
 * a change must keep both in step. Adding and replacing change the records through keeper, rebuild
 * the list and undo the record change if that fails. The event comes last, and the notification
 * checks at the end only read.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Game/Model/CardEntities/CardUpgradeResults.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

void EraseKind(google::protobuf::RepeatedPtrField<std::string>& list, const std::string& kind)
{
    // Runs backwards, because a deletion shifts the later entries down: in a, b, b the entries at
    // 2 and 1 both go, while a forward loop would step over the second b.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.Get(i) == kind) list.DeleteSubrange(i, 1);
}

} // namespace

std::shared_ptr<Pet> User::GetPet(const std::string& kind) const
{
    return GetPet(kind, &pets);
}

// Skips null entries and returns the first pet of the kind, or null if there is none; a null list
// throws.
std::shared_ptr<Pet> User::GetPet(const std::string& kind, const std::vector<std::shared_ptr<Pet>>* candidates)
{
    if (!candidates) throw ArgumentNullException("candidates");
    for (const auto& pet : *candidates)
        if (pet && pet->ProtoData().kind() == kind) return pet;
    return nullptr;
}

// An index outside the list is treated like a missing pet: null if the caller allows it, otherwise
// an exception that names the index and the list size.
std::shared_ptr<Pet> User::GetPetByIndex(int index, bool canReturnNull) const
{
    std::shared_ptr<Pet> pet;
    if (index >= 0 && static_cast<std::size_t>(index) < pets.size()) pet = pets[static_cast<std::size_t>(index)];
    if (!pet && !canReturnNull) throw ArgumentException(fmt::format("null pet, index:{}, pets:{}", index, pets.size()));
    return pet;
}

// Numbers start at 1, so number 1 is index 0, and number 0 becomes index -1, which counts as
// missing.
std::shared_ptr<Pet> User::GetPetByNumber(int number, bool canReturnNull) const
{
    return GetPetByIndex(number - 1, canReturnNull);
}

bool User::HasPet(const std::string& kind) const
{
    return GetPet(kind) != nullptr;
}

std::shared_ptr<Pet> User::GetRandomPet() const
{
    if (pets.empty()) return nullptr;
    const int index = RandomIndex(static_cast<int>(pets.size()));
    // The clamp keeps the access inside the list whatever RandomIndex returns: with three pets, 3
    // becomes 2 and -1 becomes 0.
    return pets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pets.size()) - 1))];
}

bool User::HasPetsNew() const
{
    return std::any_of(pets.begin(), pets.end(), [](const auto& pet) { return pet->IsNew(); });
}

// A kind can be owned once; a second pet of it is logged and refused without any change or event.
void User::AddPet(const std::shared_ptr<Pet>& pet)
{
    if (!pet) throw ArgumentNullException("pet");
    const std::string kind = pet->ProtoData().kind();
    if (GetPet(kind)) {
        logger().LogError("Cannot AddPet, stop, because user already has pet with kind:" + kind);
        return;
    }
    // Remembered so that a failed add can put the flag back on the caller's pet.
    const bool wasNew = pet->IsNew();
    // Set before the list is rebuilt and the event raised, so subscribers already see the pet as
    // new.
    pet->SetIsNew(true);
    auto& records = *ProtoData().mutable_pets();
    keeper->Append(records, pet->Record());
    try {
        RefillPetsList(pet);
    } catch (...) {
        // A list that cannot be rebuilt leaves the record and the list as they were.
        keeper->RemoveAt(records, records.size() - 1);
        pet->SetIsNew(wasNew);
        throw;
    }
    Events().PetsChangedSubject.OnNext(SomeEventArgs{kind, SomeActionType::Add});
}

void User::RemovePet(const std::string& petKind)
{
    const auto found =
        std::find_if(pets.begin(), pets.end(), [&](const auto& pet) { return pet->ProtoData().kind() == petKind; });
    if (found == pets.end()) {
        logger().LogError("Cannot RemovePet, stop, because user has no pet with kind:" + petKind);
        return;
    }
    // Worked out before the erase, which invalidates the iterator; the same index then removes the
    // matching record.
    const int index = static_cast<int>(found - pets.begin());
    pets.erase(found);
    keeper->RemoveAt(*ProtoData().mutable_pets(), index);
    // A pet the player no longer has leaves every team it was in (the record's own lists: an empty patrol
    // team then falls back to the battle team, as for a player who never chose one).
    EraseKind(*ProtoData().mutable_battlepets(), petKind);
    EraseKind(*ProtoData().mutable_patrolpets(), petKind);
    EraseKind(*ProtoData().mutable_arenaattackpets(), petKind);
    EraseKind(*ProtoData().mutable_arenadefensepets(), petKind);
    // Raised after the teams are cleared, so a subscriber who reads a team no longer finds this
    // kind.
    Events().PetsChangedSubject.OnNext(SomeEventArgs{petKind, SomeActionType::Remove});
}

// Swaps in another pet of the same kind at the same index. Teams store kinds, so they need no
// change and lead to the new pet.
void User::ReplacePet(const std::shared_ptr<Pet>& pet)
{
    if (!pet) throw ArgumentNullException("pet");
    const std::string kind = pet->ProtoData().kind();
    const auto found =
        std::find_if(pets.begin(), pets.end(), [&](const auto& item) { return item->ProtoData().kind() == kind; });
    if (found == pets.end()) throw KeyNotFoundException("Cannot find pet " + kind);
    const int index = static_cast<int>(found - pets.begin());
    // An own reference keeps the old pet alive while the list is rebuilt; it is needed afterwards,
    // to restore its record or to dispose of it.
    const std::shared_ptr<Pet> oldPet = *found;
    // Giving the pet already in place is logged and still carried through, but it must not be
    // disposed, as it stays in use.
    const bool same = oldPet == pet;
    if (same) logger().LogError("oldPet == pet, " + kind);

    auto& records = *ProtoData().mutable_pets();
    keeper->RemoveAt(records, index);
    keeper->Insert(records, pet->Record(), index);
    try {
        RefillPetsList(pet);
    } catch (...) {
        // Undoes the swap at the same index, so the order shared by records and pets survives a
        // failed rebuild.
        keeper->RemoveAt(records, index);
        keeper->Insert(records, oldPet->Record(), index);
        throw;
    }
    // Disposed once the change cannot fail any more, so a refused change leaves the old pet working.
    if (!same) oldPet->Dispose();
    Events().PetsChangedSubject.OnNext(SomeEventArgs{kind, SomeActionType::Replace});
}

std::shared_ptr<BaseCard> User::GetCard(PBaseCardType type, const std::string& kind, const std::string& petKind) const
{
    // A lambda, so the text is built only when one of the two exceptions below needs it.
    const auto describe = [&] {
        return fmt::format("{}={}, {}='{}', {}='{}'", "type", ProtoEntitiesExtensions::EnumName(type), "kind", kind,
                           "petKind", petKind);
    };
    // May be null. For the pet-bound types that leaves result empty and ends in the exception
    // below, while a skill card does not depend on petKind at all.
    const auto pet = GetPet(petKind);
    std::shared_ptr<BaseCard> result;
    switch (type) {
    case PBaseCardType_Star:
        if (pet) result = pet->StarsSlot();
        break;
    case PBaseCardType_Ability:
        // Abilities and passives come from the same method; the flag tells them apart, so the type
        // has to match the kind asked for.
        if (pet) result = pet->GetAbilitySlot(kind, false);
        break;
    case PBaseCardType_Passive:
        if (pet) result = pet->GetAbilitySlot(kind, true);
        break;
    case PBaseCardType_OnyraCard:
        result = GetSkill(kind);
        break;
    default:
        throw ArgumentException("Unexpected " + describe());
    }
    if (!result) throw KeyNotFoundException("null res, " + describe());
    return result;
}

bool User::HasPetsCollectionNotifications() const
{
    int count = 0;
    for (const auto& pet : pets) count += Pet::CalcPetNotificationsCount(*pet);
    return count > 0;
}

bool User::HasSkillsCollectionNotifications() const
{
    return std::any_of(skills.begin(), skills.end(),
                       [](const auto& skill) { return BaseCard::IsUpgradePossibleCard(*skill); });
}

// Skills are checked only when the pets have nothing to report.
bool User::HasCardsCollectionNotifications() const
{
    return HasPetsCollectionNotifications() || HasSkillsCollectionNotifications();
}

BaseCard::UpgradeResult User::CalcUpgradeResultForCollectionItems() const
{
    // One context serves both calls, so pets and skills are judged against the same resources. It
    // is passed by address and has to live until both results are combined.
    const auto context = ResourcesContext();
    return CardUpgradeResults::GetUpgradeResult({CardUpgradeResults::CalcUpgradeResult(pets, &context),
                                                 CardUpgradeResults::CalcUpgradeResult(skills, &context)});
}

} // namespace Game
