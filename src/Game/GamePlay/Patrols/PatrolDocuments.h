#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/ProtoEntities/PatrolDefinitions.h"

namespace Game::Patrol {

// One patrol setting: which levels a patrol may be made of, which teams stand in its battle rooms and which
// groups its prizes and supplies are drawn from. A list or group the document leaves out is none.
struct PatrolSetting {
    std::optional<std::string> kind;
    // Added to the level of every enemy of the patrol.
    int difficult = 0;
    std::optional<std::vector<std::string>> patrolPattern;
    std::optional<std::vector<std::string>> easyEnemies;
    std::optional<std::vector<std::string>> mediumEnemies;
    std::optional<std::vector<std::string>> hardEnemies;
    std::optional<std::vector<std::string>> hardBossEnemies;
    std::optional<std::vector<std::string>> easyBossEnemies;
    std::optional<std::vector<std::string>> mediumBossEnemies;
    std::optional<std::vector<std::string>> patrolBossEnemies;
    std::optional<std::string> elixir;
    std::optional<std::string> energy;
    std::optional<std::string> easyPrize;
    std::optional<std::string> mediumPrize;
    std::optional<std::string> hardPrize;
    std::optional<std::string> hardBossPrize;
    // The prize of the whole patrol.
    std::optional<std::string> patrolBossPrize;
    std::optional<std::string> easyBossPrize;
    std::optional<std::string> mediumBossPrize;
    std::optional<std::string> patrolBossBattlePrize;

    const std::string& Kind() const;
};

struct PatrolPrize {
    std::string kind;
    int weight = 0;
};

// Everything the five patrol documents say, as generation reads it.
struct PatrolTables {
    std::vector<PatrolSetting> patrolSettings;
    // Enemy kind -> the kinds that may stand in its place.
    std::map<std::string, std::vector<std::string>> enemyVariants;
    std::map<std::string, std::vector<PatrolPrize>> prizes;
    std::map<std::string, std::vector<PatrolSupply>> supplies;
    std::map<std::string, std::vector<PatrolEnemy>> enemyTeams;
};

// Readers of the five documents. `file` names the document in errors; every failure (text that is not JSON, a
// key given twice, a member of the wrong type, an unknown supply kind, a negative weight, an enemy kind listed
// twice among the variances) is an ArgumentException naming the file and the element.
namespace PatrolDocuments {

std::vector<PatrolSetting> ReadSettings(std::string_view text, const std::string& file);
std::map<std::string, std::vector<std::string>> ReadEnemyVariants(std::string_view text, const std::string& file);
std::map<std::string, std::vector<PatrolPrize>> ReadPrizes(std::string_view text, const std::string& file);
std::map<std::string, std::vector<PatrolSupply>> ReadSupplies(std::string_view text, const std::string& file);
std::map<std::string, std::vector<PatrolEnemy>> ReadTeams(std::string_view text, const std::string& file);

// A generated patrol as JSON ("patrol_kind", "map_kind", "patrol_rooms", "patrol_prize"; per room "kind",
// "type_room" by name, "enemies" (null without), "supply", "prize", "visited"), indented by `indent` (-1: one
// line).
std::string Write(const PatrolInfo& patrol, int indent = -1);
std::string_view RoomTypeName(TypePatrolRoom type);

} // namespace PatrolDocuments

} // namespace Game::Patrol
