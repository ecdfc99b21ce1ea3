#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/DesignDocuments/BattleEnemyModel.h"
#include "Game/DesignDocuments/Dungeons/Difficult.h"

// The dungeon definition documents of local mode: one JSON document per dungeon in the resource folder
// "Dungeons", read by the exact names of their members. They become the dungeon messages of the design data
// (ProtoEntitiesExtensions.Dungeons.h); the player's progress in a dungeon lives in the player record.
namespace Game::Dungeons {

// A chest of a room, or a possible prize of a difficulty. Only the kind and the probability reach the design
// data. Whether a chest was generated is not drawn when a document is read: nothing of the design data needs
// it, and a draw while loading would change the random sequence of everything after it. A document may still
// say it ("IsGenerate").
struct DungeonChest {
    std::optional<std::string> Kind;
    bool IsOpen = false;
    float Probability = 0;
    std::optional<bool> IsGenerate;
};

// One room of a difficulty: its enemies and its chest.
struct DungeonEnemy {
    std::optional<std::string> RoomKind;
    bool IsBoss = false;
    std::vector<BattleEnemyModel> EnemyTeam;
    std::optional<DungeonChest> Chest;
    bool WasBattle = false;
    std::int32_t DamageForSimulate = 0;
};

struct DungeonDifficult {
    Game::Difficult Difficult = Game::Difficult::Easy;
    std::vector<DungeonChest> Prize;
    std::vector<DungeonEnemy> Enemies;
    std::int32_t Visits = 0;
    // Seconds until one used visit comes back; above 0.
    float VisitsCooldown = 0;
    std::int32_t NeedLevel = 0;
    // The player's progress as a document may carry it; not part of the design data.
    std::int32_t CountGetPrize = 0;
    std::int32_t CurrentVisits = 0;
    double LastTimeVisit = 0;
};

struct DungeonJson {
    std::optional<std::string> Kind;
    // The level (map kind) of the dungeon.
    std::optional<std::string> Map;
    // kept-name: Difficultes (the document's key), spelled so on purpose.
    std::vector<DungeonDifficult> Difficultes;
    std::optional<Game::Difficult> CurrentDifficult;
};

// Reads one document. It must be one JSON object; anything else, a member of the wrong type, a difficulty
// name that is none of "Easy", "Normal" and "Hard", and a cooldown that is not above 0 are an ArgumentException
// that names the member. A difficulty given as a number is kept as read (the conversion refuses one that is
// none of 0, 1 and 2).
DungeonJson ReadDungeonJson(std::string_view text);

} // namespace Game::Dungeons
