/*
 * Composes sprite names by appending atlas and bundle suffixes to kinds, without checking that
 * such a sprite exists. The functions share no state except the logger, so they can be called in
 * any order. Empty input is treated differently by function: a state icon throws, a passive
 * ability icon warns and carries on, and the others build a name from whatever they get.
 */
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::GlobalUIConstants {

const Logger& logger()
{
    // Created on the first call and kept as a reference, so later calls reuse the same logger.
    static const Logger& instance = Logger::Create("GlobalUIConstants");
    return instance;
}

std::string GetCharacterAvatarName_Normal(std::string_view characterKind)
{
    return std::string(characterKind) + std::string(NormalAvatarPostfix);
}

std::string GetCharacterAvatarName_Small(std::string_view characterKind)
{
    return std::string(characterKind) + std::string(SmallAvatarPostfix);
}

std::string GetAbilityIconName(std::string_view characterKind, std::string_view abilityKind, bool isActiveAbilityType)
{
    return isActiveAbilityType ? GetActiveAbilityIconName(characterKind, abilityKind)
                               : GetPassiveAbilityIconName(characterKind, abilityKind);
}

std::string GetActiveAbilityIconName(std::string_view characterKind, std::string_view activeAbilityKind)
{
    return std::string(characterKind) + "_ab_" + std::string(activeAbilityKind) + ".skills.ui";
}

std::string GetPassiveAbilityIconName(std::string_view characterKind, std::string_view passiveAbilityKind)
{
    if (characterKind.empty())
        logger().LogWarning("Empty characterKind for passive ability:" + std::string(passiveAbilityKind));
    return std::string(characterKind) + "_pab_" + std::string(passiveAbilityKind) + ".skills.ui";
}

std::string GetSkillIconName(std::string_view kind)
{
    return std::string(kind) + ".hero_skills.ui";
}

std::string GetStateIconName(std::string_view stateKind)
{
    if (stateKind.empty()) throw ArgumentException("stateKind cannot be null or empty");
    return std::string(stateKind) + ".states.ui";
}

std::string GetQuestItemIconName(std::string_view itemKind)
{
    const std::size_t first = itemKind.find('_');
    // A missing first underscore is carried on as npos, and substr then takes the whole kind. For
    // "qi_bone_big" the underscores are at 2 and 7, so the first 7 characters stay.
    const std::size_t second = first == std::string_view::npos ? first : itemKind.find('_', first + 1);
    return std::string(itemKind.substr(0, second)) + ".quests.ui";
}

} // namespace Game::GlobalUIConstants
