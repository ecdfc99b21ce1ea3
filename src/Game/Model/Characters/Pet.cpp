/*
 * Presents a pet's record as a character: the stats are read from the record, while the class
 * record supplies the kinds of abilities and passives. Construction finds the class record, gives
 * the base accessors to the stored health, then makes one slot object for each card in the record.
 * The slot queries filter that list in record order, and CreateAbilities and CreatePassives match
 * the filtered levels to the class entries by position. The order of the cards therefore decides
 * which ability gets which level.
 */
#include "Game/Model/Characters/Pet.h"

#include <fmt/format.h>

#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

std::shared_ptr<const PCharacterData> ClassInfoOf(const RecordRef<PPet>& record)
{
    if (!record) throw ArgumentNullException("protoData");
    auto dictionary = CurrentDictionary();
    const PCharacterData* classInfo = dictionary->GetPetClassInfo(record->kind());
    if (!classInfo) throw KeyNotFoundException("Not found pet class info, kind='" + record->kind() + "'");
    // Shares ownership of the whole design data while pointing at one row in it, so the row stays
    // valid as long as the pet holds it.
    return std::shared_ptr<const PCharacterData>(dictionary, classInfo);
}

Character::ProtoHealth HealthOf(const RecordRef<PPet>& record)
{
    // Checked here too, since the constructor that is given a class record does not go through
    // ClassInfoOf.
    if (!record) throw ArgumentNullException("protoData");
    // The accessors hold the record themselves: the base is made before this object's own members.
    auto pet = record.Part(record.Get());
    // Reading a record without health gives null and leaves the field unset; writing creates it.
    return Character::ProtoHealth(
        [pet]() -> PRegenerableValue* { return pet->has_health() ? pet->mutable_health() : nullptr; },
        [pet](const PRegenerableValue& value) { *pet->mutable_health() = value; });
}

} // namespace

// The record is copied into the second argument, not moved: the order in which arguments are
// evaluated is not fixed, so a move could empty it before the lookup.
Pet::Pet(RecordRef<PPet> protoData) : Pet(ClassInfoOf(protoData), protoData) {}

Pet::Pet(PPet protoData) : Pet(RecordRef<PPet>::New(std::move(protoData))) {}

// The base is made first, so HealthOf reads `protoData` before it is moved away. `record` must
// stay declared ahead of the reactive properties, which take their first values from it.
Pet::Pet(std::shared_ptr<const PCharacterData> classInfo, RecordRef<PPet> protoData)
    : Character(std::move(classInfo), HealthOf(protoData), std::nullopt, CurrentDictionary()),
      record(std::move(protoData)), levelRP(record->level()), maxHealthRP(record->maxhealth()),
      strengthRP(record->strength()), enduranceRP(record->endurance()), intelligenceRP(record->intelligence()),
      luckyRP(record->lucky()), manaCapacityRP(record->manacapacity()), experienceRP(record->experience()),
      isNewRP(record->isnew())
{
    slots.reserve(static_cast<std::size_t>(record->slots_size()));
    for (auto& slot : *record->mutable_slots())
        slots.push_back(std::make_shared<PetSlot>(record.Part(&slot), record.Cell()));
}

const std::shared_ptr<PetSlot>& Pet::StarsSlot() const
{
    const std::shared_ptr<PetSlot>* found = nullptr;
    // Goes on after the first match so that a second stars card is noticed. The result refers to
    // an element of `slots` and must not outlive the pet.
    for (const auto& slot : slots) {
        if (slot->Type() != PBaseCardType_Star) continue;
        if (found) throw InvalidOperationException("The pet '" + record->kind() + "' has several stars slots");
        found = &slot;
    }
    if (!found) throw InvalidOperationException("The pet '" + record->kind() + "' has no stars slot");
    return *found;
}

std::vector<std::shared_ptr<PetSlot>> Pet::AbilitySlots() const
{
    std::vector<std::shared_ptr<PetSlot>> result;
    for (const auto& slot : slots)
        if (slot->Type() == PBaseCardType_Ability) result.push_back(slot);
    return result;
}

std::vector<std::shared_ptr<PetSlot>> Pet::PassiveSlots() const
{
    std::vector<std::shared_ptr<PetSlot>> result;
    for (const auto& slot : slots)
        if (slot->Type() == PBaseCardType_Passive) result.push_back(slot);
    return result;
}

std::vector<int> Pet::AbilitiesLevels() const
{
    std::vector<int> result;
    for (const auto& slot : slots)
        if (slot->Type() == PBaseCardType_Ability) result.push_back(slot->Level());
    return result;
}

std::vector<int> Pet::PassivesLevels() const
{
    std::vector<int> result;
    for (const auto& slot : slots)
        if (slot->Type() == PBaseCardType_Passive) result.push_back(slot->Level());
    return result;
}

std::shared_ptr<PetSlot> Pet::GetSlot(int slotId) const
{
    // A card without an id is skipped; its default value would otherwise pass for slot 0.
    for (const auto& slot : slots)
        if (slot->ProtoData().has_slotid() && slot->ProtoData().slotid().value() == slotId) return slot;
    return nullptr;
}

std::shared_ptr<PetSlot> Pet::GetAbilitySlot(const std::string& abilityKind, bool passive) const
{
    const PBaseCardType type = passive ? PBaseCardType_Passive : PBaseCardType_Ability;
    for (const auto& slot : slots)
        if (slot->Kind() == abilityKind && slot->Type() == type) return slot;
    return nullptr;
}

void Pet::SetIsNew(bool value)
{
    // The record is written first, so whoever is told of the change by the property already reads
    // the new value from IsNew().
    record->set_isnew(value);
    isNewRP.SetValue(value);
}

int Pet::CalcPetNotificationsCount(const Pet& pet)
{
    int count = 0;
    for (const auto& slot : pet.AbilitySlots())
        if (BaseCard::IsUpgradePossibleCard(*slot)) ++count;
    for (const auto& slot : pet.PassiveSlots())
        if (BaseCard::IsUpgradePossibleCard(*slot)) ++count;
    if (BaseCard::IsUpgradePossibleCard(*pet.StarsSlot())) ++count;
    return count;
}

std::string Pet::ToString() const
{
    return fmt::format("[Pet: Kind={}, Level={}, IsDisposed={}]", record->kind(), Level(),
                       IsDisposed() ? "True" : "False");
}

std::vector<std::shared_ptr<const FighterAbilityData>> Pet::CreateAbilities() const
{
    const auto levels = AbilitiesLevels();
    std::vector<std::shared_ptr<const FighterAbilityData>> result;
    result.reserve(AbilityEntries().size());
    // With three class entries and ability levels {4, 2} the abilities get levels 4, 2 and 1;
    // levels beyond the entries are left unused.
    for (std::size_t i = 0; i < AbilityEntries().size(); ++i)
        result.push_back(MakeAbility(AbilityEntries()[i].abilitykind(), i < levels.size() ? levels[i] : 1));
    return result;
}

std::vector<std::shared_ptr<const FighterPassiveData>> Pet::CreatePassives() const
{
    const auto levels = PassivesLevels();
    std::vector<std::shared_ptr<const FighterPassiveData>> result;
    result.reserve(PassiveEntries().size());
    // The index counts passive slots alone, so ability cards lying between them do not shift the
    // levels.
    for (std::size_t i = 0; i < PassiveEntries().size(); ++i)
        result.push_back(MakePassive(PassiveEntries()[i].abilitykind(), i < levels.size() ? levels[i] : 1));
    return result;
}

} // namespace Game
