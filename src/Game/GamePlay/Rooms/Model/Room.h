#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/DesignDocuments/BattleEnemyModel.h"
#include "Game/DesignDocuments/Dungeons/Difficult.h"
#include "Game/GamePlay/Rooms/Model/Door.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "Game/ProtoEntities/PatrolDefinitions.h"
#include "game_proto.pb.h"

namespace Game {
class Character;
}

namespace Game::Rooms {

// The prize kinds of a room by difficulty, in the order the level gives them.
using PvpPrizes = std::vector<std::pair<Difficult, std::vector<std::string>>>;

// One room of a location: what its level file says (kind, look, doors, the designers' enemies and prizes) and,
// for one visit of the location, who stands in it on which board. The teams and the board are made on first
// use; the run-time state is never written back to the file.
class Room final : public BattleLogic::IBattleRoom, public IRoomModel {
public:
    // Looks up the template of an actors map by its resource path: nothing when there is no such map, an empty
    // text when the map has no template.
    using ActorsMapLookup = std::function<std::optional<std::string>(const std::string& path, bool& found)>;

    Room(std::string kind, std::string location, std::string locationPrefab, std::optional<std::vector<Door>> doors,
         bool isStartRoom);
    ~Room() override;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    // ---- what the level file holds ----
    std::string Kind;
    // The resource path of the actors map that gives the room its look when it names no template.
    std::string ActorMap;
    Game::TypePatrolRoom TypePatrolRoom = Game::TypePatrolRoom::PatrolStartRoom;
    // No list when the file gives none (door queries then find nothing).
    std::optional<std::vector<Door>> Doors;
    std::optional<std::vector<BattleEnemyModel>> Enemies;
    std::optional<PvpPrizes> PVPPrizes;
    std::optional<std::vector<std::string>> dailyPrize;

    // The stored template name, without resolving an actors map.
    const std::string& LocationPrefabName() const { return locationPrefabName; }
    // The template name; without one the actors map's template ("DefaultLocation" when it has none), kept for
    // later calls. A missing actors map is an error naming its path.
    const std::string& LocationPrefab(const ActorsMapLookup& lookup);
    void SetLocationPrefab(std::string name) { locationPrefabName = std::move(name); }

    bool IsStartRoom() const { return isStartRoom; }
    void SetIsStartRoom(bool value) { isStartRoom = value; }
    bool Showed = false;
    bool Visited = false;

    // ---- doors ----
    // The first door on that side, or nullptr.
    Door* GetDoor(Direction direction);
    const Door* GetDoor(Direction direction) const;
    // Sets the door on that side, or appends one: at most one door per side results.
    void AddDoor(Direction direction, const std::string& roomKind, bool isLock, const std::string& key,
                 std::int32_t level);
    // Every door on that side.
    void RemoveDoor(Direction direction);
    void ClearDoors();

    // ---- the visit ----
    std::vector<PQuestGiver>& QuestGivers() { return questGivers; }
    const std::vector<PQuestGiver>& QuestGivers() const override { return questGivers; }
    std::vector<PPatrolSupply>& PatrolSupply() { return patrolSupply; }

    // ---- as its view shows it ----
    const std::string& RoomKind() const override { return Kind; }
    // The stored template name; "DefaultLocation" without one (no actors map is read for a view).
    std::string TemplateName() override;
    std::optional<DoorLock> DoorOn(Direction direction) const override;
    const std::vector<PPatrolSupply>& PatrolSupplies() const override { return patrolSupply; }
    bool HasAltar = false;
    bool HasHealCrystal = false;
    bool HasDungeon = false;
    const std::string& MarkerPrefab() const { return noMarker; }
    const std::string& MarkerPrefabAnimation() const { return noMarker; }
    bool IsFake() const { return false; }
    // A battle started by a cutscene in this room.
    PBattleType GetBattleType() const { return PBattleType_None; }

    const std::vector<std::shared_ptr<BattleLogic::IFighterData>>& EnemyTeam() const override { return enemyFighters; }
    const std::vector<std::shared_ptr<BattleLogic::IFighterData>>& PlayerTeam() const override
    {
        return playerFighters;
    }
    const std::vector<std::shared_ptr<Character>>& EnemyTeamAsCharacters() const { return enemyTeam; }
    const std::vector<std::shared_ptr<Character>>& PlayerTeamAsCharacters() const { return playerTeam; }
    // The board of the battle size with smooth paths, made on first use.
    HexBoard& Board() const override;
    void SetBoard(std::unique_ptr<HexBoard> value) { board = std::move(value); }
    // A new board of the same size and path setting with those hexes blocked; who stood on the old one is not
    // carried over (the teams keep them).
    void SetBlockingHexes(std::vector<Position> hexes);

    // Places the character at the custom hex when given, else at its own (which it must have), moved to the
    // nearest free hex when that one cannot hold it. An enemy without health or below 1 is left out; a player
    // character is placed whatever its health.
    void AddCharacter(const std::shared_ptr<Character>& character, bool isEnemy,
                      std::optional<Position> customHexPosition = std::nullopt);
    // The player team, then the enemies.
    std::vector<std::shared_ptr<Character>> AllCharacters() const;
    void ClearPlayerTeam();
    // Takes both teams off the board and disposes the enemies.
    void ClearAllCharacters();

    // "[Kind=.., TypePatrolRoom=.., LocationPRefab=.., Doors=.., PVPPrizs = ..]" with the stored template name.
    std::string ToString() const;

private:
    static inline const std::string noMarker;

    std::string locationPrefabName;
    bool isStartRoom = false;
    std::vector<PQuestGiver> questGivers;
    std::vector<PPatrolSupply> patrolSupply;
    std::vector<std::shared_ptr<Character>> enemyTeam;
    std::vector<std::shared_ptr<Character>> playerTeam;
    std::vector<std::shared_ptr<BattleLogic::IFighterData>> enemyFighters;
    std::vector<std::shared_ptr<BattleLogic::IFighterData>> playerFighters;
    mutable std::unique_ptr<HexBoard> board;
};

// The name of a patrol room type and of a difficulty as level files write them.
std::string_view Name(Game::TypePatrolRoom type);
std::string_view Name(Difficult difficult);

} // namespace Game::Rooms
