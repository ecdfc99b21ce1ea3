#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/GlobalMapFlowFixture.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Tutorial/ITutorialLessonHost.h"
#include "Game/Tutorial/Lessons/LessonStagesOnGame.h"

namespace TutorialTest {
namespace {

using Game::Rooms::GlobalMap::GlobalMap;
using namespace Game::Tutorial;

class Host final : public ITutorialLessonHost {
public:
    PStage CurrentStage() override { return PStage_StartArena; }
    void SetStage(PStage) override {}
    void AddCharacter(std::shared_ptr<Game::Presentation::Views::CharacterView>) override {}
    void ClearCharacters() override {}
    CharacterViewList& CharacterViews() override { return views; }

    CharacterViewList views;
};

// The room map's stage in the first location and the game's own scene side of travel, as the lessons that lead
// from a location to a point of the global map find them.
class LessonsGlobalMapTest : public TestSupport::GlobalMapFlowTest {
protected:
    void SetUp() override
    {
        GlobalMapFlowTest::SetUp();
        map = &Game::Rooms::Map::RoomMapStage::Build();
        auto open = map->LoadMap("city1_loc1", "");
        Until([&open] { return open.IsCompleted(); });
    }

    Host host;
    Game::Rooms::Map::MainMap* map = nullptr;
};

// The arena and the patrol lessons point at their point's label: the map they open from a location must be the
// one the player gets, with the labels of its UI, the points handed over and the location closed.
TEST_F(LessonsGlobalMapTest, TheLessonsOpenTheMapWithThePointsLabelsTheyPointAt)
{
    ASSERT_TRUE(map->IsActive());
    const auto arena = MakeArenaStage(host);
    auto load = arena->LoadGlobalMap();
    Until([&load] { return load.IsCompleted(); });
    ASSERT_TRUE(load.IsCompleted());
    load.GetResult();
    EXPECT_TRUE(arena->IsGlobalMapLoaded());
    EXPECT_FALSE(map->IsActive());
    EXPECT_NE(arena->Label("arena"), nullptr);
    EXPECT_NE(MakePatrolStartStage(host)->Label("patrol"), nullptr);
    EXPECT_NE(controller->GetItemByPointKind("arena"), nullptr);
}

} // namespace
} // namespace TutorialTest
