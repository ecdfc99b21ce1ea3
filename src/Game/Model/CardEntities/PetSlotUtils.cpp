/*
 * Builds the slot records of a pet from its class data and maps slot ids to card types.
 * CreateSlots gathers the class's ability and passive kinds once and calls CreatePetSlot for each
 * id, which takes the type from GetCardTypeBySlotId and the kind from the matching list. The
 * functions share no state and return records by value.
 */
#include "Game/Model/CardEntities/PetSlotUtils.h"

#include <array>

#include "Game/Model/Characters/CharacterRecords.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

std::vector<std::string> Kinds(const std::vector<PAbilityData>& items)
{
    std::vector<std::string> kinds;
    kinds.reserve(items.size());
    for (const auto& item : items) kinds.push_back(item.abilitykind());
    return kinds;
}

// The fallback covers both a missing list and one that is too short. For abilities, {4} gives
// levels 4, 0, 0, and an empty list gives 1, 0, 0.
int LevelAt(const std::optional<std::vector<int>>& levels, std::size_t index, int fallback)
{
    return levels && index < levels->size() ? (*levels)[index] : fallback;
}

} // namespace

PBaseCardType PetSlotUtils::GetCardTypeBySlotId(int slotId)
{
    if (slotId == 0) return PBaseCardType_Star;
    if (slotId >= 1 && slotId <= 3) return PBaseCardType_Ability;
    if (slotId >= 4 && slotId <= 6) return PBaseCardType_Passive;
    throw ArgumentException("Invalid slotId:" + std::to_string(slotId));
}

// The pet kind is required for every slot type, although only the stars slot stores it.
PBaseCard PetSlotUtils::CreatePetSlot(int id, int level, const std::string& petKind,
                                      const std::vector<std::string>& petAbilities,
                                      const std::vector<std::string>& petPassives)
{
    if (petKind.empty()) throw ArgumentNullException("petKind");
    const PBaseCardType type = GetCardTypeBySlotId(id);
    PBaseCard card;
    card.set_type(type);
    if (type == PBaseCardType_Star) {
        card.set_kind(petKind);
    } else {
        const auto& kinds = type == PBaseCardType_Ability ? petAbilities : petPassives;
        // Turns the id into a position in its own list: ability id 3 becomes 2, passive id 5
        // becomes 1. The type check above keeps the subtraction from going below zero before the
        // cast to an unsigned type.
        const auto index = static_cast<std::size_t>(type == PBaseCardType_Ability ? id - 1 : id - 4);
        if (index < kinds.size()) card.set_kind(kinds[index]);
    }
    card.set_level(level);
    card.set_cards(0);
    // mutable_slotid() creates the wrapper message, so even id 0 counts as present and
    // has_slotid() is true for the stars slot.
    card.mutable_slotid()->set_value(id);
    return card;
}

std::vector<PBaseCard> PetSlotUtils::CreateSlots(const PCharacterData& characterData, int stars,
                                                 const std::optional<std::vector<int>>& abilitiesLevels,
                                                 const std::optional<std::vector<int>>& passivesLevels)
{
    static constexpr std::array<int, 3> defaultAbilities{1, 0, 0};
    const auto abilities = Kinds(AbilitiesOf(characterData));
    const auto passives = Kinds(PassivesOf(characterData));
    std::vector<PBaseCard> slots;
    slots.reserve(SlotsCount);
    // Records are appended in id order, so a record's position in the result equals its slot id.
    slots.push_back(CreatePetSlot(0, stars, characterData.kind(), abilities, passives));
    for (std::size_t i = 0; i < 3; ++i)
        slots.push_back(CreatePetSlot(static_cast<int>(i) + 1, LevelAt(abilitiesLevels, i, defaultAbilities[i]),
                                      characterData.kind(), abilities, passives));
    for (std::size_t i = 0; i < 3; ++i)
        slots.push_back(CreatePetSlot(static_cast<int>(i) + 4, LevelAt(passivesLevels, i, 0), characterData.kind(),
                                      abilities, passives));
    return slots;
}

} // namespace Game
