#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Game/GamePlay/Rooms/Model/Level.h"
#include "Game/GamePlay/Rooms/Model/RoomsLayout.h"
#include "Game/Net/Controllers/IMapControllers.h"

namespace Game {
class Character;
class IRequest;
} // namespace Game

namespace Game::Rooms {

// What a room offers when the player enters it.
struct RoomEnemies {
    // The monsters of the battle, made afresh on every question; none when the room offers no battle.
    std::optional<std::vector<std::shared_ptr<Character>>> Enemies;
    // The chest of a quest battle, the prize of a patrol room.
    std::string Prize;
    std::optional<int> DamageForSimulate;
    int WaveId = 0;
    int WavesCount = 0;
};

// The room map of one location: its rooms and their doors for one visit (from Init to CleanMap), which room the
// player is in, which enemies a room holds (from the patrol, else the dungeon run, else the quests) and the
// room map's events. The room views, the avatar and the battles come on top of it.
class RoomsController final : public IRoomsController {
public:
    // What the controller asks of the world around it. Each missing answer means "nothing runs": no patrol.
    struct WorldFlow {
        std::function<bool()> isPatrol;
        std::function<void(std::shared_ptr<IRequest>)> send;
    };

    RoomsController();
    explicit RoomsController(WorldFlow flow);

    // Makes the controller and puts it behind `GameControllers::Rooms()`.
    static std::shared_ptr<RoomsController> Install();

    // Starts a visit: the level's rooms, its light facts, the doors made symmetric (a broken door is an
    // ArgumentException and nothing of the level stays), the flags of a finished quest or run cleared.
    void Init(const Level& level, const std::string& currentMap);
    // Ends a visit.
    void CleanMap();

    const RoomsLayout& Layout() const { return layout; }
    RoomsLayout& Layout() { return layout; }
    const std::vector<std::shared_ptr<Room>>& Rooms() const { return layout.Rooms(); }
    std::shared_ptr<Room> GetRoom(const std::string& roomKind) const { return layout.GetRoom(roomKind); }
    // The start room of the map's level read afresh: its first room marked so, else its first room.
    static std::shared_ptr<Room> GetStartRoom(const std::string& mapKind);
    HexBoard& GetBoardForRoom(const std::string& roomKind) const;
    bool BakedIsWholly() const { return bakedIsWholly; }
    bool LightFromAsset() const { return lightFromAsset; }
    bool RoomsFromAsset() const { return false; }

    // Whether the player may pass the door: only the user level counts. A refusal shows the reason.
    bool CanOpenDoor(const std::string& roomKind, Direction direction);
    bool RoomIsVisied(const std::string& roomKind);

    RoomEnemies GetEnemies(const Room& room);
    bool DungeonFinished() const { return dungeonFinished; }
    void SetDungeonFinished(bool value) { dungeonFinished = value; }

    Engine::Observable<bool> OnEnterInRoom() const { return enterInRoom.AsObservable(); }
    Engine::Observable<bool> OnStartMoveToRoom() const { return startMoveToRoom.AsObservable(); }
    Engine::Observable<Engine::Unit> OnReturnToGlobalMap() const { return returnToGlobalMap.AsObservable(); }
    Engine::Observable<Engine::Unit> OnTryExitFromLocaton() const { return tryExitFromLocation.AsObservable(); }

    // ---- IRoomsController ----
    void SetRoom(const std::string& mapKind, const std::string& roomKind) override;
    bool QuestIsFinish() const override { return questIsFinish; }
    void SetQuestIsFinish(bool value) override { questIsFinish = value; }
    void TouchQuestGiver(const PQuestGiver& questGiver) override;
    std::string CurrentMap() override { return currentMap; }
    bool IsRoomMapActive() override { return !currentMap.empty(); }
    bool IsPatrol() override { return flow.isPatrol && flow.isPatrol(); }

private:
    std::shared_ptr<Character> MakeMonster(const BattleEnemyModel& model) const;

    WorldFlow flow;
    RoomsLayout layout;
    std::string currentMap;
    std::string currentRoom;
    bool bakedIsWholly = true;
    bool lightFromAsset = true;
    bool dungeonFinished = false;
    bool questIsFinish = false;
    Engine::Subject<bool> enterInRoom;
    Engine::Subject<bool> startMoveToRoom;
    Engine::Subject<Engine::Unit> returnToGlobalMap;
    Engine::Subject<Engine::Unit> tryExitFromLocation;
};

} // namespace Game::Rooms
