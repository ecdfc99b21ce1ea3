#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_proto.base_card.pb.h"
#include "game_proto.pet.pb.h"

namespace Game {

// The seven slot cards of a pet: id 0 its stars (kind: the pet), ids 1 to 3 its abilities and 4 to 6 its
// passives (kind: the class's ability or passive at that position, none when the class has fewer).
class PetSlotUtils {
public:
    static constexpr int SlotsCount = 7;
    static constexpr int StarsSlotIndex = 0;
    static constexpr int AbilitySlotMinIndex = 1;
    static constexpr int AbilitySlotMaxIndex = 3;
    static constexpr int PassiveSlotMinIndex = 4;
    static constexpr int PassiveSlotMaxIndex = 6;

    // Between slot ids and positions in the class's ability or passive lists; no range test.
    static int GetAbilitySlotIndex(int id) { return id - AbilitySlotMinIndex; }
    static int GetPassiveSlotIndex(int id) { return id - PassiveSlotMinIndex; }
    static int GetAbilitySlotIdFromIndex(int index, bool passive)
    {
        return (passive ? PassiveSlotMinIndex : AbilitySlotMinIndex) + index;
    }
    // kept-empty: CheckAbilitySlotId is called before slot lookups and checks nothing.
    static void CheckAbilitySlotId(int slotId, bool passive)
    {
        (void)slotId;
        (void)passive;
    }

    // One slot record: the type by the id, the kind as above, the level, no cards, the slot id, no energy. An
    // empty pet kind is an ArgumentNullException of "petKind"; an id outside 0..6 an ArgumentException.
    static PBaseCard CreatePetSlot(int id, int level, const std::string& petKind,
                                   const std::vector<std::string>& petAbilities,
                                   const std::vector<std::string>& petPassives);
    // The seven records of a pet of the class: stars at `stars`, abilities at `abilitiesLevels` (1, 0, 0 when
    // missing), passives at `passivesLevels` (0, 0, 0 when missing); a list shorter than three keeps the
    // default for the rest.
    static std::vector<PBaseCard> CreateSlots(const PCharacterData& characterData, int stars,
                                              const std::optional<std::vector<int>>& abilitiesLevels,
                                              const std::optional<std::vector<int>>& passivesLevels);
    // Star for 0, Ability for 1 to 3, Passive for 4 to 6; any other id is an ArgumentException "Invalid
    // slotId:{id}".
    static PBaseCardType GetCardTypeBySlotId(int slotId);
};

} // namespace Game
