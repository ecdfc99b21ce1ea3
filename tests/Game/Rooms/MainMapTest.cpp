/*
 * Runs a room map through loads, door drags, room changes and unloads on a hand-driven frame loop
 * and checks what the player would notice: the room entered, the avatar's state and whether
 * touches are given back. The fixture puts recorders where the overlay and the server would be, so
 * a test lets frames pass and then reads what was collected, in order. Map operations are tasks
 * that need frames to finish, which is why nothing is checked straight after a call. The
 * parameterised suites reuse the same fixture for choosing the start room and for the length of a
 * held drag.
 */
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/WorldRaycaster.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridMath.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Rooms/QuestScreen/QuestsDialogTravel.h"
#include "Game/Rooms/RoomQuests.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/Rooms/RoomSceneFixture.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace {

using Game::Direction;
using Game::Rooms::FloorTouchController;
using Game::Rooms::GlobalParams;
using Game::Rooms::Map::MainMap;

// The host on its stage over the first location, with an overlay that records what it was told.
class MainMapTest : public TestSupport::RoomSceneTest {
protected:
    // The base scene comes first, then the quests and the rooms controller, and the stage last, so
    // that whatever the stage looks up while it is being built is already in place. The hooks and
    // the subscription are attached before a test loads anything, so the very first block and the
    // very first room are recorded too.
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        Game::GameControllers::SetQuests(quests);
        Game::Rooms::RoomsController::WorldFlow flow;
        // The flag is read on each send, so a test can let the first room through and refuse the
        // next. The throw comes before the recording, so a refused room never appears in `stored`.
        // Requests of other kinds are accepted and ignored.
        flow.send = [this](std::shared_ptr<Game::IRequest> request) {
            if (sendFails) throw std::runtime_error("no connection");
            if (auto room = std::dynamic_pointer_cast<Game::SetCurrentRoomRequest>(request))
                stored.push_back(room->ProtoData().currentroom());
        };
        controller = std::make_shared<Game::Rooms::RoomsController>(std::move(flow));
        Game::GameControllers::SetRooms(controller);
        map = &Game::Rooms::Map::RoomMapStage::Build();
        map->hooks.blockTouches = [this](bool block) { overlay.push_back(block); };
        map->hooks.chestWaiting = [this] { return chest; };
        starts = map->OnStartMoveToRoom().Subscribe([this](const std::string& room) { entered.push_back(room); });
    }
    // The subscription's callback writes into this fixture, so it is cut before the base class
    // takes the scene down.
    void TearDown() override
    {
        starts.Dispose();
        RoomSceneTest::TearDown();
    }
    // Pumps at most 200 frames, so a task that hangs becomes a failed assertion instead of an
    // endless loop. GetResult rethrows what the task threw, so a test that expects a failing task
    // can't go through here. The ASSERT leaves only this helper; the calling test carries on after
    // it.
    void Run(Engine::Task<void> task)
    {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // For work that hands the test no task to wait on, such as the move that follows the end of a
    // drag: it just lets a fixed number of frames pass.
    void Settle(int frames = 120)
    {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Drags far towards the east door and holds the view there for that many seconds before letting go.
    void HoldEast(float seconds)
    {
        // One large drag to the left brings the east side into view; after it only time passes,
        // with no further drag events. At 0.02 seconds a frame, a hold of 0.3 seconds is about 15
        // frames and one of 0.5 about 25.
        map->DragTouch({-1000, 0});
        for (float held = 0; held < seconds; held += 0.02f) Frame(0.02f);
        map->DragEnd();
    }

    // Shared with the game's controllers, so quests added here by a test are the ones the game
    // code sees.
    std::shared_ptr<TestSupport::RoomQuests> quests = std::make_shared<TestSupport::RoomQuests>();
    std::shared_ptr<Game::Rooms::RoomsController> controller;
    // Not owned: it points at the map that the stage builder returned in SetUp.
    MainMap* map = nullptr;
    // True for each block and false for each release, in the order they came, so the last element
    // is the present state of the overlay.
    std::vector<bool> overlay;
    // Filled when a move to a room starts, not when it ends, so a move that is refused outright
    // leaves no entry.
    std::vector<std::string> entered;
    // The rooms sent to the server as the current one.
    std::vector<std::string> stored;
    // Read through the chestWaiting hook at the moment the map asks, so a test may set it after
    // the location is loaded.
    bool chest = false;
    bool sendFails = false;
    Engine::Subscription starts;
};

TEST_F(MainMapTest, OpeningTheLocationEntersItsStartRoomWithTheAvatarAndGivesTheTouchesBack)
{
    Run(map->LoadMap("city1_loc1", ""));
    EXPECT_TRUE(map->IsActive());
    EXPECT_TRUE(map->IsInitialized());
    EXPECT_EQ(map->CurrentRoom(), "loc1room1");
    EXPECT_EQ(entered, std::vector<std::string>{"loc1room1"});
    auto& avatar = Game::Rooms::Map::Player::Singleton();
    ASSERT_TRUE(avatar.View());
    EXPECT_EQ(avatar.View()->Kind(), Game::Rooms::Map::Player::AvatarKindNoEclipse) << "before the intro's end";
    EXPECT_TRUE(avatar.IsVisible());
    EXPECT_FALSE(FloorTouchController::Singleton().Blocked());
    // Calling front or back on an empty vector is undefined, so the test stops here if the overlay
    // was never told anything.
    ASSERT_FALSE(overlay.empty());
    EXPECT_TRUE(overlay.front());
    EXPECT_FALSE(overlay.back());
    EXPECT_EQ(stored, std::vector<std::string>{"loc1room1"}) << "the room is stored once";
}

// The first screen's travel and a tap on the map may both open a location before the first has made the avatar.
TEST_F(MainMapTest, TwoLoadsOfAFreshMapMakeOneAvatarAndBothEndInTheLocation)
{
    // Both loads are asked for before any frame runs, so they are in progress together. The frames
    // that finish the first also advance the second, which may therefore be complete before its
    // own Run; Run then skips its loop but still rethrows a failure.
    auto first = map->LoadMap("city1_loc1", "");
    auto second = map->LoadMap("city1_loc1", "");
    Run(std::move(first));
    Run(std::move(second));
    EXPECT_TRUE(map->IsActive());
    EXPECT_EQ(map->CurrentRoom(), "loc1room1");
    auto& avatar = Game::Rooms::Map::Player::Singleton();
    ASSERT_TRUE(avatar.View());
    EXPECT_TRUE(avatar.IsVisible());
}

// The stage's board is added before its settings are given: it must compute itself again from them, or the room's
// hexes, the avatar and the taps on the floor are placed by a board of the default size without a sub-grid.
TEST_F(MainMapTest, TheBoardIsTheRoomsSoTheAvatarStandsOnItsHexAndCanWalkSmoothly)
{
    Run(map->LoadMap("city1_loc1", ""));
    Game::Camera::HexGrid* board = GlobalParams::HexGrid();
    ASSERT_NE(board, nullptr);
    // A second grid, built here from the room's own settings, gives the expected position. Taking
    // it from the board under test would prove nothing, since a board with the wrong hex size
    // would agree with itself.
    Game::Camera::HexGridMath room(Game::Camera::HexGridSettings(0.86f, Game::Camera::HexGridKind::Flat, 3), 7, 7);
    room.Init();
    EXPECT_NO_THROW(board->SubGridPointToPoint({3.0f, 3.0f})) << "the smooth walk's points";
    auto& avatar = Game::Rooms::Map::Player::Singleton();
    ASSERT_TRUE(avatar.View());
    const Engine::Vector3 expected = room.HexToLocalPoint(avatar.View()->CurrentHex());
    const Engine::Vector3 actual = avatar.View()->LocalPosition();
    // Only x and z are compared, the two axes of the floor; the height is no part of this check.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The eye's presses reach whatever takes touches in a room: the quest objects, the car and the doors on the default
// layer, the givers on theirs, and the floor under the rest.
TEST_F(MainMapTest, TheEyePicksTheTouchablesTheGiversAndTheFloor)
{
    Engine::Camera* eye = Game::Camera::CameraControllerSingleton::Component().CameraMain();
    ASSERT_NE(eye, nullptr);
    const auto* picks = eye->GetComponent<Engine::WorldRaycaster>();
    ASSERT_NE(picks, nullptr);
    // The mask holds one bit per layer, so layer 0 is tested with 1 << 0, which is 1. Layer
    // numbers have to be shifted first: a plain AND with layer 0 would give 0 whatever the mask.
    for (const int layer : {0, Game::Camera::FloorLayer::Layer, Game::Rooms::Views::RoomView::QuestGiverLayer})
        EXPECT_NE(picks->EventMask() & (1 << layer), 0) << "layer " << layer;
}

// An empty `roomKind` means that the caller names no room, and an empty `stored` means that the
// user's record is left untouched.
struct StartCase {
    const char* name;
    std::string roomKind;
    bool isReturn;
    std::string stored;
    bool isDungeon;
    std::string expected;
};

class MainMapStartTest : public MainMapTest, public ::testing::WithParamInterface<StartCase> {};

// The cases fix the order of choice. A dungeon starts in the level's own room even when a room is
// given and another is stored. Otherwise a given room is taken, a stored one counts only on a
// return to the map, and the level's start room is what remains.
TEST_P(MainMapStartTest, TheStartRoomIsTheGivenTheStoredOrTheLevels)
{
    const StartCase& c = GetParam();
    // The stored room and both flags are set before the load, because the start room is chosen
    // during it.
    if (!c.stored.empty()) Game::UserHolder::User()->SetRoom("city1_loc1", c.stored);
    GlobalParams::Singleton().SetIsReturnToMap(c.isReturn);
    GlobalParams::Singleton().SetIsDungeon(c.isDungeon);
    Run(map->LoadMap("city1_loc1", c.roomKind));
    EXPECT_EQ(map->CurrentRoom(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainMapStartTest,
    ::testing::Values(StartCase{"Given", "loc1room2", false, "", false, "loc1room2"},
                      StartCase{"StoredOnReturn", "", true, "loc1room3", false, "loc1room3"},
                      StartCase{"StoredIgnoredWithoutReturn", "", false, "loc1room3", false, "loc1room1"},
                      StartCase{"NothingStored", "", true, "", false, "loc1room1"},
                      StartCase{"DungeonTakesTheLevels", "loc1room2", true, "loc1room3", true, "loc1room1"}),
    TestSupport::NamedCase{});

// The first load shows the avatar, so the second has to hide it actively. That load also sets the
// flag back to true, which is why the third shows the avatar again without the test touching the
// flag.
TEST_F(MainMapTest, AHiddenAvatarStaysHiddenForOneLoadOnly)
{
    Run(map->LoadMap("city1_loc1", ""));
    GlobalParams::Singleton().SetIsShowPlayer(false);
    Run(map->LoadMap("city1_loc1", ""));
    EXPECT_FALSE(Game::Rooms::Map::Player::Singleton().IsVisible());
    EXPECT_TRUE(GlobalParams::Singleton().IsShowPlayer());
    Run(map->LoadMap("city1_loc1", ""));
    EXPECT_TRUE(Game::Rooms::Map::Player::Singleton().IsVisible());
}

// `entered` lists the rooms of the whole test, so it begins with loc1room1 from the load; a second
// name means that the drag went through the door.
struct HoldCase {
    const char* name;
    float seconds;
    bool chest;
    std::vector<std::string> entered;
};

class MainMapHoldTest : public MainMapTest, public ::testing::WithParamInterface<HoldCase> {};

// The cases place the needed hold above 0.3 and at or below 0.5 seconds. A waiting chest wins over
// time: even a full second then snaps back.
TEST_P(MainMapHoldTest, AHeldDragAtTheEastDoorGoesThroughOnlyLongEnoughAndWithoutAChest)
{
    const HoldCase& c = GetParam();
    Run(map->LoadMap("city1_loc1", ""));
    // The entry into the first room has to be over before the drag begins, or the two moves would
    // overlap.
    Settle();
    chest = c.chest;
    HoldEast(c.seconds);
    Settle();
    EXPECT_EQ(entered, c.entered);
    EXPECT_EQ(map->TypeMoveMap(), Game::Rooms::ScrollMap::None) << "a drag ends without an axis";
}

INSTANTIATE_TEST_SUITE_P(Cases, MainMapHoldTest,
                         ::testing::Values(HoldCase{"HalfASecondGoes", 0.5f, false, {"loc1room1", "loc1room2"}},
                                           HoldCase{"ASecondGoes", 1.0f, false, {"loc1room1", "loc1room2"}},
                                           HoldCase{"ThreeTenthsSnapBack", 0.3f, false, {"loc1room1"}},
                                           HoldCase{"AWaitingChestSnapsBack", 1.0f, true, {"loc1room1"}}),
                         TestSupport::NamedCase{});

TEST_F(MainMapTest, GoingThroughTheDoorLeavesThePlayerInTheNextRoomWithTheTouchesBack)
{
    Run(map->LoadMap("city1_loc1", ""));
    Settle();
    // Longer than the half second that is known to go through, so the test doesn't depend on the
    // exact limit.
    HoldEast(0.6f);
    Settle(200);
    EXPECT_EQ(map->CurrentRoom(), "loc1room2");
    EXPECT_FALSE(FloorTouchController::Singleton().Blocked());
    EXPECT_FALSE(overlay.back());
    EXPECT_EQ(stored, (std::vector<std::string>{"loc1room1", "loc1room2"})) << "each room once, as it is entered";
}

TEST_F(MainMapTest, ARoomThatCannotBeStoredStillGivesTheTouchesBackAndSaysSo)
{
    Run(map->LoadMap("city1_loc1", ""));
    Settle();
    // Set after the load, so the first room is stored normally and only the move through the door
    // meets the failure. The current room must still change: it doesn't wait on a successful send.
    sendFails = true;
    TestSupport::LogCapture log;
    HoldEast(0.6f);
    Settle(200);
    EXPECT_EQ(map->CurrentRoom(), "loc1room2");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "loc1room2"));
    EXPECT_FALSE(FloorTouchController::Singleton().Blocked());
    EXPECT_FALSE(overlay.back());
}

// Checking `entered` as well as the current room shows that no move was even started, rather than
// one started and undone.
TEST_F(MainMapTest, ADoorWithNoRoomBehindKeepsThePlayerInTheRoom)
{
    Run(map->LoadMap("city1_loc1", ""));
    Settle();
    map->TryGoToDirection(Direction::North);
    Settle();
    EXPECT_EQ(entered, std::vector<std::string>{"loc1room1"});
    EXPECT_EQ(map->CurrentRoom(), "loc1room1");
}

TEST_F(MainMapTest, AnEntryThatFailsGivesTheFloorAndTheTouchesBackAndSaysSo)
{
    Run(map->LoadMap("city1_loc1", ""));
    Settle();
    // The room stays known to the controller but its prefab name leads nowhere, so the failure
    // comes while the room is being entered and not while it is looked up.
    controller->GetRoom("loc1room3")->SetLocationPrefab("no_such_room");
    TestSupport::LogCapture log;
    // The load has already left a false at the end of the list. Without the clearing, the last
    // check would pass even if this move never released the overlay.
    overlay.clear();
    // Run would rethrow, so this also shows that GoToRoom logs the failure and completes normally
    // instead of passing it to its caller.
    Run(map->GoToRoom("loc1room3", false, Direction::West, true));
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "loc1room3"));
    EXPECT_FALSE(FloorTouchController::Singleton().Blocked());
    ASSERT_FALSE(overlay.empty());
    EXPECT_FALSE(overlay.back()) << "the overlay no longer takes every touch";
}

TEST_F(MainMapTest, ALevelThatCannotBeReadFailsTheLoadAndLeavesTheMapClosed)
{
    auto task = map->LoadMap("no_such_level", "");
    // Waits by hand because Run would rethrow the expected exception before it could be checked.
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_ANY_THROW(task.GetResult());
    EXPECT_FALSE(map->IsActive());
}

TEST_F(MainMapTest, UnloadingClosesTheMapAndDropsTheFloorsSubscriptions)
{
    Run(map->LoadMap("city1_loc1", ""));
    Run(map->UnloadMap());
    EXPECT_FALSE(map->IsActive());
    EXPECT_FALSE(map->GetGameObject().ActiveSelf());
    EXPECT_TRUE(controller->CurrentMap().empty());
    // The tap is raised directly on the floor's event. The avatar outlives the map, so a
    // subscription left behind would set it walking towards {1, 1}.
    FloorTouchController::Singleton().OnHexTap().Raise({1, 1});
    EXPECT_FALSE(Game::Rooms::Map::Player::Singleton().MovingToHex()) << "the floor no longer reaches the avatar";
}

// The quests dialog over the loaded location, its help sending the player through the flags of the world flow,
// and a global map whose loads the test counts.
TEST_F(MainMapTest, AHelpToAnotherLocationTakesThePlayerToTheGlobalMapWithItsTargetAndOneHereStays)
{
    Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    Game::QuestViews::QuestsDialog& dialog = Game::QuestViews::QuestsDialogBuild::Build(canvas.GetTransform());
    Game::Quests::QuestsDialogTravel::Install();
    int loads = 0;
    Game::Map::MapLevelsController::SceneSide scene;
    // Stands in for the global map's scene: it counts the call and finishes at once, so leaving
    // the location waits on no real scene.
    scene.loadGlobalMap = [&loads](std::function<void()>) -> Engine::Task<void> {
        ++loads;
        co_return;
    };
    Game::Map::MapLevelsController::Install(std::move(scene));
    // The order matters below: active[0] is the quest in the loaded location and active[1] the one
    // in city1_loc2.
    for (const char* kind : {"q_here", "q_far"}) {
        PQuestInfo& info = quests->infos[kind];
        info.set_kind(kind);
        info.set_location(std::string(kind) == "q_far" ? "city1_loc2" : "city1_loc1");
        quests->active.push_back(TestSupport::RoomQuests::Quest(kind, PQuestState_Processed));
    }
    Run(map->LoadMap("city1_loc1", ""));
    GlobalParams& params = GlobalParams::Singleton();

    dialog.Display();
    dialog.Help(quests->active[0], {});
    Settle(20);
    EXPECT_EQ(loads, 0) << "the sub-task is done here";
    EXPECT_TRUE(map->IsActive());
    // An empty name shows that no travel target was left behind for the global map to pick up
    // later.
    EXPECT_TRUE(params.LocationName().empty());

    Settle(60);
    dialog.Display();
    dialog.Help(quests->active[1], {});
    Settle(20);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(map->IsActive()) << "the location is left for the global map";
    EXPECT_EQ(params.LocationName(), "city1_loc2");
    EXPECT_EQ(params.QuestName(), "q_far");

    // The map left, a help from the dialog over the global map leaves the room map where it is.
    Settle(60);
    dialog.Display();
    dialog.Help(quests->active[1], {});
    Settle(20);
    EXPECT_EQ(loads, 1);
}

} // namespace
