/*
 * Runs the room map of one location: loads its level, creates the avatar once, and moves the
 * player between rooms. LoadMap leads through Init and ShowMap to GoToRoom, which doors reuse
 * later through TryGoToDirection. Each entry takes a number from `entries`, and steps resuming
 * after a wait compare it so that a stale entry stops. An entry's arrival and the room's own entry
 * event can come in either order; both lead to CheckBattle, which stores the room and offers its
 * battle once. Floor events are subscribed after the start room has been shown and dropped by
 * Unsubscribes at the next load, the unload or destruction.
 */
#include "Game/Rooms/Map/MainMap.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Common/Direction.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Input/RoomsWorldFlow.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
#include "Game/Rooms/Lighting/FogStateController.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/Map/RoomMapDisplay.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("MainMap");
    return instance;
}

// The hex the avatar turns towards once it stands in a room.
constexpr Position LookHex{3, 0};
// The avatar comes in through a door at this speed.
constexpr int EnterSpeed = 10;

// Disabled objects are searched too, so a HUD or light that is hidden at this moment is still
// found. A field whose object is absent keeps its default.
RoomMapDisplay::Scene DisplayScene()
{
    // The main UI's HUD carries the minimap button, the way out to the global map; the scenes hold one of each.
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    RoomMapDisplay::Scene scene;
    if (const auto huds = scenes.FindObjectsOfTypeIncludingDisabled<HUD::HUD>(); !huds.empty())
        scene.hud = huds.front();
    if (const auto lights = scenes.FindObjectsOfTypeIncludingDisabled<DirectionLightController>(); !lights.empty())
        scene.directionLight = lights.front();
    if (IsInScenes<Widgets::ChangeScreenUISingleton>()) scene.curtain = &Widgets::ChangeScreenUISingleton::Component();
    return scene;
}

} // namespace

// One entry into a room: its battle check runs once, when both the arrival and the room's entry have come.
struct MainMap::Entry {
    std::string roomKind;
    // Empty when the room is entered without a door, as the start room is; CheckBattle then falls
    // back to North.
    std::optional<Direction> fromDirection;
    bool isBattleRoom = false;
    bool isEnterInRoom = false;
    bool isFinishMovePlayer = false;
    bool checked = false;
    // The value of `entries` when this entry began. It stops matching as soon as a later entry or
    // an unload raises the counter.
    int number = 0;
    Engine::Subscription enterInRoom;
};

MainMap::~MainMap() = default;

// The handlers subscribed by this component capture a plain `this`, so they have to be disposed
// before the object goes away.
void MainMap::OnDestroy()
{
    Unsubscribes();
}

// Run-time state such as the avatar, the display and the entry counter stays at its defaults, so
// the copy goes through its own first load.
Engine::Component* MainMap::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MainMap>();
    copy->RoomsBg = RoomsBg;
    copy->hooks = hooks;
    copy->drag.settings = drag.settings;
    return copy;
}

// `isActive` is set and the load event sent after Init has finished, so listeners find the start
// room already shown. If Init throws, neither step runs.
Engine::Task<void> MainMap::LoadMap(std::string mapKind, std::string roomKind)
{
    GetGameObject().SetActive(true);
    // The rooms' parent went dark with the last unload: the avatar stood over whatever was shown meanwhile.
    if (Engine::Transform* rooms = RoomsBg.Get()) rooms->GetGameObject().SetActive(true);
    co_await Init(std::move(mapKind), std::move(roomKind));
    isActive = true;
    loadMap.OnNext(Engine::Unit{});
}

// Prepares what outlives a single visit (container, avatar, preview source), then shows the map.
// The container and the avatar are made on the first successful load and reused by later ones.
Engine::Task<void> MainMap::Init(std::string mapKind, std::string roomKind)
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().SetRotationType(Camera::RotationType::Block);
    // Handlers of the previous visit go first. Otherwise a reload would register them twice, and
    // floor input would act on the map while it is being replaced.
    Unsubscribes();
    const User* user = UserHolder::User();
    // A given kind wins over the user's level; with neither, the name stays empty.
    const std::string mapName = !mapKind.empty() ? mapKind : user ? user->MapLevel() : std::string{};
    GlobalParams& params = GlobalParams::Singleton();
    if (!isInitialized && isInitializing) {
        // A second load while the first makes the avatar (the first screen's travel and a tap on the map): two
        // would each make a container, and the first would go on making its avatar in the one the second freed.
        Engine::Ref<MainMap> self(this);
        while (self && isInitializing) co_await Engine::NextFrame();
        if (!self) co_return;
    }
    if (!isInitialized) {
        // Set before the first wait below, so that a second load arriving during that wait sees it
        // and holds back.
        isInitializing = true;
        container =
            std::make_shared<Presentation::Views::CharacterViewsContainer>(GlobalParams::HexGrid(), RoomsBg.Get());
        player = Player::Singleton().shared_from_this();
        const PStage stage = user ? user->Stage() : PStage{};
        std::shared_ptr<Presentation::Views::CharacterView> view;
        try {
            view = co_await CreatePlayerView(Player::AvatarKindForStage(stage));
        } catch (...) {
            // Without this reset, later loads would wait for ever in the loop above. With it, a
            // waiting load leaves the loop, finds `isInitialized` still false and makes the avatar
            // itself.
            isInitializing = false;
            throw;
        }
        // The end of a visit clears the rooms' parent but for the avatar, which it knows by this name.
        if (view && view->Transform()) view->Transform()->GetGameObject().SetName(RoomMapDisplay::AvatarObjectName);
        player->Init(std::move(view));
        isInitialized = true;
        isInitializing = false;
    }
    RefreshVisiblePlayer();
    if (Presentation::BattleUI* overlay = BattleOverlay()) {
        // The pre-battle previews the enemies of the room the player is in, on that room's views.
        Engine::Ref<MainMap> self(this);
        // The source holds a Ref instead of `this` because the overlay may keep it longer than the
        // map lives. Room and view are looked up at each call, so the preview follows the player
        // from room to room; with either missing there is no preview.
        overlay->SetEnemyPreviewSource([self]() -> std::optional<Presentation::BattleUI::EnemyPreviewSource> {
            MainMap* map = self.Get();
            const auto room = map ? map->GetCurrentRoom() : nullptr;
            Views::RoomView* view = map ? map->CurrentView() : nullptr;
            if (!room || !view) return std::nullopt;
            return Presentation::BattleUI::EnemyPreviewSource{room->EnemyTeamAsCharacters(),
                                                              view->CharacterViewsContainer()};
        });
    }
    co_await ShowMap(mapName, std::move(roomKind), params.IsReturnToMap(), params.IsDungeon());
    // Comes after ShowMap so that taps and drags are not handled before the start room has been
    // set up.
    Subscribes();
}

Engine::Task<std::shared_ptr<Presentation::Views::CharacterView>> MainMap::CreatePlayerView(std::string kind)
{
    // The container is made by the first load; before that there is nothing to put a view in, and
    // the result is null.
    if (!container) co_return nullptr;
    co_return co_await Presentation::Views::CharacterView::CreateAsync(std::move(kind), *container);
}

void MainMap::RefreshVisiblePlayer()
{
    if (!player) return;
    GlobalParams& params = GlobalParams::Singleton();
    // A request to hide the avatar lasts one load.
    if (!params.IsShowPlayer()) {
        player->Deactivate();
        params.SetIsShowPlayer(true);
    } else {
        player->Activate();
    }
}

// Picks the start room in this order: the requested room, then on a return the room stored for the
// user's level, then the level's flagged start room, then its first room. A dungeon skips the
// first two.
std::string MainMap::StartRoom(const std::string& mapKind, const std::string& roomKind, bool isReturn,
                               bool isDungeon) const
{
    std::string start = roomKind;
    const User* user = UserHolder::User();
    if (start.empty() && isReturn && user) start = user->GetRoom(user->MapLevel());
    (void)mapKind;
    // With "a" requested the result is "a" in an ordinary map, but in a dungeon the request is
    // dropped and the level's own start room is taken. A kind returned here is not checked against
    // the level's rooms.
    if (!start.empty() && !isDungeon) return start;
    const auto& rooms = roomsController->Rooms();
    if (rooms.empty()) throw ArgumentException("The level " + mapKind + " has no rooms");
    const auto flagged = std::ranges::find_if(rooms, [](const auto& room) { return room->IsStartRoom(); });
    return (flagged != rooms.end() ? *flagged : rooms.front())->Kind;
}

Engine::Task<void> MainMap::ShowMap(std::string mapKind, std::string roomKind, bool isReturn, bool isDungeon)
{
    // Read before any state changes, so an error thrown here leaves the current map name and the
    // controller as they were.
    const std::unique_ptr<Level> level = JsonLoader::GetLevel(mapKind);
    currentMap = mapKind;
    if (!roomsController) {
        // The cast gives null when the installed rooms controller is of another type; the world
        // flow then installs one.
        auto* installed = dynamic_cast<RoomsController*>(&GameControllers::Rooms());
        roomsController = installed ? installed->shared_from_this() : RoomsWorldFlow::Install();
    }
    // The display is built once, on the first load that has a rooms' parent, and kept for later
    // loads.
    if (!display && RoomsBg) {
        display = std::make_shared<RoomMapDisplay>(*RoomsBg, DisplayScene());
        roomsController->SetDisplay(display);
    }
    // Has to precede StartRoom, which reads the room list from the controller.
    roomsController->Init(*level, mapKind);
    if (level->FogAssetName.empty())
        FogStateController::Singleton().SetFogState(nullptr);
    else
        FogStateController::Singleton().ApplyFogState(level->FogAssetName);
    const std::string start = StartRoom(mapKind, roomKind, isReturn, isDungeon);
    co_await GoToRoom(start, true, std::nullopt, true);
    if (Views::RoomView* view = CurrentView(); view && player) {
        // The avatar keeps its x and z from the entry; its height alone is replaced by the
        // floor's.
        Engine::Vector3 at = player->LocalPosition();
        at.y = view->FloorHeight();
        player->SetLocalPosition(at);
    }
}

// Name and position change together because the drag code measures the camera against
// `currentRoomPosition` while views are looked up by name.
void MainMap::SetCurrentRoom(const std::string& roomKind)
{
    prevRoomPosition = currentRoomPosition;
    currentRoom = roomKind;
    currentRoomPosition = roomsController->PositionForRoom(roomKind);
}

Views::RoomView* MainMap::CurrentView() const
{
    return display ? display->View(currentRoom) : nullptr;
}

std::shared_ptr<Room> MainMap::GetCurrentRoom() const
{
    return roomsController ? roomsController->GetRoom(currentRoom) : nullptr;
}

// Blocks input, places the avatar or starts its walk, then waits for the controller to show the
// room. A battle room hides the avatar, a door normally lets it walk in, and otherwise it is
// placed in the room or appears from the portal. Needs a controller, so ShowMap must have created
// one.
Engine::Task<void> MainMap::GoToRoom(std::string roomKind, bool isFirstRoom, std::optional<Direction> fromDirection,
                                     bool playerMoving)
{
    // If entry 3 is still waiting in ShowRoom when entry 4 begins, `entries` is 4 and the
    // comparison with 3 ends the older one before it can move the avatar or release the input.
    const int number = ++entries;
    const auto room = roomsController->GetRoom(roomKind);
    RoomEnemies enemies = room ? roomsController->GetEnemies(*room) : RoomEnemies{};
    auto entry = std::make_shared<Entry>();
    // The entry lives until the next one or the unload: its arrival and the room's entry may come after the
    // room is shown.
    currentEntry = entry;
    entry->roomKind = roomKind;
    entry->fromDirection = fromDirection;
    entry->number = number;
    // An arena counts as a battle room even when the controller returns no enemies.
    entry->isBattleRoom = (enemies.Enemies && !enemies.Enemies->empty()) || GlobalParams::Singleton().IsArena();

    BlockingUI(true);
    startMoveToRoom.OnNext(roomKind);
    SetCurrentRoom(roomKind);
    FloorTouchController::Singleton().SetBlocked(true);
    bool needPosFormRoom = false;
    bool playerAppear = isFirstRoom;
    Camera::HexGrid* grid = GlobalParams::HexGrid();
    Engine::Transform* gridContainer = GlobalParams::HexGridContainer();
    // The room's position negated: a room at (10, 0, 5) gives (-10, 0, -5). The grid container is
    // moved by this on the paths below, which lines the hexes up with the entered room.
    const Engine::Vector3 roomOffset = -roomsController->PositionForRoom(roomKind);

    if (fromDirection) {
        const Engine::Vector3 door = roomsController->GetPosDoor(roomKind, *fromDirection, true);
        if (entry->isBattleRoom) {
            // In a battle room the avatar does not walk in, so the arrival counts as done at once.
            // The check below cannot pass yet, since `isEnterInRoom` is still false; it runs when
            // the room's entry event comes.
            entry->isFinishMovePlayer = true;
            CheckBattle(*entry);
            if (gridContainer) gridContainer->SetLocalPosition(roomOffset);
            if (grid && player) player->Place(grid->HexFromLocalPoint(door));
            if (player) player->Deactivate();
            playerAppear = false;
        } else if (playerMoving && player && grid) {
            Position hex = grid->HexFromLocalPoint(door);
            // A door can lie outside the grid. With 7 columns, X = 7 becomes 6 and X = -1 becomes
            // 0, which gives the nearest hex within each axis.
            hex.X = std::clamp(hex.X, 0, grid->Columns() - 1);
            hex.Y = std::clamp(hex.Y, 0, grid->Rows() - 1);
            // The first hex inside the room at that door.
            const Engine::Vector3 offset = grid->HexToLocalPoint(hex) - door;
            // The offset from door to hex is carried over to the other door position: a door at x
            // = 4 with its hex at 3.5 gives -0.5, so a position of -6 becomes a target of -6.5.
            const Engine::Vector3 target = roomsController->GetPosDoor(roomKind, *fromDirection, false) + offset;
            const auto moving = player->Move(target, false, true, EnterSpeed, true, std::nullopt);
            if (gridContainer) gridContainer->SetLocalPosition(roomOffset);
            std::weak_ptr<Entry> weak = entry;
            // The check for a battle waits for the walk to complete, so it hangs on the completion
            // handler, while the position updates are ignored.
            disposables.push_back(moving.Subscribe([](const Engine::Vector3&) {}, nullptr,
                                                   [this, weak]() {
                                                       const auto arrived = weak.lock();
                                                       // The weak pointer alone is not enough: a GoToRoom
                                                       // still waiting holds its old entry alive, so the
                                                       // number has to be compared too.
                                                       if (!arrived || arrived->number != entries) return;
                                                       if (player) player->PlayIdleAnimation();
                                                       arrived->isFinishMovePlayer = true;
                                                       CheckBattle(*arrived);
                                                   }));
        } else {
            // Without a walk the avatar is brought in further down, by the portal unless this is
            // the first room.
            playerAppear = true;
        }
    } else {
        if (player) player->SetLocalPosition(roomOffset);
        if (gridContainer) gridContainer->SetLocalPosition(roomOffset);
        // Nothing to walk, so arrival is immediate and the entry event alone decides when the
        // check runs. The exact hex is taken from the view once the room has been shown.
        entry->isFinishMovePlayer = true;
        needPosFormRoom = true;
        if (entry->isBattleRoom) {
            playerAppear = false;
            if (player) player->Deactivate();
        }
        CheckBattle(*entry);
    }

    // Subscribed before ShowRoom starts, since an event sent while the room is being shown would
    // otherwise be missed. The first event disposes the subscription, and the flag keeps a
    // repeated one from doing anything.
    entry->enterInRoom = roomsController->OnEnterInRoom().Subscribe([this, weak = std::weak_ptr<Entry>(entry)](bool) {
        const auto entered = weak.lock();
        if (!entered || entered->isEnterInRoom) return;
        entered->isEnterInRoom = true;
        entered->enterInRoom.Dispose();
        CheckBattle(*entered);
    });
    const bool shown = co_await roomsController->ShowRoom(roomKind, enemies.Enemies, isFirstRoom, fromDirection);
    // Another entry or an unload may have happened during the wait; the map state then belongs to
    // it, and nothing here may touch it, not even to release the input.
    if (number != entries) co_return;
    if (!shown) {
        // Nothing would let the player go on: the floor and the touches are theirs again.
        logger().LogError("The room " + roomKind + " cannot be entered");
        EndEntry();
        co_return;
    }
    SetCurrentRoom(roomKind);
    Views::RoomView* view = CurrentView();
    if (needPosFormRoom && player && view) {
        player->Place(view->PlayerPos());
        // Reached for a quiet room entered without a door that is not the first one: the avatar
        // stands there at once, without the portal.
        if (!entry->isBattleRoom && !playerAppear) {
            player->Activate();
            player->PlayIdleAnimation();
        }
        player->LookTo(LookHex, false);
    }
    // True for a quiet first room, or for a door entry without a walk. Entries that skip this
    // block leave the input blocked when GoToRoom ends; for them the release is left to the offer
    // started by CheckBattle.
    if (playerAppear && player) {
        if (gridContainer) gridContainer->SetLocalPosition(roomOffset);
        player->SetLocalPosition(roomOffset);
        if (view) player->Place(view->PlayerPos());
        player->LookTo(LookHex, false);
        if (!isFirstRoom) {
            co_await player->AppearFromPortal();
            // The portal animation is a second wait, so the entry has to be compared again before
            // the input is released.
            if (number != entries) co_return;
            player->PlayIdleAnimation();
        }
        EndEntry();
    }
    if (GlobalUIModeController* modes = GlobalUIModeController::TryGetSinglton())
        modes->ActivateDefault(entry->isBattleRoom);
}

// Called from each place that sets one of the two conditions, so their order does not matter: the
// call that finds both true does the work. `checked` is set first, which makes later calls for the
// same entry return at once.
void MainMap::CheckBattle(Entry& entry)
{
    if (entry.checked || !entry.isEnterInRoom || !entry.isFinishMovePlayer) return;
    entry.checked = true;
    const GlobalParams& params = GlobalParams::Singleton();
    const bool dungeon = GameControllers::Dungeons().IsActive();
    const User* user = UserHolder::User();
    // On patrol a room is stored if it has no battle; elsewhere it is stored unless a dungeon or
    // the arena is running. An ordinary room with enemies is therefore stored, while the same room
    // on patrol is not.
    const bool store = params.IsPatrol() ? !entry.isBattleRoom : !dungeon && !params.IsArena();
    try {
        if (store && user) roomsController->SetRoom(user->MapLevel(), entry.roomKind);
    } catch (const std::exception& error) {
        // A room that could not be stored must not keep the player stuck at its entrance.
        logger().LogError("The room " + entry.roomKind + " cannot be stored: " + error.what());
    }
    // The last argument is false because storing was already decided above. The offer runs on its
    // own, so the event handlers that lead here do not wait for it.
    OfferBattle(entry.fromDirection.value_or(Direction::North), false, false).Forget();
}

// Undoes both blocks set at the start of GoToRoom; releasing one without the other would leave the
// player partly stuck.
void MainMap::EndEntry()
{
    FloorTouchController::Singleton().SetBlocked(false);
    BlockingUI(false);
}

// While a tutorial runs, blocking and unblocking are both ignored, so an entry cannot take the
// overlay from the script.
void MainMap::BlockingUI(bool isBlock)
{
    if (hooks.tutorialRuns && hooks.tutorialRuns()) return;
    if (hooks.blockTouches) hooks.blockTouches(isBlock);
}

Engine::Vector3 MainMap::CameraPosition() const
{
    return display ? display->CameraLocalPosition() : Engine::Vector3{};
}

void MainMap::SetCameraPosition(Engine::Vector3 value)
{
    if (display) display->SetCameraLocalPosition(value);
}

// Viewport coordinates run from 0 to 1 across the screen, and a positive z lies in front of the
// camera: x = 1.2 is off to the right and gives false. Without a camera or an avatar the answer is
// true, so a drag does not call the avatar back.
bool MainMap::PlayerInCamera() const
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !player) return true;
    const Engine::Vector3 at = camera->WorldToViewportPoint(player->WorldPosition());
    return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1 && at.z > 0;
}

void MainMap::DragTouch(Engine::Vector2 delta)
{
    // Once the avatar has been dragged out of sight, it is sent walking to a point of the current
    // room while the drag continues.
    if (!PlayerInCamera() && player && CurrentView()) {
        if (Camera::HexGrid* grid = GlobalParams::HexGrid())
            player->MoveAsync(grid->HexFromLocalPoint(roomsController->GetPosInRoom(currentRoom, {})), {}, false, true)
                .Forget();
    }
    SetCameraPosition(drag.Drag(delta, CameraPosition(), currentRoomPosition));
    // Runs after the camera has moved, because the door zone is judged from the new camera
    // position.
    CheckTime();
}

// Asks the drag which door zone the camera is in and passes the result to that door's arrow.
// `entered` starts the arrow's idle state, and a fill value, when there is one, sets its frame. A
// side without an arrow shows nothing.
void MainMap::CheckTime()
{
    const DoorDrag::Zone zone =
        drag.CheckTime(CameraPosition(), currentRoomPosition, static_cast<float>(Engine::Time::SinceStart()));
    Views::RoomView* view = CurrentView();
    DoorArrow* arrow = view ? view->GetArrow(zone.direction) : nullptr;
    if (!arrow) return;
    if (zone.entered) arrow->IdleActive();
    if (zone.fill) arrow->SetFrameAnimation(*zone.fill);
}

void MainMap::DragEnd()
{
    // Passed to the drag so that a waiting chest can count in whether the door is taken; an unset
    // hook means no chest.
    const bool chest = hooks.chestWaiting && hooks.chestWaiting();
    const Engine::Vector3 camera = CameraPosition();
    // The arrow shows where the drag ended before the camera moves.
    const auto through = drag.End(camera, currentRoomPosition, static_cast<float>(Engine::Time::SinceStart()), chest);
    if (through)
        TryGoToDirection(*through);
    else
        Cancel();
}

// Ends a drag that led nowhere: the controller's position is cancelled and the arrows are
// refreshed, clearing what CheckTime drew on them.
void MainMap::Cancel()
{
    if (roomsController) roomsController->CancelPosition();
    if (Views::RoomView* view = CurrentView()) view->RefreshArrows();
}

void MainMap::TryGoToDirection(Direction direction)
{
    const auto behind = roomsController->GetRoomByDirection(currentRoom, direction);
    if (behind && roomsController->CanOpenDoor(currentRoom, direction)) {
        // The side is inverted because GoToRoom wants the side of the new room: leaving through
        // the north door means coming in from the south.
        GoToRoom(*behind, false, DirectionOperations::Invert(direction), true).Forget();
        return;
    }
    // No room on that side, or a door that cannot be opened: the drag is taken back and the player
    // stays.
    roomsController->CancelPosition();
}

void MainMap::FloorTouch(Position hex)
{
    if (player)
        player
            ->MoveAsync(
                hex, [] {}, false, true)
            .Forget();
}

Engine::Task<void> MainMap::UnloadMap()
{
    // Input goes first, then the counter is raised, so neither a tap nor a resumed entry can act
    // on rooms that CleanMap is about to remove.
    Unsubscribes();
    ++entries;
    // Drops the map's hold on the entry; the event handlers keep weak pointers and do nothing once
    // it is gone.
    currentEntry.reset();
    GetGameObject().SetActive(false);
    if (roomsController) roomsController->CleanMap();
    // The avatar outlives the visit under the rooms' parent: it must not stand in the scene shown next.
    if (Engine::Transform* rooms = RoomsBg.Get()) rooms->GetGameObject().SetActive(false);
    co_await Engine::DelayFrameTime(0.001);
    // Cleared after the delay, so IsActive still answers true while the unload is waiting.
    isActive = false;
}

// Whatever is subscribed here goes into `disposables`, which keeps it paired with Unsubscribes. A
// handler stored elsewhere would survive a reload and fire twice.
void MainMap::Subscribes()
{
    FloorTouchController& floor = FloorTouchController::Singleton();
    disposables.push_back(floor.OnHexTap().Subscribe([this](const Position& hex) { FloorTouch(hex); }));
    disposables.push_back(floor.OnMovingTap().Subscribe([this](const Engine::Vector2& delta) { DragTouch(delta); }));
    disposables.push_back(floor.OnEndTap().Subscribe([this](const Engine::Vector2&) { DragEnd(); }));
    // A cancelled walk frees the floor but leaves the touch overlay alone, unlike EndEntry.
    if (player)
        disposables.push_back(player->OnCancelMove().Subscribe(
            [](const Engine::Unit&) { FloorTouchController::Singleton().SetBlocked(false); }));
    if (User* user = UserHolder::User()) {
        disposables.push_back(
            user->Events().PatrolPetsChanged().Subscribe([this](const Engine::Unit&) { ChangeTeam(); }));
        disposables.push_back(
            user->Events().BattlePetsChanged().Subscribe([this](const Engine::Unit&) { ChangeTeam(); }));
    }
    if (roomsController) {
        disposables.push_back(roomsController->OnTouchDoor().Subscribe([](const DoorTouchEvent&) {}));
        disposables.push_back(roomsController->OnReturnToGlobalMap().Subscribe(
            [this](const Engine::Unit&) { TryLoadGlobalMap(false, false); }));
        disposables.push_back(roomsController->OnFinishBattle().Subscribe([this](const FinishBattleEvent& finished) {
            FinishQuestBattle(finished.Result, finished.BattleType, finished.RoomKind).Forget();
        }));
        disposables.push_back(roomsController->OnTryExitFromLocaton().Subscribe(
            [this](const Engine::Unit&) { TryExitFromQuestLocation({}); }));
    }
    disposables.push_back(GameControllers::Quests().OnQuestClose().Subscribe(
        [this](const std::string& questKind) { TryExitFromQuestLocation(questKind); }));
    // The quests dialog's help sends the player to another location by way of the global map.
    if (IsInScenes<QuestViews::QuestsDialogSingleton>())
        disposables.push_back(
            QuestViews::QuestsDialogSingleton::Component().OnReturnToMap().Subscribe([this](const Engine::Unit&) {
                // The dialog can report while a load is still under way; leaving for the global
                // map is started only once the location is active.
                if (isActive) TryLoadGlobalMap(false, false);
            }));
}

// May be called repeatedly, as Init, UnloadMap and OnDestroy do: the list is emptied, so a second
// call finds nothing in it. The list also holds the arrival handlers of door walks. The exit wait
// and the pre-battle are kept outside it and have to be ended separately.
void MainMap::Unsubscribes()
{
    for (Engine::Subscription& subscription : disposables) subscription.Dispose();
    disposables.clear();
    exitWait.Dispose();
    DisposePrebattle();
}

} // namespace Game::Rooms::Map
