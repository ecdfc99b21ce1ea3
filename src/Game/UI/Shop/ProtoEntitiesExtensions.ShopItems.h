#pragma once

#include <string_view>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "game_proto.shop.pb.h"

// The display of shop items: the members of ProtoEntitiesExtensions that read the player model, the held
// design data, the translation tables and the UI's sprite and card names together.
namespace Game::ProtoEntitiesExtensions {

// The item of a design-data row: its kind, count-as-factor flag and count on the tab its Tab names (a tab
// name that names no tab is an ArgumentException of the tab reader).
ShopItemInfo GetInfoForShopItem(const ::PShopItemInfo& pShopItemInfo);

// The icon, name, subtitle and description of a kind on a tab, read from the current player and design
// data and translated by the current translator:
//  - Supplies: a booster as on Containers; a pet card ("card:pet:<pet>:<slot>") of a pet the player owns,
//    its stars card or the ability or passive card of the slot; a special card ("card:onyra:<card>");
//  - Containers: the booster of the kind, by the view of its booster row;
//  - Credits, Crystals: the row's icon and "count_credits" or "count_crystals" with "__COUNT__" = count;
//  - Consumables: the row's icon; booster charges with the player's count value of (isCountAsFactor,
//    count), elixir and energy with the player's factor of them and the bottle amount it adds, any other
//    kind by its translation;
//  - Pets: the pet's avatar and name.
// An empty kind is an ArgumentNullException of "kind". A Containers kind without a booster row, a Credits,
// Crystals or Consumables kind without a shop row, a pet card of a pet the player does not own (or without
// that slot) and a supply kind that does not parse fail. Any other odd input is logged as a warning and gives
// the placeholder (no entity, no icon, "?" + kind), or on an unknown tab the translated kind. Without a
// player model or design data where one is read, an InvalidOperationException.
ShopItemInfo GetInfoForShopItem(std::string_view kind, bool isCountAsFactor, float count, PShopTabType tab);

} // namespace Game::ProtoEntitiesExtensions
