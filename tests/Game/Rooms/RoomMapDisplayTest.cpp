/*
 * Checks how the room map display builds room views under a parent object, answers questions about
 * them and clears them away when a visit ends. One fixture makes views room by room, calling the
 * display directly; the other loads a location baked as a single object through the rooms
 * controller. Loading runs as tasks that advance with frames, so a test runs frames until a task
 * completes, and runs one more after a removal before it counts what is left. Lightmaps are shared
 * engine state, which the end of a visit must empty too.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Rooms/Input/FloorPressRelay.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Map/RoomMapDisplay.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Rooms/RoomQuests.h"
#include "Game/Rooms/RoomSceneFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Direction;
using Game::Rooms::Map::RoomMapDisplay;

class RoomMapDisplayTest : public TestSupport::RuntimeTest {};

TEST_F(RoomMapDisplayTest, TheEndOfAVisitLeavesOnlyTheAvatarUnderTheRoomsAndNoLightmaps)
{
    Engine::GameObject* rooms = Engine::GameObject::Create("RoomsBg");
    // The avatar is placed between two rooms, so clearing has to step over it and still remove the
    // room behind it.
    for (const char* name : {"loc1room1", RoomMapDisplay::AvatarObjectName, "loc1room2"})
        Engine::GameObject::Create(name, rooms->GetTransform());
    // Two blank sets are enough here: the check is only that the end of the visit leaves the
    // shared list empty.
    Engine::LightmapSettings::SetLightmaps({Engine::LightmapData{}, Engine::LightmapData{}});
    RoomMapDisplay display(rooms->GetTransform(), {});
    display.EndVisit();
    Frame();
    std::vector<std::string> left;
    for (std::size_t i = 0; i < rooms->GetTransform().ChildCount(); ++i)
        left.emplace_back(rooms->GetTransform().GetChild(i)->GetGameObject().Name());
    EXPECT_EQ(left, std::vector<std::string>{RoomMapDisplay::AvatarObjectName});
    EXPECT_TRUE(Engine::LightmapSettings::Lightmaps().empty());
    EXPECT_TRUE(display.OnMinimapTouch().IsEmpty()) << "no HUD, no minimap button";
}

// The first location's rooms on the scene, with the rooms controller that answers what lies behind their doors.
class RoomMapViewsTest : public TestSupport::RoomSceneTest {
protected:
    // The controller gets the level but not the display, so no view appears by itself and each
    // test creates the ones it needs. The quests are installed before the controller is made and
    // initialised.
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        Game::GameControllers::SetQuests(std::make_shared<TestSupport::RoomQuests>());
        controller = std::make_shared<Game::Rooms::RoomsController>();
        Game::GameControllers::SetRooms(controller);
        controller->Init(*Game::Rooms::JsonLoader::GetLevel("city1_loc1"), "city1_loc1");
        parent = Engine::GameObject::Create("RoomsBg");
        display = std::make_unique<RoomMapDisplay>(parent->GetTransform(), RoomMapDisplay::Scene{});
    }
    // The display was built on a transform of the scene, so it goes before the base fixture takes
    // the scene down.
    void TearDown() override
    {
        display.reset();
        RoomSceneTest::TearDown();
    }
    // Runs frames until the task completes, at most 100, so a stuck load fails the test instead of
    // hanging it. The result is read only from a completed task; otherwise the answer is false.
    bool Run(Engine::Task<bool> task)
    {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() && task.GetResult();
    }

    std::shared_ptr<Game::Rooms::RoomsController> controller;
    Engine::GameObject* parent = nullptr;
    std::unique_ptr<RoomMapDisplay> display;
};

TEST_F(RoomMapViewsTest, AViewIsMadeAtItsCellUnderTheRoomsAndGivesItsDoorsPointAtFloorHeight)
{
    // The second room stands 15 units along x. With an offset other than zero the checks below can
    // tell the room's own coordinates from the parent's.
    ASSERT_TRUE(Run(display->CreateRoomView(controller->GetRoom("loc1room2"), {15, 0, 0})));
    ASSERT_TRUE(display->HasView("loc1room2"));
    ASSERT_EQ(parent->GetTransform().ChildCount(), 1u);
    Engine::Transform& made = *parent->GetTransform().GetChild(0);
    EXPECT_EQ(made.GetGameObject().Name(), "loc1room2");
    EXPECT_EQ(made.LocalPosition(), (Engine::Vector3{15, 0, 0}));
    // The last argument chooses the space: true gives the point within the room, false within the
    // parent. The two must differ in x by the room's offset of 15.
    const auto local = display->DoorPoint("loc1room2", Direction::West, true);
    const auto inParent = display->DoorPoint("loc1room2", Direction::West, false);
    ASSERT_TRUE(local && inParent);
    EXPECT_NEAR(inParent->x - local->x, 15, 1e-4f);
    EXPECT_FALSE(display->DoorPoint("loc1room2", Direction::North, true)) << "no room behind the north side";
    // The point (1, 0, 2) in a room placed at (15, 0, 0) comes out as (16, 0, 2) under the parent.
    EXPECT_EQ(display->PointInRoom("loc1room2", {1, 0, 2}), (Engine::Vector3{16, 0, 2}));

    display->BeginVisit();
    Frame();
    EXPECT_FALSE(display->HasView("loc1room2"));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u) << "a new visit starts without the views of the last";
}

TEST_F(RoomMapViewsTest, ARoomWhoseTemplateIsMissingLeavesNoViewBehind)
{
    auto room = controller->GetRoom("loc1room3");
    // Only the template's name is changed. The room itself stays a valid one of the location, so
    // the failure can come from nothing but the load.
    room->SetLocationPrefab("no_such_room");
    TestSupport::LogCapture log;
    // A failed load completes the task with false and does not throw. The checks after the frame
    // make sure that no half-made object stays under the parent.
    EXPECT_FALSE(Run(display->CreateRoomView(room, {30, 0, 0})));
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no_such_room"));
    EXPECT_FALSE(display->HasView("loc1room3"));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
}

TEST_F(RoomMapViewsTest, PressesOnARoomsOwnFloorGoOnToTheRoomMapsFloor)
{
    // The room's floor lies on the floor layer above the room map's floor: the pointer lands on it first.
    Engine::GameObject* stage = Engine::GameObject::Create("Floor");
    auto* floor = stage->AddComponent<Game::Camera::TapSurface>();
    // The room's relays are expected to deliver to this surface, so it is registered before the
    // room is created and any press is sent.
    Game::Rooms::FloorTouchController::Singleton().Init(*floor);
    // The floor's controller stays out of it: what reaches the surface is the question here.
    Game::Rooms::FloorTouchController::Singleton().SetBlocked(true);
    std::vector<std::string> reached;
    auto down = floor->PointerDown().Subscribe([&reached](const auto&) { reached.emplace_back("down"); });
    auto up = floor->PointerUp().Subscribe([&reached](const auto&) { reached.emplace_back("up"); });
    auto drag = floor->Drag().Subscribe([&reached](const auto&) { reached.emplace_back("drag"); });
    ASSERT_TRUE(Run(display->CreateRoomView(controller->GetRoom("loc1room1"), {})));
    std::vector<Game::Rooms::FloorPressRelay*> relays;
    for (auto* collider : parent->GetComponentsInChildren<Engine::BoxCollider>(true)) {
        auto* relay = collider->GetGameObject().GetComponent<Game::Rooms::FloorPressRelay>();
        // The comparison works both ways: a collider on the floor layer must have a relay, and a
        // collider on another layer must not have one.
        EXPECT_EQ(relay != nullptr, collider->GetGameObject().Layer() == Game::Camera::FloorLayer::Layer)
            << collider->GetGameObject().Name() << ": only the floor passes presses on";
        if (relay) relays.push_back(relay);
    }
    ASSERT_FALSE(relays.empty()) << "the room's template has a floor on the floor layer";
    // The same event data goes straight to the relay, with no pointer cast into the scene, and the
    // surface must report the three steps in the order they were sent.
    Engine::PointerEventData data({100, 200});
    relays.front()->OnPointerDown(data);
    relays.front()->OnDrag(data);
    relays.front()->OnPointerUp(data);
    EXPECT_EQ(reached, (std::vector<std::string>{"down", "drag", "up"}));
}

} // namespace

namespace {

// A location baked as one object, from a fixture catalogue: "tiny", whose two parts are the first location's
// first two rooms side by side, each floor baked into its own of two lightmap sets.
class WholeLocationTest : public TestSupport::RoomSceneTest {
protected:
    // The resources root is switched before the base fixture starts, so that whatever the base
    // loads already comes from the fixture's catalogue.
    void SetUp() override
    {
        fixture.emplace(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "baked-location");
        RoomSceneTest::SetUp();
        // The user's map level, the name given to `Init` and the folder of the baked assets all
        // have to be "tiny".
        Game::UserHolder::User()->SetMapLevel("tiny");
        Game::GameControllers::SetQuests(std::make_shared<TestSupport::RoomQuests>());
        parent = Engine::GameObject::Create("RoomsBg");
        display = std::make_shared<RoomMapDisplay>(parent->GetTransform(), RoomMapDisplay::Scene{});
        controller = std::make_shared<Game::Rooms::RoomsController>(Game::Rooms::RoomsController::WorldFlow{
            [] { return false; }, [](std::shared_ptr<Game::IRequest>) {}, [] { return false; }, [] { return true; }});
        // The controller gets its display before the level is initialised. `BakedIsWholly` in that
        // level is what makes it load the location as one object.
        controller->SetDisplay(display);
        controller->Init(*Game::Rooms::JsonLoader::Read(R"({"Rooms": [
            {"Kind": "loc1room1", "isStartRoom": true, "Doors": [{"Room": "loc1room2", "Direction": "East"}]},
            {"Kind": "loc1room2", "Doors": []}], "BakedIsWholly": true})"),
                         "tiny");
    }
    // The controller was given the display, so it is let go first and the display after it, both
    // while the scene still exists.
    void TearDown() override
    {
        controller.reset();
        display.reset();
        RoomSceneTest::TearDown();
    }

    // Optional, because the root may be switched only within `SetUp`. It is not reset in
    // `TearDown`, so it lasts until the scene is gone.
    std::optional<TestSupport::ScopedResourcesRoot> fixture;
    Engine::GameObject* parent = nullptr;
    std::shared_ptr<RoomMapDisplay> display;
    std::shared_ptr<Game::Rooms::RoomsController> controller;
};

TEST_F(WholeLocationTest, TheWholeObjectGivesEveryRoomItsViewAndOneLightSetAndTheVisitsEndGivesItAllBack)
{
    // Only the first room is asked for. The second one gets its view all the same, because both
    // are parts of the object that this call loads.
    auto shown = controller->ShowRoom("loc1room1", std::nullopt, true, std::nullopt);
    for (int i = 0; i < 100 && !shown.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(shown.GetResult());
    EXPECT_TRUE(controller->IsLoadedAsOneObject());
    Engine::GameObject* whole = display->WholeLocation();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetTransform().Parent(), &parent->GetTransform());
    // The whole object sits at the parent's origin, unlike a single room, which is placed at its
    // own cell.
    EXPECT_EQ(whole->GetTransform().LocalPosition(), (Engine::Vector3{}));
    for (const char* room : {"loc1room1", "loc1room2"}) {
        SCOPED_TRACE(room);
        Game::Rooms::Views::RoomView* view = display->View(room);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetTransform().Parent(), &whole->GetTransform()) << "the view is the whole's own part";
        EXPECT_TRUE(view->IsBaked());
        EXPECT_FALSE(display->BlockedHexes(room).empty()) << "read from the part";
    }
    // The start room lies at (0, 0) and its door leads east, which puts the second room one cell
    // along x.
    EXPECT_EQ(controller->Layout().GetPositionForRoom("loc1room2"), (Game::Position{1, 0}));
    const auto& lightmaps = Engine::LightmapSettings::Lightmaps();
    ASSERT_EQ(lightmaps.size(), 2u);
    for (const auto& set : lightmaps) EXPECT_TRUE(set.lightmapDir && set.lightmapColor);
    auto floors = display->View("loc1room2")->GetGameObject().GetComponentsInChildren<Engine::Renderer>(true);
    const auto floor = std::find_if(floors.begin(), floors.end(),
                                    [](Engine::Renderer* each) { return each->GetGameObject().Name() == "Floor"; });
    ASSERT_NE(floor, floors.end());
    // The location's sets begin at index 0, and the second room's floor is baked into the second
    // set, hence 1.
    EXPECT_EQ((*floor)->LightmapIndex(), 1) << "the location's renderers point at its sets from the first";

    // Cleaning the map must undo the whole load: the object, the shared lightmaps and the
    // references held on the assets.
    controller->CleanMap();
    Frame();
    EXPECT_EQ(display->WholeLocation(), nullptr);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(Engine::LightmapSettings::Lightmaps().empty());
    // Samples one texture from each lightmap set and the prefab. A count above 0 would mean that
    // something was loaded more often than it was released.
    for (const char* texture : {"Locations/Baked/tiny/Lightmap-0_comp_dir.png",
                                "Locations/Baked/tiny/Lightmap-1_comp_light.exr", "Locations/Baked/tiny/tiny.prefab"})
        EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount(texture), 0) << texture << " is given back";
}

} // namespace
