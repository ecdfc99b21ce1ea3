// The battle tool: computes headless battles in virtual time from two teams of the design data's kinds (or of
// the roster's stand-ins), or replays a stored dump and checks the replay against it. It prints each battle's
// result, battle time and number of draws, writes new dumps on request, and exits with 1 when a check finds a
// difference or a battle fails.
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/utsname.h>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/DataFolder.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/BattleLogic/Debug/LoggerServerDumpTransfer.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/FastSimulationRunner.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleSimulator/DesignFighters.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"
#include "Game/Utils/TextSplit.h"

namespace {

using Game::FastSimulation::FastSimulationRunner;

// The only message for a command line that Parse refuses, because Parse returns no reason. A rule
// about which options go together should therefore be readable here.
constexpr std::string_view Usage = R"(usage: battle [options]
  --player KIND,...   the player team: pets (un_) and monsters (en_) of the design data
  --enemy KIND,...    the enemy team
  --roster            fight the roster's stand-in fighters (resources/Battle) instead of the design data's
  --dump ID|FILE      replay a stored dump: an id of the data folder's BattleDumps, or a dump file
  --check             compare the replay with the stored dump (exit 1 when they differ)
  --save              write each battle's dump (to BattleDumps when that folder exists, and to --out)
  --out FILE          the file the new dump is written to (with --save and one battle)
  --seed N            the seed of the battle (the first of a series); a fresh one when none
  --count N           fight N battles with the seeds S, S+1, ... from --seed S (default 1); the last seed
                      must not pass 2147483647
  --resources DIR     the resources folder (design tables, timing files, roster, start hexes)
  --data DIR          the data folder (its BattleDumps holds the local dumps)
  --endpoint URL      the error-report endpoint: --dump ID fetches a dump missing locally from it,
                      --upload sends each new dump to it
  --upload            upload each new dump (with --save) and print its id for the clipboard; the dump of a
                      replayed battle is never uploaded
  --kinds             list the kinds a team may name and exit
  --verbose           show every log record
)";

// Parse hands this out only after checking how the options fit together, so main relies on it:
// count is at least 1, a replay has no teams, and --upload comes with --save and an endpoint.
struct Options {
    std::vector<std::string> player;
    std::vector<std::string> enemy;
    std::optional<std::string> dump;
    bool check = false;
    bool save = false;
    std::optional<std::string> out;
    std::optional<int> seed;
    int count = 1;
    std::optional<std::string> resources;
    std::optional<std::string> data;
    std::optional<std::string> endpoint;
    bool upload = false;
    bool kinds = false;
    bool roster = false;
    bool verbose = false;
};

// Empty kinds (",," or a trailing comma) are dropped.
std::vector<std::string> SplitKinds(std::string_view text)
{
    // A text of commas alone gives an empty list, which Parse then treats like a team that was not
    // named.
    std::vector<std::string> kinds;
    for (const auto part : Game::Split(text, ','))
        if (!part.empty()) kinds.emplace_back(part);
    return kinds;
}

// Works in two steps, since the options may come in any order: the loop collects them, and the
// lines after it check the combinations. Any fault gives null.
std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves the index past the value it returns, so the loop does not read the value as an
        // option. A missing value gives null.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // Null stands both for a missing value and for text that is not a 32-bit integer; the
        // callers refuse the two alike. Negative numbers pass, so a seed may be negative.
        const auto number = [&]() -> std::optional<int> {
            auto text = value();
            if (!text) return std::nullopt;
            return Game::NumberText::TryParseInt32(*text);
        };
        if (arg == "--player" || arg == "--enemy") {
            auto text = value();
            if (!text) return std::nullopt;
            (arg == "--player" ? options.player : options.enemy) = SplitKinds(*text);
        } else if (arg == "--dump") {
            if (!(options.dump = value())) return std::nullopt;
        } else if (arg == "--out") {
            if (!(options.out = value())) return std::nullopt;
        } else if (arg == "--resources") {
            if (!(options.resources = value())) return std::nullopt;
        } else if (arg == "--data") {
            if (!(options.data = value())) return std::nullopt;
        } else if (arg == "--endpoint") {
            if (!(options.endpoint = value())) return std::nullopt;
        } else if (arg == "--upload") {
            options.upload = true;
        } else if (arg == "--seed") {
            if (!(options.seed = number())) return std::nullopt;
        } else if (arg == "--count") {
            auto count = number();
            // A count of at least 1 is needed further on: main divides the summed battle time by
            // it.
            if (!count || *count < 1) return std::nullopt;
            options.count = *count;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--save") {
            options.save = true;
        } else if (arg == "--kinds") {
            options.kinds = true;
        } else if (arg == "--roster") {
            options.roster = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            return std::nullopt;
        }
    }
    // Listing the kinds needs neither teams nor a dump, so it leaves before the checks that ask
    // for them.
    if (options.kinds) return options;
    const bool teams = !options.player.empty() || !options.enemy.empty();
    // A dump brings its own teams, so naming one beside it is refused; without a dump both teams
    // are needed. "--player a" alone fails, and so does "--player , --enemy b", whose player list
    // ends up empty.
    if (options.dump ? teams : (options.player.empty() || options.enemy.empty())) return std::nullopt;
    if (options.check && !options.dump) return std::nullopt;
    if (options.dump && options.count != 1) return std::nullopt;
    // What is uploaded is the new dump, which is made under --save, and it needs an endpoint to go
    // to.
    if (options.upload && (!options.save || !options.endpoint)) return std::nullopt;
    return options;
}

// Reads the bytes as they are, with no newline conversion. Null means that the file could not be
// opened; an empty file gives an empty text, so the caller can tell the two apart.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the engine's HTTP exchanges until the task is done: the tool has no frame loop to pump them.
template <class T>
T Await(Engine::HttpClient& client, Engine::Task<T> task)
{
    // The exchanges move on only while this loop pumps the client, so the calling thread is
    // blocked until the task ends; the loop sets no time limit of its own. A task that is already
    // complete goes straight to its result.
    while (!task.IsCompleted()) {
        client.WaitForResults(std::chrono::milliseconds(100));
        client.Pump();
    }
    return task.GetResult();
}

// Call it only while the runtime exists: the identifier, the version and the platform name come
// from it.
Game::BattleCommon::LoggerServerDumpTransfer::Sender SenderOfThisDevice()
{
    Game::BattleCommon::LoggerServerDumpTransfer::Sender sender;
    sender.deviceUniqueIdentifier = Engine::SystemInfo::DeviceUniqueIdentifier();
    utsname name{};
    // When uname fails, the model and system fields keep their initial values and the sender is
    // still usable. A system name "Linux" with release "6.1.0" gives "Linux 6.1.0".
    if (uname(&name) == 0) {
        sender.deviceModel = name.machine;
        sender.operationSystem = std::string(name.sysname) + " " + name.release;
    }
    sender.appVersion = Engine::Application::Version();
    sender.network = std::string(Engine::Application::PlatformName());
    return sender;
}

// Three decimals show every millisecond: 12345 becomes "12.345 s".
std::string Seconds(std::int64_t ms)
{
    return fmt::format("{:.3f} s", static_cast<double>(ms) / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << Usage;
        return 2;
    }
    // A series takes the seeds S, S+1, ...: one past the largest seed is refused rather than wrapped.
    if (options->seed && static_cast<std::int64_t>(*options->seed) + options->count - 1 > INT32_MAX) {
        // The sum is made in 64 bits, so the test itself cannot overflow. Seed 2147483646 with
        // count 2 ends exactly on 2147483647 and passes; with count 3 it is refused before
        // anything is loaded.
        std::cerr << fmt::format("battle: --seed {0} with --count {1} goes past the largest seed {2}\n", *options->seed,
                                 options->count, INT32_MAX);
        return 2;
    }
    Engine::Debug::Console().SetVerbose(options->verbose);
    if (!options->verbose) Game::Logger::LogEnabled = false;
    // Has to be set before the roster, the design tables or the start positions are read.
    if (options->resources) Engine::Resources::SetRoot(*options->resources);

    try {
        const std::filesystem::path dataFolder =
            options->data ? std::filesystem::path(*options->data) : Engine::DataFolder::DefaultPath();
        // The runtime gives the HTTP client, the version, the platform, the device's identifier and the model
        // time's scheduler.
        Engine::RuntimeSettings runtimeSettings;
        runtimeSettings.version = "0.1";
        runtimeSettings.dataPath = dataFolder;
        // Declared before the storage and the runner, so it is destroyed after them; the transfer
        // made below uses its HTTP client.
        Engine::Runtime runtime(runtimeSettings);
        // Both sources sit behind one interface, so the kind list, the summons, the states and the
        // runner below work the same for either.
        std::shared_ptr<const Game::FastSimulation::IFighterSource> fighters;
        if (options->roster) {
            fighters =
                std::make_shared<Game::FastSimulation::Roster>(Game::FastSimulation::DataContainer::ResourcesLoader());
        } else {
            Game::BattleSimulator::DesignContent::InitData();
            // Switched off a second time, so that logging stays off whatever InitData did to the
            // switch.
            if (!options->verbose) Game::Logger::LogEnabled = false;
            fighters = std::make_shared<Game::BattleSimulator::DesignFighters>(Game::CurrentDictionary());
        }
        // Lists the source chosen above, so together with --roster it prints the roster's kinds.
        if (options->kinds) {
            for (const auto& kind : fighters->Kinds()) std::cout << kind << "\n";
            return 0;
        }
        // The roster branch does not run InitData, so the positions may still have to be loaded
        // here. When they are already there, the second call is skipped.
        if (!Game::BattleLogic::BattleSettings::FightersPositions() &&
            !Game::BattleLogic::BattleSettings::InitFromResources())
            return 1;
        // Stays null without --endpoint, and the storage then has no remote side for loading or
        // sending dumps.
        std::shared_ptr<Game::BattleCommon::IDumpTransfer> transfer;
        if (options->endpoint)
            transfer = std::make_shared<Game::BattleCommon::LoggerServerDumpTransfer>(
                runtime.Http(), *options->endpoint, SenderOfThisDevice());
        auto storage =
            std::make_shared<Game::BattleCommon::DebugFunctions>(dataFolder, transfer, [](const std::string& id) {
                std::cout << "dump id for the clipboard: " << id << "\n";
            });
        // Done before the first use of the storage, by LoadDump or by the runner. The lookups come
        // from the same source as the fighters, so their ids agree.
        storage->SetLookups(fighters->Summons(), fighters->StateConfigs());
        // Made once, outside the loop, so all battles of a series share one runner and one timing
        // container.
        FastSimulationRunner runner(std::make_shared<Game::FastSimulation::DataContainer>(), fighters, storage);

        FastSimulationRunner::Settings settings;
        settings.saveDump = options->save;
        settings.checkResults = options->check;
        if (options->dump) {
            settings.runMode = FastSimulationRunner::RunMode::FromDump;
            // The form of the argument decides: text that is a valid id goes to the storage and is
            // not tried as a file path. Anything else is read as a file.
            if (Game::BattleLogic::Debug::BattleDump::IsValidId(*options->dump)) {
                // The local file when there is one, else the endpoint's.
                settings.dump = Await(runtime.Http(), storage->LoadDump(*options->dump));
            } else {
                // The text is handed to the runner unparsed. Only a file that cannot be opened is
                // caught here.
                settings.dumpText = ReadFile(*options->dump);
                if (!settings.dumpText) {
                    std::cerr << "battle: cannot read the dump file " << *options->dump << "\n";
                    return 1;
                }
            }
        } else {
            settings.playerTeam = options->player;
            settings.enemyTeam = options->enemy;
        }

        int failures = 0;
        int wins = 0;
        std::int64_t battleTime = 0;
        // A steady clock, so that a change of the system time during a long series does not
        // distort the speed shown at the end.
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < options->count; ++i) {
            // Battle i of a series gets the seed S + i: with --seed 10 and --count 3 the seeds are
            // 10, 11 and 12. The check at the start of main keeps the sum within an int. Without
            // --seed the field is left unset here.
            if (options->seed) settings.seed = *options->seed + i;
            const auto outcome = runner.Run(settings);
            battleTime += outcome.battleTime;
            if (outcome.result == Game::BattleLogic::BattleResult::Win) ++wins;
            const std::string prefix = options->count > 1 ? fmt::format("[{}/{}] ", i + 1, options->count) : "";
            std::cout << prefix << "result " << Game::BattleLogic::BattleResultName(outcome.result) << ", battle time "
                      << Seconds(outcome.battleTime) << ", draws " << outcome.draws;
            // Nothing is said about a check that was not made. A difference is counted and the
            // loop goes on; the count turns into exit code 1 at the end.
            if (outcome.checked) {
                std::cout << ", check " << (outcome.differences == 0 ? "passed" : "FAILED");
                if (outcome.differences != 0) {
                    std::cout << " (" << outcome.differences << " differences)";
                    ++failures;
                }
            }
            std::cout << "\n";
            if (outcome.dump) {
                // The id for the clipboard: whoever replays the battle asks for it by this id.
                std::cout << "dump id: " << outcome.dump->ID << "\n";
                // Asked of the dump itself and not of the options. It stops the upload only; --out
                // still writes the dump of a replay.
                const bool replay = Game::BattleCommon::DebugFunctions::IsReplay(*outcome.dump);
                const bool upload = options->upload && !replay;
                // With a series --out is ignored: each battle would write over the file of the one
                // before.
                const bool out = options->out && options->count == 1;
                // Serialized once, and only for what is written: the runner's local file may have done it.
                std::string text;
                if (upload || out) text = outcome.dumpText ? *outcome.dumpText : outcome.dump->Serialize();
                if (options->upload && replay)
                    std::cerr << "battle: the dump of a replayed battle is not uploaded: the dump it replays was\n";
                // Waits for the upload to end before the next battle starts. A failed upload is
                // counted and the series goes on, while a failed write to --out below ends the
                // tool at once.
                if (upload && !Await(runtime.Http(), storage->UploadDump(outcome.dump, text))) {
                    std::cerr << "battle: the dump " << outcome.dump->ID << " was not uploaded\n";
                    ++failures;
                }
                if (out) {
                    std::string error;
                    if (!Engine::AtomicFile::Write(*options->out, text, error)) {
                        std::cerr << "battle: cannot write " << *options->out << ": " << error << "\n";
                        return 1;
                    }
                    std::cout << "dump written to " << *options->out << "\n";
                }
            }
        }
        if (options->count > 1) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Whatever is not a win counts as lost or drawn. The average is a whole number of
            // milliseconds, rounded down: 10001 ms over 2 battles shows 5.000 s. The speed is
            // taken from real time, which includes the waits for uploads.
            std::cout << fmt::format("{} battles: {} won, {} lost or drawn, average battle time {}, {:.0f} battles/s\n",
                                     options->count, wins, options->count - wins, Seconds(battleTime / options->count),
                                     options->count / seconds);
        }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // A battle or load that throws ends here, and the rest of a series is then not fought and
        // no summary is printed.
        std::cerr << "battle: " << e.what() << "\n";
        return 1;
    }
}
