#include "Game/BattleSimulator/SimulationLogic.h"

#include <random>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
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
    battleThread = std::jthread([this](std::stop_token token) { RunBattlesThread(std::move(token)); });
    status = Status::Started;
}

void SimulationLogic::RunOnThisThread(int stars, int abilityLevel, int passiveLevel)
{
    if (battleThread.joinable() || status != Status::NotStarted) return;
    if (!TryPreparePets(stars, abilityLevel, passiveLevel)) return;
    status = Status::Started;
    RunBattlesThread(std::stop_token());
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

std::vector<std::shared_ptr<IFighterData>> SimulationLogic::GetTeam(const std::vector<int>& team) const
{
    std::vector<std::shared_ptr<IFighterData>> fighters;
    fighters.reserve(team.size());
    for (int index : team) fighters.push_back(charactersCache.at(index));
    return fighters;
}

void SimulationLogic::SaveDump(const BattleDump& dump)
{
    if (environment.storage) environment.storage->TrySaveLocalDump(dump);
}

void SimulationLogic::RunBattlesThread(std::stop_token token)
{
    try {
        RunBattles(token);
    } catch (...) {
        // Nothing may leave the worker: the run ends as a failed battle does.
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

void SimulationLogic::RunBattles(const std::stop_token& token)
{
    logger.Log("Battle thread started");
    battlesSimulated.store(0, std::memory_order_relaxed);
    FastSimulation::Simulator simulator(true);
    FastSimulation::BattlePerfomer performer(simulator, environment.timings);
    std::mt19937 series(environment.seed);

    using Team = std::vector<std::shared_ptr<IFighterData>>;
    // The same start every time: the teams on their start hexes (a battle moves them) and a fresh draw sequence
    // of the battle's seed. A bare fight keeps no configuration dump and only the number of its draws: nobody
    // reads more of it, and the draws themselves are the same.
    const auto arranged = [&](Team& playerTeam, Team& enemyTeam, int battleSeed, bool recorded) {
        if (!environment.positions) throw InvalidOperationException("the start positions are not loaded");
        environment.positions->ArrangeTeams(playerTeam, enemyTeam);
        return BattleConfig::FromTeams(
            playerTeam, enemyTeam, environment.monsters, environment.states, {}, nullptr, recorded,
            std::make_shared<BRandom>(battleSeed, recorded ? DrawLog::Full : DrawLog::CountOnly));
    };
    // Battles are fought bare; a battle whose dump is kept (the longest, the shortest, a failed one) is fought
    // again from its start under the recording performer. A battle is exact from its start, so the dump is the
    // one a recording of the first fight would have made; a second fight that ends otherwise is a fault of the
    // series, not a dump to keep.
    const auto fightRecorded = [&](Team& playerTeam, Team& enemyTeam, int battleSeed, std::unique_ptr<Battle>& again,
                                   Engine::Task<BattleResult>& task) {
        performer.Reset();
        again = std::make_unique<Battle>(arranged(playerTeam, enemyTeam, battleSeed, true));
        auto logging = std::make_unique<BattleDebugPerformer<FastSimulation::BattlePerfomer>>(performer, nullptr);
        task = again->Start(*logging);
        simulator.Run();
        return logging;
    };
    // The failure of a battle ends the run, with the battle fought again under the recorder as far as it goes.
    const auto fail = [&](Team& playerTeam, Team& enemyTeam, int battleSeed, std::exception_ptr error,
                          bool recordFailure) {
        // A fighter's failure carries the error that made it fail.
        try {
            std::rethrow_exception(error);
        } catch (const Exceptions::FighterException& e) {
            if (e.InnerException()) error = e.InnerException();
        } catch (...) {
        }
        failureMessage = "Battle between " + TeamToString(playerTeam) + " and " + TeamToString(enemyTeam) + " failed";
        logger.LogError(failureMessage);
        if (recordFailure && environment.recordBattles) {
            std::unique_ptr<Battle> again;
            Engine::Task<BattleResult> againTask;
            std::unique_ptr<BattleDebugPerformer<FastSimulation::BattlePerfomer>> logging;
            try {
                try {
                    logging = fightRecorded(playerTeam, enemyTeam, battleSeed, again, againTask);
                } catch (...) {
                }
                if (again && logging) {
                    BattleDump dump(BattleDump::DumpMode::FastSimulation, *again, logging->Logs(),
                                    *simulator.TicksLog());
                    failedDumpId = dump.ID;
                    SaveDump(dump);
                }
            } catch (...) {
                logger.LogException(std::current_exception());
            }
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

    // The longest and the shortest battle so far, by what it takes to fight them again. Only the two that stand
    // at the end are recorded: a series finds a new longest or shortest battle dozens of times, and the longest
    // ones cost the most to record.
    std::optional<KeptBattle> longestBattle;
    std::optional<KeptBattle> shortestBattle;
    std::int64_t ordinal = 0;
    for (const auto& [playerIndex, enemyIndex] : battlePairs) {
        const auto& playerKinds = teamCombinations[static_cast<std::size_t>(playerIndex)];
        const auto& enemyKinds = teamCombinations[static_cast<std::size_t>(enemyIndex)];
        for (int j = 0; j < repeatCount.load(std::memory_order_relaxed);) {
            if (token.stop_requested()) {
                workerOutcome = Outcome::Cancelled;
                return;
            }
            // Drawn in battle order whatever happens to the battle, so a seed gives the same series.
            const int battleSeed = static_cast<int>(series() >> 1);
            auto playerTeam = GetTeam(playerKinds);
            auto enemyTeam = GetTeam(enemyKinds);
            std::unique_ptr<Battle> battle;
            Records records;
            try {
                battle = std::make_unique<Battle>(arranged(playerTeam, enemyTeam, battleSeed, false));
                if (environment.collectStatistics) InitStatisticCallbacks(simulator, *battle, records);
                auto task = battle->Start(performer);
                simulator.Run();
                if (!task.IsCompleted()) throw InvalidOperationException("the battle did not end: no event was left");
                const BattleResult result = task.GetResult();
                // The engine always fixes a side; a battle without a result credits nobody.
                if (result == BattleResult::None) throw InvalidOperationException("the battle ended without a result");
                const KeptBattle fought{playerIndex,
                                        enemyIndex,
                                        battleSeed,
                                        ordinal,
                                        simulator.CurrentTime(),
                                        battle->Random().RandomCalls().Count(),
                                        result};
                const Standing standing = ApplyResultToStats(simulator, *battle, records, result);
                if (environment.recordBattles && environment.keepDumps) {
                    if (standing.longest) longestBattle = fought;
                    if (standing.shortest) shortestBattle = fought;
                }
                records.clear();
                performer.Reset();
                battle.reset();
                battlesSimulated.fetch_add(1, std::memory_order_relaxed);
                ++ordinal;
                ++j;
            } catch (...) {
                const auto error = std::current_exception();
                records.clear();
                fail(playerTeam, enemyTeam, battleSeed, error, battle != nullptr);
                battle.reset();
                return;
            }
        }
    }
    if (longestBattle && shortestBattle) {
        // The kept battles fought again under the recorder: each must end as its bare fight ended.
        std::shared_ptr<BattleDump> longestDump;
        for (const KeptBattle* kept : {&*longestBattle, &*shortestBattle}) {
            if (kept == &*shortestBattle && shortestBattle->ordinal == longestBattle->ordinal) {
                minBattleDump = longestDump;
                break;
            }
            auto playerTeam = GetTeam(teamCombinations[static_cast<std::size_t>(kept->playerIndex)]);
            auto enemyTeam = GetTeam(teamCombinations[static_cast<std::size_t>(kept->enemyIndex)]);
            // Both stand until the performer has let go of the battle, on every way out: the battle calls its
            // recorder, and the performer stops the battle it was given.
            std::unique_ptr<Battle> again;
            std::unique_ptr<BattleDebugPerformer<FastSimulation::BattlePerfomer>> logging;
            try {
                Engine::Task<BattleResult> againTask;
                logging = fightRecorded(playerTeam, enemyTeam, kept->seed, again, againTask);
                if (!againTask.IsCompleted() || againTask.GetResult() != kept->result ||
                    simulator.CurrentTime() != kept->time || again->Random().RandomCalls().Count() != kept->draws)
                    throw InvalidOperationException(
                        fmt::format("the battle of seed {0} fought again ended otherwise: {1} ms and {2} draws "
                                    "instead of {3} ms and {4}",
                                    kept->seed, simulator.CurrentTime(), again->Random().RandomCalls().Count(),
                                    kept->time, kept->draws));
                auto dump = std::make_shared<BattleDump>(BattleDump::DumpMode::FastSimulation, *again, logging->Logs(),
                                                         *simulator.TicksLog());
                performer.Reset();
                again.reset();
                logging.reset();
                (kept == &*longestBattle ? longestDump : minBattleDump) = std::move(dump);
            } catch (...) {
                const auto error = std::current_exception();
                fail(playerTeam, enemyTeam, kept->seed, error, again != nullptr);
                again.reset();
                logging.reset();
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

void SimulationLogic::InitStatisticCallbacks(FastSimulation::Simulator& simulator, Battle& battle, Records& records)
{
    for (const auto& fighter : battle.Fighters()) records.emplace(fighter->Id(), nullptr);
    for (const auto& fighter : battle.Fighters()) {
        auto record = std::make_unique<Cstats>(fighter->Ultimates().size(), fighter->Passives().size());
        Cstats* stat = record.get();
        // One per event below, and one per passive.
        stat->subscriptions.reserve(5 + fighter->Passives().size());
        stat->subscriptions.push_back(
            fighter->OnAbilityExecuting().Subscribe([stat](const AbilityExecutingEventArgs& e) {
                if (e.When != AbilityExecutingEventArgs::Phase::After) return;
                if (e.Ability->AsDefault()) {
                    ++stat->defaultAbilityUsages;
                } else if (const auto* ultimate = e.Ability->AsUltimate()) {
                    ++stat->ultimateAbilityUsages.at(static_cast<std::size_t>(ultimate->Index));
                }
            }));
        for (const auto& passive : fighter->Passives()) {
            stat->subscriptions.push_back(passive->OnExecute().Subscribe([stat](Passives::PassiveState* const& state) {
                ++stat->passiveUsages.at(static_cast<std::size_t>(state->Index));
            }));
        }
        stat->subscriptions.push_back(
            fighter->OnDied([stat, &simulator](CFighter&) { stat->diedTime = simulator.CurrentTime(); }));
        stat->subscriptions.push_back(
            fighter->OnStartEnduranceRefill([stat](EnduranceRefillEvent&) { ++stat->restCount; }));
        stat->subscriptions.push_back(fighter->OnAfterGetDamage(
            [stat, &records](Damage& damage) {
                if (damage.IsDoodge()) {
                    ++stat->dodgeCount;
                    return;
                }
                if (!damage.IsApplied()) return;
                const auto* applier = damage.Applier().AsCFighter();
                if (!applier) return;
                auto found = records.find(applier->Id());
                if (found == records.end() && applier->IsSummoned() && applier->Summoner())
                    found = records.find(applier->Summoner()->Id());
                if (found != records.end() && found->second) found->second->damageApplied += damage.Value();
            },
            100));
        stat->subscriptions.push_back(fighter->OnAfterApplyDamage([stat](Damage& damage) {
            if (damage.IsApplied() && damage.IsCritial()) ++stat->critCount;
        }));
        records[fighter->Id()] = std::move(record);
    }
}

void SimulationLogic::ApplyFighterResult(const CFighter& fighter, Records& records, BattleResult result)
{
    std::lock_guard lock(statsMutex);
    if (const auto credit = CheckCredit(fighter, records, result)) AddCredit(*credit);
}

std::optional<SimulationLogic::Credit> SimulationLogic::CheckCredit(const CFighter& fighter, Records& records,
                                                                    BattleResult result)
{
    if (fighter.IsSummoned()) return std::nullopt;
    const auto index = characterToIndexMap.find(fighter.Id());
    if (index == characterToIndexMap.end()) {
        logger.LogError("Can't find " + fighter.Identificator() + " in charToIndex map");
        return std::nullopt;
    }
    const auto found = records.find(fighter.Id());
    if (found == records.end() || !found->second) return std::nullopt;
    Cstats& record = *found->second;
    FStat& stat = stats.at(index->second);
    for (std::size_t n = 0; n < record.passiveUsages.size(); ++n) FStat::CheckPassiveSlot(static_cast<int>(n));
    // The row is added to in place, not copied: with its room made, adding cannot fail half way.
    stat.ReserveOneMore();
    record.Dispose();
    const bool player = fighter.GetTeam().IsPlayer;
    return Credit{&stat, &record, fighter.IsDied(),
                  (result == BattleResult::Loose && !player) || (result != BattleResult::Loose && player)};
}

void SimulationLogic::AddCredit(const Credit& credit)
{
    FStat& stat = *credit.stat;
    const Cstats& record = *credit.record;
    ++stat.CountBattles;
    if (credit.died) ++stat.Dies;
    if (credit.won) ++stat.Wins;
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

SimulationLogic::Standing SimulationLogic::ApplyResultToStats(FastSimulation::Simulator& simulator, Battle& battle,
                                                              Records& records, BattleResult result)
{
    // A battle counts whole or not at all: everything that may fail (the credits' checks) comes first, and only
    // then does any of it become the series' (credits with their room made and moves, which do not fail).
    std::vector<Credit> credits;
    if (environment.collectStatistics) {
        std::lock_guard lock(statsMutex);
        for (const auto& fighter : battle.Fighters())
            if (const auto credit = CheckCredit(*fighter, records, result)) credits.push_back(*credit);
    }
    const std::int64_t t = simulator.CurrentTime();
    // Strictly greater and strictly less: a tie keeps the earlier battle. The first battle is both the longest
    // and the shortest so far, and is recorded once for both.
    const bool longest = t > MaxBattleTime();
    const bool shortest = t < MinBattleTime();

    if (!credits.empty()) {
        std::lock_guard lock(statsMutex);
        for (const Credit& credit : credits) AddCredit(credit);
    }
    allBattleTime.fetch_add(t, std::memory_order_relaxed);
    if (longest) maxBattleTime.store(t, std::memory_order_relaxed);
    if (shortest) minBattleTime.store(t, std::memory_order_relaxed);
    return {longest, shortest};
}

} // namespace Game::BattleSimulator
