#pragma once

#include <string>
#include <string_view>

// Translated names of characters, abilities, races and states, and texts coloured from the colour bank.
namespace Game::GlobalUIConstants {

inline constexpr std::string_view PetColorsBankPrefix = "pet_";
inline constexpr std::string_view AbilityColorsBankPrefix = "ab_";
inline constexpr std::string_view PassiveColorsBankPrefix = "pab_";
inline constexpr std::string_view RaceColorsBankPrefix = "race_";
inline constexpr std::string_view StateColorsBankPrefix = "state_";

// The translation of the kind in capitals (Cyrillic and Greek too).
std::string GetCharacterName(std::string_view characterKind);
std::string GetAbilityName(std::string_view abilityKind, bool isActiveAbilityType);
// The translation of "ab_" + kind.
std::string GetActiveAbilityName(std::string_view abilityKind);
// The translation of "passive_" + kind.
std::string GetPassiveAbilityName(std::string_view abilityKind);
std::string GetRaceName(std::string_view raceKind);
std::string GetRaceDescription(std::string_view raceKind);
// The translation of "state_" + kind.
std::string GetStateName(std::string_view stateKind);

// "<#RRGGBBAA>text</color>" in the bank's colour of the key (upper-case digits), or the text unchanged when
// the bank has no such key. An empty text or key is an ArgumentNullException naming it.
std::string GetColoredText(std::string_view text, std::string_view colorKey);
// The character's name in the colour "pet".
std::string GetColoredPetName(std::string_view petKind);
// The ability's name in the colour "ab_desc".
std::string GetColoredAbilityName(std::string_view abilityKind, bool passive);
// The race's name in the colour "race_" + race.
std::string GetColoredRaceName(std::string_view raceKind);
// The state's name in the colour "state_" + kind.
std::string GetColoredStateName(std::string_view stateKind);
// The state's name in the colour "state_positive" or "state_negative".
std::string GetColoredStateName(std::string_view stateKind, bool positive);

} // namespace Game::GlobalUIConstants
