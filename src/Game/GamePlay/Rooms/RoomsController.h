#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Game/GamePlay/Rooms/Model/Level.h"
#include "Game/GamePlay/Rooms/Model/RoomsLayout.h"
#include "Game/GamePlay/Rooms/RoomsDisplay.h"
#include "Game/Net/Controllers/IMapControllers.h"

namespace Game {
class Character;
class IRequest;
} // namespace Game

namespace Game::AnimeTickable {
class IPlayer;
}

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
// room map's events. What it does on the scene (room views, the avatar, the screen around them) goes through its
// display (`IRoomsDisplay`). The subscriptions of a visit end with it.
class RoomsController final : public IRoomsController, public std::enable_shared_from_this<RoomsController> {
public:
    // What the controller asks of the world around it. Each missing answer means "nothing runs": no patrol.
    struct WorldFlow {
        std::function<bool()> isPatrol;
        std::function<void(std::shared_ptr<IRequest>)> send;
        std::function<bool()> isArena;
        // The build's lightmap switch; none given: the game configuration's.
        std::function<bool()> useLightmaps;
    };
    using Enemies = std::optional<std::vector<std::shared_ptr<Character>>>;
    // The camera glides to a room entered through a door in this many seconds, and back from a drag in
    // `CancelSeconds`.
    static constexpr float GlideSeconds = 0.6f;
    static constexpr float CancelSeconds = 0.2f;

    RoomsController();
    explicit RoomsController(WorldFlow flow);

    // Makes the controller and puts it behind `GameControllers::Rooms()`.
    static std::shared_ptr<RoomsController> Install();

    // The scene side; the stand-in until the room map's scene puts its own in place.
    IRoomsDisplay& Display() const { return *display; }
    void SetDisplay(std::shared_ptr<IRoomsDisplay> value);

    // Starts a visit: the level's rooms, its light facts, the doors made symmetric (a broken door is an
    // ArgumentException and nothing of the level stays), the flags of a finished quest or run cleared, the views
    // of an earlier visit gone; the HUD's minimap button returns to the global map and each change of the shown
    // dialogs refreshes the current room's arrows.
    void Init(const Level& level, const std::string& currentMap);
    // Ends a visit: the tutorial's repeating bark stops, the visit's scene goes, no map is current and every
    // subscription of the visit ends, so nothing reaches the views that went. The rooms stay until the next Init.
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

    // The point in front of the room's door on that side at its floor height (in the view's space when
    // `isLocal`, else in the rooms' parent's); the zero point without such a door or without a view.
    Engine::Vector3 GetPosDoor(const std::string& roomKind, Direction direction, bool isLocal);
    // A point of the room view's space in the rooms' parent's; the room must have a view.
    Engine::Vector3 GetPosInRoom(const std::string& roomKind, Engine::Vector3 point);
    Engine::Vector3 PositionForRoom(const std::string& roomKind) { return layout.PositionForRoom(roomKind); }
    // The room shown now (empty before the first room of a visit).
    const std::string& CurrentRoom() const { return currentRoom; }
    void SetCurrentRoom(std::string roomKind) { currentRoom = std::move(roomKind); }

    // The arrows of the room's doors show only while nothing else is on screen (no dialog, cutscene, battle or
    // quest conversation) and the room offers no enemies; then those towards rooms not visited yet are enabled.
    void RefreshVisibleArrows(const std::string& roomKind);
    void RefreshVisibleArrows() { RefreshVisibleArrows(currentRoom); }
    // Each room's quest givers afresh from the quests (outside a dungeon run), shown by its view and touchable.
    Engine::Task<void> RefreshQuestGivers();
    // A room view was made: its door and exit touches reach the controller, and (outside a dungeon run) the
    // room's quest givers of the current map are collected once and their touches handled.
    void ConnectRoomView(Room& room);

    void DoorTouch(const DoorTouchEvent& touch) { TouchDoor(touch); }
    void TouchDoor(const DoorTouchEvent& touch);
    // The avatar runs to the hex; only when it arrived does the location go.
    Engine::Task<void> ExitFromLocation(Position hex);
    void ReturnToGlobalMap();
    void TryExitFromLocation();
    bool IsBattleRunning() const { return isBattleRunning; }

    RoomEnemies GetEnemies(const Room& room);
    bool DungeonFinished() const { return dungeonFinished; }
    void SetDungeonFinished(bool value) { dungeonFinished = value; }

    Engine::Observable<DoorTouchEvent> OnTouchDoor() const { return touchDoor.AsObservable(); }
    Engine::Observable<bool> OnEnterInRoom() const { return enterInRoom.AsObservable(); }
    Engine::Observable<bool> OnStartMoveToRoom() const { return startMoveToRoom.AsObservable(); }
    Engine::Observable<Engine::Unit> OnReturnToGlobalMap() const { return returnToGlobalMap.AsObservable(); }
    Engine::Observable<Engine::Unit> OnTryExitFromLocaton() const { return tryExitFromLocation.AsObservable(); }

    // ---- Showing rooms ----
    // Enters the room: its view made (or the one being made awaited), the views behind its doors started,
    // the avatar on its board, the camera at its cell (gliding when the player came through a door), its
    // enemies shown; `OnEnterInRoom` follows when the camera arrives. False (said, touches released) when the
    // room cannot be shown.
    Engine::Task<bool> ShowRoom(std::string roomName, Enemies enemies, bool isFirstRoom,
                                std::optional<Direction> fromDirecion);
    // The room's view, made once per visit: a second call while it is being made waits for the first.
    Engine::Task<bool> CreateRoomView(std::shared_ptr<Room> room, Position position);
    Engine::Task<void> ShowEnemies(Enemies enemies, std::string roomKind, bool withAnim);
    // Only the views of the 3x3 cells around the current room stay on; the baked ones among them share the
    // scene's lightmaps, numbered in the order the views were made.
    void RefeshVisibleRooms();
    void SetPositionCamera(Position position, bool withAnim, bool isEnterInLocation, float diffx, float speed);
    // The camera glides back to the current room.
    void CancelPosition();
    void UpdatePosition(Engine::Vector3 pos) { display->SetCameraLocalPosition(pos); }
    void EnterInRoom(bool isEnterInLocation);
    void StartMoveToRoom(bool isBattleRoom) { startMoveToRoom.OnNext(isBattleRoom); }
    const std::string& PreviousRoom() const { return previousRoom; }
    bool IsLoaded() const { return isLoaded; }
    // The views in the order they were made.
    const std::vector<std::string>& ViewsInOrder() const { return viewOrder; }

    // ---- IRoomsController ----
    void SetRoom(const std::string& mapKind, const std::string& roomKind) override;
    bool QuestIsFinish() const override { return questIsFinish; }
    void SetQuestIsFinish(bool value) override { questIsFinish = value; }
    void TouchQuestGiver(const PQuestGiver& questGiver) override;
    std::string CurrentMap() override { return currentMap; }
    bool IsRoomMapActive() override { return !currentMap.empty(); }
    bool IsPatrol() override { return flow.isPatrol && flow.isPatrol(); }
    std::optional<std::string> GetRoomByDirection(const std::string& roomKind, Direction direction) override;

private:
    std::shared_ptr<Character> MakeMonster(const BattleEnemyModel& model) const;
    bool IsDungeonActive() const;
    // The room's quest givers of the user's current map, appended to its list.
    void CollectQuestGivers(Room& room);
    void SubscribeQuestGivers(const std::string& roomKind);
    Engine::Task<bool> MakeRoomView(std::shared_ptr<Room> room, Position position);
    Engine::Task<void> GlideCamera(Engine::Vector3 target, float seconds, bool isEnterInLocation);
    bool IsLoadedAsOneObject() const { return bakedIsWholly && !badLoadBakeFullLocaton; }
    void TryLoadAllRooms();

    WorldFlow flow;
    std::shared_ptr<IRoomsDisplay> display = RoomsDisplayStandIn();
    Engine::CompositeDisposable disposables;
    RoomsLayout layout;
    std::string currentMap;
    std::string currentRoom;
    bool bakedIsWholly = true;
    bool lightFromAsset = true;
    bool dungeonFinished = false;
    bool questIsFinish = false;
    bool isBattleRunning = false;
    bool isLoaded = false;
    bool isLoadedAllRooms = false;
    bool badLoadBakeFullLocaton = false;
    std::string previousRoom;
    std::vector<std::string> viewOrder;
    // The views being made, so that an entry awaits the one a neighbour started.
    std::map<std::string, Engine::Task<bool>, std::less<>> pendingViews;
    std::shared_ptr<AnimeTickable::IPlayer> cameraTween;
    // Counts the visits begun and ended, so that work a visit started and that finishes after it ends does
    // nothing.
    int visit = 0;
    // The touches of each room view's quest givers, replaced when the view rebuilds them.
    std::map<std::string, Engine::Subscription, std::less<>> questGiverTouches;
    Engine::Subject<DoorTouchEvent> touchDoor;
    Engine::Subject<bool> enterInRoom;
    Engine::Subject<bool> startMoveToRoom;
    Engine::Subject<Engine::Unit> returnToGlobalMap;
    Engine::Subject<Engine::Unit> tryExitFromLocation;
};

} // namespace Game::Rooms
