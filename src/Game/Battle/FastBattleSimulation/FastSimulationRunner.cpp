/*
 * Fights one battle to its end without graphics and gathers its result, time and draw count. A run
 * picks a simulator and performer, then builds the battle's configuration from two teams or from a
 * stored dump, and checks the timing data before any event is scheduled. The battle's start puts
 * events into the simulator, whose loop carries the whole fight on the calling thread. A recording
 * layer goes between battle and performer when the run is to be saved or compared. A failure is
 * held back until the dump is made, then thrown on.
 */
#include "Game/Battle/FastBattleSimulation/FastSimulationRunner.h"

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Battle/FastBattleSimulation/TimingCheck.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

using namespace BattleLogic;
using BattleLogic::Debug::BattleDebugPerformer;
using BattleLogic::Debug::BattleDump;

namespace {

Logger& logger = Logger::Create("FastSimulation.FastSimulationRunner");

// Ends the battle on the performer before the battle goes, whichever way the run ends: the waits it left
// pending end and its loops run out while their performer still stands.
struct ResetOnExit {
    explicit ResetOnExit(BattlePerfomer& performer) : performer(performer) {}
    BattlePerfomer& performer;
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;
    ~ResetOnExit()
    {
        // Nothing may leave this destructor: it also runs while another exception unwinds the
        // stack, where a second one would end the program. A failed reset is therefore only
        // logged.
        try {
            performer.Reset();
        } catch (...) {
            logger.LogException(std::current_exception());
        }
    }
};

} // namespace

// The dump storage may be null: saving then writes no text, and only a replay given neither a dump
// nor its text needs it.
FastSimulationRunner::FastSimulationRunner(std::shared_ptr<DataContainer> container,
                                           std::shared_ptr<const IFighterSource> source,
                                           std::shared_ptr<BattleCommon::DebugFunctions> dumpStorage)
    : data(std::move(container)), fighters(std::move(source)), storage(std::move(dumpStorage))
{
}

std::shared_ptr<IFighterData> FastSimulationRunner::CreatePet(const std::string& kind, int id) const
{
    // The source gives pets at the levels of the tool (24 stars, abilities 12, passives 8) and monsters at
    // their highest level.
    if (kind.starts_with("un_") || kind.starts_with("en_")) return fighters->TeamMember(kind, id);
    throw ArgumentException("invalid data: the kind " + kind + " is neither a pet (un_) nor a monster (en_)");
}

std::shared_ptr<BattleConfig> FastSimulationRunner::CreateBattleConfig(const Settings& settings, bool createDump) const
{
    BattleConfig::Team player;
    BattleConfig::Team enemy;
    // Ids are the position plus 1 for players and plus 101 for enemies, so the third enemy, at
    // index 2, gets 103. The two ranges stay apart while the player team has at most 100 members.
    for (std::size_t i = 0; i < settings.playerTeam.size(); ++i)
        player.push_back(CreatePet(settings.playerTeam[i], static_cast<int>(i) + 1));
    for (std::size_t i = 0; i < settings.enemyTeam.size(); ++i)
        enemy.push_back(CreatePet(settings.enemyTeam[i], static_cast<int>(i) + 101));
    const auto& positions = BattleSettings::FightersPositions();
    if (!positions) throw InvalidOperationException("the fighters' start positions are not loaded");
    // Arranged before the configuration records its dump, which keeps the teams as they start.
    positions->ArrangeTeams(player, enemy);
    // A battle without its dump keeps only the number of its draws: nobody reads more of them, and the draws
    // themselves are the same.
    const DrawLog kept = createDump ? DrawLog::Full : DrawLog::CountOnly;
    return BattleConfig::FromTeams(
        std::move(player), std::move(enemy), fighters->Summons(), fighters->StateConfigs(), {}, nullptr, createDump,
        settings.seed ? Engine::MakePooled<BRandom>(*settings.seed, kept) : Engine::MakePooled<BRandom>(kept));
}

// Goes through the whole list and joins what it finds, so one run tells everything that is
// missing. The qualified call is needed because this method's own name hides the free function.
std::vector<std::string> FastSimulationRunner::CheckTimings(const std::vector<std::shared_ptr<IFighterData>>& fighters)
{
    std::vector<std::string> errors;
    for (const auto& fighter : fighters) {
        auto found = FastSimulation::CheckTimings(*fighter, *data);
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}

std::shared_ptr<BattleDump> FastSimulationRunner::LoadDump(const Settings& settings) const
{
    if (settings.dump) return settings.dump;
    if (settings.dumpText)
        return BattleDump::Deserialize(*settings.dumpText, fighters->Summons(), fighters->StateConfigs());
    if (!storage) throw InvalidOperationException("no dump storage to load the dump " + settings.dumpId + " from");
    // The lookups go in before the load, the same two that reading a dump from text is given.
    storage->SetLookups(fighters->Summons(), fighters->StateConfigs());
    return storage->LoadLocalDump(settings.dumpId);
}

std::optional<std::string> FastSimulationRunner::SaveDump(const BattleDump& dump)
{
    // The text stays empty when nothing is written, which spares the serialization; the id is kept
    // either way.
    std::optional<std::string> text;
    if (storage && storage->WriteLocalDumps()) {
        text = dump.Serialize();
        storage->TrySaveLocalDump(dump.ID, *text);
    }
    logger.Log("Dump " + dump.ID + " saved");
    lastDumpId = dump.ID;
    return text;
}

FastSimulationRunner::Outcome FastSimulationRunner::Run(const Settings& settings)
{
    if (settings.runMode == RunMode::Battle && !settings.saveDump) {
        // The performer is made last and refers to the simulator, so finding it set means both
        // exist. If making it throws, the next bare battle makes both anew.
        if (!barePerformer) {
            bareSimulator = std::make_unique<Simulator>(false);
            barePerformer = std::make_unique<BattlePerfomer>(*bareSimulator, data);
        }
        return Fight(settings, *bareSimulator, *barePerformer);
    }
    // A replay or a saved battle gets a pair of its own, with the tick log that the comparison and
    // the dump read. The simulator is declared first so that it outlives the performer using it.
    Simulator simulator(true);
    BattlePerfomer performer(simulator, data);
    return Fight(settings, simulator, performer);
}

FastSimulationRunner::Outcome FastSimulationRunner::Fight(const Settings& settings, Simulator& simulator,
                                                          BattlePerfomer& performer)
{
    std::unique_ptr<BattleDebugPerformer<BattlePerfomer>> logging;
    std::shared_ptr<BattleDump> stored;
    std::shared_ptr<BattleConfig> config;
    switch (settings.runMode) {
    case RunMode::FromDump:
        stored = LoadDump(settings);
        config = std::make_shared<BattleConfig>(stored->Config, settings.saveDump);
        // Checking takes precedence over saving: with both set, one recorder compares against the
        // stored dump and also supplies the logs of the new one. With neither, the performer is
        // used directly.
        if (settings.checkResults)
            logging = std::make_unique<BattleDebugPerformer<BattlePerfomer>>(performer, stored);
        else if (settings.saveDump)
            logging = std::make_unique<BattleDebugPerformer<BattlePerfomer>>(performer, nullptr);
        break;
    case RunMode::Battle:
        config = CreateBattleConfig(settings, settings.saveDump);
        if (settings.saveDump) logging = std::make_unique<BattleDebugPerformer<BattlePerfomer>>(performer, nullptr);
        break;
    default:
        throw ArgumentOutOfRangeException("runMode", fmt::format("{}", static_cast<int>(settings.runMode)));
    }

    std::vector<std::shared_ptr<IFighterData>> fighters = config->BattleRoom().PlayerTeam();
    for (const auto& fighter : config->BattleRoom().EnemyTeam()) fighters.push_back(fighter);
    // Missing timings stop the run before the battle exists, so this failure leaves no dump and
    // needs no reset.
    if (const auto errors = CheckTimings(fighters); !errors.empty()) {
        std::string text = "the timing data cannot carry this battle:";
        for (const auto& error : errors) text += "\n  " + error;
        throw ArgumentException(text);
    }

    Battle battle(config);
    // Declared after the battle, so it is destroyed first; the recorder, declared at the top,
    // outlives both.
    ResetOnExit reset(performer);
    IBattlePerformer& used = logging ? static_cast<IBattlePerformer&>(*logging) : performer;
    Outcome outcome;
    std::exception_ptr failure;
    try {
        auto task = battle.Start(used);
        simulator.Run();
        // The loop returns when no event is left. A task still open then waits for something that
        // can no longer happen, so its result must not be asked for.
        if (!task.IsCompleted()) throw InvalidOperationException("the battle did not end: no event was left to run");
        outcome.result = task.GetResult();
        logger.Log(fmt::format("Battle Finished with result: {0}", BattleResultName(outcome.result)));
        if (stored && settings.checkResults) {
            outcome.checked = true;
            // Every difference is reported, not only the first.
            outcome.differences = stored->Check(battle, false) + stored->CheckTicks(simulator.TicksLog(), false) +
                                  logging->ValidationErrors();
        }
    } catch (const Exceptions::FighterException& e) {
        // The wrapper is dropped in favour of the failure inside it; without one, the wrapper
        // itself is kept.
        failure = e.InnerException() ? e.InnerException() : std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // Read after the catches, so a failed battle has them too, and before the reset, which waits
    // for the return.
    outcome.battleTime = simulator.CurrentTime();
    outcome.draws = battle.Random().RandomCalls().Count();
    // The recorder is present here because both modes make one when saving, and the tick log is
    // too, since a saving run never takes the bare simulator.
    if (settings.saveDump) {
        // Also for a failed battle, so that it can be replayed.
        outcome.dump = std::make_shared<BattleDump>(BattleDump::DumpMode::FastSimulation, battle, logging->Logs(),
                                                    *simulator.TicksLog());
        outcome.dumpText = SaveDump(*outcome.dump);
    }
    // The caller gets no outcome in this case, but the dump made above can still be found through
    // the last dump id.
    if (failure) std::rethrow_exception(failure);
    return outcome;
}

} // namespace Game::FastSimulation
