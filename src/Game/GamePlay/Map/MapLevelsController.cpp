/*
 * Moves the player between the global map and the room maps, and keeps the selection and
 * visibility of the global map's points. Taps arrive through the subscriptions made in SetItems
 * and go to OnSelectLevel or OnSelectPoint; a chosen map leads on to LoadLevel, directly or by way
 * of StartDungeon or RunArena. Screens and scenes are reached through the callbacks in `scene`,
 * which may be absent. The long-running coroutines hold a shared pointer to the controller, so it
 * has to be owned by a shared_ptr before they are started.
 */
#include "Game/GamePlay/Map/MapLevelsController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Tasks/FrameDelay.h"
#include "Engine/Tasks/WhenAll.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Requests/Map/LoadLevelRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("MapLevelsController");
    return instance;
}

// For code that cannot go on without a player: a null holder becomes an exception. SetItems asks
// UserHolder itself, because it accepts having none.
User& TheUser()
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("No player for the global map");
    return *user;
}

// An already finished task, which lets Curtain return a Task without being a coroutine itself.
Engine::Task<void> Done()
{
    co_return;
}

// Types other than dungeon and patrol fall back to Location. LoadLevel asks for this only outside
// the arena, since an arena travel sends no load-level request.
PLevelType LevelTypeOf(TypeItem typeMap)
{
    if (typeMap == TypeItem::Dungeon) return PLevelType_Dungeon;
    if (typeMap == TypeItem::Patrol) return PLevelType_Patrol;
    return PLevelType_Location;
}

// The prefix of the kind decides the class: with "un_" the opponent is a pet built from its stars,
// abilities and passives, otherwise a monster looked up by kind and level. Only the monster needs
// the design data, so a missing dictionary does not stop a pet.
std::shared_ptr<Character> ArenaOpponent(const PArenaUserPet& pet)
{
    const std::vector<int> abilities(pet.abilitylevels().begin(), pet.abilitylevels().end());
    const std::vector<int> passives(pet.passivelevels().begin(), pet.passivelevels().end());
    if (pet.kind().starts_with("un_")) return PetUtils::Create(pet.kind(), pet.stars(), abilities, passives);
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data for the arena opponent " + pet.kind());
    return Monster::Create(dictionary->GetMonsterInfo(pet.kind(), pet.level()));
}

} // namespace

MapLevelsController::MapLevelsController() : MapLevelsController(SceneSide{}) {}

MapLevelsController::MapLevelsController(SceneSide scene) : scene(std::move(scene))
{
    // These three callbacks get defaults, so the rest of the class calls them unchecked; the other
    // callbacks need a test before each call. `this->` matters here: the plain name `scene` is the
    // parameter, which has been moved from.
    if (!this->scene.wait) this->scene.wait = [](double seconds) { return Engine::DelayFrameTime(seconds); };
    if (!this->scene.send)
        this->scene.send = [](std::shared_ptr<IRequest> request) {
            return GameServer::Singleton().SendRequest(std::move(request));
        };
    if (!this->scene.save) this->scene.save = [] { LocalServerData::Save(); };
}

std::shared_ptr<MapLevelsController> MapLevelsController::Install(SceneSide scene)
{
    // Has to be make_shared: shared_from_this throws on an object that no shared_ptr owns.
    auto controller = std::make_shared<MapLevelsController>(std::move(scene));
    GameControllers::SetMapLevels(controller);
    return controller;
}

void MapLevelsController::Missing(std::string_view what, std::string_view call) const
{
    logger().LogWarning(fmt::format("stop because no {0} yet: {1}", what, call));
}

Engine::Task<void> MapLevelsController::Curtain(bool show)
{
    // Without the callback the returned task is already complete, so callers can await either
    // result alike, also inside WhenAll.
    const auto& step = show ? scene.showCurtain : scene.hideCurtain;
    if (step) return step();
    Missing("transition curtain", show ? "Display(withAnim=true)" : "Hide(withAnim=true)");
    return Done();
}

// Starts the travel without waiting for it, as a tap handler cannot await. Each listed type
// returns from its case, so the throw at the end is reached only by a value outside the list.
void MapLevelsController::OnSelectLevel(const std::string& mapKind, TypeItem typeItem)
{
    switch (typeItem) {
    case TypeItem::Location:
        LoadLevel(mapKind, false, TypeItem::Location).Forget();
        return;
    case TypeItem::Dungeon:
        StartDungeon(mapKind).Forget();
        return;
    case TypeItem::BlackMarker:
        if (scene.openShop)
            scene.openShop(shopTabKind);
        else
            Missing("shop dialog", "Display(isFromCheat=false)");
        return;
    case TypeItem::Arena:
        if (scene.openArena)
            scene.openArena([self = shared_from_this(), mapKind](const std::string& userId) {
                self->RunArena(mapKind, userId).Forget();
            });
        else
            Missing("arena dialog", "Display");
        return;
    case TypeItem::Patrol: {
        const PPatrol* patrol = TheUser().CurrentPatrol();
        if (!patrol) {
            logger().LogWarning("The patrol point was chosen while the player has no patrol");
            return;
        }
        // The patrol decides the target, not the tapped `mapKind`. Once the patrol no longer
        // counts as not visited, the travel is marked as a return.
        const bool isReturn = !GameControllers::Patrols().NotVisited();
        LoadLevel(patrol->mapkind(), isReturn, TypeItem::Patrol).Forget();
        return;
    }
    }
    throw ArgumentException("Unknown typeItem: " + TypeItemName(typeItem));
}

// Takes its strings by value because a coroutine outlives the caller's arguments: after the first
// suspension a reference could dangle. The order is request, flags, unload, load, with the curtain
// down from before the unload.
Engine::Task<void> MapLevelsController::LoadLevel(std::string mapKind, bool isReturn, TypeItem typeMap)
{
    const auto self = shared_from_this();
    if (typeMap == TypeItem::Patrol) {
        const PPatrol* patrol = TheUser().CurrentPatrol();
        // A patrol already won ends the travel here as a normal completion, before the overlay,
        // the curtain or the player model are touched.
        if (patrol && GameControllers::Patrols().IsWinPatrol(*patrol)) {
            const Translator& translator = Translator::Singleton();
            if (scene.showInfo)
                scene.showInfo(translator.Translate("patrol"), translator.Translate("patrol_also_finished"));
            else
                Missing("information window", "Show(title='patrol', message='patrol_also_finished')");
            co_return;
        }
    }
    const bool isDungeon = typeMap == TypeItem::Dungeon;
    const bool isArena = typeMap == TypeItem::Arena;
    bool curtainShown = false;
    bool mapUnloaded = false;
    std::exception_ptr failure;
    try {
        if (!isArena) {
            const MapItem* point = GetItemByLocation(mapKind);
            startLoadMap.OnNext(point ? point->PointKind() : std::string{});
            // An overlay that is already up belongs to someone else, so it is neither blocked nor
            // hidden here. Without the query callback the overlay is left alone too, but the wait
            // still runs.
            const bool blockHere = scene.overlayActive && !scene.overlayActive();
            if (blockHere && scene.blockOverlay) scene.blockOverlay();
            co_await scene.wait(OverlaySeconds);
            if (blockHere && scene.hideOverlay) scene.hideOverlay();
            // Set before the await, so a curtain that fails halfway is taken up again as well.
            curtainShown = true;
            // The curtain falls while the request is under way; WhenAll waits for both, so the
            // global map is not unloaded before the request has ended.
            std::vector<Engine::Task<>> together;
            together.push_back(Curtain(true));
            together.push_back(LoadMapRequest(mapKind, LevelTypeOf(typeMap)));
            co_await Engine::WhenAll(std::move(together));
        } else {
            if (scene.setArenaMap)
                scene.setArenaMap(mapKind);
            else
                Missing("world flow", "ArenaMap='" + mapKind + "'");
            curtainShown = true;
            co_await Curtain(true);
        }
        const WorldFlags flags{isReturn, isDungeon, isArena, typeMap == TypeItem::Patrol};
        if (scene.setFlags)
            scene.setFlags(flags);
        else
            Missing("world flow", fmt::format("IsReturnToMap={0}, IsDungeon={1}, IsArena={2}, IsPatrol={3}",
                                              flags.isReturnToMap, flags.isDungeon, flags.isArena, flags.isPatrol));
        if (scene.unloadGlobalMap)
            co_await scene.unloadGlobalMap();
        else
            Missing("global map", "UnloadScene");
        // Set after the await: if the unload itself throws, the recovery below does not load the
        // global map a second time.
        mapUnloaded = true;
        if (scene.loadMap)
            co_await scene.loadMap(mapKind, "");
        else
            Missing("main map", "LoadMap(mapKind='" + mapKind + "', roomKind='')");
        // For the arena the curtain stays down; ArenaFight lifts it once the fighters are
        // preloaded.
        if (!isArena) co_await Curtain(false);
        co_return;
    } catch (...) {
        // C++ forbids co_await inside a catch handler, so the error is stored and the recovery
        // runs after the block.
        failure = std::current_exception();
    }
    // A failed travel must not leave the player behind the curtain, nor on no map at all.
    logger().LogError(fmt::format("The travel to '{0}' failed; back to the global map", mapKind));
    try {
        if (curtainShown) co_await Curtain(false);
        if (mapUnloaded) {
            if (scene.loadGlobalMap)
                co_await scene.loadGlobalMap({});
            else
                Missing("main map", "LoadGlobalMap");
        }
    } catch (...) {
        // An error of the recovery is only logged, so the caller receives the one that broke the
        // travel.
        logger().LogException(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Engine::Task<void> MapLevelsController::LoadMapRequest(std::string mapKind, PLevelType levelType)
{
    const auto self = shared_from_this();
    User& user = TheUser();
    // The model changes before the request goes out, while the save waits for its answer: if the
    // send throws, nothing is saved here. A map that is not a dungeon clears the last dungeon.
    user.SetMapLevel(mapKind);
    user.SetLastDungeon(levelType == PLevelType_Dungeon ? mapKind : std::string{});
    co_await scene.send(std::make_shared<LoadLevelRequest>(mapKind, levelType));
    scene.save();
}

Engine::Task<void> MapLevelsController::StartDungeon(std::string dungeonKind)
{
    const auto self = shared_from_this();
    IDungeonController& dungeons = GameControllers::Dungeons();
    co_await dungeons.StartDungeonRequest(dungeonKind, PDungeonDifficult_Easy);
    // The location is asked for only after the start request has finished. If LoadLevel throws,
    // the quests are not told of a started dungeon.
    co_await LoadLevel(dungeons.DungeonLocation(), false, TypeItem::Dungeon);
    GameControllers::Quests().OnStartDungeon();
}

Engine::Task<void> MapLevelsController::RunArena(std::string mapKind, std::string enemyUserId)
{
    const auto self = shared_from_this();
    logger().Log("RunArena begin, enemyUserId=" + enemyUserId);
    if (scene.closeAllDialogs)
        scene.closeAllDialogs();
    else
        Missing("dialogs manager", "CloseAllDialogs");
    if (scene.setShowPlayer)
        scene.setShowPlayer(false);
    else
        Missing("world flow", "IsShowPlayer=false");
    // Outside the try on purpose: LoadLevel handles its own failure and rethrows, so the code
    // below deals only with errors of the fight.
    co_await LoadLevel(mapKind, false, TypeItem::Arena);
    // A flag carries the failure out of the handler, because the recovery has to co_await.
    bool failed = false;
    try {
        co_await ArenaFight(mapKind, enemyUserId);
    } catch (...) {
        logger().LogException(std::current_exception());
        failed = true;
    }
    if (failed) {
        // Nobody awaits the fight: without this the curtain would stay over an empty arena.
        logger().LogError("RunArena failed, enemyUserId=" + enemyUserId + "; back to the global map");
        co_await Curtain(false);
        co_await OnArenaBattleFinishedCallback();
        co_return;
    }
    logger().Log("RunArena end, enemyUserId=" + enemyUserId);
}

// Holds no shared pointer of its own; RunArena awaits it and keeps the controller alive meanwhile.
// Errors are left to RunArena, which leads the way back.
Engine::Task<void> MapLevelsController::ArenaFight(std::string mapKind, std::string enemyUserId)
{
    if (scene.waitRoomMap)
        co_await scene.waitRoomMap();
    else
        Missing("main map", "Wait_MainMap_Initialized");
    const User& user = TheUser();
    ArenaBattle battle;
    battle.team = user.GetArenaPets(PArenaTeamType_Attack);
    for (const PArenaUserPet& pet : user.GetArenaUser(enemyUserId).defensepets())
        battle.opponents.push_back(ArenaOpponent(pet));
    // One entry per fighter, duplicates included, preloaded one after another: three pets against
    // two opponents make five awaits, even if two share a prefab.
    std::vector<std::string> templates;
    for (const auto& pet : battle.team) templates.push_back(pet->PrefabName());
    for (const auto& opponent : battle.opponents) templates.push_back(opponent->PrefabName());
    for (const std::string& name : templates) {
        if (scene.preloadCharacter)
            co_await scene.preloadCharacter(name);
        else
            Missing("character preloader", "PreloadCharacter(prefabName='" + name + "', blocked=true)");
    }
    // Lifted only now, so the player does not watch the characters being loaded.
    co_await Curtain(false);
    battle.opponentId = enemyUserId;
    // Owns the controller through `self`, since the battle may end long after this coroutine has
    // finished.
    battle.afterBattle = [self = shared_from_this()] { self->OnArenaBattleFinishedCallback().Forget(); };
    if (scene.startArenaBattle)
        co_await scene.startArenaBattle(std::move(battle));
    else
        Missing("main map", "StartBattle(battleType=ArenaPvp, map='" + mapKind + "')");
}

Engine::Task<void> MapLevelsController::LoadGlobalMap(std::function<void()> onLoaded)
{
    const auto self = shared_from_this();
    if (scene.loadGlobalMap)
        co_await scene.loadGlobalMap(std::move(onLoaded));
    else
        Missing("main map", "LoadGlobalMap");
}

Engine::Task<void> MapLevelsController::OnArenaBattleFinishedCallback()
{
    const auto self = shared_from_this();
    logger().Log("OnArenaBattleFinishedCallback begin");
    // Passed along rather than called here, because SelectItem searches `items`, which belong to
    // the global map being loaded. It selects and enters the arena point without animation, hence
    // without the pause between the two taps.
    const auto enterArena = [self] { self->SelectItem(TypeItem::Arena, nullptr, nullptr, true, false).Forget(); };
    if (scene.loadGlobalMap)
        co_await scene.loadGlobalMap(enterArena);
    else
        Missing("main map", "LoadGlobalMap");
    // Takes back the setShowPlayer(false) made by RunArena.
    if (scene.setShowPlayer)
        scene.setShowPlayer(true);
    else
        Missing("world flow", "IsShowPlayer=true");
    logger().Log("OnArenaBattleFinishedCallback end");
}

// ---- The points ----

const std::vector<QuestPointForLocation>& MapLevelsController::MapItemsRecords()
{
    return MapItemsInfoOnce();
}

// Three separate rules, the first that applies deciding: the patrol point looks only at the
// patrol, a point for active quests only at those quests, and the rest at level and closed quest.
// So `needLevel` and `needQuest` have no effect on a point for active quests.
bool MapLevelsController::IsShown(const MapItem& point, const User& user, IQuestsController& quests)
{
    if (point.ItemType() == TypeItem::Patrol) return user.CurrentPatrol() != nullptr;
    const QuestPointForLocation& record = point.Location();
    const auto leadsHere = [&record](const std::string& map) {
        return std::ranges::count(record.availableLocations, map) > 0;
    };
    if (record.visibleOnlyForActiveQuests) {
        for (const PQuest& quest : quests.ActiveQuests()) {
            const PQuestInfo* info = quests.GetQuestInfo(quest.kind());
            if (point.ItemType() == TypeItem::Dungeon) {
                if (!info) continue;
                const auto& tasks = info->tasksqueue();
                // A dungeon shows ahead of time: with four tasks and the current index 2, tasks 2
                // and 3 are searched. A negative index is raised to 0, so the search then covers
                // the whole queue.
                for (int task = std::max(0, quests.CurrentTaskIndex(quest)); task < tasks.size(); ++task)
                    for (const PQuestSubTask& subTask : tasks[task].subtasks())
                        if (subTask.typesubtask().Data_case() == PTypeQuestSubTask::kWinDungeonSubTask &&
                            leadsHere(subTask.typesubtask().windungeonsubtask().dungeonkind()))
                            return true;
                continue;
            }
            for (const PQuestSubTask& subTask : quests.GetCurrentSubTasks(quest)) {
                // Dungeon subtasks are matched by dungeon kind in the branch above, so they do not
                // make a location point show.
                if (subTask.typesubtask().Data_case() == PTypeQuestSubTask::kWinDungeonSubTask) continue;
                // A subtask without a location inherits the quest's. With no quest info either,
                // the text stays empty and the next line skips it.
                const std::string& map = subTask.location().empty() && info ? info->location() : subTask.location();
                if (!map.empty() && leadsHere(map)) return true;
            }
        }
        return false;
    }
    // The level bound is inclusive: with `needLevel` 5 the point shows from level 5 on. An empty
    // `needQuest` asks for no quest.
    return user.Level() >= record.needLevel &&
           (record.needQuest.empty() || std::ranges::count(user.ClosedQuests(), record.needQuest) > 0);
}

void MapLevelsController::SetItems(std::vector<std::shared_ptr<MapItem>> points)
{
    // Clearing first drops the earlier subscriptions; otherwise a point passed in again would
    // report each tap twice.
    ClearItems();
    items = std::move(points);
    std::vector<QuestPointForLocation> records;
    for (const auto& item : items) records.push_back(item->Location());
    // Without a player the points are still installed and subscribed; only the model goes without
    // the records.
    if (User* user = UserHolder::User()) user->InitLocation(records);
    for (const auto& item : items) {
        // The handlers capture a bare `this`, so the subscriptions are kept in a member and must
        // not outlive the controller. Visibility is not set in this method: that is the work of
        // Refresh.
        itemSubscriptions.push_back(item->OnSelectMap().Subscribe(
            [this](const MapItem::MapItemTouchEvent& event) { OnSelectLevel(event.MapKind, event.TypeItem); }));
        itemSubscriptions.push_back(item->OnSelectPoint().Subscribe(
            [this](const MapItem::PointItemTouchEvent& event) { OnSelectPoint(event); }));
    }
    // What shows depends on the quests: every change of them is looked at anew.
    itemSubscriptions.push_back(
        GameControllers::Quests().OnQuestsChanged().Subscribe([this](const Engine::Unit&) { Refresh(); }));
}

void MapLevelsController::ClearItems()
{
    // The subscriptions go before the points whose events they listen to.
    itemSubscriptions.clear();
    items.clear();
}

void MapLevelsController::Refresh()
{
    // Throws when there is no player, even if there are no points to update.
    const User& user = TheUser();
    for (const auto& item : items) item->SetVisible(IsShown(*item, user, GameControllers::Quests()));
}

void MapLevelsController::ShowFloorAndHideCancel()
{
    if (scene.hideCancelSelection)
        scene.hideCancelSelection();
    else
        Missing("global map UI", "CancelSelectionLabel.SetActive(false)");
    if (scene.showFloorLayer)
        scene.showFloorLayer();
    else
        Missing("floor layer", "Show");
}

void MapLevelsController::SelectPoint(const std::string& pointKind, bool withAnim)
{
    if (items.empty()) {
        Missing("global map", fmt::format("SelectPoint(pointKind='{0}', withAnimation={1})", pointKind, withAnim));
        return;
    }
    // The loop walks a copy because the body reorders `items`, which would invalidate its
    // iterators. It also keeps `item` a reference into the copy, so erasing from `items` cannot
    // disturb it.
    const auto points = items;
    for (const auto& item : points) {
        if (item->PointKind() != pointKind) {
            item->SetSelected(TypeSelected::NotSelected);
            continue;
        }
        // Later look-ups in order meet the selected point first.
        std::erase(items, item);
        // With points A, B, C and C selected, the order becomes C, A, B. If two points hold the
        // same map, GetItemByLocation then finds the selected one.
        items.insert(items.begin(), item);
        // Raised before the point is marked, so listeners still see its former selection state. An
        // unknown kind raises nothing and leaves all points NotSelected.
        touchItem.OnNext({item.get(), withAnim});
        ShowFloorAndHideCancel();
        item->SetSelected(TypeSelected::Selected);
    }
}

void MapLevelsController::CancelSelection()
{
    // None, unlike the NotSelected that SelectPoint gives the others, means that no point is
    // chosen at all.
    for (const auto& item : items) item->SetSelected(TypeSelected::None);
    ShowFloorAndHideCancel();
    cancelSelection.OnNext(Engine::Unit{});
}

void MapLevelsController::TryHidePoints()
{
    // Checked once before the loop, so a missing callback gives one warning and not one per point.
    if (!scene.tryHidePoint) {
        Missing("global map labels", "TryHidePoints");
        return;
    }
    for (const auto& item : items) scene.tryHidePoint(item->Location().kind);
}

void MapLevelsController::OnSelectPoint(const MapItem::PointItemTouchEvent& event)
{
    if (event.Selected == TypeSelected::None)
        CancelSelection();
    else
        SelectPoint(event.PointKind, event.WithAnim);
}

Engine::Task<void> MapLevelsController::SelectItem(TypeItem typeItem, std::function<void()> preAction,
                                                   std::function<void()> postAction, bool isAutoClickForShow,
                                                   bool withAnim)
{
    const auto self = shared_from_this();
    if (preAction) preAction();
    // A shared pointer rather than a position in `items`: a tap can reorder the list through
    // SelectPoint, and the list may be replaced during the wait.
    std::shared_ptr<MapItem> point;
    for (const auto& item : items)
        if (item->ItemType() == typeItem) {
            point = item;
            break;
        }
    if (!point) {
        logger().LogWarning("The global map has no point of the type " + TypeItemName(typeItem));
    } else if (point->IsSelected() == TypeSelected::Selected) {
        // An already selected point needs just the entering tap; without `isAutoClickForShow`
        // nothing happens to it.
        if (isAutoClickForShow) point->SelectCurrentPoint(withAnim);
    } else {
        point->SelectCurrentPoint(withAnim);
        // The pause gives the selection animation time before the second tap; without animation
        // both taps follow directly.
        if (withAnim) co_await scene.wait(0.4);
        if (isAutoClickForShow) point->SelectCurrentPoint(withAnim);
    }
    if (postAction) postAction();
}

// The result is a bare pointer owned by `items`: do not keep it past ClearItems or SetItems. Null
// means that no point has this kind.
MapItem* MapLevelsController::GetItemByPointKind(const std::string& pointKind) const
{
    for (const auto& item : items)
        if (item->Location().kind == pointKind) return item.get();
    return nullptr;
}

// Several points may list the same map; the first in the current order wins, and selecting a point
// changes that order. LoadLevel accepts null and then announces an empty kind.
MapItem* MapLevelsController::GetItemByLocation(const std::string& locationKind) const
{
    for (const auto& item : items)
        if (std::ranges::count(item->Location().availableLocations, locationKind) > 0) return item.get();
    return nullptr;
}

} // namespace Game::Map
