#include "Game/Global/TranslatorKeysCollection.h"

namespace Game {

std::string TranslatorKeysCollection::alert_shop_no_resources_message(std::string_view resourceKind)
{
    return "alert_shop_no_" + std::string(resourceKind) + "_message";
}

std::string TranslatorKeysCollection::GetPassiveAbilityDescription(std::string_view kind)
{
    return std::string(PassiveAbilityPrefix) + std::string(kind) + "_desc";
}

std::string TranslatorKeysCollection::GetPassiveAbilityWhatsNew(std::string_view kind)
{
    return std::string(PassiveAbilityPrefix) + std::string(kind) + "_whats_new";
}

std::string TranslatorKeysCollection::GetStateDescription(std::string_view kind)
{
    return std::string(StatePrefix) + std::string(kind) + "_desc";
}

std::string TranslatorKeysCollection::GetPetDescription(std::string_view kind)
{
    return std::string(kind) + "_desc";
}

std::string TranslatorKeysCollection::GetOnyraAbilityDescription(std::string_view kind)
{
    return std::string(kind) + "_desc";
}

std::string TranslatorKeysCollection::GetPetDescription_HowGet(std::string_view kind)
{
    return std::string(kind) + "_how_get";
}

} // namespace Game
