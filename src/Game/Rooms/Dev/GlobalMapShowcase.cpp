/*
 * Builds a self-contained global map scene and opens the map in it. The scene builder creates, in
 * order, a player record if none is loaded, the UI event objects, a light, the camera rig and a
 * floor for it to pick, and last the component that drives the rest. That component's start
 * launches a coroutine which picks a language, installs the map and patrol controllers where the
 * concrete ones are absent, awaits the map and then selects the patrol point. The steps
 * communicate through global holders, so the player has to be in place before the coroutine runs.
 */
#include "Game/Rooms/Dev/GlobalMapShowcase.h"

#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/World/Light.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Patrols/PatrolController.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Patrols/PatrolSceneSide.h"

namespace Game::Rooms::Dev {

namespace {

using Engine::GameObject;

void BuildRig()
{
    Camera::CameraRigSettings rig;
    rig.states = std::make_shared<Camera::CameraStateDataBank>(Camera::CameraPose(50, {0, 24.0f, -17.0f}, 55),
                                                               Camera::CameraPose(48, {0, 9.5f, -5.0f}, 48),
                                                               Camera::CameraPose(50, {0, 11.0f, -11.0f}, 45));
    rig.background = *Engine::Color::FromHex("#101C2C");
    // The same layer that BuildFloor puts its object on: if the two differed, the rig's picks
    // would miss the floor.
    rig.pickedLayers = Camera::FloorLayer::LayerMask;
    Camera::BuildCameraRig(rig);
}

// The floor has a collider but no renderer, so it can be hit yet draws nothing. It is a slab 400
// by 400 and only 0.02 thick, which keeps hit points within about a hundredth of the object's own
// height.
void BuildFloor()
{
    GameObject* object = GameObject::Create("Floor");
    object->SetLayer(Camera::FloorLayer::Layer);
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    collider->SetSize({400.0f, 0.02f, 400.0f});
    object->AddComponent<Camera::FloorLayer>();
    object->AddComponent<Camera::FloorLayerSingleton>();
}

} // namespace

void GlobalMapShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &GlobalMapShowcase::Build);
}

void GlobalMapShowcase::Build(Engine::Scene&)
{
    // A player who is already loaded is left untouched, so the level, location and patrol below
    // apply only when the scene starts without one.
    if (!UserHolder::User()) {
        PUser record;
        record.mutable_userbase()->set_id("showcase");
        record.mutable_userbase()->set_level(4);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.set_maplevel("city1_loc1");
        PPatrol& patrol = *record.mutable_currentpatrol();
        patrol.set_kind("bandits_1");
        patrol.set_mapkind("patrol_bandits1");
        // 86400 - 754 = 85646 ahead of the model clock, so the finish time lies in the future
        // whenever the scene is built.
        patrol.set_finihedtime(ModelTime::Singleton().Now().Value() + 86400.0 - 754.0);
        // Its boss still stands: the patrol runs.
        PPatrolRoom& boss = *patrol.add_rooms();
        boss.set_kind("loc1room3");
        boss.set_typeroom(PPatrolRoomType_Boss);
        PPatrolEnemy& enemy = *boss.add_enemies();
        enemy.set_kind("en_bandit_boss");
        enemy.set_level(5);
        enemy.set_health(100);
        UserHolder::ReplaceUser(std::make_shared<User>(record));
    }
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::InputModule>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    BuildRig();
    BuildFloor();
    GameObject::Create("GlobalMapShowcase")->AddComponent<GlobalMapShowcase>();
}

void GlobalMapShowcase::Start()
{
    // Start cannot await, so the task is detached; Open logs a failure to show the map itself,
    // since nobody else would receive it.
    Open().Forget();
}

Engine::Task<void> GlobalMapShowcase::Open()
{
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
    // The cast tells the concrete controller from another implementation of the interface. If the
    // concrete one is already there, its state is kept and nothing is installed twice.
    if (!dynamic_cast<Game::Map::MapLevelsController*>(&GameControllers::MapLevels()))
        GlobalMap::GlobalMapSceneSide::Install();
    if (!dynamic_cast<Patrol::PatrolController*>(&GameControllers::Patrols())) PatrolSceneSide::Install();
    // The map shows itself rather than travelling on to the player's location.
    GlobalParams::Singleton().SetNeedCheckMap(false);
    try {
        // The points are looked up only after this await. The controller is then asked for again
        // and both pointers are tested, so a map without a "patrol" point is shown with nothing
        // selected.
        co_await GlobalMap::GlobalMapSceneSide::ShowGlobalMap({});
        // The patrol point selected, so that its time shows.
        if (auto* points = dynamic_cast<Game::Map::MapLevelsController*>(&GameControllers::MapLevels()))
            if (Game::Map::MapItem* patrol = points->GetItemByPointKind("patrol")) patrol->SelectCurrentPoint(true);
        Engine::Debug::Log("Dev/GlobalMap: the global map is shown");
    } catch (const std::exception& error) {
        Engine::Debug::LogError(fmt::format("Dev/GlobalMap: {0}", error.what()));
    }
}

Engine::Component* GlobalMapShowcase::CopyTo(Engine::GameObject& target) const
{
    // The component has no fields of its own, so a new one is a full copy.
    return target.AddComponent<GlobalMapShowcase>();
}

} // namespace Game::Rooms::Dev
