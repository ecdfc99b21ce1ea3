#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Direction.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/GamePlay/Rooms/DoorDrag.h"
#include "game_proto.battle.pb.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Engine {
class Transform;
}

namespace Game {
class Character;
class Pet;
} // namespace Game

namespace Game::Presentation {
class BattleUI;
}

namespace Game::Presentation::Views {
class CharacterView;
class CharacterViewsContainer;
} // namespace Game::Presentation::Views

namespace Game::Rooms {
class Room;
class RoomsController;
} // namespace Game::Rooms

namespace Game::Rooms::Views {
class RoomView;
}

namespace Game::Rooms::Map {

class Player;
class RoomMapDisplay;

// The room map of one location at a time: reads the location's level, hands its rooms to the rooms controller,
// puts the avatar into the start room and takes the player from room to room by a drag held at a door or a tap
// on the floor. Entries never overlap: the floor and the touches stay blocked from the start of an entry until
// the room is reached (or the entry failed).
class MainMap final : public Engine::Component {
public:
    // Whatever the host needs beyond the scene and the singletons; each missing answer means "nothing runs".
    struct Hooks {
        // The tutorial's overlay takes every touch while true.
        std::function<void(bool)> blockTouches;
        // A tutorial script runs: the overlay is the script's then.
        std::function<bool()> tutorialRuns;
        // A board chest waits to be taken.
        std::function<bool()> chestWaiting;
        // The waiting board chest is pointed out to the player.
        std::function<void()> highlightChest;
        // A room without a battle was reached: the board chests the player holds may show.
        std::function<void()> placeBoardChests;
    };

    // The parent of the room views and of the characters' views.
    Engine::Ref<Engine::Transform> RoomsBg;
    // The battle overlay; none set: the scene's overlay singleton, when there is one.
    Engine::Ref<Presentation::BattleUI> Overlay;
    Hooks hooks;

    ~MainMap() override;

    // Opens a location: an empty map kind is the user's current map level, an empty room kind lets the level
    // choose. Completes when the start room is shown; a level that cannot be read ends it with that error.
    Engine::Task<void> LoadMap(std::string mapKind, std::string roomKind);
    // Closes the shown location.
    Engine::Task<void> UnloadMap();
    Engine::Task<std::shared_ptr<Presentation::Views::CharacterView>> CreatePlayerView(std::string kind);
    std::shared_ptr<Room> GetCurrentRoom() const;
    // The view of the room shown; none before the first room.
    Views::RoomView* CurrentView() const;

    bool IsActive() const { return isActive; }
    bool IsInitialized() const { return isInitialized; }
    const std::string& CurrentMap() const { return currentMap; }
    const std::string& CurrentRoom() const { return currentRoom; }
    Presentation::Views::CharacterViewsContainer* Container() const { return container.get(); }
    RoomsController* Controller() const { return roomsController.get(); }
    Engine::Observable<std::string> OnStartMoveToRoom() const { return startMoveToRoom.AsObservable(); }
    Engine::Observable<Engine::Unit> OnLoadMap() const { return loadMap.AsObservable(); }

    const DoorDrag::Settings& Settings() const { return drag.settings; }
    void SetSwipeK(float value) { drag.settings.swipeK = value; }
    void SetMinX(float value) { drag.settings.minX = value; }
    void SetMaxX(float value) { drag.settings.maxX = value; }
    void SetMinZ(float value) { drag.settings.minZ = value; }
    void SetMaxZ(float value) { drag.settings.maxZ = value; }
    void SetGoToNextRoomDiff(float value) { drag.settings.goToNextRoomDiff = value; }
    void SetTimeGoToNextRoom(float value) { drag.settings.timeToNextRoom = value; }
    ScrollMap TypeMoveMap() const { return drag.Axis(); }

    // Floor input, as the floor's controller reports it.
    void DragTouch(Engine::Vector2 delta);
    void DragEnd();
    void FloorTouch(Position hex);

    // Enters the room (`fromDirection`: the side of the new room the player comes in by).
    Engine::Task<void> GoToRoom(std::string roomKind, bool isFirstRoom, std::optional<Direction> fromDirection,
                                bool playerMoving);
    void TryGoToDirection(Direction direction);

    // ---- Battles ----
    // Runs one battle in the current room and its aftermath: the player's input is blocked while it lasts, the
    // next wave of the room is offered after a win. A battle stopped from outside ends here with the input still
    // blocked; a report that failed gives the input back (and after a failed start offers the battle again).
    Engine::Task<void> StartBattle(PBattleType battleType, std::vector<std::shared_ptr<Pet>> playerTeam,
                                   std::vector<std::shared_ptr<Character>> enemies,
                                   std::optional<PBattleResult> battleResult, int waveId,
                                   std::optional<std::string> enemyUserId,
                                   std::function<void()> onArenaBattleFinishedCallback, bool usePlayerPortalAnim);
    // Offers the current room's battle, or releases the map when the room holds none.
    Engine::Task<void> TryStartBattle(Direction fromDirection, bool showEnemies)
    {
        return OfferBattle(fromDirection, showEnemies, true);
    }
    // A new list each time: the patrol's pets with their patrol health, else the battle pets (with `withCheck`
    // only those fit for a battle).
    std::vector<std::shared_ptr<Pet>> GetMyBattleTeam(bool withCheck) const;
    Engine::Task<void> ShowPlayerTeam(bool isFast, bool withCheck, std::function<void()> onComplete = {});
    // The team changed: shown again while the overlay is up.
    void ChangeTeam();
    Engine::Task<void> FinishQuestBattle(BattleLogic::BattleResult battleResult, PBattleType battleType,
                                         std::optional<std::string> roomKind);
    Engine::Task<void> LoseQuestBattle(PBattleType battleType, std::optional<std::string> roomKind);
    // Whether a battle waits before its start (the pre-battle's buttons are listened to).
    bool IsInPrebattle() const { return pendingBattle.has_value(); }
    // The pre-battle's three buttons: back out of the room, to battle (with a result given in advance from the
    // debug buttons), or the battle computed at once. Each acts only while a battle waits.
    void PrebattleRunaway();
    void PrebattleToBattle(std::optional<PBattleResult> preset);
    void PrebattleSimulate();

    // ---- Leaving the location ----
    void TryLoadGlobalMap(bool withoutQuestion, bool runaway);
    Engine::Task<void> LoadGlobalMap(bool withoutQuestion, std::function<void()> onLoadGlobalMap, bool runaway);
    bool IsLoadingGlobalMap() const { return isLoadingGlobalMap; }
    // Leaves the location once its quest is done (or the patrol won) and no dialog is up any more.
    void TryExitFromQuestLocation(const std::string& questKind);

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    struct Entry;

    Engine::Task<void> Init(std::string mapKind, std::string roomKind);
    Engine::Task<void> ShowMap(std::string mapKind, std::string roomKind, bool isReturn, bool isDungeon);
    std::string StartRoom(const std::string& mapKind, const std::string& roomKind, bool isReturn, bool isDungeon) const;
    void SetCurrentRoom(const std::string& roomKind);
    void CheckBattle(Entry& entry);
    void EndEntry();
    void CheckTime();
    void Cancel();
    bool PlayerInCamera() const;
    void RefreshVisiblePlayer();
    void BlockingUI(bool isBlock);
    void Subscribes();
    void Unsubscribes();
    Presentation::BattleUI* BattleOverlay() const;
    void StartPrebattle(PBattleType battleType, std::vector<std::shared_ptr<Character>> enemies,
                        Direction fromDirection, std::optional<int> simulateDamage, int waveId, int countWaves);
    void DisposePrebattle();
    // `storeRoom`: a room without a battle is stored as the current room (an entry's battle check has stored it
    // already).
    Engine::Task<void> OfferBattle(Direction fromDirection, bool showEnemies, bool storeRoom);
    void SetInputBlocked(bool blocked);
    Engine::Task<void> LoadGlobalMapInternal(std::function<void()> onLoadGlobalMap);
    Engine::Vector3 CameraPosition() const;
    void SetCameraPosition(Engine::Vector3 value);

    std::shared_ptr<RoomsController> roomsController;
    std::shared_ptr<RoomMapDisplay> display;
    std::shared_ptr<Presentation::Views::CharacterViewsContainer> container;
    std::shared_ptr<Player> player;
    std::string currentRoom;
    Engine::Vector3 currentRoomPosition;
    Engine::Vector3 prevRoomPosition;
    std::string currentMap;
    bool isActive = false;
    bool isInitialized = false;
    // The first load is making the avatar: a second load meanwhile waits for it.
    bool isInitializing = false;
    DoorDrag drag;
    std::vector<Engine::Subscription> disposables;
    Engine::Subject<std::string> startMoveToRoom;
    Engine::Subject<Engine::Unit> loadMap;
    // Counts the entries begun, so that an entry's late steps do nothing once a later entry or the unload
    // took its place.
    int entries = 0;
    std::shared_ptr<Entry> currentEntry;
    // The battle the pre-battle offers, and its three buttons, listened to until one of them acts.
    struct PendingBattle {
        PBattleType type = PBattleType_Unset;
        std::vector<std::shared_ptr<Character>> enemies;
        int waveId = 0;
    };
    std::optional<PendingBattle> pendingBattle;
    std::vector<Engine::Subscription> prebattle;
    bool isLoadingGlobalMap = false;
    Engine::Subscription exitWait;
};

// The scene's room map host: the MainMap on the holder's object (a host needs its scene, so it is never added
// on demand).
class MainMapSingleton final : public ComponentMonoSingleton<MainMapSingleton, MainMap> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<MainMapSingleton>();
    }
};

} // namespace Game::Rooms::Map
