/*
 * Checks the game's parsed design data against the battle's own kind lists and against itself, and
 * returns each fault as a line of text saying where it is and what is wrong. CheckContent runs a
 * Checker over the parse result: it builds the dictionary, lets Collect gather the known kinds and
 * top levels, then runs one check after another, all adding to a shared list of problems, so that
 * one run shows many faults. A dictionary that does not build ends the run at once. The order
 * matters: the checks compare with what Collect gathered, and Reach needs the kinds that Pets and
 * Monsters note on their way.
 */
#include "Game/GameData/Content/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/TimingCheck.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/NumberText.h"
#include "Game/Global/RandomCharacterKinds.h"

namespace TestSupport {

namespace {

namespace PE = Game::ProtoEntitiesExtensions;

// The kinds the battle's factories build, read from their tables (a kind listed there without its class yet
// counts as unknown). A kind outside these would fall back to a stand-in in battle (a simple attack, an empty
// ultimate or passive), so shipped content names none.
template <class TKinds>
std::set<std::string> Built(TKinds kinds)
{
    std::set<std::string> built;
    // An entry whose Create is empty is left out, so a pet or monster naming that kind is reported
    // by AbilityKinds just as if the factory did not list it.
    for (const auto& kind : kinds)
        if (kind.Create) built.emplace(kind.Kind);
    return built;
}

// The set is built on the first call and kept until the program ends, so the returned reference
// stays valid and later calls do no work. Ultimates and Passives do the same with their own
// factory tables.
const std::set<std::string>& BasicAttacks()
{
    static const std::set<std::string> kinds = Built(Game::BattleLogic::AbilityCreator::DefaultKinds());
    return kinds;
}

const std::set<std::string>& Ultimates()
{
    static const std::set<std::string> kinds = Built(Game::BattleLogic::AbilityCreator::UltimateKinds());
    return kinds;
}

const std::set<std::string>& Passives()
{
    static const std::set<std::string> kinds = Built(Game::BattleLogic::PassiveStateCreator::Kinds());
    return kinds;
}

// This factory lists plain names without a Create to test, so Built does not fit and the names are
// copied as they are.
const std::set<std::string>& SpecialCardKinds()
{
    // The lambda is called on the spot: a static needs one initialising expression, and the loop
    // is wrapped up as one.
    static const std::set<std::string> kinds = [] {
        std::set<std::string> all;
        for (const auto kind : Game::BattleLogic::OnyraCardCreator::Kinds()) all.emplace(kind);
        return all;
    }();
    return kinds;
}

// The ability type the family of a basic attack asserts, which the factories' tables do not say; a basic attack
// not listed here takes any type (the toxic boss, doing nothing).
const std::map<std::string, std::string>& BasicAttackTypes()
{
    // Keys and types are compared as exact text: the key with the row's kind, the value with the
    // enum name that EnumName gives. Abilities looks a kind up here just when it is a basic
    // attack, so an entry for an ultimate would have no effect.
    static const std::map<std::string, std::string> types{
        {"turtle_strike", "Melee"},
        {"djeb", "Melee"},
        {"bomb", "Range"},
        {"bow_shot", "Range"},
        {"automatic_turn", "Range"},
        {"punch", "Melee"},
        {"blaster", "Range"},
        {"poison_shot", "Range"},
        {"flamethrower", "Melee"},
        {"razor", "Melee"},
        {"sniper_shot", "Range"},
        {"shock", "Range"},
        {"vampire_bite", "Melee"},
        {"electro_stick", "Melee"},
        {"bandit_melee", "Melee"},
        {"bandit_range", "Range"},
        {"bandit_bull", "Melee"},
        {"robodog", "Melee"},
        {"robospider", "Melee"},
        {"dron", "Range"},
        {"alien", "Range"},
        {"floozy", "Range"},
        {"bandit_melee_toxic", "Melee"},
        {"bandit_range_toxic", "Range"},
        {"babdit_bull_toxic", "Melee"},
        {"floozy_toxic", "Range"},
        {"simple_melee", "Melee"},
        {"simple_range", "Range"},
    };
    return types;
}

// Beside the kinds the game's random battles draw from (`Game::RandomCharacterKinds`), which the design data
// must all have: the summons the abilities and passives spawn.
constexpr std::string_view OtherMonsters[] = {"en_boss_toxic", "sm_handy_lizard", "sm_r2d2"};

// The named arguments each kind reads ('i' an integer, 'f' a number), by what the battle's classes and the
// state creators they call look up (the optional ones included: without them the kind never does that part).
// A kind that is not listed here has not been checked: shipping one means adding its list.
const std::map<std::string, std::vector<std::pair<std::string, char>>>& Arguments()
{
    using L = std::vector<std::pair<std::string, char>>;
    // The pair most attacks share. Order within a list has no meaning for the check beyond the
    // order in which missing arguments are reported.
    const L damage{{"damage_factor", 'f'}, {"damage", 'i'}};
    // Puts the damage pair in front of a kind's own arguments: for "bomb" the result is
    // damage_factor, damage, neighbours_damage_multiplier.
    const auto with = [&](L more) {
        L all = damage;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The three integers of a state that works in periods: periodic("fire", "damage") gives
    // fire_periods_number, fire_period and fire_damage. The second word varies because an injury
    // carries a "value" and a healing a "heal" instead of a damage.
    const auto periodic = [](const std::string& state, const std::string& value) {
        return L{{state + "_periods_number", 'i'}, {state + "_period", 'i'}, {state + "_" + value, 'i'}};
    };
    // A periodic state that sets in by chance: chance("poison", "damage") gives poison_probability
    // as a number, then the three integers of periodic. Use periodic alone for a kind that reads
    // no probability under the state's name.
    const auto chance = [&](const std::string& state, const std::string& value) {
        L all{{state + "_probability", 'f'}};
        const L rest = periodic(state, value);
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // A state that lasts for a time and scales something: timed("weakness") gives
    // weakness_duration as an integer and weakness_factor as a number. It adds no probability;
    // kinds that have one list it beside this.
    const auto timed = [](const std::string& state) { return L{{state + "_duration", 'i'}, {state + "_factor", 'f'}}; };
    // Strings several lists together in the given order. Nothing is filtered, so an argument named
    // in two parts would be checked, and reported, twice.
    const auto join = [](std::initializer_list<L> parts) {
        L all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The same four names and types that chance("electrified", "damage") would give, in another
    // order. Both electro_stick and ball_lightning use this list, so a change here reaches both.
    const L electrified{{"electrified_probability", 'f'},
                        {"electrified_period", 'i'},
                        {"electrified_periods_number", 'i'},
                        {"electrified_damage", 'i'}};
    // Filled on the first call, when the helpers above are used; later calls return the same map.
    // Attacks, ultimates, passives and special cards share this one map, so a kind name has to be
    // unique across all four groups: of two entries with one key a map keeps a single one. An
    // empty list is an entry too: it says that the kind was checked and needs no argument, whereas
    // a kind left out is reported by ArgumentsOf.
    static const std::map<std::string, L> arguments{
        // Basic attacks.
        {"turtle_strike", with({{"insult_probability", 'f'}, {"insult_duration", 'i'}})},
        {"djeb", with({{"damage_deviation", 'f'}, {"heal_probability", 'f'}, {"heal", 'i'}})},
        {"bomb", with({{"neighbours_damage_multiplier", 'f'}})},
        // The bow's mana lock is a state the battle only reports as missing: no chance of it is shipped.
        {"bow_shot", damage},
        {"automatic_turn", damage},
        {"punch", with({{"damage_deviation", 'f'}, {"hit_probability", 'f'}})},
        {"blaster", with(chance("poison", "damage"))},
        {"poison_shot", with(chance("poison", "damage"))},
        {"flamethrower", with(chance("fire", "damage"))},
        {"razor", with(chance("injury", "value"))},
        {"sniper_shot", with(join({{{"shots", 'i'}, {"weakness_probability", 'f'}}, timed("weakness")}))},
        {"shock", with({{"neighbour_probability", 'f'}, {"neighbour_damage_multiplier_delta", 'f'}})},
        {"vampire_bite", with(chance("bleeding", "damage"))},
        {"electro_stick", with(electrified)},
        {"simple_melee", damage},
        {"simple_range", damage},
        {"do_nothing", {}},
        {"bandit_melee", with(chance("bleeding", "damage"))},
        {"bandit_range", with(join({{{"weakness_probability", 'f'}}, timed("weakness")}))},
        {"bandit_bull", with({{"damage_deviation", 'f'}})},
        {"robodog", with({{"multi_probability", 'f'}, {"multi_damage_factor", 'f'}})},
        {"robospider", with({{"sleep_probability", 'f'}, {"sleep_duration", 'i'}})},
        {"dron", damage},
        {"alien", with({{"endurance_probability", 'f'}, {"endurance_value", 'i'}})},
        {"floozy", with({{"tiredness_probability", 'f'}, {"tiredness_factor", 'f'}, {"tiredness_duration", 'i'}})},
        {"bandit_melee_toxic", with(chance("bleeding", "damage"))},
        {"bandit_range_toxic", with(chance("poison", "damage"))},
        {"babdit_bull_toxic", with({{"hit_probability", 'f'}, {"hit_damage_factor", 'f'}})},
        {"floozy_toxic", with({{"heal_block_probability", 'f'}, {"heal_block_duration", 'i'}})},
        {"boss_toxic", damage},
        // Ultimates.
        {"tortoise_shell", {{"shield_active_capacity", 'i'}}},
        {"taunt",
         {{"taunt_duration", 'i'},
          {"shield_passive_damage", 'i'},
          {"shield_passive_min_damage_pct", 'f'},
          {"shield_passive_duration", 'i'}}},
        {"uppercut", join({{{"little_damage", 'i'}}, damage, {{"fall_probability", 'f'}}})},
        {"quake", {{"damage_factor", 'f'}, {"taunt_duration", 'i'}}},
        {"fire_bomb", with(periodic("fire", "damage"))},
        {"flash_bomb", {{"distraction_factor", 'f'}, {"distraction_duration", 'i'}}},
        {"fascination", {{"fascination_duration", 'i'}}},
        {"armorpiercing_bullets",
         with({{"dullness_probability", 'f'}, {"dullness_factor", 'f'}, {"dullness_duration", 'i'}})},
        {"air_strike", with({{"tiredness_probability", 'f'}, {"tiredness_factor", 'f'}, {"tiredness_duration", 'i'}})},
        {"crush", with({{"stun_probability", 'f'}, {"stun_duration", 'i'}})},
        {"flying_hammer", with({{"heal_block_duration", 'i'}})},
        {"first_aid", {{"health", 'i'}, {"endurance_probability", 'f'}, {"endurance", 'i'}}},
        {"anesthesia", {{"sleep_duration", 'i'}}},
        {"poison_cloud", with(join({{{"heal", 'i'}}, chance("poison", "damage")}))},
        {"petrification", {{"petrification_duration", 'i'}, {"shield_factor", 'f'}}},
        {"handy_lizard", {{"lizard_level", 'i'}}},
        {"fire_purge", join({periodic("fire", "damage"), {{"rage_duration", 'i'}, {"rage_factor", 'f'}}})},
        {"razor_vortex", with(join({{{"crit_chance_modifier", 'f'}, {"state_probability", 'f'}},
                                    periodic("bleeding", "damage"),
                                    periodic("injury", "value")}))},
        {"punishing_razors", {{"state_multiplier", 'f'}}},
        {"headshot", with({{"fall_probability", 'f'}})},
        {"kick_butt", damage},
        {"discharge", with({{"disorientation_probability", 'f'}})},
        {"ball_lightning", join({{{"radius", 'i'}}, damage, electrified})},
        {"cybernetic_bat", with({{"distraction_factor", 'f'}, {"distraction_duration", 'i'}})},
        {"true_appearence", with({{"shield_passive_damage", 'i'}, {"shield_passive_min_damage_pct", 'f'}})},
        {"lucky_whirlwind",
         with(join({{{"unlucky_probability", 'f'}}, timed("unlucky"), {{"lucky_probability", 'f'}}, timed("lucky")}))},
        {"fatality", with({{"debuff_probability", 'f'}})},
        {"bandit_bull_stun", with({{"stun_probability", 'f'}, {"stun_duration", 'i'}})},
        {"dron_burst", with(join({{{"vulnerability_probability", 'f'}}, timed("vulnerability")}))},
        {"alien_flash", with({{"distraction_factor", 'f'}, {"distraction_duration", 'i'}})},
        {"floozy_undercut", damage},
        {"bandit_toxic_impale", damage},
        {"bandit_toxic_vomit", with(chance("poison", "damage"))},
        {"bandit_toxic_sledgehammer", damage},
        {"floozy_toxic_scream", {{"enemies_number", 'i'}, {"slowdown_duration", 'i'}, {"slowdown_factor", 'f'}}},
        {"boss_toxic_aoe", with(periodic("poison", "damage"))},
        {"boss_toxic_kill", {{"kill_wait", 'i'}, {"damage_factor", 'f'}}},
        {"random_movement", {}},
        // Passives.
        {"analgesia", {{"probability", 'f'}, {"endurance", 'i'}}},
        {"aoe_resistance", {{"damage", 'i'}, {"min_damage_pct", 'f'}}},
        {"bandit_bull_taunt", {{"health_pct", 'f'}}},
        {"bandit_toxic_rage", {{"health_pct", 'f'}, {"rage_duration", 'i'}, {"rage_factor", 'f'}}},
        {"boss_toxic_immunity", {}},
        {"deadly_explosion", join({{{"probability", 'f'}, {"endurance", 'i'}},
                                   {{"lightness_factor", 'f'}, {"lightness_duration", 'i'}},
                                   {{"mana_boost_duration", 'i'}, {"mana_boost_factor", 'f'}},
                                   {{"speed_factor", 'f'}, {"speed_duration", 'i'}}})},
        {"deathproof", {{"probability", 'f'}}},
        {"debuffer", {{"probability", 'f'}, {"states_count", 'i'}, {"health", 'i'}}},
        {"deep_cleaning", {{"probability", 'f'}, {"states_number", 'i'}}},
        {"disguise", {{"dodge_modificator", 'f'}}},
        {"dissection", {{"probability", 'f'}}},
        {"diversion", {{"probability", 'f'}, {"health_pct_threshold", 'f'}, {"count", 'i'}, {"health", 'i'}}},
        {"dont_attack_sleeping", {}},
        {"dot_application", {{"probability", 'f'}, {"factor", 'f'}}},
        {"dot_resistance", {{"probability", 'f'}}},
        {"electro_shield", join({{{"probability", 'f'}}, damage})},
        {"endurance_charge", {{"endurance", 'i'}}},
        {"endurance_recovery",
         {{"recovery_period", 'i'}, {"recovery_periods_number", 'i'}, {"recovery_value", 'i'}, {"cooldown", 'i'}}},
        {"fatal_shot", {{"probability", 'f'}, {"endurance_factor", 'f'}, {"damage_multiplier", 'f'}}},
        {"feather_armor",
         {{"probability", 'f'},
          {"shield_passive_damage", 'i'},
          {"shield_passive_min_damage_pct", 'f'},
          {"shield_passive_duration", 'i'}}},
        {"guardian", {{"ally_health_pct", 'f'}, {"taunt_probability", 'f'}, {"taunt_duration", 'i'}}},
        {"habit_to_target", {{"crit_modificator", 'f'}}},
        {"melee_shield", {{"damage", 'i'}, {"min_damage_pct", 'f'}}},
        {"pet_protection", {{"damage_pct", 'f'}}},
        {"protection",
         {{"ally_health_pct", 'f'},
          {"protected_probability", 'f'},
          {"protected_duration", 'i'},
          {"protected_factor", 'f'}}},
        {"pyromanie", join({{{"probability", 'f'}}, periodic("self_fire", "damage")})},
        {"rabies",
         {{"probability", 'f'}, {"health_pct_threshold", 'f'}, {"speed_factor", 'f'}, {"speed_duration", 'i'}}},
        {"rebound", join({{{"probability", 'f'}}, timed("dodge"), timed("crit_chance")})},
        {"resurrection", {{"count", 'i'}, {"probability", 'f'}, {"health", 'i'}}},
        {"regeneration", {{"heal", 'i'}}},
        {"robot_resistance", {}},
        {"second_wind", join({{{"probability", 'f'}, {"endurance_factor", 'f'}}, timed("rage")})},
        {"self_healing", {{"probability", 'f'}, {"heal", 'i'}}},
        {"silence", {{"probability", 'f'}, {"silence_duration", 'i'}}},
        {"slowdown_bullets", join({{{"slowdown_probability", 'f'}}, timed("slowdown")})},
        {"slowing_poison", {{"probability", 'f'}, {"slowdown_factor", 'f'}}},
        {"snake_agony", join({{{"probability", 'f'}}, periodic("healing", "heal")})},
        {"sudden_blow", join({{{"probability", 'f'}}, timed("vulnerability")})},
        // The fatality ultimate reads the crit chance of this passive.
        {"superfatality",
         join({{{"repeat_probability", 'f'}, {"crit_chance_probability", 'f'}}, timed("crit_chance")})},
        {"superlucky", join({{{"lucky_probability", 'f'}}, timed("lucky")})},
        {"taste_of_blood", {{"health", 'i'}}},
        {"thick_skin", {{"shield_damage", 'i'}, {"shield_min_damage_pct", 'f'}}},
        {"thirst_revenge", {{"damage_factor", 'f'}}},
        {"vivacity_charge", join({{{"probability", 'f'}, {"cooldown", 'i'}}, timed("rage")})},
        // Special cards.
        {"oc_armagedon", {}},
        {"oc_disorientation", {}},
        {"oc_first_aid", {{"heal", 'i'}}},
        {"oc_shield_passive",
         {{"shield_passive_damage", 'i'}, {"shield_passive_min_damage_pct", 'f'}, {"shield_passive_duration", 'i'}}},
        {"oc_endurance_boost", {{"endurance", 'i'}}},
        {"oc_finish_him", {}},
        {"oc_weakness", timed("weakness")},
        {"oc_resurrection", {{"health", 'i'}}},
        {"oc_rage", timed("rage")},
        {"oc_slowdown", timed("slowdown")},
        {"oc_healing", {{"count", 'i'}, {"heal", 'i'}}},
        {"oc_speedup", timed("speed")},
    };
    return arguments;
}

// States asks for the tag "control" on each of these. The names are matched as text with the kinds
// in the states table.
constexpr std::string_view ControlStates[] = {"disorientation", "fascinated", "petrification", "sleep", "stun"};
// These need two tags, "state" and "dot"; having one of them still leaves a problem for the other.
constexpr std::string_view PeriodicDamageStates[] = {"bleeding", "electrified", "fire", "poison", "self_fire"};
constexpr std::string_view HiddenStates[] = {"refill_endurance", "play_animation"};
// The closing space belongs to each prefix, so what RewardItem cuts off behind it begins directly
// with the reward's own text. Cards also demands that each prefix here is used by some card, so
// adding one means shipping a card for it.
constexpr std::string_view RewardPrefixes[] = {"resource ", "onyra_card ", "elixir ",  "energy ",      "pet_fragment ",
                                               "pet_card ", "pet_slot ",   "pet_num ", "pet_num_slot "};
// The list works in both directions in Boosters: an item beginning with "fn_" has to be one of
// these, and each of these has to be used by at least one booster.
constexpr std::string_view BoosterFunctions[] = {"fn_cards_resources_by_level", "fn_cards_pets",
                                                 "fn_cards_pets_by_table"};
// Slot 0 holds the stars, slots 1 to 3 the three abilities and slots 4 to 6 the three passives.
// Several messages below spell out "0 to 6" as text, so they have to change together with this
// number.
constexpr int PetSlots = 7;

// Holds the state of one run: references to the parsed data, the dictionary built from it, the
// lookup sets and the growing list of problems. Since the sets and the list are not cleared, one
// object is meant for one Run.
class Checker {
public:
    // Just references are kept, so the parse result must outlive the Checker. The dictionary is
    // not built here but in Run, where a failure can be turned into a problem.
    explicit Checker(const Game::GameDataCsvParser::Result& parsed) : parsed(parsed), d(parsed.dictionary) {}

    std::vector<std::string> Run()
    {
        try {
            // The dictionary gets a copy of the design data, because `d` is a const reference to
            // the caller's result; the raw rows read through `d` stay as they were parsed. The
            // optional is empty up to this line.
            dictionary.emplace(PGameDictionary(d));
        } catch (const std::exception& e) {
            Problem("design data", std::string("the dictionary does not build: ") + e.what());
            // The later checks dereference `dictionary`, which is still empty after a failure, so
            // the run has to stop here with this one problem.
            return problems;
        }
        // Fills the sets of known kinds and the top levels. Without this step first, each pet,
        // booster or quest named in the data would be reported as unknown, and the loops up to a
        // top level would not run at all.
        Collect();
        References();
        Progression();
        Pets();
        Abilities();
        States();
        Monsters();
        // Has to follow Pets and Monsters, which fill `used` through AbilityKinds; any earlier,
        // each kind of the factories would be reported as unused.
        Reach();
        Timings();
        SpecialCards();
        Boosters();
        Cards();
        Schedules();
        Shop();
        Arena();
        Quests();
        Dungeons();
        return problems;
    }

private:
    // Records and returns, so the caller goes on to its next test. Where later code relies on what
    // was just found missing, the caller itself has to leave with a return or continue.
    void Problem(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }

    // Runs `f` and turns an exception derived from std::exception into one problem, with its text
    // at the end. Problems that `f` records before it throws are kept. The result tells the caller
    // whether it may repeat the same lookup outside, as SpecialCards does; most callers ignore it.
    template <class F>
    bool Succeeds(const std::string& where, const std::string& what, F&& f)
    {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Problem(where, what + " fails: " + e.what());
            return false;
        }
    }

    void Collect()
    {
        // The sets serve as the answer to "does this kind exist" in later checks, whatever the
        // order of the tables, so a quest may name a monster or a previous quest that stands
        // further down.
        for (const auto& pet : d.petclassinfoitems()) pets.insert(pet.kind());
        for (const auto& row : d.monsters()) monsterLevels[row.kind()].insert(row.level());
        for (const auto& row : d.boosterinfoitems()) boosters.insert(row.kind());
        // Takes item kinds from the parser's own booster data instead of the dictionary rows.
        // Function names such as "fn_cards_pets" land here as well, which does no harm, since
        // Reach asks just for card kinds.
        for (const auto& booster : parsed.data.BoosterInfoItems)
            for (const auto& item : booster.InternalData.Items) inBoosters.insert(item.Kind());
        for (const auto& row : d.boostercardinfoitems()) cards.insert(row.kind());
        // A table without level rows makes no entry here, because the inner loop does not run. The
        // set `abilities` below still gets its kind, and that lets AbilityKinds tell a missing
        // table from a table with a missing level.
        for (const auto& row : d.fighterabilityconfigitems())
            for (const auto& level : row.args()) abilityLevels[row.kind()].insert(level.level());
        for (const auto& row : d.fighterpassiveconfigitems())
            for (const auto& level : row.args()) passiveLevels[row.kind()].insert(level.level());
        for (const auto& row : d.fighterabilityconfigitems()) abilities.insert(row.kind());
        for (const auto& row : d.fighterpassiveconfigitems()) passives.insert(row.kind());
        for (const auto& row : d.onyraskillconfigs()) onyraCards.insert(row.kind());
        for (const auto& row : d.quests()) quests.insert(row.kind());
        for (const auto& row : d.questgivers()) givers.insert(row.kind());
        // The tops are the highest levels found, not the number of rows, so with levels 1, 2 and 4
        // the top is 4. An empty table leaves 0.
        for (const auto& row : d.userpromotionlevelinfoitems()) maxUserLevel = std::max(maxUserLevel, row.level());
        for (const auto& row : d.petpromotionlevelinfoitems()) maxPetLevel = std::max(maxPetLevel, row.level());
        // The levels of slot 0 are the stars of a pet. If the slot is missing, maxStars stays 0
        // and Progression reports the slot itself.
        if (const auto* stars = dictionary->GetPetSlotInfo(0))
            for (const auto& level : stars->levelinfos()) maxStars = std::max(maxStars, level.level());
    }

    // The shared test for each place that names a booster: chests, prizes, awards and shop
    // containers. `what` opens the message, as in "the chest 'x' is no booster".
    void Booster(const std::string& where, const std::string& kind, const std::string& what)
    {
        if (!boosters.contains(kind)) Problem(where, what + " '" + kind + "' is no booster");
    }

    // A reward or award text: a booster kind, or a resource and a count.
    void Award(const std::string& where, std::string_view award)
    {
        while (!award.empty() && std::isspace(static_cast<unsigned char>(award.front()))) award.remove_prefix(1);
        while (!award.empty() && std::isspace(static_cast<unsigned char>(award.back()))) award.remove_suffix(1);
        const std::string text(award);
        // Asked first, so a text that fits both forms is treated as a booster.
        if (PE::IsBoosterKind(text)) {
            // The kind is the part before the first space. Without a space, find returns npos and
            // substr keeps the whole text.
            Booster(where, text.substr(0, text.find(' ')), "the award");
        } else if (PE::IsResourceKind(text)) {
            // The parsed value is thrown away; what counts is whether parsing throws.
            Succeeds(where, "the award '" + text + "'", [&] { PE::ParseResourceString(text); });
        } else {
            Problem(where, "the award '" + text + "' is neither a booster nor a resource");
        }
    }

    void Monster(const std::string& where, const std::string& kind, int level)
    {
        // Two ways to fail share one message: an unknown kind, or a known kind without that level.
        // The test against end() has to stand first, as it keeps the second half from reading
        // through an invalid iterator.
        const auto found = monsterLevels.find(kind);
        if (found == monsterLevels.end() || !found->second.contains(level))
            Problem(where, "the enemy '" + kind + "' at level " + std::to_string(level) + " is no monster");
    }

    // Checks each level row against the list of its kind, so an argument missing in five rows
    // gives five problems, each naming its level. Arguments that the rows have beyond the list are
    // not reported.
    void ArgumentsOf(const std::string& where, const std::string& kind,
                     const google::protobuf::RepeatedPtrField<PVariadicArgsWithLevel>& rows)
    {
        const auto known = Arguments().find(kind);
        if (known == Arguments().end()) {
            Problem(where, "'" + kind + "' has no known argument list in the content check");
            // Without a list there is nothing to compare with, and reading through the end
            // iterator below would be undefined.
            return;
        }
        for (const auto& row : rows)
            for (const auto& [key, type] : known->second) {
                // Finds the first argument with this key; a second one with the same key is not
                // looked at.
                const auto arg = std::ranges::find(row.args(), key, &PVariadicArg::key);
                // Gives a place such as "Shared/abilities/bomb, level 2, args:damage", precise
                // enough to find the cell.
                const std::string at = where + ", level " + std::to_string(row.level()) + ", args:" + key;
                if (arg == row.args().end())
                    Problem(at, "the argument is missing");
                else if (type == 'i' && !arg->value().has_i())
                    Problem(at, "the argument must be an integer");
                else if (type == 'f' && !arg->value().has_f())
                    Problem(at, "the argument must be a number with a decimal point");
            }
    }

    // The rows of a table by level must run 1, 2, 3, ... up to `top` (when given) without a gap; each fault
    // names the row (counted from 1) and its level column.
    template <class Rows>
    void LevelRows(const std::string& where, const Rows& rows, std::optional<int> top = std::nullopt)
    {
        // `expected` is the level that belongs in the next row, while `row` counts rows for the
        // message; the two part as soon as there is a gap.
        int expected = 1;
        int row = 0;
        for (const auto& entry : rows) {
            ++row;
            if (entry.level() != expected)
                Problem(where + ", row " + std::to_string(row) + ", level",
                        "the level " + std::to_string(entry.level()) + " where " + std::to_string(expected) +
                            " belongs: the levels must run 1, 2, 3, ... without a gap");
            // Starts again from the level found, so one gap gives one problem. With levels 1, 2,
            // 4, 5 the third row is reported (4 where 3 belongs), then 5 is expected and the
            // fourth row passes.
            expected = entry.level() + 1;
        }
        // `expected - 1` is the level of the last row, or 0 for an empty table. With a top of 10,
        // a table ending at 8 is reported and one ending at 12 passes. Without a top, an empty
        // table gives no problem here.
        if (top && expected - 1 < *top)
            Problem(where, "the levels end at " + std::to_string(expected - 1) + ", not at " + std::to_string(*top));
    }

    // Looks at the first entry alone: it must exist and be for level 1. Later levels may be left
    // out, unlike in LevelRows. The emptiness test has to come first, since rows[0] needs an
    // element.
    template <class Rows>
    static bool StartsAtLevelOne(const Rows& rows)
    {
        return !rows.empty() && rows[0].level() == 1;
    }

    void References()
    {
        const std::string where = "Shared/references_info";
        const auto& refs = d.referencesinfo();
        // Both lists are compared with the pets table; a starting battle pet must also be among
        // the starting pets. An unknown battle pet missing from initial_pets thus gives two
        // problems.
        for (const auto& pet : refs.initialpets())
            if (!pets.contains(pet)) Problem(where, "initial_pets names '" + pet + "', which is no pet");
        for (const auto& pet : refs.initialbattlepets()) {
            if (!pets.contains(pet)) Problem(where, "initial_battle_pets names '" + pet + "', which is no pet");
            if (std::ranges::find(refs.initialpets(), pet) == refs.initialpets().end())
                Problem(where, "initial_battle_pets names '" + pet + "', which is not among initial_pets");
        }
        // An Unset result is thrown on purpose, so that it ends in the same kind of problem as an
        // exception from the conversion itself.
        for (const auto& tab : refs.shoptabs())
            Succeeds(where, "the shop tab '" + tab + "'", [&] {
                if (PE::PShopTabTypeFromString(tab) == PShopTabType_Unset) throw std::runtime_error("Unset");
            });
        if (std::ranges::find(refs.shoptabs(), refs.shopdefaulttab()) == refs.shoptabs().end())
            Problem(where, "shop_default_tab is not among shop_tabs");
        // The four chances may sum to less than 1 but not to more. The small margin in the next
        // line lets through the rounding of float sums, so four parts that are meant to make
        // exactly 1 are not reported.
        const float odds = refs.probstarcard() + refs.probabilitycard() + refs.probpassivecard() + refs.probonyracard();
        if (odds > 1.0001f) Problem(where, "the four card probabilities sum to more than 1");
        if (refs.arenaminuserlevel() > maxUserLevel) Problem(where, "arena_min_user_level is above the top level");
        if (refs.shopminuserlevel() > maxUserLevel) Problem(where, "shop_min_user_level is above the top level");
        if (!quests.contains(refs.patrolstartquest()))
            Problem(where, "patrol_start_quest names '" + refs.patrolstartquest() + "', which is no quest");
        // Needs 1 <= min <= max: a range of 10 to 20 passes, while 0 to 20 and 20 to 10 do not.
        // Arena later uses the max as the number of places that need an award.
        if (refs.arenadivisioncapacity().min() < 1 ||
            refs.arenadivisioncapacity().min() > refs.arenadivisioncapacity().max())
            Problem(where, "arena_division_capacity is no range of places");
    }

    void Progression()
    {
        int expected = 1;
        // Begins below 0 so that level 1, which must need 0 experience, passes the test for a
        // rising value. With 0, 100, 100 the third row is reported, as equal counts as not rising.
        int previousExp = -1;
        for (const auto& row : d.userpromotionlevelinfoitems()) {
            const std::string where = "Shared/promotions, level " + std::to_string(row.level());
            if (row.level() != expected) Problem(where, "the levels must run 1, 2, 3, ... without a gap");
            if (row.level() == 1 && row.exp() != 0) Problem(where, "level 1 must need no experience");
            if (row.exp() <= previousExp) Problem(where, "the experience must rise from level to level");
            // Level 1 is where a player begins, so no chest is asked of it; from level 2 on a
            // chest must be given and be a known booster.
            if (row.level() >= 2) {
                if (row.chest().empty())
                    Problem(where, "a level from 2 on needs a chest");
                else
                    Booster(where, row.chest(), "the chest");
            }
            // The pet is optional: an empty cell passes, and a filled one must name a known pet.
            if (!row.pet().empty() && !pets.contains(row.pet()))
                Problem(where, "the pet '" + row.pet() + "' is no pet");
            previousExp = row.exp();
            // Counts rows and does not start again after a gap, unlike LevelRows: with levels 1,
            // 2, 4, 5 both 4 and 5 are reported.
            ++expected;
        }
        if (maxUserLevel < 10) Problem("Shared/promotions", "the levels must reach 10");

        // Both trackers go back to their start, because the pet levels are a table of their own
        // that begins again at level 1 with 0 experience.
        expected = 1;
        previousExp = -1;
        for (const auto& row : d.petpromotionlevelinfoitems()) {
            const std::string where = "Shared/pet_promotion_levels, level " + std::to_string(row.level());
            if (row.level() != expected++) Problem(where, "the levels must run 1, 2, 3, ... without a gap");
            if (row.level() == 1 && row.exp() != 0) Problem(where, "level 1 must need no experience");
            if (row.exp() <= previousExp) Problem(where, "the experience must rise from level to level");
            previousExp = row.exp();
        }

        // Walks the slot numbers and not the rows, so that a slot without a row is noticed too.
        for (int id = 0; id < PetSlots; ++id) {
            const std::string where = "Shared/pets_slots, slot " + std::to_string(id);
            const auto* slot = dictionary->GetPetSlotInfo(id);
            // A found entry must also carry the number that was asked for. Without a fitting slot
            // the lines below would have nothing to read, hence the continue.
            if (!slot || slot->id() != id) {
                Problem(where, "the slot is missing");
                continue;
            }
            // The running number goes up with each row and is not set back after a gap, so rows
            // behind a missing level are reported as well.
            int level = 1;
            for (const auto& info : slot->levelinfos()) {
                const std::string at = " (level " + std::to_string(info.level()) + ")";
                if (info.level() != level++) Problem(where, "the levels must run 1, 2, 3, ... without a gap" + at);
                if (info.upgradecost().cards() <= 0) Problem(where, "an upgrade must cost cards" + at);
                if (info.upgradecost().resources_size() != 1) Problem(where, "an upgrade must cost one resource" + at);
                if (!info.upgradereward().has_experience()) Problem(where, "an upgrade must give experience" + at);
            }
            if (slot->levelinfos_size() == 0) Problem(where, "the slot has no levels");
            // The number of levels depends on what the slot upgrades: stars for slot 0, an ability
            // for 1 to 3, a passive for 4 to 6. It must be met exactly; both fewer and more levels
            // are a problem.
            const int top = id == 0 ? PE::PetMaxStars : (id <= 3 ? PE::AbilityMaxLevel : PE::PassiveMaxLevel);
            if (slot->levelinfos_size() != top)
                Problem(where, "the slot has " + std::to_string(slot->levelinfos_size()) + " levels, not " +
                                   std::to_string(top));
        }

        // Asks for a row of exactly each player level, up to the highest level in the promotions
        // table. Raising that top therefore means adding rows to both bottle tables.
        for (int level = 1; level <= maxUserLevel; ++level) {
            const std::string at = std::to_string(level);
            if (std::ranges::none_of(d.elixirinfoitems(), [&](const auto& r) { return r.level() == level; }))
                Problem("Shared/pets_heal_bottle", "no row for player level " + at);
            if (std::ranges::none_of(d.energycrystalinfoitems(), [&](const auto& r) { return r.level() == level; }))
                Problem("Shared/onyracards_energy_bottle", "no row for player level " + at);
        }
        // The lower bound of 1 keeps the row for pet level 1 required even when there is no pet
        // level table and maxPetLevel is 0.
        for (int level = 1; level <= std::max(maxPetLevel, 1); ++level)
            if (std::ranges::none_of(d.pethealthregeninfoitems(), [&](const auto& r) { return r.level() == level; }))
                Problem("Shared/pets_hp_regen", "no row for pet level " + std::to_string(level));
        // The returned row is not used: the call is made to see whether the lookup throws for a
        // new player's level.
        Succeeds("Shared/mana", "the row for player level 1", [&] { dictionary->GetManaInfo(1); });
        // The lookup shows that level 1 can be served at all; the loop below then tests the
        // capacity in each raw row, whatever its level.
        Succeeds("Shared/fighters_status_panel", "the row for level 1", [&] {
            if (dictionary->GetFightersStatusPanelInfo(1).divcapacity() <= 0)
                throw std::runtime_error("div_capacity must be above 0");
        });
        for (const auto& row : d.fightersstatuspanelinfoitems())
            if (row.divcapacity() <= 0)
                Problem("Shared/fighters_status_panel, level " + std::to_string(row.level()),
                        "div_capacity must be above 0");
    }

    // The abilities or passives of a pet or monster row (the cell `column`), at the levels they fight at:
    // each a kind of the battle with a table that has a row for that level.
    void AbilityKinds(const std::string& where, const google::protobuf::RepeatedPtrField<PAbilityData>& list,
                      bool passive, const std::vector<int>& levels)
    {
        // The cell's name is added once here, so each message of this method points to the right
        // column.
        const std::string at = where + (passive ? ", passives" : ", abilities");
        for (int i = 0; i < list.size(); ++i) {
            const auto& kind = list[i].abilitykind();
            if (passive) {
                // Noted before the kind is tested, for passives and abilities alike. A wrong name
                // in the set is harmless, as Reach asks just for kinds that the factories have.
                used.insert(kind);
                if (!Passives().contains(kind)) Problem(at, "'" + kind + "' is no passive kind of the battle");
                if (!passives.contains(kind)) {
                    Problem(at, "the passive '" + kind + "' has no table passives/" + kind);
                    // With no table there are no levels to look up; going on would add a problem
                    // per level to the one that already says why.
                    continue;
                }
            } else {
                used.insert(kind);
                // The place in the list decides the role: the first ability is the basic attack,
                // all later ones are ultimates. An ultimate in first place is thus reported, even
                // though its kind exists.
                if (i == 0 && !BasicAttacks().contains(kind)) Problem(at, "'" + kind + "' is no basic attack kind");
                if (i > 0 && !Ultimates().contains(kind)) Problem(at, "'" + kind + "' is no ultimate kind");
                if (!abilities.contains(kind)) {
                    Problem(at, "the ability '" + kind + "' has no table abilities/" + kind);
                    continue;
                }
            }
            // Both operands are sets of the same type, so this binds a reference and copies
            // nothing. For a table without rows, operator[] adds an empty set, and each level
            // asked for is then reported.
            const auto& table = passive ? passiveLevels[kind] : abilityLevels[kind];
            for (const int level : levels)
                if (!table.contains(level))
                    Problem(at, "the " + std::string(passive ? "passive" : "ability") + " '" + kind +
                                    "' has no row for level " + std::to_string(level) + " in " +
                                    (passive ? "passives/" : "abilities/") + kind);
        }
    }

    // UpTo(3) gives 1, 2, 3; a top of 0 gives an empty list, which makes AbilityKinds skip its
    // level test.
    static std::vector<int> UpTo(int top)
    {
        std::vector<int> levels;
        for (int level = 1; level <= top; ++level) levels.push_back(level);
        return levels;
    }

    void Pets()
    {
        // The list of random battle fighters mixes pets and enemies; the prefix "un_" picks the
        // pets here, and Monsters picks "en_" from the same list.
        for (const auto kind : Game::RandomCharacterKinds)
            if (kind.starts_with("un_") && !pets.contains(std::string(kind)))
                Problem("Shared/pets.csv", "no table for the pet '" + std::string(kind) + "' the battles draw");
        // Compared for equality, so a table that runs past the game's limit is reported just like
        // one that ends too early. The stars below are held to the same rule.
        if (maxPetLevel != PE::PetMaxLevel)
            Problem("Shared/pet_promotion_levels", "the pet levels must reach " + std::to_string(PE::PetMaxLevel));
        if (maxStars != PE::PetMaxStars)
            Problem("Shared/pets_slots, slot 0", "the stars must reach " + std::to_string(PE::PetMaxStars));
        // Level rows are asked for up to the higher of the two tops: with 20 levels and 5 stars,
        // rows 2 to 20 are needed.
        const int topLevel = std::max(maxPetLevel, maxStars);
        for (const auto& pet : d.petclassinfoitems()) {
            const std::string where = "Shared/pets.csv/" + pet.kind() + ", level 1";
            // The counts of three and three match the slots 1 to 3 and 4 to 6, so that each
            // upgradable slot has something to upgrade.
            if (pet.abilities_size() != 3) Problem(where + ", abilities", "a pet has a basic attack and two ultimates");
            if (pet.passives_size() != 3) Problem(where + ", passives", "a pet has three passives");
            // A pet's abilities can be raised slot by slot, so their tables must cover each level
            // up to the limit. A monster is tested just at the level of its row.
            AbilityKinds(where, pet.abilities(), false, UpTo(PE::AbilityMaxLevel));
            AbilityKinds(where, pet.passives(), true, UpTo(PE::PassiveMaxLevel));
            // Begins at 2, because the class row that this loop runs over stands for level 1
            // itself.
            for (int level = 2; level <= topLevel; ++level)
                if (!dictionary->GetPetLevelInfo(pet.kind(), level))
                    Problem("Shared/pets.csv/" + pet.kind(), "no row for level " + std::to_string(level));
            for (int stars = 1; stars <= maxStars; ++stars)
                if (!dictionary->GetPetStarInfo(pet.kind(), stars))
                    Problem("Shared/pets.csv/" + pet.kind(), "no row for " + std::to_string(stars) + " stars");
            // The card is tied to its pet by name alone: a pet "un_x" needs the card kind
            // "cards_un_x". Cards tests the same link from the other side.
            if (!cards.contains("cards_" + pet.kind()))
                Problem("Shared/pets.csv/" + pet.kind(), "the pet has no card kind cards_" + pet.kind());
        }
    }

    void Abilities()
    {
        for (const auto& row : d.fighterabilityconfigitems()) {
            const std::string where = "Shared/abilities/" + row.kind();
            // Kept because the type test below applies to basic attacks; an ultimate may be of any
            // type.
            const bool basic = BasicAttacks().contains(row.kind());
            if (!basic && !Ultimates().contains(row.kind())) Problem(where, "no ability kind of the battle");
            // The iterator made in the condition is read only after the test against end(), so a
            // basic attack without a listed type passes with any type.
            if (const auto type = BasicAttackTypes().find(row.kind());
                basic && type != BasicAttackTypes().end() && PE::EnumName(row.abilitytype()) != type->second)
                Problem(where + ", level 1, type", "a " + row.kind() + " attack is of the type " + type->second);
            if (!StartsAtLevelOne(row.requiredendurance()))
                Problem(where + ", level 1, endurance", "the endurance must be given from level 1");
            if (!StartsAtLevelOne(row.mana()))
                Problem(where + ", level 1, mana", "the mana must be given from level 1");
            // The leading :: takes the enum value from the global namespace. Abilities of other
            // types may leave the radius out.
            if (row.abilitytype() == ::Range && !StartsAtLevelOne(row.radius()))
                Problem(where + ", level 1, radius", "a Range ability needs a radius from level 1");
            // No top is given, since the needed levels depend on who fights with the ability;
            // AbilityKinds tests that for each pet and monster.
            LevelRows(where, row.args());
            ArgumentsOf(where, row.kind(), row.args());
        }
        // Passives have no type, endurance, mana or radius test here; the kind, the run of levels
        // and the arguments remain.
        for (const auto& row : d.fighterpassiveconfigitems()) {
            const std::string where = "Shared/passives/" + row.kind();
            if (!Passives().contains(row.kind())) Problem(where, "no passive kind of the battle");
            LevelRows(where, row.args());
            ArgumentsOf(where, row.kind(), row.args());
        }
    }

    void States()
    {
        const std::string where = "Shared/states";
        std::map<std::string, std::vector<std::string>> tags;
        // The tags are copied by kind for the lookups below. If a kind has two rows, the tags of
        // the later one replace the first.
        for (const auto& row : d.battlestateconfigitems())
            tags[row.kind()] = std::vector<std::string>(row.tags().begin(), row.tags().end());
        // Each state name that the battle knows must have a row. The other direction is not
        // tested: a row for a further state gives no problem.
        for (const auto name : Game::BattleLogic::StateKindNames)
            if (!tags.contains(std::string(name))) Problem(where, "no row for the state '" + std::string(name) + "'");
        // Reports a missing tag, but passes over a state that has no row at all, so that the
        // missing row is not reported again for each tag.
        const auto needs = [&](std::string_view state, std::string_view tag) {
            const auto found = tags.find(std::string(state));
            if (found != tags.end() && std::ranges::find(found->second, tag) == found->second.end())
                Problem(where + ", " + std::string(state), "the state needs the tag " + std::string(tag));
        };
        for (const auto state : ControlStates) needs(state, "control");
        for (const auto state : PeriodicDamageStates) {
            needs(state, "state");
            needs(state, "dot");
        }
        for (const auto state : HiddenStates) needs(state, "hidden");
    }

    void Monsters()
    {
        int topLevel = 0;
        // The levels lie in a sorted set, so the order of rows in the table does not matter and a
        // repeated level is not seen here. A kind gets its entry together with its first level, so
        // the set is not empty and rbegin() can be read.
        for (const auto& [kind, levels] : monsterLevels) {
            const std::string where = "Shared/monsters.csv, " + kind;
            int expected = 1;
            // `expected` grows with each level and is not set back after a gap: levels 1, 3, 4
            // give two problems.
            for (const int level : levels)
                if (level != expected++) Problem(where, "the levels must run 1, 2, 3, ... without a gap");
            topLevel = std::max(topLevel, *levels.rbegin());
            // Each level is looked up under its own Succeeds, so a level whose lookup throws does
            // not keep the others from being checked.
            for (const int level : levels)
                Succeeds(where, "level " + std::to_string(level), [&] {
                    const auto& row = dictionary->GetMonsterInfo(kind, level);
                    const std::string at = where + ", level " + std::to_string(level);
                    if (row.abilities_size() == 0) Problem(at + ", abilities", "a monster needs a basic attack");
                    // An ability must fight at the level of its row: on a row for level 3, an
                    // ability still at level 2 is reported. Passives have no such comparison;
                    // their tables are just asked for the monster's level.
                    for (const auto& ability : row.abilities())
                        if (ability.abilitylevel() != level)
                            Problem(at + ", abilities", "the ability '" + ability.abilitykind() + "' fights at level " +
                                                            std::to_string(ability.abilitylevel()) +
                                                            ": name it on the row, as a level below passes its own on");
                    AbilityKinds(at, row.abilities(), false, {level});
                    AbilityKinds(at, row.passives(), true, {level});
                });
        }
        for (const auto kind : Game::RandomCharacterKinds)
            if (kind.starts_with("en_") && !monsterLevels.contains(std::string(kind)))
                Problem("Shared/monsters.csv", "no monster '" + std::string(kind) + "', which the battles draw");
        // These do not stand in the random battle list, as they come into a fight through
        // abilities and passives, so they are asked for separately.
        for (const auto kind : OtherMonsters)
            if (!monsterLevels.contains(std::string(kind)))
                Problem("Shared/monsters.csv", "no monster '" + std::string(kind) + "'");
        // The handy lizard calls its summon at the level its ability gives.
        for (const auto& row : d.fighterabilityconfigitems())
            if (row.kind() == "handy_lizard")
                for (const auto& level : row.args())
                    for (const auto& arg : level.args())
                        if (arg.key() == "lizard_level" && arg.value().has_i())
                            Monster("Shared/abilities/handy_lizard, level " + std::to_string(level.level()) +
                                        ", args:lizard_level",
                                    "sm_handy_lizard", arg.value().i());
        // `topLevel` is the highest level of all monsters together. Each level below it needs a
        // row as well, even one that no monster has.
        for (int level = 1; level <= topLevel; ++level)
            if (std::ranges::none_of(d.enemyhealthregeninfoitems(), [&](const auto& r) { return r.level() == level; }))
                Problem("Shared/enemies_hp_regen", "no row for monster level " + std::to_string(level));
    }

    // Every kind of the battle's factories is fought by a shipped pet or monster, every card kind is shipped
    // and can be won, every state kind has its row.
    void Reach()
    {
        // The reverse of AbilityKinds: there each kind in the data must exist in the battle, here
        // each kind of the battle must be used in the data. A newly built kind is thus reported
        // until some pet or monster has it.
        for (const auto& kind : BasicAttacks())
            if (!used.contains(kind))
                Problem("design data", "no pet or monster fights with the basic attack '" + kind + "'");
        for (const auto& kind : Ultimates())
            if (!used.contains(kind)) Problem("design data", "no pet or monster has the ultimate '" + kind + "'");
        for (const auto& kind : Passives())
            if (!used.contains(kind)) Problem("design data", "no pet or monster has the passive '" + kind + "'");
        // Gathers the special cards that can be won: the reward must stand on a booster card, and
        // that card's kind must be listed as an item in some booster.
        std::set<std::string> won;
        for (const auto& card : parsed.data.BoosterCardInfos)
            for (const auto& item : card.InternalData.Items)
                if (item.starts_with("onyra_card ")) {
                    // "onyra_card " has 11 characters. From "onyra_card oc_rage@5" this keeps
                    // "oc_rage@5", and the next line cuts from the '@' on, leaving "oc_rage".
                    // Without an '@' the whole rest stays.
                    std::string kind = item.substr(11);
                    kind = kind.substr(0, kind.find('@'));
                    if (inBoosters.contains(card.ProtoData.kind())) won.insert(kind);
                }
        // A card without a row gets just the first message; whether it can be won is asked once
        // the row exists.
        for (const auto& kind : SpecialCardKinds()) {
            if (!onyraCards.contains(kind))
                Problem("Shared/onyracards_list", "no row for the special card '" + kind + "'");
            else if (!won.contains(kind))
                Problem("Shared/cards", "no booster holds a card that gives the special card '" + kind + "'");
        }
        for (const auto& kind : onyraCards)
            if (!SpecialCardKinds().contains(kind))
                Problem("Shared/onyracards_list, " + kind + ", kind", "no special card kind of the battle");
    }

    // The timing data of every pet (every slot opened) and monster (at its top level): the animations its
    // abilities and passives play, a shot for every track they fire, the projectiles and effects they name.
    void Timings()
    {
        Game::FastSimulation::DataContainer timings;
        // Builds by hand the little that the timing check is given: kind, prefab, ability kinds
        // with level and type, and passive kinds. No arguments or strengths are filled in.
        const auto fighter = [&](const PCharacterData& row, bool pet) {
            auto data = std::make_shared<Game::BattleLogic::DFighterData>();
            data->kind = row.kind();
            data->prefabName = row.prefabname();
            for (const auto& ability : row.abilities()) {
                auto entry = std::make_shared<Game::BattleLogic::DAbilityData>();
                entry->kind = ability.abilitykind();
                entry->level = pet ? 1 : ability.abilitylevel();
                // The type stands in the ability's table and not on the fighter's row, so it is
                // searched for by kind. An ability without a table keeps the default type;
                // AbilityKinds has reported that table already. The cast carries over the bare
                // number, so both enums must number their types alike.
                for (const auto& config : d.fighterabilityconfigitems())
                    if (config.kind() == entry->kind)
                        entry->abilityType = static_cast<Game::BattleLogic::AbilityType>(config.abilitytype());
                data->abilities.push_back(std::move(entry));
            }
            for (const auto& passive : row.passives())
                data->passives.push_back(std::make_shared<Game::BattleLogic::DPassiveData>(
                    passive.abilitykind(), 1, Game::BattleCommon::VariadicArgs()));
            return data;
        };
        // One fighter can have several timing faults; each becomes a problem of its own.
        const auto check = [&](const Game::BattleLogic::IFighterData& data) {
            for (const auto& error : Game::FastSimulation::CheckTimings(data, timings))
                Problem("AnimationsInfo", error);
        };
        // The fighter is a temporary that lives until the end of the whole call, so the reference
        // that `check` takes stays valid while it is used. The pet rows are at hand, while a
        // monster has to be looked up, which may throw.
        for (const auto& pet : d.petclassinfoitems()) check(*fighter(pet, true));
        for (const auto& [kind, levels] : monsterLevels)
            Succeeds("Shared/monsters.csv, " + kind, "the top level",
                     [&] { check(*fighter(dictionary->GetMonsterInfo(kind, *levels.rbegin()), false)); });
    }

    void SpecialCards()
    {
        // Gathers the rarities that occur, for the test after the loop that at least three are in
        // use.
        std::set<POnyraSkillRarity> rarities;
        for (const auto& row : d.onyraskillconfigs()) {
            const std::string where = "Shared/onyracards/" + row.kind();
            rarities.insert(row.rarity());
            ArgumentsOf(where, row.kind(), row.args());
            LevelRows(where, row.args(), PE::OnyraSkillMaxLevel);
            // The same lookup is repeated without a guard just below. After a failure the row has
            // to be skipped, or the exception would leave Run and the problems found so far would
            // be lost.
            if (!Succeeds(where, "the levels of its rarity",
                          [&] { dictionary->GetOnyraSkillLevelInfos(row.rarity()); }))
                continue;
            const auto& levels = dictionary->GetOnyraSkillLevelInfos(row.rarity());
            int top = 0;
            for (const auto& info : levels) top = std::max(top, info.level());
            // The levels come from the rarity's own table, so a card needs a row, and the energy
            // table a row, for each level a card of that rarity can reach. An energy row that is
            // missing is reported again for each card that needs it.
            for (int level = 1; level <= top; ++level) {
                if (std::ranges::none_of(row.args(), [&](const auto& r) { return r.level() == level; }))
                    Problem(where, "no row for card level " + std::to_string(level));
                if (std::ranges::none_of(d.onyracardenergyregeninfoitems(),
                                         [&](const auto& r) { return r.level() == level; }))
                    Problem("Shared/onyracards_energy_regen", "no row for card level " + std::to_string(level));
            }
            // The four values are given by level, and each must begin at level 1. They share one
            // message, so one problem can stand for several of them.
            if (!StartsAtLevelOne(row.mana()) || !StartsAtLevelOne(row.strength()) ||
                !StartsAtLevelOne(row.energyincharge()) || !StartsAtLevelOne(row.maxcharges()))
                Problem(where + ", level 1", "mana, strength, energy and charges must be given from level 1");
        }
        if (rarities.size() < 3) Problem("Shared/onyracards_list", "the cards must be of three rarities");
        // Each rarity's promotion table must run without a gap up to the same top level that the
        // cards' own rows must reach.
        for (const auto& promotion : d.onyraskillpromotions())
            LevelRows("Shared/onyracards_promotion, " + PE::EnumName(promotion.rarity()), promotion.levelsinfo(),
                      PE::OnyraSkillMaxLevel);
    }

    void Boosters()
    {
        // `types`, `functions` and `boardChest` gather what all boosters use together; they are
        // judged after the loop, since no single booster has to meet those rules.
        std::set<Game::BoosterInfoInternalData::BoosterType> types;
        std::set<std::string> functions;
        bool boardChest = false;
        for (const auto& booster : parsed.data.BoosterInfoItems) {
            const std::string where = "Shared/cubes, " + booster.Kind();
            types.insert(booster.InternalData.Type);
            boardChest = boardChest || PE::IsBoardChest(booster.View());
            if (booster.OpenableCount() > booster.CardsCount() || booster.CardsCount() < 1)
                Problem(where, "the open count must be between 1 and the slots");
            // With 3 slots and 2 items a Fixed booster is reported; items beyond the number of
            // slots are allowed.
            if (booster.InternalData.Type == Game::BoosterInfoInternalData::BoosterType::Fixed &&
                static_cast<int>(booster.InternalData.Items.size()) < booster.CardsCount())
                Problem(where, "a Fixed booster needs an item for every slot");
            for (const auto& item : booster.InternalData.Items) {
                if (item.Weight() < 1) Problem(where, "the item '" + item.RawData() + "' needs a weight of at least 1");
                // The prefix decides how an item is read: "fn_" means a function from
                // BoosterFunctions, anything else must be a card kind.
                if (item.Kind().starts_with("fn_")) {
                    if (std::ranges::find(BoosterFunctions, item.Kind()) == std::end(BoosterFunctions))
                        Problem(where, "the item '" + item.Kind() + "' is no booster function");
                    functions.insert(item.Kind());
                } else if (!cards.contains(item.Kind())) {
                    Problem(where, "the item '" + item.Kind() + "' is no card kind of Shared/cards");
                }
            }
        }
        if (types.size() < 2) Problem("Shared/cubes", "the boosters must use both types");
        for (const auto function : BoosterFunctions)
            if (!functions.contains(std::string(function)))
                Problem("Shared/cubes", "no booster uses " + std::string(function));
        if (!boardChest) Problem("Shared/cubes", "no board chest (a view beginning with br_board_chest)");
    }

    // Checks one reward of a card. The prefix says what is given, the rest is read according to
    // it. The caller's set `prefixes` collects the prefixes seen, so that Cards can tell at the
    // end which ones no card uses.
    void RewardItem(const std::string& where, const std::string& text, std::set<std::string>& prefixes)
    {
        // Views into the constant prefix table, so nothing is copied. It stays empty when none
        // fits.
        std::string_view prefix;
        // The longest prefix that fits: "pet_num_slot " before "pet_num ".
        for (const auto candidate : RewardPrefixes)
            if (text.starts_with(candidate) && candidate.size() > prefix.size()) prefix = candidate;
        if (prefix.empty()) {
            Problem(where, "the item '" + text + "' has no reward prefix");
            return;
        }
        // Noted before the rest is checked, so an item with a faulty rest still counts as a use of
        // its prefix and does not cause a second problem in Cards.
        prefixes.insert(std::string(prefix));
        const std::string rest = text.substr(prefix.size());
        // Splits the rest at each single space: "2 5" gives "2" and "5". Two spaces in a row give
        // an empty part between them, so the count is 3 and the tests for two parts fail.
        const auto parts = [&] {
            std::vector<std::string> out;
            std::size_t start = 0;
            while (true) {
                const auto space = rest.find(' ', start);
                // At the last part `space` is npos, and the length becomes a huge number that
                // substr cuts to the end of the text.
                out.push_back(rest.substr(start, space - start));
                if (space == std::string::npos) return out;
                start = space + 1;
            }
        }();
        // Pets are counted from 1 to the number of known pets, so with 12 pets "12" passes, while
        // "0", "13" and a text that is no number do not.
        const auto petNumber = [&](const std::string& n) {
            const auto number = Game::NumberText::TryParseInt32(n);
            if (!number || *number < 1 || *number > static_cast<int>(pets.size()))
                Problem(where, "the item '" + text + "' names no pet number from 1");
        };
        // Slots are counted from 0, unlike pets: 0 to 6 pass, 7 does not.
        const auto slot = [&](const std::string& n) {
            const auto id = Game::NumberText::TryParseInt32(n);
            if (!id || *id < 0 || *id >= PetSlots) Problem(where, "the item '" + text + "' names no slot 0 to 6");
        };
        if (prefix == "resource ")
            Succeeds(where, "the item '" + text + "'", [&] { PE::ParseCostString(rest); });
        else if (prefix == "onyra_card ") {
            if (!onyraCards.contains(rest)) Problem(where, "the item '" + text + "' names no special card");
        } else if (prefix == "pet_card ") {
            if (!pets.contains(rest)) Problem(where, "the item '" + text + "' names no pet");
        } else if (prefix == "pet_slot ") {
            // The size is tested first, so parts[0] is compared only when both parts are there.
            // The slot is looked at just when the pet is right.
            if (parts.size() != 2 || !pets.contains(parts[0]))
                Problem(where, "the item '" + text + "' names no pet");
            else
                slot(parts[1]);
        } else if (prefix == "pet_num ") {
            petNumber(rest);
        } else if (prefix == "pet_num_slot ") {
            if (parts.size() != 2)
                Problem(where, "the item '" + text + "' needs a pet number and a slot");
            else {
                petNumber(parts[0]);
                slot(parts[1]);
            }
        }
    }

    void Cards()
    {
        std::set<std::string> prefixes;
        for (const auto& card : parsed.data.BoosterCardInfos) {
            const auto& kind = card.ProtoData.kind();
            const std::string where = "Shared/cards, " + kind;
            // A card takes one of two forms: a list of items, or a function that decides what it
            // gives. Items are looked at just in the first form.
            if (card.InternalData.Fun.empty()) {
                if (card.InternalData.Items.empty()) Problem(where, "a card without a function needs items");
                // Reading the raw item may throw, which becomes one problem for that item while
                // the others are still checked. RewardItem gets the kind that was read from it,
                // not the raw text.
                for (const auto& raw : card.InternalData.Items)
                    Succeeds(where, "the item '" + raw + "'", [&] {
                        const Game::BoosterInfoInternalItem item(raw);
                        RewardItem(where, item.Kind(), prefixes);
                    });
            } else if (card.InternalData.Fun == "fn_cards_pet") {
                // "cards_" has 6 characters, so the rest from there is the pet: "cards_un_x" gives
                // "un_x". The prefix is tested first, which also keeps substr from throwing on a
                // shorter name.
                if (!kind.starts_with("cards_") || !pets.contains(kind.substr(6)))
                    Problem(where, "a fn_cards_pet card is named cards_ and a pet kind");
            } else {
                Problem(where, "the function '" + card.InternalData.Fun + "' is no card function");
            }
        }
        for (const auto prefix : RewardPrefixes)
            if (!prefixes.contains(std::string(prefix)))
                Problem("Shared/cards", "no card uses the reward '" + std::string(prefix) + "'");
        // The card is found by a name made from the player level, so each level up to the top
        // needs its own: with a top of 30, cards_resources_level_1 to cards_resources_level_30.
        for (int level = 1; level <= maxUserLevel; ++level)
            if (!cards.contains("cards_resources_level_" + std::to_string(level)))
                Problem("Shared/cards", "no card cards_resources_level_" + std::to_string(level));
    }

    void Schedules()
    {
        for (const auto& level : parsed.data.FnPetsCardsInfo.LevelItemsList())
            for (const auto& item : level.Items()) {
                const std::string where = "Shared/fn_pets_cards, pet_" + std::to_string(item.PetNumber) + ":slot_" +
                                          std::to_string(item.SlotId);
                if (item.PetNumber < 1) Problem(where, "pets are numbered from 1");
                if (item.SlotId < 0 || item.SlotId >= PetSlots) Problem(where, "no slot 0 to 6");
            }
        // An empty schedule gives the loop above nothing to report, so it has to be asked for on
        // its own. The same goes for the start sets below.
        if (parsed.data.FnPetsCardsInfo.LevelItemsList().empty()) Problem("Shared/fn_pets_cards", "no schedule");
        if (parsed.data.PetStartCards.empty()) Problem("Shared/pet_start_cards", "no start set");
        for (const auto& set : parsed.data.PetStartCards)
            if (set.size() != PetSlots) Problem("Shared/pet_start_cards", "the start sets must cover slots 0 to 6");
    }

    // Tells whether a price is "free" or a list of amounts parted by ';', each made of digits and
    // one of the suffixes G, C or PF. For "100G;5C" the first item has 3 digits and the suffix
    // "G", the second 1 digit and "C", so it passes. An empty price or a ';' at the end leaves an
    // item without digits and fails.
    static bool PriceText(const std::string& price)
    {
        if (price == "free") return true;
        std::size_t start = 0;
        while (true) {
            const auto end = price.find(';', start);
            // Without a further ';' `end` is npos, and substr cuts the huge length down to the
            // rest of the text.
            const std::string item = price.substr(start, end - start);
            // Counts the leading digits. The cast in the loop is needed because isdigit is
            // undefined for negative values, which a plain char may have.
            std::size_t digits = 0;
            while (digits < item.size() && std::isdigit(static_cast<unsigned char>(item[digits]))) ++digits;
            const std::string suffix = item.substr(digits);
            if (digits == 0 || (suffix != "G" && suffix != "C" && suffix != "PF")) return false;
            if (end == std::string::npos) return true;
            start = end + 1;
        }
    }

    void Shop()
    {
        const auto& refs = d.referencesinfo();
        std::set<std::string> consumables;
        // Goes from the tabs to the items, so a tab that would be empty is found; the loop below
        // goes the other way and finds items on an unknown tab.
        for (const auto& tab : refs.shoptabs())
            if (std::ranges::none_of(d.shopiteminfoitems(), [&](const auto& r) { return r.tab() == tab; }))
                Problem("Shared/shop_items", "no item on the tab '" + tab + "'");
        for (const auto& row : d.shopiteminfoitems()) {
            const std::string where = "Shared/shop_items, " + row.kind();
            if (std::ranges::find(refs.shoptabs(), row.tab()) == refs.shoptabs().end())
                Problem(where, "the tab '" + row.tab() + "' is not among shop_tabs");
            if (!PriceText(row.price())) Problem(where, "the price '" + row.price() + "' is no price text");
            Succeeds(where, "the single row of its kind", [&] { dictionary->GetShopItemInfoItem(row.kind()); });
            // A max_level of 0 or less turns the comparison off, so an item without an upper level
            // may have any min_level.
            if (row.maxlevel() > 0 && row.maxlevel() < row.minlevel()) Problem(where, "max_level is below min_level");
            if (row.count() <= 0) Problem(where, "the count must be above 0");
            // A tab name that does not convert leaves the tab Unset, which skips the rules by tab
            // below. The exception may be dropped here, because the name is already reported:
            // above if it is not in shop_tabs, in References if it is.
            PShopTabType tab = PShopTabType_Unset;
            try {
                tab = PE::PShopTabTypeFromString(row.tab());
            } catch (const std::exception&) {
            }
            // Supplies may also hold other things than boosters, so they are looked up just when
            // the kind reads as a booster; for containers the next test makes a booster kind a
            // must.
            if ((tab == PShopTabType_Containers || tab == PShopTabType_Supplies) && PE::IsBoosterKind(row.kind()))
                Booster(where, row.kind(), "the container");
            if (tab == PShopTabType_Containers && !PE::IsBoosterKind(row.kind()))
                Problem(where, "a container is a booster kind");
            if (tab == PShopTabType_Pets && !pets.contains(row.kind())) Problem(where, "the pet is no pet");
            if (tab == PShopTabType_Consumables) {
                // Stays empty if no prefix fits. The set `consumables` gathers the families found,
                // so the test after the loop can ask for all three.
                std::string_view family;
                for (const auto prefix : {PE::Shop_ElixirPrefix, PE::Shop_EnergyPrefix, PE::Shop_BoosterChargesPrefix})
                    if (row.kind().starts_with(prefix)) family = prefix;
                if (family.empty())
                    Problem(where, "a consumable is an elixir_, energy_ or booster_charges_ kind");
                else
                    consumables.insert(std::string(family));
                // An elixir or energy refill has to be counted as a factor; booster charges are
                // free of this rule, and an unknown family was reported just above.
                if (family != PE::Shop_BoosterChargesPrefix && !family.empty() && !row.iscountasfactor())
                    Problem(where, "a bottle refill is counted as a factor (x...)");
            }
        }
        if (consumables.size() < 3)
            Problem("Shared/shop_items", "the consumables must hold elixir_, energy_ and booster_charges_ kinds");
        // The lookup shows that a new player gets a row; the loop after it compares the two lists
        // in each raw row. A mismatch in the row for level 1 is therefore reported by both.
        Succeeds("Shared/shop_supplies", "the row for player level 1", [&] {
            const auto& info = dictionary->GetSupplyGenerationInfo(1);
            if (info.cardcounts_size() != info.cardtypes_size())
                throw std::runtime_error("card_counts needs one entry per card type");
        });
        for (const auto& row : d.supplygenerationinfoitems())
            if (row.cardcounts_size() != row.cardtypes_size())
                Problem("Shared/shop_supplies, level " + std::to_string(row.userlevel()),
                        "card_counts needs one entry per card type");
        Succeeds("Shared/daily_chest", "the row for player level 1", [&] { dictionary->GetDailyChestInfo(1); });
        for (const auto& row : d.dailychestinfoitems())
            Booster("Shared/daily_chest, level " + std::to_string(row.level()), row.kind(), "the chest");
    }

    // Each place from 1 to `top` must lie in some range of league 1, both ends included. With
    // ranges 1-1, 2-3 and 5-10 and a top of 10, place 4 is reported. Ranges that overlap give no
    // problem.
    template <class Rows>
    void Places(const std::string& where, const Rows& rows, int top)
    {
        for (int place = 1; place <= top; ++place)
            if (std::ranges::none_of(rows, [&](const auto& r) {
                    return r.league() == 1 && r.place().min() <= place && place <= r.place().max();
                }))
                Problem(where, "no award of league 1 for place " + std::to_string(place));
    }

    // Splits a text at ';' and checks each part as an award of its own. Spaces around a part do no
    // harm, since Award trims them.
    void AwardList(const std::string& where, const std::string& awards)
    {
        std::size_t start = 0;
        while (true) {
            const auto end = awards.find(';', start);
            // The view points into `awards` and is used just during this call, so no copy is
            // needed. For the last part, npos again means up to the end.
            Award(where, std::string_view(awards).substr(start, end - start));
            if (end == std::string::npos) return;
            start = end + 1;
        }
    }

    void Arena()
    {
        // The largest division decides how many places need an award, so raising the capacity in
        // the references means extending both award tables.
        const int top = d.referencesinfo().arenadivisioncapacity().max();
        Places("Shared/arena_daily_awards", d.arenadailyawardinfoitems(), top);
        Places("Shared/arena_competition_awards", d.arenacompetitionawardinfoitems(), top);
        // A daily award is a single one, so it goes straight to Award; competition and league
        // awards are lists and are split first.
        for (const auto& row : d.arenadailyawardinfoitems())
            Award("Shared/arena_daily_awards, league " + std::to_string(row.league()), row.award());
        for (const auto& row : d.arenacompetitionawardinfoitems())
            AwardList("Shared/arena_competition_awards, league " + std::to_string(row.league()), row.award());
        for (const int league : {1, 2})
            if (std::ranges::none_of(d.arenaleagueawardinfoitems(),
                                     [&](const auto& r) { return r.league() == league; }))
                Problem("Shared/arena_league_awards", "no award for league " + std::to_string(league));
        for (const auto& row : d.arenaleagueawardinfoitems())
            AwardList("Shared/arena_league_awards, league " + std::to_string(row.league()), row.award());
        if (d.arenatutorialbattleitems_size() == 0) Problem("Shared/arena_tutorial_battle", "no opponent");
        for (const auto& row : d.arenatutorialbattleitems()) {
            const std::string where = "Shared/arena_tutorial_battle, " + row.kind();
            if (!pets.contains(row.kind())) Problem(where, "the opponent is no pet");
            if (row.stars() > maxStars) Problem(where, "more stars than slot 0 has levels");
            // The same three abilities and three passives that Pets demands of each pet; fewer
            // levels than three are allowed here.
            if (row.abilitylevels_size() > 3 || row.passivelevels_size() > 3) Problem(where, "a pet has three of each");
        }
    }

    void Quests()
    {
        // Both point into the quest rows, which do not change during the run, so they stay valid
        // after the loop. They stay null if the quest does not occur.
        const PQuestInfo* start = nullptr;
        const PQuestInfo* second = nullptr;
        for (const auto& quest : d.quests()) {
            const std::string where = "Quests/Local, quest '" + quest.kind() + "'";
            if (quest.kind() == "QCity1_Q1") start = &quest;
            if (quest.kind() == "QCity1_Q1_2") second = &quest;
            // Giver and finisher follow the same rule: empty is allowed, and a name must be a
            // known quest giver.
            for (const auto& giver : {quest.questgiver(), quest.questfinisher()})
                if (!giver.empty() && !givers.contains(giver))
                    Problem(where, "the giver '" + giver + "' is no quest giver");
            for (const auto& previous : quest.prevquests())
                if (!quests.contains(previous)) Problem(where, "the previous quest '" + previous + "' is no quest");
            if (!quest.prize().empty()) Booster(where, quest.prize(), "the prize");
            for (const auto& task : quest.tasksqueue())
                for (const auto& subTask : task.subtasks()) {
                    if (subTask.typesubtask().has_killenemysubtask()) {
                        // An empty kind passes; a named one must exist at some level. The enemies
                        // in the waves below are checked together with their level.
                        const auto& enemy = subTask.typesubtask().killenemysubtask().enemykind();
                        if (!enemy.empty() && !monsterLevels.contains(enemy))
                            Problem(where, "the enemy '" + enemy + "' to kill is no monster");
                    }
                    for (const auto& battle : subTask.battleinfo()) {
                        if (!battle.chest().empty()) Booster(where, battle.chest(), "the battle's chest");
                        for (const auto& wave : battle.wavebattleinfo())
                            for (const auto& enemy : wave.enemyteam()) Monster(where, enemy.kind(), enemy.level());
                    }
                }
            Succeeds(where, "the new quest record", [&] { PE::Quest(quest); });
        }
        for (const auto& giver : d.questgivers())
            if (giver.location().empty())
                Problem("Quests/Local, giver '" + giver.kind() + "'", "a giver stands in a location");

        // The first lessons lead the player by these two quests: the global map's lesson to the first quest's
        // location, its closing (a booster to open) to the lesson that leads to the second one's, where the first
        // battle is. The lessons never send the player to a giver, so neither waits for one.
        const std::string where = "Quests/Local";
        if (!start || !second) {
            Problem(where, "the start quests QCity1_Q1 and QCity1_Q1_2 are missing");
            // The rules below read through both pointers, so they can be tested just when both
            // quests exist.
            return;
        }
        if (start->reqlevel() > 1 || start->prevquests_size() > 0)
            Problem(where, "QCity1_Q1 must start at level 1 with no previous quest");
        if (start->location() != "city1_loc2") Problem(where, "QCity1_Q1 is played on city1_loc2");
        if (!start->questgiver().empty() || !start->questfinisher().empty())
            Problem(where, "QCity1_Q1 waits for no giver");
        if (start->prize().empty() || start->exp() <= 0) Problem(where, "QCity1_Q1 pays a booster and experience");
        // The number is tested first, so prevquests(0) is read only when there is exactly one
        // entry.
        if (second->prevquests_size() != 1 || second->prevquests(0) != "QCity1_Q1")
            Problem(where, "QCity1_Q1_2 follows QCity1_Q1");
        if (second->location() != "city1_loc3_1") Problem(where, "QCity1_Q1_2 is played on city1_loc3_1");
        if (!second->questgiver().empty()) Problem(where, "QCity1_Q1_2 waits for no giver");
        // Becomes true as soon as one sub-task has everything: it is a kill task, it has a battle,
        // and its first battle names a room. The order within the condition keeps battleinfo(0)
        // from being read on an empty list.
        bool kills = false;
        for (const auto& task : second->tasksqueue())
            for (const auto& subTask : task.subtasks())
                kills = kills || (subTask.typesubtask().has_killenemysubtask() && subTask.battleinfo_size() > 0 &&
                                  !subTask.battleinfo(0).roomkind().empty());
        if (!kills) Problem(where, "QCity1_Q1_2 needs a KillEnemy sub-task with a battle in a room");
    }

    void Dungeons()
    {
        for (const auto& dungeon : d.dungeoninfoitems()) {
            const std::string where = "Dungeons, " + dungeon.kind();
            for (const auto& difficulty : dungeon.difficultes()) {
                // Such a difficulty could not be reached by levelling, as the promotions table
                // ends below it.
                if (difficulty.needlevel() > maxUserLevel) Problem(where, "a difficulty needs a level above the top");
                for (const auto& prize : difficulty.prizes()) Booster(where, prize.kind(), "the prize");
                for (const auto& room : difficulty.local_roomsinfo()) {
                    // A room may go without a chest; just a given one has to be a known booster.
                    if (room.has_chest()) Booster(where, room.chest().kind(), "the chest");
                    for (const auto& enemy : room.enemyteam()) Monster(where, enemy.kind(), enemy.level());
                }
            }
        }
    }

    // Both are references to the caller's data and are not owned. `parsed.data` holds the parser's
    // own booster, card and schedule structures, `d` the dictionary rows.
    const Game::GameDataCsvParser::Result& parsed;
    const PGameDictionary& d;
    // Optional because it is built in Run, inside a try, and not with the object. Code that runs
    // after that may dereference it freely.
    std::optional<Game::GameDictionary> dictionary;
    // In the order the checks ran; nothing sorts it or removes repeats.
    std::vector<std::string> problems;
    std::set<std::string> pets, boosters, cards, abilities, passives, onyraCards, quests, givers;
    // The sets of levels are sorted, which Monsters relies on for its test of gaps and for taking
    // the last level as the top.
    std::map<std::string, std::set<int>> monsterLevels, abilityLevels, passiveLevels;
    // The ability and passive kinds a pet or monster row names; the booster cards some booster holds.
    std::set<std::string> used, inBoosters;
    // The three tops stay 0 until Collect raises them. Loops that run from 1 to such a top do
    // nothing when the table is empty, so Progression and Pets test the tops themselves.
    int maxUserLevel = 0;
    int maxPetLevel = 0;
    int maxStars = 0;
};

} // namespace

// An empty result means that no check found a fault. The Checker lives just for this one
// expression, so its references to `parsed` do not outlast the call.
std::vector<std::string> CheckContent(const Game::GameDataCsvParser::Result& parsed)
{
    return Checker(parsed).Run();
}

} // namespace TestSupport
