/*
 * Draws random patrols from the loaded patrol tables and keeps those tables for the whole process.
 * Init reads five documents one after another through the config loader into a local set of
 * tables, then moves them into the shared state that the static methods read. GeneratePatrol and
 * GetChest put a short-lived PatrolGenerator over those tables, which asks for the rooms of a
 * drawn level and fills each by its type. Generate does this for every loaded setting and writes
 * the results to disk, so it needs Init first. Unload empties the state, and the next Init reads
 * again.
 */
#include "Game/GamePlay/Patrols/PatrolGenerate.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Addressables/TextAsset.h"
#include "Engine/Math/Random.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Patrol {

namespace {

std::string SettingName(const PatrolSetting& pinfo)
{
    return "patrol setting '" + pinfo.Kind() + "'";
}

// Returns a reference into the list itself, so the list must outlive the use of the result. The
// upper bound of the range is exclusive: a list of 3 gives index 0, 1 or 2. An empty list has no
// valid index, hence the exception before the draw.
template <class T>
const T& Draw(const std::vector<T>& list, const PatrolSetting& pinfo, std::string_view listName)
{
    if (list.empty())
        throw ArgumentException(SettingName(pinfo) + ": the list '" + std::string(listName) + "' is empty");
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Looks a name up without inserting it. A name that one document uses and another does not define
// ends here, with the kind of thing and the key in the message.
template <class Map>
const typename Map::mapped_type& Find(const Map& map, const std::string& key, std::string_view what)
{
    auto it = map.find(key);
    if (it == map.end()) throw KeyNotFoundException("The " + std::string(what) + " '" + key + "' is not defined");
    return it->second;
}

// The tables count as loaded only while isInit is set. The loader is separate from both: Unload
// leaves it in place, so a reload goes through the same loader.
struct State {
    PatrolTables tables;
    bool isInit = false;
    PatrolGenerate::ConfigLoader loader;
};

// The state is created on the first call and shared by all static methods of PatrolGenerate.
State& TheState()
{
    static State state;
    return state;
}

// The address is taken by value because the coroutine still needs it for the error message after
// it has been suspended.
Engine::Task<std::shared_ptr<const Engine::TextAsset>> LoadFromAssets(std::string address)
{
    const auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>(address);
    std::shared_ptr<const Engine::TextAsset> asset = co_await Common::ExUniTask::Await(handle);
    if (!asset) throw IOException("No text asset at " + address);
    co_return asset;
}

} // namespace

// Keeps a reference to the tables, not a copy, so they must outlive the generator. An empty
// levelRooms falls back to reading the level files, while a caller with its own function can
// supply rooms without any file.
PatrolGenerator::PatrolGenerator(const PatrolTables& tables, LevelRooms levelRooms)
    : tables(tables), levelRooms(levelRooms ? std::move(levelRooms) : LevelRooms(ReadLevelRooms))
{
}

std::vector<PatrolGenerator::LevelRoom> PatrolGenerator::ReadLevelRooms(const std::string& mapKind)
{
    std::vector<LevelRoom> rooms;
    const auto level = Rooms::JsonLoader::GetLevel(mapKind);
    for (const auto& room : level->Rooms) rooms.push_back({room->Kind, room->TypePatrolRoom});
    return rooms;
}

// A setting without the list gives a room without a team, which is different from a list that is
// present but empty: that one throws in Draw. One draw picks the team, then one more is made for
// each member that has variants.
std::optional<std::vector<PatrolEnemy>>
PatrolGenerator::DrawTeam(const PatrolSetting& pinfo, std::string_view listName,
                          const std::optional<std::vector<std::string>>& teams) const
{
    if (!teams) return std::nullopt;
    const std::string& teamName = Draw(*teams, pinfo, listName);
    std::vector<PatrolEnemy> enemies;
    for (const PatrolEnemy& entry : Find(tables.enemyTeams, teamName, "team")) {
        std::string kind = entry.kind;
        // The variants replace the original kind, which can stay only if its own list names it. A
        // kind without an entry is kept and uses up no draw.
        if (auto variants = tables.enemyVariants.find(kind); variants != tables.enemyVariants.end())
            kind = Draw(variants->second, pinfo, "variants of " + kind);
        // The setting's difficulty shifts the level: difficult 2 and an entry of level 5 give an
        // enemy of level 7.
        enemies.push_back({std::move(kind), pinfo.difficult + entry.level});
    }
    return enemies;
}

// Unlike a missing team or prize, a missing supply group is an error, because a supply room has
// nothing else to offer.
PatrolSupply PatrolGenerator::DrawSupply(const PatrolSetting& pinfo, std::string_view listName,
                                         const std::optional<std::string>& group) const
{
    if (!group) throw KeyNotFoundException(SettingName(pinfo) + ": no supply group '" + std::string(listName) + "'");
    return Draw(Find(tables.supplies, *group, "supply group"), pinfo, "supply group " + *group);
}

// The order of the draws is part of the result: pattern first, then the rooms in level order, the
// patrol's own prize last. Moving, adding or dropping a draw changes everything drawn after it for
// the same seed.
PatrolInfo PatrolGenerator::GeneratePatrol(const PatrolSetting& pinfo) const
{
    if (!pinfo.patrolPattern) throw ArgumentException(SettingName(pinfo) + ": the list 'patrol_patterns' is missing");
    const std::string pattern = Draw(*pinfo.patrolPattern, pinfo, "patrol_patterns");
    std::vector<PatrolRoom> rooms;
    for (const LevelRoom& levelRoom : levelRooms(pattern)) {
        PatrolRoom room;
        room.kind = levelRoom.kind;
        room.typePatrolRoom = levelRoom.type;
        // Team before prize, for every battle room alike. A prize group that is not set leaves the
        // prize empty and makes no draw.
        const auto battle = [&](std::string_view listName, const std::optional<std::vector<std::string>>& teams,
                                const std::optional<std::string>& prize) {
            room.enemyTeam = DrawTeam(pinfo, listName, teams);
            room.prize = GetChest(prize);
        };
        switch (levelRoom.type) {
        case TypePatrolRoom::PatrolStartRoom:
            break;
        case TypePatrolRoom::PatrolEasyBattle:
            battle("easy_enemies", pinfo.easyEnemies, pinfo.easyPrize);
            break;
        case TypePatrolRoom::PatrolMediumBattle:
            battle("medium_enemies", pinfo.mediumEnemies, pinfo.mediumPrize);
            break;
        case TypePatrolRoom::PatrolHardBattle:
            battle("hard_enemies", pinfo.hardEnemies, pinfo.hardPrize);
            break;
        case TypePatrolRoom::PatrolHardBossBattle:
            battle("hard_boss_enemies", pinfo.hardBossEnemies, pinfo.hardBossPrize);
            break;
        case TypePatrolRoom::PatrolBoss:
            battle("patrol_boss_enemies", pinfo.patrolBossEnemies, pinfo.patrolBossBattlePrize);
            break;
        case TypePatrolRoom::PatrolSupplyHealRoom:
            room.supply.push_back(DrawSupply(pinfo, "elixir_supplies", pinfo.elixir));
            break;
        case TypePatrolRoom::PatrolSupplyEnergyRoom:
            room.supply.push_back(DrawSupply(pinfo, "energy_supplies", pinfo.energy));
            break;
        case TypePatrolRoom::PatrolSupplyHealAndEnergyRoom:
            // Energy comes before elixir, both in the draws and in the room's supply list.
            room.supply.push_back(DrawSupply(pinfo, "energy_supplies", pinfo.energy));
            room.supply.push_back(DrawSupply(pinfo, "elixir_supplies", pinfo.elixir));
            break;
        case TypePatrolRoom::PatrolEasyBossBattle:
            battle("easy_boss_enemies", pinfo.easyBossEnemies, pinfo.easyBossPrize);
            break;
        case TypePatrolRoom::PatrolMediumBossBattle:
            battle("medium_boss_enemies", pinfo.mediumBossEnemies, pinfo.mediumBossPrize);
            break;
        // A room type added to the enum must get a case above, or every pattern that contains it
        // fails here.
        default:
            throw ArgumentOutOfRangeException("typePatrolRoom", "Unknown type room " +
                                                                    std::to_string(static_cast<int>(levelRoom.type)) +
                                                                    " in pattern " + pattern);
        }
        rooms.push_back(std::move(room));
    }
    return PatrolInfo{pinfo.Kind(), pattern, std::move(rooms), GetChest(pinfo.patrolBossPrize)};
}

// Weighted draw by running sum. With weights 3, 0 and 5 the total is 8 and r runs from 0 to 7: r =
// 2 gives the first prize (3 > 2), r = 3 passes the first two (3 is not above 3) and gives the
// third (8 > 3). A weight of 0 never raises the sum, so its prize cannot be drawn.
std::string PatrolGenerator::GetChest(const std::optional<std::string>& chestGroup) const
{
    if (!chestGroup || chestGroup->empty()) return {};
    const std::vector<PatrolPrize>& group = Find(tables.prizes, *chestGroup, "prize group");
    long long total = 0;
    for (const PatrolPrize& prize : group) total += std::max(prize.weight, 0);
    if (total <= 0) return {};
    // The sum is kept in 64 bits and capped here so that it fits the int the random draw takes.
    const int r = Engine::Random::Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
    long long sum = 0;
    for (const PatrolPrize& prize : group) {
        sum += std::max(prize.weight, 0);
        if (sum > r) return prize.kind;
    }
    return {};
}

// Does nothing when the tables are already in place; to read the documents again, call Unload
// first.
Engine::Task<void> PatrolGenerate::Init()
{
    if (TheState().isInit) co_return;
    PatrolTables tables;
    // The view points into the asset's text. It is valid because the temporary asset pointer lives
    // until the end of the full expression, and by then the reader has returned its own tables. Do
    // not store the view in a variable.
    const auto text = [](const std::shared_ptr<const Engine::TextAsset>& asset) -> std::string_view {
        return asset ? std::string_view(asset->Text()) : std::string_view();
    };
    using Const = GlobalConst;
    std::string name(Const::PatrolSettingsJson);
    tables.patrolSettings = PatrolDocuments::ReadSettings(text(co_await LoadConfig(name)), ConfigAddress(name));
    name = Const::PatrolEnemyVariantsJson;
    tables.enemyVariants = PatrolDocuments::ReadEnemyVariants(text(co_await LoadConfig(name)), ConfigAddress(name));
    name = Const::PatrolPrizesJson;
    tables.prizes = PatrolDocuments::ReadPrizes(text(co_await LoadConfig(name)), ConfigAddress(name));
    name = Const::PatrolSuppliesJson;
    tables.supplies = PatrolDocuments::ReadSupplies(text(co_await LoadConfig(name)), ConfigAddress(name));
    name = Const::PatrolTeamsJson;
    tables.enemyTeams = PatrolDocuments::ReadTeams(text(co_await LoadConfig(name)), ConfigAddress(name));
    // No suspension lies between these steps, and an exception from any reader above leaves the
    // state untouched.
    State& state = TheState();
    state.tables = std::move(tables);
    state.isInit = true;
}

bool PatrolGenerate::IsInit()
{
    return TheState().isInit;
}

std::string PatrolGenerate::ConfigAddress(std::string_view jsonName)
{
    return std::string(ConfigsFolder) + "/" + std::string(GlobalConst::PatrolJsonFolderName) + "/" +
           std::string(jsonName) + ".json";
}

// The loader is looked up on each call, so one set between two documents already serves the
// second.
Engine::Task<std::shared_ptr<const Engine::TextAsset>> PatrolGenerate::LoadConfig(std::string jsonName)
{
    const ConfigLoader loader = TheState().loader ? TheState().loader : ConfigLoader(LoadFromAssets);
    return loader(ConfigAddress(jsonName));
}

void PatrolGenerate::SetConfigLoader(ConfigLoader loader)
{
    TheState().loader = std::move(loader);
}

const PatrolTables& PatrolGenerate::Tables()
{
    return TheState().tables;
}

// The first of several settings with the same kind wins. A setting without a kind matches nothing,
// not even an empty string.
int PatrolGenerate::GetIndexPatrolInfo(const std::string& patrolKind)
{
    const auto& settings = Tables().patrolSettings;
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (settings[i].kind == patrolKind) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the shared tables, so it dangles once Unload or a new Init replaces them.
// An unknown kind gives null.
const PatrolSetting* PatrolGenerate::GetPatrolInfo(const std::string& patrolKind)
{
    const int index = GetIndexPatrolInfo(patrolKind);
    return index < 0 ? nullptr : &Tables().patrolSettings[static_cast<std::size_t>(index)];
}

const PatrolSetting& PatrolGenerate::GetPatrolInfo(int index)
{
    const auto& settings = Tables().patrolSettings;
    // Without settings the upper bound below would be -1, and std::clamp is undefined when the
    // bounds are reversed. With 3 settings, index 7 gives the last and -1 the first.
    if (settings.empty()) throw InvalidOperationException("No patrol settings are loaded");
    return settings[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(settings.size()) - 1))];
}

PatrolInfo PatrolGenerate::GeneratePatrol(const PatrolSetting& pinfo)
{
    return PatrolGenerator(Tables(), nullptr).GeneratePatrol(pinfo);
}

std::string PatrolGenerate::GetChest(const std::optional<std::string>& chestGroup)
{
    return PatrolGenerator(Tables(), nullptr).GetChest(chestGroup);
}

std::vector<std::filesystem::path> PatrolGenerate::Generate(const std::filesystem::path& folder)
{
    if (!IsInit()) throw InvalidOperationException("The patrol documents are not loaded: nothing to generate");
    const std::vector<PatrolSetting>& settings = Tables().patrolSettings;
    // The documents name the files: a kind must not lead the writes out of the folder.
    for (const PatrolSetting& setting : settings) {
        const std::string& kind = setting.Kind();
        if (kind.empty() || kind.front() == '.' || kind.find_first_of("/\\:") != std::string::npos)
            throw ArgumentException(SettingName(setting) + ": the kind is not a plain file name");
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) throw IOException("The folder " + folder.string() + " cannot be made: " + made.message());
    std::vector<std::filesystem::path> written;
    for (const PatrolSetting& setting : settings) {
        // The patrol is drawn and turned into text before its file is opened, so a failing draw
        // does not truncate an existing file. Files written earlier in the loop stay.
        const std::string text = PatrolDocuments::Write(GeneratePatrol(setting), 4);
        const std::filesystem::path file = folder / (setting.Kind() + ".json");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings buffered write errors to light, which the destructor of the stream
        // would swallow. A failed open is caught by the same test.
        if (!out.flush()) throw IOException("The patrol " + setting.Kind() + " cannot be written to " + file.string());
        written.push_back(file);
    }
    return written;
}

void PatrolGenerate::Unload()
{
    State& state = TheState();
    state.tables = {};
    state.isInit = false;
}

} // namespace Game::Patrol
