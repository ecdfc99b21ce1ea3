/*
 * Checks the global map from its turn arithmetic up to whole trips between a room and the map. The
 * turn tests call static functions and need no scene. The GlobalMapSceneTest cases open the map
 * over a controller whose scene side is made of lambdas that finish at once and write each travel
 * into a list, so a trip is judged by that list. The GlobalMapGameFlowTest cases install the
 * game's own scene side over a built room map stage and judge a trip by which map is up
 * afterwards. Loads and travels are tasks, so a test starts one, runs frames up to a bound, and
 * then looks at the result.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Ray.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Rooms/RoomQuests.h"
#include "Game/Rooms/RoomSceneFixture.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UI/HUD/HudTypes.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsBuild.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "Support/QuietPatrolController.h"

namespace {

using Game::Map::MapItem;
using Game::Map::MapLevelsController;
using Game::Map::TypeSelected;
using Game::Rooms::GlobalParams;
using Game::Rooms::GlobalMap::GlobalMap;
using Game::Rooms::GlobalMap::GlobalMapSceneSide;
using Game::Rooms::GlobalMap::MapItemLabel;
using Game::Rooms::GlobalMap::MapItemLocationElement;
using Game::Rooms::GlobalMap::MapItemView;

// ---- The car's and the camera's turns ----

struct CarTurnCase {
    std::string name;
    float from;
    float to;
    // Empty when the car keeps its heading. Otherwise the start and the end of the turn in
    // degrees, either of which may be negative so that going from the first to the second is the
    // short way.
    std::optional<std::pair<float, float>> turn;
};

class CarTurnTest : public testing::TestWithParam<CarTurnCase> {};

TEST_P(CarTurnTest, TurnsOnlyBeyondTheAllowedDifferenceAndTheShortWay)
{
    const CarTurnCase& c = GetParam();
    // The optionals are compared whole, so an empty one equals only an empty one. The floats are
    // compared exactly, which holds because the cases use whole degrees that a float stores
    // without rounding.
    EXPECT_EQ(GlobalMap::CarTurn(c.from, c.to, 45.0f), c.turn);
}

// The limit of 45 is itself still allowed: 10 to 55 gives no turn, 0 to 46 does. When the raw
// difference passes 180, the larger heading loses 360: 350 to 10 starts at -10, 10 to 350 ends at
// -10. From 200 to 30 is 170 degrees, so both stay as given.
INSTANTIATE_TEST_SUITE_P(Headings, CarTurnTest,
                         testing::Values(CarTurnCase{"WithinTheDifference", 10, 55, std::nullopt},
                                         CarTurnCase{"JustBeyond", 0, 46, std::pair{0.0f, 46.0f}},
                                         // 350 to 10 is 20 degrees through 360, not 340 back.
                                         CarTurnCase{"ThroughZeroUpwards", 350, 10, std::pair{-10.0f, 10.0f}},
                                         CarTurnCase{"ThroughZeroDownwards", 10, 350, std::pair{10.0f, -10.0f}},
                                         CarTurnCase{"HalfATurnStaysAsItIs", 200, 30, std::pair{200.0f, 30.0f}}),
                         TestSupport::NamedCase{});

TEST(GlobalMapCameraTurnTest, TheDifferenceIsBroughtOnceIntoHalfATurnEitherWay)
{
    // The result is the first heading minus the second, with one 360 added or taken when it leaves
    // the half turn: 10 - 350 = -340 becomes 20, and 350 - 10 = 340 becomes -20.
    EXPECT_FLOAT_EQ(GlobalMap::CameraTurn(10, 350), 20);
    EXPECT_FLOAT_EQ(GlobalMap::CameraTurn(350, 10), -20);
    EXPECT_FLOAT_EQ(GlobalMap::CameraTurn(90, 0), 90);
    // A negative heading goes through the same sum: -170 - 170 = -340, plus 360 is 20.
    EXPECT_FLOAT_EQ(GlobalMap::CameraTurn(-170, 170), 20);
}

// ---- The scene ----

// The shipped global map over the camera rig and the global map's UI, with a point controller whose scene side
// records the travels it is asked for.
class GlobalMapSceneTest : public TestSupport::RoomSceneTest {
protected:
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        // The rig's eye is the main camera here.
        if (Engine::Camera* plain = Engine::Camera::Main()) Engine::Object::DestroyImmediate(&plain->GetGameObject());
        // Quests, rig, UI and point controller are all in place before a test calls Open, because
        // the map looks for its surroundings while it starts.
        Game::GameControllers::SetQuests(quests);
        Game::Camera::CameraRigSettings rig;
        rig.states = std::make_shared<Game::Camera::CameraStateDataBank>(
            Game::Camera::CameraPose(50, {0, 24, -17}, 55), Game::Camera::CameraPose(48, {0, 9.5f, -5}, 48),
            Game::Camera::CameraPose(50, {0, 11, -11}, 45));
        camera = &Game::Camera::BuildCameraRig(rig);
        GlobalMapSceneSide::EnsureGlobalMapUI();
        MapLevelsController::SceneSide scene;
        // Ignores the seconds asked for, so pauses within a travel cost the tests no frames.
        scene.wait = [](double) -> Engine::Task<void> { co_return; };
        scene.send = [](std::shared_ptr<Game::IRequest>) -> Engine::Task<PResponse> { co_return PResponse{}; };
        scene.save = [] {};
        // Only records the call and takes nothing down, so a map that was open stays up until
        // TearDown. A capturing coroutine reads its captures from the lambda object, so that
        // object has to live until the coroutine ends.
        scene.unloadGlobalMap = [this]() -> Engine::Task<void> {
            travels.push_back("unload");
            co_return;
        };
        scene.loadMap = [this](const std::string& map, const std::string&) -> Engine::Task<void> {
            travels.push_back("load " + map);
            co_return;
        };
        controller = MapLevelsController::Install(std::move(scene));
    }
    void TearDown() override
    {
        // The unload runs frames and needs the scene, so it comes before the base fixture takes
        // that away.
        if (GlobalMap::IsLoaded()) Run(GlobalMap::UnloadScene());
        RoomSceneTest::TearDown();
    }
    // Drives a task for at most 100 frames, and for none when it is already complete. A failed
    // assertion leaves only this helper, not the test that called it. GetResult rethrows what the
    // task failed with, so a test that expects a failure has to drive its task itself.
    void Run(Engine::Task<void> task)
    {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    // Loads the map and finds its component. The flag is written on each call, so a value left
    // from before cannot start a travel. Quest and location names, the user's patrol and the
    // patrol controller have to be set before this, since the map acts on them while it starts.
    void Open(bool needCheckMap = false)
    {
        GlobalParams::Singleton().SetNeedCheckMap(needCheckMap);
        Run(GlobalMap::LoadScene());
        // The load's end is not the end of the start-up: these frames let the map and its point
        // views start before a test reads them.
        Frame();
        Frame();
        map = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<GlobalMap>().front();
    }
    // Usable only after Open, since the map pointer is null until then.
    MapItemView* View(const std::string& kind) const { return map->ViewOf(kind); }
    void Seconds(float seconds)
    {
        // Steps of a fiftieth of a second, so 0.3 seconds is about 15 frames. Adding floats can
        // give one frame more or less than the division suggests, so checks after it need some
        // slack in time.
        for (float t = 0; t < seconds; t += 0.02f) Frame(0.02f);
    }

    std::shared_ptr<TestSupport::RoomQuests> quests = std::make_shared<TestSupport::RoomQuests>();
    std::shared_ptr<MapLevelsController> controller;
    // Neither this nor the map pointer owns what it points at.
    Game::Camera::CameraController* camera = nullptr;
    GlobalMap* map = nullptr;
    // Entries stand in the order of the calls, as "unload" and "load city1_loc1", so comparing the
    // whole list also checks that the map is taken down before the room is loaded.
    std::vector<std::string> travels;
};

TEST_F(GlobalMapSceneTest, TheShippedMapHandsItsPointsOverWithTheirLabelsAndShowsOnlyWhatThePlayerMaySee)
{
    Open();
    // Five open points and the hidden patrol point: a hidden point is still handed over and can be
    // looked up.
    ASSERT_EQ(controller->Items().size(), 6u);
    // Without a patrol the patrol point stays hidden; the others are open to a player of level 4.
    EXPECT_FALSE(controller->GetItemByPointKind("patrol")->IsVisible());
    for (const char* kind : {"city1_loc1", "city1_loc2", "point1_loc3", "arena", "black_market"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(controller->GetItemByPointKind(kind)->IsVisible());
        ASSERT_NE(View(kind)->Label(), nullptr);
        EXPECT_TRUE(View(kind)->Label()->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(View("city1_loc1")->Label()->pointCaption->GetText(),
              Game::Translator::Singleton().Translate("city1_loc1"));
    // The labels draw under the main UI (its canvas sorts at 0), so its HUD and the dialogs opened from the map
    // cover them.
    const Engine::Canvas* labels = Engine::Canvas::Of(View("city1_loc1")->Label()->GetGameObject());
    ASSERT_NE(labels, nullptr);
    EXPECT_LT(labels->RootCanvas()->SortingOrder(), 0);
    // A tap on a point reaches it: a ray down onto it meets its own collider first.
    for (const char* kind : {"city1_loc1", "arena", "patrol"}) {
        SCOPED_TRACE(kind);
        const Engine::Vector3 top = View(kind)->GetTransform().Position() + Engine::Vector3{0, 10, 0};
        Engine::RaycastHit hit;
        // A miss has to stop the test, because the next line reads the collider out of the hit.
        // The patrol point is in the list although it is not visible: its view keeps its collider.
        ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray(top, {0, -1, 0}), hit));
        EXPECT_EQ(&hit.collider->GetGameObject(), &View(kind)->GetGameObject());
    }
    // The map takes the camera's global pose and the global map's UI mode.
    EXPECT_EQ(camera->StatesController().States().size(), 2u);
    EXPECT_EQ(camera->GetRotationType(), Game::Camera::RotationType::FingerScreen);
    EXPECT_TRUE(Game::Rooms::GlobalMap::GlobalMapUISingleton::Component().GetGameObject().ActiveSelf());
    EXPECT_TRUE(travels.empty());
}

TEST_F(GlobalMapSceneTest, TheFirstShowingWithAnAllowedMapTravelsThereAtOnce)
{
    Open(true);
    // The travel starts from the map's own start-up and gives the test no task to wait for, so a
    // few frames are run to let it finish.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(travels, (std::vector<std::string>{"unload", "load city1_loc1"}));
    // The flag is used up by the first showing, or the next opening of the map would travel again.
    EXPECT_FALSE(GlobalParams::Singleton().NeedCheckMap());
}

TEST_F(GlobalMapSceneTest, TakingTheMapDownGivesTheSkyAndTheCameraBackAndLetsThePointsGo)
{
    // A real material is set first. With no sky before the map, null before and null after would
    // not show that anything was put back.
    auto sky = std::make_shared<Engine::Material>();
    Engine::RenderSettings::SetSkybox(sky);
    Open();
    EXPECT_EQ(Engine::RenderSettings::Skybox(), nullptr);
    Run(GlobalMap::UnloadScene());
    EXPECT_EQ(Engine::RenderSettings::Skybox(), sky);
    EXPECT_EQ(camera->StatesController().States().size(), 1u);
    EXPECT_TRUE(controller->Items().empty());
    // Capturing starts after the first unload, so the warning found can only come from the second.
    // That second unload must also complete without throwing, which Run checks.
    TestSupport::LogCapture log;
    Run(GlobalMap::UnloadScene());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "not loaded"));
}

TEST_F(GlobalMapSceneTest, ATapSelectsAPointAndTurnsTheCameraToItAndASecondTapTravels)
{
    Open();
    MapItem& city = *controller->GetItemByPointKind("city1_loc1");
    city.SelectCurrentPoint(true);
    // Time for the labels' animations to finish: the chosen label grows to 1.1 of its size while
    // the others fade out.
    Seconds(0.3f);
    EXPECT_EQ(city.IsSelected(), TypeSelected::Selected);
    EXPECT_EQ(controller->GetItemByPointKind("arena")->IsSelected(), TypeSelected::NotSelected);
    MapItemLabel& label = *View("city1_loc1")->Label();
    EXPECT_FLOAT_EQ(label.GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(View("arena")->Label()->canvasGroup->Alpha(), 0.0f);
    // The same call as before, but on a point that is already selected, which turns it into a
    // travel.
    city.SelectCurrentPoint(true);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(travels, (std::vector<std::string>{"unload", "load city1_loc1"}));
}

TEST_F(GlobalMapSceneTest, AQuestJumpToALocationNoPointOffersWarnsAndClearsTheJump)
{
    // Both names are set before Open, because the jump is looked up while the map starts. They
    // must be cleared even when the look-up fails, or the next opening would try the same jump
    // again.
    GlobalParams::Singleton().SetQuestName("q_lost");
    GlobalParams::Singleton().SetLocationName("nowhere");
    TestSupport::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Not found location nowhere"));
    EXPECT_EQ(GlobalParams::Singleton().QuestName(), "");
    EXPECT_EQ(GlobalParams::Singleton().LocationName(), "");
    EXPECT_EQ(map->LastSelectMap(), nullptr);
}

// The quests dialog's help selects the quest's point while the map starts, before the points' views do: the label
// the look-up made shows the point selected, with its sub-locations.
TEST_F(GlobalMapSceneTest, AQuestJumpSelectsThePointsLabelAndShowsItsSubLocations)
{
    GlobalParams::Singleton().SetQuestName("q_east");
    GlobalParams::Singleton().SetLocationName("city1_loc3_1");
    Open();
    ASSERT_NE(map->LastSelectMap(), nullptr);
    // The location asked for is a sub-location, and the point selected is the one that offers it,
    // so the two names differ.
    EXPECT_EQ(map->LastSelectMap()->PointKind(), "point1_loc3");
    MapItemLabel& label = *View("point1_loc3")->Label();
    EXPECT_EQ(label.IsSelected(), TypeSelected::Selected);
    MapItemLocationElement* element = label.GetLocationElement("city1_loc3_1");
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->GetGameObject().ActiveSelf());
    // It grows to its height in the label's width, which the list's layout gives it after the growth began.
    Seconds(1.0f);
    const Engine::RectTransform* rect = element->GetGameObject().GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* whole = label.GetGameObject().GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->GetRect().width, whole->GetRect().width);
    EXPECT_GT(rect->GetRect().height, 0.0f);
}

TEST_F(GlobalMapSceneTest, APatrolKindNoPointListsFallsBackToThePatrolPoint)
{
    Open();
    // The patrol point is returned even though no patrol is running and the point is hidden. An
    // ordinary unknown name gets no such fallback: the jump to "nowhere" above selects nothing.
    EXPECT_EQ(map->LookToLocation("patrol_swamp", false, false), controller->GetItemByPointKind("patrol"));
}

TEST_F(GlobalMapSceneTest, TheCarTurnsWithTheCameraAndTravelsToThePointChosen)
{
    Open();
    Engine::Transform& car = *map->CarOnyra.Get();
    map->speedRotate = 0.0f;
    // 30 degrees is within the allowed difference, so the car keeps its heading of 0. The 90 asked
    // for next is beyond it, and the car then turns all the way, not just by the excess.
    map->RotateOnyraCar({0, 30, 0});
    Seconds(0.1f);
    EXPECT_NEAR(car.LocalEulerAngles().y, 0.0f, 1e-3f);
    map->RotateOnyraCar({0, 90, 0});
    Seconds(0.1f);
    EXPECT_NEAR(car.LocalEulerAngles().y, 90.0f, 1e-3f);
    // A speed that is not positive puts the car at the end at once.
    map->speedMove = 0.0f;
    map->MoveOnyraCarToPoint("arena");
    Seconds(0.1f);
    const Engine::Vector3 at = car.Position();
    const Engine::Vector3 point = View("arena")->GetTransform().Position();
    // Only the place on the ground is compared; the car's height is left out.
    EXPECT_NEAR(at.x, point.x, 1e-3f);
    EXPECT_NEAR(at.z, point.z, 1e-3f);
}

TEST_F(GlobalMapSceneTest, AFailedLoadOfTheSceneFailsNamingItsAddressAndCountsNoMap)
{
    // The catalogue is read; the scene it points at is broken.
    TestSupport::TempFolder folder;
    TestSupport::WriteFile(folder.Path() / "Scenes" / "GlobalMap.json", "{ broken");
    // Declared after the folder and so destroyed before it, which means the resources root stops
    // pointing at the folder while the folder still exists.
    TestSupport::ScopedResourcesRoot broken{folder.Path()};
    // Driven by hand and not through Run, which would let the expected exception out of the test.
    auto task = GlobalMap::LoadScene();
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(task.IsCompleted());
    try {
        task.GetResult();
        // By default this records the failure and returns without throwing, so the catch below
        // cannot mistake it for the load's own error.
        FAIL() << "the load did not fail";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("GlobalMap"), std::string::npos) << error.what();
    }
    // TearDown relies on this too: a failed load that counted as a map would be unloaded there.
    EXPECT_FALSE(GlobalMap::IsLoaded());
}

TEST_F(GlobalMapSceneTest, LoadingRaisesAPlayerFromStage350ToTheMapVisitAndLeavesOneBelowAlone)
{
    // The stage twenty below the visit must stay, and the stage ten below must be raised to it.
    // The map is unloaded after each round so that the second load is a full one.
    for (const auto& [from, to] : {std::pair<int, int>{PStage_MapVisit - 20, PStage_MapVisit - 20},
                                   std::pair<int, int>{PStage_MapVisit - 10, PStage_MapVisit}}) {
        SCOPED_TRACE(from);
        Game::UserHolder::User()->SetStage(static_cast<PStage>(from));
        Run(GlobalMap::LoadScene());
        EXPECT_EQ(Game::UserHolder::User()->Stage(), to);
        Run(GlobalMap::UnloadScene());
    }
}

// ---- Labels ----

TEST_F(GlobalMapSceneTest, TheSameSelectionTwiceChangesNothingAndALockedPointGrowsItsNeedLevelBlock)
{
    Open();
    MapItemLabel& label = *View("arena")->Label();
    // The level is set before the selection, because selecting is what opens the block and needs
    // to know whether there is a level to show.
    label.SetNeedLevel(9);
    label.SetSelected(TypeSelected::Selected);
    Engine::GameObject& block = *label.needLevelContainer.Get();
    EXPECT_TRUE(block.ActiveSelf());
    const float height = 36.0f;
    // No frame has run since the selection: the block is already active but still has no height,
    // and the growth happens in the frames that follow.
    EXPECT_FLOAT_EQ(block.GetComponent<Engine::RectTransform>()->SizeDelta().y, 0.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(block.GetComponent<Engine::RectTransform>()->SizeDelta().y, height);
    EXPECT_EQ(label.needLevelLabel->GetText(),
              Game::Translator::Singleton().Translate("need_level_to_enter", {{"__LEVEL__", "9"}}));
    // Asked again, the block is not grown from nothing a second time.
    label.SetSelected(TypeSelected::Selected);
    // Checked before any frame runs. A growth started again would show here as a height of 0.
    EXPECT_FLOAT_EQ(block.GetComponent<Engine::RectTransform>()->SizeDelta().y, height);
    label.SetSelected(TypeSelected::None);
    // Deselecting closes the block at once, with no frames needed.
    EXPECT_FALSE(block.ActiveSelf());
}

TEST_F(GlobalMapSceneTest, ALabelMarkedToHideFadesOutOverASecondOnce)
{
    Open();
    MapItemLabel& label = *View("arena")->Label();
    // Without the mark the call does nothing. With it the fade starts and the mark is taken off,
    // so one mark hides the label once.
    label.TryHidePoint("arena1");
    EXPECT_TRUE(label.GetGameObject().ActiveSelf());
    label.SetNeedHide(true);
    label.TryHidePoint("arena1");
    EXPECT_FALSE(label.NeedHide());
    Seconds(0.5f);
    // Half of a fade that lasts one second. The tolerance of 0.05 covers the two frames or so by
    // which the steps may be off.
    EXPECT_NEAR(label.canvasGroup->Alpha(), 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
    // The label is switched off by now, so its alpha is put back to full; otherwise it would be
    // invisible when next switched on.
    EXPECT_FLOAT_EQ(label.canvasGroup->Alpha(), 1.0f);
}

// Whether the patrol is won, as the test sets it; each question counted.
class CountingPatrols final : public TestSupport::QuietPatrolController {
public:
    bool IsWinPatrol(const PPatrol&) override
    {
        // Each refresh of the label's patrol text asks this once, so the count tells how often the
        // text was renewed.
        ++asked;
        return win;
    }
    int asked = 0;
    bool win = false;
};

TEST_F(GlobalMapSceneTest, ThePatrolPointSaysItsTimeAtOnceAndAgainEveryHalfSecondInTheColourOfItsState)
{
    auto patrols = std::make_shared<CountingPatrols>();
    Game::GameControllers::SetPatrols(patrols);
    PPatrol patrol;
    patrol.set_kind("bandits_1");
    patrol.set_mapkind("patrol_bandits1");
    // 3661 seconds is one hour, one minute and one second, so no part of the remaining time is
    // zero.
    patrol.set_finihedtime(Game::ModelTime::Singleton().Now().Value() + 3661.0);
    Game::UserHolder::User()->SetCurrentPatrol(patrol);
    Open();
    MapItemLabel& label = *View("patrol")->Label();
    EXPECT_EQ(label.PatrolText(),
              Game::Translator::Singleton().Translate(
                  "patrol_time_remain", {{"__TIME__", Game::GlobalUIConstants::GetFormattedTime3(3661.0)}}));
    // A new patrol: its text at once, then once more for each half second.
    patrols->win = true;
    // Opening the map has already refreshed the label, so the count starts over just before the
    // call under test. The check for 1 runs before any frame, which proves that the first text
    // does not wait for the half second.
    patrols->asked = 0;
    label.SetPatrol(&patrol);
    EXPECT_EQ(patrols->asked, 1);
    EXPECT_EQ(label.PatrolText(),
              Game::Translator::Singleton().Translate(
                  "patrol_time_start_next", {{"__TIME__", Game::GlobalUIConstants::GetFormattedTime3(3661.0)}}));
    EXPECT_EQ(label.patrolInfoLabel->GetColor().b, 204 / 255.0f);
    // 1.1 seconds passes the marks at 0.5 and 1.0 but not the one at 1.5, so two refreshes join
    // the first and make 3. The spare tenth absorbs the rounding of the frame steps.
    Seconds(1.1f);
    EXPECT_EQ(patrols->asked, 3);
    // Selected, it opens the block of its time, not the block of a level it does not need.
    label.SetSelected(TypeSelected::Selected);
    EXPECT_TRUE(label.patrolInfoContainer->ActiveSelf());
    EXPECT_FALSE(label.needLevelContainer->ActiveSelf());
}

// ---- In the game ----

// The room map's stage and the game's own scene side of travel, the server answering every request.
class GlobalMapGameFlowTest : public TestSupport::RoomSceneTest {
protected:
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        if (Engine::Camera* plain = Engine::Camera::Main()) Engine::Object::DestroyImmediate(&plain->GetGameObject());
        Game::GameControllers::SetQuests(std::make_shared<TestSupport::RoomQuests>());
        Game::Rooms::RoomsController::WorldFlow flow;
        // Requests are dropped. This controller also gets no battle flow, so a test that needs a
        // fight has to install another one.
        flow.send = [](std::shared_ptr<Game::IRequest>) {};
        rooms = std::make_shared<Game::Rooms::RoomsController>(std::move(flow));
        Game::GameControllers::SetRooms(rooms);
        map = &Game::Rooms::Map::RoomMapStage::Build();
        controller = GlobalMapSceneSide::Install(
            [](std::shared_ptr<Game::IRequest>) -> Engine::Task<PResponse> { co_return PResponse{}; }, [] {});
    }
    void TearDown() override
    {
        if (GlobalMap::IsLoaded()) {
            auto unload = GlobalMap::UnloadScene();
            Until([&unload] { return unload.IsCompleted(); });
        }
        RoomSceneTest::TearDown();
    }
    // Gives up quietly when the frames run out, so the caller has to check the condition again
    // afterwards. The condition is tested before each frame, so nothing runs when it already
    // holds.
    void Until(const std::function<bool()>& done, int frames = 400)
    {
        for (int i = 0; i < frames && !done(); ++i) Frame();
    }

    // The main UI's HUD from its shipped template, shown as the room map's mode shows it.
    Game::HUD::HUD& Hud()
    {
        // The component types must be known before the template is instantiated, because the
        // description names them.
        Game::HUD::HudTypes::Register(runtime->Types());
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
        std::ifstream file(TestSupport::ShippedResources() / "UI/HUD/MainHud.json");
        nlohmann::json json = nlohmann::json::parse(file);
        // The top-level "kind" is removed, and the rest of the file is parsed as the description
        // of an object.
        json.erase("kind");
        // Kept in the fixture so that the template outlives this call, as the HUD made from it
        // does.
        hudTemplate =
            std::make_shared<Engine::ObjectTemplate>("hud", Engine::ObjectDescription::Parse(json, "MainHud"));
        auto* hud = hudTemplate->Instantiate().GetComponent<Game::HUD::HUD>();
        hud->Display();
        return *hud;
    }
    static Game::Camera::CameraController& Rig() { return Game::Camera::CameraControllerSingleton::Component(); }
    // Whether the point stands within the main camera's picture.
    static bool InPicture(Engine::Vector3 world)
    {
        const Engine::Vector3 at = Engine::Camera::Main()->WorldToViewportPoint(world);
        // The picture runs from 0 to 1 both ways, edges not counted. The depth is checked as well,
        // because a point behind the camera can also project into that range.
        return at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    }
    // A tap on the room floor at the screen point where the main camera sees the hex.
    static void TapFloorAt(Game::Position hex)
    {
        // Goes from hex to world to screen, so a room with its hex grid has to be loaded and the
        // main camera has to be the one showing it.
        const Engine::Vector3 world = Game::Rooms::GlobalParams::HexGrid()->HexToPoint(hex);
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        for (auto* surface :
             Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Game::Camera::TapSurface>())
            if (surface->GetGameObject().Name() == "Floor") {
                // Press and release share one position, which makes a tap and not a drag. If no
                // surface is named "Floor", nothing is tapped and no error is raised.
                Engine::PointerEventData data({screen.x, screen.y});
                surface->OnPointerDown(data);
                surface->OnPointerUp(data);
            }
    }

    Game::Rooms::Map::MainMap* map = nullptr;
    std::shared_ptr<Game::Rooms::RoomsController> rooms;
    std::shared_ptr<MapLevelsController> controller;
    std::shared_ptr<Engine::ObjectTemplate> hudTemplate;
};

TEST_F(GlobalMapGameFlowTest, FromTheLocationToTheGlobalMapAndByItsPointBackIntoTheLocation)
{
    auto open = map->LoadMap("city1_loc1", "");
    Until([&open] { return open.IsCompleted(); });
    ASSERT_TRUE(map->IsActive());
    // A separate task from the one that opened the room; GetResult below rethrows if the trip
    // failed.
    auto back = controller->LoadGlobalMap({});
    Until([&back] { return back.IsCompleted(); });
    back.GetResult();
    EXPECT_TRUE(GlobalMap::IsLoaded());
    EXPECT_FALSE(map->IsActive());
    // The HUD's quests button now opens the map's own quest list.
    EXPECT_TRUE(Game::HUD::HudServices::World().IsGlobalMapLoaded());
    ASSERT_EQ(controller->Items().size(), 6u);
    MapItem& city = *controller->GetItemByPointKind("city1_loc1");
    city.SelectCurrentPoint(true);
    Frame();
    city.SelectCurrentPoint(true);
    // The global map goes down before the room is ready, so the wait asks for all three: the map
    // gone, the room active and the room initialized.
    Until([this] { return !GlobalMap::IsLoaded() && map->IsActive() && map->IsInitialized(); });
    EXPECT_FALSE(GlobalMap::IsLoaded());
    EXPECT_TRUE(map->IsActive());
    EXPECT_EQ(map->CurrentMap(), "city1_loc1");
    EXPECT_EQ(Game::UserHolder::User()->MapLevel(), "city1_loc1");
    EXPECT_FALSE(Game::HUD::HudServices::World().IsGlobalMapLoaded());
}

TEST_F(GlobalMapGameFlowTest, TheMinimapHandsTheScreenAndTheCameraToTheMapAndTheWayBackGivesThemToTheRooms)
{
    Game::UserHolder::User()->SetStage(PStage_FinishGlobalMap);
    Game::HUD::HUD& hud = Hud();
    auto open = map->LoadMap("city1_loc1", "");
    Until([&open] { return open.IsCompleted(); });
    ASSERT_TRUE(map->IsActive());
    // Hides the fixture's member of the same name: within this test it means the rooms' background
    // object, not the controller.
    Engine::GameObject& rooms = map->RoomsBg->GetGameObject();
    Game::Rooms::Map::Player& avatar = Game::Rooms::Map::Player::Singleton();
    ASSERT_TRUE(avatar.View());
    // The same check is made after the return, and it would mean little if the avatar had not been
    // in the picture before.
    EXPECT_TRUE(InPicture(avatar.WorldPosition()));

    hud.GetMiniMapButton()->GetGameObject().GetComponent<Engine::Button>()->OnClick().Invoke();
    // Waits for the points as well as for the scene, because the checks below walk through the
    // points.
    Until([this] { return GlobalMap::IsLoaded() && controller->Items().size() == 4; });
    ASSERT_TRUE(GlobalMap::IsLoaded()) << "the minimap leads to the global map";
    EXPECT_FALSE(map->IsActive());
    EXPECT_FALSE(rooms.ActiveInHierarchy()) << "the rooms and the avatar leave the picture with the location";
    EXPECT_NE(dynamic_cast<const Game::GlobalMapUIModeController*>(Game::GlobalUIModeController::Singleton().Current()),
              nullptr);
    EXPECT_EQ(Rig().GetRotationType(), Game::Camera::RotationType::FingerScreen);
    GlobalMap* shown = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<GlobalMap>().front();
    int pictured = 0;
    for (const auto& point : controller->Items())
        if (point->IsVisible()) {
            EXPECT_TRUE(InPicture(shown->ViewOf(point->PointKind())->GetTransform().Position()))
                << point->PointKind() << " is out of the picture";
            ++pictured;
        }
    // Without this, a map with no visible point would pass the loop above without checking
    // anything.
    EXPECT_GT(pictured, 0);

    MapItem& city = *controller->GetItemByPointKind("city1_loc1");
    city.SelectCurrentPoint(true);
    Frame();
    city.SelectCurrentPoint(true);
    Until([this] { return !GlobalMap::IsLoaded() && map->IsActive() && map->IsInitialized(); });
    Frame();
    ASSERT_TRUE(map->IsActive());
    EXPECT_TRUE(rooms.ActiveInHierarchy());
    EXPECT_TRUE(avatar.View()->Transform()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(InPicture(avatar.WorldPosition()));
    // Back to the rig's own state. The rotation type returns to Block as well, so the camera no
    // longer follows the finger as it did on the map.
    EXPECT_EQ(Rig().StatesController().States().size(), 1u) << "the map's pose is gone from the camera";
    EXPECT_EQ(Rig().GetRotationType(), Game::Camera::RotationType::Block);
    EXPECT_NE(dynamic_cast<const Game::DefaultUIModeController*>(Game::GlobalUIModeController::Singleton().Current()),
              nullptr);
    // The floor answers taps again: the avatar sets out for the tapped hex.
    const Game::Position target = avatar.Hex() == Game::Position{3, 3} ? Game::Position{2, 3} : Game::Position{3, 3};
    TapFloorAt(target);
    Frame();
    EXPECT_EQ(avatar.MovingToHex(), std::optional<Game::Position>(target));
}

// ---- The UI mode ----

TEST_F(GlobalMapSceneTest, TheModeShowsTheMapsUIAndLeavingItHidesTheUIAfterTheHud)
{
    Game::GlobalUIModeController& modes = Game::GlobalUIModeController::Singleton();
    Engine::GameObject& ui = Game::Rooms::GlobalMap::GlobalMapUISingleton::Component().GetGameObject();
    // No map is opened here: the UI exists from SetUp. No frame runs between the switches and the
    // checks, so both changes have to take effect at once.
    modes.ActivateGlobalMap();
    EXPECT_TRUE(ui.ActiveSelf());
    modes.ActivateDefault(false);
    EXPECT_FALSE(ui.ActiveSelf());
}

} // namespace

namespace {

TEST_F(GlobalMapGameFlowTest, TheArenaPointOpensTheArenaScreenWithTheMapsFightBehindIt)
{
    // The design data is replaced before the dialogs are built and before the map hands over its
    // points.
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
    Engine::GameObject& dialogs = *Engine::GameObject::Create("Dialogs");
    Game::Dialogs::ArenaDialogsBuild::BuildAll(dialogs, dialogs);
    auto back = controller->LoadGlobalMap({});
    Until([&back] { return back.IsCompleted(); });
    MapItem* arena = controller->GetItemByPointKind("arena");
    ASSERT_NE(arena, nullptr);
    arena->SelectCurrentPoint(true);
    Frame();
    // For the arena the second tap opens the arena screen, where a city point would start a
    // travel.
    arena->SelectCurrentPoint(true);
    Frame();
    auto& screen = Game::Dialogs::ArenaMainDialogSingleton::Component();
    EXPECT_TRUE(screen.IsVisibleState());
    EXPECT_EQ(screen.CurTabType(), Game::Dialogs::ArenaMainDialog::TabType::Attack);
    EXPECT_NE(screen.CurrentModel(), nullptr) << "opened with the map's fight as its delegate";
}

// The opponent chosen in the arena screen is fought on the arena's room map: the travel's hook hands the teams to
// the room map, which plays the battle. Without it the arena's room stood empty and the arena lesson waited for a
// battle that never came.
TEST_F(GlobalMapGameFlowTest, TheArenaFightPlaysTheBattleAgainstTheChosenOpponentOnTheArenasRoomMap)
{
    {
        TestSupport::LogCapture quiet;
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
    }
    // The user's record is changed as a copy and put back as a new user. The pet is named in the
    // battle list and in the arena attack list as well, since owning it does not by itself place
    // it in a team.
    PUser record = Game::UserHolder::User()->ProtoData();
    *record.add_pets() =
        Game::PetUtils::Create(Game::ModelTime::Singleton().Now().Value(), "un_bear", false)->ProtoData();
    record.add_battlepets("un_bear");
    record.add_arenaattackpets("un_bear");
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    auto opponents = std::make_shared<PArenaUsersContainer>();
    PArenaUser& opponent = *opponents->add_users();
    opponent.set_id("opponent");
    PArenaUserPet& pet = *opponent.add_defensepets();
    pet.set_kind("un_wolf");
    pet.set_level(1);
    // Set after ReplaceUser, because it goes onto the current user; set earlier, it would stay on
    // the one that was replaced.
    Game::UserHolder::User()->SetArenaOpponentsContainer(opponents);
    // The battle's start is reported to a server that records what it is told.
    std::vector<PBattleArgs> started;
    Game::Rooms::RoomsController::WorldFlow flow;
    flow.send = [](std::shared_ptr<Game::IRequest>) {};
    Game::Rooms::RoomsController::BattleFlow battle;
    // Holds a reference to a local of this test, so no battle may start after the test body ends.
    // The completed task lets the battle go on without waiting for an answer.
    battle.startReport = [&started](PBattleArgs args, std::vector<std::string>, std::vector<PBattleEnemy>,
                                    std::vector<std::string>) {
        started.push_back(std::move(args));
        return Engine::Task<void>::CompletedTask();
    };
    // Takes the place of the controller from SetUp. The member is replaced too, because the waits
    // below ask it whether a battle is running.
    rooms = std::make_shared<Game::Rooms::RoomsController>(std::move(flow), std::move(battle));
    Game::GameControllers::SetRooms(rooms);
    ASSERT_TRUE(Game::Rooms::Map::RoomMapStage::InstallBattles(*map));

    TestSupport::LogCapture log;
    // Kept in a variable so that the task lives as long as the test; an unnamed one would be
    // destroyed at the end of this statement.
    auto fight = controller->RunArena("arena1", "opponent");
    // The trip, the room's load and the battle's set-up all lie before this point, so it gets more
    // frames than the usual 400.
    Until([this] { return rooms->IsBattleRunning(); }, 1500);
    EXPECT_TRUE(rooms->IsBattleRunning());
    // Stops the test when nothing was reported, because the next lines read the first entry.
    // Exactly one also means the start was not reported twice.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].battletype(), PBattleType_ArenaPVP);
    EXPECT_EQ(started[0].enemyuserid(), "opponent");
    EXPECT_EQ(map->CurrentMap(), "arena1");
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "StartBattle(battleType=ArenaPvp"));
    // The fighters' models are fetched before the battle is set up.
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "no character preloader"));
    // A battle left running at the end holds its fighters, and they the design data.
    Until([this] { return !rooms->IsBattleRunning(); }, 20000);
    // The wait may also end by running out of frames, so this tells a finished battle from one
    // that is still going.
    EXPECT_FALSE(rooms->IsBattleRunning());
}

} // namespace
