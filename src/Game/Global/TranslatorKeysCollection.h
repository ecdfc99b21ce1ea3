/*
 * Names the string keys that code passes to `Translator`, and builds the keys that depend on a
 * kind or on an enumeration value. The fixed keys are compile-time views of literals, while the
 * builders join a prefix, a kind and a suffix with fmt and return a new `std::string`. No text is
 * loaded or looked up here: a key goes to `Translator::Translate`, and one that the loaded table
 * lacks comes back as "#" + key. The struct holds no state and needs no instance, so its functions
 * can be called in any order, but `Translator::Init` has to run before the keys give texts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

namespace BattleLogic {
// An opaque declaration: the fixed underlying type makes the enumeration complete, so it can be
// passed by value and cast to a number without its enumerators. The full definition must keep
// `enum class` and `std::int32_t`, or the two declarations conflict wherever both are included.
enum class AbilityType : std::int32_t;
// Code that only passes on a value it already holds needs nothing more than this declaration; code
// that names an enumerator needs the battle's own definition. `GetAbilityTargetType` uses the
// number as an index into its key array, so inserting or reordering enumerators changes which key
// a value gets, with no compile error.
enum class AbilityTargetType : std::int32_t;
} // namespace BattleLogic

// The translation keys that code names, and the builders of composite keys. Every key's value is its own
// name except where given; the parameter names ("__LEVEL__", ...) and the key "new" cannot be C++ names and
// are spelled `LevelParam`, ..., `new_`.
struct TranslatorKeysCollection {
    // Keys and prefixes whose value differs from their name.
    static constexpr std::string_view AbilityPrefix = "ab_";
    // Shared by both passive builders, so a change here moves the "_desc" and the "_whats_new"
    // keys together. The kind "regen" gives "passive_regen_desc" and "passive_regen_whats_new".
    // The entries in every language table have to be renamed along with it.
    static constexpr std::string_view PassiveAbilityPrefix = "passive_";
    // This and the other "ab_" keys write the prefix out in full instead of deriving it from
    // `AbilityPrefix`, so changing the prefix constant leaves them as they are. They also share
    // its key space: `AbilityPrefix` joined with a kind called "damage" would give this very key,
    // and the table holds one text per key.
    static constexpr std::string_view AbilityDamage = "ab_damage";
    static constexpr std::string_view AbilityRadius = "ab_radius";
    static constexpr std::string_view AbilityCooldown = "ab_cooldown";
    static constexpr std::string_view AbilityEndurance = "ab_endurance";
    static constexpr std::string_view AbilityMana = "ab_mana";
    static constexpr std::string_view AbilityNoCooldown = "ab_no_cooldown";
    // The key `GetAbilityType` returns for number 2; number 0 gives `AbilityTypeRange` and number
    // 1 `AbilityTypeMelee`. The name of the constant does not follow the enumerator's here, so go
    // by the switch when matching the two.
    static constexpr std::string_view AbilityTypeAny = "ab_type_any";
    static constexpr std::string_view AbilityTypeMelee = "ab_type_melee";
    static constexpr std::string_view AbilityTypeRange = "ab_type_range";
    // The order of the target constants in this list has no effect on the mapping.
    // `GetAbilityTargetType` has its own array in number order: none, all, ally, enemy, all
    // enemies, all allies, enemy or ally. Number 1 therefore gives this key, and number 4 gives
    // "ab_target_all_enemies". A new target needs a constant here and an entry at the matching
    // place in that array.
    static constexpr std::string_view AbilityTargetTypeAll = "ab_target_all";
    static constexpr std::string_view AbilityTargetTypeAllAllies = "ab_target_all_allies";
    static constexpr std::string_view AbilityTargetTypeAllEnemies = "ab_target_all_enemies";
    static constexpr std::string_view AbilityTargetTypeAlly = "ab_target_ally";
    static constexpr std::string_view AbilityTargetTypeEnemy = "ab_target_enemy";
    static constexpr std::string_view AbilityTargetTypeEnemyOrAlly = "ab_target_enemy_or_ally";
    // Stands at index 0 of the array in `GetAbilityTargetType`, so a zero-initialised target type
    // gives this real key and not the "?" form.
    static constexpr std::string_view AbilityTargetTypeNone = "ab_target_none";
    // No builder of this struct joins this prefix or `RacePrefix` to a kind, so code that needs
    // such a key has to do so itself. Two string views cannot be added with "+" in C++17; use
    // `fmt::format` or make a `std::string` first.
    static constexpr std::string_view CharacterPrefix = "char_";
    static constexpr std::string_view RacePrefix = "race_";
    // `GetStateDescription` puts this before the kind and "_desc" after it, so "stun" becomes
    // "state_stun_desc". Pass the bare kind: "state_stun" would give "state_state_stun_desc",
    // which the builder does not notice.
    static constexpr std::string_view StatePrefix = "state_";
    // In the four time labels the words of the constant and of the key are in a different order,
    // so a search for the key text in the code finds the literal but not the places that use the
    // constant.
    static constexpr std::string_view DaysShortLabel = "short_label_days";
    static constexpr std::string_view HoursShortLabel = "short_label_hours";
    static constexpr std::string_view MinutesShortLabel = "short_label_minutes";
    static constexpr std::string_view SecondsShortLabel = "short_label_seconds";

    // Parameter names, written between double underscores in the texts.
    static constexpr std::string_view CardsParam = "__CARDS__";
    // The double underscores are part of the value and have to be passed with it, because
    // `Translate` replaces the name literally. They also keep the names apart: no parameter name
    // in this list occurs inside another, so the order of the pairs matters only when a value
    // itself contains a parameter name.
    static constexpr std::string_view KeysParam = "__KEYS__";
    // Where the value may hold arbitrary text, its place in the list matters, since later pairs
    // also see what earlier ones put in. Take the text "__PET_NAME__ __LEVEL__", the name
    // "A__LEVEL__" and the level "5": with the name first the result is "A5 5", with the name last
    // it is "A__LEVEL__ 5".
    static constexpr std::string_view PetNameParam = "__PET_NAME__";
    // `Translator::Parameters` holds pairs of `std::string`, and a string view does not convert to
    // one implicitly. Write `std::string(LevelParam)` when building the list; a braced pair with
    // the bare constant does not compile.
    static constexpr std::string_view LevelParam = "__LEVEL__";
    static constexpr std::string_view VersionParam = "__VERSION__";
    // Parameter values are strings too, so a number must be turned into text before the call. Any
    // digit grouping or padding has to be done at that point, as `Translate` only substitutes.
    static constexpr std::string_view CountParam = "__COUNT__";
    // The delimiters matter most for this short name: a bare "N" would also be replaced inside
    // "COUNT" and in ordinary words of the text.
    static constexpr std::string_view NParam = "__N__";

    // Keys whose value is their name.
    static constexpr std::string_view state_applier_field = "state_applier_field";
    // Each key in this list is written twice, as name and as literal, and once more in every
    // language table. The compiler compares none of them, so a slip in one place shows only at run
    // time, as "#" + key on the screen. Rename all of them together. `Translator::ExistKey` tells
    // whether the loaded table has a key, without fetching its text.
    static constexpr std::string_view fighter_hint_states = "fighter_hint_states";
    static constexpr std::string_view fighter_hint_no_states = "fighter_hint_no_states";
    static constexpr std::string_view booster_hint_content = "booster_hint_content";
    static constexpr std::string_view booster_hint_cards_count = "booster_hint_cards_count";
    static constexpr std::string_view battle_ui_skills_desc = "battle_ui_skills_desc";
    static constexpr std::string_view battle_cards_dialog_skills_desc = "battle_cards_dialog_skills_desc";
    static constexpr std::string_view arena_global_points = "arena_global_points";
    static constexpr std::string_view arena_global_points_desc = "arena_global_points_desc";
    static constexpr std::string_view arena_competition_timer_label = "arena_competition_timer_label";
    static constexpr std::string_view all_onyra_cards_discharged = "all_onyra_cards_discharged";
    static constexpr std::string_view battle_paused = "battle_paused";
    static constexpr std::string_view server_auth = "server_auth";
    static constexpr std::string_view server_init = "server_init";
    static constexpr std::string_view onyra_card_dialog_locked_description = "onyra_card_dialog_locked_description";
    static constexpr std::string_view bstat_fig_applied_damage = "bstat_fig_applied_damage";
    static constexpr std::string_view bstat_fig_received_damage = "bstat_fig_received_damage";
    static constexpr std::string_view bstat_fig_applied_heal = "bstat_fig_applied_heal";
    static constexpr std::string_view bstat_fig_applied_states = "bstat_fig_applied_states";
    static constexpr std::string_view server_error_title = "server_error_title";
    static constexpr std::string_view server_error_message = "server_error_message";
    static constexpr std::string_view server_error_try_again_btn = "server_error_try_again_btn";
    static constexpr std::string_view server_error_restart_app_btn = "server_error_restart_app_btn";
    static constexpr std::string_view try_again_btn_bad_proto_version = "try_again_btn_bad_proto_version";
    static constexpr std::string_view server_error_technical_work_title = "server_error_technical_work_title";
    static constexpr std::string_view server_error_technical_work_message = "server_error_technical_work_message";
    static constexpr std::string_view server_error_bad_proto_version_title = "server_error_bad_proto_version_title";
    static constexpr std::string_view server_error_bad_proto_version_message = "server_error_bad_proto_version_message";
    static constexpr std::string_view copied_0 = "copied_0";
    static constexpr std::string_view settings_version = "settings_version";
    static constexpr std::string_view settings_user_id = "settings_user_id";
    static constexpr std::string_view settings_confirm_purchases = "settings_confirm_purchases";
    static constexpr std::string_view settings_allow_notifications = "settings_allow_notifications";
    static constexpr std::string_view settings_next_btn = "settings_next_btn";
    static constexpr std::string_view settings_send_btn = "settings_send_btn";
    static constexpr std::string_view settings_cancel_btn = "settings_cancel_btn";
    static constexpr std::string_view settings_back_btn = "settings_back_btn";
    static constexpr std::string_view settings_email_title = "settings_email_title";
    static constexpr std::string_view settings_support_title = "settings_support_title";
    static constexpr std::string_view settings_social_networks = "settings_social_networks";
    static constexpr std::string_view loading_screen_try_again_btn = "loading_screen_try_again_btn";
    static constexpr std::string_view loading_screen_early_access = "loading_screen_early_access";
    // The "_0" does not start a numbered series, as the other phases are told apart by words. A
    // phase key cannot be built from a phase number; each one has to be chosen by its constant.
    static constexpr std::string_view loading_screen_phase_0 = "loading_screen_phase_0";
    static constexpr std::string_view loading_screen_phase_check_internet = "loading_screen_phase_check_internet";
    static constexpr std::string_view loading_screen_phase_local_data = "loading_screen_phase_local_data";
    static constexpr std::string_view loading_screen_phase_asset_bundles = "loading_screen_phase_asset_bundles";
    static constexpr std::string_view loading_screen_phase_server = "loading_screen_phase_server";
    static constexpr std::string_view loading_screen_phase_resources = "loading_screen_phase_resources";
    static constexpr std::string_view loading_screen_phase_pet_resources = "loading_screen_phase_pet_resources";
    static constexpr std::string_view loading_screen_phase_enemy_resources = "loading_screen_phase_enemy_resources";
    static constexpr std::string_view loading_screen_phase_location_resources =
        "loading_screen_phase_location_resources";
    static constexpr std::string_view loading_screen_phase_questgiver_resources =
        "loading_screen_phase_questgiver_resources";
    static constexpr std::string_view loading_screen_require_download = "loading_screen_require_download";
    static constexpr std::string_view loading_screen_prepare_resources = "loading_screen_prepare_resources";
    static constexpr std::string_view loading_screen_phase_mobile_notification =
        "loading_screen_phase_mobile_notification";
    static constexpr std::string_view loading_screen_phase_finish_staff = "loading_screen_phase_finish_staff";
    // This key and the iOS one below are declared without any platform condition, so code that
    // names either compiles on every platform.
    static constexpr std::string_view loading_screen_phase_google_service_init =
        "loading_screen_phase_google_service_init";
    static constexpr std::string_view loading_screen_phase_ios_game_center_init =
        "loading_screen_phase_ios_game_center_init";
    static constexpr std::string_view loading_screen_phase_onyra_skills = "loading_screen_phase_onyra_skills";
    static constexpr std::string_view alert_bad_email_title = "alert_bad_email_title";
    static constexpr std::string_view alert_bad_email_message = "alert_bad_email_message";
    static constexpr std::string_view alert_send_support_err_title = "alert_send_support_err_title";
    static constexpr std::string_view alert_send_support_ok_title = "alert_send_support_ok_title";
    static constexpr std::string_view alert_send_support_ok_message = "alert_send_support_ok_message";
    static constexpr std::string_view alert_spend_donated_currency_title = "alert_spend_donated_currency_title";
    static constexpr std::string_view alert_spend_donated_currency_message = "alert_spend_donated_currency_message";
    static constexpr std::string_view alert_locked_avatar_title = "alert_locked_avatar_title";
    static constexpr std::string_view alert_locked_avatar_message = "alert_locked_avatar_message";
    static constexpr std::string_view alert_locked_daily_tasks_title = "alert_locked_daily_tasks_title";
    static constexpr std::string_view alert_locked_daily_tasks_message = "alert_locked_daily_tasks_message";
    static constexpr std::string_view alert_no_selected_avatar_title = "alert_no_selected_avatar_title";
    static constexpr std::string_view alert_no_selected_avatar_message = "alert_no_selected_avatar_message";
    static constexpr std::string_view alert_support_empty_text_title = "alert_support_empty_text_title";
    static constexpr std::string_view alert_support_empty_text_message = "alert_support_empty_text_message";
    static constexpr std::string_view alert_err_network_title = "alert_err_network_title";
    static constexpr std::string_view alert_err_loading_title = "alert_err_loading_title";
    static constexpr std::string_view alert_err_network_message = "alert_err_network_message";
    static constexpr std::string_view alert_err_network_yes_btn = "alert_err_network_yes_btn";
    static constexpr std::string_view alert_pet_level_info_title = "alert_pet_level_info_title";
    static constexpr std::string_view alert_pet_level_info_message = "alert_pet_level_info_message";
    static constexpr std::string_view alert_pet_levelup_title = "alert_pet_levelup_title";
    static constexpr std::string_view alert_user_booster_charges_info_title = "alert_user_booster_charges_info_title";
    static constexpr std::string_view alert_user_booster_charges_info_message =
        "alert_user_booster_charges_info_message";
    static constexpr std::string_view alert_app_quit_title = "alert_app_quit_title";
    static constexpr std::string_view alert_app_quit_message = "alert_app_quit_message";
    static constexpr std::string_view alert_app_quit_ok_btn = "alert_app_quit_ok_btn";
    static constexpr std::string_view alert_app_quit_no_btn = "alert_app_quit_no_btn";
    static constexpr std::string_view alert_arena_passed_defenses_title = "alert_arena_passed_defenses_title";
    static constexpr std::string_view alert_arena_passed_defenses_message = "alert_arena_passed_defenses_message";
    // The title is one fixed key, while its message is chosen by the kind of resource:
    // `alert_shop_no_resources_message` is a function in this struct, not a constant, and must be
    // called with the kind. For "gold" it returns "alert_shop_no_gold_message", and each kind in
    // use needs such an entry in the table.
    static constexpr std::string_view alert_shop_no_resources_title = "alert_shop_no_resources_title";
    static constexpr std::string_view alert_no_resources_title = "alert_no_resources_title";
    static constexpr std::string_view alert_no_resources_message = "alert_no_resources_message";
    // These fixed keys lack the "shop_" part, so the builder for shop messages never produces
    // them. With "credits" it gives "alert_shop_no_credits_message", a separate entry with its own
    // text.
    static constexpr std::string_view alert_no_credits_message = "alert_no_credits_message";
    static constexpr std::string_view alert_no_crystals_message = "alert_no_crystals_message";
    static constexpr std::string_view alert_no_booster_charges_title = "alert_no_booster_charges_title";
    static constexpr std::string_view alert_no_booster_charges_message = "alert_no_booster_charges_message";
    static constexpr std::string_view alert_no_elixir_title = "alert_no_elixir_title";
    static constexpr std::string_view alert_no_elixir_message = "alert_no_elixir_message";
    static constexpr std::string_view alert_no_energy_title = "alert_no_energy_title";
    static constexpr std::string_view alert_no_energy_message = "alert_no_energy_message";
    static constexpr std::string_view alert_no_arena_attempts_title = "alert_no_arena_attempts_title";
    static constexpr std::string_view alert_no_arena_attempts_message = "alert_no_arena_attempts_message";
    static constexpr std::string_view alert_max_level_title = "alert_max_level_title";
    static constexpr std::string_view alert_max_level_message = "alert_max_level_message";
    static constexpr std::string_view alert_no_cards_title = "alert_no_cards_title";
    static constexpr std::string_view alert_no_cards_message = "alert_no_cards_message";
    static constexpr std::string_view alert_empty_team_title = "alert_empty_team_title";
    static constexpr std::string_view alert_empty_team_message = "alert_empty_team_message";
    static constexpr std::string_view alert_empty_attack_team_title = "alert_empty_attack_team_title";
    static constexpr std::string_view alert_empty_attack_team_message = "alert_empty_attack_team_message";
    static constexpr std::string_view alert_empty_defense_team_title = "alert_empty_defense_team_title";
    static constexpr std::string_view alert_empty_defense_team_message = "alert_empty_defense_team_message";
    static constexpr std::string_view alert_onyra_card_concentration_title = "alert_onyra_card_concentration_title";
    static constexpr std::string_view alert_onyra_card_concentration_message = "alert_onyra_card_concentration_message";
    static constexpr std::string_view alert_locked_onyra_card_title = "alert_locked_onyra_card_title";
    static constexpr std::string_view alert_locked_onyra_card_message = "alert_locked_onyra_card_message";
    static constexpr std::string_view alert_all_skills_discharged_title = "alert_all_skills_discharged_title";
    static constexpr std::string_view alert_all_skills_discharged_message = "alert_all_skills_discharged_message";
    static constexpr std::string_view yes = "yes";
    static constexpr std::string_view no = "no";
    // Ends like the keys that `GetPetDescription` builds. The table is one flat map, so a kind
    // called "quest_item" would get this text instead of one of its own. The same holds for the
    // other fixed keys ending in "_desc".
    static constexpr std::string_view quest_item_desc = "quest_item_desc";
    static constexpr std::string_view arena_tutorial_user_name = "arena_tutorial_user_name";
    static constexpr std::string_view pre_battle_runaway = "pre_battle_runaway";
    static constexpr std::string_view pre_battle_battle = "pre_battle_battle";
    static constexpr std::string_view pre_battle_team = "pre_battle_team";
    static constexpr std::string_view shop_pets_tab_item_desc = "shop_pets_tab_item_desc";
    static constexpr std::string_view shop_elixir_desc = "shop_elixir_desc";
    static constexpr std::string_view shop_energy_desc = "shop_energy_desc";
    static constexpr std::string_view booster_charges_desc = "booster_charges_desc";
    static constexpr std::string_view used_by_hero = "used_by_hero";
    static constexpr std::string_view used_by_guard_1 = "used_by_guard_1";
    static constexpr std::string_view ability_card = "ability_card";
    static constexpr std::string_view passive_card = "passive_card";
    static constexpr std::string_view onyra_card = "onyra_card";
    static constexpr std::string_view star_card = "star_card";
    static constexpr std::string_view daily_chest = "daily_chest";
    static constexpr std::string_view passive_skill_1 = "passive_skill_1";
    static constexpr std::string_view battle_lose_desc = "battle_lose_desc";
    static constexpr std::string_view battle_lose_arena_desc = "battle_lose_arena_desc";
    static constexpr std::string_view attack_team = "attack_team";
    static constexpr std::string_view defense_team = "defense_team";
    static constexpr std::string_view open_cards_1 = "open_cards_1";
    static constexpr std::string_view no_charges_0 = "no_charges_0";
    static constexpr std::string_view purchased_0 = "purchased_0";
    static constexpr std::string_view hud_daily_tasks_btn = "hud_daily_tasks_btn";
    static constexpr std::string_view daily_task_take_reward_btn = "daily_task_take_reward_btn";
    static constexpr std::string_view daily_tasks_dialog_title = "daily_tasks_dialog_title";
    static constexpr std::string_view daily_tasks_dialog_end_time_label = "daily_tasks_dialog_end_time_label";
    static constexpr std::string_view daily_tasks_dialog_reward_label = "daily_tasks_dialog_reward_label";
    static constexpr std::string_view for_daily_contest = "for_daily_contest";
    static constexpr std::string_view you_stay_in_current_league = "you_stay_in_current_league";
    static constexpr std::string_view you_move_to_next_league = "you_move_to_next_league";
    static constexpr std::string_view you_took_place = "you_took_place";
    static constexpr std::string_view attempts_restore_through = "attempts_restore_through";
    static constexpr std::string_view update_1 = "update_1";
    static constexpr std::string_view defense_1 = "defense_1";
    static constexpr std::string_view challenge_to_arena = "challenge_to_arena";
    static constexpr std::string_view ending_contest_through = "ending_contest_through";
    static constexpr std::string_view reward_for_increase_league = "reward_for_increase_league";
    static constexpr std::string_view arena_reward_daily = "arena_reward_daily";
    static constexpr std::string_view arena_reward_competition = "arena_reward_competition";
    static constexpr std::string_view to_completion = "to_completion";
    static constexpr std::string_view daily_reward_for_competition = "daily_reward_for_competition";
    static constexpr std::string_view leagues = "leagues";
    static constexpr std::string_view rewards = "rewards";
    static constexpr std::string_view attack = "attack";
    static constexpr std::string_view rating = "rating";
    static constexpr std::string_view info = "info";
    static constexpr std::string_view arena = "arena";
    static constexpr std::string_view league = "league";
    static constexpr std::string_view battle_no_skills_user = "battle_no_skills_user";
    static constexpr std::string_view battle_no_skills_selected = "battle_no_skills_selected";
    static constexpr std::string_view collection = "collection";
    static constexpr std::string_view team = "team";
    static constexpr std::string_view received = "received";
    static constexpr std::string_view new_level = "new_level";
    static constexpr std::string_view levelup_pet_desc = "levelup_pet_desc";
    static constexpr std::string_view levelup_container_desc = "levelup_container_desc";
    static constexpr std::string_view attempts = "attempts";
    // "gold" and "golds" are separate entries, like "crystal" and "crystals" below. `Translate`
    // has no plural handling, so the caller picks the key that fits the number.
    static constexpr std::string_view gold = "gold";
    static constexpr std::string_view golds = "golds";
    static constexpr std::string_view crystal = "crystal";
    static constexpr std::string_view crystals = "crystals";
    static constexpr std::string_view elixir = "elixir";
    // Equal to what `GetPetDescription("elixir")` and `GetOnyraAbilityDescription("elixir")`
    // return, so a kind with that name would share this entry.
    static constexpr std::string_view elixir_desc = "elixir_desc";
    static constexpr std::string_view elixir_capacity = "elixir_capacity";
    static constexpr std::string_view elixir_capacity_desc = "elixir_capacity_desc";
    static constexpr std::string_view energy = "energy";
    static constexpr std::string_view rank = "rank";
    static constexpr std::string_view pet_rank_desc_1 = "pet_rank_desc_1";
    static constexpr std::string_view enhance = "enhance";
    static constexpr std::string_view characteristics = "characteristics";
    static constexpr std::string_view hide = "hide";
    static constexpr std::string_view close = "close";
    // Member names such as `free`, `close`, `open` and `select` match C or POSIX functions. That
    // is fine in class scope, but inside a member function of this struct the bare name means the
    // key; write `::free` there to reach the function.
    static constexpr std::string_view free = "free";
    static constexpr std::string_view get = "get";
    static constexpr std::string_view pick_up = "pick_up";
    static constexpr std::string_view found_item = "found_item";
    static constexpr std::string_view to_battle = "to_battle";
    static constexpr std::string_view ok = "ok";
    static constexpr std::string_view max = "max";
    // The trailing underscore belongs to the C++ name alone. The table entry is "new", and asking
    // for "new_" by hand would give "#new_".
    static constexpr std::string_view new_ = "new";
    static constexpr std::string_view next = "next";
    static constexpr std::string_view pet_star_upgraded = "pet_star_upgraded";
    static constexpr std::string_view ability_upgraded = "ability_upgraded";
    static constexpr std::string_view ability_unlocked = "ability_unlocked";
    static constexpr std::string_view your_cards = "your_cards";
    static constexpr std::string_view active_cards = "active_cards";
    static constexpr std::string_view active_guards = "active_guards";
    // Here the digit does tell two entries apart, "_1" and "_2". In a key such as
    // "pet_rank_desc_1" it is simply part of the name, with no second entry in this list.
    static constexpr std::string_view no_onyra_skills_hint_1 = "no_onyra_skills_hint_1";
    static constexpr std::string_view no_onyra_skills_hint_2 = "no_onyra_skills_hint_2";
    static constexpr std::string_view empty = "empty";
    static constexpr std::string_view selected = "selected";
    static constexpr std::string_view abilities = "abilities";
    static constexpr std::string_view can_open = "can_open";
    static constexpr std::string_view upgrade = "upgrade";
    // A separate entry from "upgrade". The lookup does not fall back from one to the other, so
    // both need a text in each language table.
    static constexpr std::string_view upgrade_1 = "upgrade_1";
    static constexpr std::string_view upgrade_cost = "upgrade_cost";
    static constexpr std::string_view heal = "heal";
    static constexpr std::string_view heal_everyone = "heal_everyone";
    static constexpr std::string_view recharge_all = "recharge_all";
    static constexpr std::string_view select = "select";
    static constexpr std::string_view unselect = "unselect";
    static constexpr std::string_view level = "level";
    static constexpr std::string_view level_short_1 = "level_short_1";
    static constexpr std::string_view count_credits = "count_credits";
    static constexpr std::string_view count_crystals = "count_crystals";
    static constexpr std::string_view league_n = "league_n";
    static constexpr std::string_view will_open_at_level = "will_open_at_level";
    static constexpr std::string_view reward = "reward";
    static constexpr std::string_view experience = "experience";
    static constexpr std::string_view will_restore_through = "will_restore_through";
    static constexpr std::string_view new_supplies_will_appear_through = "new_supplies_will_appear_through";
    // The builders do not use this constant; they have "_desc" inside their format strings.
    // Changing the value here would leave their keys as they were, and code that joins the suffix
    // by hand would then ask for different keys. A leading underscore before a lowercase letter is
    // reserved only in the global namespace, so it is allowed for a member.
    static constexpr std::string_view _desc = "_desc";
    static constexpr std::string_view _pet_stats_mode = "_pet_stats_mode";
    static constexpr std::string_view _upgrade_pet_stats_mode_desc = "_upgrade_pet_stats_mode_desc";
    static constexpr std::string_view reward_text = "reward_text";
    static constexpr std::string_view victory_text = "victory_text";
    static constexpr std::string_view defeat_text = "defeat_text";
    static constexpr std::string_view enter_nickname_placeholder_0 = "enter_nickname_placeholder_0";
    static constexpr std::string_view enter_email_placeholder_0 = "enter_email_placeholder_0";
    static constexpr std::string_view enter_support_placeholder_0 = "enter_support_placeholder_0";
    static constexpr std::string_view health = "health";
    static constexpr std::string_view strength = "strength";
    static constexpr std::string_view endurance = "endurance";
    static constexpr std::string_view intelligence = "intelligence";
    static constexpr std::string_view mana_capacity = "mana_capacity";
    static constexpr std::string_view lucky = "lucky";
    static constexpr std::string_view charges = "charges";
    static constexpr std::string_view damage = "damage";
    static constexpr std::string_view healing = "healing";
    static constexpr std::string_view application = "application";
    static constexpr std::string_view concentration = "concentration";
    static constexpr std::string_view energy_per_charge = "energy_per_charge";
    static constexpr std::string_view now = "now";
    static constexpr std::string_view at_the_next_level = "at_the_next_level";
    static constexpr std::string_view black_market = "black_market";
    static constexpr std::string_view cards_collection = "cards_collection";
    static constexpr std::string_view combat_deck = "combat_deck";
    static constexpr std::string_view guards = "guards";
    static constexpr std::string_view spells = "spells";
    static constexpr std::string_view my_guards = "my_guards";
    static constexpr std::string_view my_spells = "my_spells";
    static constexpr std::string_view buy = "buy";
    static constexpr std::string_view open = "open";
    static constexpr std::string_view received_new_level = "received_new_level";
    static constexpr std::string_view container_with_cards = "container_with_cards";
    static constexpr std::string_view elixir_restored = "elixir_restored";
    static constexpr std::string_view search = "search";
    static constexpr std::string_view description = "description";
    static constexpr std::string_view refresh = "refresh";
    static constexpr std::string_view waiting = "waiting";
    static constexpr std::string_view resurrect = "resurrect";
    static constexpr std::string_view charge = "charge";
    static constexpr std::string_view charged = "charged";
    static constexpr std::string_view not_charged = "not_charged";
    static constexpr std::string_view radar_charged = "radar_charged";
    static constexpr std::string_view radar_discharged = "radar_discharged";
    static constexpr std::string_view refresh_supplies_hint = "refresh_supplies_hint";
    static constexpr std::string_view radar = "radar";
    static constexpr std::string_view arena_info_desc = "arena_info_desc";
    static constexpr std::string_view arena_competition_finished = "arena_competition_finished";
    static constexpr std::string_view arena_your_place_in_competition = "arena_your_place_in_competition";
    static constexpr std::string_view arena_you_move_to_next_league = "arena_you_move_to_next_league";
    // The capital letter is part of the key. The table's map compares strings exactly, so
    // "hero_name" is another key and would come back as "#hero_name" unless the table has it too.
    static constexpr std::string_view Hero_name = "Hero_name";
    static constexpr std::string_view quest_required_level = "quest_required_level";

    // "alert_shop_no_" + kind + "_message".
    static std::string alert_shop_no_resources_message(std::string_view resourceKind);
    // The key of an ability's reach and of its targets; "?" + the number for a value of neither enumeration.
    // Defined with the battle library, which owns the enumerations.
    static std::string GetAbilityType(BattleLogic::AbilityType abilityType);
    // Casts the value to its number, checks it against both ends of the key array and only then
    // uses it as an index, so a negative number never becomes a huge unsigned one. Number 3 gives
    // "ab_target_enemy"; 7 and -1 are out of range and give "?7" and "?-1". Such a result is not a
    // key of this list, and `Translate` would show it as "#?7" if the table lacks it.
    static std::string GetAbilityTargetType(BattleLogic::AbilityTargetType abilityTargetType);
    // "passive_" + kind + "_desc" and "passive_" + kind + "_whats_new".
    static std::string GetPassiveAbilityDescription(std::string_view kind);
    // The kind goes in as a format argument, so braces in it are copied and not parsed. It is not
    // checked either: an empty kind gives "passive__whats_new" with two underscores, which shows
    // up only as a missing key when it is translated.
    static std::string GetPassiveAbilityWhatsNew(std::string_view kind);
    // "state_" + kind + "_desc".
    static std::string GetStateDescription(std::string_view kind);
    // kind + "_desc".
    static std::string GetPetDescription(std::string_view kind);
    // Uses the same format as `GetPetDescription`, with no prefix, so a pet and an Onyra ability
    // of the same kind share one entry: "wolf" gives "wolf_desc" from both. Like the other
    // builders it returns a string by value. Passing the result straight to `Translate` is fine,
    // as the temporary lives until the call ends, but a `std::string_view` variable initialised
    // from it dangles after that statement.
    static std::string GetOnyraAbilityDescription(std::string_view kind);
    // kind + "_how_get".
    static std::string GetPetDescription_HowGet(std::string_view kind);
};

} // namespace Game
