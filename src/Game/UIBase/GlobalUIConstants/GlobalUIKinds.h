/*
 * Compile-time names for the kinds that UI code refers to directly, so that a misspelt kind fails
 * to compile instead of missing a lookup at run time. Being inline constexpr, they can be included
 * from many sources without duplicate definitions.
 */
#pragma once

#include <string_view>

// The booster and card kinds that UI code names itself (the rest come from the design data).
namespace Game::GlobalUIConstants {

inline constexpr std::string_view BoosterCubeGoldKind = "br_cube_gold";
inline constexpr std::string_view BoosterIcosaedrGoldKind = "br_icosaedr_gold";
inline constexpr std::string_view BoosterTetraedrGoldKind = "br_tetraedr_gold";
// Second names for the same three texts, defined through the constants above so that the two
// spellings cannot drift apart.
inline constexpr std::string_view br_cube_gold = BoosterCubeGoldKind;
inline constexpr std::string_view br_icosaedr_gold = BoosterIcosaedrGoldKind;
inline constexpr std::string_view br_tetraedr_gold = BoosterTetraedrGoldKind;

// Here the constant's name and its text are the same.
inline constexpr std::string_view cb_fake_1 = "cb_fake_1";
inline constexpr std::string_view cb_fake_2 = "cb_fake_2";
inline constexpr std::string_view cb_fake_3 = "cb_fake_3";
inline constexpr std::string_view cb_fake_4 = "cb_fake_4";
inline constexpr std::string_view cb_fake_5 = "cb_fake_5";
inline constexpr std::string_view cb_fake_6 = "cb_fake_6";

inline constexpr std::string_view cards_gold = "cards_gold";
inline constexpr std::string_view cards_call = "cards_call";
inline constexpr std::string_view cards_any_pet_any_card = "cards_any_pet_any_card";

} // namespace Game::GlobalUIConstants
