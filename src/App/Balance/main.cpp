// The balance tool: every team of the chosen pets fights every team that shares no kind, headless on several
// worker threads, and each kind's wins, deaths, damage and histograms come out as a text table and a CSV file
// (the same for any number of workers).
// Exit codes: 0 finished, 1 a failure (a battle, the content, the results file), 2 bad input, 130 cancelled.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/Battle/FastBattleSimulation/TimingCheck.h"
#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleSimulator/SimulationLogic.h"
#include "Game/BattleSimulator/SimulationStatus.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"
#include "Game/Utils/TextSplit.h"

namespace {

using namespace Game::BattleSimulator;

// Printed on stderr after the error text when Parse refuses the command line. The ranges named
// here are checked by the literal bounds in Parse, so a changed limit has to be changed in both
// places.
constexpr std::string_view Usage = R"(usage: balance [options]
  --stars N           the pets' stars, 1 to 24 (default 24)
  --ability-level N   the level of the three ability slots, 1 to 12 (default 12)
  --passive-level N   the level of the three passive slots, 1 to 8 (default 8)
  --team-size N       fighters per team, 1 to 5 (default 5)
  --repeats N         battles per pair of teams (default 1; 0 or less fights none)
  --kinds KIND,...    the pets of the series (default the 12 built-in kinds the design data has)
  --seed N            the seed of the series (default a fresh one, printed)
  --csv PATH          the results table (default SimulatorResults/MMDDhhmm.csv in the data folder)
  --settings          start from the saved battleSimulator.json of the data folder, and save the run's
                      settings and selection back to it
  --roster            fight the roster's stand-in pets (resources/Battle, at their own levels) instead of the
                      design data's; the levels above are then not used
  --resources DIR     the resources folder (design tables, timing files, start hexes)
  --data DIR          the data folder (BattleDumps keeps the dumps when it exists)
  --threads N         the workers that fight side by side, 1 to 256 (default the machine's cores less
                      one); 1 fights on one worker. The results are the same for any number
  --verbose           show every log record
)";

// Written by the signal handler and read by the loop in RunSeries. It is atomic because the
// handler can run at any moment, on any thread that takes the signal, while the loop reads it.
std::atomic<bool> interrupted{false};

// A signal handler may do very little: no printing, no locks, no allocation. So it sets a flag,
// and RunSeries does the real cancelling on its next pass.
extern "C" void OnInterrupt(int)
{
    interrupted.store(true);
}

// An empty optional means the option was not given. ChooseKinds then leaves the model's own value
// alone, so the defaults of the levels, team size and repeats live in the model and not here.
struct Options {
    std::optional<int> stars;
    std::optional<int> abilityLevel;
    std::optional<int> passiveLevel;
    std::optional<int> teamSize;
    std::optional<int> repeats;
    std::optional<std::vector<std::string>> kinds;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> csv;
    bool settings = false;
    bool roster = false;
    std::optional<std::string> resources;
    std::optional<std::string> data;
    bool verbose = false;
    std::optional<int> threads;
};

// Empty kinds are kept: CheckKinds names them.
std::vector<std::string> SplitKinds(std::string_view text)
{
    const auto parts = Game::Split(text, ',');
    return {parts.begin(), parts.end()};
}

// The options, or the text of what is wrong with them.
std::optional<Options> Parse(int argc, char** argv, std::string& error)
{
    Options options;
    // Starts at 1 because argv[0] is the program's name. The index is shared with the value lambda
    // below, which moves it on past an option's value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like: after "--csv --verbose" the results path
        // is "--verbose" and the second option is not seen. When no argument is left it fills the
        // error, so callers just return null.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        // Both bounds are inclusive, and the target is written only once the number has passed, so
        // a refused value leaves it as it was. "--stars 25" ends with: --stars must be an integer
        // from 1 to 24, not "25". An option given twice keeps its last value.
        const auto ranged = [&](std::optional<int>& target, int low, int high) {
            const auto text = value();
            if (!text) return false;
            const auto number = Game::NumberText::TryParseInt32(*text);
            if (!number || *number < low || *number > high) {
                error = fmt::format("{} must be an integer from {} to {}, not \"{}\"", arg, low, high, *text);
                return false;
            }
            target = *number;
            return true;
        };
        if (arg == "--stars") {
            if (!ranged(options.stars, 1, 24)) return std::nullopt;
        } else if (arg == "--ability-level") {
            if (!ranged(options.abilityLevel, 1, 12)) return std::nullopt;
        } else if (arg == "--passive-level") {
            if (!ranged(options.passiveLevel, 1, 8)) return std::nullopt;
        } else if (arg == "--team-size") {
            if (!ranged(options.teamSize, 1, 5)) return std::nullopt;
        } else if (arg == "--repeats") {
            // The bounds are the whole int range, so only text that is not such a number is
            // refused. Zero and negative counts pass on purpose: the usage text gives them a
            // meaning.
            if (!ranged(options.repeats, INT32_MIN, INT32_MAX)) return std::nullopt;
        } else if (arg == "--threads") {
            if (!ranged(options.threads, 1, 256)) return std::nullopt;
        } else if (arg == "--seed") {
            const auto text = value();
            if (!text) return std::nullopt;
            // Read as unsigned and not through ranged: the upper half of the seeds, such as
            // 4294967295, does not fit an int.
            const auto number = Game::NumberText::TryParseUInt32(*text);
            if (!number) {
                error = "--seed must be an integer from 0 to 4294967295, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.seed = *number;
        } else if (arg == "--kinds") {
            const auto text = value();
            if (!text) return std::nullopt;
            options.kinds = SplitKinds(*text);
        } else if (arg == "--csv") {
            // Assigns and tests in one step. The test asks whether there was an argument, not
            // whether it holds text, so an empty argument counts as given. On failure value() has
            // already set the error.
            if (!(options.csv = value())) return std::nullopt;
        } else if (arg == "--resources") {
            if (!(options.resources = value())) return std::nullopt;
        } else if (arg == "--data") {
            if (!(options.data = value())) return std::nullopt;
        } else if (arg == "--roster") {
            options.roster = true;
        } else if (arg == "--settings") {
            options.settings = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return options;
}

std::string Join(const std::vector<std::string>& kinds)
{
    // The comma goes in front of a kind once the text holds something, so "a" and "b" give "a,b"
    // with no comma at either end. An empty list gives an empty text.
    std::string text;
    for (const auto& kind : kinds) text += (text.empty() ? "" : ",") + kind;
    return text;
}

// Whether the kind is a pet of the content the series fights.
bool IsPet(const std::string& kind, const Game::GameDictionary& dictionary, const Game::FastSimulation::Roster* roster)
{
    // Being in the roster is not enough, since the roster also serves monsters (see
    // MakeEnvironment); the "un_" prefix picks out the pets. A null roster means that the design
    // data decides.
    if (roster) return kind.starts_with("un_") && roster->Has(kind);
    return DesignContent::IsPet(dictionary, kind);
}

// Checks the chosen kinds against the content: each a pet, none twice. The text of the first fault.
std::optional<std::string> CheckKinds(const std::vector<std::string>& kinds, const Game::GameDictionary& dictionary,
                                      const Game::FastSimulation::Roster* roster)
{
    // Holds the kinds that have passed so far. The list is checked in the order given, so for
    // "a,b,a", with both kinds pets, the fault is reported at the third entry. The empty text is
    // tested first because it would make a message with no name in it.
    std::set<std::string> seen;
    for (const auto& kind : kinds) {
        if (kind.empty()) return std::string("an empty kind in --kinds");
        if (!IsPet(kind, dictionary, roster)) {
            if (roster) return "the kind " + kind + " is not a pet of the roster";
            // Reached for a kind that is not a pet. A maximum level above 0 shows that the design
            // data does know it, which separates a wrong sort of kind from a misspelt one.
            if (dictionary.GetMonsterMaxLevel(kind) > 0)
                return "the kind " + kind + " is not a pet (the series fights pets only)";
            return "the kind " + kind + " is not in the design data";
        }
        if (!seen.insert(kind).second) return "the kind " + kind + " is given twice";
    }
    return std::nullopt;
}

// What the series runs on, once the options are read.
struct Setup {
    // Also where the saved settings, the dumps and the default results file belong; it comes from
    // --data or the default path.
    std::filesystem::path dataFolder;
    Game::DictionaryRef dictionary;
    // The roster, made only when its pets are fought (else null).
    std::shared_ptr<Game::FastSimulation::Roster> roster;
    // A plain pointer to the roster above, which owns it; Main sets it right after the roster.
    // Null is the switch that the functions below test to choose the design data over the roster,
    // so the two members have to agree.
    const Game::FastSimulation::Roster* petRoster = nullptr;
};

// The options applied to the model's settings and selection. The kinds of the series, or the exit code.
std::optional<std::vector<std::string>> ChooseKinds(const Options& options, const Setup& setup, BalanceModel& model,
                                                    int& exitCode)
{
    // A reference into the model, so the overrides below are also what Main saves under
    // --settings. An option that was not given leaves the loaded or default value in place.
    SimulationSettingsModel& settings = model.Settings;
    if (options.stars) settings.Level = *options.stars;
    if (options.abilityLevel) settings.AbLevel = *options.abilityLevel;
    if (options.passiveLevel) settings.PassiveLevel = *options.passiveLevel;
    if (options.teamSize) settings.TeamSize = *options.teamSize;
    if (options.repeats) settings.Repeats = *options.repeats;

    std::vector<std::string> kinds;
    if (options.kinds) {
        // Checked before any row is touched, so a bad list leaves the selection unchanged. Main
        // returns on the null result before it reaches the save, so the saved file does not change
        // either.
        if (const auto fault = CheckKinds(*options.kinds, *setup.dictionary, setup.petRoster)) {
            std::cerr << "balance: " << *fault << "\n";
            exitCode = 2;
            return std::nullopt;
        }
        kinds = *options.kinds;
        // The named kinds replace the selection instead of adding to it: without this, rows
        // selected in the saved file would stay marked beside them.
        for (auto& row : model.Data) row.Selected = false;
        for (const auto& kind : kinds) {
            // A kind that has no row yet gets one before it is marked as selected. PrintResults
            // picks its rows out of model.Data, so a kind without a row would fight and then be
            // missing from the table.
            bool found = false;
            for (auto& row : model.Data) found = found || row.Kind == kind;
            if (!found) model.Data.emplace_back(kind);
            model.UpdateSelected(kind, true);
        }
    } else {
        // This selection comes from the saved file or the defaults and was not typed for this run.
        // A kind the current content does not have is therefore left out with a warning instead of
        // ending the run, as a bad --kinds does. The rows themselves stay as they are.
        std::vector<std::string> missing;
        for (const auto& kind : model.SelectedKinds()) {
            if (IsPet(kind, *setup.dictionary, setup.petRoster))
                kinds.push_back(kind);
            else
                missing.push_back(kind);
        }
        if (!missing.empty()) std::cerr << "balance: left out, not pets of the design data: " << Join(missing) << "\n";
    }
    // Counted after the filter above, since kinds left out cannot fill a team. Two teams with no
    // kind in common take twice the team size in distinct kinds: 10 for teams of five.
    const int count = static_cast<int>(kinds.size());
    if (const auto status = SimulationStatus::CheckSelection(count, settings.TeamSize)) {
        std::cerr << fmt::format("{0} ({1} kinds, teams of {2} need {3})\n", status->Text, count, settings.TeamSize,
                                 SimulationLogic::NeedFighters(settings.TeamSize));
        exitCode = 2;
        return std::nullopt;
    }
    return kinds;
}

// Every timing record the battles may read, loaded here: the worker reads no file. Null (and the cause on
// stderr) when one is missing.
std::shared_ptr<Game::FastSimulation::DataContainer> LoadTimings(const std::vector<std::string>& kinds)
{
    // One container serves the whole series. It is filled completely here, before any battle
    // starts, and PreparePets later checks the pets against this same container.
    auto timings = std::make_shared<Game::FastSimulation::DataContainer>();
    std::vector<std::string> timingKinds = kinds;
    // These two are not among the chosen kinds but can be called into a battle by a pet, so their
    // timings are loaded as well. A further summon that a pet can bring in has to be added to this
    // list.
    for (const auto* summon : {"sm_handy_lizard", "sm_r2d2"}) timingKinds.emplace_back(summon);
    for (const auto& kind : timingKinds) {
        try {
            // Loads one kind per call, so that the message below can name the kind that failed.
            timings->LoadFighters({kind});
        } catch (const std::exception& e) {
            std::cerr << "balance: no timing data for " << kind << ": " << e.what() << "\n";
            return nullptr;
        }
    }
    try {
        // Projectiles and effects are not asked for by kind, so one load after the loop covers
        // every fighter.
        timings->LoadProjectiles();
        timings->LoadEffects();
    } catch (const std::exception& e) {
        std::cerr << "balance: the projectile or effect timing data does not read: " << e.what() << "\n";
        return nullptr;
    }
    return timings;
}

// Gathers what SimulationLogic needs from outside: timings, start positions, content, dump
// storage, seed and workers. Both branches below have to fill the same three members, monsters,
// states and createPet, from the same source, or ids from one would be looked up in the other.
SimulationEnvironment MakeEnvironment(const Options& options, const Setup& setup,
                                      std::shared_ptr<Game::FastSimulation::DataContainer> timings)
{
    SimulationEnvironment environment;
    environment.timings = std::move(timings);
    // Main has already refused to go on without start positions, so there is no test here.
    environment.positions = Game::BattleLogic::BattleSettings::FightersPositions();
    if (setup.petRoster) {
        // The roster's own ids (pets from 1, monsters from 1000) are not the character ids of the design data's
        // monsters, so the roster serves the summons too.
        environment.monsters = setup.roster->MonsterLookup();
        environment.states = setup.roster->StateLookup();
        // The counter is held by a shared pointer so that every copy of createPet goes on with the
        // same numbering: 1, 2, 3 in the order the pets are made. It is a plain int, so pets have
        // to be made by one thread at a time. The lambda holds the roster too, which keeps it
        // alive as long as the function.
        auto next = std::make_shared<int>(1);
        environment.createPet = [roster = setup.roster,
                                 next](const std::string& kind, int, const std::vector<int>&,
                                       const std::vector<int>&) -> std::shared_ptr<Game::BattleLogic::IFighterData> {
            // The levels and slot values passed in are ignored, because the roster's fighters come
            // at their own levels.
            return roster->Fighter(kind, (*next)++);
        };
    } else {
        // The design data has every summon and every state: the roster stands in for nothing here.
        environment.monsters = DesignContent::MonsterLookup(setup.dictionary, nullptr);
        environment.states = DesignContent::StateLookup(setup.dictionary, nullptr);
        environment.createPet = DesignContent::PetFactory();
    }
    environment.storage = std::make_shared<Game::BattleCommon::DebugFunctions>(setup.dataFolder);
    // A fresh seed is drawn here, once, and kept in the environment. Main prints it from there, so
    // a run without --seed can be repeated by passing the printed number back.
    environment.seed = options.seed ? *options.seed : std::random_device()();
    environment.showEveryRecord = options.verbose;
    // Without --threads the environment keeps its own default number of workers.
    if (options.threads) environment.workers = *options.threads;
    return environment;
}

// Makes the pets and checks that the timing data carries each of them; false (the cause on stderr) when not.
bool PreparePets(SimulationLogic& logic, const SimulationSettingsModel& settings, const std::vector<std::string>& kinds,
                 Game::FastSimulation::DataContainer& timings)
{
    try {
        // Has to come before the calls to Pet below. The levels are the same three that RunSeries
        // passes to Run, so the pets checked here match the pets that fight.
        logic.PreparePets(settings.Level, settings.AbLevel, settings.PassiveLevel);
    } catch (const std::exception& e) {
        std::cerr << "balance: a pet cannot be made: " << e.what() << "\n";
        return false;
    }
    // The index is valid for both lists because Main builds the logic from this same vector of
    // kinds; a list in another order would blame the wrong pet.
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        // Run on each pet before the first battle, so that unfit timing data stops the tool at
        // once and not in the middle of a long series. All faults of the first unfit pet are
        // printed; the pets after it are not looked at.
        const auto faults = Game::FastSimulation::CheckTimings(*logic.Pet(i), timings);
        if (faults.empty()) continue;
        std::cerr << "balance: the timing data of " << kinds[static_cast<std::size_t>(i)]
                  << " cannot carry its battles:\n";
        for (const auto& fault : faults) std::cerr << "  " << fault << "\n";
        return false;
    }
    return true;
}

// Runs the series to its end, showing its progress every 0.5 s; Ctrl-C cancels it.
void RunSeries(SimulationLogic& logic, const SimulationSettingsModel& settings)
{
    // Installed before the series starts, so that a Ctrl-C during the start also ends in a
    // cancelled series with partial results and not in a killed process.
    std::signal(SIGINT, OnInterrupt);
    logic.Run(settings.Level, settings.AbLevel, settings.PassiveLevel);
    const auto interval = std::chrono::milliseconds(500);
    auto lastShown = std::chrono::steady_clock::now();
    std::int64_t lastSimulated = 0;
    // The interrupted flag stays set once it is raised. This one makes sure that Cancel is called
    // a single time and not on every later pass.
    bool cancelAsked = false;
    while (logic.CurrentStatus() == SimulationLogic::Status::Started) {
        // The limit of 100 ms keeps the loop turning while battles run, so an interrupt, waiting
        // log records and the progress line are each handled soon.
        logic.WaitForEnd(std::chrono::milliseconds(100));
        if (interrupted.load() && !cancelAsked) {
            cancelAsked = true;
            logic.Cancel();
        }
        // The status is tested only at the head of the loop, so the pass in which CheckFinish ends
        // the series has drained the log as well.
        logic.DrainLog();
        logic.CheckFinish();
        const auto now = std::chrono::steady_clock::now();
        // The status is read again because CheckFinish may just have ended the series, and no
        // progress line should follow the end.
        if (now - lastShown >= interval && logic.CurrentStatus() == SimulationLogic::Status::Started) {
            const std::int64_t simulated = logic.BattlesSimulated();
            // Lines are half a second apart, so the difference is doubled to give a rate per
            // second: from 1200 to 1500 battles is 300 in the interval, shown as 600. The factor
            // belongs to the interval above; change both together. The loop wakes in steps of up
            // to 100 ms, so the rate is approximate.
            const std::int64_t battlesPerSecond = (simulated - lastSimulated) * 2;
            lastSimulated = simulated;
            lastShown = now;
            std::cerr << SimulationStatus::Simulated(simulated, logic.BattlesNeedSimualte(), battlesPerSecond).Text
                      << std::endl;
        }
    }
    // From here on Ctrl-C ends the process at once, since nothing reads the flag any more while
    // the results are printed and written.
    std::signal(SIGINT, SIG_DFL);
}

// The table, the battle-time line and how the run ended; the exit code of that end.
int PrintResults(SimulationLogic& logic, BalanceModel& model, const std::vector<std::string>& kinds)
{
    // Brings the battle statistics into the model's rows. It has to run before the table below and
    // before WriteResults, which both read them from the model. It runs for every outcome, so a
    // cancelled or failed series still shows what it has.
    model.UpdateStats(logic.GetFightersStat());
    logic.SetCompleted();
    // The model can hold rows that did not fight in this series, for example from the saved
    // settings, so only the chosen kinds are taken. They are copies: ranking them does not reorder
    // the model.
    std::vector<FighterStatModel> shown;
    for (const auto& row : model.Data)
        if (std::find(kinds.begin(), kinds.end(), row.Kind) != kinds.end()) shown.push_back(row);
    std::cout << TableText(RankByWinRate(shown));
    std::cout << "Battle time (average/shortest/longest s): "
              << BattleTimeText(logic.AllBattleTime(), logic.MinBattleTime(), logic.MaxBattleTime(),
                                logic.BattlesSimulated())
              << "\n";

    switch (logic.RunOutcome()) {
    case SimulationLogic::Outcome::Completed:
        std::cout << SimulationStatus::Finished(logic.BattlesSimulated(), logic.BattlesNeedSimualte()).Text << "\n";
        if (logic.MaxBattleDump()) {
            std::cout << "Longest battle dump: " << logic.MaxBattleDump()->ID << "\n";
            std::cout << "Shortest battle dump: " << logic.MinBattleDump()->ID << "\n";
        }
        return 0;
    case SimulationLogic::Outcome::Cancelled:
        std::cout << fmt::format("Simulation cancelled {0} / {1}", logic.BattlesSimulated(),
                                 logic.BattlesNeedSimualte())
                  << "\n";
        // The shell convention for a program ended by a signal: 128 plus the number of SIGINT,
        // which is 2.
        return 130;
    default:
        std::cout << fmt::format("Simulation failed {0} / {1}: {2}", logic.BattlesSimulated(),
                                 logic.BattlesNeedSimualte(), logic.FailureMessage())
                  << "\n";
        // A failure need not come with an exception or a dump, so each is printed only when it is
        // there.
        if (logic.Failure()) std::cout << "  " << Engine::ExceptionMessage(logic.Failure()) << "\n";
        if (!logic.FailedDumpId().empty()) std::cout << "Failed battle dump: " << logic.FailedDumpId() << "\n";
        return 1;
    }
}

// Writes the CSV table; false (the cause on stderr) when it cannot be written.
bool WriteResults(const Options& options, const std::filesystem::path& dataFolder, const BalanceModel& model)
{
    std::filesystem::path csv;
    if (options.csv) {
        // Used as given: a relative path counts from the working directory, not from the data
        // folder.
        csv = *options.csv;
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // Fills the local struct instead of the static one that plain localtime shares between
        // callers.
        localtime_r(&now, &local);
        csv = dataFolder / "SimulatorResults" / BalanceModel::ResultsFileName(local);
    }
    // The code is not tested here: when the folder could not be made, the write below fails and
    // reports the cause. A bare name such as "out.csv" has no parent, and the step is skipped for
    // it.
    std::error_code ec;
    if (csv.has_parent_path()) std::filesystem::create_directories(csv.parent_path(), ec);
    std::string writeError;
    if (!Engine::AtomicFile::Write(csv, model.ExportStatsToCSV(), writeError)) {
        std::cerr << "balance: cannot write the results to " << csv.string() << ": " << writeError << "\n";
        return false;
    }
    std::cout << "Results: " << csv.string() << "\n";
    return true;
}

// Does the work of the tool in a fixed order: options, runtime, content, kinds, timings, pets,
// series, results. Each step uses what the earlier ones set up, and a step that fails before the
// series returns its code without a battle fought or a results file written.
int Main(int argc, char** argv)
{
    std::string error;
    const auto options = Parse(argc, argv, error);
    if (!options) {
        std::cerr << "balance: " << error << "\n" << Usage;
        return 2;
    }
    Engine::Debug::Console().SetVerbose(options->verbose);
    // Has to come before the first read of a resource, so before the content, the roster and the
    // timings are loaded.
    if (options->resources) Engine::Resources::SetRoot(*options->resources);
    Setup setup;
    setup.dataFolder = options->data ? std::filesystem::path(*options->data) : Engine::DataFolder::DefaultPath();
    // The runtime gives the model time its scheduler; nothing of it runs on the worker.
    Engine::RuntimeSettings runtimeSettings;
    runtimeSettings.version = "0.1";
    runtimeSettings.dataPath = setup.dataFolder;
    // Lives until Main returns. It is made before the simulation, so it is destroyed after it.
    Engine::Runtime runtime(runtimeSettings);
    DesignContent::InitData();
    // Placed after InitData so that this line has the last word on the switch.
    if (!options->verbose) Game::Logger::LogEnabled = false;
    if (!Game::BattleLogic::BattleSettings::FightersPositions()) {
        std::cerr << "balance: the start positions (fighters_positions) are missing\n";
        return 1;
    }
    setup.dictionary = Game::CurrentDictionary();
    if (options->roster)
        setup.roster =
            std::make_shared<Game::FastSimulation::Roster>(Game::FastSimulation::DataContainer::ResourcesLoader());
    setup.petRoster = setup.roster.get();

    // Without --settings the saved file is neither read here nor written below, so the run starts
    // from the built-in defaults.
    BalanceModel model =
        options->settings ? BalanceModel::Load(setup.dataFolder / BalanceModel::FileName) : BalanceModel();
    int exitCode = 0;
    const auto kinds = ChooseKinds(*options, setup, model, exitCode);
    if (!kinds) return exitCode;
    // Saved before the battles, so a run that is cancelled or fails later still keeps its choices.
    // A failed save is only a warning, because the series does not depend on it.
    if (options->settings) {
        std::string saveError;
        if (!model.Save(setup.dataFolder / BalanceModel::FileName, saveError))
            std::cerr << "balance: the settings were not saved: " << saveError << "\n";
    }
    const auto timings = LoadTimings(*kinds);
    if (!timings) return 1;

    const SimulationSettingsModel& settings = model.Settings;
    const SimulationEnvironment environment = MakeEnvironment(*options, setup, timings);
    // Printed before the series starts, so the seed is known even when the run does not finish.
    std::cout << "Seed: " << environment.seed << "\n";
    SimulationLogic logic(*kinds, settings.TeamSize, settings.Repeats, environment);
    std::cout << SimulationStatus::Battles(logic.BattlesNeedSimualte()).Text << std::endl;
    if (!PreparePets(logic, settings, *kinds, *timings)) return 1;

    RunSeries(logic, settings);
    exitCode = PrintResults(logic, model, *kinds);
    // A failed write turns a finished run into 1 but does not hide the 130 of a cancelled one. The
    // file is written after a cancelled or failed series too, with the results so far.
    if (!WriteResults(*options, setup.dataFolder, model)) return exitCode == 0 ? 1 : exitCode;
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // Catches what the steps in Main do not handle themselves, such as content that fails to load,
    // so that it ends in a message and code 1 and not in std::terminate.
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "balance: " << e.what() << "\n";
        return 1;
    }
}
