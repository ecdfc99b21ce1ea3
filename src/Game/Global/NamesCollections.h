/*
 * Keeps the names of abilities, characters, races and sprites as compile-time strings, and hands
 * each group back as a vector at run time. Every group is written once, as a macro list that takes
 * another macro as X, and its struct expands that list twice: into constants, then into the body
 * of DeclaredValues. The two cannot drift apart, because adding or removing an entry changes both.
 * The lists declare nothing until a struct expands them. They stay defined for files that include
 * this header, while the two macros passed as X are undefined at the end.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Game/Global/GenericNamesCollection.h"

// Each list names a collection's constants, in declaration order, as X(name, value).

#define HM_ACTIVE_ABILITY_KINDS(X)                                                                                     \
    X(bite, "bite")                                                                                                    \
    X(blinding, "blinding")                                                                                            \
    X(blood_smell, "blood_smell")                                                                                      \
    X(blow_paw, "blow_paw")                                                                                            \
    X(bomb, "bomb")                                                                                                    \
    X(bonus_hit, "bonus_hit")                                                                                          \
    X(bow_shot, "bow_shot")                                                                                            \
    X(dark_summon, "dark_summon")                                                                                      \
    X(darkness_power, "darkness_power")                                                                                \
    X(discharge, "discharge")                                                                                          \
    X(dissection, "dissection")                                                                                        \
    X(electro_shield, "electro_shield")                                                                                \
    X(essence, "essence")                                                                                              \
    X(fascination, "fascination")                                                                                      \
    X(fellow, "fellow")                                                                                                \
    X(fierce_vampire, "fierce_vampire")                                                                                \
    X(fire_blade, "fire_blade")                                                                                        \
    X(fire_kick, "fire_kick")                                                                                          \
    X(fire_purge, "fire_purge")                                                                                        \
    X(frost_strike, "frost_strike")                                                                                    \
    X(gallant, "gallant")                                                                                              \
    X(ghostly_claws, "ghostly_claws")                                                                                  \
    X(hail_arrows, "hail_arrows")                                                                                      \
    X(help, "help")                                                                                                    \
    X(hypno_toad, "hypno_toad")                                                                                        \
    X(icebergs, "icebergs")                                                                                            \
    X(immortality, "immortality")                                                                                      \
    X(impose_label, "impose_label")                                                                                    \
    X(impurity_ray, "impurity_ray")                                                                                    \
    X(invisible, "invisible")                                                                                          \
    X(jackhammer, "jackhammer")                                                                                        \
    X(love_shots, "love_shots")                                                                                        \
    X(mental_ray, "mental_ray")                                                                                        \
    X(meteor, "meteor")                                                                                                \
    X(mind_control, "mind_control")                                                                                    \
    X(power_punch, "power_punch")                                                                                      \
    X(quake, "quake")                                                                                                  \
    X(rage, "rage")                                                                                                    \
    X(raksha, "raksha")                                                                                                \
    X(recharge, "recharge")                                                                                            \
    X(regeneration, "regeneration")                                                                                    \
    X(revenge, "revenge")                                                                                              \
    X(rocket_shot, "rocket_shot")                                                                                      \
    X(saber_strike, "saber_strike")                                                                                    \
    X(shock, "shock")                                                                                                  \
    X(shot, "shot")                                                                                                    \
    X(snake_shot, "snake_shot")                                                                                        \
    X(snakes, "snakes")                                                                                                \
    X(sneaking_attack, "sneaking_attack")                                                                              \
    X(snow_block, "snow_block")                                                                                        \
    X(split, "split")                                                                                                  \
    X(squall, "squall")                                                                                                \
    X(stone_stun, "stone_stun")                                                                                        \
    X(suicide, "suicide")                                                                                              \
    X(take_protection, "take_protection")                                                                              \
    X(tank_mode, "tank_mode")                                                                                          \
    X(toxic_cleansing, "toxic_cleansing")                                                                              \
    X(tree_of_life, "tree_of_life")                                                                                    \
    X(true_appearance, "true_appearance")                                                                              \
    X(vampire_bite, "vampire_bite")                                                                                    \
    X(vortex, "vortex")

// A backslash ends each line but the last, which makes the list one logical line. It must be the
// final character of its line, and the last entry goes without it, or the line below would join
// the macro. A // comment after an entry would swallow the entries below it, because lines are
// joined before comments are removed. The entries run alphabetically and each constant is spelled
// like its value, but nothing here checks either habit: a mistyped value still compiles and is
// just a different string.
#define HM_PASSIVE_ABILITY_KINDS(X)                                                                                    \
    X(aoe_immunity, "aoe_immunity")                                                                                    \
    X(beast_rage, "beast_rage")                                                                                        \
    X(critical_chance, "critical_chance")                                                                              \
    X(critical_damage, "critical_damage")                                                                              \
    X(curse, "curse")                                                                                                  \
    X(dark_hate, "dark_hate")                                                                                          \
    X(diversion, "diversion")                                                                                          \
    X(flaming, "flaming")                                                                                              \
    X(four_hands, "four_hands")                                                                                        \
    X(gladiator, "gladiator")                                                                                          \
    X(independence, "independence")                                                                                    \
    X(initiative, "initiative")                                                                                        \
    X(magic_hate, "magic_hate")                                                                                        \
    X(mechanism, "mechanism")                                                                                          \
    X(melee_hate, "melee_hate")                                                                                        \
    X(nature_hate, "nature_hate")                                                                                      \
    X(range_hate, "range_hate")                                                                                        \
    X(reload, "reload")                                                                                                \
    X(ruthlessness, "ruthlessness")                                                                                    \
    X(science_hate, "science_hate")                                                                                    \
    X(thick_skin, "thick_skin")                                                                                        \
    X(titanium_armor, "titanium_armor")                                                                                \
    X(vengeance, "vengeance")                                                                                          \
    X(whirl, "whirl")

// Three constants differ from their text: `ch_girl` holds "ch_onyra", `ch_girl_intro` holds
// "ch_onyra_no_eclipse" and `quest_dialogs_girl_kind` holds "girl". Looking for "ch_girl" among
// the values therefore finds nothing, and "girl" has no prefix, so a test for "ch_", "un_" or
// "en_" passes it by. The list is not the full set of kinds in use: RandomCharacterKinds also
// names "en_bandit_range" and "en_robodog", which have no constant here. A kind's absence from
// this list does not prove that the game has no such character.
#define HM_CHARACTER_KINDS(X)                                                                                          \
    X(ch_onyra, "ch_onyra")                                                                                            \
    X(ch_doc, "ch_doc")                                                                                                \
    X(ch_police, "ch_police")                                                                                          \
    X(ch_sam, "ch_sam")                                                                                                \
    X(ch_jess, "ch_jess")                                                                                              \
    X(ch_girl, "ch_onyra")                                                                                             \
    X(ch_girl_intro, "ch_onyra_no_eclipse")                                                                            \
    X(quest_dialogs_girl_kind, "girl")                                                                                 \
    X(un_armadillo, "un_armadillo")                                                                                    \
    X(un_bear, "un_bear")                                                                                              \
    X(un_boom_boom, "un_boom_boom")                                                                                    \
    X(un_cat, "un_cat")                                                                                                \
    X(un_dog, "un_dog")                                                                                                \
    X(un_filin, "un_filin")                                                                                            \
    X(un_insectoid, "un_insectoid")                                                                                    \
    X(un_medic, "un_medic")                                                                                            \
    X(un_naga, "un_naga")                                                                                              \
    X(un_pyromancer, "un_pyromancer")                                                                                  \
    X(un_razor, "un_razor")                                                                                            \
    X(un_sniper, "un_sniper")                                                                                          \
    X(un_stingray, "un_stingray")                                                                                      \
    X(un_vampire, "un_vampire")                                                                                        \
    X(un_wolf, "un_wolf")                                                                                              \
    X(en_bat, "en_bat")                                                                                                \
    X(en_cult_assasin, "en_cult_assasin")                                                                              \
    X(en_cult_mage, "en_cult_mage")                                                                                    \
    X(en_cult_priest, "en_cult_priest")                                                                                \
    X(en_cult_warrior, "en_cult_warrior")                                                                              \
    X(en_flower, "en_flower")                                                                                          \
    X(en_guard, "en_guard")                                                                                            \
    X(en_skeletarcher, "en_skeletarcher")                                                                              \
    X(en_skelethrall, "en_skelethrall")                                                                                \
    X(en_slime, "en_slime")                                                                                            \
    X(en_spider_boss, "en_spider_boss")                                                                                \
    X(en_spider_medium, "en_spider_medium")                                                                            \
    X(en_spider_small, "en_spider_small")                                                                              \
    X(en_stinker, "en_stinker")                                                                                        \
    X(en_tentacle, "en_tentacle")                                                                                      \
    X(en_tree, "en_tree")                                                                                              \
    X(en_wasp, "en_wasp")                                                                                              \
    X(en_zombie, "en_zombie")                                                                                          \
    X(en_bandit_melee, "en_bandit_melee")                                                                              \
    X(en_bandit_bull, "en_bandit_bull")

// DeclaredValues returns the values in list order, so dark is at index 0, magic at 1, nature at 2
// and science at 3; an entry inserted before science would move it to 4. Comparison is
// case-sensitive, so "Dark" does not equal `dark`. Adding a race here adds its constant and its
// place in the vector, and nothing more in this header. The passive kinds "dark_hate",
// "magic_hate", "nature_hate" and "science_hate" begin with the race values but are separate
// entries, not derived from this list.
#define HM_RACE_NAMES(X)                                                                                               \
    X(dark, "dark")                                                                                                    \
    X(magic, "magic")                                                                                                  \
    X(nature, "nature")                                                                                                \
    X(science, "science")

// Constant names and texts follow different styles here, so the text cannot be worked out from the
// name: `DefaultMarker` is "triangle_icon_player" and `CardRareBackground` is "card_rare_bg". The
// form of the text matters as well. `AvatarShort` is the bare "avatar" and `AvatarFull` is
// "avatar.common.ui"; they are different strings and do not compare equal. Eight of the 23 values
// carry dots, for example "sh_golds.shop.ui", where the sprite is sh_golds. Swapping a bare name
// for a dotted one changes what the users of the constant receive, though it still compiles.
#define HM_SPRITE_NAMES(X)                                                                                             \
    X(elixir_bottle, "elixir_bottle.common.ui")                                                                        \
    X(AvatarShort, "avatar")                                                                                           \
    X(AvatarFull, "avatar.common.ui")                                                                                  \
    X(AlertCircleRed, "alert_circle_red.common.ui")                                                                    \
    X(BoosterChargeTriangleDown, "br_charge_triangle_down")                                                            \
    X(BoosterChargeTriangleUp, "br_charge_triangle_up")                                                                \
    X(BoosterCube, "booster_cube")                                                                                     \
    X(br_cube_gold, "br_cube_gold")                                                                                    \
    X(br_icosaedr_gold, "br_icosaedr_gold")                                                                            \
    X(br_tetraedr_gold, "br_tetraedr_gold")                                                                            \
    X(sund2, "sund2.common.ui")                                                                                        \
    X(CardCommonBackground, "card_common_bg")                                                                          \
    X(CardRareBackground, "card_rare_bg")                                                                              \
    X(CardSuperBackground, "card_super_bg")                                                                            \
    X(DefaultMarker, "triangle_icon_player")                                                                           \
    X(ShopCrystalsPackPrefix, "sh_crystals_")                                                                          \
    X(ShopCrystalsPack1, "sh_crystals_1.shop.ui")                                                                      \
    X(ShopCrystalsPack2, "sh_crystals_2")                                                                              \
    X(ShopCrystalsPack3, "sh_crystals_3")                                                                              \
    X(ShopHealsPackPrefix, "sh_heals_")                                                                                \
    X(ShopHealsPack1, "sh_heals_1.shop.ui")                                                                            \
    X(sh_golds, "sh_golds.shop.ui")                                                                                    \
    X(icon_piece_guard_normal, "icon_piece_guard_normal.other.ui")

// Makes one entry a class member: X(bite, "bite") becomes a constant `bite` that views the text
// "bite". The semicolon belongs to the macro because the lists put nothing between entries. A
// static constexpr member is implicitly inline, so many source files can include this header
// without a separate definition. The view points at a string literal, which lives as long as the
// program, so copies of it stay valid. `name` must be an identifier that is unique within its
// struct: a repeated name does not compile, whereas a repeated value does.
#define HM_NAMES_CONSTANT(name, value) static constexpr std::string_view name = value;
// Makes the same entry an element of a braced list, so the races expand to `dark, magic, nature,
// science,` between the braces. A trailing comma is allowed there, and the last entry needs no
// special case. `value` goes unused, since the constant already holds it, but the parameter has to
// stay because the lists pass two arguments to X. X is replaced where a list is expanded, not
// where it is defined, so both of these macros must remain defined until the last struct below.
#define HM_NAMES_VALUE(name, value) name,

namespace Game {

// The ultimate-ability kinds.
struct ActiveAbilityKindsCollection : GenericNamesCollection<ActiveAbilityKindsCollection> {
    // The base gets this struct as its template argument, so it can reach the static
    // DeclaredValues without a virtual call or an object. The struct is still incomplete when the
    // base class is instantiated, so the base can use these members inside its function bodies but
    // not in declarations that need them at once. The list gives 61 constants, and the vector runs
    // from "bite" to "vortex". Each call builds a new vector, so a caller may sort or change its
    // copy without touching the next one, at the cost of an allocation.
    HM_ACTIVE_ABILITY_KINDS(HM_NAMES_CONSTANT)
    static std::vector<std::string_view> DeclaredValues() { return {HM_ACTIVE_ABILITY_KINDS(HM_NAMES_VALUE)}; }
};

// The passive-skill kinds.
struct PassiveAbilityKindsCollection : GenericNamesCollection<PassiveAbilityKindsCollection> {
    // The constants are scoped to their struct, so a passive kind could be spelled like an active
    // one without a clash. Their type is a plain string_view in both structs, however, so the
    // compiler does not stop a passive kind from being passed where an active one is wanted. Entry
    // names are ordinary macro arguments and are themselves expanded first: if a header included
    // earlier defined a macro called `curse` or `reload`, the constant would be declared under
    // whatever that macro stands for.
    HM_PASSIVE_ABILITY_KINDS(HM_NAMES_CONSTANT)
    static std::vector<std::string_view> DeclaredValues() { return {HM_PASSIVE_ABILITY_KINDS(HM_NAMES_VALUE)}; }
};

// Character kinds: story characters ("ch_"), player units ("un_") and enemies ("en_"). `ch_girl` is
// "ch_onyra" again, so that value is listed twice.
struct CharacterKindsCollection : GenericNamesCollection<CharacterKindsCollection> {
    // Nothing removes the duplicate, so the vector has 43 elements but 42 distinct values, with
    // "ch_onyra" at index 0 for `ch_onyra` and at index 5 for `ch_girl`. A search from the front
    // stops at 0, and a set built from the vector is one element smaller than the vector. The two
    // constants compare equal, so code that receives a kind cannot tell which of them was used.
    // Code that needs unique values or a one-to-one index has to allow for this.
    HM_CHARACTER_KINDS(HM_NAMES_CONSTANT)
    static std::vector<std::string_view> DeclaredValues() { return {HM_CHARACTER_KINDS(HM_NAMES_VALUE)}; }
};

// The race names.
struct RaceNamesCollection : GenericNamesCollection<RaceNamesCollection> {
    // Renaming a constant makes the compiler point out each place that uses it, but changing its
    // text does not: the program still builds, and strings stored elsewhere with the old text stop
    // matching. The constants work in constant expressions, so `RaceNamesCollection::dark ==
    // "dark"` can be checked in a static_assert. They cannot be case labels, because a switch
    // needs an integral or enumeration value; choosing by race takes comparisons or a lookup.
    HM_RACE_NAMES(HM_NAMES_CONSTANT)
    static std::vector<std::string_view> DeclaredValues() { return {HM_RACE_NAMES(HM_NAMES_VALUE)}; }
};

// Sprite names; those with dots are full addresses (sprite, atlas and bundle) for the sprite loader.
struct SpriteNamesCollection : GenericNamesCollection<SpriteNamesCollection> {
    // The vector also contains the two prefixes, "sh_crystals_" and "sh_heals_", which are the
    // beginnings of other values, so a loop over all the values meets them as well. Joining a
    // prefix and a number does not always give the listed constant: "sh_crystals_" with 2 gives
    // "sh_crystals_2", equal to `ShopCrystalsPack2`, but with 1 it gives "sh_crystals_1", while
    // `ShopCrystalsPack1` is "sh_crystals_1.shop.ui". Code that compares a built name with these
    // constants has to take the dotted ending into account.
    HM_SPRITE_NAMES(HM_NAMES_CONSTANT)
    static std::vector<std::string_view> DeclaredValues() { return {HM_SPRITE_NAMES(HM_NAMES_VALUE)}; }
};

} // namespace Game

#undef HM_NAMES_CONSTANT
#undef HM_NAMES_VALUE
