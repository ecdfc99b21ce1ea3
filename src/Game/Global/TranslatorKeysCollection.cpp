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
