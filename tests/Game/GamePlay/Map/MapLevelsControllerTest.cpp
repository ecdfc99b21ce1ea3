/*
 * Checks the travel and arena flows of MapLevelsController against a scene made of callbacks that
 * append their names to one ordered list, so a test can compare the whole order of side effects.
 * SetUp puts the user and the stub controllers in place, then installs the controller with that
 * scene. The scene's tasks finish without waiting, so a travel has run to its end when LoadLevel
 * returns and the list can be read at once. Naming a step as the failing one makes it throw, which
 * shows how the controller cleans up. Tests with several travels clear the list between them.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Map/LoadLevelRequest.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"
#include "Support/QuietPatrolController.h"

namespace {

using Game::Map::MapLevelsController;
using Game::Map::TypeItem;
using testing::ElementsAre;

// The patrol's win and start room as the test sets them.
class TestPatrols final : public TestSupport::QuietPatrolController {
public:
    // The defaults describe a running patrol that is neither won nor entered, so a test changes
    // only the value it is about.
    bool won = false;
    bool notVisited = true;

    // The patrol passed in is ignored: the answer depends on the flag alone, so the test's patrol
    // needs no rooms or boss.
    bool IsWinPatrol(const PPatrol&) override { return won; }
    bool NotVisited() override { return notVisited; }
};

// Every step of the scene side is written to `steps`, in order; a step named in `failAt` throws.
class MapLevelsControllerTest : public TestSupport::ModelTest {
protected:
    // The callbacks capture the fixture itself, so the controller may call them only while the
    // test object lives. The stubs are shared with GameControllers, so changing `patrols->won`
    // later in a test takes effect at once.
    void SetUp() override
    {
        ModelTest::SetUp();
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetPatrols(patrols);
        MapLevelsController::SceneSide scene;
        scene.showInfo = [this](const std::string& title, const std::string& message) {
            Step("info " + title + " / " + message);
        };
        scene.overlayActive = [this] { return overlayActive; };
        scene.blockOverlay = [this] { Step("block overlay"); };
        scene.hideOverlay = [this] { Step("hide overlay"); };
        scene.showCurtain = [this] { return Async("show curtain"); };
        scene.hideCurtain = [this] { return Async("hide curtain"); };
        scene.setFlags = [this](const MapLevelsController::WorldFlags& value) {
            flags = value;
            Step("flags");
        };
        scene.setArenaMap = [this](const std::string& map) { Step("arena map " + map); };
        scene.setShowPlayer = [this](bool show) { Step(show ? "show player" : "hide player"); };
        scene.closeAllDialogs = [this] { Step("close dialogs"); };
        scene.unloadGlobalMap = [this] { return Async("unload global map"); };
        scene.loadMap = [this](const std::string& map, const std::string& room) {
            return Async("load map " + map + " '" + room + "'");
        };
        // The caller's callback runs between the two recorded steps, so anything it records would
        // land between "load global map" and "global map loaded". An empty callback is allowed.
        scene.loadGlobalMap = [this](std::function<void()> onLoaded) {
            Step("load global map");
            if (onLoaded) onLoaded();
            return Async("global map loaded");
        };
        scene.waitRoomMap = [this] { return Async("room map ready"); };
        // A missing tab is written as "default", so the list tells a shop opened without a tab
        // from one opened on a named tab.
        scene.openShop = [this](const std::optional<std::string>& tab) { Step("shop " + tab.value_or("default")); };
        scene.openArena = [this](std::function<void(const std::string&)> onBattle) {
            Step("arena dialog");
            arenaBattle = std::move(onBattle);
        };
        scene.preloadCharacter = [this](const std::string& name) { return Async("preload " + name); };
        // The task ends when the battle is started, not when it is over. The test keeps
        // `afterBattle` and calls it itself to play the end of the fight. The two sizes are the
        // player's team and the opponents, as in "0+2".
        scene.startArenaBattle = [this](MapLevelsController::ArenaBattle battle) {
            afterBattle = battle.afterBattle;
            return Async("arena battle " + battle.opponentId + " " + std::to_string(battle.team.size()) + "+" +
                         std::to_string(battle.opponents.size()));
        };
        // Three characters are enough for the waits used here: 0.4 becomes "0.400000" and is cut
        // to "0.4". A wait of ten seconds or more would lose its decimals.
        scene.wait = [this](double seconds) { return Async("wait " + std::to_string(seconds).substr(0, 3)); };
        // The step is recorded before the request is looked at, so a send that fails leaves its
        // step but nothing in `sent`. A request of another type also leaves only the step, so the
        // size of `sent` counts level loads.
        scene.send = [this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<::PResponse> {
            Step("send");
            if (const auto* load = dynamic_cast<Game::LoadLevelRequest*>(request.get()))
                sent.push_back(load->ProtoData());
            if (failAt == "send") throw std::runtime_error("refused");
            co_return ::PResponse{};
        };
        scene.save = [this] { Step("save"); };
        controller = MapLevelsController::Install(std::move(scene));
    }

    // The step is recorded before the throw, so a failing step is itself in the list and a test
    // can find it and compare what came after.
    void Step(const std::string& step)
    {
        steps.push_back(step);
        if (step == failAt) throw std::runtime_error("broken " + step);
    }
    // The step is taken by value because a coroutine's reference parameter could outlive the
    // caller's temporary string. A throw from Step happens inside the coroutine body, so the
    // failure is carried by the task to whoever awaits it.
    Engine::Task<void> Async(std::string step)
    {
        Step(step);
        co_return;
    }

    // Writes straight into the user's record, without rooms. The map kind matters: choosing a
    // patrol travels to this map and not to the one passed in.
    void GivePatrol()
    {
        PPatrol patrol;
        patrol.set_kind("bandits");
        patrol.set_mapkind("patrol_bandits1");
        *user->ProtoData().mutable_currentpatrol() = patrol;
    }

    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<TestPatrols> patrols = std::make_shared<TestPatrols>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<MapLevelsController> controller;
    std::vector<std::string> steps;
    std::vector<PLoadLevelRequest> sent;
    // Holds only the latest flags, since each travel overwrites them.
    MapLevelsController::WorldFlags flags;
    std::function<void(const std::string&)> arenaBattle;
    std::function<void()> afterBattle;
    // Empty means that no step fails, because no recorded step has an empty name.
    std::string failAt;
    bool overlayActive = false;
};

TEST_F(MapLevelsControllerTest, ATravelHoldsTheOverlayThenShowsTheCurtainWithTheRequestAndSetsTheFourFlags)
{
    // The flags are filled by position: a dungeon sets the second, a returning patrol the first
    // and fourth, and the arena test below the third. Reordering the fields of WorldFlags would
    // still compile but change what these rows mean.
    struct Case {
        std::string name;
        TypeItem type;
        bool isReturn;
        PLevelType levelType;
        std::string lastDungeon;
        MapLevelsController::WorldFlags flags;
    };
    const std::vector<Case> cases{
        {"Location", TypeItem::Location, false, PLevelType_Location, "", {false, false, false, false}},
        {"Dungeon", TypeItem::Dungeon, false, PLevelType_Dungeon, "crypt_map", {false, true, false, false}},
        {"PatrolReturn", TypeItem::Patrol, true, PLevelType_Patrol, "", {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        sent.clear();
        // Starting from "old" makes both results visible: a dungeon replaces it with its own map,
        // and the other travels clear it.
        user->SetLastDungeon("old");
        if (c.type == TypeItem::Patrol) GivePatrol();
        const auto task = controller->LoadLevel("crypt_map", c.isReturn, c.type);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        // The request goes out under the curtain and before the global map is unloaded, so a
        // refused travel still has its old map to return to. The save follows the answer, and the
        // flags are set before the new map loads.
        EXPECT_THAT(steps, ElementsAre("block overlay", "wait 0.4", "hide overlay", "show curtain", "send", "save",
                                       "flags", "unload global map", "load map crypt_map ''", "hide curtain"));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].mapkind(), "crypt_map");
        EXPECT_EQ(sent[0].leveltype(), c.levelType);
        EXPECT_EQ(sent[0].isdungeon(), c.type == TypeItem::Dungeon);
        EXPECT_EQ(user->MapLevel(), "crypt_map");
        EXPECT_EQ(user->LastDungeon(), c.lastDungeon);
        EXPECT_EQ(flags, c.flags);
    }
}

TEST_F(MapLevelsControllerTest, AnOverlayAlreadyShownIsLeftToWhoeverShowedIt)
{
    overlayActive = true;
    (void)controller->LoadLevel("city1_loc1", false, TypeItem::Location);
    EXPECT_EQ(steps.front(), "wait 0.4");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "hide overlay"), 0);
}

TEST_F(MapLevelsControllerTest, TheArenaSendsNothingAndKeepsTheCurtain)
{
    (void)controller->LoadLevel("arena_map", false, TypeItem::Arena);
    // No overlay, request or save takes part here, and "hide curtain" is missing on purpose:
    // RunArena lowers the curtain later, once the fighters are preloaded.
    EXPECT_THAT(steps, ElementsAre("arena map arena_map", "show curtain", "flags", "unload global map",
                                   "load map arena_map ''"));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(flags, (MapLevelsController::WorldFlags{false, false, true, false}));
}

TEST_F(MapLevelsControllerTest, AWonPatrolIsToldInsteadOfTravelled)
{
    GivePatrol();
    patrols->won = true;
    controller->OnSelectLevel("ignored", TypeItem::Patrol);
    ASSERT_EQ(steps.size(), 1u);
    // Only the prefix is compared, so the title and message may change without breaking the test.
    EXPECT_THAT(steps[0], testing::StartsWith("info "));
    EXPECT_TRUE(sent.empty());
}

TEST_F(MapLevelsControllerTest, ChoosingAMapActsByThePointsType)
{
    GivePatrol();
    // A patrol whose start room was already visited counts as a return, which is what sets
    // `isReturnToMap` below.
    patrols->notVisited = false;
    controller->OnSelectLevel("ignored", TypeItem::Patrol);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mapkind(), "patrol_bandits1");
    EXPECT_TRUE(flags.isReturnToMap);
    steps.clear();
    controller->OnSelectLevel("shop_map", TypeItem::BlackMarker);
    EXPECT_THAT(steps, ElementsAre("shop default"));
    // The value 7 matches no handled point type. The exception leaves OnSelectLevel directly, with
    // no task to hold it.
    EXPECT_THAT([&] { controller->OnSelectLevel("x", static_cast<TypeItem>(7)); },
                testing::ThrowsMessage<Game::ArgumentException>(testing::HasSubstr("Unknown typeItem: 7")));
}

TEST_F(MapLevelsControllerTest, AFailedTravelTakesTheCurtainDownAndReturnsToTheGlobalMapOnceItWasGone)
{
    struct Case {
        std::string failAt;
        std::vector<std::string> after;
    };
    // The two cases fail on either side of the unload. A refused send leaves the global map
    // standing, so lowering the curtain is enough; a failed map load comes after the unload, so
    // the global map has to be loaded again.
    const std::vector<Case> cases{
        {"send", {"hide curtain"}},
        {"load map city1_loc1 ''", {"hide curtain", "load global map", "global map loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAt);
        steps.clear();
        failAt = c.failAt;
        TestSupport::LogCapture log;
        const auto task = controller->LoadLevel("city1_loc1", false, TypeItem::Location);
        ASSERT_TRUE(task.IsFaulted());
        const auto failed = std::find(steps.begin(), steps.end(), c.failAt);
        ASSERT_NE(failed, steps.end());
        EXPECT_EQ(std::vector<std::string>(failed + 1, steps.end()), c.after);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The travel to 'city1_loc1' failed"));
        // The failure is logged and also kept in the task, so the caller still receives the
        // original exception.
        EXPECT_THROW(task.GetResult(), std::runtime_error);
    }
}

TEST_F(MapLevelsControllerTest, AnArenaFightPreloadsBothTeamsAndReturnsToTheArenaAfterwards)
{
    auto opponents = std::make_shared<PArenaUsersContainer>();
    PArenaUser* rival = opponents->add_users();
    rival->set_id("rival");
    PArenaUserPet* cat = rival->add_defensepets();
    cat->set_kind("un_cat");
    cat->set_stars(1);
    PArenaUserPet* wolf = rival->add_defensepets();
    wolf->set_kind("en_wolf");
    wolf->set_level(1);
    user->SetArenaOpponentsContainer(opponents);

    // Choosing the arena only opens its dialog. The fight begins when the dialog's callback is
    // called with an opponent's id, which must be found in the container set above.
    controller->OnSelectLevel("arena_map", TypeItem::Arena);
    ASSERT_TRUE(arenaBattle);
    steps.clear();
    Game::Logger::EnableLoggers({"MapLevelsController"});
    TestSupport::LogCapture log;
    arenaBattle("rival");
    // Both pets are preloaded after the room map is ready and before the curtain goes down. The
    // result "0+2" means an empty team for the player against the rival's two defence pets.
    EXPECT_THAT(steps, ElementsAre("close dialogs", "hide player", "arena map arena_map", "show curtain", "flags",
                                   "unload global map", "load map arena_map ''", "room map ready", "preload un_cat",
                                   "preload en_wolf", "hide curtain", "arena battle rival 0+2"));
    const auto lines = log.Messages(Engine::LogType::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::HasSubstr("RunArena begin, enemyUserId=rival"));
    EXPECT_THAT(lines[1], testing::HasSubstr("RunArena end, enemyUserId=rival"));
    steps.clear();
    ASSERT_TRUE(afterBattle);
    afterBattle();
    EXPECT_THAT(steps, ElementsAre("load global map", "global map loaded", "show player"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "OnArenaBattleFinishedCallback end"));
    // The logger settings are static and would otherwise carry over into later tests.
    Game::Logger::ResetConfiguration();
}

TEST_F(MapLevelsControllerTest, AnArenaFightThatFailsOnceLoadedReturnsToTheGlobalMap)
{
    TestSupport::LogCapture log;
    // No opponents were given to the user, so the fight fails after the map has loaded. Unlike
    // LoadLevel, RunArena handles the error itself: it logs it, brings the player back to the
    // global map and finishes without a fault.
    const auto task = controller->RunArena("arena_map", "nobody");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    const std::vector<std::string> tail(steps.end() - 5, steps.end());
    EXPECT_THAT(tail,
                ElementsAre("room map ready", "hide curtain", "load global map", "global map loaded", "show player"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "RunArena failed, enemyUserId=nobody"));
}

} // namespace
