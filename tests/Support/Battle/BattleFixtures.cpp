/*
 * Loads fighters, states and decks from the JSON fixtures into maps and builds battles from them.
 * Fighters leave the maps as deep copies, while decks and state configurations are handed out
 * shared and const, so tests can change a fighter without spoiling the tables. The state and
 * monster lookups carry their own copies of the maps into the battle configuration. A prepared
 * battle starts on its own performer, is advanced through that performer, and is stopped, drained
 * and disposed in that order. The remaining helpers search a seed, read the journal or run a
 * battle within a time limit.
 */
#include "Support/Battle/BattleFixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/StateConfigJson.h"
#include "Game/Battle/BattleLogic/SubtractiveRandom.h"

namespace TestSupport {

using namespace Game::BattleLogic;

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "<prefix>.json" and every "<prefix>_<part>.json" of the folder, by name.
std::vector<std::string> FixtureFiles(const std::string& dir, const std::string& prefix)
{
    std::vector<std::string> paths;
    // Directory iteration has no guaranteed order, so the paths are sorted below; loading, and the
    // duplicate that gets reported, then do not depend on the file system.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        // With the prefix "fighters" this takes fighters.json and fighters_pets.json but not
        // fightersold.json, because the underscore is part of the match.
        if (name == prefix + ".json" || name.rfind(prefix + "_", 0) == 0) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A copy that shares nothing with the table: its abilities and passives are copies too, so that a test that
// changes one fighter's ability changes no other fighter made from the same entry.
std::shared_ptr<DFighterData> Copy(const DFighterData& data)
{
    auto copy = std::make_shared<DFighterData>(data);
    // Copying the data duplicates only the shared pointers, so each one is replaced here by a
    // pointer to a fresh object.
    for (auto& ability : copy->abilities) ability = std::make_shared<DAbilityData>(*ability);
    for (auto& passive : copy->passives) passive = std::make_shared<DPassiveData>(*passive);
    return copy;
}

} // namespace

std::string BattleFixturesDir()
{
    return HM_BATTLE_FIXTURES_DIR;
}

std::string ProjectResourcesDir()
{
    return HM_PROJECT_RESOURCES_DIR;
}

BattleFixtures::BattleFixtures(const std::string& dir)
{
    for (const auto& path : FixtureFiles(dir, "fighters")) {
        // One map collects the entries of all matching files, so a name repeated in a second file
        // is refused just like one repeated under a different file name prefix part.
        const auto fighterJson = Game::BattleCommon::ParseJsonStrict(ReadText(path));
        for (auto it = fighterJson.begin(); it != fighterJson.end(); ++it)
            if (!fighters.emplace(it.key(), DFighterData::FromJson(it.value())).second)
                throw std::runtime_error("fixture fighter " + it.key() + " given twice");
    }
    for (const auto& path : FixtureFiles(dir, "states")) {
        const auto stateJson = Game::BattleCommon::ParseJsonStrict(ReadText(path));
        for (const auto& item : stateJson) {
            auto config = StateConfigJson::Read(item);
            // The kind is taken out first because the pointer is moved into the map on the next
            // line, and the error message still needs the kind.
            const StateKind kind = config->Kind();
            if (!states.emplace(kind, std::move(config)).second)
                throw std::runtime_error("fixture state " + std::string(StateKindName(kind)) + " given twice");
        }
    }
    for (const auto& path : FixtureFiles(dir, "decks")) {
        const auto deckJson = Game::BattleCommon::ParseJsonStrict(ReadText(path));
        for (auto it = deckJson.begin(); it != deckJson.end(); ++it)
            if (!decks.emplace(it.key(), DOnyraData::FromJson(it.value())).second)
                throw std::runtime_error("fixture deck " + it.key() + " given twice");
    }
}

std::shared_ptr<const DOnyraData> BattleFixtures::Deck(const std::string& name) const
{
    auto it = decks.find(name);
    if (it == decks.end()) throw std::runtime_error("no fixture deck " + name);
    return it->second;
}

std::shared_ptr<DFighterData> BattleFixtures::Fighter(const std::string& name, int id, Game::Position hex) const
{
    auto it = fighters.find(name);
    if (it == fighters.end()) throw std::runtime_error("no fixture fighter " + name);
    // The caller's id and hex go on the copy; the table entry keeps its own values for the next
    // request.
    auto copy = Copy(*it->second);
    copy->id = id;
    copy->hexPosition = hex;
    return copy;
}

BattleConfig::GetStateConfigFunc BattleFixtures::StateLookup() const
{
    // The lambda owns a copy of the map, so the lookup keeps working after these fixtures are
    // gone. The configurations themselves stay shared.
    auto table = states;
    return [table](StateKind kind) -> std::shared_ptr<const IStateConfig> {
        auto it = table.find(kind);
        if (it != table.end()) return it->second;
        return std::make_shared<StateConfig>(kind, StateType::Negative, StateMerge::None, Game::BattleCommon::Tags(),
                                             std::nullopt);
    };
}

BattleConfig::GetMonsterDataFunc BattleFixtures::MonsterLookup(int firstId) const
{
    auto table = fighters;
    // The counter lives on the heap because a std::function may be copied: all copies of one
    // lookup draw from the same sequence and never repeat an id. With firstId 1000 the first two
    // monsters get 1000 and 1001. A new call to this method starts a new sequence.
    auto next = std::make_shared<int>(firstId);
    return [table, next](const std::string& kind, int level, std::optional<int> health,
                         std::optional<Game::Position> hex) -> std::shared_ptr<IFighterData> {
        // The map is ordered by name, so when several fixtures share a kind, the alphabetically
        // first name wins.
        for (const auto& [name, data] : table) {
            if (data->kind != kind) continue;
            auto copy = Copy(*data);
            copy->id = (*next)++;
            copy->level = level;
            // Without a given health or hex the copy keeps what the fixture says.
            if (health) copy->health = health;
            if (hex) copy->hexPosition = *hex;
            return copy;
        }
        throw std::runtime_error("no fixture monster of kind " + kind);
    };
}

std::shared_ptr<BattleConfig> BattleFixtures::Config(Team playerTeam, Team enemyTeam, int seed, bool createDump,
                                                     std::shared_ptr<const IOnyraData> deck, DrawLog drawLog) const
{
    return BattleConfig::FromTeams(std::move(playerTeam), std::move(enemyTeam), MonsterLookup(), StateLookup(), {},
                                   std::move(deck), createDump, std::make_shared<BRandom>(seed, drawLog));
}

PreparedBattle::PreparedBattle(std::shared_ptr<BattleConfig> config, VirtualPerformer::Timings timings)
    : Config(std::move(config)), Performer(std::move(timings)),
      Battle(std::make_unique<Game::BattleLogic::Battle>(Config))
{
    // The members are built in the order of their declaration, so the configuration and the
    // performer exist before the battle. The task goes last and is kept, since the destructor
    // waits on it.
    Task = Battle->Start(Performer);
}

PreparedBattle::~PreparedBattle()
{
    // Stopping comes first so that the loops can end, then up to 60000 ms of virtual time are
    // stepped for them to do so, and only then is the battle disposed.
    Battle->Stop();
    Performer.RunUntil(Task, 60000);
    Battle->Dispose();
}

CFighter& PreparedBattle::Fighter(int id) const
{
    CFighter* fighter = Battle->GetFighter(id);
    if (!fighter) throw std::runtime_error("no fighter " + std::to_string(id));
    return *fighter;
}

std::vector<std::string> JournalLines(const PreparedBattle& battle, const std::string& operation, int fighterId)
{
    std::vector<std::string> lines;
    // The spaces around the id keep fighter 1 from matching the lines of fighter 10. From a line
    // containing " Shoot 1 " the text after that key is returned.
    const std::string key = " " + operation + " " + std::to_string(fighterId) + " ";
    for (const auto& line : battle.Performer.Journal) {
        const auto at = line.find(key);
        if (at != std::string::npos) lines.push_back(line.substr(at + key.size()));
    }
    return lines;
}

void PreparedBattle::StartLoops()
{
    Performer.Advance(500);
}

bool PreparedBattle::RunToEnd(std::int64_t maxMs)
{
    return Performer.RunUntil(Task, maxMs);
}

int SeedWhere(const std::function<bool(const std::vector<double>& draws)>& test, int draws)
{
    for (int seed = 1; seed < 1000000; ++seed) {
        // Each seed gets a fresh generator, so the values are exactly the first draws a battle
        // with that seed would see. The search gives up after seed 999999.
        SubtractiveRandom random(seed);
        std::vector<double> values;
        for (int i = 0; i < draws; ++i) values.push_back(random.NextDouble());
        if (test(values)) return seed;
    }
    throw std::runtime_error("no seed found");
}

BattleRun RunBattle(Battle& battle, VirtualPerformer& performer, std::int64_t maxMs)
{
    BattleRun run{battle.Start(performer)};
    run.Finished = performer.RunUntil(run.Task, maxMs);
    // The result is read only from a finished task; after a timeout it stays None and Finished is
    // false.
    if (run.Finished) run.Result = run.Task.GetResult();
    return run;
}

void StopBattle(Battle& battle, VirtualPerformer& performer, BattleRun& run)
{
    battle.Stop();
    run.Finished = performer.RunUntil(run.Task, 60000);
    if (run.Finished) run.Result = run.Task.GetResult();
}

} // namespace TestSupport
