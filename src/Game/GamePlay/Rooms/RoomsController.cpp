/*
 * Drives the player's visit to one location, from Init, which takes over a level's rooms, to
 * CleanMap. ShowRoom is the main path: it tries to load the location whole, else builds the room's
 * view and starts its neighbours', then moves the camera and shows the enemies, while EnterInRoom
 * tells listeners that the camera has arrived. Enemies and visited rooms come from the patrol,
 * dungeon or quests controllers; the scene is reached through the display. Work that awaits shares
 * the visit counter: it notes the number first, compares it afterwards and stops if Init or
 * CleanMap has raised it meanwhile.
 */
#include "Game/GamePlay/Rooms/RoomsController.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/AnimeTickable/Animators.h"
#include "Game/Subsystems/AnimeTickable/EasingKinds.h"
#include "Game/Subsystems/AnimeTickable/Translators.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("Game/GamePlay/Map/Views/RoomsController");
    return instance;
}

// From this stage on a monster's health regenerates between battles.
constexpr PStage regenerationStage = PStage_BanditBullBattleEnd;

Position HexOf(const PPosition& position)
{
    return {position.x(), position.y()};
}

// The task is forgotten, so the caller goes on at once and learns nothing of the server's answer.
void SendToServer(std::shared_ptr<IRequest> request)
{
    GameServer::Singleton().SendRequest(std::move(request)).Forget();
}

} // namespace

RoomsController::RoomsController() : RoomsController(WorldFlow{}) {}

RoomsController::RoomsController(WorldFlow flow, BattleFlow battleFlow)
    : flow(std::move(flow)), battleFlow(std::move(battleFlow))
{
    // The parameter has the member's name and was moved from above, so the member must be reached
    // through `this`. Only these two functions get defaults: `isPatrol` and `isArena` may stay
    // empty and have to be tested before a call.
    if (!this->flow.send) this->flow.send = SendToServer;
    if (!this->flow.useLightmaps) this->flow.useLightmaps = [] { return GameConfig::Singleton().UseLightmaps; };
}

// Ownership by a shared pointer is required, not just handy: the coroutines call shared_from_this,
// which throws std::bad_weak_ptr on an object that no shared pointer owns.
std::shared_ptr<RoomsController> RoomsController::Install(WorldFlow flow)
{
    auto controller = std::make_shared<RoomsController>(std::move(flow));
    GameControllers::SetRooms(controller);
    return controller;
}

void RoomsController::SetDisplay(std::shared_ptr<IRoomsDisplay> value)
{
    display = value ? std::move(value) : RoomsDisplayStandIn();
}

void RoomsController::Init(const Level& level, const std::string& mapKind)
{
    // The doors are checked on a layout of their own, so a broken level leaves the visit before it untouched.
    RoomsLayout checked(level.Rooms);
    checked.CheckDoors();
    currentMap = mapKind;
    currentRoom.clear();
    dungeonFinished = false;
    questIsFinish = false;
    layout = std::move(checked);
    bakedIsWholly = level.BakedIsWholly;
    lightFromAsset = level.ToAsset;
    // Raising the counter makes coroutines still suspended from the earlier visit stop at their
    // next check, before they can write into the state reset here.
    ++visit;
    disposables.Clear();
    disposableDungeon.Dispose();
    questGiverTouches.clear();
    isLoadedAllRooms = false;
    badLoadBakeFullLocaton = false;
    previousRoom.clear();
    viewOrder.clear();
    pendingViews.clear();
    cameraTween.reset();
    layout.ClearPositions();
    display->BeginVisit();
    // The handlers hold a plain `this` and do not keep the controller alive. They live in
    // `disposables`, which the next Init or CleanMap clears.
    disposables.Add(display->OnMinimapTouch().Subscribe([this](const Engine::Unit&) { ReturnToGlobalMap(); }));
    disposables.Add(display->OnDialogsRefreshed().Subscribe([this](const Engine::Unit&) { RefreshVisibleArrows(); }));
}

// Only part of the state goes: `currentRoom`, `viewOrder` and the layout keep their values until
// the next Init. The emptied `currentMap` is what makes IsRoomMapActive answer false.
void RoomsController::CleanMap()
{
    display->EndVisit();
    GameControllers::Tutorial().CancelRecursiveBark();
    currentMap.clear();
    ++visit;
    disposables.Clear();
    disposableDungeon.Dispose();
    questGiverTouches.clear();
    pendingViews.clear();
    cameraTween.reset();
}

// Works without a visit, because it asks the loader and not `layout`. A level without rooms is an
// ArgumentException, which also keeps the final front() off an empty list.
std::shared_ptr<Room> RoomsController::GetStartRoom(const std::string& mapKind)
{
    const auto level = JsonLoader::GetLevel(mapKind);
    if (level->Rooms.empty()) throw ArgumentException("Level " + mapKind + " has no room");
    for (const auto& room : level->Rooms)
        if (room->IsStartRoom()) return room;
    return level->Rooms.front();
}

// The reference outlives the local shared pointer because the layout holds the room too. Init
// replaces the layout, so callers should not keep the board across visits.
HexBoard& RoomsController::GetBoardForRoom(const std::string& roomKind) const
{
    const auto room = GetRoom(roomKind);
    if (!room) throw ArgumentException("Not found room : " + roomKind);
    return room->Board();
}

bool RoomsController::CanOpenDoor(const std::string& roomKind, Direction direction)
{
    IQuestsController& quests = GameControllers::Quests();
    const auto room = GetRoom(roomKind);
    if (!room) {
        quests.ShowAlert("Not found room : " + roomKind);
        return false;
    }
    const Door* door = room->GetDoor(direction);
    if (!door) {
        quests.ShowAlert("Not found door " + std::string(DirectionOperations::Name(direction)) + " in room " +
                         roomKind);
        return false;
    }
    const User* user = UserHolder::User();
    // The needed level itself is enough: with NeedLevel 5 a user of level 5 passes and one of
    // level 4 is refused. With no user loaded the door stays shut.
    if (user && user->Level() >= door->NeedLevel) return true;
    quests.ShowAlert("Can't open door : " + door->ToString() + " need user level " + std::to_string(door->NeedLevel));
    return false;
}

// Records the visit where RoomIsVisied will look for it: with the patrol while one runs, else with
// the quests under the map's name. A room the patrol doesn't know is only logged; it still becomes
// current and is still sent to the server.
void RoomsController::SetRoom(const std::string& mapKind, const std::string& roomKind)
{
    if (IsPatrol()) {
        if (!GameControllers::Patrols().SetRoomVisited(roomKind))
            logger().LogError("The patrol has no room " + roomKind);
    } else {
        GameControllers::Quests().SetVisitedRoom(mapKind, roomKind);
    }
    currentRoom = roomKind;
    flow.send(std::make_shared<SetCurrentRoomRequest>(mapKind, roomKind));
}

bool RoomsController::RoomIsVisied(const std::string& roomKind)
{
    if (IsPatrol()) return GameControllers::Patrols().RoomIsVisited(roomKind);
    return GameControllers::Quests().IsVisitedRoom(currentMap, roomKind);
}

void RoomsController::TouchQuestGiver(const PQuestGiver& questGiver)
{
    const int started = visit;
    const Position giver = HexOf(questGiver.position());
    // The callback runs when the walk is over, perhaps long after this method returned. It
    // therefore owns copies of the giver's hex and kind instead of using the `questGiver`
    // reference, and checks the visit before it turns the avatar or starts the talk.
    display
        ->MoveAvatar(
            HexOf(questGiver.hotpos()),
            [this, started, giver, kind = questGiver.kind()] {
                if (started != visit) return;
                display->TurnAvatar(giver);
                GameControllers::Quests().TalkRequest(kind).Forget();
            },
            true)
        .Forget();
}

Engine::Vector3 RoomsController::GetPosDoor(const std::string& roomKind, Direction direction, bool isLocal)
{
    const auto room = GetRoom(roomKind);
    if (!room || !room->GetDoor(direction)) return {};
    return display->DoorPoint(roomKind, direction, isLocal).value_or(Engine::Vector3{});
}

Engine::Vector3 RoomsController::GetPosInRoom(const std::string& roomKind, Engine::Vector3 point)
{
    const auto converted = display->PointInRoom(roomKind, point);
    if (!converted) throw InvalidOperationException("No view of room " + roomKind);
    return *converted;
}

void RoomsController::RefreshVisibleArrows(const std::string& roomKind)
{
    const auto room = GetRoom(roomKind);
    if (!room || !display->HasView(roomKind)) return;
    bool shown = !display->HasDisplayedDialogs() && !display->HasRunningCutscene() && !isBattleRunning &&
                 !display->IsConversationActive();
    // Asked last because GetEnemies builds new monster objects on each call, which is wasted work
    // when a dialog or a battle hides the arrows anyway.
    if (shown) {
        const RoomEnemies enemies = GetEnemies(*room);
        shown = !enemies.Enemies || enemies.Enemies->empty();
    }
    if (!shown) {
        display->SetVisibleArrows(roomKind, false);
        return;
    }
    display->SetVisibleArrows(roomKind, true);
    if (!room->Doors) return;
    for (const Door& door : *room->Doors) {
        const auto behind = layout.GetRoomByDirection(roomKind, door.Direction);
        // A door whose neighbour is missing from the layout gets a disabled arrow; the test of
        // `behind` also guards the access to its kind.
        display->SetArrowEnabled(roomKind, door.Direction, behind && !RoomIsVisied(behind->Kind));
    }
}

bool RoomsController::IsDungeonActive() const
{
    return GameControllers::Dungeons().IsActive();
}

// Appends without looking for duplicates. RefreshQuestGivers clears the list first, and
// ConnectRoomView and MakeRoomView collect only into an empty one; a new caller has to take the
// same care.
void RoomsController::CollectQuestGivers(Room& room)
{
    const User* user = UserHolder::User();
    const std::string map = user ? user->MapLevel() : std::string{};
    for (const auto& [kind, giver] : GameControllers::Quests().QuestGivers())
        if (giver.roomkind() == room.Kind && giver.location() == map) room.QuestGivers().push_back(giver);
}

void RoomsController::SubscribeQuestGivers(const std::string& roomKind)
{
    questGiverTouches[roomKind] =
        display->SubscribeQuestGivers(roomKind, [this](const PQuestGiver& giver) { TouchQuestGiver(giver); });
}

Engine::Task<void> RoomsController::RefreshQuestGivers()
{
    // The copy in the coroutine's frame keeps the controller alive until the coroutine ends, even
    // if its other owners let go during an await. The other coroutines here hold `self` for the
    // same reason.
    auto self = shared_from_this();
    if (IsDungeonActive() || layout.Rooms().empty()) co_return;
    const int started = visit;
    // The list is walked on a copy: a new visit may replace the rooms while a view rebuilds its givers.
    const auto rooms = layout.Rooms();
    for (const auto& room : rooms) {
        room->QuestGivers().clear();
        CollectQuestGivers(*room);
        co_await display->RefreshQuestGivers(room->Kind);
        // Checked before subscribing: otherwise touches of a finished visit would be put into
        // `questGiverTouches` after CleanMap or Init had emptied it.
        if (started != visit) co_return;
        SubscribeQuestGivers(room->Kind);
    }
}

// Call it once the room's view exists, since the touches are subscribed on that view. Door and
// exit touches last as long as the visit, while the givers' touches are kept per room so that
// RefreshQuestGivers can replace them.
void RoomsController::ConnectRoomView(Room& room)
{
    IRoomsDisplay::RoomTouches touches;
    touches.door = [this](const DoorTouchEvent& touch) { DoorTouch(touch); };
    touches.exit = [this](Position hex) { ExitFromLocation(hex).Forget(); };
    disposables.Add(display->SubscribeTouches(room.Kind, std::move(touches)));
    if (IsDungeonActive()) return;
    // A view made ahead for a neighbour gets its givers as well as the one the player enters.
    if (room.QuestGivers().empty()) CollectQuestGivers(room);
    SubscribeQuestGivers(room.Kind);
}

std::optional<std::string> RoomsController::GetRoomByDirection(const std::string& roomKind, Direction direction)
{
    const auto room = layout.GetRoomByDirection(roomKind, direction);
    if (!room) return std::nullopt;
    return room->Kind;
}

// The answer is a side of `fromRoomKind`, not of `roomKind`. If several doors lead to the room,
// the first in the list wins.
std::optional<Direction> RoomsController::DirectionFromRoom(const std::string& roomKind,
                                                            const std::string& fromRoomKind) const
{
    const auto from = GetRoom(fromRoomKind);
    if (!from || !from->Doors) return std::nullopt;
    for (const Door& door : *from->Doors)
        if (door.Room == roomKind) return door.Direction;
    return std::nullopt;
}

void RoomsController::TouchDoor(const DoorTouchEvent& touch)
{
    touchDoor.OnNext(touch);
}

Engine::Task<void> RoomsController::ExitFromLocation(Position hex)
{
    auto self = shared_from_this();
    const int started = visit;
    const bool arrived = co_await display->MoveAvatar(hex, {}, false);
    // A later tap took the walk's place, or the visit ended on the way: the player stays.
    if (!arrived || started != visit) co_return;
    ReturnToGlobalMap();
}

void RoomsController::ReturnToGlobalMap()
{
    returnToGlobalMap.OnNext(Engine::Unit{});
}

void RoomsController::TryExitFromLocation()
{
    tryExitFromLocation.OnNext(Engine::Unit{});
}

RoomEnemies RoomsController::GetEnemies(const Room& room)
{
    const bool patrol = IsPatrol();
    // The finished flags silence quests and dungeon runs only; a patrol still offers its enemies.
    // The empty answer has a WavesCount of 0, unlike the 1 that a patrol room reports.
    if (!patrol && (dungeonFinished || questIsFinish)) return {};
    RoomEnemies result;
    std::optional<std::vector<BattleEnemyModel>> models;
    if (patrol) {
        auto patrolRoom = GameControllers::Patrols().GetEnemies(room.Kind);
        models = std::move(patrolRoom.Enemies);
        result.Prize = std::move(patrolRoom.Prize);
        result.WaveId = 0;
        result.WavesCount = 1;
    } else if (IDungeonController& dungeon = GameControllers::Dungeons(); dungeon.IsActive()) {
        auto dungeonRoom = dungeon.GetDangeonEnemies(room.Kind);
        models = std::move(dungeonRoom.Enemies);
        // `models` is tested because it has just taken the value over: a moved-from optional still
        // reports that it holds one. A dungeon room without an enemy list counts as wave 0 of 1.
        result.WaveId = models ? dungeonRoom.WaveId : 0;
        result.WavesCount = models ? dungeonRoom.WavesCount : 1;
    } else {
        auto quest = GameControllers::Quests().GetEnemies(room.Kind);
        models = std::move(quest.EnemyTeam);
        result.Prize = std::move(quest.Chest);
        result.DamageForSimulate = quest.DamageForSimulate;
        result.WaveId = quest.WaveId;
        result.WavesCount = quest.WavesCount;
    }
    if (models && !models->empty()) {
        // The optional is filled only when there is at least one monster, so a source's empty list
        // and a missing one look the same to callers.
        result.Enemies.emplace();
        for (const BattleEnemyModel& model : *models) result.Enemies->push_back(MakeMonster(model));
    }
    return result;
}

// Fills the gaps in the enemy's record: missing health becomes the design data's health, and a
// missing change time becomes the present model time. A record with neither, for a user at the
// regeneration stage, gives a monster at its design health, counted from now, in regeneration
// mode.
std::shared_ptr<Character> RoomsController::MakeMonster(const BattleEnemyModel& model) const
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data for monster " + model.Kind);
    const PCharacterData& data = dictionary->GetMonsterInfo(model.Kind, model.Level);
    const User* user = UserHolder::User();
    const auto mode =
        user && user->Stage() >= regenerationStage ? PRegenerableValueMode_Regen : PRegenerableValueMode_Default;
    const double time = model.HealthChangedTime ? *model.HealthChangedTime : ModelTime::Singleton().Now().Value();
    return Monster::Create(
        data, std::nullopt, std::nullopt,
        ProtoEntitiesExtensions::PRegenerableValue(model.Health.value_or(data.health()), time, mode));
}

Engine::Task<bool> RoomsController::TryLoadAllRooms()
{
    auto self = shared_from_this();
    if (isLoadedAllRooms) co_return true;
    // Assumes failure until the whole object is found, so IsLoadedAsOneObject answers false on the
    // early exits and while the load is awaited.
    badLoadBakeFullLocaton = true;
    if (!flow.useLightmaps() || !bakedIsWholly) co_return true;
    const int started = visit;
    // A copy, because CleanMap may clear `currentMap` while the loads below are awaited.
    const std::string map = currentMap;
    const std::optional<std::vector<std::string>> children = co_await display->LoadWholeLocation(map);
    if (started != visit) co_return false;
    if (!children) {
        // The catalogue holds no whole object of the location: its rooms are made one by one.
        isLoadedAllRooms = true;
        co_return true;
    }
    badLoadBakeFullLocaton = false;
    try {
        for (const std::string& child : *children)
            if (!GetRoom(child))
                throw ArgumentException("The location " + map + " has a part named after no room: " + child);
        LayOutWholeLocation();
    } catch (const std::exception& error) {
        logger().LogError(error.what());
        // Undoes the attempt: the loaded object goes and the flag returns to room-by-room mode.
        // `isLoadedAllRooms` stays false, so the next ShowRoom tries the whole location again.
        display->DropWholeLocation();
        badLoadBakeFullLocaton = true;
        co_return false;
    }
    co_await CreateWholeRoomViews(*children);
    if (started != visit) co_return false;
    co_await display->LoadWholeLightmaps(map);
    if (started != visit) co_return false;
    // One light set serves the whole location: the directional light would light it twice.
    display->SetDirectionLight(false);
    isLoadedAllRooms = true;
    co_return true;
}

// Walks the doors breadth first, with the start room at cell (0, 0) and each further room one step
// from the room that queued it.
void RoomsController::LayOutWholeLocation()
{
    const auto& rooms = layout.Rooms();
    if (rooms.empty()) throw IndexOutOfRangeException("The location " + currentMap + " has no room to lay out");
    std::shared_ptr<Room> start = rooms.front();
    for (const auto& room : rooms)
        if (room->IsStartRoom()) {
            start = room;
            break;
        }
    std::vector<std::shared_ptr<Room>> notTaken = rooms;
    std::deque<std::pair<Position, std::shared_ptr<Room>>> queue{{Position{0, 0}, start}};
    while (!queue.empty()) {
        // Copied rather than bound by reference, since pop_front destroys the element.
        const auto [cell, room] = queue.front();
        queue.pop_front();
        // A room is struck off when it leaves the queue, not when it enters. If the start leads to
        // A and B and both lead to C, A queues C, and B queues it again because C has not had its
        // turn. C is then placed twice, and the cell reached through B stays.
        std::erase(notTaken, room);
        layout.SetPositionForRoom(room->Kind, cell);
        if (!room->Doors) continue;
        for (const Door& door : *room->Doors) {
            const auto behind = std::find_if(notTaken.begin(), notTaken.end(),
                                             [&door](const auto& each) { return each->Kind == door.Room; });
            if (behind != notTaken.end())
                queue.emplace_back(RoomsLayout::GetPositionForDirection(door.Direction, cell), *behind);
        }
    }
}

Engine::Task<void> RoomsController::CreateWholeRoomViews(std::vector<std::string> children)
{
    auto self = shared_from_this();
    const int started = visit;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Not null: TryLoadAllRooms has already refused a location with a child that matches no
        // room.
        const auto room = GetRoom(children[i]);
        TakePatrolSupplies(*room);
        if (!IsDungeonActive()) CollectQuestGivers(*room);
        // `i` is the child's place in the loaded list, so it must keep counting past a room that
        // could not be shown.
        const bool made = co_await display->CreateWholeRoomView(room, i);
        if (started != visit) co_return;
        if (!made) {
            logger().LogError("The room " + room->Kind + " of the whole location " + currentMap + " cannot be shown");
            continue;
        }
        room->SetBlockingHexes(display->BlockedHexes(room->Kind));
        viewOrder.push_back(room->Kind);
        ConnectRoomView(*room);
    }
}

void RoomsController::TakePatrolSupplies(Room& room)
{
    if (!IsPatrol()) return;
    const PPatrolRoom* patrolRoom = GameControllers::Patrols().GetPatrolRoom(room.Kind);
    if (!patrolRoom) return;
    // Assigning replaces the old supplies, so repeated calls for one room do not pile them up.
    room.PatrolSupply().assign(patrolRoom->supply().begin(), patrolRoom->supply().end());
}

Engine::Task<bool> RoomsController::ShowRoom(std::string roomName, Enemies enemies, bool isFirstRoom,
                                             std::optional<Direction> fromDirecion)
{
    auto self = shared_from_this();
    const int started = visit;
    // Listeners hear of the move before anything is loaded. An entry that then fails sends no
    // OnEnterInRoom, so they cannot count on one following.
    StartMoveToRoom(enemies && !enemies->empty());
    const bool loaded = co_await TryLoadAllRooms();
    if (started != visit) co_return false;
    if (!loaded) {
        display->ReleaseTouches();
        co_return false;
    }
    const bool animated = fromDirecion.has_value();
    const auto room = GetRoom(roomName);
    if (!room) {
        logger().LogError("Not found room : " + roomName);
        display->ReleaseTouches();
        co_return false;
    }
    // Must be read before `currentRoom` is overwritten below; GlideCamera hides this room's view
    // once the camera has arrived.
    previousRoom = isFirstRoom ? std::string{} : currentRoom;
    room->Showed = true;
    const Position position = layout.GetPositionForRoom(roomName);
    if (!display->HasView(roomName)) {
        const bool made = co_await CreateRoomView(room, position);
        if (started != visit) co_return false;
        if (!made) {
            // Nothing would let the player go on: the floor and the touches are theirs again.
            logger().LogError("Room " + roomName + " cannot be shown");
            display->ReleaseTouches();
            co_return false;
        }
        room->Visited = true;
    }
    if (room->Doors) {
        // A copy: views made at once may reach the doors of the level again.
        const std::vector<Door> doors = *room->Doors;
        for (const Door& door : doors) {
            const auto behind = GetRoom(door.Room);
            if (!behind) continue;
            behind->Showed = true;
            const Position cell = RoomsLayout::GetPositionForDirection(door.Direction, position);
            layout.SetPositionForRoom(behind->Kind, cell);
            // Started but not awaited, so the entry does not wait for its neighbours. If the
            // player enters one before it is ready, CreateRoomView joins the work under way.
            if (!display->HasView(behind->Kind)) CreateRoomView(behind, cell).Forget();
        }
    }
    room->SetBlockingHexes(display->BlockedHexes(roomName));
    display->SetAvatarBoard(&room->Board());
    // Set before RefeshVisibleRooms, which measures distances from the current room's cell.
    currentRoom = roomName;
    RefreshVisibleArrows(roomName);
    display->ShowView(roomName);
    SetPositionCamera(position, animated, isFirstRoom, 0, GlideSeconds);
    // Without a glide the line above calls EnterInRoom directly, and a listener may end the visit
    // or begin another. The room was entered, so the answer is true, but the rest must not touch
    // the new scene.
    if (started != visit) co_return true;
    if (!IsLoadedAsOneObject()) RefeshVisibleRooms();
    display->SetDirectionLight(!display->IsBaked(roomName));
    // Not awaited: ShowRoom may answer while enemies are still appearing. On an entry without a
    // glide, OnEnterInRoom has even fired before the first one is shown.
    ShowEnemies(std::move(enemies), roomName, false).Forget();
    if (isFirstRoom && !(flow.isArena && flow.isArena())) display->HideCurtain();
    co_return true;
}

Engine::Task<bool> RoomsController::CreateRoomView(std::shared_ptr<Room> room, Position position)
{
    auto self = shared_from_this();
    const std::string kind = room->Kind;
    if (const auto pending = pendingViews.find(kind); pending != pendingViews.end()) {
        // A copy of the task, because MakeRoomView erases the map's entry when it finishes, while
        // this call may still be waiting on it.
        const Engine::Task<bool> making = pending->second;
        co_return co_await making;
    }
    if (display->HasView(kind)) co_return true;
    const Engine::Task<bool> making = MakeRoomView(std::move(room), position);
    // A view finished at once has already run its erase in MakeRoomView. Storing the task now
    // would leave an entry nobody removes, and later calls would get that old result, even a
    // failed one, instead of trying again.
    if (making.IsCompleted()) co_return co_await making;
    pendingViews.emplace(kind, making);
    co_return co_await making;
}

Engine::Task<bool> RoomsController::MakeRoomView(std::shared_ptr<Room> room, Position position)
{
    auto self = shared_from_this();
    const int started = visit;
    TakePatrolSupplies(*room);
    // The view places the room's givers while it is built: they must be known before.
    if (!IsDungeonActive() && room->QuestGivers().empty()) CollectQuestGivers(*room);
    const bool made = co_await display->CreateRoomView(room, RoomsLayout::RoomVector(position));
    // Comes before the erase: a new visit has emptied `pendingViews` and may already hold an entry
    // of its own under the same room name.
    if (started != visit) co_return false;
    // Erased on failure as well, so a later entry can try to make the view again.
    pendingViews.erase(room->Kind);
    if (!made) co_return false;
    room->SetBlockingHexes(display->BlockedHexes(room->Kind));
    viewOrder.push_back(room->Kind);
    ConnectRoomView(*room);
    co_return true;
}

Engine::Task<void> RoomsController::ShowEnemies(Enemies enemies, std::string roomKind, bool withAnim)
{
    auto self = shared_from_this();
    if (!enemies || enemies->empty()) co_return;
    const auto room = GetRoom(roomKind);
    if (!room) co_return;
    const int started = visit;
    // The vector serves only this call, but it points to the same enemies, so places given to the
    // fighters are in force when they are shown below.
    std::vector<std::shared_ptr<BattleLogic::IFighterData>> fighters(enemies->begin(), enemies->end());
    if (const auto& positions = BattleLogic::BattleSettings::FightersPositions()) positions->ArrangeEnemy(fighters);
    for (const auto& enemy : *enemies) {
        const std::optional<int> health = enemy->Health();
        // Enemies without a health value or with none left are neither added to the room nor
        // shown.
        if (!health || *health <= 0) continue;
        room->AddCharacter(enemy, true);
        co_await display->ShowCharacter(roomKind, enemy, true, withAnim);
        if (started != visit) co_return;
    }
}

void RoomsController::RefeshVisibleRooms()
{
    const Position current = layout.GetPositionForRoom(currentRoom);
    std::vector<std::string> lit;
    int index = 0;
    for (const std::string& kind : viewOrder) {
        const Position cell = layout.GetPositionForRoom(kind);
        // Diagonal neighbours count too. From cell (2, 1), a room at (3, 2) stays on, while one at
        // (4, 1) goes off because it is two columns away.
        const bool visible = std::abs(cell.X - current.X) <= 1 && std::abs(cell.Y - current.Y) <= 1;
        if (visible && display->IsBaked(kind)) {
            // `index` is where the room's own lightmaps begin in the shared list. If A has 2 maps,
            // B is not baked and C has 3, A starts at 0 and C at 2, and `lit` is A, C. The scene's
            // list is built from `lit`, so both must keep the same order.
            display->UpdateLightmaps(kind, index);
            index += display->LightmapCount(kind);
            lit.push_back(kind);
        }
        display->SetViewActive(kind, visible);
    }
    if (flow.useLightmaps()) display->SetSceneLightmaps(lit);
}

void RoomsController::SetPositionCamera(Position position, bool withAnim, bool isEnterInLocation, float diffx,
                                        float speed)
{
    const Engine::Vector3 target = RoomsLayout::RoomVector(position) + Engine::Vector3{diffx, 0, 0};
    display->SetCameraGlobalOffset(target);
    // Dropping the player marks a running glide as replaced: GlideCamera compares this field with
    // its own player before it hides a view or reports the entry.
    cameraTween.reset();
    if (!withAnim) {
        display->SetCameraLocalPosition(target);
        EnterInRoom(isEnterInLocation);
        return;
    }
    // Already in place, so there is nothing to play, but the entry is still reported.
    if (display->CameraLocalPosition() == target) {
        EnterInRoom(isEnterInLocation);
        return;
    }
    GlideCamera(target, speed, isEnterInLocation).Forget();
}

Engine::Task<void> RoomsController::GlideCamera(Engine::Vector3 target, float seconds, bool isEnterInLocation)
{
    auto self = shared_from_this();
    const int started = visit;
    auto animator = std::make_shared<AnimeTickable::EasingAnimator<Engine::Vector3>>(
        std::make_shared<AnimeTickable::OutQuad>(), display->CameraLocalPosition(), target, seconds);
    auto translator = std::make_shared<AnimeTickable::ActionTranslator<Engine::Vector3>>(
        [this](Engine::Vector3 value) { UpdatePosition(value); });
    const std::shared_ptr<AnimeTickable::IPlayer> player =
        AnimeTickable::Anime::CreatePlayer(std::move(animator), std::move(translator));
    // Stored before the wait, since the check afterwards recognises this glide by its player.
    cameraTween = player;
    const bool arrived =
        co_await player->Play(TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::Default));
    // A later move, or the end of the visit, took the glide's place.
    if (!arrived || started != visit || cameraTween != player) co_return;
    // Cleared before EnterInRoom, whose listeners may start another camera move; clearing
    // afterwards would discard that newer glide.
    cameraTween.reset();
    if (!previousRoom.empty() && display->HasView(previousRoom)) display->HideView(previousRoom);
    EnterInRoom(isEnterInLocation);
}

// Passes through SetPositionCamera, so OnEnterInRoom fires again with false when the camera is
// back, or at once if it had not moved.
void RoomsController::CancelPosition()
{
    SetPositionCamera(layout.GetPositionForRoom(currentRoom), true, false, 0, CancelSeconds);
}

// `isLoaded` is set and both tutorials are started before the event, so listeners already see
// IsLoaded as true. The tutorials are not awaited and may still be running when the event arrives.
void RoomsController::EnterInRoom(bool isEnterInLocation)
{
    isLoaded = true;
    ITutorialController& tutorial = GameControllers::Tutorial();
    tutorial.TryRunPatrolSupplyTutorial().Forget();
    tutorial.TryRunPatrolBossTutorial().Forget();
    enterInRoom.OnNext(isEnterInLocation);
}

} // namespace Game::Rooms
