/*
 * Turns the player's state and the design data into the models the shop dialog shows, and works
 * out what an item costs now. CreateModel is the way in: it settles the tab kind, builds the tab
 * list, then takes the items from SuppliesItems or TabItems, which both build each entry with
 * FromInfo inside TryAdd. An entry that cannot be built is logged and dropped, while an unknown
 * tab or a tab configured twice stops the whole build. An item keeps its price as text, which
 * GetCurrentPrice parses on each call, so a new purchase count takes effect without a new model.
 */
#include "Game/UI/Dialogs/Shop/ShopModels.h"

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Shop/ProtoEntitiesExtensions.ShopItems.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& ShopLogger()
{
    // The static is set on the first call, so the logger is created once, when something is first
    // logged.
    static Logger& logger = Logger::Create("ShopDialog");
    return logger;
}

} // namespace

namespace ShopItemTypes {

Model::Model(ShopItemEntityType entityType, std::string entityKind, std::optional<PBaseCardType> baseCardType,
             std::string kind, std::string icon, std::string name, std::string subtitle, std::string description,
             bool isCountAsFactor, float count, std::string price, PShopTabType tabKind, std::string parentEntityKind)
    : EntityType(entityType), EntityKind(std::move(entityKind)), BaseCardType(baseCardType), Kind(std::move(kind)),
      Icon(std::move(icon)), Name(std::move(name)), Subtitle(std::move(subtitle)), Description(std::move(description)),
      IsCountAsFactor(isCountAsFactor), Count(count), Price(std::move(price)), TabKind(tabKind),
      ParentEntityKind(std::move(parentEntityKind))
{
    // The checks read the members because the parameters have been moved from by now; testing
    // `kind` here could reject a valid item.
    if (Kind.empty()) throw ArgumentNullException("kind");
    if (Price.empty()) throw ArgumentNullException("price");
}

int Model::CountValue(const User& user) const
{
    return user.Get_ShopItem_CountValue(IsCountAsFactor, Count, Kind);
}

float Model::CountFactor(const User& user) const
{
    return user.Get_ShopItem_CountFactor(IsCountAsFactor, Count, Kind);
}

} // namespace ShopItemTypes

Price GetCurrentPrice(const ShopItemTypes::Model& item, const User& user)
{
    // Purchases are counted per kind, so two entries with the same kind move through their price
    // steps together.
    const std::vector<Price> prices = ProtoEntitiesExtensions::ParsePriceString(item.Kind, item.Price, true);
    return ProtoEntitiesExtensions::GetProgressiveValue(prices, user.GetConsumablePurchasesCount(item.Kind));
}

std::optional<PResource> ToPResource(const Price& price)
{
    switch (price.PriceType) {
    case PriceType::Coins:
        return ProtoEntitiesExtensions::CreateGold(price.Count);
    case PriceType::Crystals:
        return ProtoEntitiesExtensions::CreateCrystal(price.Count);
    case PriceType::PetFragments:
        return ProtoEntitiesExtensions::CreatePetFragment(price.Count);
    // Every type without a case above ends here, so a new type that the game charges itself needs
    // its own case. Callers have to handle the empty result before charging anything.
    default:
        ShopLogger().LogError(fmt::format("ToPResource: bad {0}={1}, {2}={3}", "PriceType", ToString(price.PriceType),
                                          "Count", price.Count));
        return std::nullopt;
    }
}

namespace ShopDialogTypes {

Model::Model(TimeRP newSuppliesTime, TimeRP newDailyChestTime,
             std::vector<std::shared_ptr<Widgets::ShopTab::Model>> tabs, std::string currentTabKind,
             std::vector<ShopItemTypes::Model> currentTabItems)
    : NewSuppliesTime(newSuppliesTime), NewDailyChestTime(newDailyChestTime), Tabs(std::move(tabs)),
      CurrentTabKind(std::move(currentTabKind)), CurrentTabItems(std::move(currentTabItems))
{
    // The model stores these two pointers without owning what they point to.
    if (!NewSuppliesTime) throw ArgumentNullException("newSuppliesTime");
    if (!NewDailyChestTime) throw ArgumentNullException("newDailyChestTime");
    if (CurrentTabKind.empty()) throw ArgumentNullException("currentTabKind");
}

std::string GetTabSettingsIcon(const std::vector<TabSettings>& settings, const std::string& tab)
{
    const TabSettings* found = nullptr;
    for (const TabSettings& each : settings) {
        // The scan goes on after a match, because that is how a second entry is noticed. Only the
        // requested tab is checked: with entries a, b, b, asking for a succeeds and asking for b
        // throws.
        if (each.tab != tab) continue;
        if (found) throw ArgumentException("the shop's tab settings name the tab '" + tab + "' twice");
        found = &each;
    }
    return found ? found->icon : std::string();
}

std::string TabKind(PShopTabType type)
{
    return ProtoEntitiesExtensions::StringValue(type);
}

PShopTabType TabType(const std::string& kind)
{
    try {
        return ProtoEntitiesExtensions::PShopTabTypeFromString(kind);
    } catch (const std::exception&) {
        // Replaces whatever the parser threw, so callers have one exception type to handle and the
        // message names the kind.
        throw ArgumentException("unknown shop tab kind '" + kind + "'");
    }
}

namespace {

// A given subtitle or description wins even when it is empty; only nullopt falls back to the text
// from `info`. Missing optional fields of `info` become empty strings.
ShopItemTypes::Model FromInfo(const ProtoEntitiesExtensions::ShopItemInfo& info, std::string kind,
                              std::optional<std::string> subtitle, std::optional<std::string> description,
                              bool isCountAsFactor, float count, std::string price, PShopTabType tab)
{
    return ShopItemTypes::Model(info.EntityType, info.EntityKind.value_or(""), info.BaseCardType, std::move(kind),
                                info.Icon.value_or(""), info.Name,
                                subtitle ? std::move(*subtitle) : info.Subtitle.value_or(""),
                                description ? std::move(*description) : info.Description.value_or(""), isCountAsFactor,
                                count, std::move(price), tab, info.ParentEntityKind.value_or(""));
}

// One item, or none with an error naming the kind when the shop cannot describe it.
template <class Make>
void TryAdd(std::vector<ShopItemTypes::Model>& items, const std::string& kind, Make make)
{
    try {
        // make() finishes before push_back starts, so an entry that throws leaves the list as it
        // was and the next ones are still added.
        items.push_back(make());
    } catch (const std::exception& e) {
        ShopLogger().LogError(fmt::format("the shop item '{0}' is left out: {1}", kind, e.what()));
    }
}

std::vector<ShopItemTypes::Model> SuppliesItems(const User& user)
{
    std::vector<ShopItemTypes::Model> items;
    // No chest and a taken chest are treated alike: the list then starts with the supplies.
    if (const PDailyChest* chest = user.DailyChest(); chest && !chest->istaken()) {
        const std::string& kind = ProtoEntitiesExtensions::Kind(*chest);
        // The lambda captures locals by reference, which works because TryAdd calls it before
        // returning; it must not be stored for later.
        TryAdd(items, kind, [&] {
            auto info = ProtoEntitiesExtensions::GetInfoForShopItem(kind, false, 1.0f, PShopTabType_Supplies);
            // The empty description is passed on purpose as a value, so the chest shows none even
            // if `info` has one. The price must be non-empty text, or the model's constructor
            // would throw and the chest would be dropped.
            return FromInfo(info, kind, Translator::Singleton().Translate("daily_chest"), std::string(), false, 1.0f,
                            "free", PShopTabType_Supplies);
        });
    }
    for (const PSupply& supply : user.ReadyToBuySupplies())
        TryAdd(items, supply.kind(), [&] {
            const auto count = static_cast<float>(supply.count());
            auto info = ProtoEntitiesExtensions::GetInfoForShopItem(supply.kind(), false, count, PShopTabType_Supplies);
            return FromInfo(info, supply.kind(), std::nullopt, std::nullopt, false, count, supply.price(),
                            PShopTabType_Supplies);
        });
    return items;
}

std::vector<ShopItemTypes::Model> TabItems(const std::string& tabKind, PShopTabType tab, const User& user,
                                           const GameDictionary& dictionary)
{
    std::vector<ShopItemTypes::Model> items;
    for (const PShopItemInfo* row : dictionary.GetShopItemInfoItems(tabKind, user.Level())) {
        // Owned pets are skipped before TryAdd, so leaving them out logs no error.
        if (tab == PShopTabType_Pets && user.HasPet(row->kind())) continue;
        TryAdd(items, row->kind(), [&] {
            auto info = ProtoEntitiesExtensions::GetInfoForShopItem(*row);
            return FromInfo(info, row->kind(), std::nullopt, std::nullopt, row->iscountasfactor(), row->count(),
                            row->price(), tab);
        });
    }
    return items;
}

} // namespace

Model CreateModel(const std::string& currentTabKind, const User& user, const GameDictionary& dictionary,
                  const std::vector<TabSettings>& tabSettings)
{
    // Comes first so that an unknown kind throws before any tab or item is built.
    const PShopTabType tab = TabType(currentTabKind);
    // Read in any letter case; the design rows name their tab by its kind.
    const std::string tabKind = TabKind(tab);
    std::vector<std::shared_ptr<Widgets::ShopTab::Model>> tabs;
    // The comparison is exact, so it needs the normalised kind: "Containers" has become
    // "containers" by now and still marks its tab as current.
    for (const std::string& kind : dictionary.GetShopTabs())
        tabs.push_back(
            std::make_shared<Widgets::ShopTab::Model>(kind, kind == tabKind, GetTabSettingsIcon(tabSettings, kind)));
    std::vector<ShopItemTypes::Model> items =
        tab == PShopTabType_Supplies ? SuppliesItems(user) : TabItems(tabKind, tab, user, dictionary);
    // Passes the addresses of the user's own properties, not their present values, so the model
    // must not outlive them. The normalised kind is stored, not the caller's spelling.
    return Model(&user.ShopSuppliesEndTimeRP(), &user.DailyChestEndTimeRP(), std::move(tabs), tabKind,
                 std::move(items));
}

} // namespace ShopDialogTypes

} // namespace Game::Dialogs
