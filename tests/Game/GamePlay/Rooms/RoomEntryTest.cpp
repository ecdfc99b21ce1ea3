/*
 * Tests what happens when the player enters a room: how the views of it and its neighbours are
 * made, how the camera glides, when the arrival is announced and which views stay on. The fixture
 * feeds the controller a small level and a scripted display that records its calls as strings.
 * Entry events are pushed into the same list, so one comparison covers the order of both. ShowRoom
 * starts an entry and ticks sent by hand carry the camera to its end. The last tests cover a level
 * baked as one object, whose parts become the views.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/GamePlay/Rooms/ScriptedRoomsDisplay.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Engine/Runtime/Runtime.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Direction;

// A tutorial whose patrol checks say when they were started, in the room display's list of calls.
class PatrolChecks final : public Game::ITutorialController {
public:
    // Holds a reference to the display's list, not a copy, so the checks show up in order among
    // the display's calls. The list must outlive this object, which is why the test puts the
    // former tutorial back before it ends.
    explicit PatrolChecks(std::vector<std::string>& calls) : calls(calls) {}
    Engine::Task<void> RunGoToLocationFormQuest() override { co_return; }
    Engine::Task<void> RunShopTutorial() override { co_return; }
    Engine::Task<void> RunUpgradeTutorial() override { co_return; }
    void TryStartTutorial(PTutorialKind) override {}
    bool IsRun() const override { return false; }
    Engine::Task<void> TryRunPatrolSupplyTutorial() override
    {
        calls.push_back("TryRunPatrolSupplyTutorial");
        co_return;
    }
    Engine::Task<void> TryRunPatrolBossTutorial() override
    {
        calls.push_back("TryRunPatrolBossTutorial");
        co_return;
    }

private:
    std::vector<std::string>& calls;
};
using Game::Rooms::JsonLoader;
using Game::Rooms::RoomsController;

// r1 (0, 0) -East- r2 (1, 0) -North- r3 (1, 1) -North- r4 (1, 2).
const char* const fourRooms = R"({"Rooms": [
    {"Kind": "r1", "isStartRoom": true, "Doors": [{"Room": "r2", "Direction": "East"}]},
    {"Kind": "r2", "Doors": [{"Room": "r3", "Direction": "North"}]},
    {"Kind": "r3", "Doors": [{"Room": "r4", "Direction": "North"}]},
    {"Kind": "r4", "Doors": []}], "BakedIsWholly": false})";

class RoomEntryTest : public TestSupport::ModelTest {
protected:
    // The runtime, with its data in a temporary folder, is made before the base set-up. TearDown
    // goes the other way round: the controller first, then the base, and the runtime last.
    void SetUp() override
    {
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        ModelTest::SetUp();
        Game::GameControllers::SetQuests(quests);
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        // inArena and useLightmaps are read through this whenever the controller asks, so a test
        // can change them after the controller is made. Requests to the server are dropped.
        controller = std::make_shared<RoomsController>(
            RoomsController::WorldFlow{[] { return false; }, [](std::shared_ptr<Game::IRequest>) {},
                                       [this] { return inArena; }, [this] { return useLightmaps; }});
        controller->SetDisplay(display);
        controller->Init(*JsonLoader::Read(fourRooms), "city");
        entries = controller->OnEnterInRoom().Subscribe(
            [this](const bool& first) { display->calls.push_back(first ? "OnEnterInRoom:first" : "OnEnterInRoom"); });
    }

    // Time moves just through these calls, so a test can stop in the middle of a glide and look at
    // the camera.
    static void Tick(float seconds)
    {
        Game::TickableManagerSingleton::Component().GetOrCreateGroup(0).SimpleTick(seconds);
    }
    // Enters the room and lets the camera arrive.
    void Enter(const std::string& room, std::optional<Direction> from)
    {
        // No direction means the first room of a visit, where the camera jumps. Through a door it
        // glides for 0.6 seconds, and 40 ticks of 0.05 make 2 seconds, well past the end.
        auto shown = controller->ShowRoom(room, std::nullopt, !from, from);
        for (int i = 0; i < 40; ++i) Tick(0.05f);
        ASSERT_TRUE(shown.IsCompleted() && shown.GetResult());
    }
    // Matching is by prefix: OnEnterInRoom also finds OnEnterInRoom:first, while CreateRoomView
    // does not find CreateWholeRoomView.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& call : display->calls)
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }

    void TearDown() override
    {
        entries.Dispose();
        controller.reset();
        ModelTest::TearDown();
        runtime.reset();
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<TestSupport::ScriptedRoomsDisplay> display = std::make_shared<TestSupport::ScriptedRoomsDisplay>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<RoomsController> controller;
    Engine::Subscription entries;
    bool inArena = false;
    bool useLightmaps = true;
};

// Held views stop ShowRoom halfway, which shows that the giver is in the room by then. Finishing
// the views must not add the giver a second time.
TEST_F(RoomEntryTest, ARoomsGiversAreKnownBeforeItsViewIsBuilt)
{
    user->SetMapLevel("city");
    PQuestGiver jess;
    jess.set_kind("ch_jess");
    jess.set_roomkind("r1");
    // The same name as the user's map level and the one passed to Init, so the giver belongs to
    // the location being entered.
    jess.set_location("city");
    quests->givers = {{"ch_jess", jess}};
    display->holdViews = true;
    auto shown = controller->ShowRoom("r1", std::nullopt, true, std::nullopt);
    const auto& givers = controller->GetRoom("r1")->QuestGivers();
    ASSERT_EQ(givers.size(), 1u) << "the view being built places them";
    EXPECT_EQ(givers[0].kind(), "ch_jess");
    display->FinishView("r1");
    display->FinishView("r2");
    for (int i = 0; i < 40; ++i) Tick(0.05f);
    EXPECT_EQ(controller->GetRoom("r1")->QuestGivers().size(), 1u) << "and only once";
}

// The whole list is compared because the order is the point: both views are made, the camera
// jumps, the entry is announced, and then the views are switched on and the curtain goes. r2 is
// one cell to the east, which is 15 units.
TEST_F(RoomEntryTest, TheFirstRoomJumpsAndIsEnteredBeforeItIsShownAndItsNeighboursViewsAreStarted)
{
    display->calls.clear();
    auto shown = controller->ShowRoom("r1", std::nullopt, true, std::nullopt);
    ASSERT_TRUE(shown.IsCompleted() && shown.GetResult());
    EXPECT_EQ(display->calls,
              (std::vector<std::string>{"CreateRoomView:r1,0,0", "CreateRoomView:r2,15,0", "SetAvatarBoard",
                                        "SetVisibleArrows:r1,true", "SetArrowEnabled:r1,East,true", "ShowView:r1",
                                        "SetCameraGlobalOffset:0,0", "OnEnterInRoom:first", "SetViewActive:r1,true",
                                        "SetViewActive:r2,true", "SetSceneLightmaps:", "SetDirectionLight:true",
                                        "HideCurtain"}));
    EXPECT_EQ(controller->PreviousRoom(), "");
    EXPECT_TRUE(controller->GetRoom("r1")->Visited);
    EXPECT_TRUE(controller->GetRoom("r2")->Showed);
    EXPECT_FALSE(controller->GetRoom("r2")->Visited) << "a view made ahead is not a visit";
    EXPECT_TRUE(controller->IsLoaded());

    inArena = true;
    controller->Init(*JsonLoader::Read(fourRooms), "city");
    // Init begins a new visit, and the display's own views are emptied with it, so nothing from
    // the first half of the test is reused.
    display->views.clear();
    display->calls.clear();
    auto arena = controller->ShowRoom("r1", std::nullopt, true, std::nullopt);
    EXPECT_TRUE(CallsStartingWith("HideCurtain").empty()) << "the arena keeps its curtain";
}

// Going east out of r1 means coming into r2 from its west side. ShowRoom completes while the
// camera is still on its way, so no entry may be announced yet.
TEST_F(RoomEntryTest, ThroughADoorTheCameraGlidesEasingOutAndTheRoomLeftHidesOnArrival)
{
    Enter("r1", std::nullopt);
    display->calls.clear();
    auto shown = controller->ShowRoom("r2", std::nullopt, false, Direction::West);
    ASSERT_TRUE(shown.IsCompleted() && shown.GetResult());
    EXPECT_EQ(controller->PreviousRoom(), "r1");
    EXPECT_TRUE(CallsStartingWith("OnEnterInRoom").empty());
    Tick(0); // the glide starts
    Tick(0.3f);
    // Half the time, three quarters of the way: 1 - (1 - 0.5)^2.
    EXPECT_NEAR(display->camera.x, 15 * 0.75f, 1e-3f);
    EXPECT_EQ(display->camera.z, 0);
    // 0.3 and 0.31 together pass the 0.6 seconds of the glide, so the camera stands at 15, r1 is
    // hidden and the entry is announced once.
    Tick(0.31f);
    EXPECT_NEAR(display->camera.x, 15, 1e-4f);
    EXPECT_EQ(CallsStartingWith("HideView"), std::vector<std::string>{"HideView:r1"});
    EXPECT_EQ(CallsStartingWith("OnEnterInRoom"), std::vector<std::string>{"OnEnterInRoom"});

    display->calls.clear();
    // No tick follows: cancelling counts as an arrival and announces it directly.
    controller->CancelPosition();
    EXPECT_EQ(CallsStartingWith("OnEnterInRoom"), std::vector<std::string>{"OnEnterInRoom"})
        << "back at the room at once";
}

// Three arrivals are made: the first room, a door and CancelPosition. Each must give the supply
// check, the boss check and then the event, so nine entries are expected in that order.
TEST_F(RoomEntryTest, EveryArrivalStartsTheTutorialsPatrolChecksBeforeItIsAnnounced)
{
    const auto previous = Game::GameControllers::SetTutorial(std::make_shared<PatrolChecks>(display->calls));
    Enter("r1", std::nullopt);
    Enter("r2", Direction::West);
    controller->CancelPosition();
    Game::GameControllers::SetTutorial(previous);
    std::vector<std::string> order;
    for (const auto& call : display->calls)
        if (call.starts_with("TryRun") || call.starts_with("OnEnterInRoom")) order.push_back(call);
    const std::vector<std::string> arrival{"TryRunPatrolSupplyTutorial", "TryRunPatrolBossTutorial"};
    std::vector<std::string> expected;
    for (const char* entered : {"OnEnterInRoom:first", "OnEnterInRoom", "OnEnterInRoom"}) {
        expected.insert(expected.end(), arrival.begin(), arrival.end());
        expected.push_back(entered);
    }
    EXPECT_EQ(order, expected);
}

// From r1 at (0, 0) the 3x3 block reaches r2 at (1, 0) and r3 at (1, 1), but not r4 at (1, 2),
// which is switched off.
TEST_F(RoomEntryTest, OnlyThe3x3CellsAroundTheRoomStayOnAndTheirBakedLightmapsFollowTheOrderOfTheViews)
{
    // A room's lightmaps start after those of the visible rooms before it: r1 starts at 0 and has
    // two, so r3 starts at 2. r2 has none and r4 is off, so neither is updated.
    display->baked = {{"r1", 2}, {"r3", 1}, {"r4", 1}};
    Enter("r1", std::nullopt);
    Enter("r2", Direction::West);
    Enter("r3", Direction::South);
    EXPECT_EQ(controller->ViewsInOrder(), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
    display->calls.clear();
    Enter("r2", Direction::North);
    Enter("r1", Direction::East);
    // Emptied once more, so that the list holds just what the direct refresh does and not the
    // calls of the walk back.
    display->calls.clear();
    controller->RefeshVisibleRooms();
    EXPECT_EQ(display->calls,
              (std::vector<std::string>{"UpdateLightmaps:r1,0", "SetViewActive:r1,true", "SetViewActive:r2,true",
                                        "UpdateLightmaps:r3,2", "SetViewActive:r3,true", "SetViewActive:r4,false",
                                        "SetSceneLightmaps:r1;r3;"}));
}

// r2 is begun as a neighbour of r1 and is still held when the player walks into it. The second
// entry waits for that same view, so with r3 as the next neighbour three views are made, not four.
TEST_F(RoomEntryTest, EnteringARoomWhoseViewIsStillBeingMadeAwaitsItInsteadOfMakingASecond)
{
    display->holdViews = true;
    auto first = controller->ShowRoom("r1", std::nullopt, true, std::nullopt);
    // This completes the first entry although r2 is still being made: a neighbour does not hold
    // the player up.
    display->FinishView("r1");
    ASSERT_TRUE(first.IsCompleted() && first.GetResult());
    ASSERT_TRUE(display->making.contains("r2"));
    auto second = controller->ShowRoom("r2", std::nullopt, false, Direction::West);
    EXPECT_FALSE(second.IsCompleted());
    display->FinishView("r2");
    display->FinishView("r3");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.GetResult());
    EXPECT_EQ(display->viewsMade, 3);
    EXPECT_EQ(controller->ViewsInOrder(), (std::vector<std::string>{"r1", "r2", "r3"}));
}

// The failure comes back as a false result, not as an exception. The view of r2 is not begun, and
// the failed room is not kept in the order of views.
TEST_F(RoomEntryTest, ARoomThatCannotBeShownSaysSoAndGivesTheTouchesBack)
{
    display->broken = {"r1"};
    TestSupport::LogCapture log;
    display->calls.clear();
    auto shown = controller->ShowRoom("r1", std::nullopt, true, std::nullopt);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.GetResult());
    EXPECT_EQ(display->calls, (std::vector<std::string>{"CreateRoomView:r1,0,0", "ReleaseTouches"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Room r1 cannot be shown"));
    EXPECT_TRUE(controller->ViewsInOrder().empty());
}

// CleanMap comes while the camera is between two rooms. A tick of a whole second would finish the
// glide, so an empty list shows that the arrival was dropped.
TEST_F(RoomEntryTest, AGlideThatOutlivesTheVisitEntersNothing)
{
    Enter("r1", std::nullopt);
    auto shown = controller->ShowRoom("r2", std::nullopt, false, Direction::West);
    controller->CleanMap();
    display->calls.clear();
    Tick(1);
    EXPECT_TRUE(display->calls.empty());
}

// Of two monsters with health 0 and 60, one is shown in r2 and one joins its enemy team.
TEST_F(RoomEntryTest, OnlyEnemiesWithHealthAreShownAndPlacedInTheRoom)
{
    const TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    ASSERT_TRUE(Game::BattleLogic::BattleSettings::InitFromResources());
    Enter("r1", std::nullopt);
    // One-hex monsters: the room board takes them wherever the enemies stand.
    PCharacterData data = Game::GameDictionaryHolder::GameDictionary()->GetMonsterInfo("en_wolf", 1);
    // data is a copy of the dictionary's entry, so clearing its hexes here does not change the
    // design data.
    data.clear_boardhexes();
    const auto monster = [&](int health) {
        return Game::Monster::Create(
            data, std::nullopt, std::nullopt,
            Game::ProtoEntitiesExtensions::PRegenerableValue(health, Now(), PRegenerableValueMode_Default));
    };
    RoomsController::Enemies enemies{{monster(0), monster(60)}};
    display->calls.clear();
    auto shown = controller->ShowEnemies(enemies, "r2", true);
    EXPECT_EQ(CallsStartingWith("ShowCharacter"), std::vector<std::string>{"ShowCharacter:r2,true,true"});
    EXPECT_EQ(controller->GetRoom("r2")->EnemyTeamAsCharacters().size(), 1u);
}

} // namespace

namespace {

// r1 (0, 0) -East- r2 (1, 0) -North- r3 (1, 1), and r4 that no door reaches; the level baked as one object.
const char* const wholeRooms = R"({"Rooms": [
    {"Kind": "r1", "isStartRoom": true, "Doors": [{"Room": "r2", "Direction": "East"}]},
    {"Kind": "r2", "Doors": [{"Room": "r3", "Direction": "North"}]},
    {"Kind": "r3", "Doors": []},
    {"Kind": "r4", "Doors": []}], "BakedIsWholly": true})";

// The parts come in another order than the rooms of the level. View numbers and ViewsInOrder
// follow the parts, so r2 is 0 and r1 is 1, while positions still follow the doors. r4 gets its
// view although no door leads there.
TEST_F(RoomEntryTest, ALocationBakedAsOneObjectMakesEveryViewFromItsPartsOnceLaidOutByTheDoors)
{
    controller->Init(*JsonLoader::Read(wholeRooms), "city");
    display->whole = std::vector<std::string>{"r2", "r1", "r4", "r3"};
    display->wholeLightmaps = 2;
    display->calls.clear();
    Enter("r1", std::nullopt);
    EXPECT_TRUE(controller->IsLoadedAsOneObject());
    EXPECT_EQ(CallsStartingWith("CreateWholeRoomView"),
              (std::vector<std::string>{"CreateWholeRoomView:r2,0", "CreateWholeRoomView:r1,1",
                                        "CreateWholeRoomView:r4,2", "CreateWholeRoomView:r3,3"}));
    EXPECT_EQ(CallsStartingWith("LoadWhole"),
              (std::vector<std::string>{"LoadWholeLocation:city", "LoadWholeLightmaps:city"}));
    EXPECT_TRUE(CallsStartingWith("CreateRoomView").empty()) << "no room is made on its own";
    EXPECT_TRUE(CallsStartingWith("SetViewActive").empty()) << "all of it stays on";
    EXPECT_EQ(controller->Layout().GetPositionForRoom("r2"), (Game::Position{1, 0}));
    EXPECT_EQ(controller->Layout().GetPositionForRoom("r3"), (Game::Position{1, 1}));
    EXPECT_EQ(controller->ViewsInOrder(), (std::vector<std::string>{"r2", "r1", "r4", "r3"}));
    // Four parts with two subscriptions each make 8.
    EXPECT_EQ(display->Subscribed(), 8u) << "the touches and the givers of every part reach the controller";

    display->calls.clear();
    Enter("r2", Direction::East);
    EXPECT_TRUE(CallsStartingWith("LoadWhole").empty()) << "made once a visit";
    EXPECT_TRUE(CallsStartingWith("CreateWholeRoomView").empty());
    EXPECT_EQ(CallsStartingWith("SetDirectionLight"), (std::vector<std::string>{"SetDirectionLight:true"}))
        << "the stand-in's parts are not baked";
}

// tried says that the whole location was looked up, asOneObject that it was found and used. They
// differ in the last case, where the lookup misses and the rooms are made one by one instead.
TEST_F(RoomEntryTest, TheWholeObjectIsTriedOnlyWithTheLightmapsOnForALevelBakedAsOneAndFoundInTheCatalogue)
{
    struct Case {
        const char* name;
        bool useLightmaps;
        const char* level;
        bool found;
        bool tried;
        bool asOneObject;
    };
    const std::vector<Case> cases{
        {"lightmaps on, baked as one, found", true, wholeRooms, true, true, true},
        {"lightmaps off", false, wholeRooms, true, false, false},
        {"baked room by room", true, fourRooms, true, false, false},
        {"not in the catalogue", true, wholeRooms, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useLightmaps = c.useLightmaps;
        controller->Init(*JsonLoader::Read(c.level), "city");
        // The same controller and display serve all four cases, so views left from the case before
        // are removed to make this one start afresh.
        display->views.clear();
        // An empty optional plays the location that the catalogue does not have.
        display->whole = c.found ? std::optional(std::vector<std::string>{"r1", "r2", "r3", "r4"}) : std::nullopt;
        display->calls.clear();
        Enter("r1", std::nullopt);
        EXPECT_EQ(CallsStartingWith("LoadWholeLocation").size(), c.tried ? 1u : 0u);
        EXPECT_EQ(controller->IsLoadedAsOneObject(), c.asOneObject);
        EXPECT_EQ(CallsStartingWith("CreateRoomView").empty(), c.asOneObject)
            << "otherwise the room and its neighbours are made one by one";
        display->calls.clear();
        Enter("r2", Direction::East);
        EXPECT_TRUE(CallsStartingWith("LoadWholeLocation").empty()) << "a miss is not looked up again";
    }
}

// hall stands third, after two good names, and still no view is made for those two. The entry
// answers false, drops the loaded object and releases the touches, once each.
TEST_F(RoomEntryTest, AWholeObjectWithAPartNamedAfterNoRoomFailsTheEntryAndLeavesNothingOfIt)
{
    controller->Init(*JsonLoader::Read(wholeRooms), "city");
    display->whole = std::vector<std::string>{"r1", "r2", "hall", "r3", "r4"};
    display->calls.clear();
    TestSupport::LogCapture log;
    auto shown = controller->ShowRoom("r1", std::nullopt, true, std::nullopt);
    for (int i = 0; i < 10; ++i) Tick(0.05f);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.GetResult());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "hall"));
    EXPECT_TRUE(CallsStartingWith("CreateWholeRoomView").empty()) << "checked before any part becomes a view";
    EXPECT_EQ(CallsStartingWith("DropWholeLocation").size(), 1u);
    EXPECT_EQ(CallsStartingWith("ReleaseTouches").size(), 1u);
    EXPECT_FALSE(controller->IsLoadedAsOneObject());
    EXPECT_TRUE(controller->ViewsInOrder().empty());
}

} // namespace
