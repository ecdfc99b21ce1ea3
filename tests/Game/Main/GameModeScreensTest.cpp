#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Main/GameModeScreens.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/Rooms/GlobalMapFlowFixture.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/RoomScene.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Support/LogCapture.h"

namespace {

using Game::Rooms::GlobalMap::GlobalMap;

// The game's own screens over the shipped content, before any location was shown: no room map yet.
using GameModeScreensTest = TestSupport::GlobalMapFlowTest;

// A start on the global map (the arena lesson's stage, a dungeon left behind): the map comes with its labels, and
// a point chosen on it opens its location on a room map made for it.
TEST_F(GameModeScreensTest, AStartOnTheGlobalMapShowsItsLabelsAndItsPointsLeadIntoTheirLocations)
{
    ASSERT_FALSE(Game::Rooms::IsInScenes<Game::Rooms::Map::MainMapSingleton>());
    // As the start does: the map's first showing does not travel by itself.
    Game::Rooms::GlobalParams::Singleton().SetNeedCheckMap(false);
    Game::GameModeScreens screens;
    auto shown = screens.LoadGlobalMap();
    Until([&shown] { return shown.IsCompleted(); });
    ASSERT_TRUE(shown.IsCompleted());
    shown.GetResult();
    ASSERT_TRUE(GlobalMap::IsLoaded());
    ASSERT_TRUE(Game::Rooms::IsInScenes<Game::Rooms::Map::MainMapSingleton>());
    const auto views =
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Game::Rooms::GlobalMap::MapItemView>();
    ASSERT_FALSE(views.empty());
    for (auto* view : views) {
        if (view->settings.PointKind != "arena") continue;
        EXPECT_NE(view->Label(), nullptr);
    }

    Game::Map::MapItem& city = *controller->GetItemByPointKind("city1_loc1");
    // One travel: a tap selects the point, the next tap on the selected point enters it.
    if (city.IsSelected() != Game::Map::TypeSelected::Selected) city.SelectCurrentPoint(true);
    Frame();
    city.SelectCurrentPoint(true);
    Game::Rooms::Map::MainMap& map = Game::Rooms::Map::MainMapSingleton::Component();
    Until([&map] { return !GlobalMap::IsLoaded() && map.IsActive() && map.IsInitialized(); });
    EXPECT_TRUE(map.IsActive());
    EXPECT_EQ(map.CurrentMap(), "city1_loc1");
}

// The first room map is made by the start and shown before anything has asked the map's holder for its map (the
// intro plays its cutscene at once): the quest screens still find the room shown, and a cutscene binds its room.
TEST_F(GameModeScreensTest, TheFirstRoomMapIsTheQuestScreensRoomBeforeAnythingAskedForIt)
{
    ASSERT_FALSE(Game::Rooms::IsInScenes<Game::Rooms::Map::MainMapSingleton>());
    EXPECT_EQ(Game::Quests::RoomScene::MainMap(), nullptr);
    EXPECT_FALSE(Game::Rooms::IsInScenes<Game::Rooms::Map::MainMapSingleton>()) << "looking made no holder";
    Game::Rooms::GlobalParams::Singleton().SetNeedCheckMap(false);
    Game::GameModeScreens screens;
    auto shown = screens.LoadMap("city1_loc1", "");
    Until([&shown] { return shown.IsCompleted(); });
    ASSERT_TRUE(shown.IsCompleted());
    shown.GetResult();
    Game::Rooms::Map::MainMap* map = Game::Quests::RoomScene::MainMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsActive());
    ASSERT_NE(map->CurrentView(), nullptr);
    EXPECT_EQ(Game::Quests::RoomScene::CurrentRoomView(), map->CurrentView());
    TestSupport::LogCapture log;
    (void)Game::Quests::CutscenesController::Singleton().GetCharacters();
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "binds no giver and no enemy"));
}

} // namespace
