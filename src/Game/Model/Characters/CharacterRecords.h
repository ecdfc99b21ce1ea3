#pragma once

#include <vector>

#include "game_proto.pet.pb.h"

namespace Game {

// The abilities and passives a character record names. A record of the old form lists only kinds
// (`AbilitiesOld`, `PassivesOld`); they count at the record's level. The record itself is never changed: it
// belongs to the design data.
std::vector<PAbilityData> AbilitiesOf(const PCharacterData& characterData);
std::vector<PAbilityData> PassivesOf(const PCharacterData& characterData);

} // namespace Game
