/*
 * Checks what RoomsController asks of its display and how it reacts to events coming back from it.
 * A scripted display records calls and walks, and lets a test fire touches, finish a walk or
 * signal the minimap by hand. Most tests follow one path: a view is connected, a touch starts a
 * walk, and the effect comes only when the walk ends. Several then end the visit with CleanMap and
 * confirm that late events have no effect.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/GamePlay/Rooms/ScriptedRoomsDisplay.h"
#include "Support/LogCapture.h"

namespace {

using Game::Direction;
using Game::Position;
using Game::Rooms::DoorTouchEvent;
using Game::Rooms::JsonLoader;
using Game::Rooms::RoomsController;

// Doors carry no level or key here, so nothing but the layout matters. After Init r2 has two
// doors: its own North door to r3 and the West door mirrored from r1.
const char* const threeRooms = R"({"Rooms": [
    {"Kind": "r1", "isStartRoom": true, "Doors": [{"Room": "r2", "Direction": "East"}]},
    {"Kind": "r2", "Doors": [{"Room": "r3", "Direction": "North"}]},
    {"Kind": "r3", "Doors": []}]})";

// The position (4, 5) and the hot position (3, 4) differ on purpose in the checks: the avatar
// walks to the second and turns towards the first, so mixing them up would show.
PQuestGiver Giver(const std::string& kind, const std::string& room, const std::string& location = "city")
{
    PQuestGiver giver;
    giver.set_kind(kind);
    giver.set_roomkind(room);
    giver.set_location(location);
    giver.mutable_position()->set_x(4);
    giver.mutable_position()->set_y(5);
    giver.mutable_hotpos()->set_x(3);
    giver.mutable_hotpos()->set_y(4);
    return giver;
}

// The controller over a scripted display: a three-room level r1 -East- r2 -North- r3 in the map "city".
class RoomsDisplayTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetDungeons(dungeons);
        user = MakeUser();
        user->SetMapLevel("city");
        Game::UserHolder::ReplaceUser(user);
        // This controller is never in a patrol and its requests are dropped, which leaves quests
        // and dungeons as the sources that matter.
        controller = std::make_shared<RoomsController>(
            RoomsController::WorldFlow{[] { return false; }, [](std::shared_ptr<Game::IRequest>) {}, {}, {}});
        // The display is attached before Init because Init itself calls BeginVisit on it and hooks
        // up its events.
        controller->SetDisplay(display);
        controller->Init(*JsonLoader::Read(threeRooms), "city");
        controller->SetCurrentRoom("r2");
        // r3 is left without a view, which the door and position tests use as their case of a room
        // that exists but is not on screen.
        display->views = {"r1", "r2"};
    }

    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<TestSupport::ScriptedDungeons> dungeons = std::make_shared<TestSupport::ScriptedDungeons>();
    std::shared_ptr<TestSupport::ScriptedRoomsDisplay> display = std::make_shared<TestSupport::ScriptedRoomsDisplay>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<RoomsController> controller;
};

TEST_F(RoomsDisplayTest, TheArrowsShowOnlyWhenNothingElseIsOnScreenAndPointToRoomsNotVisited)
{
    struct Case {
        const char* name;
        bool dialogs;
        bool cutscene;
        bool conversation;
        bool enemies;
        std::vector<std::string> calls;
    };
    // With a clear screen, r2 gets its arrows shown and then one call for each door: North is
    // enabled because r3 is new, West is disabled because r1 has been visited. Any one of the four
    // obstacles is enough to hide the arrows, and then no call for a single door follows.
    const std::vector<Case> cases{
        {"nothing on screen",
         false,
         false,
         false,
         false,
         {"SetVisibleArrows:r2,true", "SetArrowEnabled:r2,North,true", "SetArrowEnabled:r2,West,false"}},
        {"a dialog", true, false, false, false, {"SetVisibleArrows:r2,false"}},
        {"a cutscene", false, true, false, false, {"SetVisibleArrows:r2,false"}},
        {"a conversation", false, false, true, false, {"SetVisibleArrows:r2,false"}},
        {"enemies", false, false, false, true, {"SetVisibleArrows:r2,false"}},
    };
    // Visits are keyed by map and room together, joined by a comma, so r1 counts as visited only
    // in "city".
    quests->visitedRooms.insert("city,r1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display->dialogs = c.dialogs;
        display->cutscene = c.cutscene;
        display->conversation = c.conversation;
        quests->enemies = [&c](const std::string&) {
            Game::IQuestsController::QuestBattleEnemies enemies;
            // The team stays unset when the case has no enemies, which is how the quests report an
            // empty room.
            if (c.enemies) enemies.EnemyTeam = std::vector<Game::BattleEnemyModel>{{"en_wolf", 1, {}, 0, {}, {}, {}}};
            return enemies;
        };
        display->calls.clear();
        controller->RefreshVisibleArrows();
        EXPECT_EQ(display->calls, c.calls);
    }
}

TEST_F(RoomsDisplayTest, AVisitRefreshesTheArrowsWithTheDialogsAndReturnsByTheMinimapUntilItEnds)
{
    int returns = 0;
    auto returned = controller->OnReturnToGlobalMap().Subscribe([&](const Engine::Unit&) { ++returns; });
    display->calls.clear();
    // No refresh is requested directly; the event that the dialogs have changed must be enough to
    // bring the arrows up to date.
    display->dialogsRefreshed.OnNext({});
    EXPECT_EQ(display->calls.front(), "SetVisibleArrows:r2,true");
    display->minimap.OnNext({});
    EXPECT_EQ(returns, 1);

    // EndVisit is the last thing the display hears. The same two events are then fired again, and
    // neither may refresh an arrow or raise the return count above 1.
    controller->CleanMap();
    EXPECT_EQ(display->calls.back(), "EndVisit");
    display->calls.clear();
    display->dialogsRefreshed.OnNext({});
    display->minimap.OnNext({});
    EXPECT_TRUE(display->calls.empty()) << "nothing of the visit is refreshed after it ended";
    EXPECT_EQ(returns, 1);

    // The HUD is switched off before Init because the minimap is connected when a visit begins.
    // BeginVisit is then the only call, and a minimap event has no listener.
    display->hasHud = false;
    controller->Init(*JsonLoader::Read(threeRooms), "city");
    EXPECT_EQ(display->calls, std::vector<std::string>{"BeginVisit"});
    display->minimap.OnNext({});
    EXPECT_EQ(returns, 1) << "without a HUD no minimap button";
}

TEST_F(RoomsDisplayTest, ADoorPointNeedsTheDoorAndTheViewAndAPointInTheRoomNeedsTheView)
{
    display->doorPoints[{"r2", Direction::West}] = {1, 0.5f, 2};
    // A point is scripted for a side on which r1 has no door. The zero vector expected below shows
    // that the layout decides, not the mere presence of a point in the view.
    display->doorPoints[{"r1", Direction::North}] = {9, 9, 9};
    // With true the point comes back as scripted, (1, 0.5, 2); with false its x moves by 100, to
    // 101.
    EXPECT_EQ(controller->GetPosDoor("r2", Direction::West, true), (Engine::Vector3{1, 0.5f, 2}));
    EXPECT_EQ(controller->GetPosDoor("r2", Direction::West, false), (Engine::Vector3{101, 0.5f, 2}));
    EXPECT_EQ(controller->GetPosDoor("r1", Direction::North, true), Engine::Vector3{}) << "no door on that side";
    // r3 does have a South door, mirrored from r2, so the missing view alone causes the zero
    // vector here.
    EXPECT_EQ(controller->GetPosDoor("r3", Direction::South, true), Engine::Vector3{}) << "no view";
    EXPECT_EQ(controller->GetPosDoor("r9", Direction::South, true), Engine::Vector3{}) << "no room";
    EXPECT_EQ(controller->GetPosInRoom("r1", {1, 2, 3}), (Engine::Vector3{101, 2, 3}));
    // Unlike GetPosDoor, which answers with a zero vector, a position in a room without a view is
    // an error.
    EXPECT_THROW(controller->GetPosInRoom("r3", {}), Game::InvalidOperationException);
}

TEST_F(RoomsDisplayTest, AViewsDoorTouchesRaiseTheControllersUntilTheVisitEnds)
{
    std::vector<std::string> touched;
    auto subscription = controller->OnTouchDoor().Subscribe([&](const DoorTouchEvent& touch) {
        touched.push_back(std::string(Game::DirectionOperations::Name(touch.Direction)) + " " +
                          std::to_string(touch.Position.x));
    });
    // Door touches reach the controller only after the room's view has been connected, so this
    // must come before the touch.
    controller->ConnectRoomView(*controller->GetRoom("r2"));
    display->TouchDoor("r2", Direction::North, {7, 0, 0});
    // The coordinate reads 7.000000 because std::to_string prints floating-point values with six
    // decimals.
    EXPECT_EQ(touched, std::vector<std::string>{"North 7.000000"});
    controller->CleanMap();
    // CleanMap must drop the subscriptions themselves. The touch that follows confirms it from the
    // other side: the listener is still there but hears nothing new.
    EXPECT_EQ(display->Subscribed(), 0u);
    display->TouchDoor("r2", Direction::North, {7, 0, 0});
    EXPECT_EQ(touched.size(), 1u);
}

TEST_F(RoomsDisplayTest, AnExitTouchLeavesOnlyWhenTheAvatarArrived)
{
    int returns = 0;
    auto returned = controller->OnReturnToGlobalMap().Subscribe([&](const Engine::Unit&) { ++returns; });
    controller->ConnectRoomView(*controller->GetRoom("r2"));
    // Touching the exit does not leave the map yet; it only sends the avatar to the touched hex.
    display->TouchExit("r2", {6, 3});
    ASSERT_EQ(display->walks.size(), 1u);
    EXPECT_EQ(display->walks[0].hex, (Position{6, 3}));
    EXPECT_FALSE(display->walks[0].isWalk) << "the avatar runs out";
    // The first argument picks the walk by its index, the second tells whether the avatar arrived.
    // Walk 0 is broken off, so the return count stays 0; the second touch creates walk 1, and its
    // arrival raises the count to 1.
    display->EndWalk(0, false);
    EXPECT_EQ(returns, 0) << "a tap elsewhere took the walk's place";
    display->TouchExit("r2", {6, 3});
    display->EndWalk(1, true);
    EXPECT_EQ(returns, 1);
}

TEST_F(RoomsDisplayTest, ATouchedGiverIsWalkedToFacedAndTalkedToUnlessTheVisitEndedOnTheWay)
{
    const PQuestGiver giver = Giver("ch_jess", "r2");
    // The walk goes to the giver's hot position, at walking pace, while an exit touch makes the
    // avatar run. The talk must wait until the walk has ended.
    controller->TouchQuestGiver(giver);
    ASSERT_EQ(display->walks.size(), 1u);
    EXPECT_EQ(display->walks[0].hex, (Position{3, 4}));
    EXPECT_TRUE(display->walks[0].isWalk);
    EXPECT_TRUE(quests->talks.empty());
    display->calls.clear();
    display->EndWalk(0, true);
    EXPECT_EQ(display->calls, std::vector<std::string>{"TurnAvatar:" + Position(4, 5).ToString()});
    EXPECT_EQ(quests->talks, std::vector<std::string>{"ch_jess"});

    controller->TouchQuestGiver(giver);
    // The visit ends while walk 1 is still under way. Its arrival is then reported as a success,
    // yet the avatar must not turn and no second talk may start.
    controller->CleanMap();
    display->calls.clear();
    display->EndWalk(1, true);
    EXPECT_TRUE(display->calls.empty());
    EXPECT_EQ(quests->talks.size(), 1u);
}

TEST_F(RoomsDisplayTest, EveryViewMadeGetsItsRoomsGiversOfTheCurrentMapOnceAndTheirTouches)
{
    // Two givers belong to "city", in different rooms. The third shares r2 with ch_jess but sits
    // in another location, so matching by room alone would wrongly give r2 two givers.
    quests->givers = {{"ch_jess", Giver("ch_jess", "r2")},
                      {"ch_police", Giver("ch_police", "r3")},
                      {"ch_other", Giver("ch_other", "r2", "elsewhere")}};
    auto& r2 = *controller->GetRoom("r2");
    auto& r3 = *controller->GetRoom("r3");
    controller->ConnectRoomView(r2);
    controller->ConnectRoomView(r3);
    // Connecting r2 a second time, as when its view is made again, must not add ch_jess twice.
    controller->ConnectRoomView(r2);
    ASSERT_EQ(r2.QuestGivers().size(), 1u);
    EXPECT_EQ(r2.QuestGivers()[0].kind(), "ch_jess");
    ASSERT_EQ(r3.QuestGivers().size(), 1u);
    EXPECT_EQ(r3.QuestGivers()[0].kind(), "ch_police");
    // The walk count shows that the touch is connected as well as the list, and that one touch
    // starts one walk.
    display->TouchGiver("r3", r3.QuestGivers()[0]);
    ASSERT_EQ(display->walks.size(), 1u);

    // The giver for r1 matches both room and map, so only the dungeon run can be the reason that
    // the list stays empty.
    dungeons->current = PDungeon();
    auto& r1 = *controller->GetRoom("r1");
    quests->givers["ch_bob"] = Giver("ch_bob", "r1");
    controller->ConnectRoomView(r1);
    EXPECT_TRUE(r1.QuestGivers().empty()) << "no givers in a dungeon run";
}

TEST_F(RoomsDisplayTest, RefreshingTheGiversRebuildsEachRoomsListAndViewOutsideADungeonRun)
{
    quests->givers = {{"ch_jess", Giver("ch_jess", "r2")}, {"ch_police", Giver("ch_police", "r3")}};
    auto& r2 = *controller->GetRoom("r2");
    // This giver is unknown to the quests. It must vanish in the refresh, which proves that the
    // list is rebuilt and not just extended.
    r2.QuestGivers().push_back(Giver("ch_gone", "r2"));
    display->calls.clear();
    auto refresh = controller->RefreshQuestGivers();
    // With the scripted display the refresh finishes at once, so the results can be read without
    // waiting.
    ASSERT_TRUE(refresh.IsCompleted());
    EXPECT_EQ(display->calls,
              (std::vector<std::string>{"RefreshQuestGivers:r1", "RefreshQuestGivers:r2", "RefreshQuestGivers:r3"}));
    ASSERT_EQ(r2.QuestGivers().size(), 1u);
    EXPECT_EQ(r2.QuestGivers()[0].kind(), "ch_jess");
    // ConnectRoomView is not called in this test, so the walk shows that the refresh connects the
    // touches of the new givers too.
    display->TouchGiver("r2", r2.QuestGivers()[0]);
    EXPECT_EQ(display->walks.size(), 1u);

    // During a dungeon run the refresh leaves every room's view alone, so the cleared call list
    // has to stay empty.
    dungeons->current = PDungeon();
    display->calls.clear();
    auto inDungeon = controller->RefreshQuestGivers();
    EXPECT_TRUE(display->calls.empty());
}

} // namespace
