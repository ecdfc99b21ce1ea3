/*
 * Reads and writes the compact texts the shop works with, prices and supply kinds, and turns the
 * reference probabilities into a table for drawing cards. A price text becomes a list of Price
 * values, except that a store kind yields Currency without its amount being read. Supply kinds are
 * told apart by their prefix, and the Create and Parse functions of the card kinds must keep to
 * one format. The daily chest accessors give a chest the kind, level, price and count that shop
 * code can ask for.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"

#include <algorithm>

#include "Engine/Runtime/Application.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

std::string ToString(PriceType type)
{
    switch (type) {
    case PriceType::Unset:
        return "Unset";
    case PriceType::Coins:
        return "Coins";
    case PriceType::Crystals:
        return "Crystals";
    case PriceType::PetFragments:
        return "PetFragments";
    case PriceType::Currency:
        return "Currency";
    case PriceType::Free:
        return "Free";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Game

namespace Game::ProtoEntitiesExtensions {

namespace {

std::string Quoted(std::string_view name, std::string_view value)
{
    return std::string(name) + "='" + std::string(value) + "'";
}

} // namespace

const std::map<Game::PriceType, PResourceType>& PriceType_PResourceType_Dict()
{
    // Currency, Free and Unset have no resource to pay with and no entry, so a lookup must allow
    // for finding nothing. The table is built at the first call, and the returned reference stays
    // valid after it.
    static const std::map<Game::PriceType, PResourceType> table{
        {Game::PriceType::Coins, PResourceType_Gold},
        {Game::PriceType::Crystals, PResourceType_Crystal},
        {Game::PriceType::PetFragments, PResourceType_PetFragment},
    };
    return table;
}

std::vector<Price> ParsePriceString(std::string_view kind, std::string_view s, bool freeTypeIfCount0)
{
    // The word is tested before the kind, so a store kind priced "free" is Free and not Currency.
    if (s == "free") return {Price{Game::PriceType::Free, 0}};
    if (IsFullIAPKind(kind)) return {Price{Game::PriceType::Currency, 0}};

    std::vector<Price> prices;
    std::size_t start = 0;
    while (true) {
        const auto end = s.find(';', start);
        const std::string_view item = s.substr(start, end == std::string_view::npos ? s.npos : end - start);
        // Cuts the item after its last digit: "100G" gives the number "100" and "12PF" gives "12",
        // while an item without digits gives an empty number.
        const auto lastDigit = item.find_last_of(digitsArr);
        const std::string_view number = lastDigit == std::string_view::npos ? "" : item.substr(0, lastDigit + 1);
        // Only errors and the old-form record name the text, so it is put together only for them.
        const auto place = [&] { return Quoted("kind", kind) + ", " + Quoted("sItem", item) + ", " + Quoted("s", s); };
        std::int32_t count = 0;
        switch (NumberText::ReadInt32(number, count)) {
        case NumberText::Status::Ok:
            break;
        case NumberText::Status::Format:
            throw FormatException("bad count = '" + std::string(number) + "', " + place());
        case NumberText::Status::Overflow:
            throw OverflowException("bad count = '" + std::string(number) + "', " + place());
        }
        // A price is paid by the buyer: a negative one would pay the buyer instead.
        if (count < 0) throw FormatException("negative count = " + std::to_string(count) + ", " + place());

        // Only a starting value, which the endings below replace: with the flag set, "0" is Free
        // but "0G" is Coins with count 0. Without the flag a bare "0" stays Unset and is refused.
        auto type = count == 0 && freeTypeIfCount0 ? Game::PriceType::Free : Game::PriceType::Unset;
        if (item.ends_with("G")) type = Game::PriceType::Coins;
        if (item.ends_with("M")) {
            type = Game::PriceType::Coins;
            // The old ending is still accepted, with the count taken as it stands: "5M" logs an
            // error, becomes 5 Coins, and parsing goes on.
            ExtensionsLogger().LogError("has old substr 'M', " + place());
        }
        if (item.ends_with("C")) type = Game::PriceType::Crystals;
        if (item.ends_with("PF")) type = Game::PriceType::PetFragments;
        if (type == Game::PriceType::Unset)
            throw ArgumentException("bad kind = " + std::string(kind) + ", priceType=Unset, " + Quoted("sItem", item) +
                                    ", " + Quoted("s", s));
        prices.push_back({type, count});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (prices.empty()) throw ArgumentException("empty pricesList, s='" + std::string(s) + "'");
    return prices;
}

// Coins and Crystals are written in the form ParsePriceString reads, so 100 Coins become "100G"
// and come back as they were. Free drops its count, and types without a case, PetFragments among
// them, throw.
std::string CreatePriceString(Game::PriceType priceType, std::int32_t count)
{
    switch (priceType) {
    case Game::PriceType::Coins:
        return std::to_string(count) + "G";
    case Game::PriceType::Crystals:
        return std::to_string(count) + "C";
    case Game::PriceType::Currency:
        return std::to_string(count) + "$";
    case Game::PriceType::Free:
        return "free";
    default:
        throw ArgumentException("Unexpected priceType=" + ToString(priceType));
    }
}

bool IsFullIAPKind(std::string_view kind)
{
    // An application without an identifier sells nothing through a store.
    const std::string& identifier = Engine::Application::Identifier();
    // The size test comes before the index, which it keeps in range, and the dot keeps out longer
    // names: with identifier "app", "app.gems" matches, while "apps.gems" and "app" don't.
    return !identifier.empty() && kind.size() > identifier.size() && kind.starts_with(identifier) &&
           kind[identifier.size()] == '.';
}

bool IsShopElixirKind(std::string_view kind)
{
    return kind.starts_with(Shop_ElixirPrefix);
}

bool IsShopEnergyKind(std::string_view kind)
{
    return kind.starts_with(Shop_EnergyPrefix);
}

bool IsShopBoosterChargesKind(std::string_view kind)
{
    return kind.starts_with(Shop_BoosterChargesPrefix);
}

bool IsShopConsumableKind(std::string_view kind)
{
    return IsShopElixirKind(kind) || IsShopEnergyKind(kind) || IsShopBoosterChargesKind(kind);
}

bool IsPetCardSupplyKind(std::string_view kind)
{
    return kind.starts_with(PetCardPrefix);
}

bool IsOnyraCardSupplyKind(std::string_view kind)
{
    return kind.starts_with(OnyraCardPrefix);
}

// petKind must not contain ColonChar: ParsePetCardStringForSupplies would then count more than two
// parts and refuse the text.
std::string CreatePetCardStringForSupplies(std::string_view petKind, std::int32_t petSlot)
{
    return std::string(PetCardPrefix) + std::string(petKind) + ColonChar + std::to_string(petSlot);
}

void ParsePetCardStringForSupplies(std::string_view str, std::string& petKind, std::int32_t& petSlot)
{
    if (!IsPetCardSupplyKind(str)) throw ArgumentException("Invalid str='" + std::string(str) + "'");
    const std::string_view rest = str.substr(PetCardPrefix.size());
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = rest.find(ColonChar, start);
        parts.push_back(rest.substr(start, end == std::string_view::npos ? rest.npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 2) {
        std::string joined;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) joined += ',';
            joined += parts[i];
        }
        throw ArgumentException("Invalid str='" + std::string(str) + "', sarr.Length=" + std::to_string(parts.size()) +
                                ", sarr=[" + joined + "]");
    }
    // Parsed before either output is written, so if the slot can't be read and this throws,
    // petKind and petSlot stay as they were.
    const std::int32_t slot = NumberText::ParseInt32(parts[1]);
    petKind = std::string(parts[0]);
    petSlot = slot;
}

std::string CreateOnyraCardStringForSupplies(std::string_view cardKind)
{
    return std::string(OnyraCardPrefix) + std::string(cardKind);
}

std::string ParseOnyraCardStringForSupplies(std::string_view str)
{
    if (!IsOnyraCardSupplyKind(str)) throw ArgumentException("Invalid str='" + std::string(str) + "'");
    return std::string(str.substr(OnyraCardPrefix.size()));
}

::PSupply PSupply(std::string kind, std::int32_t count, std::string price, bool isPurchased)
{
    ::PSupply supply;
    supply.set_kind(std::move(kind));
    supply.set_count(count);
    supply.set_price(std::move(price));
    supply.set_ispurchased(isPurchased);
    return supply;
}

std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const ::PReferencesInfo& referencesInfo,
                                                                const std::vector<PBaseCardType>& types, bool canUnlock)
{
    std::vector<CardGenerationInfoItem> items;
    float total = 0;
    const auto add = [&](PBaseCardType type, float probability, std::int32_t price) {
        // The order of outcomes is that of the add calls below, not that of types, and a type
        // listed twice counts once.
        if (std::find(types.begin(), types.end(), type) == types.end()) return;
        total += probability;
        items.emplace_back(type, false, total, price);
    };
    add(PBaseCardType_Ability, referencesInfo.probabilitycard(), referencesInfo.abilitycardprice());
    add(PBaseCardType_Passive, referencesInfo.probpassivecard(), referencesInfo.passivecardprice());
    add(PBaseCardType_Star, referencesInfo.probstarcard(), referencesInfo.starcardprice());
    add(PBaseCardType_OnyraCard, referencesInfo.probonyracard(), referencesInfo.onyracardprice());
    if (canUnlock) {
        total += referencesInfo.probunlockcard();
        items.emplace_back(std::nullopt, true, total, std::nullopt);
    }
    const float rest = 1 - total;
    if (rest > 0 && !items.empty()) {
        const auto n = static_cast<float>(items.size());
        // Item i gets i + 1 shares because the values are running totals: each must also carry the
        // shares of the outcomes before it.
        for (std::size_t i = 0; i < items.size(); ++i) items[i].AddProbability(rest / n * static_cast<float>(i + 1));
        // Single-precision sums can stop a hair below 1, and a draw of 1 would then find no outcome.
        items.back().Probability = 1.0f;
    }
    return items;
}

std::vector<CardGenerationInfoItem> CalcCardGenerationInfoItems(const ::PReferencesInfo& referencesInfo,
                                                                const google::protobuf::RepeatedField<int>& types,
                                                                bool canUnlock)
{
    std::vector<PBaseCardType> list;
    list.reserve(static_cast<std::size_t>(types.size()));
    // Protobuf keeps repeated enums as int, hence the cast; a number that is none of the four card
    // types added above matches no outcome.
    for (const int type : types) list.push_back(static_cast<PBaseCardType>(type));
    return CalcCardGenerationInfoItems(referencesInfo, list, canUnlock);
}

const std::string& Kind(const ::PDailyChest& dailyChest)
{
    // The reference points into the message, so it must not outlive dailyChest or a change to it.
    // With no info set, protobuf supplies its default instance instead of failing.
    return dailyChest.info().kind();
}

std::int32_t Level(const ::PDailyChest& dailyChest)
{
    return dailyChest.info().level();
}

std::string PriceStr(const ::PDailyChest&)
{
    // ParsePriceString reads this word as Free with count 0, so a chest's price can go through the
    // same code as a supply's.
    return "free";
}

std::int32_t Count(const ::PDailyChest&)
{
    return 1;
}

} // namespace Game::ProtoEntitiesExtensions
