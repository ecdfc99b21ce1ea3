/*
 * Builds a translation key from the card type and kind, has the Translator singleton turn it into
 * text and appends the count if one was given. An unexpected type is logged but still yields a
 * name.
 */
#include "Game/UIBase/BoosterCards/BoosterCardToViewModelMapper.h"

#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Protocol/MessageNames.h"
#include "Game/Utils/Logger.h"

namespace Game::BoosterCardToViewModelMapper {

namespace {

std::string GetCountPostfix(int count)
{
    // Only 1 is left out: 3 gives " x3", and 0 still gives " x0".
    return count == 1 ? std::string() : fmt::format(" x{0}", count);
}

// The card type's name ("Unset"), or its number when the schema has no name for it.
std::string CardTypeText(PBaseCardType cardType)
{
    const auto* value = PBaseCardType_descriptor()->FindValueByNumber(static_cast<int>(cardType));
    // The descriptor returns null for a number the schema lacks, hence the fallback to digits.
    return value ? Protocol::EnumValueShortName(*value) : std::to_string(static_cast<int>(cardType));
}

} // namespace

const Logger& logger()
{
    static const Logger& instance = Logger::Create("BoosterCardToViewModelMapper");
    return instance;
}

std::string GetName(PBaseCardType cardType, std::string_view kind, std::optional<int> count)
{
    std::string key;
    switch (cardType) {
    case PBaseCardType_Star:
    case PBaseCardType_OnyraCard:
        key = std::string(kind);
        break;
    case PBaseCardType_Ability:
        key = "ab_" + std::string(kind);
        break;
    case PBaseCardType_Passive:
        key = "passive_" + std::string(kind);
        break;
    default:
        logger().LogError(fmt::format("GetName: unexpected {0}={1}", "cardType", CardTypeText(cardType)));
        key = std::string(kind);
        break;
    }
    std::string name = Translator::Singleton().Translate(key, {}, true);
    // No count and a count of 1 both leave the translated name bare.
    if (count) name += GetCountPostfix(*count);
    return name;
}

} // namespace Game::BoosterCardToViewModelMapper
