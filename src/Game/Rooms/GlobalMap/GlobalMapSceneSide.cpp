/*
 * Joins the room map, the global map scene and their UI to the point controller, which moves the
 * player between them through a set of callbacks. `Install` wraps the HUD and mode worlds, then
 * fills the callbacks and hands them over. The controller's call for the global map comes back to
 * `ShowGlobalMap`, which closes the room map, makes the UI, loads the scene and runs the caller's
 * callback, in that order. Callbacks that need a scene object look it up when they run, so
 * installing does not need those objects to exist yet.
 */
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Camera/Pools/CharacterResourceLocationManager.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::GlobalMap {

namespace {

constexpr const char* UiTemplate = "UI/GlobalMap/GlobalMapUI";

// A task with nothing to wait for. The callbacks below are plain lambdas, not coroutines, so they
// need a real task to return on the paths where there is nothing to do.
Engine::Task<void> Done()
{
    co_return;
}

// Null while no room map is in the scenes. Callers ask again at each use and must check, since the
// pointer is only good for that moment.
Map::MainMap* RoomMap()
{
    return IsInScenes<Map::MainMapSingleton>() ? &Map::MainMapSingleton::Component() : nullptr;
}

// The modes' world with the global map's UI in it; everything else goes on to the world it wraps.
class GlobalMapModeWorld final : public IModeWorld {
public:
    explicit GlobalMapModeWorld(std::shared_ptr<IModeWorld> inner) : inner(std::move(inner)) {}
    bool IsCutsceneRunning() const override { return inner->IsCutsceneRunning(); }
    bool IsBattleOverlayActive() const override { return inner->IsBattleOverlayActive(); }
    Engine::Observable<Engine::Unit> BattleOverlayEnabled() const override { return inner->BattleOverlayEnabled(); }
    bool IsQuestCompleteBubbleActive() const override { return inner->IsQuestCompleteBubbleActive(); }
    void TryOpenUserBooster() override { inner->TryOpenUserBooster(); }
    void DisplayGlobalMapUI() override
    {
        // Showing before the UI has been made is ignored, not remembered: whoever makes the UI
        // later has to ask for it to be displayed again.
        if (GlobalMapUI* ui = Ui()) ui->Display();
    }
    void HideGlobalMapUI() override
    {
        if (GlobalMapUI* ui = Ui()) ui->Hide();
    }
    void RefreshGlobalMapQuestTasks() override
    {
        if (GlobalMapUI* ui = Ui())
            if (QuestTasksContoller* tasks = ui->QuestTasks()) tasks->Refresh();
    }
    const std::shared_ptr<IModeWorld>& Inner() const { return inner; }

private:
    // Looked up on each call and never stored, so the wrapper can be installed before the UI
    // exists and finds it once it does.
    static GlobalMapUI* Ui()
    {
        return IsInScenes<GlobalMapUISingleton>() ? &GlobalMapUISingleton::Component() : nullptr;
    }
    std::shared_ptr<IModeWorld> inner;
};

// The HUD's world with the global map in it: whether it shows and its quest list; the rest goes on to the world it
// wraps.
class GlobalMapHudWorld final : public HUD::IHudWorld {
public:
    explicit GlobalMapHudWorld(std::shared_ptr<HUD::IHudWorld> inner) : inner(std::move(inner)) {}
    bool IsGlobalMapLoaded() override { return GlobalMap::IsLoaded(); }
    bool IsQuestTasksActive() override
    {
        QuestTasksContoller* tasks = Tasks();
        return tasks && tasks->GetGameObject().ActiveSelf();
    }
    void DisplayQuestTasks(bool withAnimation) override
    {
        if (QuestTasksContoller* tasks = Tasks()) tasks->Display(withAnimation);
    }
    void HideQuestTasks(bool withAnimation) override
    {
        if (QuestTasksContoller* tasks = Tasks()) tasks->Hide(withAnimation);
    }
    Engine::Observable<Engine::Unit> QuestTasksHidden() override
    {
        // Called for its side effect: a list that already exists is hooked up before the caller
        // subscribes. Without a list the caller still gets a valid stream, which starts to carry
        // hides once a later call in this class finds the list.
        Tasks();
        return hidden.AsObservable();
    }
    void ScheduleRecoverEnergy(double timeRemain) override { inner->ScheduleRecoverEnergy(timeRemain); }

private:
    // The map UI's list, watched for its hides from the first time it is asked for.
    QuestTasksContoller* Tasks()
    {
        GlobalMapUI* ui = IsInScenes<GlobalMapUISingleton>() ? &GlobalMapUISingleton::Component() : nullptr;
        QuestTasksContoller* tasks = ui ? ui->QuestTasks() : nullptr;
        // Compares the list present now with the one last watched, so repeated calls do not
        // subscribe twice and one hide is passed on once. When the UI has been made anew, the
        // pointers differ and the new list is watched instead.
        if (tasks && watched.Get() != tasks) {
            watched = Engine::Ref<QuestTasksContoller>(tasks);
            tasksHidden = tasks->OnHide().Subscribe([this] { hidden.OnNext(Engine::Unit{}); });
        }
        return tasks;
    }

    std::shared_ptr<HUD::IHudWorld> inner;
    // The wrapper's own stream stands between the lists and the HUD, so a subscriber stays
    // connected when one list is replaced by another.
    Engine::Subject<Engine::Unit> hidden;
    Engine::Ref<QuestTasksContoller> watched;
    // Declared after `hidden`, so it is destroyed before the subject its callback feeds. That
    // callback holds a bare `this`, which ties it to this object's life.
    Engine::Subscription tasksHidden;
};

// Can be called again and again: each cast asks whether the outermost world is already the wrapper
// and skips it if so, or every call would add another layer. The two worlds are checked
// separately, and the HUD's comes first because the mode check returns early.
void InstallModeWorld()
{
    if (!dynamic_cast<GlobalMapHudWorld*>(&HUD::HudServices::World())) {
        std::shared_ptr<HUD::IHudWorld> previous = HUD::HudServices::SetWorld(nullptr);
        HUD::HudServices::SetWorld(std::make_shared<GlobalMapHudWorld>(std::move(previous)));
    }
    if (dynamic_cast<GlobalMapModeWorld*>(&UIModeHooks::World())) return;
    // Setting null takes the current world out of the hooks, so the wrapper can own it. Until the
    // next line runs no world is installed, so nothing that asks for one may come in between.
    std::shared_ptr<IModeWorld> previous = UIModeHooks::SetWorld(nullptr);
    UIModeHooks::SetWorld(std::make_shared<GlobalMapModeWorld>(std::move(previous)));
}

Game::Map::MapLevelsController::SceneSide MakeSceneSide()
{
    Game::Map::MapLevelsController::SceneSide scene;
    scene.showCurtain = []() -> Engine::Task<void> {
        // Without a curtain in the scenes the task is done at once, so travel goes on uncovered
        // instead of waiting for an object that is not there.
        if (!IsInScenes<Widgets::ChangeScreenUISingleton>()) return Done();
        return Widgets::ChangeScreenUISingleton::Component().Display(true);
    };
    scene.hideCurtain = []() -> Engine::Task<void> {
        if (!IsInScenes<Widgets::ChangeScreenUISingleton>()) return Done();
        return Widgets::ChangeScreenUISingleton::Component().Hide(true);
    };
    // All four flags are written on every call, so none set for an earlier trip, such as the
    // arena's, stays on for the next one.
    scene.setFlags = [](const Game::Map::MapLevelsController::WorldFlags& flags) {
        GlobalParams& params = GlobalParams::Singleton();
        params.SetIsReturnToMap(flags.isReturnToMap);
        params.SetIsDungeon(flags.isDungeon);
        params.SetIsArena(flags.isArena);
        params.SetIsPatrol(flags.isPatrol);
    };
    scene.setArenaMap = [](const std::string& map) { GlobalParams::Singleton().SetArenaMap(map); };
    // The callback is moved into the dialog's click handler and runs only from there; when there
    // is no dialog it is dropped and no battle follows.
    scene.openArena = [](std::function<void(const std::string& userId)> onBattle) {
        if (!IsInScenes<Dialogs::ArenaMainDialogSingleton>()) {
            Logger::Create("GlobalMapSceneSide").LogWarning("stop because no arena dialog in the scenes");
            return;
        }
        Dialogs::ArenaMainDialogSingleton::Component().Display(Dialogs::ArenaBattleClicked(std::move(onBattle)));
    };
    scene.setShowPlayer = [](bool show) { GlobalParams::Singleton().SetIsShowPlayer(show); };
    scene.closeAllDialogs = [] { DialogsManager::Singleton().CloseAllDialogs(); };
    scene.unloadGlobalMap = []() -> Engine::Task<void> {
        if (!GlobalMap::IsLoaded()) return Done();
        return GlobalMap::UnloadScene();
    };
    scene.loadMap = [](const std::string& mapKind, const std::string& roomKind) -> Engine::Task<void> {
        if (Map::MainMap* map = RoomMap()) {
            // The host object is switched on before it is told to load. Without a room map the
            // request is logged and the returned task is already done, so a caller that waits for
            // it is not held up.
            map->GetGameObject().SetActive(true);
            return map->LoadMap(mapKind, roomKind);
        }
        Logger::Create("GlobalMapSceneSide").LogWarning("stop because no room map yet: LoadMap(" + mapKind + ")");
        return Done();
    };
    scene.loadGlobalMap = [](std::function<void()> onLoaded) {
        return GlobalMapSceneSide::ShowGlobalMap(std::move(onLoaded));
    };
    scene.waitRoomMap = []() -> Engine::Task<void> {
        // The map is looked up afresh at every poll, because it can go away during the wait. A
        // missing map ends the wait just as an initialized one does; otherwise travel without a
        // room map would never get past this point.
        co_await Engine::WaitUntil([] {
            const Map::MainMap* map = RoomMap();
            return !map || map->IsInitialized();
        });
        // Waited for in either case, so whatever follows never runs in the same frame in which the
        // wait ended.
        co_await Engine::NextFrame();
    };
    // The arena's room map fights the chosen opponent; without it the arena stood empty and the arena lesson
    // waited behind its blocker for a battle that never came.
    scene.startArenaBattle = [](Game::Map::MapLevelsController::ArenaBattle battle) -> Engine::Task<void> {
        // The battle arrives by value and its teams, opponent id and closing callback are moved on
        // into the room map. With no map they are dropped, so `afterBattle` is not called on that
        // path.
        Map::MainMap* map = RoomMap();
        if (!map) {
            Logger::Create("GlobalMapSceneSide").LogWarning("stop because no room map yet: StartBattle(ArenaPvp)");
            return Done();
        }
        return map->StartBattle(PBattleType_ArenaPVP, std::move(battle.team), std::move(battle.opponents), std::nullopt,
                                0, std::move(battle.opponentId), std::move(battle.afterBattle), false);
    };
    // The arena's fighters' models are fetched before the battle is set up, through the loader's retry window.
    scene.preloadCharacter = [](const std::string& prefabName) {
        return CharacterResourceLocationManager::Singleton().PreloadCharacter(prefabName, true);
    };
    scene.showFloorLayer = [] {
        if (IsInScenes<Camera::FloorLayerSingleton>())
            Camera::FloorLayerSingleton::Component().GetGameObject().SetActive(true);
    };
    scene.hideCancelSelection = [] {
        if (Camera::TapSurface* cancel = GlobalMapUI::CancelSelectionLabel()) cancel->GetGameObject().SetActive(false);
    };
    scene.tryHidePoint = [](const std::string& pointKind) {
        // The kind is matched here because the label ignores the kind passed to it and goes by its
        // own state. Disabled points are searched too, so a point that is switched off is still
        // found.
        for (MapItemView* point : Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<MapItemView>())
            if (point->Model()->PointKind() == pointKind)
                if (MapItemLabel* label = point->Label()) label->TryHidePoint(pointKind);
    };
    return scene;
}

} // namespace

std::shared_ptr<Game::Map::MapLevelsController> GlobalMapSceneSide::Install(Send send, std::function<void()> save)
{
    // Comes before the controller is made, so the HUD and the modes already know the global map
    // when travel becomes possible.
    InstallModeWorld();
    GlobalMapHooks& hooks = GlobalMapHooks::Singleton();
    // The shipped map has no baked lighting of its own: asking for it would be said as a failed load at every
    // showing, so `setBakedMap` stays unset until the map ships its lightmaps.
    if (!hooks.setDirectionLight)
        hooks.setDirectionLight = [](bool active) {
            for (DirectionLightController* light :
                 Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<DirectionLightController>())
                light->SetActive(active);
        };
    // As with the light above, a hook that is already set is kept: a caller who wants another
    // curtain sets it before this call.
    if (!hooks.hideCurtain)
        hooks.hideCurtain = []() -> Engine::Task<void> {
            if (!IsInScenes<Widgets::ChangeScreenUISingleton>()) return Done();
            return Widgets::ChangeScreenUISingleton::Component().Hide(true);
        };
    Game::Map::MapLevelsController::SceneSide scene = MakeSceneSide();
    // These two come from the caller and are set last, over the scene side built above; either may
    // be empty.
    scene.send = std::move(send);
    scene.save = std::move(save);
    return Game::Map::MapLevelsController::Install(std::move(scene));
}

// The worlds are wrapped even when the UI is already there, so a UI that came by another way is
// still reached by the modes and the HUD.
void GlobalMapSceneSide::EnsureGlobalMapUI()
{
    InstallModeWorld();
    if (IsInScenes<GlobalMapUISingleton>()) return;
    const auto made = Engine::ObjectTemplate::Load(UiTemplate);
    if (!made) {
        Logger::Create("GlobalMapSceneSide")
            .LogWarning(std::string("stop because no global map UI template: ") + UiTemplate);
        return;
    }
    Engine::GameObject& root = made->Instantiate();
    // The root must outlive scene changes, since the global map scene is loaded after the UI is
    // made and the same UI serves later visits.
    Engine::Object::DontDestroyOnLoad(&root);
    if (auto* ui = root.GetComponentInChildren<GlobalMapUI>(true)) {
        // The singleton is never made on demand, so it is added by hand to the object that carries
        // the UI. From here on the `IsInScenes` checks find it, and a second call of this method
        // returns early.
        ui->GetGameObject().AddComponent<GlobalMapUISingleton>();
        // Starts hidden; it appears when the mode's world is asked to display it.
        ui->Hide();
    }
}

Engine::Task<void> GlobalMapSceneSide::ShowGlobalMap(std::function<void()> onLoaded)
{
    if (Map::MainMap* map = RoomMap(); map && map->IsInitialized()) {
        // The start has shown a location already (the room map's own way out has closed it before it gets here):
        // the map's first showing has nothing to check.
        GlobalParams::Singleton().SetNeedCheckMap(false);
        // An initialized map can be inactive because it was unloaded before, and then there is
        // nothing to close.
        if (map->IsActive()) co_await map->UnloadMap();
    }
    EnsureGlobalMapUI();
    if (!GlobalMap::IsLoaded()) {
        co_await GlobalMap::LoadScene();
        // The scene's objects start in the frame after the load: the points are handed over then.
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
    }
    // Runs after the load and its two frames, or straight away when the scene was already loaded.
    // An empty callback is allowed.
    if (onLoaded) onLoaded();
    // Comes after `onLoaded`, which hands the points over, so there are points to hide. Another
    // implementation behind `MapLevels()` fails the cast and the step is skipped.
    if (auto* controller = dynamic_cast<Game::Map::MapLevelsController*>(&GameControllers::MapLevels()))
        controller->TryHidePoints();
}

} // namespace Game::Rooms::GlobalMap
