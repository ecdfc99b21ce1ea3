/*
 * Covers the points of the map from their JSON records to what the player sees: which points show,
 * what a tap does, and which labels and icons they carry. The map tests share a fixture that puts
 * a user and scripted quests into global holders and installs a MapLevelsController with an idle
 * scene. A test builds points, hands them over with SetItems, then refreshes or taps and reads the
 * state back from the points. Quest changes reach the points only through a refresh or through the
 * quests' change stream.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/GamePlay/Map/MapItem.h"
#include "Game/GamePlay/Map/MapItemLabelLook.h"
#include "Game/GamePlay/Map/MapItemsFile.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Map::MapItem;
using Game::Map::MapItemJson;
using Game::Map::MapLevelsController;
using Game::Map::TypeItem;
using Game::Map::TypeSelected;
using testing::ElementsAre;

TEST(MapItemsFile, KeysInAnyCaseAndTheTypeByNameOrNumberGiveTheSameRecord)
{
    // The two records differ in the case of their keys, in the form of the type and in the level
    // needed to visit. The unknown key "Other" is passed over.
    const auto items = Game::Map::ReadMapItems(
        R"([{"PointKind": "crypt", "MapKinds": ["crypt_map"], "TypeItem": "Dungeon", "NeedLevelToSee": 3,
             "NeedLevelToVisit": 5, "NeedQuest": "q1", "VisibleOnlyForActiveQuests": true, "Other": 1},
            {"pointkind": "crypt", "MAPKINDS": ["crypt_map"], "typeItem": 1, "needLevelToSee": 3,
             "NEEDLEVELTOVISIT": 9, "needquest": "q1", "visibleonlyforactivequests": true}])",
        "map_items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].TypeItem, TypeItem::Dungeon);
    EXPECT_EQ(items[1].NeedLevelToVisit, 9);
    // This record has no place for the level needed to visit, so 5 and 9 lead to the same value.
    // Its last member is the type as a number, 1 for Dungeon.
    const Game::QuestPointForLocation expected{"crypt", 3, "q1", true, {"crypt_map"}, 1};
    EXPECT_EQ(Game::Map::ToQuestPoint(items[0]), expected);
    EXPECT_EQ(Game::Map::ToQuestPoint(items[1]), expected);
    EXPECT_EQ(Game::Map::WriteMapItem(items[0])["TypeItem"], "Dungeon");
}

TEST(MapItemsFile, ABrokenListFailsNamingTheFileAndThePoint)
{
    // Each list is paired with text its message must contain. A bad type is placed by the point's
    // kind or by the key. The bare 3 has no kind to name, so it is placed by its position counted
    // from 1, which gives #2.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"([{"PointKind": "shop", "TypeItem": "Market"}])", "kind 'shop'"},
        {R"([{"PointKind": "shop", "TypeItem": 5}])", "TypeItem"},
        {R"([{"PointKind": "a"}, 3])", "#2"},
        {R"({"PointKind": "a"})", "not a JSON array"},
        {R"([{"PointKind": )", "map_items"},
    };
    for (const auto& [text, place] : cases) {
        SCOPED_TRACE(text);
        try {
            Game::Map::ReadMapItems(text, "map_items");
            // Without this line a list that is read with no exception would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const Game::ArgumentException& e) {
            EXPECT_THAT(e.what(), testing::StartsWith("map_items: "));
            EXPECT_THAT(e.what(), testing::HasSubstr(place));
        }
    }
}

TEST(MapItemsFile, TheShippedListIsReadOnceAndHoldsTheFirstLocationThePatrolTheArenaAndAShop)
{
    // Must be in place before the first access, because the list is kept after it has been read
    // once.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    const auto& records = MapLevelsController::MapItemsRecords();
    // Equal addresses show that the second call returned the kept list instead of building
    // another.
    EXPECT_EQ(&records, &MapLevelsController::MapItemsRecords());
    std::vector<std::string> kinds;
    std::vector<int> types;
    for (const auto& record : records) {
        kinds.push_back(record.kind);
        types.push_back(record.typeItem);
        EXPECT_FALSE(record.availableLocations.empty()) << record.kind;
    }
    // A superset check lets the shipped list grow without breaking the test.
    EXPECT_THAT(kinds, testing::IsSupersetOf({"city1_loc1", "patrol", "arena"}));
    EXPECT_THAT(types, testing::Contains(static_cast<int>(TypeItem::BlackMarker)));
}

// A point with the settings the case needs, over a scripted player and quests.
class MapPointsTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        Game::GameControllers::SetQuests(quests);
        MapLevelsController::SceneSide scene;
        scene.showFloorLayer = [] {};
        scene.hideCancelSelection = [] {};
        // The wait ends at once, so no test depends on time passing.
        scene.wait = [](double) -> Engine::Task<void> { co_return; };
        controller = MapLevelsController::Install(std::move(scene));
    }

    static std::shared_ptr<MapItem> Point(std::string kind, TypeItem type, std::vector<std::string> maps,
                                          int needLevel = 0, bool forQuests = false, std::string needQuest = {})
    {
        // The settings are filled by position, so the order here has to follow MapItemJson. The
        // one level is used twice, for seeing the point and for visiting it.
        MapItemJson settings{std::move(kind), std::move(maps),      type,     needLevel,
                             needLevel,       std::move(needQuest), forQuests};
        return std::make_shared<MapItem>(std::move(settings));
    }

    // An active quest at `location` whose current task is `current` of its tasks, each task one sub-task: a
    // dungeon win where the kind is given, a room visit elsewhere.
    void ActiveQuest(const std::string& location, const std::vector<std::string>& dungeons, int current,
                     const std::string& subTaskLocation = {})
    {
        PQuestInfo info;
        // The number of active quests serves as the next kind: q0, q1 and so on. After the list is
        // cleared the count starts at q0 again and the entries below are overwritten.
        info.set_kind("q" + std::to_string(quests->activeQuests.size()));
        info.set_location(location);
        // An empty string makes a room visit: {"", "crypt"} gives two tasks, first a visit and
        // then a win in the crypt.
        for (const std::string& dungeon : dungeons) {
            PQuestSubTask* subTask = info.add_tasksqueue()->add_subtasks();
            subTask->set_location(subTaskLocation);
            if (!dungeon.empty())
                subTask->mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonkind(dungeon);
            else
                subTask->mutable_typesubtask()->mutable_entertoroomsubtask();
        }
        // The quest is entered in three places of the script: the definition with all tasks, the
        // active list, and the sub-tasks of the current task. `current` must be a valid index into
        // `dungeons`.
        quests->definitions[info.kind()] = info;
        PQuest quest;
        quest.set_kind(info.kind());
        quests->activeQuests.push_back(quest);
        quests->currentSubTasks[info.kind()] = {info.tasksqueue(current).subtasks().begin(),
                                                info.tasksqueue(current).subtasks().end()};
    }

    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<MapLevelsController> controller;
};

TEST_F(MapPointsTest, APointShowsByThePatrolElseByTheActiveQuestsElseByLevelAndClosedQuest)
{
    struct Case {
        std::string name;
        std::shared_ptr<MapItem> point;
        // Runs inside the loop, after the clearing, whereas the points are built together with the
        // table.
        std::function<void()> arrange;
        bool shown;
    };
    // Several cases set the rules against each other to show which one wins. A patrol point
    // needing level 99 still shows once a patrol is set, and points for quests ignore level 99 as
    // well. The last four use neither and go by level and closed quest; a needed level of 1 is met
    // and 2 is not, so the player is at level 1.
    const std::vector<Case> cases{
        {"PatrolWithout", Point("patrol", TypeItem::Patrol, {"p"}, 99, true), [] {}, false},
        {"PatrolWith", Point("patrol", TypeItem::Patrol, {"p"}, 99, true),
         [this] { user->ProtoData().mutable_currentpatrol()->set_kind("bandits"); }, true},
        {"ForQuestsNoneLeads", Point("loc", TypeItem::Location, {"loc2"}, 0, true),
         [this] { ActiveQuest("x", {""}, 0); }, false},
        {"ForQuestsByDefinition", Point("loc", TypeItem::Location, {"loc2"}, 99, true),
         [this] { ActiveQuest("loc2", {""}, 0); }, true},
        {"ForQuestsBySubTask", Point("loc", TypeItem::Location, {"loc2"}, 99, true),
         [this] { ActiveQuest("x", {""}, 0, "loc2"); }, true},
        {"ForQuestsADungeonWinIsNoVisit", Point("loc", TypeItem::Location, {"loc2"}, 0, true),
         [this] { ActiveQuest("loc2", {"loc2"}, 0); }, false},
        {"DungeonOfALaterTask", Point("crypt", TypeItem::Dungeon, {"crypt"}, 0, true),
         [this] {
             // The current task is the room visit and the dungeon win comes one task later, so a
             // dungeon point has to look ahead in the quest's definition.
             ActiveQuest("x", {"", "crypt"}, 0);
         },
         true},
        {"DungeonNotAhead", Point("crypt", TypeItem::Dungeon, {"crypt"}, 0, true),
         [this] { ActiveQuest("x", {"other"}, 0); }, false},
        {"LevelTooLow", Point("loc", TypeItem::Location, {"loc"}, 2), [] {}, false},
        {"LevelReached", Point("loc", TypeItem::Location, {"loc"}, 1), [] {}, true},
        {"QuestNotClosed", Point("loc", TypeItem::Location, {"loc"}, 1, false, "q_done"), [] {}, false},
        {"QuestClosed", Point("loc", TypeItem::Location, {"loc"}, 1, false, "q_done"),
         [this] { user->ProtoData().add_closedquests("q_done"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user and the quests are shared by the cases, so whatever an earlier case arranged
        // has to go before the next one is set up.
        user->ProtoData().clear_currentpatrol();
        user->ProtoData().clear_closedquests();
        quests->activeQuests.clear();
        c.arrange();
        controller->SetItems({c.point});
        controller->Refresh();
        EXPECT_EQ(c.point->IsVisible(), c.shown);
    }
}

TEST_F(MapPointsTest, AFirstTapSelectsASecondEntersAOneMapPointOrLetsGoOfASeveralMapPoint)
{
    const auto one = Point("one", TypeItem::Location, {"loc"});
    const auto several = Point("several", TypeItem::Location, {"a", "b"});
    // Level 5 is above the player's level 1, so this point can be selected but not entered.
    const auto locked = Point("locked", TypeItem::Location, {"far"}, 5);
    controller->SetItems({one, several, locked});
    std::vector<std::string> chosen;
    auto subscription = one->OnSelectMap().Subscribe(
        [&chosen](const MapItem::MapItemTouchEvent& event) { chosen.push_back(event.MapKind); });

    // The first tap selects the point, marks the others as not selected and moves it to the front
    // of the controller's list, although it was handed over second.
    several->SelectCurrentPoint(false);
    EXPECT_EQ(several->IsSelected(), TypeSelected::Selected);
    EXPECT_EQ(one->IsSelected(), TypeSelected::NotSelected);
    EXPECT_EQ(controller->Items().front().get(), several.get());
    // With two maps there is no single one to enter, so a second tap lets go. All points return to
    // None, which is a different state from NotSelected.
    several->SelectCurrentPoint(false);
    EXPECT_EQ(several->IsSelected(), TypeSelected::None);
    EXPECT_EQ(one->IsSelected(), TypeSelected::None);

    // The second and third taps neither enter the map nor let go of the point, so it stays
    // selected.
    for (int tap = 0; tap < 3; ++tap) locked->SelectCurrentPoint(false);
    EXPECT_EQ(locked->IsSelected(), TypeSelected::Selected);

    // A shop point: choosing its one map opens the shop, which is not there yet.
    const auto shop = Point("shop", TypeItem::BlackMarker, {"shop"});
    controller->SetItems({shop});
    std::vector<std::string> shopChoices;
    auto shopSubscription = shop->OnSelectMap().Subscribe(
        [&shopChoices](const MapItem::MapItemTouchEvent& event) { shopChoices.push_back(event.MapKind); });
    TestSupport::LogCapture log;
    shop->SelectCurrentPoint(false);
    // The first tap only selected the shop. This one chooses its single map, so exactly one choice
    // is expected along with the warning.
    shop->SelectCurrentPoint(false);
    EXPECT_THAT(shopChoices, ElementsAre("shop"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no shop dialog yet"));
    // The point `one` was never tapped, so choices made on other points must not turn up in its
    // stream.
    EXPECT_TRUE(chosen.empty());
}

TEST_F(MapPointsTest, SelectingAKindNoPointHasDeselectsAllAndTellsNoOne)
{
    const auto a = Point("a", TypeItem::Location, {"a"});
    const auto b = Point("b", TypeItem::Location, {"b"});
    controller->SetItems({a, b});
    int touches = 0;
    auto subscription = controller->OnTouchPoint().Subscribe([&touches](const auto&) { ++touches; });
    // An unknown kind still changes the selection: both points end as NotSelected, but no touch is
    // reported.
    controller->SelectPoint("none", true);
    EXPECT_EQ(a->IsSelected(), TypeSelected::NotSelected);
    EXPECT_EQ(b->IsSelected(), TypeSelected::NotSelected);
    EXPECT_EQ(touches, 0);
    controller->SelectPoint("b", true);
    EXPECT_EQ(touches, 1);
    // A point is found by a map it leads to or by its own kind; the two names are the same here.
    EXPECT_EQ(controller->GetItemByLocation("b"), b.get());
    EXPECT_EQ(controller->GetItemByPointKind("a"), a.get());
}

TEST_F(MapPointsTest, SelectItemTapsASelectedPointOnceAndAnOtherTwiceWhenAskedToEnterIt)
{
    const auto shop = Point("shop", TypeItem::BlackMarker, {"shop"});
    controller->SetItems({shop});
    int taps = 0;
    auto subscription = shop->OnSelectPoint().Subscribe([&taps](const auto&) { ++taps; });
    TestSupport::LogCapture log;
    (void)controller->SelectItem(TypeItem::BlackMarker, nullptr, nullptr, true, true);
    // The shop was not selected yet, so it takes one tap to select it and another to enter.
    EXPECT_EQ(taps, 2);
    controller->SelectPoint("shop", false);
    // Reset after SelectPoint, so that only the taps made by SelectItem are counted.
    taps = 0;
    (void)controller->SelectItem(TypeItem::BlackMarker, nullptr, nullptr, true, false);
    EXPECT_EQ(taps, 1);
    std::vector<std::string> actions;
    (void)controller->SelectItem(
        TypeItem::Arena, [&actions] { actions.push_back("pre"); }, [&actions] { actions.push_back("post"); }, true,
        false);
    // There is no arena point to tap, yet both actions run in their order and the lack is only
    // logged. A caller that relies on the second action still gets it.
    EXPECT_THAT(actions, ElementsAre("pre", "post"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no point of the type Arena"));
}

TEST_F(MapPointsTest, APointForQuestsCountsTheMapsAQuestIsAtNow)
{
    const auto point = Point("town", TypeItem::Location, {"a", "b"}, 0, true);
    ActiveQuest("b", {""}, 0);
    // The quest is at b alone, so a is left out although the point leads there too.
    EXPECT_THAT(point->ActiveMaps(), ElementsAre("b"));
    EXPECT_EQ(MapItem::CounterText(1, 2), "1<color=#6EFFFFFF>/2</color>");
    // A point that is not for quests counts all its maps, whatever the quests are doing.
    EXPECT_THAT(Point("all", TypeItem::Location, {"a", "b"})->ActiveMaps(), ElementsAre("a", "b"));
}

TEST(MapItemLabelLook, TheSelectedLabelGrowsTheOthersFadeAndALabelFarAwayKeepsItsSize)
{
    using Game::Map::MapItemLabelLook;
    EXPECT_FLOAT_EQ(MapItemLabelLook::For(TypeSelected::Selected).scale, 1.1f);
    EXPECT_FLOAT_EQ(MapItemLabelLook::For(TypeSelected::NotSelected).alpha, 0.0f);
    EXPECT_FLOAT_EQ(MapItemLabelLook::For(TypeSelected::None).alpha, 1.0f);
    EXPECT_FALSE(MapItemLabelLook::TakesTaps(TypeSelected::NotSelected));
    // Init has no look of its own, so asking for one throws, and the message carries the number of
    // the enum value.
    EXPECT_THAT([] { MapItemLabelLook::For(TypeSelected::Init); },
                testing::ThrowsMessage<Game::ArgumentException>(testing::HasSubstr("Not found selection typ '0'")));
    // The sizes at 500 and 1000 fit 0.0006 times the distance. At 400 that would give 0.24, so the
    // expected 0.3 shows that the scale does not shrink below this value.
    for (const auto& [distance, scale] : std::vector<std::pair<float, float>>{{400, 0.3f}, {500, 0.3f}, {1000, 0.6f}})
        EXPECT_FLOAT_EQ(MapItemLabelLook::Scale3d(distance), scale) << distance;
}

TEST_F(MapPointsTest, TheIconsComeFromTheActiveQuestsWithoutRepeats)
{
    PQuestGiver giver;
    giver.set_kind("smith");
    giver.set_location("town");
    // The giver's location is what ties the smith to the town: sub-tasks and finishers name only
    // the character.
    quests->givers["smith"] = giver;
    ActiveQuest("town", {""}, 0);
    // A second quest at the same place, which must not bring a second visit icon.
    ActiveQuest("town", {""}, 0);
    ActiveQuest("far", {""}, 0);
    PQuest returning;
    // A quest waiting to be handed in leads to its finisher, here the smith, and not to a place of
    // its own.
    returning.set_kind("back");
    returning.set_state(PQuestState_ReturnToQuestGiver);
    quests->definitions["back"].set_questfinisher("smith");
    quests->activeQuests.push_back(returning);
    PQuestSubTask talk;
    talk.mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind("smith");
    PQuestSubTask kill;
    kill.mutable_typesubtask()->mutable_killenemysubtask();
    // This definition has no location, so only the sub-tasks can lead anywhere. The talk leads to
    // the smith in the town; the kill names no place and adds no icon.
    quests->definitions["nowhere"].set_kind("nowhere");
    PQuest placeless;
    placeless.set_kind("nowhere");
    quests->activeQuests.push_back(placeless);
    quests->currentSubTasks["nowhere"] = {talk, kill};

    // Two quests in the town share one visit icon, and the returning quest and the talk share one
    // avatar.
    EXPECT_THAT(Point("town", TypeItem::Location, {"town"})->GetIcons(),
                ElementsAre("IconVisited.global_map.ui", "smith.avatars.ui"));
    EXPECT_THAT(Point("far", TypeItem::Location, {"far"})->GetIcons(), ElementsAre("IconVisited.global_map.ui"));
    // Shop and arena points show a fixed icon, even though their map is the town the quests lead
    // to.
    EXPECT_THAT(Point("shop", TypeItem::BlackMarker, {"town"})->GetIcons(), ElementsAre("sh_crystals_3.shop.ui"));
    EXPECT_THAT(Point("arena", TypeItem::Arena, {"town"})->GetIcons(), ElementsAre("sh_crystals_2.shop.ui"));
}

TEST_F(MapPointsTest, AChangeOfTheQuestsShowsAgainWhatTheyLeadTo)
{
    const auto point = Point("town", TypeItem::Location, {"town"}, 0, true);
    controller->SetItems({point});
    controller->Refresh();
    // A point for quests stays hidden while no quest is active.
    EXPECT_FALSE(point->IsVisible());
    ActiveQuest("town", {""}, 0);
    // ActiveQuest only edits the script, and this event announces the change. No Refresh is called
    // here, so the point can appear only because the controller listens to the stream.
    quests->questsChanged.OnNext(Engine::Unit{});
    EXPECT_TRUE(point->IsVisible());
}

TEST_F(MapPointsTest, ThePointsRecordsGoToThePlayerModelOnce)
{
    controller->SetItems({Point("a", TypeItem::Location, {"a"})});
    controller->SetItems({Point("b", TypeItem::Location, {"b"})});
    // The second list neither replaces nor extends the first in the player's model: the record of
    // "a" stays the only one.
    ASSERT_EQ(user->QuestLocations().size(), 1u);
    EXPECT_EQ(user->QuestLocations()[0].kind, "a");
}

} // namespace
