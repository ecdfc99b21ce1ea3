#include "Game/Global/TranslatorKeysCollection.h"

#include <fmt/format.h>

namespace Game {

std::string TranslatorKeysCollection::alert_shop_no_resources_message(std::string_view resourceKind)
{
    return fmt::format("alert_shop_no_{}_message", resourceKind);
}

std::string TranslatorKeysCollection::GetPassiveAbilityDescription(std::string_view kind)
{
    return fmt::format("{}{}_desc", PassiveAbilityPrefix, kind);
}

std::string TranslatorKeysCollection::GetPassiveAbilityWhatsNew(std::string_view kind)
{
    return fmt::format("{}{}_whats_new", PassiveAbilityPrefix, kind);
}

std::string TranslatorKeysCollection::GetStateDescription(std::string_view kind)
{
    return fmt::format("{}{}_desc", StatePrefix, kind);
}

std::string TranslatorKeysCollection::GetPetDescription(std::string_view kind)
{
    return fmt::format("{}_desc", kind);
}

std::string TranslatorKeysCollection::GetOnyraAbilityDescription(std::string_view kind)
{
    return fmt::format("{}_desc", kind);
}

std::string TranslatorKeysCollection::GetPetDescription_HowGet(std::string_view kind)
{
    return fmt::format("{}_how_get", kind);
}

} // namespace Game

namespace Game {

// The ability enumerations belong to the battle, which this library lies below; their numbers are fixed by the
// stored forms (design data, dumps), so the builders read them by number. The test checks them against the
// battle's enumerations.
std::string TranslatorKeysCollection::GetAbilityType(BattleLogic::AbilityType abilityType)
{
    switch (const auto number = static_cast<std::int32_t>(abilityType)) {
    case 0: // Range
        return std::string(AbilityTypeRange);
    case 1: // Melee
        return std::string(AbilityTypeMelee);
    case 2: // Self
        return std::string(AbilityTypeAny);
    default:
        return fmt::format("?{}", number);
    }
}

std::string TranslatorKeysCollection::GetAbilityTargetType(BattleLogic::AbilityTargetType abilityTargetType)
{
    static constexpr std::string_view keys[] = {
        AbilityTargetTypeNone,       AbilityTargetTypeAll,       AbilityTargetTypeAlly,        AbilityTargetTypeEnemy,
        AbilityTargetTypeAllEnemies, AbilityTargetTypeAllAllies, AbilityTargetTypeEnemyOrAlly,
    };
    const auto number = static_cast<std::int32_t>(abilityTargetType);
    if (number >= 0 && number < static_cast<std::int32_t>(std::size(keys)))
        return std::string(keys[static_cast<std::size_t>(number)]);
    return fmt::format("?{}", number);
}

} // namespace Game
