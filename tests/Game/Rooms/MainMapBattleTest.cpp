/*
 * Plays the main map's path from entering a room through the pre-battle into a battle and out
 * again, with real design data but no server. The fixture replaces the quests, the info window and
 * the two battle reports by objects that count or record. A test loads a room, lets frames pass
 * until the pre-battle is offered, and then calls the map as the player's buttons would. A
 * reported win raises the quests' counter, which in turn empties the bandits' room, so map, rooms
 * controller and quests form one loop. Other tests cover the patrol team and enemies, a refused
 * start, a defeat and the return to the global map.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/GamePlay/Patrols/PatrolController.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/QuietQuestsController.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Input/RoomsWorldFlow.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/Rooms/RoomSceneFixture.h"
#include "Support/LogCapture.h"

namespace {

using Game::Rooms::Map::MainMap;

// The first quest's bandits in the second room, until a battle there is won.
class BanditQuests final : public Game::QuietQuestsController {
public:
    // Raised by the finish report when a battle is won. From the first win on GetEnemies returns
    // no enemies, which is why a won room offers no further battle.
    int wins = 0;
    QuestBattleEnemies GetEnemies(const std::string& roomKind) override
    {
        if (roomKind != "loc1room2" || wins > 0) return {};
        return {{{"en_bandit_melee", 1, std::nullopt, 0, {}, {}, {}}}, "", 0, 0, 1};
    }
};

// Takes the place of the info window and keeps the messages in the order they were shown. It
// reports itself as not shown, so a message does not count as an open window.
class RecordingWindow final : public Game::SimpleInfoWindow::IBackend {
public:
    std::vector<std::string> messages;
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override
    {
        messages.push_back(model->Message);
    }
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}
};

// The host on its stage over the first location with the shipped design data, a player with two pets, the
// battle overlay and a rooms controller whose reports the test counts.
class MainMapBattleTest : public TestSupport::RoomSceneTest {
protected:
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        {
            // Holds the log only while the design data is parsed, and ends with this block so that
            // the tests' own captures start afresh.
            TestSupport::LogCapture quiet;
            Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
        }
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_userbase()->set_level(4);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.set_maplevel("city1_loc1");
        // Both pets are owned and also chosen for battle. The tests rely on these two kinds, for
        // instance when they count the fighters or take the pets' health away.
        for (const char* kind : {"un_bear", "un_dog"}) {
            *record.add_pets() =
                Game::PetUtils::Create(Game::ModelTime::Singleton().Now().Value(), kind, false)->ProtoData();
            record.add_battlepets(kind);
        }
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
        Game::GameControllers::SetQuests(quests);
        // The earlier backend is kept, because the game server is a singleton that outlives this
        // test; TearDown puts it back.
        previousWindow = Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        Game::Rooms::RoomsController::WorldFlow flow;
        Game::Rooms::RoomsController::BattleFlow battle;
        flow.send = [](std::shared_ptr<Game::IRequest>) {};
        battle.startReport = [this](PBattleArgs, std::vector<std::string>, std::vector<PBattleEnemy>,
                                    std::vector<std::string>) -> Engine::Task<void> {
            // Counted before the possible failure, so a refused start counts as well: one refusal
            // and one successful retry leave starts at 2.
            ++starts;
            if (failStarts > 0) {
                --failStarts;
                throw std::runtime_error("no server");
            }
            co_return;
        };
        battle.finishReport = [this](PBattleArgs, PBattleResult result, std::vector<PBattlePetHP>,
                                     std::vector<PBattlePetHP>, std::vector<PBattleOnyraCard>, int,
                                     PBattleStats) -> Engine::Task<std::optional<PResponse>> {
            // This is the step that closes the loop: a win reported here makes GetEnemies return
            // nothing the next time the room is asked. A defeat changes nothing, and no server
            // response is returned in either case.
            if (result == PBattleResult_Win) ++quests->wins;
            co_return std::nullopt;
        };
        controller = std::make_shared<Game::Rooms::RoomsController>(std::move(flow), std::move(battle));
        Game::GameControllers::SetRooms(controller);
        // The stage is built last, when the user, the quests and the rooms controller are already
        // registered. The address is kept as a plain pointer; the fixture does not own the map.
        map = &Game::Rooms::Map::RoomMapStage::Build();
        ASSERT_TRUE(Game::Rooms::Map::RoomMapStage::InstallBattles(*map));
    }
    void TearDown() override
    {
        // Restored before the base class takes the scene down.
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(previousWindow);
        RoomSceneTest::TearDown();
    }
    // Runs frames until the task is done, at most 200, so a task that hangs fails the test instead
    // of blocking it. GetResult comes last because it rethrows an exception the task ended with.
    void Run(Engine::Task<void> task)
    {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // Lets a fixed number of frames pass, for work that goes on without a task the test could wait
    // for.
    void Settle(int frames = 200)
    {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Into the bandits' room, where the pre-battle waits for the player.
    void EnterBattleRoom()
    {
        // The task is held in a variable while the frames run and is asked for its result
        // afterwards, so an error during loading surfaces here and not as a puzzling failure
        // later. A failed assertion leaves this helper, not the test that called it.
        auto load = map->LoadMap("city1_loc1", "loc1room2");
        Settle();
        ASSERT_TRUE(load.IsCompleted());
        load.GetResult();
        ASSERT_TRUE(map->IsInPrebattle());
    }

    std::shared_ptr<BanditQuests> quests = std::make_shared<BanditQuests>();
    std::shared_ptr<RecordingWindow> window = std::make_shared<RecordingWindow>();
    std::shared_ptr<Game::SimpleInfoWindow::IBackend> previousWindow;
    std::shared_ptr<Game::Rooms::RoomsController> controller;
    // Set in SetUp and valid while the stage stands.
    MainMap* map = nullptr;
    int starts = 0;
    // How many of the coming starts are refused; each refusal lowers it by one, so the starts
    // after that succeed.
    int failStarts = 0;
};

TEST_F(MainMapBattleTest, ARoomWithEnemiesOffersItsBattleAndASecondPressStartsNothing)
{
    EnterBattleRoom();
    const Game::Presentation::BattleUI* overlay = map->Overlay.Get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->CurrentPreBattleArgs().has_value());
    EXPECT_EQ(overlay->CurrentPreBattleArgs()->CurrentWave, 1);
    EXPECT_EQ(overlay->CurrentPreBattleArgs()->CountWave, 1);

    // Passing a result settles the battle with that result, without playing it. The second press
    // comes before any frame has run, when the first one is still under way, and must not lead to
    // a second start report.
    map->PrebattleToBattle(PBattleResult_Win);
    map->PrebattleToBattle(PBattleResult_Win);
    Settle();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(quests->wins, 1);
    EXPECT_FALSE(map->IsInPrebattle()) << "the won room offers no further wave";
    EXPECT_FALSE(controller->IsBattleRunning());
}

// Below the special cards' stage the overlay sits lower on the screen: its three buttons must stay on it, and
// the overlay sorts under the main UI, whose dialogs and lessons' overlay cover it.
TEST_F(MainMapBattleTest, ThePreBattleButtonsOfAnEarlyPlayerStandOnTheScreenUnderTheMainUI)
{
    // Sets the portrait size before the room is entered, so the overlay is laid out for it. The
    // destructor restores the default size even when an assertion ends the test early, which keeps
    // later tests on their usual screen.
    struct PortraitScreen {
        PortraitScreen() { Engine::Screen::SetResolution(540, 960); }
        ~PortraitScreen()
        {
            Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
        }
    } portrait;
    EnterBattleRoom();
    Game::Presentation::BattleUI* overlay = map->Overlay.Get();
    ASSERT_NE(overlay, nullptr);
    // Guards the premise: a player at or past this stage would not get the lower overlay this test
    // is about.
    ASSERT_LT(Game::UserHolder::User()->Stage(), 605);
    Settle(60);
    for (const char* name : {"ToBattle", "Runaway", "Team"}) {
        SCOPED_TRACE(name);
        const Engine::Transform* button = overlay->GetTransform().Find(std::string("Common/PreBattle/Content/") + name);
        ASSERT_NE(button, nullptr);
        // Corner 0 is the bottom left one and corner 2 the top right one, so these two are enough
        // to show that the whole button lies within 540 by 960.
        const auto corners = button->GetGameObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        EXPECT_GE(corners[0].y, 0.0f) << "its bottom edge on the screen";
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_LE(corners[2].x, 540.0f);
        EXPECT_LE(corners[2].y, 960.0f);
    }
    // The nearest canvas above the overlay may be a nested one. The order against the main UI is
    // therefore read from its root canvas.
    const Engine::Canvas* inner = overlay->GetGameObject().GetComponentInParent<Engine::Canvas>();
    ASSERT_NE(inner, nullptr);
    const Engine::Canvas* canvas = inner->RootCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_LT(canvas->SortingOrder(), 0) << "under the main UI's canvas";
}

TEST_F(MainMapBattleTest, APlayedBattleFramesTheWholeBoardBetweenTheCardRowAndTheBossPanel)
{
    EnterBattleRoom();
    Game::Camera::CameraController& rig = Game::Camera::CameraControllerSingleton::Component();
    // Without a result the battle is really played, so it is still running while the camera is
    // examined.
    map->PrebattleToBattle(std::nullopt);
    // The battle's pose is pushed once the camera has arrived there.
    for (int i = 0; i < 300 && rig.StatesController().States().size() < 2; ++i) Frame();
    // Two states on the stack mean the battle's pose lies on top of the one the room had.
    // Measuring earlier would catch the camera on its way.
    ASSERT_EQ(rig.StatesController().States().size(), 2u);
    ASSERT_TRUE(controller->IsBattleRunning());

    // Every hex, from the floor to above a fighter's status panel, on the portrait screen: clear of its sides,
    // above the card row and the mana bar, below the boss panel; the board as wide as the screen lets it be.
    const Engine::Camera& eye = *rig.CameraMain();
    Game::Camera::HexGrid& board = *Game::Rooms::GlobalParams::HexGrid();
    const Engine::Transform& room = board.GetTransform();
    // Both start at the opposite end of the viewport, so the first hex measured already replaces
    // them. After the loops they hold the outermost x values of the board.
    float left = 1.0f;
    float right = 0.0f;
    for (int x = 0; x < board.Columns(); ++x)
        for (int y = 0; y < board.Rows(); ++y)
            for (float height : {0.0f, 2.5f}) {
                // The height is added in the room's own space, and the sum is then taken to the
                // world and on to the viewport, so the check also holds for a room that is moved
                // or turned.
                const Engine::Vector3 local = board.HexToLocalPoint({x, y}) + Engine::Vector3{0, height, 0};
                const Engine::Vector3 at = eye.WorldToViewportPoint(room.TransformPoint(local));
                SCOPED_TRACE(testing::Message() << "hex " << x << "," << y << " at " << height);
                // A point must lie in front of the camera before its x and y mean anything.
                EXPECT_GT(at.z, 0.0f);
                EXPECT_GE(at.x, 0.05f);
                EXPECT_LE(at.x, 0.95f);
                // Viewport coordinates run from 0 at the bottom left to 1 at the top right. These
                // limits keep the lowest 22 percent of the screen and the top 14 percent free of
                // the board.
                EXPECT_GE(at.y, 0.22f);
                EXPECT_LE(at.y, 0.86f);
                left = std::min(left, at.x);
                right = std::max(right, at.x);
            }
    // The side limits of 0.05 and 0.95 allow a width of 0.9 at most. Asking for more than 0.75
    // keeps a camera from passing the earlier checks simply by standing too far away.
    EXPECT_GT(right - left, 0.75f) << "the board fills the width of the screen";

    // And the fighters where they stand: two pets and the bandit.
    const Game::Rooms::Views::RoomView* view = map->CurrentView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CharacterViewsContainer(), nullptr);
    int fighters = 0;
    for (const auto& [id, fighter] : view->CharacterViewsContainer()->All()) {
        // Entries without a view or with a hidden one are skipped, so the count below covers the
        // fighters actually standing on the board.
        if (!fighter || !fighter->Transform() || !fighter->Transform()->GetGameObject().ActiveInHierarchy()) continue;
        ++fighters;
        const Engine::Vector3 at = eye.WorldToViewportPoint(fighter->Transform()->Position());
        SCOPED_TRACE(testing::Message() << "fighter " << id);
        EXPECT_TRUE(at.x > 0.05f && at.x < 0.95f && at.y > 0.22f && at.y < 0.86f) << at.x << ", " << at.y;
    }
    EXPECT_GE(fighters, 3);

    // The battle is played out, as a player would: its loops end with it.
    for (int i = 0; i < 20000 && controller->IsBattleRunning(); ++i) Frame(0.05f);
    // The loop above ends after 20000 frames of 0.05 seconds, about 1000 seconds of game time, so
    // a battle that never finishes fails here instead of hanging the run.
    EXPECT_FALSE(controller->IsBattleRunning());
}

TEST_F(MainMapBattleTest, APatrolsTeamIsItsPetsStillStandingInThePatrolEachAtItsPatrolHealth)
{
    // The bear is down in the patrol, the dog has 1 left of it; the player's own pets keep their health.
    PUser record = Game::UserHolder::User()->ProtoData();
    for (const auto& [kind, health] : {std::pair{"un_bear", 0}, std::pair{"un_dog", 1}}) {
        PPatrolPetHealth& pet = *record.mutable_currentpatrol()->add_pets();
        pet.set_kind(kind);
        pet.set_health(health);
    }
    // The record is a copy of the user's data; the changes take effect once a new user is built
    // from it.
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    const auto previous = Game::GameControllers::SetPatrols(std::make_shared<Game::Patrol::PatrolController>());
    // The pre-battle's health bar listens to the players' health changes and asks for the team again: a copy
    // that raised one made the asking endless.
    int healthChanges = 0;
    const Engine::Subscription changes = Game::GlobalEvents::Singleton().PetHealthChanged().Subscribe(
        [&healthChanges](const Game::PetHealthChangedEventArgs&) { ++healthChanges; });
    // The patrol flag is raised just around the call. Flag and controller are put back before the
    // assertions, so a failing one cannot leave the patrol state behind for later tests.
    Game::Rooms::GlobalParams::Singleton().SetIsPatrol(true);
    const auto team = map->GetMyBattleTeam(true);
    Game::Rooms::GlobalParams::Singleton().SetIsPatrol(false);
    Game::GameControllers::SetPatrols(previous);
    EXPECT_EQ(healthChanges, 0) << "making the patrol's copies changes no pet's health";

    // The bear's patrol health is 0, so it drops out, and the dog with 1 left is the whole team.
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0]->Kind(), "un_dog");
    EXPECT_EQ(team[0]->Health(), 1);
    const auto own = Game::UserHolder::User()->GetPet("un_dog");
    // Pointers are compared here: the fighter must be another object than the player's pet. The
    // next check shows why, as the dog in the patrol has 1 health while the player's own is still
    // at its maximum.
    EXPECT_NE(team[0], own) << "the battle takes a copy";
    EXPECT_EQ(own->Health(), own->MaxHealth());
}

// The game's rooms controller learns from the travel's flags whether a patrol is played: a patrol room holds the
// patrol's enemies, another room the quests'. Without the flags every patrol room stood empty.
TEST_F(MainMapBattleTest, TheGamesRoomsControllerTakesAPatrolRoomsEnemiesFromThePatrolWhileOneIsPlayed)
{
    PUser record = Game::UserHolder::User()->ProtoData();
    PPatrolRoom& room = *record.mutable_currentpatrol()->add_rooms();
    room.set_kind("loc1room2");
    PPatrolEnemy& enemy = *room.add_enemies();
    enemy.set_kind("en_robodog");
    enemy.set_level(1);
    enemy.set_health(50);
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    const auto previous = Game::GameControllers::SetPatrols(std::make_shared<Game::Patrol::PatrolController>());
    const auto installed = Game::Rooms::RoomsWorldFlow::Install();
    // Installing replaces the fixture's controller in the global registry, so the test has to
    // register the fixture's one again at its end.
    EXPECT_EQ(&Game::GameControllers::Rooms(), installed.get());
    installed->Init(*Game::Rooms::JsonLoader::GetLevel("city1_loc1"), "city1_loc1");
    // Asks the controller anew on each call, so the same room can be read before and after the
    // flag changes. The list of enemies may be null, which counts as no kinds.
    const auto enemyKinds = [&installed] {
        std::vector<std::string> kinds;
        const auto enemies = installed->GetEnemies(*installed->GetRoom("loc1room2")).Enemies;
        if (enemies)
            for (const auto& character : *enemies) kinds.push_back(character->Kind());
        return kinds;
    };

    Game::Rooms::GlobalParams::Singleton().SetIsPatrol(true);
    EXPECT_TRUE(installed->IsPatrol());
    EXPECT_EQ(enemyKinds(), std::vector<std::string>{"en_robodog"});
    // Nothing but the flag changes between the two readings. The same room first holds the
    // patrol's en_robodog and then the bandit that the quests put there, so the source is chosen
    // when the enemies are asked for and not when the controller is set up.
    Game::Rooms::GlobalParams::Singleton().SetIsPatrol(false);
    EXPECT_FALSE(installed->IsPatrol());
    EXPECT_EQ(enemyKinds(), std::vector<std::string>{"en_bandit_melee"});
    Game::GameControllers::SetPatrols(previous);
    Game::GameControllers::SetRooms(controller);
}

TEST_F(MainMapBattleTest, AStartTheServerRefusedGivesTheMapBackAndOffersTheBattleAgain)
{
    EnterBattleRoom();
    // Refuses the first start and lets the second one through.
    failStarts = 1;
    {
        TestSupport::LogCapture log;
        map->PrebattleToBattle(PBattleResult_Win);
        Settle();
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "The start of the battle in loc1room2 failed"));
    }
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(controller->IsBattleRunning());
    // Starting a battle must not leave the floor deaf to touches when it fails, or the player
    // could no longer move about the map.
    EXPECT_FALSE(Game::Rooms::FloorTouchController::Singleton().Blocked());
    ASSERT_TRUE(map->IsInPrebattle()) << "the battle is offered again";
    map->PrebattleToBattle(PBattleResult_Win);
    Settle();
    // The refused attempt is included in this count, while the single win shows that just the
    // second battle was finished.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(quests->wins, 1);
}

TEST_F(MainMapBattleTest, ALostBattleSetsThePlayerBackInTheRoomHeCameFrom)
{
    // EnterBattleRoom would load the bandits' room directly and leave no room to go back to. The
    // player therefore starts in loc1room1 and walks east through the door.
    auto load = map->LoadMap("city1_loc1", "");
    Settle();
    ASSERT_TRUE(load.IsCompleted());
    load.GetResult();
    ASSERT_EQ(map->CurrentRoom(), "loc1room1");
    map->TryGoToDirection(Game::Direction::East);
    Settle(300);
    ASSERT_EQ(map->CurrentRoom(), "loc1room2");
    ASSERT_TRUE(map->IsInPrebattle());

    map->PrebattleToBattle(PBattleResult_Lose);
    // The defeat is followed by the move back to the previous room, which gets more frames than
    // the default.
    Settle(300);
    EXPECT_EQ(starts, 1);
    // The room he returns to has no enemies, so no new pre-battle may be open there.
    EXPECT_EQ(map->CurrentRoom(), "loc1room1");
    EXPECT_FALSE(map->IsInPrebattle());
    EXPECT_FALSE(controller->IsBattleRunning());
}

TEST_F(MainMapBattleTest, TheWayBackToTheGlobalMapStaysOpenAfterItFailedAndWithoutAGlobalMapThePlayerStays)
{
    auto load = map->LoadMap("city1_loc1", "");
    Settle();
    ASSERT_TRUE(load.IsCompleted());
    {
        TestSupport::LogCapture log;
        // Without a global map the task ends normally with a warning. Run would rethrow an
        // exception, so reaching the next line already proves that there was none.
        Run(map->LoadGlobalMap(false, {}, false));
        EXPECT_TRUE(map->IsActive()) << "no global map: the location stays";
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no global map yet"));
    }
    int calls = 0;
    Game::Map::MapLevelsController::SceneSide scene;
    scene.loadGlobalMap = [&calls](std::function<void()>) -> Engine::Task<void> {
        ++calls;
        throw std::runtime_error("no scene");
    };
    // From here on there is a global map to load, but its loader throws on every call.
    Game::Map::MapLevelsController::Install(std::move(scene));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        auto back = map->LoadGlobalMap(false, {}, false);
        Settle(20);
        ASSERT_TRUE(back.IsCompleted());
        // The loader's exception travels through the map's task to whoever asks for the result; it
        // is not swallowed on the way.
        EXPECT_THROW(back.GetResult(), std::runtime_error);
        // The loading mark must be cleared on failure too. If it stayed set, the second round
        // would be turned away and calls would remain at 1 instead of reaching 2.
        EXPECT_FALSE(map->IsLoadingGlobalMap());
        EXPECT_EQ(calls, attempt) << "a later return is not refused";
    }
}

TEST_F(MainMapBattleTest, SimulatingWithoutAFitPetStartsNothingAndSaysSo)
{
    EnterBattleRoom();
    // The health is taken away after the pre-battle has opened, so the team is found unfit at the
    // moment of simulating and not on entering the room.
    for (const char* kind : {"un_bear", "un_dog"})
        Game::UserHolder::User()->GetPet(kind)->ChangeHealth(
            Game::ProtoEntitiesExtensions::PRegenerableValue(0, 0, PRegenerableValueMode_Default));
    map->PrebattleSimulate();
    Settle(20);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(map->IsInPrebattle());
    // Exactly one message is expected. Its text is looked up through the translator, so the check
    // does not depend on the wording.
    EXPECT_EQ(window->messages, std::vector<std::string>{Game::Translator::Singleton().Translate("bad_team_is_empty")});
}

} // namespace
