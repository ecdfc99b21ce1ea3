#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"
#include "game_proto.common.pb.h"
#include "game_proto.shop.pb.h"

namespace Game {
class User;
class GameDictionary;
} // namespace Game

namespace Game::Dialogs {

namespace ShopItemTypes {

using EntityType = ShopItemEntityType;

// One entry of the shop list as the item view shows it.
class Model {
public:
    // An empty kind or price is an ArgumentNullException naming "kind" or "price".
    Model(ShopItemEntityType entityType, std::string entityKind, std::optional<PBaseCardType> baseCardType,
          std::string kind, std::string icon, std::string name, std::string subtitle, std::string description,
          bool isCountAsFactor, float count, std::string price, PShopTabType tabKind, std::string parentEntityKind);

    ShopItemEntityType EntityType;
    std::string EntityKind;
    std::optional<PBaseCardType> BaseCardType;
    std::string Kind;
    std::string Icon;
    std::string Name;
    std::string Subtitle;
    std::string Description;
    bool IsCountAsFactor;
    float Count;
    std::string Price;
    PShopTabType TabKind;
    std::string ParentEntityKind;

    // The count as a whole number and as a factor, by the player's rules.
    int CountValue(const User& user) const;
    float CountFactor(const User& user) const;
    bool IsCurrency() const { return TabKind == PShopTabType_Credits || TabKind == PShopTabType_Crystals; }
};

} // namespace ShopItemTypes

// The price an item costs now: the step of its price text at the player's purchase count of its kind, the
// last step for every purchase past the list. An unreadable text is the parser's error.
Price GetCurrentPrice(const ShopItemTypes::Model& item, const User& user);

// A price as the resource the player spends; none (with an error logged) for a price the game does not charge
// itself (free, or paid in real money).
std::optional<PResource> ToPResource(const Price& price);

namespace ShopDialogTypes {

using TimeRP = const Engine::IReadOnlyReactiveProperty<double>*;

// The shop of one refresh, built anew each time.
class Model {
public:
    // A null time is an ArgumentNullException naming the field.
    Model(TimeRP newSuppliesTime, TimeRP newDailyChestTime, std::vector<std::shared_ptr<Widgets::ShopTab::Model>> tabs,
          std::string currentTabKind, std::vector<ShopItemTypes::Model> currentTabItems);

    TimeRP NewSuppliesTime;
    TimeRP NewDailyChestTime;
    std::vector<std::shared_ptr<Widgets::ShopTab::Model>> Tabs;
    std::string CurrentTabKind;
    std::vector<ShopItemTypes::Model> CurrentTabItems;
};

// The icon of each tab, as the dialog is set up with.
struct TabSettings {
    std::string tab;
    std::string icon;
};

// The tab icon of the settings; "" when none names the tab. A tab named twice is an ArgumentException naming it.
std::string GetTabSettingsIcon(const std::vector<TabSettings>& settings, const std::string& tab);

// The tab kind of a tab type ("containers") and back (any letter case); a kind that names no tab is an
// ArgumentException naming it.
std::string TabKind(PShopTabType type);
PShopTabType TabType(const std::string& kind);

// The shop on `currentTabKind` for the player: the tabs of the design data; on Supplies the untaken daily chest
// first, then the supplies not bought in their order; on any other tab the design rows the player's level
// admits, on Pets without the kinds the player owns. An item the shop cannot describe is left out with an
// error naming its kind; an unknown tab kind fails before anything is built.
Model CreateModel(const std::string& currentTabKind, const User& user, const GameDictionary& dictionary,
                  const std::vector<TabSettings>& tabSettings);

} // namespace ShopDialogTypes

} // namespace Game::Dialogs
