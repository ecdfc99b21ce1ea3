#include "Game/BattleSimulator/SimulationLogic.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Battle/FastBattleSimulation/Simulator.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleSimulator {

using namespace BattleLogic;
using BattleLogic::Debug::BattleDebugPerformer;
using BattleLogic::Debug::BattleDump;

namespace {

Logger& logger = Logger::Create("BattleSimulator.SimulationLogic");

// What a battle reads of a pet that is not stored data, read once on the main thread: such a pet reads the
// model time and fills its caches as it is asked (its health among them), which neither the workers nor the
// battles of a series may do. Every battle of the run starts from the pet as it was when the run began. Each
// worker fights on a copy of its own, since arranging a team and fighting move the fighters' records of their hexes.
class PetSnapshot final : public IFighterData {
public:
    explicit PetSnapshot(const IFighterData& pet)
        : id(pet.ID()), race(pet.Race()), kind(pet.Kind()), melee(pet.IsMelee()), prefabName(pet.PrefabName()),
          strength(pet.Strength()), level(pet.Level()), endurance(pet.Endurance()),
          enduranceAutoRecovery(pet.EnduranceAutoRecovery()), enduranceRefillTime(pet.EnduranceRefillTime()),
          intelligence(pet.Intelligence()), lucky(pet.Lucky()), manaCapacity(pet.ManaCapacity()), tags(pet.Tags()),
          health(pet.Health()), maxHealth(pet.MaxHealth()), extrapolatedHealth(pet.ExtrapolatedHealthOptional()),
          abilities(pet.Abilities()), passives(pet.Passives()), hasBoardHexes(pet.HasBoardHexes()),
          boardHexes(pet.BoardHexes())
    {
        // A pet not placed yet has no hex to tell; asking stays the fault it was.
        try {
            hex = pet.HexPosition();
        } catch (...) {
            noHex = std::current_exception();
        }
    }

    Position HexPosition() const override
    {
        if (!hex) std::rethrow_exception(noHex);
        return *hex;
    }
    void SetHexPosition(Position position) override { hex = position; }
    bool HasBoardHexes() const override { return hasBoardHexes; }
    std::vector<Position> BoardHexes() const override { return boardHexes; }
    int ID() const override { return id; }
    std::string Race() const override { return race; }
    std::string Kind() const override { return kind; }
    bool IsMelee() const override { return melee; }
    std::string PrefabName() const override { return prefabName; }
    int Strength() const override { return strength; }
    int Level() const override { return level; }
    int Endurance() const override { return endurance; }
    int EnduranceAutoRecovery() const override { return enduranceAutoRecovery; }
    int EnduranceRefillTime() const override { return enduranceRefillTime; }
    int Intelligence() const override { return intelligence; }
    int Lucky() const override { return lucky; }
    int ManaCapacity() const override { return manaCapacity; }
    BattleCommon::Tags Tags() const override { return tags; }
    std::optional<int> Health() const override { return health; }
    int MaxHealth() const override { return maxHealth; }
    std::optional<int> ExtrapolatedHealthOptional() const override { return extrapolatedHealth; }
    std::vector<std::shared_ptr<const IAbilityData>> Abilities() const override { return abilities; }
    std::vector<std::shared_ptr<const IPassiveStateData>> Passives() const override { return passives; }

private:
    int id;
    std::string race;
    std::string kind;
    bool melee;
    std::string prefabName;
    int strength;
    int level;
    int endurance;
    int enduranceAutoRecovery;
    int enduranceRefillTime;
    int intelligence;
    int lucky;
    int manaCapacity;
    BattleCommon::Tags tags;
    std::optional<int> health;
    int maxHealth;
    std::optional<int> extrapolatedHealth;
    std::vector<std::shared_ptr<const IAbilityData>> abilities;
    std::vector<std::shared_ptr<const IPassiveStateData>> passives;
    bool hasBoardHexes;
    std::vector<Position> boardHexes;
    std::optional<Position> hex;
    std::exception_ptr noHex;
};

} // namespace

SimulationLogic::SimulationLogic(std::vector<std::string> kinds, int teamSize, int repeats, SimulationEnvironment env)
    : kindOfCharacters(std::move(kinds)), sizeOfTeam(teamSize), environment(std::move(env)), repeatCount(repeats)
{
    Logger::Assert(static_cast<int>(kindOfCharacters.size()) >= FightersRequired() && sizeOfTeam >= 1);
    std::vector<int> all;
    for (int i = 0; i < static_cast<int>(kindOfCharacters.size()); ++i) all.push_back(i);
    teamCombinations = Combinations({}, all, sizeOfTeam);
    logger.Log(fmt::format("Team combinations {0} => {1}", kindOfCharacters.size(), teamCombinations.size()));
    battlePairs = CompositeBattlePairs(teamCombinations);
    for (int i = 0; i < static_cast<int>(kindOfCharacters.size()); ++i) stats.emplace(i, FStat{});
}

SimulationLogic::~SimulationLogic()
{
    if (battleThread.joinable()) {
        battleThread.request_stop();
        battleThread.join();
    }
    logQueue.reset();
}

std::int64_t SimulationLogic::BattlesNeedSimualte() const
{
    return static_cast<std::int64_t>(RepeatCount()) * static_cast<std::int64_t>(battlePairs.size());
}

std::vector<std::vector<int>> SimulationLogic::Combinations(const std::vector<int>& cur, std::vector<int> next, int k)
{
    std::vector<std::vector<int>> result;
    while (true) {
        if (static_cast<int>(next.size()) == k) {
            std::vector<int> team = cur;
            team.insert(team.end(), next.begin(), next.end());
            result.push_back(std::move(team));
            return result;
        }
        if (next.empty() || k < 1) return result;
        const int h = next.front();
        std::vector<int> c2;
        c2.reserve(cur.size() + 1);
        c2.push_back(h);
        c2.insert(c2.end(), cur.begin(), cur.end());
        next.erase(next.begin());
        if (k == 1) {
            result.push_back(std::move(c2));
        } else {
            auto inner = Combinations(c2, next, k - 1);
            for (auto& team : inner) result.push_back(std::move(team));
        }
    }
}

bool SimulationLogic::GoodEnemy(const std::vector<int>& team1, const std::vector<int>& team2)
{
    for (int member : team1)
        for (int other : team2)
            if (member == other) return false;
    return true;
}

std::vector<std::pair<int, int>> SimulationLogic::CompositeBattlePairs(const std::vector<std::vector<int>>& teams)
{
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i + 1 < teams.size(); ++i)
        for (std::size_t j = i + 1; j < teams.size(); ++j)
            if (GoodEnemy(teams[i], teams[j])) pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
    return pairs;
}

std::string SimulationLogic::TeamToString(const std::vector<std::shared_ptr<IFighterData>>& team)
{
    std::string text = "[";
    for (std::size_t i = 0; i < team.size(); ++i) {
        if (i > 0) text += ",";
        text += team[i]->Kind();
    }
    return text + "]";
}

std::shared_ptr<IFighterData> SimulationLogic::Pet(int kindIndex) const
{
    const auto found = charactersCache.find(kindIndex);
    return found == charactersCache.end() ? nullptr : found->second;
}

void SimulationLogic::PreparePets(int stars, int abilityLevel, int passiveLevel)
{
    if (!charactersCache.empty()) return;
    petStars = stars;
    petAbilityLevels.assign(3, abilityLevel);
    petPassivesLevels.assign(3, passiveLevel);
    // The pets are made here, on the main thread, in kind order: making one reads the held design data and
    // the model time, which belong to the main thread.
    for (int i = 0; i < static_cast<int>(kindOfCharacters.size()); ++i) {
        if (charactersCache.count(i) != 0) continue;
        const std::string& kind = kindOfCharacters[static_cast<std::size_t>(i)];
        auto pet = environment.createPet(kind, petStars, petAbilityLevels, petPassivesLevels);
        if (!pet) throw InvalidOperationException("no pet made for " + kind);
        // The results are credited by fighter id: two pets with one id would share one row.
        if (!characterToIndexMap.emplace(pet->ID(), i).second)
            throw InvalidOperationException(fmt::format(
                "the pets {0} and {1} have the same id {2}",
                kindOfCharacters[static_cast<std::size_t>(characterToIndexMap.at(pet->ID()))], kind, pet->ID()));
        charactersCache.emplace(i, std::move(pet));
    }
    // Stored pets are plain data, read as they are; any other is read here, once.
    for (const auto& [index, pet] : charactersCache)
        sharedPets.push_back(pet->AsStored() ? std::shared_ptr<const IFighterData>(pet)
                                             : std::make_shared<const PetSnapshot>(*pet));
}

bool SimulationLogic::TryPreparePets(int stars, int abilityLevel, int passiveLevel)
{
    try {
        PreparePets(stars, abilityLevel, passiveLevel);
        return true;
    } catch (...) {
        // The run ends as a battle that cannot be arranged does: Failed with the message, nothing fought.
        failure = std::current_exception();
        failureMessage = "A pet cannot be made: " + Engine::ExceptionMessage(failure);
        logger.LogError(failureMessage);
        outcome = workerOutcome = Outcome::Failed;
        status = Status::Finished;
        return false;
    }
}

void SimulationLogic::Run(int stars, int abilityLevel, int passiveLevel)
{
    if (battleThread.joinable() || status != Status::NotStarted) return;
    if (!TryPreparePets(stars, abilityLevel, passiveLevel)) return;
    logQueue = std::make_unique<LogQueue>(environment.showEveryRecord);
    {
        std::lock_guard lock(endMutex);
        workerEnded = false;
    }
    battleThread =
        std::jthread([this, count = Workers()](std::stop_token token) { RunBattlesThread(std::move(token), count); });
    status = Status::Started;
}

void SimulationLogic::RunOnThisThread(int stars, int abilityLevel, int passiveLevel)
{
    if (battleThread.joinable() || status != Status::NotStarted) return;
    if (!TryPreparePets(stars, abilityLevel, passiveLevel)) return;
    status = Status::Started;
    RunBattlesThread(std::stop_token(), 1);
    outcome = workerOutcome;
    status = Status::Finished;
}

void SimulationLogic::Cancel()
{
    if (status == Status::Started && battleThread.joinable()) battleThread.request_stop();
}

bool SimulationLogic::WaitForEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(endMutex);
    return endSignal.wait_for(lock, timeout, [this] { return workerEnded; });
}

void SimulationLogic::DrainLog()
{
    if (logQueue) logQueue->Drain();
}

void SimulationLogic::CheckFinish()
{
    if (status != Status::Started) return;
    {
        std::lock_guard lock(endMutex);
        if (!workerEnded) return;
    }
    battleThread.join();
    logQueue.reset();
    logger.Log("Thread not alive");
    outcome = workerOutcome;
    status = Status::Finished;
}

void SimulationLogic::SetCompleted()
{
    if (status == Status::Finished) status = Status::Completed;
}

std::vector<std::pair<std::string, FStat>> SimulationLogic::GetFightersStat() const
{
    std::vector<std::pair<std::string, FStat>> result;
    std::lock_guard lock(statsMutex);
    result.reserve(stats.size());
    for (const auto& [index, stat] : stats)
        result.emplace_back(kindOfCharacters[static_cast<std::size_t>(index)], stat);
    return result;
}

namespace {

using Team = std::vector<std::shared_ptr<IFighterData>>;

void DisposeAll(std::vector<Engine::Subscription>& subscriptions)
{
    for (auto& subscription : std::exchange(subscriptions, {})) subscription.Dispose();
}

// A fighter's failure carries the error that made it fail.
std::exception_ptr Cause(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exceptions::FighterException& e) {
        if (e.InnerException()) return e.InnerException();
    } catch (...) {
    }
    return error;
}

} // namespace

struct SimulationLogic::Worker {
    // The timings are the environment's, copied: a kind that nobody loaded before the run is read into the
    // worker's own copy, never into the one the others read.
    explicit Worker(const FastSimulation::DataContainer& shared)
        : timings(std::make_shared<FastSimulation::DataContainer>(shared)), simulator(true),
          performer(simulator, timings)
    {
    }
    std::shared_ptr<FastSimulation::DataContainer> timings;
    FastSimulation::Simulator simulator;
    FastSimulation::BattlePerfomer performer;
    // By kind index.
    std::vector<std::shared_ptr<IFighterData>> pets;
    // The board of the worker's last battle, renewed for its next one (see BattleConfig::Room).
    std::shared_ptr<HexBoard> board;

    const std::shared_ptr<HexBoard>& NextBoard()
    {
        if (!board || board.use_count() != 1) board = std::make_shared<HexBoard>(Config::BoardSize);
        return board;
    }

    Team MakeTeam(const std::vector<int>& kinds) const
    {
        // From the lists the last battles' rooms gave back.
        Team team = BattleConfig::KeptTeam(kinds.size());
        for (int index : kinds) team.push_back(pets.at(static_cast<std::size_t>(index)));
        return team;
    }
};

struct SimulationLogic::Job {
    std::int64_t ordinal = 0;
    int playerIndex = 0;
    int enemyIndex = 0;
    int seed = 0;
};

struct SimulationLogic::Fought {
    // Ordinal, teams and seed from the job; length, draws and result from the fight.
    KeptBattle battle;
    struct Counted {
        int kind = 0;
        Cstats record;
        bool died = false;
        bool won = false;
    };
    std::vector<Counted> credits;
    // Fighters of no kind, by identificator.
    std::vector<std::string> unknown;
    // Set when the battle failed: the error, the run's message, and the teams' kinds in the order the failed
    // battle had arranged them (the recorded fight starts from that order).
    std::exception_ptr error;
    std::string message;
    std::vector<int> playerKinds;
    std::vector<int> enemyKinds;
    // The battle was made before it failed: there is a fight to record.
    bool recordable = false;
};

struct SimulationLogic::Series {
    Series(std::uint32_t seed, std::int64_t window) : seeds(seed), window(window) {}

    std::mutex mutex;
    // Signalled whenever a battle is credited or the run stops taking battles.
    std::condition_variable_any moved;
    // Draws each battle's seed in battle order, whoever fights it.
    std::mt19937 seeds;
    std::size_t pair = 0;
    int repeat = 0;
    std::int64_t nextOrdinal = 0;
    std::int64_t nextToCredit = 0;
    // How far the battles handed out may run ahead of the credited ones: the fought battles waiting for an
    // earlier one stay few even behind one very long battle.
    std::int64_t window;
    // Fought, waiting for the battles before them.
    std::map<std::int64_t, Fought> waiting;
    // A battle failed: no more are handed out (all before it are already).
    bool failing = false;
    // The cancellation took a worker before a battle that was still to come.
    bool cancelled = false;
    // The failed battle of the lowest ordinal, once every battle before it is credited.
    std::optional<Fought> failed;
    // Something outside any battle failed on a worker.
    std::exception_ptr fault;
    // The longest and the shortest battle so far, by what it takes to fight them again. Only the two that
    // stand at the end are recorded: a series finds a new longest or shortest battle dozens of times, and the
    // longest ones cost the most to record.
    std::optional<KeptBattle> longest;
    std::optional<KeptBattle> shortest;
};

int SimulationLogic::DefaultWorkers()
{
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

int SimulationLogic::Workers() const
{
    return environment.workers > 0 ? environment.workers : DefaultWorkers();
}

void SimulationLogic::SaveDump(const BattleDump& dump)
{
    if (environment.storage) environment.storage->TrySaveLocalDump(dump);
}

void SimulationLogic::RunBattlesThread(std::stop_token token, int workerCount)
{
    try {
        RunBattles(token, workerCount);
    } catch (...) {
        // Nothing may leave the series' thread: the run ends as a failed battle does.
        workerOutcome = Outcome::Failed;
        failure = std::current_exception();
        if (failureMessage.empty()) failureMessage = Engine::ExceptionMessage(failure);
        logger.LogException(failure);
    }
    {
        std::lock_guard lock(endMutex);
        workerEnded = true;
    }
    endSignal.notify_all();
}

std::unique_ptr<SimulationLogic::Worker> SimulationLogic::MakeWorker() const
{
    if (!environment.timings) throw InvalidOperationException("the timing data is not loaded");
    auto worker = std::make_unique<Worker>(*environment.timings);
    worker->pets.resize(kindOfCharacters.size());
    // A worker's own copies: arranging a team and fighting move the fighters' records of their hexes.
    for (std::size_t index = 0; index < sharedPets.size(); ++index) {
        const IFighterData& pet = *sharedPets[index];
        if (const DFighterData* stored = pet.AsStored())
            worker->pets[index] = std::make_shared<DFighterData>(*stored);
        else
            worker->pets[index] = std::make_shared<PetSnapshot>(pet);
    }
    return worker;
}

std::optional<SimulationLogic::Job> SimulationLogic::Take(Series& series, const std::stop_token& token)
{
    std::unique_lock lock(series.mutex);
    series.moved.wait(lock, token, [&] {
        return series.failing || series.fault || series.nextOrdinal - series.nextToCredit < series.window;
    });
    if (series.failing || series.fault) return std::nullopt;
    const bool stop = token.stop_requested();
    // RepeatCount is read again for every battle, as one worker would.
    while (series.pair < battlePairs.size()) {
        if (series.repeat < repeatCount.load(std::memory_order_relaxed)) {
            if (stop) {
                series.cancelled = true;
                return std::nullopt;
            }
            ++series.repeat;
            const auto& [playerIndex, enemyIndex] = battlePairs[series.pair];
            // Drawn in battle order whatever happens to the battle, so a seed gives the same series.
            const int seed = static_cast<int>(series.seeds() >> 1);
            return Job{series.nextOrdinal++, playerIndex, enemyIndex, seed};
        }
        ++series.pair;
        series.repeat = 0;
    }
    return std::nullopt;
}

SimulationLogic::Fought SimulationLogic::Fight(Worker& worker, const Job& job) const
{
    Fought fought;
    fought.battle.playerIndex = job.playerIndex;
    fought.battle.enemyIndex = job.enemyIndex;
    fought.battle.seed = job.seed;
    fought.battle.ordinal = job.ordinal;
    auto playerTeam = worker.MakeTeam(teamCombinations[static_cast<std::size_t>(job.playerIndex)]);
    auto enemyTeam = worker.MakeTeam(teamCombinations[static_cast<std::size_t>(job.enemyIndex)]);
    auto& simulator = worker.simulator;
    std::unique_ptr<Battle> battle;
    Records records;
    SideListeners sides;
    try {
        if (!environment.positions) throw InvalidOperationException("the start positions are not loaded");
        // The teams on their start hexes (a battle moves them) and a fresh draw sequence of the battle's seed.
        // A bare fight keeps no configuration dump and only the number of its draws: nobody reads more of it,
        // and the draws themselves are the same.
        environment.positions->ArrangeTeams(playerTeam, enemyTeam);
        battle = std::make_unique<Battle>(
            BattleConfig::FromTeams(playerTeam, enemyTeam, environment.monsters, environment.states, {}, nullptr, false,
                                    Engine::MakePooled<BRandom>(job.seed, DrawLog::CountOnly), worker.NextBoard()));
        if (environment.collectStatistics) InitStatisticCallbacks(simulator, *battle, records, sides);
        auto task = battle->Start(worker.performer);
        simulator.Run();
        if (!task.IsCompleted()) throw InvalidOperationException("the battle did not end: no event was left");
        const BattleResult result = task.GetResult();
        // The engine always fixes a side; a battle without a result credits nobody.
        if (result == BattleResult::None) throw InvalidOperationException("the battle ended without a result");
        fought.battle.time = simulator.CurrentTime();
        fought.battle.draws = battle->Random().RandomCalls().Count();
        fought.battle.result = result;
        DisposeAll(sides.subscriptions);
        // A battle counts whole or not at all: every credit is checked before any is kept.
        if (environment.collectStatistics) {
            std::vector<Credit> checked;
            for (const auto& fighter : battle->Fighters())
                if (const auto credit = CheckCredit(*fighter, records, result, &fought.unknown))
                    checked.push_back(*credit);
            fought.credits.reserve(checked.size());
            for (const Credit& credit : checked)
                fought.credits.push_back({credit.kind, std::move(*credit.record), credit.died, credit.won});
        }
        records.clear();
        worker.performer.Reset();
        battle.reset();
    } catch (...) {
        fought.error = Cause(std::current_exception());
        fought.credits.clear();
        fought.unknown.clear();
        DisposeAll(sides.subscriptions);
        records.clear();
        fought.message = "Battle between " + TeamToString(playerTeam) + " and " + TeamToString(enemyTeam) + " failed";
        for (const auto& pet : playerTeam) fought.playerKinds.push_back(characterToIndexMap.at(pet->ID()));
        for (const auto& pet : enemyTeam) fought.enemyKinds.push_back(characterToIndexMap.at(pet->ID()));
        fought.recordable = battle != nullptr;
        try {
            worker.performer.Reset();
        } catch (...) {
            logger.LogException(std::current_exception());
        }
        battle.reset();
    }
    return fought;
}

void SimulationLogic::Deposit(Series& series, Fought fought)
{
    std::lock_guard lock(series.mutex);
    if (fought.error) series.failing = true;
    series.waiting.emplace(fought.battle.ordinal, std::move(fought));
    // In battle order: the sums, the histograms' order and the longest and shortest are those of one worker.
    while (!series.failed && !series.fault) {
        const auto next = series.waiting.find(series.nextToCredit);
        if (next == series.waiting.end()) break;
        Fought ready = std::move(next->second);
        series.waiting.erase(next);
        if (ready.error) {
            // The run ends on it: the battles after it are dropped, as if never fought.
            series.failed = std::move(ready);
            series.waiting.clear();
            break;
        }
        CreditBattle(series, ready);
        ++series.nextToCredit;
    }
    series.moved.notify_all();
}

void SimulationLogic::CreditBattle(Series& series, Fought& fought)
{
    for (const auto& identificator : fought.unknown)
        logger.LogError("Can't find " + identificator + " in charToIndex map");
    if (!fought.credits.empty()) {
        std::lock_guard lock(statsMutex);
        // The rows' room first, so that adding cannot stop half way.
        for (const auto& credit : fought.credits) stats.at(credit.kind).ReserveOneMore();
        for (const auto& credit : fought.credits)
            AddCredit(stats.at(credit.kind), credit.record, credit.died, credit.won);
    }
    const std::int64_t t = fought.battle.time;
    // Strictly greater and strictly less: a tie keeps the earlier battle. The first battle is both the longest
    // and the shortest so far, and is recorded once for both.
    const bool longest = t > MaxBattleTime();
    const bool shortest = t < MinBattleTime();
    allBattleTime.fetch_add(t, std::memory_order_relaxed);
    if (longest) maxBattleTime.store(t, std::memory_order_relaxed);
    if (shortest) minBattleTime.store(t, std::memory_order_relaxed);
    if (environment.recordBattles && environment.keepDumps) {
        if (longest) series.longest = fought.battle;
        if (shortest) series.shortest = fought.battle;
    }
    battlesSimulated.fetch_add(1, std::memory_order_relaxed);
}

void SimulationLogic::Work(Worker& worker, Series& series, const std::stop_token& token)
{
    try {
        while (const auto job = Take(series, token)) Deposit(series, Fight(worker, *job));
    } catch (...) {
        std::lock_guard lock(series.mutex);
        if (!series.fault) series.fault = std::current_exception();
        series.moved.notify_all();
    }
}

namespace {

// Battles are fought bare; a battle whose dump is kept (the longest, the shortest, a failed one) is fought
// again from its start under the recording performer. A battle is exact from its start, so the dump is the one a
// recording of the first fight would have made; a second fight that ends otherwise is a fault of the series, not
// a dump to keep.
// Members go in the reverse order of their declaration: the task first, then the battle, and the recorder last,
// since the battle calls it to the end of its release.
struct RecordedFight {
    std::unique_ptr<BattleDebugPerformer<FastSimulation::BattlePerfomer>> logging;
    std::unique_ptr<Battle> battle;
    Engine::Task<BattleResult> task;
};

} // namespace

void SimulationLogic::RunBattles(const std::stop_token& token, int workerCount)
{
    logger.Log("Battle thread started");
    battlesSimulated.store(0, std::memory_order_relaxed);
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < workerCount; ++i) workers.push_back(MakeWorker());
    Series series(environment.seed, 32 * static_cast<std::int64_t>(workerCount));
    {
        // The others join when this block ends, on every way out; none of them throws.
        std::vector<std::jthread> others;
        others.reserve(workers.size() - 1);
        for (std::size_t i = 1; i < workers.size(); ++i) {
            try {
                others.emplace_back(
                    [this, &series, &token, worker = workers[i].get()] { Work(*worker, series, token); });
            } catch (...) {
                // Fewer workers give the same results, only later.
                logger.LogException(std::current_exception());
                break;
            }
        }
        Work(*workers.front(), series, token);
    }
    if (series.fault) std::rethrow_exception(series.fault);

    Worker& worker = *workers.front();
    auto& simulator = worker.simulator;
    auto& performer = worker.performer;
    const auto fightRecorded = [&](Team& playerTeam, Team& enemyTeam, int battleSeed, RecordedFight& fight) {
        performer.Reset();
        if (!environment.positions) throw InvalidOperationException("the start positions are not loaded");
        environment.positions->ArrangeTeams(playerTeam, enemyTeam);
        fight.battle = std::make_unique<Battle>(
            BattleConfig::FromTeams(playerTeam, enemyTeam, environment.monsters, environment.states, {}, nullptr, true,
                                    std::make_shared<BRandom>(battleSeed, DrawLog::Full)));
        fight.logging = std::make_unique<BattleDebugPerformer<FastSimulation::BattlePerfomer>>(performer, nullptr);
        fight.task = fight.battle->Start(*fight.logging);
        simulator.Run();
    };

    // The failure of a battle ends the run, with the battle fought again under the recorder as far as it goes.
    const auto endOnFailure = [&](std::string message, std::exception_ptr error, Team& playerTeam, Team& enemyTeam,
                                  int battleSeed, bool recordable) {
        failureMessage = std::move(message);
        logger.LogError(failureMessage);
        if (recordable && environment.recordBattles) {
            RecordedFight fight;
            try {
                try {
                    fightRecorded(playerTeam, enemyTeam, battleSeed, fight);
                } catch (...) {
                }
                if (fight.battle && fight.logging) {
                    BattleDump dump(BattleDump::DumpMode::FastSimulation, *fight.battle, fight.logging->Logs(),
                                    *simulator.TicksLog());
                    failedDumpId = dump.ID;
                    SaveDump(dump);
                }
            } catch (...) {
                logger.LogException(std::current_exception());
            }
            // The performer lets go of the recorded battle before the battle goes.
            try {
                performer.Reset();
            } catch (...) {
                logger.LogException(std::current_exception());
            }
        }
        try {
            performer.Reset();
        } catch (...) {
            logger.LogException(std::current_exception());
        }
        logger.LogException(error);
        failure = error;
        workerOutcome = Outcome::Failed;
    };

    if (series.failed) {
        // Fought again from the teams as the failed fight had arranged them.
        const Fought& failed = *series.failed;
        auto playerTeam = worker.MakeTeam(failed.playerKinds);
        auto enemyTeam = worker.MakeTeam(failed.enemyKinds);
        endOnFailure(failed.message, failed.error, playerTeam, enemyTeam, failed.battle.seed, failed.recordable);
        return;
    }
    if (series.cancelled) {
        workerOutcome = Outcome::Cancelled;
        return;
    }

    if (series.longest && series.shortest) {
        const KeptBattle& longestBattle = *series.longest;
        const KeptBattle& shortestBattle = *series.shortest;
        // The kept battles fought again under the recorder: each must end as its bare fight ended.
        std::shared_ptr<BattleDump> longestDump;
        for (const KeptBattle* kept : {&longestBattle, &shortestBattle}) {
            if (kept == &shortestBattle && shortestBattle.ordinal == longestBattle.ordinal) {
                minBattleDump = longestDump;
                break;
            }
            auto playerTeam = worker.MakeTeam(teamCombinations[static_cast<std::size_t>(kept->playerIndex)]);
            auto enemyTeam = worker.MakeTeam(teamCombinations[static_cast<std::size_t>(kept->enemyIndex)]);
            // Both stand until the performer has let go of the battle, on every way out: the battle calls its
            // recorder, and the performer stops the battle it was given.
            RecordedFight fight;
            try {
                fightRecorded(playerTeam, enemyTeam, kept->seed, fight);
                if (!fight.task.IsCompleted() || fight.task.GetResult() != kept->result ||
                    simulator.CurrentTime() != kept->time ||
                    fight.battle->Random().RandomCalls().Count() != kept->draws)
                    throw InvalidOperationException(
                        fmt::format("the battle of seed {0} fought again ended otherwise: {1} ms and {2} draws "
                                    "instead of {3} ms and {4}",
                                    kept->seed, simulator.CurrentTime(), fight.battle->Random().RandomCalls().Count(),
                                    kept->time, kept->draws));
                auto dump = std::make_shared<BattleDump>(BattleDump::DumpMode::FastSimulation, *fight.battle,
                                                         fight.logging->Logs(), *simulator.TicksLog());
                performer.Reset();
                fight.battle.reset();
                fight.logging.reset();
                (kept == &longestBattle ? longestDump : minBattleDump) = std::move(dump);
            } catch (...) {
                fight.task = Engine::Task<BattleResult>();
                endOnFailure(
                    "Battle between " + TeamToString(playerTeam) + " and " + TeamToString(enemyTeam) + " failed",
                    Cause(std::current_exception()), playerTeam, enemyTeam, kept->seed, fight.battle != nullptr);
                minBattleDump.reset();
                return;
            }
        }
        maxBattleDump = std::move(longestDump);
    }
    if (maxBattleDump) {
        logger.Log("Save max dump: " + maxBattleDump->ID);
        SaveDump(*maxBattleDump);
        logger.Log("Save min dump: " + minBattleDump->ID);
        SaveDump(*minBattleDump);
    }
    workerOutcome = Outcome::Completed;
}

void SimulationLogic::InitStatisticCallbacks(FastSimulation::Simulator& simulator, Battle& battle, Records& records,
                                             SideListeners& sides) const
{
    for (const auto& fighter : battle.Fighters()) records.emplace(fighter->Id(), nullptr);
    for (const auto& fighter : battle.Fighters()) {
        auto record = std::make_unique<Cstats>(fighter->Ultimates().size(), fighter->Passives().size());
        Cstats* stat = record.get();
        stat->fighter = fighter.get();
        // One per event below, and one per passive. The abilities' uses are not listened to: the abilities count
        // them (CheckCredit reads them), while a listener made every execution publish its record.
        stat->subscriptions.reserve(2 + fighter->Passives().size());
        for (const auto& passive : fighter->Passives()) {
            stat->subscriptions.push_back(passive->OnExecute().Subscribe([stat](Passives::PassiveState* const& state) {
                ++stat->passiveUsages.at(static_cast<std::size_t>(state->Index));
            }));
        }
        stat->subscriptions.push_back(
            fighter->OnDied([stat, &simulator](CFighter&) { stat->diedTime = simulator.CurrentTime(); }));
        stat->subscriptions.push_back(
            fighter->OnStartEnduranceRefill([stat](EnduranceRefillEvent&) { ++stat->restCount; }));
        records[fighter->Id()] = std::move(record);
    }
    // The damages are heard once per side, after the target's own handlers, rather than by every fighter as
    // target and again as applier: each listened event costs its raise a hold on its list and a call. Nothing
    // there changes a damage once applied, and the counts are sums, so the order they are added in is free.
    // Read per damage: a short flat list is searched faster than the records' tree.
    for (const auto& [id, record] : records)
        if (record) sides.counted.push_back({id, record->fighter, record.get()});
    sides.Index();
    for (BattleLogic::Team* side : {&battle.PlayerTeam(), &battle.EnemyTeam()}) {
        sides.subscriptions.push_back(side->OnAfterGetDamage([&sides](Damage& damage) {
            const auto* applier = damage.Applier().AsCFighter();
            // The applier's crits, a state's damage being none of its applier's.
            if (applier && damage.IsApplied() && damage.IsCritial() && !damage.Tags.Has(BattleCommon::Tag::state))
                if (Cstats* own = sides.Of(*applier)) ++own->critCount;
            Cstats* counted = sides.Of(damage.Target());
            if (!counted) return;
            if (damage.IsDoodge()) {
                ++counted->dodgeCount;
                return;
            }
            if (!damage.IsApplied() || !applier) return;
            const auto* credited = sides.WithId(applier->Id());
            if (!credited && applier->IsSummoned() && applier->Summoner())
                credited = sides.WithId(applier->Summoner()->Id());
            if (credited) credited->stat->damageApplied += damage.Value();
        }));
    }
}

void SimulationLogic::SideListeners::Index()
{
    constexpr int tableSize = 1024;
    int top = -1;
    for (const Counted& entry : counted) {
        if (entry.id < 0 || entry.id >= tableSize) return;
        top = std::max(top, entry.id);
    }
    placeOfId.assign(static_cast<std::size_t>(top + 1), 0);
    for (std::size_t place = 0; place < counted.size(); ++place)
        placeOfId[static_cast<std::size_t>(counted[place].id)] = static_cast<std::uint16_t>(place + 1);
}

Cstats* SimulationLogic::SideListeners::Of(const CFighter& fighter) const
{
    const Counted* entry = WithId(fighter.Id());
    return entry && entry->fighter == &fighter ? entry->stat : nullptr;
}

const SimulationLogic::SideListeners::Counted* SimulationLogic::SideListeners::Find(int id) const
{
    for (const Counted& entry : counted)
        if (entry.id == id) return &entry;
    return nullptr;
}

void SimulationLogic::ApplyFighterResult(const CFighter& fighter, Records& records, BattleResult result)
{
    std::lock_guard lock(statsMutex);
    if (const auto credit = CheckCredit(fighter, records, result, nullptr)) {
        FStat& stat = stats.at(credit->kind);
        stat.ReserveOneMore();
        AddCredit(stat, *credit->record, credit->died, credit->won);
    }
}

std::optional<SimulationLogic::Credit> SimulationLogic::CheckCredit(const CFighter& fighter, Records& records,
                                                                    BattleResult result,
                                                                    std::vector<std::string>* unknown) const
{
    if (fighter.IsSummoned()) return std::nullopt;
    const auto index = characterToIndexMap.find(fighter.Id());
    if (index == characterToIndexMap.end()) {
        if (unknown)
            unknown->push_back(fighter.Identificator());
        else
            logger.LogError("Can't find " + fighter.Identificator() + " in charToIndex map");
        return std::nullopt;
    }
    const auto found = records.find(fighter.Id());
    if (found == records.end() || !found->second) return std::nullopt;
    Cstats& record = *found->second;
    record.defaultAbilityUsages = fighter.DefaultAbility().EndedExecutions();
    for (const auto& ultimate : fighter.Ultimates())
        record.ultimateAbilityUsages.at(static_cast<std::size_t>(ultimate->Index)) = ultimate->EndedExecutions();
    for (std::size_t n = 0; n < record.passiveUsages.size(); ++n) FStat::CheckPassiveSlot(static_cast<int>(n));
    record.Dispose();
    const bool player = fighter.GetTeam().IsPlayer;
    return Credit{index->second, &record, fighter.IsDied(),
                  (result == BattleResult::Loose && !player) || (result != BattleResult::Loose && player)};
}

void SimulationLogic::AddCredit(FStat& stat, const Cstats& record, bool died, bool won)
{
    ++stat.CountBattles;
    if (died) ++stat.Dies;
    if (won) ++stat.Wins;
    FStat::AddToRow(stat.DefaultUsages, record.defaultAbilityUsages);
    if (!record.ultimateAbilityUsages.empty()) FStat::AddToRow(stat.Ability1Usages, record.ultimateAbilityUsages[0]);
    if (record.ultimateAbilityUsages.size() >= 2) FStat::AddToRow(stat.Ability2Usages, record.ultimateAbilityUsages[1]);
    for (std::size_t n = 0; n < record.passiveUsages.size(); ++n)
        stat.AddPassiveUsages(static_cast<int>(n), record.passiveUsages[n]);
    stat.AddLifeTime(record.diedTime);
    FStat::AddToRow(stat.RestsCount, record.restCount);
    FStat::AddToRow(stat.CritsCount, record.critCount);
    FStat::AddToRow(stat.DodgesCount, record.dodgeCount);
    stat.DamageApplied += record.damageApplied;
}

} // namespace Game::BattleSimulator
