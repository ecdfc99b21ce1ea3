#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/GamePlay/Patrols/PatrolDocuments.h"

namespace Engine {
class TextAsset;
}

namespace Game::Patrol {

// Draws patrols from tables: the level's rooms in order, per room a team (with variants), a prize or supplies,
// then the patrol's prize. Every draw is a uniform draw of `Engine::Random`, in a fixed order, so one seed gives
// one patrol.
class PatrolGenerator {
public:
    struct LevelRoom {
        std::string kind;
        TypePatrolRoom type = TypePatrolRoom::PatrolStartRoom;
    };
    // The rooms of a level by map kind, in the level's order.
    using LevelRooms = std::function<std::vector<LevelRoom>(const std::string& mapKind)>;

    PatrolGenerator(const PatrolTables& tables, LevelRooms levelRooms);

    // The rooms of the level file of that map kind.
    static std::vector<LevelRoom> ReadLevelRooms(const std::string& mapKind);

    // An empty list to draw from and a setting without patterns are ArgumentExceptions naming the setting and the
    // list; a group or team no document defines is a KeyNotFoundException naming it; a room type the generator
    // does not know is an ArgumentOutOfRangeException "Unknown type room {type} in pattern {map kind}".
    PatrolInfo GeneratePatrol(const PatrolSetting& pinfo) const;
    // The first prize of the group whose running sum of weights exceeds a draw below the total; the empty string
    // for no group, an empty group or weights summing to 0. An undefined group is a KeyNotFoundException.
    std::string GetChest(const std::optional<std::string>& chestGroup) const;

private:
    std::optional<std::vector<PatrolEnemy>> DrawTeam(const PatrolSetting& pinfo, std::string_view listName,
                                                     const std::optional<std::vector<std::string>>& teams) const;
    PatrolSupply DrawSupply(const PatrolSetting& pinfo, std::string_view listName,
                            const std::optional<std::string>& group) const;

    const PatrolTables& tables;
    LevelRooms levelRooms;
};

// The patrol documents of the game, loaded once for the process from "Configs/Patrols/<name>.json", and the
// generation over them. `Init` reads all five into new tables and puts them in place only once all five have
// read, so a failed `Init` leaves nothing half-loaded and a retry reads everything again.
class PatrolGenerate {
public:
    // Hands back the text asset at an address. The default asks the asset system once; the client's start-up
    // puts in its retrying loader.
    using ConfigLoader = std::function<Engine::Task<std::shared_ptr<const Engine::TextAsset>>(std::string address)>;

    static constexpr std::string_view ConfigsFolder = "Configs";

    static Engine::Task<void> Init();
    static bool IsInit();
    static std::string ConfigAddress(std::string_view jsonName);
    static Engine::Task<std::shared_ptr<const Engine::TextAsset>> LoadConfig(std::string jsonName);
    // Null puts the default back.
    static void SetConfigLoader(ConfigLoader loader);

    static const PatrolTables& Tables();
    static int GetIndexPatrolInfo(const std::string& patrolKind);
    static const PatrolSetting* GetPatrolInfo(const std::string& patrolKind);
    // The setting at the index clamped to the settings; without settings an InvalidOperationException.
    static const PatrolSetting& GetPatrolInfo(int index);
    static PatrolInfo GeneratePatrol(const PatrolSetting& pinfo);
    static std::string GetChest(const std::optional<std::string>& chestGroup);
    // A development aid that nothing in the game calls: one patrol drawn per loaded setting, each written as
    // indented JSON to "<folder>/<kind>.json" (the folder made when missing); the files written, in the settings'
    // order. The kinds become file names, so a kind that is not a plain name (empty, a separator, a dot first)
    // is an ArgumentException naming the setting, raised before anything is drawn or written; without documents
    // an InvalidOperationException; a file that cannot be written an IOException naming it.
    static std::vector<std::filesystem::path> Generate(const std::filesystem::path& folder);

    // Forgets the tables (the game loads them once; tests start afresh).
    static void Unload();
};

} // namespace Game::Patrol
