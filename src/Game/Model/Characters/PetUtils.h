#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Model/Characters/Pet.h"
#include "game_proto.common.pb.h"

namespace Game {

class Logger;

// How pets are made and upgraded. A pet is never edited field by field: it is made whole from its class
// record, and an upgrade makes a new record from the old pet and the upgraded slot, which then replaces the
// old pet in the player model. Stat sums saturate at the int range.
class PetUtils {
public:
    // A new pet of the kind (an empty kind is an ArgumentNullException of "kind"): level 0 when `locked`,
    // else the class level; full health changed at `nowTime` and regenerating; the seven default slots.
    static std::shared_ptr<Pet> Create(double nowTime, const std::string& kind, bool locked);
    // A ready-made pet with the stars and slot levels, its level derived from the experience those slots are
    // worth; at full health, still (mode Default).
    static std::shared_ptr<Pet> Create(const std::string& kind, int stars,
                                       const std::optional<std::vector<int>>& abilitiesLevels,
                                       const std::optional<std::vector<int>>& passivesLevels);
    static PPet PPetFromCharacterData(const PCharacterData& characterData, int stars, PRegenerableValueMode healthMode,
                                      const std::optional<std::vector<int>>& abilitiesLevels,
                                      const std::optional<std::vector<int>>& passivesLevels);
    // Upgrades one slot card of the pet into a new pet. The old pet and its record are not touched: the player
    // changes only through the event that replaces the pet. A refused upgrade logs "Invalid upgradeResult:..."
    // and gives the old pet.
    static bool Pet_TryCreateNewWithUpgradedSlot(const std::shared_ptr<Pet>& oldPet, int slotId,
                                                 std::shared_ptr<Pet>& newPet, int& deltaExperience,
                                                 std::optional<PUpgradeCost>& upgradeCost);

    // The experience a slot at `level` is worth: the rewards of the leading entries of its table up to the level.
    static int SlotExperience(int slotId, int level);

    static const Logger& logger();
};

} // namespace Game
