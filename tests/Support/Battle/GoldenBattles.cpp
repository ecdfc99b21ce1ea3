/*
 * Defines a fixed table of battles and fights them in several ways: recording a dump, replaying a
 * stored dump and comparing it, fighting without a dump for the bare outcome, and collecting which
 * abilities and passives acted. Teams, seeds, hexes, timings and ids are all fixed, and
 * process-wide timer ids are renumbered, so that dumps can be compared as text. Each run follows
 * one order: performer, battle, guard, start, run, check that the task ended, read the results,
 * reset the performer. The reset must happen while the battle still exists, on the normal path and
 * on the throwing one alike.
 */
#include "Support/Battle/GoldenBattles.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleLogic/Abilities/Ability.h"
#include "Game/Battle/BattleLogic/Abilities/AbilityEvents.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Battle/FastBattleSimulation/BattlePerformerWithLogs.h"
#include "Game/Battle/FastBattleSimulation/Simulator.h"

namespace TestSupport {

using namespace Game::BattleLogic;
using Game::FastSimulation::BattlePerfomer;
using Game::FastSimulation::BattlePerformerWithLogs;
using Game::FastSimulation::DataContainer;
using Game::FastSimulation::Simulator;

namespace {

// The start hexes of a side, one row each, from the middle outwards.
const std::vector<Game::Position>& StartHexes(bool player)
{
    // Filled in team order: a team of three stands in rows 3, 2 and 4. Changing the order or a hex
    // moves fighters and so changes the recorded battles.
    static const std::vector<Game::Position> players{{3, 1}, {2, 1}, {4, 1}, {1, 1}, {5, 1}};
    static const std::vector<Game::Position> enemies{{3, 5}, {2, 5}, {4, 5}, {1, 5}, {5, 5}};
    return player ? players : enemies;
}

BattleFixtures::Team GoldenTeam(const std::vector<std::string>& names, bool player)
{
    const auto& hexes = StartHexes(player);
    // The hexes are indexed by the fighter's place in the team below, so a sixth name would read
    // past the end.
    if (names.size() > hexes.size()) throw std::runtime_error("a golden team has at most five fighters");
    BattleFixtures::Team team;
    // Players are numbered 1 to 5 and enemies 101 to 105. Monsters that join later are numbered
    // from 1000 by the default lookup, so the three ranges stay apart.
    const int firstId = player ? 1 : 101;
    for (std::size_t i = 0; i < names.size(); ++i)
        team.push_back(GoldenFixtures().Fighter(names[i], firstId + static_cast<int>(i), hexes[i]));
    return team;
}

std::shared_ptr<BattleConfig> GoldenConfig(const GoldenBattle& battle, bool createDump, DrawLog drawLog = DrawLog::Full)
{
    std::shared_ptr<const IOnyraData> deck;
    // A battle that names no deck passes a null pointer; a deck name that the fixtures lack
    // throws.
    if (!battle.Deck.empty()) deck = GoldenFixtures().Deck(battle.Deck);
    // Both teams are made of new copies on each call, so the same table row can be fought many
    // times without one fight leaving traces in the next.
    return GoldenFixtures().Config(GoldenTeam(battle.Player, true), GoldenTeam(battle.Enemy, false), battle.Seed,
                                   createDump, std::move(deck), drawLog);
}

// A run that throws (a fighter's fault stops the simulator and comes out of its run) leaves the battle's waits
// pending on the performer, which is declared first and so outlives the battle: its views, let go last, would end
// those waits and resume a dying fighter's loop into the battle already gone. Ended here instead, on the way out,
// while the battle still stands, as the runner and the series end a failed battle; the run's own end resets the
// performer where it did.
class ResetWhenThrown {
public:
    explicit ResetWhenThrown(BattlePerfomer& performer) : performer(performer) {}
    ResetWhenThrown(const ResetWhenThrown&) = delete;
    ResetWhenThrown& operator=(const ResetWhenThrown&) = delete;
    ~ResetWhenThrown()
    {
        // An equal count means the scope is left normally, and the run has done its own reset.
        // Comparing with the count at construction, not with zero, keeps the guard right even when
        // it is created while another exception is already unwinding.
        if (std::uncaught_exceptions() == thrown) return;
        // An exception that left a destructor during unwinding would terminate the program, so
        // whatever the reset throws ends here.
        try {
            performer.Reset();
        } catch (...) {
            // The fault on its way out is the one to report.
        }
    }

private:
    BattlePerfomer& performer;
    // Initialised when the guard is built, which makes it the baseline for the comparison in the
    // destructor.
    const int thrown = std::uncaught_exceptions();
};

// Ids of the form the dumps take, fixed per battle: the n-th battle of the table has the n-th.
std::string GoldenId(const std::string& name)
{
    const auto& battles = GoldenBattles();
    // The position in the table, counted from 1 and padded to twelve digits, forms the last group:
    // the first battle gets 00000000-0000-4000-8000-000000000001. Inserting a row in the middle
    // therefore shifts the ids of the rows after it, which no longer match their recorded dumps;
    // new rows belong at the end.
    for (std::size_t i = 0; i < battles.size(); ++i)
        if (battles[i].Name == name) return fmt::format("00000000-0000-4000-8000-{:012}", i + 1);
    throw std::runtime_error("no golden battle " + name);
}

// The timer ids of the delays come from a counter of the whole process, so they tell what else ran in it before:
// written in the order they first appear from 0 on, they tell only what happened in this battle.
void RenumberTimers(nlohmann::ordered_json& logs)
{
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (auto& log : logs) {
        const auto id = log.find("TimerId");
        // Log entries without a timer id are left as they are.
        if (id == log.end()) continue;
        // The map's size is read before the insertion, so a new id gets the number of ids seen so
        // far, and a known id keeps its number. The ids 57, 60, 57 become 0, 1, 0.
        const auto [it, added] =
            renumbered.try_emplace(id->get<std::uint32_t>(), static_cast<std::uint32_t>(renumbered.size()));
        *id = it->second;
    }
}

std::string SerializeWithId(const Debug::BattleDump& dump, const std::string& id)
{
    // The id and the timers are rewritten in the JSON tree, not in the dump, which is const here.
    // The ordered JSON type keeps the keys in insertion order, so equal battles give equal text.
    auto json = dump.ToJson();
    json["ID"] = id;
    RenumberTimers(json["Logs"]);
    return json.dump();
}

// A battle whose fighter failed ends with the performer's error; the golden set wants battles that are fought out.
template <class T>
void CheckEnded(const Engine::Task<T>& task)
{
    // The run can return with the task still pending, and its result must not be read then.
    if (!task.IsCompleted()) throw std::runtime_error("a golden battle did not end");
    try {
        // Called only for its exception: a failed task rethrows here, while the result itself is
        // dropped.
        task.GetResult();
    } catch (const Exceptions::FighterException& e) {
        std::string inner = "unknown";
        try {
            // An exception pointer can be inspected only by throwing it again, so the cause is
            // rethrown and caught at once to get its message. Without an inner exception the text
            // stays "unknown".
            if (e.InnerException()) std::rethrow_exception(e.InnerException());
        } catch (const std::exception& cause) {
            inner = cause.what();
        }
        throw std::runtime_error(std::string("a golden battle failed: ") + e.what() + ": " + inner);
    }
}

// Runs the battle on a logging performer to its end and writes its dump under the id.
std::string RunAndDump(Battle& battle, BattlePerformerWithLogs& performer, const std::string& id)
{
    // Starting only sets the battle going up to its first wait; running the performer carries it
    // to the end. The dump is built after the check, so a failed or unfinished battle is never
    // written out.
    auto task = battle.Start(performer);
    performer.Run();
    CheckEnded(task);
    // The dump takes both the battle and the performer's tick log, so it has to be built before
    // the caller resets the performer.
    const Debug::BattleDump dump(Debug::BattleDump::DumpMode::FastSimulation, battle, *performer.TicksLog());
    return SerializeWithId(dump, id);
}

} // namespace

const std::vector<GoldenBattle>& GoldenBattles()
{
    // Each row gives the name, the player's team, the enemy team, the seed and the deck. The name
    // also selects the dump file and the place gives the id, so renaming, reordering or changing a
    // row calls for a new recording. Names must be unique, because the id lookup stops at the
    // first match.
    static const std::vector<GoldenBattle> battles{
        {"pets_turtle_bear_vs_enemies", {"pet_turtle", "pet_bear"}, {"bandit_melee", "bandit_range"}, 11, ""},
        {"pets_boxer_boom_vs_enemies", {"pet_boxer", "pet_boom"}, {"bandit_bull", "robodog"}, 13, ""},
        {"pets_filin_gunner_vs_enemies", {"pet_filin", "pet_gunner"}, {"robospider", "dron"}, 15, ""},
        {"pets_razor_vampire_vs_enemies", {"pet_razor", "pet_vampire"}, {"alien", "floozy"}, 17, ""},
        {"pets_electro_pyro_vs_enemies",
         {"pet_electro", "pet_pyro"},
         {"bandit_melee_toxic", "bandit_range_toxic"},
         19,
         ""},
        {"pets_blaster_sniper_vs_enemies",
         {"pet_blaster", "pet_sniper"},
         {"bandit_bull_toxic", "floozy_toxic"},
         21,
         ""},
        {"pets_naga_stingray_vs_enemies", {"pet_naga", "pet_stingray"}, {"bandit_melee", "bandit_range"}, 23, ""},
        {"pets_wolf_insectoid_vs_enemies", {"pet_wolf", "pet_insectoid"}, {"bandit_bull", "robodog"}, 25, ""},
        {"pets_dog_medic_vs_enemies", {"pet_dog", "golden_medic"}, {"robospider", "dron"}, 27, ""},
        {"pets_turtle_pyro_vs_filin_stingray", {"pet_turtle", "pet_pyro"}, {"pet_filin", "pet_stingray"}, 31, ""},
        {"pets_bear_blaster_vs_gunner_wolf", {"pet_bear", "pet_blaster"}, {"pet_gunner", "pet_wolf"}, 32, ""},
        {"pets_boxer_sniper_vs_razor_insectoid", {"pet_boxer", "pet_sniper"}, {"pet_razor", "pet_insectoid"}, 33, ""},
        {"pets_boom_naga_vs_vampire_dog", {"pet_boom", "pet_naga"}, {"pet_vampire", "pet_dog"}, 34, ""},
        {"pets_filin_stingray_vs_electro_medic",
         {"pet_filin", "pet_stingray"},
         {"pet_electro", "golden_medic"},
         35,
         ""},
        {"pets_gunner_wolf_vs_pyro_turtle", {"pet_gunner", "pet_wolf"}, {"pet_pyro", "pet_turtle"}, 36, ""},
        {"pets_razor_insectoid_vs_blaster_bear", {"pet_razor", "pet_insectoid"}, {"pet_blaster", "pet_bear"}, 37, ""},
        {"pets_vampire_dog_vs_sniper_boxer", {"pet_vampire", "pet_dog"}, {"pet_sniper", "pet_boxer"}, 38, ""},
        {"pets_electro_medic_vs_naga_boom", {"pet_electro", "golden_medic"}, {"pet_naga", "pet_boom"}, 39, ""},
        {"enemies_bandit_melee_bandit_range_vs_pets",
         {"pet_turtle", "pet_vampire"},
         {"bandit_melee", "bandit_range"},
         51,
         ""},
        {"enemies_bandit_bull_robodog_vs_pets", {"pet_blaster", "golden_medic"}, {"bandit_bull", "robodog"}, 53, ""},
        {"enemies_robospider_dron_vs_pets", {"pet_boxer", "pet_pyro"}, {"robospider", "dron"}, 55, ""},
        {"enemies_alien_floozy_vs_pets", {"pet_naga", "pet_bear"}, {"alien", "floozy"}, 57, ""},
        {"enemies_bandit_melee_toxic_bandit_range_toxic_vs_pets",
         {"pet_filin", "pet_sniper"},
         {"bandit_melee_toxic", "bandit_range_toxic"},
         59,
         ""},
        {"enemies_bandit_bull_toxic_floozy_toxic_vs_pets",
         {"pet_wolf", "pet_boom"},
         {"bandit_bull_toxic", "floozy_toxic"},
         61,
         ""},
        {"mixed_three_1", {"pet_turtle", "pet_gunner", "pet_blaster"}, {"bandit_melee", "robodog", "alien"}, 71, ""},
        {"mixed_three_2",
         {"pet_boom", "pet_electro", "pet_stingray"},
         {"bandit_bull", "dron", "bandit_melee_toxic"},
         72,
         ""},
        {"mixed_three_3",
         {"pet_razor", "pet_sniper", "pet_dog"},
         {"robospider", "floozy", "bandit_bull_toxic"},
         73,
         ""},
        {"mixed_three_4",
         {"pet_pyro", "pet_wolf", "pet_bear"},
         {"alien", "bandit_range_toxic", "bandit_melee"},
         74,
         ""},
        {"mixed_three_5",
         {"pet_naga", "golden_medic", "pet_filin"},
         {"bandit_melee_toxic", "floozy_toxic", "bandit_bull"},
         75,
         ""},
        {"mixed_three_6",
         {"pet_insectoid", "pet_boxer", "pet_vampire"},
         {"bandit_bull_toxic", "bandit_range", "robospider"},
         76,
         ""},
        {"duel_turtle_vs_bandit_melee", {"pet_turtle"}, {"bandit_melee"}, 91, ""},
        {"duel_boxer_vs_bandit_range", {"pet_boxer"}, {"bandit_range"}, 92, ""},
        {"duel_filin_vs_bandit_bull", {"pet_filin"}, {"bandit_bull"}, 93, ""},
        {"duel_razor_vs_robodog", {"pet_razor"}, {"robodog"}, 94, ""},
        {"duel_electro_vs_robospider", {"pet_electro"}, {"robospider"}, 95, ""},
        {"duel_blaster_vs_dron", {"pet_blaster"}, {"dron"}, 96, ""},
        {"duel_naga_vs_alien", {"pet_naga"}, {"alien"}, 97, ""},
        {"duel_wolf_vs_floozy", {"pet_wolf"}, {"floozy"}, 98, ""},
        {"boss_toxic_against_five",
         {"pet_bear", "golden_medic", "pet_sniper", "pet_turtle", "pet_naga"},
         {"boss_toxic", "bandit_melee_toxic", "bandit_range_toxic"},
         101,
         ""},
        {"boss_toxic_with_toxic_crew",
         {"pet_wolf", "pet_insectoid", "pet_electro", "pet_dog"},
         {"boss_toxic", "bandit_bull_toxic", "floozy_toxic"},
         102,
         ""},
        {"five_pets_with_deck",
         {"pet_bear", "pet_sniper", "pet_wolf", "pet_pyro", "pet_boxer"},
         {"bandit_melee", "bandit_range", "bandit_bull", "pet_naga", "robodog"},
         111,
         "every_card"},
        {"five_pets_mirror_with_deck",
         {"golden_medic", "pet_vampire", "pet_gunner", "pet_filin", "pet_razor"},
         {"pet_boom", "pet_blaster", "pet_stingray", "pet_insectoid", "pet_dog"},
         112,
         "every_card"},
        {"resurrection_behind_a_wall", {"golden_medic", "pet_turtle"}, {"bandit_bull", "floozy", "alien"}, 121, ""},
        {"summons_on_both_sides", {"pet_insectoid", "pet_gunner"}, {"pet_insectoid", "pet_gunner"}, 131, ""},
        {"stingray_under_dots", {"pet_stingray", "pet_turtle"}, {"pet_pyro", "pet_naga"}, 141, ""},
        {"electro_in_close_combat", {"pet_electro", "pet_turtle"}, {"pet_wolf", "pet_boxer"}, 1, ""},
        {"vampire_outlasting", {"pet_vampire", "golden_medic"}, {"bandit_range", "dron"}, 143, ""},
        {"wolf_finishing", {"pet_wolf", "pet_bear"}, {"bandit_melee", "bandit_range", "robospider"}, 144, ""},
        {"duel_vampire_vs_bandit_melee", {"pet_vampire"}, {"bandit_melee"}, 145, ""},
        {"duel_wolf_vs_bandit_bull", {"pet_wolf"}, {"bandit_bull"}, 146, ""},
    };
    return battles;
}

const BattleFixtures& GoldenFixtures()
{
    // Read from disk once, on the first call, and shared by the whole process. That is sound
    // because the object is const and its fighters are handed out as copies.
    static const BattleFixtures fixtures;
    return fixtures;
}

std::shared_ptr<DataContainer> GoldenTimings()
{
    // Each call loads the timings anew, so no two performers share a container.
    return std::make_shared<DataContainer>(DataContainer::FolderLoader(BattleFixturesDir() + "/Timings"));
}

// GoogleTest finds this function through the argument's namespace and prints a failing parameter
// by name instead of as raw bytes.
void PrintTo(const GoldenBattle& battle, std::ostream* out)
{
    *out << battle.Name;
}

std::string GoldenDumpPath(const GoldenBattle& battle)
{
    return BattleFixturesDir() + "/Golden/" + battle.Name + ".json";
}

std::string RecordGolden(const GoldenBattle& golden)
{
    // Objects are destroyed in reverse order, so the guard goes first, then the battle, then the
    // performer. If the guard were declared before the battle, it would reset the performer after
    // the battle is gone.
    BattlePerformerWithLogs performer(GoldenTimings());
    Battle battle(GoldenConfig(golden, true));
    ResetWhenThrown reset(performer.Performer());
    std::string text = RunAndDump(battle, performer, GoldenId(golden.Name));
    // The guard does nothing on a normal exit, so the pending waits are ended here while the
    // battle still stands.
    performer.Performer().Reset();
    return text;
}

GoldenReplay ReplayGolden(const std::string& dumpText)
{
    const auto& fixtures = GoldenFixtures();
    // The lookups come from the fixtures, so a replay depends on the current fixture files as well
    // as on the stored text.
    auto stored = Debug::BattleDump::Deserialize(dumpText, fixtures.MonsterLookup(), fixtures.StateLookup());
    // The performer also receives the stored dump, and its validation errors are collected after
    // the run.
    BattlePerformerWithLogs performer(GoldenTimings(), stored);
    Battle battle(std::make_shared<BattleConfig>(stored->Config, true));
    ResetWhenThrown reset(performer.Performer());
    GoldenReplay replay;
    // Written under the stored id, not a new one, so that the id causes no difference between the
    // two texts.
    replay.Rewritten = RunAndDump(battle, performer, stored->ID);
    // Two sources are joined: the stored dump's check against the finished battle and the
    // performer's own validation errors. Both are read before the reset.
    replay.Differences = stored->Check(battle, false) + performer.ValidationErrors();
    performer.Performer().Reset();
    return replay;
}

GoldenOutcome FightGoldenBare(const GoldenBattle& golden)
{
    Simulator simulator(false);
    BattlePerfomer performer(simulator, GoldenTimings());
    // As the balance series fights: the draw log keeps only its count.
    auto config = GoldenConfig(golden, false, DrawLog::CountOnly);
    // The configuration is kept in a local variable because the draw count is read from its
    // generator after the fight.
    Battle battle(config);
    ResetWhenThrown reset(performer);
    auto task = battle.Start(performer);
    simulator.Run();
    CheckEnded(task);
    GoldenOutcome outcome;
    // The task has completed by now, so the result is ready; the time and the draw count are also
    // taken before the reset.
    outcome.Result = task.GetResult();
    outcome.BattleTime = performer.Time();
    outcome.Draws = config->Random().RandomCalls().Count();
    performer.Reset();
    return outcome;
}

std::set<std::string> GoldenActs(const GoldenBattle& golden)
{
    Simulator simulator(false);
    BattlePerfomer performer(simulator, GoldenTimings());
    Battle battle(GoldenConfig(golden, false));
    ResetWhenThrown reset(performer);
    // The handlers capture this shared pointer by value, so the set lives as long as the last
    // handler that writes to it.
    auto acted = std::make_shared<std::set<std::string>>();
    // Keeps the subscriptions for the whole run. Being declared after the battle, they are
    // released before it.
    std::vector<Engine::Subscription> subscriptions;
    // The battle is started first and the handlers are attached before the simulator runs, so they
    // are in place when the simulated part begins. The loop covers the fighters and passives
    // present at this moment.
    auto task = battle.Start(performer);
    for (const auto& fighter : battle.Fighters()) {
        subscriptions.push_back(fighter->OnAbilityExecuting().Subscribe([acted](const AbilityExecutingEventArgs& e) {
            // Only the After phase counts, so an ability that has merely begun is not listed. The
            // set keeps one entry per kind, however many fighters use it or how often; the prefix
            // separates an ability from a passive of the same kind.
            if (e.When == AbilityExecutingEventArgs::Phase::After) acted->insert("ability " + e.Ability->Kind());
        }));
        for (const auto& passive : fighter->Passives())
            subscriptions.push_back(passive->OnExecute().Subscribe(
                [acted](Passives::PassiveState* const& state) { acted->insert("passive " + state->Kind()); }));
    }
    simulator.Run();
    CheckEnded(task);
    performer.Reset();
    // Returns a copy, because the handlers still share the set until the subscriptions are
    // released.
    return *acted;
}

} // namespace TestSupport
