#pragma once

#include <functional>
#include <memory>

#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/RoomQuests.h"
#include "Game/Rooms/RoomSceneFixture.h"

namespace TestSupport {

// The room map's scene with the game's own scene side of travel installed, the server answering every request;
// the global map is taken down at the end when a test left it up.
class GlobalMapFlowTest : public RoomSceneTest {
protected:
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        if (Engine::Camera* plain = Engine::Camera::Main()) Engine::Object::DestroyImmediate(&plain->GetGameObject());
        Game::GameControllers::SetQuests(std::make_shared<RoomQuests>());
        Game::Rooms::RoomsController::WorldFlow flow;
        flow.send = [](std::shared_ptr<Game::IRequest>) {};
        Game::GameControllers::SetRooms(std::make_shared<Game::Rooms::RoomsController>(std::move(flow)));
        controller = Game::Rooms::GlobalMap::GlobalMapSceneSide::Install(
            [](std::shared_ptr<Game::IRequest>) -> Engine::Task<PResponse> { co_return PResponse{}; }, [] {});
    }
    void TearDown() override
    {
        if (Game::Rooms::GlobalMap::GlobalMap::IsLoaded()) {
            auto unload = Game::Rooms::GlobalMap::GlobalMap::UnloadScene();
            Until([&unload] { return unload.IsCompleted(); });
        }
        RoomSceneTest::TearDown();
    }
    void Until(const std::function<bool()>& done, int frames = 400)
    {
        for (int i = 0; i < frames && !done(); ++i) Frame();
    }

    std::shared_ptr<Game::Map::MapLevelsController> controller;
};

} // namespace TestSupport
