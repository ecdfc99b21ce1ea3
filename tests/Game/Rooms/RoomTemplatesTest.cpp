/*
 * Loads the shipped room templates of the first location and checks that the references room code
 * relies on are really wired up in them. One test walks all three rooms for doors, walls, floor
 * and blocked hexes, another looks at the cars, and the last drives the preview component that
 * shows a chosen wall or door per side. Only the room types are registered, and the rooms are
 * instantiated directly, without a room view, controllers or a player.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Location/LocationGameView.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Direction;
using Game::Position;
using Game::Rooms::LocationConstructor::Location;

class RoomTemplatesTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Rooms::RoomsTypes::Register(*runtime);
    }

    // Each call loads and instantiates another copy, so two calls for the same room give two
    // separate locations. The returned component belongs to the instantiated object, not to the
    // caller.
    Location& Make(const std::string& room)
    {
        const auto made = Engine::ObjectTemplate::Load("Locations/city1_loc1/" + room);
        EXPECT_NE(made, nullptr) << room;
        return *made->Instantiate().GetComponent<Location>();
    }

    ScopedResourcesRoot shipped{ShippedResources()};
};

TEST_F(RoomTemplatesTest, EveryRoomOfTheFirstLocationHasADoorAndAWallOnEachSide)
{
    for (const char* room : {"city1_loc1_room1", "city1_loc1_room2", "city1_loc1_room3"}) {
        // Adds the room's name to any failure below, which would otherwise look the same for all
        // three rooms.
        SCOPED_TRACE(room);
        Location& location = Make(room);
        const auto& doors = location.Doors();
        const auto& walls = location.Walls();
        for (std::size_t i = 0; i < 4; ++i) {
            ASSERT_NE(doors[i].second, nullptr);
            ASSERT_NE(walls[i].second, nullptr);
            Game::Rooms::DoorController* controller = doors[i].second->DoorController();
            ASSERT_NE(controller, nullptr);
            // The direction stored on the controller must agree with the side the location files
            // the door under, or a touch would report the wrong side.
            EXPECT_EQ(controller->DoorDirection(), doors[i].first);
            EXPECT_NE(controller->Collider(), nullptr);
            // Only the call itself is checked here; whether an arrow comes back is left open.
            EXPECT_NO_THROW(controller->Arrow());
        }
        ASSERT_NE(location.Floor(), nullptr);
        EXPECT_EQ(location.Floor()->GetGameObject().Layer(), 9);
        EXPECT_NE(location.Floor()->GetGameObject().GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_FALSE(location.BlockedHexes().empty());
        EXPECT_EQ(location.PlayerPos(), (Position{3, 3}));
    }
}

// The second room has a car too: the first bandit is met there, and the lesson then points at that room's car.
TEST_F(RoomTemplatesTest, TheFirstTwoRoomsHaveACarAndTheLastNone)
{
    Game::Rooms::CarController* car = Make("city1_loc1_room1").GetCarController();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->HotPoint(), (Position{5, 1}));
    // Stops the test before the effect is used, as the lines below dereference it.
    ASSERT_TRUE(car->selectionEffect);
    car->SetSelection(true);
    EXPECT_TRUE(car->selectionEffect->ActiveSelf());
    EXPECT_NE(Make("city1_loc1_room2").GetCarController(), nullptr);
    EXPECT_EQ(Make("city1_loc1_room3").GetCarController(), nullptr);
    // The vectors are compared element by element, so the order of the blocked hexes counts as
    // well as their values.
    EXPECT_EQ(Make("city1_loc1_room1").BlockedHexes(), (std::vector<Position>{{1, 1}, {5, 5}}));
}

TEST_F(RoomTemplatesTest, APreviewShowsTheChosenPartOfEachSide)
{
    auto* view = Engine::GameObject::Create("Preview")->AddComponent<Game::Rooms::Views::LocationGameView>();
    view->locationPrefab = Engine::ObjectTemplate::Load("Locations/city1_loc1/city1_loc1_room2");
    // Only west and north are chosen, and they are set to opposite kinds so that both outcomes are
    // covered; the other two sides are not checked.
    view->West = Game::Rooms::Views::TypeWall::Wall;
    view->North = Game::Rooms::Views::TypeWall::Door;
    view->RefreshPrefab();
    // The second refresh is the point: an instance that was added instead of replaced would leave
    // two children.
    view->RefreshPrefab();
    ASSERT_EQ(view->GetTransform().ChildCount(), 1u) << "the earlier instance is replaced";
    Location* location = view->GetLocation();
    ASSERT_NE(location, nullptr);
    // Both parts of a side are checked, since showing the chosen one is not enough if the other
    // stays visible.
    EXPECT_TRUE(location->westWall->GetGameObject().ActiveSelf());
    EXPECT_FALSE(location->westDoor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(location->northDoor->GetGameObject().ActiveSelf());
    EXPECT_FALSE(location->northWall->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace TestSupport
