/*
 * Builds what the shop shows for an item (icon, name, subtitle and description) out of its kind,
 * tab, count and factor flag. The overload for a design-data row unpacks the row and passes it to
 * the overload for a tab, whose switch picks a helper for the tab; a booster on Supplies goes
 * through the same switch again as Containers. The helpers read the current player, the held
 * dictionary and the translator at the time of the call and store nothing, so a result does not
 * follow later changes of the player or the language. A missing player, dictionary or owned pet
 * throws, while an unexpected kind or tab is logged and still gives something to show.
 */
#include "Game/UI/Shop/ProtoEntitiesExtensions.ShopItems.h"

#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/UIBase/BoosterCards/BoosterCardToViewModelMapper.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

std::string Translate(std::string_view key, const Translator::Parameters& parameters = {})
{
    return Translator::Singleton().Translate(key, parameters);
}

// Turns a missing player model into an exception, so callers can use the reference without a
// check. It is fetched on every call and not held between calls.
Game::User& CurrentUser()
{
    Game::User* user = UserHolder::User();
    if (user == nullptr) throw InvalidOperationException("GetInfoForShopItem: there is no player model");
    return *user;
}

// The same guard as CurrentUser, for the design data.
const Game::GameDictionary& CurrentDictionary()
{
    const Game::GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (dictionary == nullptr) throw InvalidOperationException("GetInfoForShopItem: there is no game dictionary");
    return *dictionary;
}

// A view "chest" gives the sprite name "chest.shop.ui".
std::string ShopIcon(std::string_view view)
{
    return std::string(view) + ".shop.ui";
}

// A factor shown as a whole percentage: the product in single precision, cut toward zero.
int Percent(float factor)
{
    // Keeping the product in a float decides the result near whole numbers: 0.29f is slightly
    // below 0.29, yet its product rounds to 29.0f and shows 29, where double precision would be
    // cut to 28.
    const float percent = factor * 100.0f;
    // Converting NaN or a value outside int's range is undefined behaviour, so these cases are
    // settled before the cast. The upper bound is 2^31, one past the largest int, because a float
    // cannot hold the largest int itself.
    if (std::isnan(percent)) return 0;
    if (percent >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (percent <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(percent);
}

ShopItemInfo Placeholder(std::string_view kind)
{
    return {ShopItemEntityType::Unset, std::nullopt, std::nullopt, std::nullopt,
            fmt::format("?{}", kind),  std::nullopt, std::nullopt};
}

// Parses the kind into a pet and a slot number, requires the current player to own that pet, then
// lets the slot number choose the card type. Failed lookups throw with the whole kind in the
// message, so the faulty entry can be found.
ShopItemInfo PetCardSupply(std::string_view kind)
{
    std::string petKind;
    std::int32_t slotId = 0;
    ParsePetCardStringForSupplies(kind, petKind, slotId);
    const auto pet = CurrentUser().GetPet(petKind);
    if (!pet)
        throw KeyNotFoundException("GetInfoForShopItem: the player has no pet '" + petKind + "', kind='" +
                                   std::string(kind) + "'");
    // An id beyond the seven slots names no card type: an odd kind, shown as the placeholder.
    const bool isSlotId = slotId >= 0 && slotId < PetSlotUtils::SlotsCount;
    // Only ids from 0 to SlotsCount - 1 reach the slot table. Unset matches neither branch below,
    // so an odd id ends at the warning and the placeholder.
    const PBaseCardType cardType = isSlotId ? PetSlotUtils::GetCardTypeBySlotId(slotId) : PBaseCardType_Unset;
    // The stars card belongs to the pet as a whole: its entity kind is the pet's kind, and no slot
    // is looked up.
    if (cardType == PBaseCardType_Star) {
        return {ShopItemEntityType::Pet,      petKind,
                PBaseCardType_Star,           GlobalUIConstants::GetCharacterAvatarName_Normal(petKind),
                Translate(petKind),           Translate("star_card"),
                Get_UsedByGuard_Desc(petKind)};
    }
    if (cardType == PBaseCardType_Ability || cardType == PBaseCardType_Passive) {
        const auto slot = pet->GetSlot(slotId);
        if (!slot)
            throw KeyNotFoundException("GetInfoForShopItem: the pet '" + petKind + "' has no slot " +
                                       std::to_string(slotId) + ", kind='" + std::string(kind) + "'");
        const bool passive = cardType == PBaseCardType_Passive;
        // Here the entity kind is that of the slot's ability or passive, so the pet's kind goes
        // along as an extra last value; the stars card has no need of it.
        return {ShopItemEntityType::Pet,
                slot->Kind(),
                cardType,
                GlobalUIConstants::GetAbilityIconName(petKind, slot->Kind(), !passive),
                BoosterCardToViewModelMapper::GetName(cardType, slot->Kind(), std::nullopt),
                Translate(passive ? "passive_card" : "ability_card"),
                Get_UsedByGuard_Desc(petKind),
                petKind};
    }
    ExtensionsLogger().LogWarning(fmt::format("Unexpected cardType={0}, kind='{1}'", EnumName(cardType), kind));
    return Placeholder(kind);
}

ShopItemInfo OnyraCardSupply(std::string_view kind)
{
    // The parsed card kind, not the whole supply kind, is the key for both the icon and the name.
    const std::string cardKind = ParseOnyraCardStringForSupplies(kind);
    return {ShopItemEntityType::Onyra, cardKind,
            PBaseCardType_OnyraCard,   GlobalUIConstants::GetSkillIconName(cardKind),
            Translate(cardKind),       Translate("onyra_card"),
            Translate("used_by_hero")};
}

ShopItemInfo Container(std::string_view kind)
{
    const PBoosterInfo* info = CurrentDictionary().GetBoosterInfo(kind, false);
    // Everything shown hangs on the view: "chest" gives the icon "chest.shop.ui", the name key
    // "chest" and the description key "chest_desc". Boosters that share a view therefore look the
    // same.
    const std::string view = GetView(*info);
    return {ShopItemEntityType::Booster, std::string(kind), std::nullopt, ShopIcon(view), Translate(view), std::nullopt,
            Translate(view + "_desc")};
}

// The row supplies only the icon. The amount in the name is the caller's count, formatted and put
// in place of "__COUNT__".
ShopItemInfo Currency(std::string_view kind, float count, std::string_view nameKey)
{
    const PShopItemInfo& row = CurrentDictionary().GetShopItemInfoItem(kind);
    return {ShopItemEntityType::Item,
            std::string(kind),
            std::nullopt,
            ShopIcon(row.view()),
            Translate(nameKey, {{"__COUNT__", NumberText::Format(count)}}),
            std::nullopt,
            std::nullopt};
}

// The count and the flag are the caller's: the shop passes those of the kind's row.
ShopItemInfo Consumable(std::string_view kind, bool isCountAsFactor, float count)
{
    const PShopItemInfo& row = CurrentDictionary().GetShopItemInfoItem(kind);
    const std::string kindText(kind);
    std::string name;
    std::optional<std::string> description;
    if (IsShopBoosterChargesKind(kind)) {
        const int countValue = CurrentUser().Get_ShopItem_CountValue(isCountAsFactor, count, kindText);
        name = fmt::format("{0} ({1})", Translate(kind), countValue);
        description = Translate("booster_charges_desc");
    } else if (IsShopElixirKind(kind) || IsShopEnergyKind(kind)) {
        const bool elixir = IsShopElixirKind(kind);
        const Game::User& user = CurrentUser();
        // The name shows the factor and the description the amount: a factor of 0.5 gives "+50%"
        // in the name, while "__COUNT__" becomes deltaCount. The call fills all three counts, but
        // only that one is shown.
        const float factor = user.Get_ShopItem_CountFactor(isCountAsFactor, count, kindText);
        int currentCount = 0;
        int deltaCount = 0;
        int totalCount = 0;
        user.Get_ShopItem_Info(elixir ? PBottleType_Elixir : PBottleType_EnergyCrystal, factor, currentCount,
                               deltaCount, totalCount);
        name = fmt::format("{0} +{1}%", Translate(kind), Percent(factor));
        description =
            Translate(elixir ? "shop_elixir_desc" : "shop_energy_desc", {{"__COUNT__", std::to_string(deltaCount)}});
    } else {
        // Other consumables get no description; it stays empty in the result.
        name = Translate(kind);
    }
    return {ShopItemEntityType::Item, kindText,     std::nullopt,          ShopIcon(row.view()),
            std::move(name),          std::nullopt, std::move(description)};
}

} // namespace

ShopItemInfo GetInfoForShopItem(const ::PShopItemInfo& pShopItemInfo)
{
    return GetInfoForShopItem(pShopItemInfo.kind(), pShopItemInfo.iscountasfactor(), pShopItemInfo.count(),
                              PShopTabTypeFromString(pShopItemInfo.tab()));
}

ShopItemInfo GetInfoForShopItem(std::string_view kind, bool isCountAsFactor, float count, PShopTabType tab)
{
    // The kind is the key of the lookups on every tab, so an empty one is refused before the tab
    // is considered.
    if (kind.empty()) throw ArgumentNullException("kind");
    switch (tab) {
    case PShopTabType_Supplies:
        // Goes one level deep at most, since the Containers case does not call back.
        if (IsBoosterKind(kind)) return GetInfoForShopItem(kind, isCountAsFactor, count, PShopTabType_Containers);
        if (IsPetCardSupplyKind(kind)) return PetCardSupply(kind);
        if (IsOnyraCardSupplyKind(kind)) return OnyraCardSupply(kind);
        ExtensionsLogger().LogWarning("Unexpected kind='" + std::string(kind) + "'");
        return Placeholder(kind);
    case PShopTabType_Containers:
        return Container(kind);
    case PShopTabType_Credits:
        return Currency(kind, count, "count_credits");
    case PShopTabType_Crystals:
        return Currency(kind, count, "count_crystals");
    case PShopTabType_Consumables:
        return Consumable(kind, isCountAsFactor, count);
    case PShopTabType_Pets:
        // Nothing here reads the player, so a pet can be shown whether or not it is owned. The
        // description is the same text for every pet.
        return {ShopItemEntityType::Pet,
                std::string(kind),
                std::nullopt,
                GlobalUIConstants::GetCharacterAvatarName_Normal(kind),
                Translate(kind),
                std::nullopt,
                Translate("shop_pets_tab_item_desc")};
    default:
        ExtensionsLogger().LogWarning(
            fmt::format("GetNameKey: Unexpected tab={0}, kind will be used, kind='{1}'", EnumName(tab), kind));
        return {ShopItemEntityType::Unset, std::nullopt, std::nullopt, std::nullopt,
                Translate(kind),           std::nullopt, std::nullopt};
    }
}

} // namespace Game::ProtoEntitiesExtensions
