// The design data on a generated set of tables of about 5 MB (with a thousand generated quests) and on the set
// the game ships: the parse into the design-data message in MB/s, set against only reading the same files
// through the resource store; the build of the dictionary over the message; the load of the local quest files;
// and the heap allocations of one parse (operator new is replaced in this program to count them).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"

#include "CountingAllocator.h"

namespace {

namespace fs = std::filesystem;

// The parse logs a line per run (the tutorial battle, the missing quests); a benchmark measures, it does not print.
class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

// Creates the folders on the way first, because an output stream does not make them. The stream is
// a temporary that closes at the end of the statement, so the text is on disk before the
// constructor of GeneratedTables adds up file sizes.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The small tables of the test set, and many generated pets, monsters, abilities, passives, states and cards.
class GeneratedTables {
public:
    // Fills a fresh temporary folder in a fixed order: the test set is copied in, the generated
    // tables are written beside it, and the sizes are summed last so that they cover both.
    GeneratedTables()
    {
        // mkdtemp replaces the six X's in place with a unique suffix, so the pattern has to be a
        // writable string, and afterwards it holds the name of the folder that was made.
        std::string pattern = (fs::temp_directory_path() / "hm-bench-design-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root = pattern;
        fs::copy(fs::path(HM_DESIGN_FIXTURE_DIR), root, fs::copy_options::recursive);
        const fs::path shared = root / "Shared";

        // 400 files of 30 levels give 12,000 pet rows. Abilities, passives and tags are filled at
        // level 1 alone; later rows leave those three cells empty but keep their commas, so that
        // each row has the header's 20 cells.
        for (int p = 0; p < 400; ++p) {
            std::string text = "kind,level,strength_lvl,health_lvl,endurance_lvl,intelligence_lvl,lucky_lvl,"
                               "mana_capacity_lvl,mana_capacity,endurance_refill,endurance_auto,strength,health,"
                               "endurance,intelligence,lucky,prefab,abilities,passives,tags\n";
            const std::string kind = "un_pet" + std::to_string(p);
            for (int level = 1; level <= 30; ++level) {
                // One number feeds most stats and differs by level and pet. Pet 0 at level 2 has 2
                // * 7 + 0 = 14, and appending a digit gives health_lvl 140 and health 141.
                const std::string v = std::to_string(level * 7 + p);
                text += kind + "," + std::to_string(level) + "," + v + "," + v + "0," + v + "," + v + ",1," + v + "," +
                        v + ",30,2," + v + "," + v + "1," + v + "," + v + ",2,," +
                        (level == 1 ? "ab_a" + std::to_string(p) + ";ab_b" + std::to_string(p) + ",pas_a" +
                                          std::to_string(p) + ",melee;range"
                                    : ",,") +
                        "\n";
            }
            // Here pets.csv is a folder, not a file: pet 0 goes to Shared/pets.csv/un_pet0.csv.
            // The monster tables below are laid out the same way.
            Write(shared / "pets.csv" / (kind + ".csv"), text);
        }
        // 80 tables of 50 monsters with 20 levels make 80,000 rows, the bulk of the generated
        // bytes.
        for (int t = 0; t < 80; ++t) {
            std::string text = "kind,level,health,strength,endurance,endurance_refill,endurance_auto,intelligence,"
                               "lucky,prefab,ability,ability,passive,tags,board_hexes\n";
            for (int m = 0; m < 50; ++m) {
                const std::string kind = "en_monster" + std::to_string(t) + "_" + std::to_string(m);
                for (int level = 1; level <= 20; ++level) {
                    const std::string v = std::to_string(level * 13 + m);
                    text += kind + "," + std::to_string(level) + "," + v + "0," + v + "," + v + ",20,1," + v + ",3,";
                    // The last six cells, from prefab to board_hexes, have values at level 1 only.
                    // The five commas of the other branch still delimit six empty cells, which
                    // keeps the row at 15.
                    text += level == 1 ? "model_" + kind + ",ab_bite,ab_roar:2,pas_thick,melee,1:2;3:4\n" : ",,,,,\n";
                }
            }
            Write(shared / "monsters.csv" / ("table" + std::to_string(t) + ".csv"), text);
        }
        for (int a = 0; a < 400; ++a) {
            const std::string kind = "ab_gen" + std::to_string(a);
            std::string text = "kind,type,target,level,radius,endurance,init_cooldown,cooldown,mana,tags,args:damage,"
                               "args:damage_factor,args:effect\n";
            // Unlike the pet rows, these name the kind, type and target at level 1 only. Level 3
            // comes out as ",,,3,3,7,1,2,3,,30,3.5,fire": three blanks, level 3, radius 3,
            // endurance 3 + 4 = 7, and damage 3 * 10 = 30.
            for (int level = 1; level <= 12; ++level)
                text += (level == 1 ? kind + ",Range,Enemy," : ",,,") + std::to_string(level) + ",3," +
                        std::to_string(level + 4) + ",1,2," + std::to_string(level) + (level == 1 ? ",aoe," : ",,") +
                        std::to_string(level * 10) + "," + std::to_string(level) + ".5,fire\n";
            Write(shared / "abilities" / (kind + ".csv"), text);
        }
        for (int p = 0; p < 300; ++p) {
            const std::string kind = "pas_gen" + std::to_string(p);
            std::string text = "kind,level,args:armor,args:chance\n";
            // The chance is made by putting the level after "0.", so level 2 gives armor 6 and
            // chance 0.2. This holds for one-digit levels; a level 10 would read 0.10, the same
            // chance as level 1.
            for (int level = 1; level <= 8; ++level)
                text += (level == 1 ? kind : std::string()) + "," + std::to_string(level) + "," +
                        std::to_string(level * 3) + ",0." + std::to_string(level) + "\n";
            Write(shared / "passives" / (kind + ".csv"), text);
        }
        std::string states = "kind,type,tags,params:damage,params:duration\n";
        // The names come from the game's own array, so the table has a row for each state kind
        // listed there and follows that array when it changes.
        for (const auto name : Game::BattleLogic::StateKindNames) states += std::string(name) + ",Negative,dot,3,2.5\n";
        Write(shared / "states" / "states.csv", states);

        std::string list = "kind,rarity,onyra_level,tags\n";
        // Each card is written twice over: a row in the common list, and a file of 25 levels. The
        // level rows carry no kind, so it appears only in the list and in the file's name.
        for (int c = 0; c < 100; ++c) {
            const std::string kind = "oc_gen" + std::to_string(c);
            list += kind + ",Rare,1,onyra\n";
            std::string text = "level,mana,strength,crit_probability,intelligence,lucky,energy_in_charge,max_charges,"
                               "args:damage\n";
            for (int level = 1; level <= 25; ++level) {
                const std::string v = std::to_string(level + c);
                text += std::to_string(level) + "," + v + "," + v + ",0.1," + v + "," + v + "," + v + ",3," + v + "\n";
            }
            Write(shared / "onyracards" / (kind + ".csv"), text);
        }
        Write(shared / "onyracards_list.csv", list);

        // 20 files of 5 quest givers and 50 quests give 100 givers and 1000 quests. The file
        // number is part of every kind, which keeps kinds unique across files, while references to
        // ch_0_0 and q_0_0 lead from the other files into the first.
        for (int f = 0; f < 20; ++f) {
            std::string text = "{\"QuestGivers\": [";
            for (int g = 0; g < 5; ++g)
                text += std::string(g ? "," : "") + "{\"Kind\": \"ch_" + std::to_string(f) + "_" + std::to_string(g) +
                        "\", \"Location\": \"loc\", \"PrefabKind\": \"p\", \"RoomKind\": \"r1\", "
                        "\"Position\": {\"X\": 1, \"Y\": 2}, \"HotPos\": {\"X\": 1, \"Y\": 1}}";
            text += "], \"Quests\": [";
            for (int q = 0; q < 50; ++q) {
                const std::string kind = "q_" + std::to_string(f) + "_" + std::to_string(q);
                // A comma goes before every quest but the first, since JSON allows none after the
                // last. The quest has two task steps, and its battles use both shapes of enemies:
                // waves in r1 and a single team in r2.
                text += std::string(q ? "," : "") + "{\"kind\": \"" + kind +
                        "\", \"location\": \"loc\", \"questGiver\": \"ch_0_0\", \"ReqLevel\": 2, "
                        "\"Prize\": \"cb_level\", \"Exp\": 50, \"PrevQuests\": [\"q_0_0\"], \"TasksQueue\": ["
                        "{\"SubTasks\": [{\"TypeSubTask\": \"KillEnemy\", \"EnemyKind\": \"en_wolf\", "
                        "\"NeedCount\": 3, \"RoomKinds\": [\"r1\", \"r2\"], \"BattleInfo\": [{\"RoomKind\": "
                        "\"r1\", \"EnemyWaves\": [{\"WaveId\": 1, \"WaveEnemies\": [{\"Kind\": \"en_wolf\", "
                        "\"Level\": 1}, {\"Kind\": \"en_wolf\", \"Level\": 2}]}]}, {\"RoomKind\": \"r2\", "
                        "\"EnemyTeam\": [{\"Kind\": \"en_boss\", \"Level\": 1}]}]}, {\"TypeSubTask\": "
                        "\"EnterInRoom\", \"RoomKinds\": [\"r1\", \"r2\"]}]}, {\"ShowChangeTask\": false, "
                        "\"SubTasks\": [{\"TypeSubTask\": \"ShowConversation\", \"ConversationFile\": \"" +
                        kind +
                        "\", \"ConversationName\": \"Close\"}]}], \"Actions\": [{\"TypeAction\": "
                        "\"GetItem\", \"TriggerAction\": \"OnFinishQuest\", \"ItemKind\": \"key\", "
                        "\"Count\": 1}]}";
            }
            Write(root / "Quests" / "Local" / ("quests" + std::to_string(f) + ".json"), text + "]}");
        }

        // Directories are passed over, so the sum is of file contents alone. The benchmarks turn
        // it into their MB/s.
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) bytes += static_cast<long long>(entry.file_size());
    }

    ~GeneratedTables()
    {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path root;
    long long bytes = 0;
};

void Quiet()
{
    // The handler is passed by address and stays installed after this function returns, so it has
    // to be static.
    static QuietLog quiet;
    Engine::Debug::SetHandler(&quiet);
}

const GeneratedTables& Tables()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static makes the tables once, on the first call, before the caller's timed loop.
    static const GeneratedTables tables;
    // Set on every call, not just the first, because Shipped() points the same store at another
    // folder.
    Engine::Resources::SetRoot(tables.root);
    Quiet();
    return tables;
}

// The content the game ships, with its byte count over the folders the parse reads.
struct ShippedSet {
    fs::path root = HM_SHIPPED_RESOURCES_DIR;
    long long bytes = 0;
    ShippedSet()
    {
        // These folders must match the ones BM_ShippedLoadTextOnly reads, or its MB/s would be
        // computed from the wrong size. A missing folder makes the iterator throw.
        for (const char* folder : {"Shared", "Quests/Local", "Dungeons"})
            for (const auto& entry : fs::recursive_directory_iterator(root / folder))
                if (entry.is_regular_file()) bytes += static_cast<long long>(entry.file_size());
    }
};

const ShippedSet& Shipped()
{
    static const ShippedSet shipped;
    Engine::Resources::SetRoot(shipped.root);
    Quiet();
    return shipped;
}

// Reads every text asset below the folders through the resource store, as the parse does.
long long ReadEverything(const fs::path& root, std::vector<std::string> folders)
{
    // Walks the folders with a stack: "Shared" is popped and its subfolders are pushed as
    // "Shared/pets.csv" and so on. Subfolders are found on disk under root while files come
    // through the store, so root must be the store's current root.
    long long read = 0;
    while (!folders.empty()) {
        // Copied, not referenced: pop_back destroys the element, and the pushes below may move the
        // vector's storage.
        const std::string folder = folders.back();
        folders.pop_back();
        for (const auto& entry : fs::directory_iterator(root / folder))
            if (entry.is_directory()) folders.push_back(folder + "/" + entry.path().filename().string());
        for (const auto& path : Engine::Resources::List(folder))
            if (auto text = Engine::Resources::LoadText(path)) read += static_cast<long long>(text->size());
    }
    return read;
}

// Reading every file through the resource store, as the parse does, without parsing: the floor of the parse.
void BM_LoadTextOnly(benchmark::State& state)
{
    const auto& tables = Tables();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEverything(tables.root, {"Shared", "Quests/Local"}));
    state.SetBytesProcessed(state.iterations() * tables.bytes);
}
BENCHMARK(BM_LoadTextOnly)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state)
{
    const auto& tables = Tables();
    // Loading the quests is done once, before the loop, so that its cost and its allocations stay
    // out of the parse's figures.
    Game::GameDataCsvParser::InitQuests().GetResult();
    long long made = 0;
    for (auto _ : state) {
        const long long before = Bench::allocations.load();
        auto result = Game::GameDataCsvParser::Parse();
        // The counter is read right after the parse, so the difference covers the parse alone. The
        // result is still destroyed inside the timed loop body, so its teardown counts in the
        // time.
        made += Bench::allocations.load() - before;
        benchmark::DoNotOptimize(result.dictionary.monsters_size());
    }
    state.SetBytesProcessed(state.iterations() * tables.bytes);
    state.counters["MB"] = static_cast<double>(tables.bytes) / 1e6;
    state.counters["allocs_per_parse"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

// The construction alone: the copy of the message it consumes and the teardown of the previous dictionary are
// outside the timing.
void BM_DictionaryBuild(benchmark::State& state)
{
    Tables();
    Game::GameDataCsvParser::InitQuests().GetResult();
    // Const, so that no iteration can move from it; each one consumes a copy, and the row counts
    // read after the loop are still complete.
    const PGameDictionary message = Game::GameDataCsvParser::Parse().dictionary;
    std::optional<Game::GameDictionary> dictionary;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied while the clock is stopped; otherwise emplace would destroy the previous
        // dictionary within the measured time.
        dictionary.reset();
        PGameDictionary copy = message;
        state.ResumeTiming();
        dictionary.emplace(std::move(copy));
        benchmark::DoNotOptimize(dictionary->GetMonsterKinds().size());
    }
    state.counters["monster_rows"] = message.monsters_size();
    state.counters["abilities"] = message.fighterabilityconfigitems_size();
}
BENCHMARK(BM_DictionaryBuild)->Unit(benchmark::kMillisecond);

// The thousand generated quests in twenty files: reading and merging them.
void BM_InitQuests(benchmark::State& state)
{
    Tables();
    for (auto _ : state) Game::GameDataCsvParser::InitQuests().GetResult();
    // Read from the last load, as a check on the amount of work: the generated files alone hold 20
    // * 50 = 1000 quests.
    state.counters["quests"] = static_cast<double>(Game::GameDataCsvParser::LoadedQuests()->Quests.size());
}
BENCHMARK(BM_InitQuests)->Unit(benchmark::kMillisecond);

void BM_ShippedLoadTextOnly(benchmark::State& state)
{
    const auto& shipped = Shipped();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEverything(shipped.root, {"Shared", "Quests/Local", "Dungeons"}));
    state.SetBytesProcessed(state.iterations() * shipped.bytes);
}
BENCHMARK(BM_ShippedLoadTextOnly)->Unit(benchmark::kMillisecond);

void BM_ShippedParse(benchmark::State& state)
{
    const auto& shipped = Shipped();
    Game::GameDataCsvParser::InitQuests().GetResult();
    // The parse result is a temporary that dies at the end of the statement, so its teardown is
    // timed here as in BM_Parse.
    for (auto _ : state) benchmark::DoNotOptimize(Game::GameDataCsvParser::Parse().dictionary.monsters_size());
    state.SetBytesProcessed(state.iterations() * shipped.bytes);
    state.counters["KB"] = static_cast<double>(shipped.bytes) / 1e3;
}
BENCHMARK(BM_ShippedParse)->Unit(benchmark::kMillisecond);

void BM_ShippedDictionaryBuild(benchmark::State& state)
{
    // Called for its effects, the store's root and the silent log; the byte count is not needed
    // here.
    Shipped();
    Game::GameDataCsvParser::InitQuests().GetResult();
    const PGameDictionary message = Game::GameDataCsvParser::Parse().dictionary;
    std::optional<Game::GameDictionary> dictionary;
    for (auto _ : state) {
        state.PauseTiming();
        dictionary.reset();
        PGameDictionary copy = message;
        state.ResumeTiming();
        dictionary.emplace(std::move(copy));
        benchmark::DoNotOptimize(dictionary->GetMonsterKinds().size());
    }
}
BENCHMARK(BM_ShippedDictionaryBuild)->Unit(benchmark::kMillisecond);

void BM_ShippedInitQuests(benchmark::State& state)
{
    Shipped();
    for (auto _ : state) Game::GameDataCsvParser::InitQuests().GetResult();
    state.counters["quests"] = static_cast<double>(Game::GameDataCsvParser::LoadedQuests()->Quests.size());
}
BENCHMARK(BM_ShippedInitQuests)->Unit(benchmark::kMillisecond);

} // namespace

// Command-line filters can run any subset of the benchmarks, which is why each one calls Tables()
// or Shipped() itself and does not rely on an earlier one.
BENCHMARK_MAIN();
