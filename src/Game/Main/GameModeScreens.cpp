#include "Game/Main/GameModeScreens.h"

#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"

namespace Game {

namespace {

std::shared_ptr<GameModeScreens>& Installed()
{
    static std::shared_ptr<GameModeScreens> screens;
    return screens;
}

Widgets::ChangeScreenUI* Curtain()
{
    if (!Rooms::IsInScenes<Widgets::ChangeScreenUISingleton>()) return nullptr;
    return &Widgets::ChangeScreenUISingleton::Component();
}

} // namespace

std::shared_ptr<GameModeScreens> GameModeScreens::Set(std::shared_ptr<GameModeScreens> screens)
{
    return std::exchange(Installed(), std::move(screens));
}

std::shared_ptr<GameModeScreens> GameModeScreens::Current()
{
    if (!Installed()) Installed() = std::make_shared<GameModeScreens>();
    return Installed();
}

Engine::Task<bool> GameModeScreens::LoadAdditiveScene(std::string name, Engine::CancellationToken token)
{
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    if (scenes.BuildIndexOf(name) < 0) co_return false;
    const Engine::Ref<Engine::Scene> scene =
        co_await scenes.LoadSceneAsync(std::move(name), Engine::LoadSceneMode::Additive);
    token.ThrowIfCancellationRequested();
    // The scenes' unload ends a pending load without a scene before it destroys its objects: a frame later tells
    // a failed load from the caller's own end.
    if (!scene) co_await Engine::NextFrame(token);
    co_return static_cast<bool>(scene);
}

Engine::Task<> GameModeScreens::DisplayCurtain(bool withAnim)
{
    if (Widgets::ChangeScreenUI* curtain = Curtain()) return curtain->Display(withAnim);
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> GameModeScreens::HideCurtain(bool withAnim)
{
    if (Widgets::ChangeScreenUI* curtain = Curtain()) return curtain->Hide(withAnim);
    return Engine::Task<>::CompletedTask();
}

void GameModeScreens::TryLockScreen()
{
    if (Widgets::ChangeScreenUI* curtain = Curtain()) curtain->TryLockScreen();
}

Rooms::Map::MainMap& GameModeScreens::RoomMap()
{
    if (Rooms::IsInScenes<Rooms::Map::MainMapSingleton>()) return Rooms::Map::MainMapSingleton::Component();
    Rooms::Map::MainMap& map = Rooms::Map::RoomMapStage::Build();
    Rooms::Map::RoomMapStage::InstallBattles(map);
    // The tutorial subscribed in the finishing phase, before there was a room map to listen to: it listens to
    // this one.
    if (auto* tutorial = Tutorial::TutorialController::TryGetSinglton()) tutorial->ListenToNewRoomMap();
    return map;
}

Engine::Task<> GameModeScreens::LoadMap(std::string mapKind, std::string roomKind)
{
    Rooms::Map::MainMap* map = &RoomMap();
    const Engine::Ref<Rooms::Map::MainMap> host(map);
    co_await map->LoadMap(std::move(mapKind), std::move(roomKind));
    if (!host) co_return;
    // A pass once the map shows, for a lesson that no event of the load starts (a pass while one runs does nothing).
    GameControllers::Tutorial().Run().Forget();
}

Engine::Task<> GameModeScreens::LoadGlobalMap()
{
    // A start on the global map still needs the room map's stage: every travel from a point (the arena, a
    // location) opens its level there, and the map's UI is the one its own showing brings.
    RoomMap();
    return Rooms::GlobalMap::GlobalMapSceneSide::ShowGlobalMap({});
}

} // namespace Game
