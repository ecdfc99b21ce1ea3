#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The patrol definitions as the patrol generator describes a patrol before it becomes the player's record:
// plain records, read from JSON by the world map, turned into messages by ProtoEntitiesExtensions.
namespace Game {

// The room types of the patrol generator. Their numbers differ from those of PPatrolRoomType from 8 on.
enum class TypePatrolRoom {
    PatrolStartRoom = 0,
    PatrolEasyBattle = 1,
    PatrolMediumBattle = 2,
    PatrolHardBattle = 3,
    PatrolHardBossBattle = 4,
    PatrolBoss = 5,
    PatrolSupplyHealRoom = 6,
    PatrolSupplyEnergyRoom = 7,
    PatrolSupplyHealAndEnergyRoom = 8,
    PatrolEasyBossBattle = 9,
    PatrolMediumBossBattle = 10,
};

struct PatrolEnemy {
    std::string kind;
    std::int32_t level = 0;
};

struct PatrolSupply {
    // Spelled as the patrol documents spell them.
    enum class PatrolSupplyKind { elixir = 0, energy = 1 };

    PatrolSupplyKind kind = PatrolSupplyKind::elixir;
    std::int32_t value = 0;
};

struct PatrolRoom {
    std::string kind;
    TypePatrolRoom typePatrolRoom = TypePatrolRoom::PatrolStartRoom;
    // None for a room without a battle.
    std::optional<std::vector<PatrolEnemy>> enemyTeam;
    // Empty for a room without supplies.
    std::vector<PatrolSupply> supply;
    std::string prize;
    bool visited = false;
};

struct PatrolInfo {
    std::string kind;
    std::string mapKind;
    std::vector<PatrolRoom> rooms;
    std::string patrolPrize;
};

} // namespace Game
