/*
 * Loads and unloads the global map scene and runs it while it is up. Start sets camera, fog and
 * light, hands the points to the levels controller and subscribes to the quest list, the
 * controller and the camera rig; from then on their events turn the camera, move the selection and
 * drive the car. Points are found by kind through their views, and lastSelectMap holds the current
 * selection. Hide drops the subscriptions and puts back the sky and camera state, and OnDestroy
 * calls it only if Start has run.
 */
#include "Game/Rooms/GlobalMap/GlobalMap.h"

#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Button.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/QuestTasks/QuestTask.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/States/StateItem.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Lighting/FogStateController.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::GlobalMap {

namespace {

using Widgets::GroupTween;

const Logger& logger()
{
    static const Logger& instance = Logger::Create("GlobalMap");
    return instance;
}

void Missing(std::string_view what, std::string_view call)
{
    logger().LogWarning(fmt::format("stop because no {0} yet: {1}", what, call));
}

// The handle of the loaded scene, from its load to its unload.
std::optional<Engine::AsyncOperationHandle<Engine::SceneInstance>>& sceneInstance()
{
    // Shared by the static load functions and tied to no GlobalMap object, so IsLoaded can be
    // asked at any time.
    static std::optional<Engine::AsyncOperationHandle<Engine::SceneInstance>> handle;
    return handle;
}

Camera::CameraController* Rig()
{
    // Null while the scenes hold no camera rig; callers check this and skip their camera work.
    return IsInScenes<Camera::CameraControllerSingleton>() ? &Camera::CameraControllerSingleton::Component() : nullptr;
}

GlobalMapUI* Ui()
{
    return IsInScenes<GlobalMapUISingleton>() ? &GlobalMapUISingleton::Component() : nullptr;
}

Game::Map::MapLevelsController* Points()
{
    // Null when the object behind the interface is of another type; callers then go on as if there
    // were no points.
    return dynamic_cast<Game::Map::MapLevelsController*>(&GameControllers::MapLevels());
}

User& TheUser()
{
    User* user = UserHolder::User();
    // Throws instead of returning null, so callers can use the reference unchecked.
    if (!user) throw InvalidOperationException("No player for the global map");
    return *user;
}

float Yaw(Engine::Vector3 from, Engine::Vector3 to)
{
    const Engine::Vector3 direction = to - from;
    // Only the heading around the vertical axis is kept; a difference in height goes into the
    // pitch, which is dropped.
    return Engine::Quaternion::LookRotation(direction).EulerAngles().y;
}

// Where a quest leads: its giver's place once it waits for the return, else its current sub-task's own place,
// else the quest's.
std::string QuestLocation(IQuestsController& quests, const PQuest& quest)
{
    std::string location;
    // Later sources overwrite earlier ones: first the quest's own place, then the giver's for a
    // quest waiting for its return, and last the first current sub-task's if that is not empty.
    // With no quest info and no sub-task place the result is empty.
    if (const PQuestInfo* info = quests.GetQuestInfo(quest.kind())) {
        location = info->location();
        if (quest.state() == PQuestState_ReturnToQuestGiver) {
            if (const std::optional<PQuestGiver> giver = quests.GetGiver(info->questfinisher()))
                location = giver->location();
        }
    }
    const std::vector<PQuestSubTask> subTasks = quests.GetCurrentSubTasks(quest);
    if (!subTasks.empty() && !subTasks.front().location().empty()) location = subTasks.front().location();
    return location;
}

} // namespace

// ---- Loading ----

Engine::Task<void> GlobalMap::LoadScene()
{
    // Players below stage 350 are left as they are. The hook takes over the stage change when it
    // is set; without it the stage is written only when that raises it.
    if (User* user = UserHolder::User(); user && user->Stage() >= MapVisitStageFrom) {
        const auto& setStage = GlobalMapHooks::Singleton().setStage;
        if (setStage)
            setStage(PStage_MapVisit);
        else if (user->Stage() < PStage_MapVisit)
            user->SetStage(PStage_MapVisit);
    }
    const std::string address = std::string(GlobalConst::GlobalMapScene);
    // Additive loading keeps the scenes that are already open.
    auto handle = Engine::Addressables::LoadSceneAsync(address, Engine::LoadSceneMode::Additive);
    while (!handle.IsDone()) co_await Engine::NextFrame();
    // A failed load must not count as a map on screen.
    if (handle.Status() != Engine::AsyncOperationStatus::Succeeded || !handle.Result().scene)
        throw InvalidOperationException(fmt::format("The global map scene '{0}' failed to load", address));
    // Stored only after the checks, so IsLoaded stays false during the load and after a failed
    // one.
    sceneInstance() = handle;
}

Engine::Task<void> GlobalMap::UnloadScene()
{
    auto& loaded = sceneInstance();
    if (!loaded) {
        logger().LogWarning("stop because the global map scene is not loaded: UnloadScene");
        co_return;
    }
    auto handle = Engine::Addressables::UnloadSceneAsync(*loaded);
    // Cleared before the wait: IsLoaded turns false as soon as the unload begins, and a second
    // call meanwhile ends at the warning above instead of unloading twice.
    loaded.reset();
    while (!handle.IsDone()) co_await Engine::NextFrame();
}

bool GlobalMap::IsLoaded()
{
    return sceneInstance().has_value();
}

// ---- The rules of the car and the camera ----

std::optional<std::pair<float, float>> GlobalMap::CarTurn(float from, float to, float diffAngleMax)
{
    if (std::fabs(to - from) <= diffAngleMax) return std::nullopt;
    // For 350 to 10 the gap of 340 is over half a turn, so from becomes -10 and the car turns 20
    // degrees, from -10 to 10. For 10 to 350 it is to that becomes -10. Both angles are expected
    // in 0..360.
    if (std::fabs(to - from) > 180.0f) {
        if (from > 180.0f)
            from -= 360.0f;
        else if (to > 180.0f)
            to -= 360.0f;
    }
    return std::pair{from, to};
}

float GlobalMap::CameraTurn(float target, float current)
{
    // Target 10 from current 350 gives -340, corrected to 20. For angles in 0..360 the raw
    // difference lies within -360..360, so one correction is enough. Exactly 180 or -180 is left
    // alone.
    float difference = target - current;
    if (difference > 180.0f)
        difference -= 360.0f;
    else if (difference < -180.0f)
        difference += 360.0f;
    return difference;
}

// ---- The scene ----

void GlobalMap::Start()
{
    // Read by OnDestroy, which must not restore a sky that was never saved.
    started = true;
    if (Engine::Transform* container = GlobalParams::HexGridContainer()) container->SetLocalPosition({0, 0, 0});
    // A given state wins over the name. With neither set, SetFogState receives null.
    if (FogState || fogStateName.empty())
        FogStateController::Singleton().SetFogState(FogState);
    else
        FogStateController::Singleton().ApplyFogState(fogStateName);
    Camera::CameraController* rig = Rig();
    if (rig) rig->SetRotationType(Camera::RotationType::FingerScreen);
    // Must be read before the sky is cleared on the next line, since Hide puts this value back.
    oldSkybox = Engine::RenderSettings::Skybox();
    Engine::RenderSettings::SetSkybox(nullptr);
    // The ambient sky colour (3, 6, 12) of 8-bit channels.
    Engine::RenderSettings::SetAmbientLight({3 / 255.0f, 6 / 255.0f, 12 / 255.0f, 1.0f});
    // Applied in the name of this object; Hide passes the same object to have its states popped
    // again.
    if (rig && rig->StateDataBank())
        rig->StatesController().ApplyState(this, Camera::StateItem(rig->StateDataBank()->GlobalState(), this), 0.0f,
                                           true, Engine::Ease::Linear);
    GlobalUIModeController::Singleton().ActivateGlobalMap();
    GlobalMapUI* ui = Ui();
    if (ui) {
        if (QuestTasksContoller* tasks = ui->QuestTasks()) {
            tasks->Hide(false);
            // The handlers here and below capture this, so each subscription goes into
            // disposables, which Hide clears before the object is gone.
            disposables.Add(
                tasks->OnQuestTap().Subscribe([this](const QuestTask::Model& model) { OnQuestTap(model.Quest); }));
        }
        if (Engine::Button* back = ui->ReturnToMapButton()) {
            disposables.Add(back->AddListener([this] { ReturnToMap(); }));
            back->GetGameObject().SetActive(false);
        }
    }
    // The quests dialog's help, opened over the map, shows the location it named.
    if (IsInScenes<QuestViews::QuestsDialogSingleton>())
        disposables.Add(QuestViews::QuestsDialogSingleton::Component().OnReturnToMap().Subscribe(
            [this](const Engine::Unit&) { ShowLocation(); }));
    Game::Map::MapLevelsController* controller = Points();
    if (controller) {
        std::vector<std::shared_ptr<Game::Map::MapItem>> items;
        // Only direct children with a MapItemView become items; other children are skipped.
        if (Engine::Transform* parent = points.Get())
            for (std::size_t i = 0; i < parent->ChildCount(); ++i)
                if (auto* view = parent->GetChild(i)->GetGameObject().GetComponent<MapItemView>())
                    items.push_back(view->Model());
        controller->SetItems(std::move(items));
        disposables.Add(controller->OnTouchPoint().Subscribe(
            [this](const std::pair<Game::Map::MapItem*, bool>& touch) { LookToItem(touch.first, touch.second); }));
        disposables.Add(controller->OnCancelSelection().Subscribe([this](const Engine::Unit&) { CancelSelection(); }));
        disposables.Add(controller->OnStartLoadMap().Subscribe(
            [this](const std::string& pointKind) { MoveOnyraCarToPoint(pointKind); }));
        // Comes after the items and handlers are in place, so that anything it sets off finds them
        // ready.
        controller->Refresh();
    }
    GlobalParams& params = GlobalParams::Singleton();
    params.SetIsPatrol(false);
    params.SetIsArena(false);
    if (const auto& refreshHud = GlobalMapHooks::Singleton().refreshHud) refreshHud();
    // The flag is cleared before it is acted on, so it works once. If the player's level can be
    // entered, Start loads it and returns: no turn to a location, no tutorial, no placing of the
    // car, and the points stay under their old parent. Otherwise the curtain is lifted and the
    // start goes on.
    if (params.NeedCheckMap()) {
        params.SetNeedCheckMap(false);
        const std::string& map = TheUser().MapLevel();
        if (controller && GameControllers::Quests().IsAwailableLocation(map)) {
            controller->LoadLevel(map, false, Game::Map::TypeItem::Location).Forget();
            return;
        }
        if (const auto& hide = GlobalMapHooks::Singleton().hideCurtain)
            hide().Forget();
        else
            Missing("transition curtain", "Hide(withAnim=true)");
    }
    if (rig) {
        disposables.Add(
            rig->OnRotateCamera().Subscribe([this](const Engine::Vector3& angles) { RotateOnyraCar(angles); }));
        disposables.Add(
            rig->OnUserRotateCamera().Subscribe([this](const Engine::Vector3& angles) { CheckScroll(angles); }));
    }
    ShowLocation();
    if (const auto& run = GlobalMapHooks::Singleton().runTutorial)
        run();
    else
        Missing("tutorial", "Run");
    // ShowLocation may have turned the camera with RotateOnyraCar already subscribed, so a car
    // turn can be under way; it is dropped before the car is placed.
    StopCar();
    if (Engine::Transform* car = CarOnyra.Get()) {
        car->SetLocalPosition(carInitPosition);
        // The car begins facing the camera's way, or at 0 without a rig.
        car->SetLocalEulerAngles({0.0f, rig ? rig->LocalAngles().y : 0.0f, 0.0f});
    }
    UIModeHooks::World().TryOpenUserBooster();
    if (const auto& baked = GlobalMapHooks::Singleton().setBakedMap)
        baked(std::string(GlobalConst::GlobalMapScene)).Forget();
    if (const auto& light = GlobalMapHooks::Singleton().setDirectionLight) light(false);
    if (Engine::Transform* parent = points.Get(); parent && IsInScenes<Camera::FloorLayerSingleton>()) {
        // The world position is read before the change of parent and written back after it, so the
        // points stay in place wherever the floor layer lies.
        const Engine::Vector3 at = parent->Position();
        parent->SetParent(&Camera::FloorLayerSingleton::Component().GetTransform());
        parent->SetPosition(at);
    }
}

void GlobalMap::ShowLocation()
{
    GlobalParams& params = GlobalParams::Singleton();
    // Without a quest name the map turns to the player's own level; with one it turns to the named
    // location and selects its point.
    if (params.QuestName().empty()) {
        LookToLocation(TheUser().MapLevel(), false, params.AnimateHide());
    } else {
        if (lastSelectMap) lastSelectMap->SetSelected(Game::Map::TypeSelected::NotSelected);
        if (Game::Map::MapItem* point = LookToLocation(params.LocationName(), false, false)) {
            point->SetSelected(Game::Map::TypeSelected::Selected);
            if (Game::Map::MapLevelsController* controller = Points())
                controller->SelectPoint(point->PointKind(), true);
            lastSelectMap = point;
            if (GlobalMapUI* ui = Ui())
                if (QuestTasksContoller* tasks = ui->QuestTasks()) tasks->SetSelectionQuest(params.QuestName());
        }
    }
    // The request is used up here, even when its location was not found, so the next call goes
    // back to the player's own level.
    params.SetLocationName("");
    params.SetQuestName("");
    params.SetAnimateHide(false);
}

MapItemView* GlobalMap::ViewOf(const std::string& pointKind) const
{
    // Searches the direct children one by one and returns the first match; null if the points
    // object is gone or no view has this kind.
    Engine::Transform* parent = points.Get();
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* view = parent->GetChild(i)->GetGameObject().GetComponent<MapItemView>())
            if (view->Model()->PointKind() == pointKind) return view;
    return nullptr;
}

Game::Map::MapItem* GlobalMap::LookToLocation(const std::string& locationKind, bool withAnim, bool animateHide)
{
    Game::Map::MapLevelsController* controller = Points();
    Game::Map::MapItem* point = controller ? controller->GetItemByLocation(locationKind) : nullptr;
    // A patrol location without a point of its own, for example "patrol_2", falls back to the
    // common "patrol" point.
    if (!point && controller && locationKind.find("patrol") != std::string::npos)
        point = controller->GetItemByPointKind("patrol");
    if (!point) {
        logger().LogWarning("Not found location " + locationKind);
        return nullptr;
    }
    MapItemView* view = ViewOf(point->PointKind());
    MapItemLabel* label = view ? view->Label() : nullptr;
    if (label) label->SetActiveLocation(locationKind);
    // A point with no active maps is made visible all the same, and its label is told that it
    // needs hiding.
    if (animateHide && point->ActiveMaps().empty()) {
        point->SetVisible(true);
        if (label) label->SetNeedHide(true);
    }
    return LookToItem(point, withAnim);
}

Game::Map::MapItem* GlobalMap::LookToItem(Game::Map::MapItem* pointItem, bool withAnim)
{
    if (!pointItem) return nullptr;
    Camera::CameraController* rig = Rig();
    const Engine::Camera* eye = Engine::Camera::Main();
    MapItemView* view = ViewOf(pointItem->PointKind());
    // The point is returned even when the camera cannot be turned, so callers can still select it.
    // Null comes back only for a null item.
    if (!rig || !eye || !view) return pointItem;
    const float target = Yaw(eye->GetTransform().Position(), view->GetTransform().Position());
    if (withAnim) {
        // The turn is relative, so it is measured from the rig's present yaw and taken the short
        // way round. The branch without animation sets the yaw outright and zeroes the other two
        // angles.
        const float difference = CameraTurn(target, rig->LocalAngles().y);
        if (difference != 0.0f) rig->RotateCamera(difference, CameraTurnSpeed, true);
    } else {
        rig->SetLocalAngles({0.0f, target, 0.0f});
    }
    return pointItem;
}

void GlobalMap::ReturnToMap()
{
    // The load is not awaited; without a controller the call does nothing.
    if (Game::Map::MapLevelsController* controller = Points())
        controller->LoadLevel(TheUser().MapLevel(), true, Game::Map::TypeItem::Location).Forget();
}

void GlobalMap::Select(Game::Map::MapItem* point)
{
    // Selecting the same point again changes nothing. For a different one the old mark comes off
    // before the pointer is overwritten, as it is the only link here to the old point. The point
    // must not be null.
    if (lastSelectMap == point) return;
    if (lastSelectMap) lastSelectMap->SetSelected(Game::Map::TypeSelected::NotSelected);
    lastSelectMap = point;
    point->SetSelected(Game::Map::TypeSelected::Selected);
    if (Game::Map::MapLevelsController* controller = Points()) controller->SelectPoint(point->PointKind(), true);
}

void GlobalMap::OnQuestTap(const PQuest& quest)
{
    const std::string location = QuestLocation(GameControllers::Quests(), quest);
    Game::Map::MapItem* point = LookToLocation(location, true, false);
    if (!point) {
        logger().LogWarning("Not found location '" + location + "' for quest '" + quest.kind() + "'");
        return;
    }
    // Compared by kind, so a quest that leads to the point already selected only turns the camera.
    if (!lastSelectMap || lastSelectMap->PointKind() != point->PointKind()) {
        lastSelectMap = nullptr;
        Select(point);
    }
}

void GlobalMap::CheckScroll(Engine::Vector3)
{
    if (GlobalMapUI* ui = Ui())
        if (QuestTasksContoller* tasks = ui->QuestTasks()) tasks->Hide(false);
    // lastSelectMap is not touched here; it is reset by CancelSelection, which Start subscribes to
    // the controller's cancel event.
    if (Game::Map::MapLevelsController* controller = Points()) controller->CancelSelection();
}

void GlobalMap::StopCar()
{
    // Turn and move are separate tweens and can run together, so both are dropped.
    carDisposible.reset();
    carMoveDisposible.reset();
}

void GlobalMap::RotateOnyraCar(Engine::Vector3 angles)
{
    Engine::Transform* car = CarOnyra.Get();
    if (!car) return;
    // At a limit of 45, a car at 100 ignores a camera at 130 but turns for one at 150. Returning
    // before the reset leaves a turn already under way untouched.
    const auto turn = CarTurn(car->LocalEulerAngles().y, angles.y, diffAngleMax);
    if (!turn) return;
    carDisposible.reset();
    // The tween outlasts this call, so it holds a Ref and looks the car up at each step, doing
    // nothing once the car is gone.
    Engine::Ref<Engine::Transform> target(car);
    carDisposible =
        GroupTween::Start(GlobalTickableGroupIds::UI, turn->first, turn->second, speedRotate, [target](float yaw) {
            if (Engine::Transform* alive = target.Get()) alive->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        });
}

void GlobalMap::MoveOnyraCarToPoint(const std::string& pointKind)
{
    // Comes before the checks: an empty or unknown kind still stops the car, and an old move
    // cannot pull against the new one.
    StopCar();
    MapItemView* view = pointKind.empty() ? nullptr : ViewOf(pointKind);
    Engine::Transform* car = CarOnyra.Get();
    if (!view || !car) return;
    // Each trip starts from the same place. This has to come before the heading and the distance,
    // as both are taken from the car's position.
    car->SetLocalPosition(carInitPosition);
    const Engine::Vector3 local = view->GetTransform().LocalPosition();
    car->SetLocalEulerAngles({0.0f, Yaw(car->LocalPosition(), local), 0.0f});
    const Engine::Vector3 from = car->Position();
    const Engine::Vector3 to = view->GetTransform().Position();
    const float distance = Engine::Vector3::Distance(from, to);
    Engine::Ref<Engine::Transform> target(car);
    carMoveDisposible = GroupTween::Start(GlobalTickableGroupIds::UI, 0.0f, distance, speedMove,
                                          [target, from, to, distance](float travelled) {
                                              Engine::Transform* alive = target.Get();
                                              if (!alive) return;
                                              // The tween counts distance travelled, not a
                                              // fraction: 2 of 8 gives t 0.25, a quarter of the
                                              // way. A distance of 0 gives 1, which avoids
                                              // dividing by zero and puts the car on the point.
                                              const float t = distance > 0.0f ? travelled / distance : 1.0f;
                                              alive->SetPosition(from + (to - from) * t);
                                          });
}

void GlobalMap::Hide(bool)
{
    // Subscriptions go first, so the camera changes below no longer reach the car or the quest
    // list. OnDestroy calls Hide again even if it has already run, so every step has to bear
    // repeating.
    disposables.Clear();
    StopCar();
    Engine::RenderSettings::SetSkybox(oldSkybox);
    // The sky is restored and the car stopped even without a main camera; the steps after this
    // need one.
    if (!Engine::Camera::Main()) return;
    Camera::CameraController* rig = Rig();
    if (rig && rig->StateDataBank())
        rig->StatesController().PopAndApplyNotDefaultStates(this, 0.0f, Engine::Ease::Linear);
    if (IsInScenes<Camera::FloorLayerSingleton>())
        Camera::FloorLayerSingleton::Component().GetGameObject().SetActive(true);
    if (Camera::TapSurface* cancel = GlobalMapUI::CancelSelectionLabel()) cancel->GetGameObject().SetActive(false);
}

void GlobalMap::OnDestroy()
{
    // Runs whether or not Start did, and before the points are destroyed, so the controller lets
    // go of the items while their views still exist.
    if (Game::Map::MapLevelsController* controller = Points()) controller->ClearItems();
    // The points went under the floor layer at the start: they go with the map.
    if (Engine::Transform* parent = points.Get(); parent && !parent->IsChildOf(GetTransform()))
        Engine::Object::Destroy(&parent->GetGameObject());
    // Without Start, oldSkybox is still empty and Hide would wipe the current sky.
    if (started) Hide(false);
}

Engine::Component* GlobalMap::CopyTo(Engine::GameObject& target) const
{
    // Only the settings are copied. Subscriptions, selection, tweens and the started flag begin
    // afresh, and the car and points refer to the source's objects until RemapReferences runs.
    auto* copy = target.AddComponent<GlobalMap>();
    copy->GlobalMapSkybox = GlobalMapSkybox;
    copy->FogState = FogState;
    copy->fogStateName = fogStateName;
    copy->CarOnyra = CarOnyra;
    copy->diffAngleMax = diffAngleMax;
    copy->speedRotate = speedRotate;
    copy->carInitPosition = carInitPosition;
    copy->speedMove = speedMove;
    copy->points = points;
    return copy;
}

void GlobalMap::RemapReferences(const Engine::CloneMap& map)
{
    // Only references to scene objects are remapped; the skybox and fog state stay shared with the
    // source.
    CarOnyra = map.Remap(CarOnyra);
    points = map.Remap(points);
}

} // namespace Game::Rooms::GlobalMap
