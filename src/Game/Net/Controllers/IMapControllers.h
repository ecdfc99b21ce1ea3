#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Direction.h"
#include "Game/DesignDocuments/BattleEnemyModel.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/Model/User/QuestPointForLocation.h"
#include "game_proto.pb.h"

namespace Game {

class User;

// The world-map controllers (subsystem 17) as the rest of the client reaches them: through
// `GameControllers::Rooms()`, `Dungeons()`, `Patrols()` and `MapLevels()`. Until the map subsystem installs
// its controllers, defaults stand in that log every call and change nothing.

// A room as its view on the room map shows it: read afresh on every refresh of the view, so what the play
// changes in the room (its givers, its supplies) shows on the next one.
class IRoomModel {
public:
    // What opens the room's door on one side.
    struct DoorLock {
        std::int32_t NeedLevel = 0;
        std::string KeyItem;
    };
    virtual ~IRoomModel() = default;
    virtual const std::string& RoomKind() const = 0;
    // The name of the room's template in its location's folder.
    virtual std::string TemplateName() = 0;
    // None when the room has no door on that side.
    virtual std::optional<DoorLock> DoorOn(Direction direction) const = 0;
    virtual const std::vector<PQuestGiver>& QuestGivers() const = 0;
    // Filled only in the rooms of a patrol with supplies (at most three).
    virtual const std::vector<PPatrolSupply>& PatrolSupplies() const = 0;
};

// The room controller: the room the player walks to, the quest givers it shows, the flag of a closed quest.
class IRoomsController {
public:
    virtual ~IRoomsController() = default;
    // Marks the room visited (in a patrol, or for the quests) and reports it to the server without waiting.
    virtual void SetRoom(const std::string& mapKind, const std::string& roomKind) = 0;
    // The room controller's `questIsFinish`: set when a quest closes, read by the controller itself.
    virtual bool QuestIsFinish() const = 0;
    virtual void SetQuestIsFinish(bool value) = 0;
    // Walks the player's character to the giver and talks to it, without waiting for the answer.
    virtual void TouchQuestGiver(const PQuestGiver& questGiver) = 0;
    // The location now loaded; empty on the global map (and without maps).
    virtual std::string CurrentMap() { return {}; }
    // Whether the room map is the active map.
    virtual bool IsRoomMapActive() { return false; }
    // Whether the world flow is in a patrol.
    virtual bool IsPatrol() { return false; }
    // The kind of the room behind that side of the room, or none (without maps: none).
    virtual std::optional<std::string> GetRoomByDirection(const std::string& roomKind, Direction direction)
    {
        (void)roomKind, (void)direction;
        return std::nullopt;
    }
};

// The dungeon run in progress.
class IDungeonController {
public:
    virtual ~IDungeonController() = default;
    // Makes the run current and counts the visit.
    virtual void SetCurrentDungeon(PDungeon dungeon) = 0;
    // When won, every prize becomes a booster of the player, in order; then no run is current.
    virtual void FinishDungeon(bool isWin, std::vector<PBooster> prizes) = 0;

    // ---- Local-mode dungeon rules (the controller without them has no dungeon) ----
    // The run the player is in, or none.
    virtual std::optional<PDungeon> CurrentDungeon() { return std::nullopt; }

    // ---- What a room of the run holds (without dungeons: no run is active) ----
    struct RoomEnemies {
        // None when the room holds no one (any more).
        std::optional<std::vector<BattleEnemyModel>> Enemies;
        int WaveId = 0;
        int WavesCount = 1;
    };
    virtual bool IsActive() { return false; }
    virtual RoomEnemies GetDangeonEnemies(const std::string& roomKind)
    {
        (void)roomKind;
        return {};
    }
    // The run an active quest's dungeon sub-task describes for this dungeon and difficulty (its prize, location,
    // auto-exit and one room per battle), or none when no active quest sends the player there.
    virtual std::optional<PDungeon> CreateDungeon_Local(const std::string& dungeonKind, PDungeonDifficult difficult)
    {
        (void)dungeonKind;
        (void)difficult;
        return std::nullopt;
    }

    // ---- The run's rooms, requests and visits (without dungeons: nothing to ask, nothing sent) ----
    // The first room of the run of that kind; null without a run or such a room.
    virtual const PDungeonRoom* GetDungeonRoom(const std::string& roomKind)
    {
        (void)roomKind;
        return nullptr;
    }
    // A wave of the room was won.
    virtual void WinBattle(const std::string& roomKind) { (void)roomKind; }
    // No room of the run has enemies left.
    virtual bool WinAllRooms() { return false; }
    virtual bool AutoExit() { return false; }
    virtual std::string DungeonLocation() { return {}; }
    virtual std::string DungeonPrize() { return {}; }
    virtual Engine::Task<void> StartDungeonRequest(std::string dungeonKind, PDungeonDifficult difficult);
    virtual Engine::Task<void> OpenChestRequest(std::string roomKind);
    // Sends the win once every room is won; otherwise nothing.
    virtual Engine::Task<void> TryFinishDungeon();
    virtual Engine::Task<void> FinishDungeonRequest(bool isWin);
    // The definition of that dungeon kind in the design data, or none.
    virtual std::optional<PDungeonInfo> GetDungeonInfo(const std::string& dungeonKind)
    {
        (void)dungeonKind;
        return std::nullopt;
    }
    // The difficulty's definition, after giving back the player's visits whose cooldown has run; none without it.
    virtual std::optional<PDungeonDifficultInfo> GetDungeonDifficultInfo(const PDungeonInfo& dungeon,
                                                                         PDungeonDifficult difficult)
    {
        (void)dungeon, (void)difficult;
        return std::nullopt;
    }
};

// The patrol: its generation and the health and energy of the team on it.
class IPatrolController {
public:
    virtual ~IPatrolController() = default;
    // The patrol the player should have (none while patrols are locked). Null lists stand for the player's own
    // quests and closed quests.
    virtual std::optional<PPatrol> CreatePatrol(const User& user, const std::vector<PQuest>* quests,
                                                const std::vector<std::string>* closedQuests) = 0;
    // A new patrol for the player from the patrol generated for that index of the patrol settings (clamped to
    // them), ending a day from now; none without patrol settings.
    virtual std::optional<PPatrol> CreatePatrol(int index, const User& user) = 0;
    // The index of the patrol setting of that kind among the settings, or -1.
    virtual int GetIndexPatrolInfo(const std::string& patrolKind) = 0;
    // Makes the patrol the player's current one and shows what that calls for.
    virtual void SetNewPatrol(PPatrol patrol) = 0;
    virtual void ApplyPetHP(const std::string& kind, int health) = 0;
    virtual void ApplySpellEnergy(const std::string& kind, int energy) = 0;
    // The cleared rooms against the counted rooms of the current patrol (0 of 1 without one).
    virtual CurMaxProgress GetProgress() { return CurMaxProgress(0, 1); }

    // ---- The rooms of the current patrol (without patrols: none, nothing visited) ----
    struct RoomEnemies {
        std::optional<std::vector<BattleEnemyModel>> Enemies;
        std::string Prize;
    };
    virtual RoomEnemies GetEnemies(const std::string& roomKind)
    {
        (void)roomKind;
        return {};
    }
    virtual bool RoomIsVisited(const std::string& roomKind)
    {
        (void)roomKind;
        return false;
    }
    // Marks the patrol's room visited; false when the patrol has no such room.
    virtual bool SetRoomVisited(const std::string& roomKind)
    {
        (void)roomKind;
        return false;
    }
    // Whether the patrol's boss room has no living enemy left; without patrols nothing is left to win.
    virtual bool IsWinPatrol(const PPatrol& patrol)
    {
        (void)patrol;
        return true;
    }

    // ---- The team and rooms of the current patrol (without patrols: nothing held, nothing changes) ----
    // The first room of that kind; null without a patrol or such a room.
    virtual const PPatrolRoom* GetPatrolRoom(const std::string& roomKind)
    {
        (void)roomKind;
        return nullptr;
    }
    // The patrol health of a pet, the patrol energy of a special card.
    virtual PPatrolPetHealth GetPet(const std::string& kind);
    virtual PPatrolSpellEnergy GetSpell(const std::string& kind);
    virtual void AddPetHP(const std::string& kind, int health) { (void)kind, (void)health; }
    virtual void AddSpellEnergy(const std::string& kind, int energy) { (void)kind, (void)energy; }
    // One reactive value per kind for the controller's life, told of every change (also to the same value).
    virtual std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> PetHPRP(const std::string& kind);
    virtual std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> SkillEnergyRP(const std::string& kind);
    // A battle's outcome in the room: the team's health and energy, the health of the room's enemies.
    virtual void FinishBattle(const std::string& roomKind, const std::vector<PBattlePetHP>& playerHP,
                              const std::vector<PBattlePetHP>& enemiesHP, const std::vector<PBattleOnyraCard>& cards)
    {
        (void)roomKind, (void)playerHP, (void)enemiesHP, (void)cards;
    }
    // Sends the use of the current room's supply of that kind and shows the answer on that room's chest.
    virtual Engine::Task<void> ApplySupplyRequest(PPatrolSupplyKind supplyKind);
    // Tells the player, once and on the global map, that the last patrol ended unwon.
    virtual void ShowEndPatrolDialog() {}
    // Whether the patrol's start room is not visited yet (true without a patrol).
    virtual bool NotVisited() { return true; }
    // Whether every pet outside the patrol team is down in the patrol (true when there is none).
    virtual bool PetsNotTeamDead() { return true; }
};

// The loading of map levels.
class IMapLevelsController {
public:
    virtual ~IMapLevelsController() = default;
    // Sends the start-dungeon request, loads the dungeon's level, then tells the quests controller.
    virtual Engine::Task<void> StartDungeon(std::string dungeonKind) = 0;
    // Moves the global map's selection to the point.
    virtual void SelectPoint(const std::string& pointKind, bool withAnimation) { (void)pointKind, (void)withAnimation; }
    // The records of the global map's point list, which the player model reads until the map is shown.
    virtual std::vector<QuestPointForLocation> MapItemsInfo() { return {}; }
};

} // namespace Game
