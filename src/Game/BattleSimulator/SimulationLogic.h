#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/BattleSimulator/FStat.h"
#include "Game/BattleSimulator/LogQueue.h"

namespace Game::FastSimulation {
class Simulator;
}

namespace Game::BattleSimulator {

// Everything the workers read, prepared on the main thread before the run and not changed during it: several
// workers read it at once, so nothing of it may change while a battle reads it.
struct SimulationEnvironment {
    // Makes one kind's pet (main thread, before the workers start).
    using PetFactory = std::function<std::shared_ptr<BattleLogic::IFighterData>(const std::string& kind, int stars,
                                                                                const std::vector<int>& abilityLevels,
                                                                                const std::vector<int>& passiveLevels)>;

    // The timing data of every kind the battles use, loaded already: the workers never read files. Each
    // worker fights on a copy of its own, so that a kind left out is read by that worker alone.
    std::shared_ptr<FastSimulation::DataContainer> timings;
    std::shared_ptr<const BattleLogic::FightersPositions> positions;
    // Safe to call on several workers at once: no held design data, no model time, ids from a counter that
    // serves concurrent callers.
    BattleLogic::BattleConfig::GetMonsterDataFunc monsters;
    BattleLogic::BattleConfig::GetStateConfigFunc states;
    PetFactory createPet;
    // Where the kept and the failed battles' dumps go; none keeps them in memory only.
    std::shared_ptr<BattleCommon::DebugFunctions> storage;
    // The seed of the series generator, which draws each battle's seed in battle order.
    std::uint32_t seed = 0;
    // For measuring what each part costs; a series always runs with all three. Without recording there is no
    // battle log, so no dump at all.
    bool recordBattles = true;
    bool collectStatistics = true;
    bool keepDumps = true;
    // Every log record of the workers as it comes; without it a record identical to an earlier one is only
    // counted, and the counts come at the end of the run (LogQueue).
    bool showEveryRecord = false;
    // The workers that fight battles side by side; 0 or less takes DefaultWorkers. The results do not depend
    // on it: 1 fights the series on one worker, as many more give the same statistics and dumps.
    int workers = 0;
};

// The counters of one fighter in one battle.
struct Cstats {
    Cstats(std::size_t ultimates, std::size_t passives)
        : ultimateAbilityUsages(ultimates, 0), passiveUsages(passives, 0)
    {
    }
    // The fighter counted, while its battle lasts: the sides' damage handler tells its fighters by it, the id alone
    // being no proof that a fighter is one of those counted.
    const BattleLogic::CFighter* fighter = nullptr;
    // Read from the fighter's abilities when its credit is checked.
    int defaultAbilityUsages = 0;
    std::vector<int> ultimateAbilityUsages;
    std::vector<int> passiveUsages;
    // Virtual ms of the death; 0 while alive.
    std::int64_t diedTime = 0;
    int restCount = 0;
    int dodgeCount = 0;
    int critCount = 0;
    std::int64_t damageApplied = 0;
    // One battle's subscriptions, with room for all of them made at once.
    std::vector<Engine::Subscription> subscriptions;
    void Dispose()
    {
        auto taken = std::exchange(subscriptions, {});
        for (auto& subscription : taken) subscription.Dispose();
    }
};

// The balance series: every team of `SizeOfTeam` kinds fights every team that shares no kind, `RepeatCount`
// times, headless; per kind it gathers wins, deaths, damage and histograms, for the run the battle times and a
// dump of the shortest and of the longest battle. The battles are independent, so several workers fight them
// side by side, each on its own simulator, performer and pets; their results are credited in battle order,
// so that the statistics, the kept battles and the failure that ends a run are those of one worker. The main
// thread makes it, runs, cancels and polls it; the workers' log records reach the log through the main thread
// (DrainLog).
class SimulationLogic {
public:
    enum class Status : std::int32_t { NotStarted = 0, Started = 1, Completed = 2, Finished = 3 };
    // How the run ended.
    enum class Outcome : std::int32_t { None = 0, Completed = 1, Cancelled = 2, Failed = 3 };

    // At least 2 x sizeOfTeam kinds (asserted: callers check first).
    SimulationLogic(std::vector<std::string> kinds, int sizeOfTeam, int repeatCount, SimulationEnvironment environment);
    ~SimulationLogic();
    SimulationLogic(const SimulationLogic&) = delete;
    SimulationLogic& operator=(const SimulationLogic&) = delete;

    // Makes each kind's pet (main thread), once; Run calls it when nobody did before. A pet that cannot be made
    // fails here, before any worker.
    void PreparePets(int stars, int abilityLevel, int passiveLevel);
    // Makes the pets, installs the log queue and starts the workers; nothing while a run exists. A pet that
    // cannot be made ends the run at once, before any worker: Finished with the outcome Failed and the message
    // (nothing is thrown).
    void Run(int stars, int abilityLevel, int passiveLevel);
    // The whole series on the calling thread alone (one worker whatever the environment asks), without a
    // thread or a log queue; Finished on return (for measuring what the worker costs).
    void RunOnThisThread(int stars, int abilityLevel, int passiveLevel);
    // Asks every worker to stop before its next battle; the battles under way end and are credited.
    void Cancel();
    // Sees the series' end: joins its thread (which joined the other workers), drains the log, puts the log back
    // and sets Finished.
    void CheckFinish();
    void SetCompleted();
    // Waits until the series' thread ends or the time passes; true when it has ended.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    // Prints the workers' queued log records, in order (main thread).
    void DrainLog();

    // Copies of every kind's statistics in kind order, taken under the lock the results are credited under.
    std::vector<std::pair<std::string, FStat>> GetFightersStat() const;

    Status CurrentStatus() const { return status; }
    Outcome RunOutcome() const { return outcome; }
    // The run's failure, once Finished with Failed.
    std::exception_ptr Failure() const { return failure; }
    const std::string& FailureMessage() const { return failureMessage; }
    const std::string& FailedDumpId() const { return failedDumpId; }
    // The battles whose results are in the statistics.
    std::int64_t BattlesSimulated() const { return battlesSimulated.load(std::memory_order_relaxed); }
    std::int64_t AllBattleTime() const { return allBattleTime.load(std::memory_order_relaxed); }
    std::int64_t MinBattleTime() const { return minBattleTime.load(std::memory_order_relaxed); }
    std::int64_t MaxBattleTime() const { return maxBattleTime.load(std::memory_order_relaxed); }
    std::int64_t BattlesNeedSimualte() const;
    int RepeatCount() const { return repeatCount.load(std::memory_order_relaxed); }
    void SetRepeatCount(int value) { repeatCount.store(value, std::memory_order_relaxed); }
    int SizeOfTeam() const { return sizeOfTeam; }
    int FightersRequired() const { return NeedFighters(sizeOfTeam); }
    static int NeedFighters(int sizeOfTeam) { return 2 * sizeOfTeam; }
    // The machine's cores less one (the main thread's), at least one.
    static int DefaultWorkers();
    // The workers a run uses: the environment's number, or DefaultWorkers.
    int Workers() const;
    const std::vector<std::vector<int>>& TeamCombinations() const { return teamCombinations; }
    const std::vector<std::pair<int, int>>& BattlePairs() const { return battlePairs; }
    // The kept dumps, once Finished (none before a battle with a length above 0).
    std::shared_ptr<const BattleLogic::Debug::BattleDump> MinBattleDump() const { return minBattleDump; }
    std::shared_ptr<const BattleLogic::Debug::BattleDump> MaxBattleDump() const { return maxBattleDump; }
    // The pet of a kind index once Run made it.
    std::shared_ptr<BattleLogic::IFighterData> Pet(int kindIndex) const;

    // "[a,b]"
    static std::string TeamToString(const std::vector<std::shared_ptr<BattleLogic::IFighterData>>& team);
    static bool GoodEnemy(const std::vector<int>& team1, const std::vector<int>& team2);
    // Every k-subset of `next`, each new member put in front of those chosen before.
    static std::vector<std::vector<int>> Combinations(const std::vector<int>& cur, std::vector<int> next, int k);
    static std::vector<std::pair<int, int>> CompositeBattlePairs(const std::vector<std::vector<int>>& teams);

    // Applies one finished battle's counters of one fighter (exposed for the tests of the credit rules): all
    // of them or, when one cannot be applied, none.
    using Records = std::map<int, std::unique_ptr<Cstats>>;
    void ApplyFighterResult(const BattleLogic::CFighter& fighter, Records& records, BattleLogic::BattleResult result);

private:
    // PreparePets, a failure of which ends the run at once as Failed (Finished, with the message).
    bool TryPreparePets(int stars, int abilityLevel, int passiveLevel);
    // One fighter's counters, checked, to be added to its kind's row.
    struct Credit {
        int kind = 0;
        Cstats* record = nullptr;
        bool died = false;
        bool won = false;
    };
    // The fighter's credit, none for a summon or a fighter without counters; fails on what could not be added
    // (a fourth passive). Reads no statistics. A fighter of no kind is reported: logged, or added to `unknown`
    // when given (logged when its battle is credited, in battle order).
    std::optional<Credit> CheckCredit(const BattleLogic::CFighter& fighter, Records& records,
                                      BattleLogic::BattleResult result, std::vector<std::string>* unknown) const;
    // Adds checked counters to a row with its room made; cannot fail (the caller holds the statistics lock).
    static void AddCredit(FStat& stat, const Cstats& record, bool died, bool won);
    // The series' thread: it fights as one of the workers, then records the kept or the failed battle.
    void RunBattlesThread(std::stop_token token, int workerCount);
    void RunBattles(const std::stop_token& token, int workerCount);
    // What the sides' damage handler reads and holds: the counted fighters (ten at most) and its subscriptions.
    struct SideListeners {
        struct Counted {
            int id = 0;
            const BattleLogic::CFighter* fighter = nullptr;
            Cstats* stat = nullptr;
        };
        std::vector<Counted> counted;
        // A battle's ids are small: the entry of each is found by a table by id (1 + its place; 0 for none)
        // rather than by a search at every damage. Made only when every id is below 1,024.
        std::vector<std::uint16_t> placeOfId;
        std::vector<Engine::Subscription> subscriptions;
        void Index();
        const Counted* WithId(int id) const
        {
            if (placeOfId.empty()) return Find(id);
            if (static_cast<std::size_t>(id) >= placeOfId.size()) return nullptr;
            const std::uint16_t place = placeOfId[static_cast<std::size_t>(id)];
            return place == 0 ? nullptr : &counted[place - 1u];
        }
        Cstats* Of(const BattleLogic::CFighter& fighter) const;
        const Counted* Find(int id) const;
    };
    // The battle's counters, each fighter's in `records`; the sides' listeners in `sides`.
    void InitStatisticCallbacks(FastSimulation::Simulator& simulator, BattleLogic::Battle& battle, Records& records,
                                SideListeners& sides) const;
    // A battle the series may keep the dump of: what fighting it again from its start takes, and how its bare
    // fight ended (the recorded one must end so too).
    struct KeptBattle {
        int playerIndex = 0;
        int enemyIndex = 0;
        int seed = 0;
        // Its place in the series: the first battle is the longest and the shortest at once.
        std::int64_t ordinal = 0;
        std::int64_t time = 0;
        std::size_t draws = 0;
        BattleLogic::BattleResult result = BattleLogic::BattleResult::None;
    };
    // One worker's own simulator, performer and pets (SimulationLogic.cpp).
    struct Worker;
    // The series' order: the battles handed out with their seeds, and the fought ones credited in turn.
    struct Series;
    // One battle to fight, and what came of it.
    struct Job;
    struct Fought;
    std::unique_ptr<Worker> MakeWorker() const;
    void Work(Worker& worker, Series& series, const std::stop_token& token);
    Fought Fight(Worker& worker, const Job& job) const;
    std::optional<Job> Take(Series& series, const std::stop_token& token);
    void Deposit(Series& series, Fought fought);
    void CreditBattle(Series& series, Fought& fought);
    void SaveDump(const BattleLogic::Debug::BattleDump& dump);

    std::vector<std::string> kindOfCharacters;
    int sizeOfTeam;
    SimulationEnvironment environment;
    std::vector<std::vector<int>> teamCombinations;
    std::vector<std::pair<int, int>> battlePairs;
    std::map<int, std::shared_ptr<BattleLogic::IFighterData>> charactersCache;
    std::map<int, int> characterToIndexMap;
    // By kind index, what each worker copies its pets from: nothing of it changes during a run.
    std::vector<std::shared_ptr<const BattleLogic::IFighterData>> sharedPets;

    // Guards every FStat: each battle's credit and each copy for display exclude each other.
    mutable std::mutex statsMutex;
    std::map<int, FStat> stats;

    int petStars = 0;
    std::vector<int> petAbilityLevels;
    std::vector<int> petPassivesLevels;

    Status status = Status::NotStarted;
    Outcome outcome = Outcome::None;
    std::atomic<int> repeatCount;
    std::atomic<std::int64_t> battlesSimulated{0};
    std::atomic<std::int64_t> allBattleTime{0};
    std::atomic<std::int64_t> minBattleTime{INT64_MAX};
    std::atomic<std::int64_t> maxBattleTime{0};
    std::shared_ptr<BattleLogic::Debug::BattleDump> minBattleDump;
    std::shared_ptr<BattleLogic::Debug::BattleDump> maxBattleDump;

    // Written by the series' thread, read by the main thread only after the join.
    Outcome workerOutcome = Outcome::None;
    std::exception_ptr failure;
    std::string failureMessage;
    std::string failedDumpId;

    std::mutex endMutex;
    std::condition_variable endSignal;
    bool workerEnded = false;

    std::unique_ptr<LogQueue> logQueue;
    std::jthread battleThread;
};

} // namespace Game::BattleSimulator
