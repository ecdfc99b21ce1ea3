/*
 * Classifies a pet kind as melee or range from game data, and builds the icon name and text key
 * for that flag from one shared word.
 */
#include "Game/UI/Elements/Cards/FighterWay.h"

#include "Game/GameData/FighterAbilityConfig.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Characters/CharacterRecords.h"

namespace Game::Elements {

namespace {

std::string_view Way(bool isMelee)
{
    return isMelee ? "melee" : "range";
}

} // namespace

std::optional<bool> FighterWay::IsMelee(const GameDictionary& dictionary, std::string_view petKind)
{
    const PCharacterData* pet = dictionary.GetPetClassInfo(petKind);
    if (!pet) return std::nullopt;
    const std::vector<PAbilityData> abilities = AbilitiesOf(*pet);
    // Must precede front(), which is undefined on an empty vector.
    if (abilities.empty()) return std::nullopt;
    // Later abilities are ignored, and every type other than Melee yields false, which Way spells
    // "range".
    return dictionary.GetFighterAbilityConfig(abilities.front().abilitykind()).AbilityType() ==
           BattleLogic::AbilityType::Melee;
}

std::string FighterWay::IconName(bool isMelee)
{
    return "ic_figway_" + std::string(Way(isMelee)) + "_small.other.ui";
}

std::string FighterWay::TextKey(bool isMelee)
{
    return "figway_" + std::string(Way(isMelee));
}

} // namespace Game::Elements
