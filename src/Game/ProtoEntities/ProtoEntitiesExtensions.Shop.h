#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "Game/Utils/Exceptions.h"
#include "game_proto.pb.h"

namespace Game {

// What one step of a shop price is paid in. Currency is real money: the store charges it, never the game.
enum class PriceType { Unset = 0, Coins = 1, Crystals = 2, PetFragments = 3, Currency = 4, Free = 5 };

// "Coins", "Free", ...; the number for a value without a name.
std::string ToString(PriceType type);

// One step of a shop price: what the n-th purchase of an item costs.
struct Price {
    Game::PriceType PriceType = Game::PriceType::Unset;
    std::int32_t Count = 0;

    bool operator==(const Price&) const = default;
};

// What a shop item stands for; the shop item view names it ShopItem::EntityType.
enum class ShopItemEntityType { Unset = 0, Item = 1, Booster = 2, Pet = 3, Onyra = 4 };

} // namespace Game

// The shop's rules that the shop dialog and the local server share: price strings and their steps, the kinds
// a shop sells, the odds of the supply cards and the display record of a shop item.
namespace Game::ProtoEntitiesExtensions {

// The characters that end the number of a price item.
inline constexpr std::string_view digitsArr = "0123456789";

// Price types to the resource a purchase spends: Coins gold, Crystals crystals, PetFragments pet fragments.
const std::map<Game::PriceType, PResourceType>& PriceType_PResourceType_Dict();

// The display of one shop item.
struct ShopItemInfo {
    ShopItemInfo(ShopItemEntityType entityType, std::optional<std::string> entityKind,
                 std::optional<PBaseCardType> baseCardType, std::optional<std::string> icon, std::string name,
                 std::optional<std::string> subtitle, std::optional<std::string> description,
                 std::optional<std::string> parentEntityKind = std::nullopt)
        : EntityType(entityType), EntityKind(std::move(entityKind)), BaseCardType(baseCardType), Icon(std::move(icon)),
          Name(std::move(name)), Subtitle(std::move(subtitle)), Description(std::move(description)),
          ParentEntityKind(std::move(parentEntityKind))
    {
    }

    ShopItemEntityType EntityType;
    std::optional<std::string> EntityKind;
    std::optional<PBaseCardType> BaseCardType;
    std::optional<std::string> Icon;
    std::string Name;
    std::optional<std::string> Subtitle;
    std::optional<std::string> Description;
    // For an ability or passive card, the pet that owns the slot.
    std::optional<std::string> ParentEntityKind;
};

// One outcome of a supply card draw, with the probability of it and of every outcome before it.
class CardGenerationInfoItem {
public:
    CardGenerationInfoItem(std::optional<PBaseCardType> cardType, bool isUnlock, float probability,
                           std::optional<std::int32_t> cardPrice)
        : CardType(cardType), IsUnlock(isUnlock), Probability(probability), CardPrice(cardPrice)
    {
    }

    void AddProbability(float delta) { Probability += delta; }

    // None for the unlock outcome.
    std::optional<PBaseCardType> CardType;
    bool IsUnlock;
    float Probability;
    std::optional<std::int32_t> CardPrice;
};

// The steps of a price string: "free" (one Free step), one Currency step of count 0 for an item the store
// sells (IsFullIAPKind: the store knows its price), else items joined by ";", each a count (up to its last
// digit) and a suffix: "G" Coins, "C" Crystals, "PF" PetFragments, "M" Coins of the old form (logged as an
// error). A count of 0 with `freeTypeIfCount0` is Free unless a suffix says otherwise. `kind` names the item
// in the errors: an item without a number or with a negative one is a FormatException, one of no type an
// ArgumentException "bad kind = ...". Reading `kind` needs the engine runtime (the application identifier).
std::vector<Price> ParsePriceString(std::string_view kind, std::string_view s, bool freeTypeIfCount0);

// The element at `purchasesCount`, clamped to the first and the last; an empty list is an
// InvalidOperationException.
template <class TValue>
const TValue& GetProgressiveValue(const std::vector<TValue>& values, std::int64_t purchasesCount)
{
    if (values.empty()) throw InvalidOperationException("Sequence contains no elements");
    const auto last = static_cast<std::int64_t>(values.size()) - 1;
    const std::int64_t index = purchasesCount < 0 ? 0 : (purchasesCount > last ? last : purchasesCount);
    return values[static_cast<std::size_t>(index)];
}

// "150G", "20C", "5$", "free"; any other type is an ArgumentException "Unexpected priceType=...".
std::string CreatePriceString(Game::PriceType priceType, std::int32_t count);

// Kinds the shop sells.
bool IsFullIAPKind(std::string_view kind);
bool IsShopElixirKind(std::string_view kind);
bool IsShopEnergyKind(std::string_view kind);
bool IsShopBoosterChargesKind(std::string_view kind);
bool IsShopConsumableKind(std::string_view kind);
bool IsPetCardSupplyKind(std::string_view kind);
bool IsOnyraCardSupplyKind(std::string_view kind);

// "card:pet:" + pet kind + ":" + slot id.
std::string CreatePetCardStringForSupplies(std::string_view petKind, std::int32_t petSlot);
// The pet kind and slot of a pet supply kind: exactly two parts after the prefix. A text without the prefix
// is an ArgumentException "Invalid str='...'", another number of parts "Invalid str='...', sarr.Length=n,
// sarr=[...]", a slot that is no integer a FormatException; the outputs change only on success.
void ParsePetCardStringForSupplies(std::string_view str, std::string& petKind, std::int32_t& petSlot);
// "card:onyra:" + card kind.
std::string CreateOnyraCardStringForSupplies(std::string_view cardKind);
// The card kind after the prefix; a text without it is an ArgumentException "Invalid str='...'".
std::string ParseOnyraCardStringForSupplies(std::string_view str);

::PSupply PSupply(std::string kind, std::int32_t count, std::string price, bool isPurchased);

// The draw table of supply cards from the tuning values: for Ability, Passive, Star and OnyraCard, in that
// order and only those in `types`, an item with the running total of their probabilities and the card's
// price; then, with `canUnlock`, the unlock item. A total below 1 is spread over the items so that each one's
// own share grows by the same amount and the last ends at exactly 1; a total of 1 or more is kept.
std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const ::PReferencesInfo& referencesInfo,
                                                                const std::vector<PBaseCardType>& types,
                                                                bool canUnlock);
std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const ::PReferencesInfo& referencesInfo,
                                                                const google::protobuf::RepeatedField<int>& types,
                                                                bool canUnlock);

// The player's daily chest as a shop item: its kind and level, free, one of it.
const std::string& Kind(const ::PDailyChest& dailyChest);
std::int32_t Level(const ::PDailyChest& dailyChest);
std::string PriceStr(const ::PDailyChest& dailyChest);
std::int32_t Count(const ::PDailyChest& dailyChest);

} // namespace Game::ProtoEntitiesExtensions
