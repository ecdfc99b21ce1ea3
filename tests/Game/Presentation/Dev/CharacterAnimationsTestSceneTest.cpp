/*
 * Drives the character animation test scene through clicks, buttons, dropdowns and floor drags,
 * and checks the selection, animations, projectiles, overlay and log that result. The fixture
 * loads the scene into a runtime, cuts the demo off from it unless a subclass keeps it, and waits
 * for the background settings before a test begins. Time moves only when a test runs frames, so an
 * action that takes time needs a Run before its result is checked. Many tests also count log
 * messages, so where a capture begins decides which messages belong to the step under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Global/ExtraConfig.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Effects/RaceEffect.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsDemo.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsParts.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Tests::TestCharacterAnimations;
using Game::Tests::TestCharacterAnimationsDemo;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class CharacterAnimationsTestSceneTest : public TestSupport::RuntimeTest {
protected:
    // The order matters: the scene has to be registered before LoadScene can find it by name, and
    // the demo has to lose its scene before the first frames run, or it would start selecting and
    // playing on its own. The ASSERT lines leave SetUp at once on failure, so the later steps can
    // count on a loaded and started scene.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Playables::RegisterPlayables(*runtime);
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        Game::Presentation::PresentationTypes::Register(*runtime);
        Game::Logger::EnableLoggers({"TestCharacterAnimations"});
        auto init = runtime->AssetsByAddress().InitializeAsync();
        // The frames drive the initialisation forward. The loop ends as soon as it is done, and
        // after 50 frames at the latest, so a stuck initialisation cannot hang the test.
        for (int i = 0; i < 50 && !init.IsDone(); ++i) Frame();
        TestCharacterAnimations::Register(runtime->Scenes());
        runtime->Scenes().RegisterBuilder("Empty", [](Engine::Scene&) {});
        ASSERT_NE(runtime->Scenes().LoadScene(TestCharacterAnimations::sceneName), nullptr);
        // front() needs at least one match. The search includes disabled objects, so the scene
        // component is found whether or not its object is active at this point.
        scene = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<TestCharacterAnimations>().front();
        // The tests drive the scene themselves.
        if (!KeepsDemo())
            for (auto* demo : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<TestCharacterAnimationsDemo>())
                demo->scene = {};
        // A fixed seed makes the draws that follow, such as the choice between two attacks, start
        // from the same state in each test. The 20 frames after it make 20 x 0.05 = 1 s of scene
        // time.
        Engine::Random::InitState(7);
        Run(20);
        ASSERT_TRUE(scene->IsStarted());
        // The remote extra settings are read in the background and fail here (no server): their error is the
        // start's, not a test's.
        for (int i = 0; i < 2000 && !Game::ExtraConfig::Singleton().IsInited(); ++i) {
            // The background read takes real time, which frames alone do not supply, hence the
            // sleep. The frame has a delta of 0, so the runtime can take in the result while the
            // scene's clock stands still. With 2000 rounds of at least 1 ms, the wait lasts 2 s or
            // somewhat more before the test gives up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(0.0f);
        }
        ASSERT_TRUE(Game::ExtraConfig::Singleton().IsInited());
    }

    // SetUp asks this after the fixture is fully constructed, so an override in a subclass takes
    // effect. In a constructor the call would still reach this version.
    virtual bool KeepsDemo() const { return false; }

    void TearDown() override
    {
        // The singletons are cleared before the base class tears down, and again at the next
        // SetUp, so none of them carries over from one test to the next.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // The simulated time is frames x delta: Run(40) with the default delta is 2 s. Nothing here
    // waits for real time.
    void Run(int frames, float delta = 0.05f)
    {
        for (int i = 0; i < frames; ++i) Frame(delta);
    }
    // Looks through the direct children of the objects container only and returns the first with
    // that name. An unknown name throws, which fails the test with the name in the message, so
    // callers always get a real object.
    Engine::GameObject& Object(const std::string& name)
    {
        Engine::Transform& container = *scene->objectsContainer;
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (container.GetChild(i)->GetGameObject().Name() == name) return container.GetChild(i)->GetGameObject();
        throw std::runtime_error("no object " + name);
    }
    // The name must belong to an object that has ObjectAnimations, because the component is
    // dereferenced without a check. For the race effect use Object and ask for its own component.
    Game::Playables::ObjectAnimations& Animations(const std::string& name)
    {
        return *Object(name).GetComponent<Game::Playables::ObjectAnimations>();
    }
    // The button travels as the pointer id, which is how the scene tells left, right and middle
    // apart. The handler is called directly, so no camera, raycast or event system takes part, and
    // the object has to carry the click trigger.
    void Click(const std::string& name, int button)
    {
        Engine::PointerEventData data;
        data.pointerId = button;
        Object(name).GetComponent<Engine::ObservablePointerClickTrigger>()->OnPointerClick(data);
    }
    // The labels of the animation buttons, the loop toggle and the hidden template left out.
    std::vector<std::string> ButtonLabels()
    {
        std::vector<std::string> labels;
        Engine::Transform& container = *scene->buttonsContainer;
        // Child 0 is the loop toggle, the same child that SetLoop reads, so the walk starts at 1.
        // The template needs no index of its own, as it is switched off and falls to the
        // ActiveSelf check. The order of the children is kept, and tests rely on it to find the
        // two simulations at the end.
        for (std::size_t i = 1; i < container.ChildCount(); ++i) {
            Engine::GameObject& child = container.GetChild(i)->GetGameObject();
            // Buttons of an earlier player are switched off as they go.
            if (child.IsDestroyed() || !child.ActiveSelf()) continue;
            labels.push_back(child.GetComponentInChildren<Engine::Text>()->GetText());
        }
        return labels;
    }
    void ClickButton(const std::string& label)
    {
        // Matches the name of the button object, while ButtonLabels reads the text shown on it, so
        // both have to hold the label. Inactive buttons are passed over, otherwise a button left
        // from an earlier player with the same label could be pressed.
        Engine::Transform& container = *scene->buttonsContainer;
        for (std::size_t i = 1; i < container.ChildCount(); ++i) {
            Engine::GameObject& child = container.GetChild(i)->GetGameObject();
            if (!child.IsDestroyed() && child.ActiveSelf() && child.Name() == label) {
                child.GetComponent<Engine::Button>()->OnClick().Invoke();
                return;
            }
        }
        // FAIL records the failure and returns from this helper only. The calling test goes on, so
        // its later checks may fail as a consequence.
        FAIL() << "no button " << label;
    }
    void SetLoop(bool on)
    {
        scene->buttonsContainer->GetChild(0)->GetGameObject().GetComponent<Engine::Toggle>()->SetIsOn(on);
    }
    static Game::TickableManager& Ticks() { return Game::TickableManagerSingleton::Component(); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the resources
    // root is in place for the whole life of the scene.
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
    TestCharacterAnimations* scene = nullptr;
};

// The start lists the objects as targets, the effects and the special cards without their address prefixes, shows
// the time factor and hides the loading text.
TEST_F(CharacterAnimationsTestSceneTest, TheStartFillsTheDropdownsAndShowsTheTime)
{
    EXPECT_THAT(scene->targetsDropdown->Options(),
                ElementsAre(testing::Field(&Engine::Dropdown::OptionData::text, "<none>"),
                            testing::Field(&Engine::Dropdown::OptionData::text, "un_bear"),
                            testing::Field(&Engine::Dropdown::OptionData::text, "un_dog"),
                            testing::Field(&Engine::Dropdown::OptionData::text, "en_bandit_melee"),
                            testing::Field(&Engine::Dropdown::OptionData::text, "race_effect_beast")));
    // The full list of effects is not fixed here. The first entry, one known effect and the
    // missing prefix are enough, so adding an effect to the resources does not break the test.
    std::vector<std::string> effects;
    for (const auto& option : scene->effectsDropdown->Options()) effects.push_back(option.text);
    EXPECT_EQ(effects.front(), "<none>");
    EXPECT_THAT(effects, Contains("fire_fx"));
    EXPECT_THAT(effects, Each(testing::Not(StartsWith("BattleEffects/"))));
    ASSERT_EQ(scene->OnyraCardDropdowns().size(), 4u);
    // Each dropdown offers the same kinds in the same order, and here the order is fixed. The card
    // test further down selects by index and depends on it: 5 is "oc_first_aid" and 7 is
    // "oc_rage".
    for (const auto& dropdown : scene->OnyraCardDropdowns()) {
        std::vector<std::string> kinds;
        for (const auto& option : dropdown->Options()) kinds.push_back(option.text);
        EXPECT_THAT(kinds, ElementsAre("<none>", "oc_armagedon", "oc_disorientation", "oc_endurance_boost",
                                       "oc_finish_him", "oc_first_aid", "oc_healing", "oc_rage", "oc_resurrection",
                                       "oc_shield_passive", "oc_slowdown", "oc_speedup", "oc_weakness"));
    }
    EXPECT_EQ(scene->timeText->GetText(), "global time coef: 1");
    EXPECT_FALSE(scene->loadingText->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene->targetsDropdown->Value(), 0);
}

// A left click selects the player (its buttons, then the two simulations), a right click the target (the dropdown
// follows), a middle click nothing; an object that is neither character nor race effect keeps the old player.
TEST_F(CharacterAnimationsTestSceneTest, ClicksSelectThePlayerAndTheTargetByButton)
{
    Click("un_bear", TestCharacterAnimations::LeftButton);
    EXPECT_EQ(scene->currentPlayerText->GetText(), "cur: un_bear");
    const std::vector<std::string> labels = ButtonLabels();
    // Guards the index below: the size is unsigned, so with fewer than two labels size() - 2 would
    // wrap to a huge number. Four is the least that fits the two animations named here and the two
    // simulations.
    ASSERT_GE(labels.size(), 4u);
    EXPECT_THAT(labels, Contains("atk_m1"));
    EXPECT_THAT(labels, Contains("tired"));
    EXPECT_EQ(labels[labels.size() - 2], "Simulate Attack");
    EXPECT_EQ(labels.back(), "Simulate Tired Attack");

    Click("en_bandit_melee", TestCharacterAnimations::RightButton);
    EXPECT_EQ(scene->CurrentTarget(), &Object("en_bandit_melee"));
    EXPECT_EQ(scene->targetsDropdown->Value(), 3);

    Click("un_dog", TestCharacterAnimations::MiddleButton);
    EXPECT_EQ(scene->CurrentPlayerObject(), &Object("un_bear"));
    EXPECT_EQ(scene->CurrentTarget(), &Object("en_bandit_melee"));

    // The race effect is a player too, with its timelines as buttons.
    Click("race_effect_beast", TestCharacterAnimations::LeftButton);
    EXPECT_THAT(ButtonLabels(), ElementsAre("idle", "transform", "Simulate Attack", "Simulate Tired Attack"));

    TestSupport::LogCapture log;
    // The object sits in the same container as the others but has no player component, so
    // SetCurrentPlayer has to refuse it through its return value, with exactly one error, and
    // leave the selection alone.
    Engine::GameObject* plain = Engine::GameObject::Create("plain", *scene->objectsContainer);
    EXPECT_FALSE(scene->SetCurrentPlayer(*plain));
    EXPECT_EQ(scene->CurrentPlayerObject(), &Object("race_effect_beast"));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre(HasSubstr("Not found IPlayer, tr:plain")));
}

struct DropdownCase {
    std::string name;
    int value;
    const char* target; // none: no target
    bool warns;
};

class TargetsDropdownTest : public CharacterAnimationsTestSceneTest,
                            public ::testing::WithParamInterface<DropdownCase> {};

// Index v selects the child v - 1, 0 none; with the last child destroyed its index selects none, with a warning.
TEST_P(TargetsDropdownTest, AnIndexSelectsTheChildBeforeIt)
{
    const DropdownCase& c = GetParam();
    // Starts with a target set, so that a null target afterwards proves the call cleared it.
    // Without this step the null cases would pass even if the call did nothing.
    scene->SetCurrentTarget(&Object("un_dog"));
    // This object is the fourth child, so once it is gone three remain and index 4, which meant
    // it, points just past the end. The frame lets the removal take effect, and the capture starts
    // after it, so only messages of the dropdown call are counted.
    Engine::Object::Destroy(&Object("race_effect_beast"));
    Frame();
    TestSupport::LogCapture log;
    scene->TargetsDropdown_OnValueChanged(c.value);
    if (c.target)
        EXPECT_EQ(scene->CurrentTarget(), &Object(c.target));
    else
        EXPECT_EQ(scene->CurrentTarget(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), c.warns ? 1u : 0u);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "TargetsDropdown_OnValueChanged end, val:" + std::to_string(c.value)));
    EXPECT_EQ(scene->targetHighlight->GetGameObject().ActiveSelf(), c.target != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetsDropdownTest,
                         ::testing::Values(DropdownCase{"none", 0, nullptr, false},
                                           DropdownCase{"first", 1, "un_bear", false},
                                           DropdownCase{"third", 3, "en_bandit_melee", false},
                                           DropdownCase{"destroyed child", 4, nullptr, true},
                                           DropdownCase{"beyond the children", 9, nullptr, true}),
                         TestSupport::NamedCase{});

// A looped animation plays each repetition on the player of that moment.
TEST_F(CharacterAnimationsTestSceneTest, ALoopPlaysTheNextRepetitionOnTheNewPlayer)
{
    Click("un_bear", TestCharacterAnimations::LeftButton);
    SetLoop(true);
    ClickButton("atk_m1");
    Run(2);
    EXPECT_EQ(Animations("un_bear").CurrentAnimationName(), "atk_m1");
    // Read while the attack is playing, so the only start still to come is the return to idle,
    // which gives bearPlays + 1. If the loop had stayed with the bear, further repetitions would
    // push the count higher.
    const int bearPlays = Animations("un_bear").PlayCount();
    Click("en_bandit_melee", TestCharacterAnimations::LeftButton);
    Run(40);
    EXPECT_EQ(Animations("en_bandit_melee").RequestedName(), "atk_m1");
    EXPECT_EQ(Animations("en_bandit_melee").CurrentAnimationName(), "atk_m1");
    // The bear finished its repetition and went back to its idle.
    EXPECT_EQ(Animations("un_bear").PlayCount(), bearPlays + 1);
    EXPECT_EQ(Animations("un_bear").RequestedName(), "idle");

    // Stop ends the loop: the animation does not run to its end.
    scene->stopButton->OnClick().Invoke();
    Run(40);
    EXPECT_NE(Animations("en_bandit_melee").CurrentAnimationName(), "atk_m1");
}

// Three times faster gives 8 at once; a factor changed elsewhere shows within 2 s.
TEST_F(CharacterAnimationsTestSceneTest, TheTimeTextShowsTheFactorAtOnceAndEveryTwoSeconds)
{
    // Each press doubles the factor: 1, 2, 4, 8. No frame runs before the text is read, so the
    // button itself has to refresh it.
    for (int i = 0; i < 3; ++i) scene->incTimeButton->OnClick().Invoke();
    EXPECT_FLOAT_EQ(Ticks().GlobalTimeCoef(), 8.0f);
    EXPECT_EQ(scene->timeText->GetText(), "global time coef: 8");
    Ticks().SetGlobalTimeCoef(0.5f);
    EXPECT_EQ(scene->timeText->GetText(), "global time coef: 8");
    // 41 x 0.05 = 2.05 s, just past the 2 s between two refreshes. Until then the text keeps the
    // old 8, because setting the factor on the manager does not touch the text.
    Run(41, 0.05f);
    EXPECT_EQ(scene->timeText->GetText(), "global time coef: 0.5");
    scene->pauseButton->OnClick().Invoke();
    EXPECT_TRUE(Ticks().IsGlobalPaused());
    scene->pauseButton->OnClick().Invoke();
    EXPECT_FALSE(Ticks().IsGlobalPaused());
}

// A floor drag moves the camera against the pointer and hides the UI while it lasts; a drag lost without its end
// gives the UI back at the next frame.
TEST_F(CharacterAnimationsTestSceneTest, AFloorDragMovesTheCameraAndHidesTheUiWhileItLasts)
{
    auto& floor = *scene->floor->GetComponent<Game::Camera::TapSurface>();
    EXPECT_EQ(scene->floor->Layer(), TestCharacterAnimations::FloorLayerIndex);
    Engine::Transform& eye = Engine::Camera::Main()->GetTransform();
    const Engine::Vector3 before = eye.Position();
    Engine::PointerEventData data;
    floor.OnBeginDrag(data);
    EXPECT_FLOAT_EQ(scene->uiPanel->Alpha(), 0.0f);
    data.delta = {100.0f, -50.0f};
    floor.OnDrag(data);
    // The drag scale is 0.01 with the sign turned round: a delta of 100 in x moves the camera by
    // -1 in x, and -50 in y moves it by +0.5 in z. Height must not change.
    EXPECT_NEAR(eye.Position().x, before.x - 1.0f, 1e-4f);
    EXPECT_NEAR(eye.Position().z, before.z + 0.5f, 1e-4f);
    EXPECT_NEAR(eye.Position().y, before.y, 1e-4f);
    floor.OnEndDrag(data);
    EXPECT_FLOAT_EQ(scene->uiPanel->Alpha(), 1.0f);

    // A second drag is begun and never ended. The scene notices this by itself in the next frame,
    // restores the panel and logs a warning, so the UI cannot stay invisible.
    floor.OnBeginDrag(data);
    TestSupport::LogCapture log;
    Frame();
    EXPECT_FLOAT_EQ(scene->uiPanel->Alpha(), 1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "lost without its end"));
}

// Without a player a floor click does nothing; with one, the player walks to the centre of the clicked hex.
TEST_F(CharacterAnimationsTestSceneTest, AFloorClickWalksThePlayerToTheHexCentre)
{
    auto& floor = *scene->floor->GetComponent<Game::Camera::TapSurface>();
    Game::Camera::HexGrid& grid = *scene->floor->GetComponent<Game::Camera::HexGrid>();
    const Engine::Vector3 centre = grid.GetTransform().TransformPoint(grid.HexToLocalPoint({5, 1}));
    Engine::PointerEventData data;
    // The click is 0.25 away from the centre, from 0.2 in x and 0.15 in z, but still inside hex
    // (5, 1). The end position is compared with the centre to 0.001, so a walk to the clicked
    // point itself would fail.
    data.pointerCurrentRaycast.worldPosition = centre + Engine::Vector3{0.2f, 0.0f, -0.15f};
    TestSupport::LogCapture log;
    floor.OnPointerClick(data);
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "Move try start"));

    Click("un_bear", TestCharacterAnimations::LeftButton);
    floor.OnPointerClick(data);
    // Two frames, 0.1 s, are enough to catch the character while it is walking. The 200 after them
    // are 10 s, time to arrive and return to idle.
    Run(2);
    EXPECT_EQ(Animations("un_bear").CurrentAnimationName(), "move");
    Run(200);
    const Engine::Vector3 at = Object("un_bear").GetTransform().Position();
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
    EXPECT_NEAR(at.z, centre.z, 1e-3f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Move finished to"));
    EXPECT_EQ(Animations("un_bear").CurrentAnimationName(), "idle");
}

// first and second are not equal partners: the test wants more than two plays of first but only
// one of second, since the choice is drawn and an even split cannot be expected.
struct AttackCase {
    std::string name;
    const char* player;
    const char* first;
    const char* second;
};

class AttackDrawTest : public CharacterAnimationsTestSceneTest, public ::testing::WithParamInterface<AttackCase> {};

// A melee character alternates its melee attacks, a ranged one its ranged ones, both drawn, until stopped; every
// hit shows "100" over the target.
TEST_P(AttackDrawTest, TheSimulationDrawsBetweenTheTwoAttacksUntilStopped)
{
    const AttackCase& c = GetParam();
    Click(c.player, TestCharacterAnimations::LeftButton);
    Click("en_bandit_melee", TestCharacterAnimations::RightButton);
    ClickButton("Simulate Attack");
    std::map<std::string, int> played;
    Game::Playables::ObjectAnimations& animations = Animations(c.player);
    // The callback holds a reference to played, so the subscription must not outlive the map.
    // Being declared later, it is destroyed first. Starts are counted from the event because
    // looking at the current name once per frame would miss a repeat of the same attack.
    Engine::Subscription watch = animations.AnimationStarted().Subscribe(
        [&played](Game::Playables::ObjectAnimations& started) { ++played[started.CurrentAnimationName()]; });
    bool hit = false;
    auto& messages = Game::Presentation::Messages::FlyingMessagesManager::Singleton();
    // 600 x 0.05 = 30 s, long enough for both attacks to be drawn several times. The message
    // groups are checked in each frame, since a number is in use only for a while and may be gone
    // when the loop ends.
    for (int i = 0; i < 600; ++i) {
        Frame(0.05f);
        for (const auto& group : messages.InUseMessagesGroups())
            if (group.Key.Target == &Animations("en_bandit_melee")) hit = true;
    }
    EXPECT_EQ(scene->RunningSimulations(), 1u);
    EXPECT_GT(played[c.first], 2);
    EXPECT_GT(played[c.second], 0);
    EXPECT_TRUE(hit) << "no rising number over the target";
    // Checks that nothing else was started: a melee character must not use a ranged attack, nor
    // the other way round. "idle" is allowed because the character can fall back to it between
    // attacks.
    for (const auto& [name, count] : played)
        EXPECT_TRUE(name == c.first || name == c.second || name == "idle") << name << " x" << count;

    scene->stopButton->OnClick().Invoke();
    // Stopping is not expected to finish within the click, so a few frames pass before the
    // simulations are counted.
    Run(4);
    EXPECT_EQ(scene->RunningSimulations(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttackDrawTest,
                         ::testing::Values(AttackCase{"melee", "un_bear", "atk_m1", "atk_m2"},
                                           AttackCase{"ranged", "un_dog", "atk_r1", "atk_r2"}),
                         TestSupport::NamedCase{});

// The tired simulation sets "tired" as idle, plays attack 1 and "tired" in turn, and keeps the idle after it ends;
// a race effect as player cannot be simulated.
TEST_F(CharacterAnimationsTestSceneTest, TheTiredSimulationAlternatesAndKeepsTheTiredIdle)
{
    Click("un_bear", TestCharacterAnimations::LeftButton);
    Click("un_dog", TestCharacterAnimations::RightButton);
    // A list and not a count, because here the order is what matters: the attack and "tired" have
    // to take turns. The size is asserted before the first three entries are read.
    std::vector<std::string> played;
    Engine::Subscription watch = Animations("un_bear").AnimationStarted().Subscribe(
        [&played](Game::Playables::ObjectAnimations& started) { played.push_back(started.CurrentAnimationName()); });
    ClickButton("Simulate Tired Attack");
    Run(200);
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(played[0], "atk_m1");
    EXPECT_EQ(played[1], "tired");
    EXPECT_EQ(played[2], "atk_m1");
    scene->stopButton->OnClick().Invoke();
    Run(4);
    EXPECT_EQ(scene->RunningSimulations(), 0u);
    EXPECT_EQ(Animations("un_bear").CustomIdle(), std::optional<std::string>("tired"));

    Click("race_effect_beast", TestCharacterAnimations::LeftButton);
    TestSupport::LogCapture log;
    // Called directly, with the race effect as player. The call has to end with one error and must
    // not leave a simulation counted as running.
    scene->SimulateAttack(0);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre(HasSubstr("needs a character")));
    EXPECT_EQ(scene->RunningSimulations(), 0u);
}

// The test shot flies at the target's "bounds", or at the target itself with an error when it has none; the same
// projectiles come at every shot index; another projectile has no resolver.
TEST_F(CharacterAnimationsTestSceneTest, TheTestShotResolvesBoundsOrTheTargetItself)
{
    Engine::Transform& from = Object("un_bear").GetTransform();
    Engine::Transform& withBounds = Object("en_bandit_melee").GetTransform();
    Engine::GameObject* bare = Engine::GameObject::Create("bare");
    bare->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    // One projectile is made per target, in the order given: index 0 goes to the bandit, which has
    // a "bounds" child, and index 1 to the bare object at (1, 0, 2), which has none.
    const auto shoot = TestCharacterAnimations::CreateShootArgs(from, {&withBounds, &bare->GetTransform()});
    const auto first = shoot->battleArgs->GetProjectiles(0);
    const auto later = shoot->battleArgs->GetProjectiles(7);
    ASSERT_TRUE(first && later);
    ASSERT_EQ(first->size(), 2u);
    ASSERT_EQ(later->size(), 2u);
    TestSupport::LogCapture log;
    const Engine::Vector3 bounds = withBounds.Find("bounds")->Position();
    EXPECT_NEAR(((*first)[0]->TargetPosition() - bounds).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(((*first)[0]->DeathPosition() - withBounds.Position()).Magnitude(), 0.0f, 1e-5f);
    // Still no error, although the projectile for the bare object already exists. The position is
    // worked out when it is asked for, so the message appears only after TargetPosition is called
    // on that projectile.
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
    EXPECT_NEAR(((*later)[1]->TargetPosition() - Engine::Vector3{1.0f, 0.0f, 2.0f}).Magnitude(), 0.0f, 1e-5f);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre(HasSubstr("bare can't find bounds")));

    // Another kind of projectile reaches the resolvers through arguments of the same source.
    auto other = Game::Playables::BattleArgs<TestCharacterAnimations::ShotSource>::CreateClipShootArgs(
        {Engine::Ref<Engine::Transform>(&from), "un_bear"},
        Game::BattleLogic::Projectiles::OneShot(
            std::make_shared<TestCharacterAnimations::TestProjectile>(0, Animations("un_dog"), nullptr)),
        [](const TestCharacterAnimations::ShotSource& source, const Game::BattleLogic::IProjectile& projectile) {
            return TestCharacterAnimations::AttackSimulator::ResolveTargetPosition(source, projectile);
        });
    const auto test = other->battleArgs->GetProjectiles(0);
    ASSERT_TRUE(test);
    // A test projectile flies at its target's status anchor.
    EXPECT_NEAR(((*test)[0]->TargetPosition() - Animations("un_dog").statusTarget->Position()).Magnitude(), 0.0f,
                1e-5f);
    // This projectile is of a type the resolver does not know. It has to throw and not return some
    // default point, which would send the shot to a wrong place unnoticed.
    Game::BattleLogic::TargetProjectileStub<Engine::Vector3> stray(0, {});
    const TestCharacterAnimations::ShotSource source{Engine::Ref<Engine::Transform>(&from), "un_bear"};
    EXPECT_THROW(TestCharacterAnimations::AttackSimulator::ResolveTargetPosition(source, stray),
                 Game::ArgumentException);
    const TestCharacterAnimations::EndlessProjectiles endless({});
    EXPECT_THROW((void)endless.Count(), Game::NotImplementedException);
}

// The number rises over the status anchor raised by the anchor's offset and 0.3; a target that goes leaves its
// number where it was, no longer available, without reading the freed target.
TEST_F(CharacterAnimationsTestSceneTest, TheRisingNumberOfATargetThatWentStaysWhereItWas)
{
    // The simulator below is built from the scene's current player, so a player has to be selected
    // first. For the bear its attack name is "atk_m", the part that the buttons "atk_m1" and
    // "atk_m2" share.
    Click("un_bear", TestCharacterAnimations::LeftButton);
    Game::Playables::ObjectAnimations& target = Animations("un_dog");
    const auto simulator =
        std::make_shared<TestCharacterAnimations::SimpleAttackSimulator>(scene->CurrentPlayer(), target);
    EXPECT_EQ(simulator->AtkAnimation(), "atk_m");
    EXPECT_FLOAT_EQ(simulator->TargetOffset().y, target.statusTargetOffsetY + 0.3f);
    simulator->ShowDamage(target);
    auto& messages = Game::Presentation::Messages::FlyingMessagesManager::Singleton();
    ASSERT_EQ(messages.InUseMessagesGroupsCount(), 1);
    EXPECT_EQ(messages.InUseMessagesGroups().front().Key.Target, &target);
    // From here on the target reference must not be used, as its object is being destroyed while
    // the number still has it as its key. The ten frames, 0.5 s, make the number update without
    // its target, which has to give the warning and no error.
    Engine::Object::Destroy(&Object("un_dog"));
    TestSupport::LogCapture log;
    Run(10);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "isTargetAvailable=False"));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

struct KeysCase {
    std::string name;
    std::vector<std::string> keys;
    std::size_t prefix;
    std::vector<std::string> options;
    std::size_t warnings;
};

class EffectKeysTest : public CharacterAnimationsTestSceneTest, public ::testing::WithParamInterface<KeysCase> {};

// The keys lose their prefix; a key no longer than the prefix is listed whole with a warning.
TEST_P(EffectKeysTest, KeysLoseTheirPrefix)
{
    const KeysCase& c = GetParam();
    TestSupport::LogCapture log;
    EXPECT_EQ(TestCharacterAnimations::OptionsFromKeys(c.keys, c.prefix), c.options);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), c.warnings);
}

// The short key case covers both sides of the limit: "Fx/a" has 4 characters, fewer than 14, and
// "BattleEffects/" has exactly 14, so cutting would leave an empty entry. Both are kept whole,
// which makes two warnings.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectKeysTest,
    ::testing::Values(
        KeysCase{"none", {}, 14, {"<none>"}, 0},
        KeysCase{"effects", {"BattleEffects/fire_fx", "BattleEffects/stun"}, 14, {"<none>", "fire_fx", "stun"}, 0},
        KeysCase{"cards", {"OnyraCardEffects/oc_rage"}, 17, {"<none>", "oc_rage"}, 0},
        KeysCase{"short key", {"Fx/a", "BattleEffects/"}, 14, {"<none>", "Fx/a", "BattleEffects/"}, 2}),
    TestSupport::NamedCase{});

// "<none>" or no target only says so; an effect that does not play on the floor is placed at the status anchor.
TEST_F(CharacterAnimationsTestSceneTest, AnEffectPlaysAtTheTargetsStatusAnchor)
{
    TestSupport::LogCapture log;
    // The task is not waited for and no frame runs before the log is read, so the method has to
    // reach this stop before it first suspends. The same holds for the missing target below.
    scene->PlayEffectButton_Clicked().Forget();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "stop because none"));
    int fire = 0;
    const auto& options = scene->effectsDropdown->Options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].text == "fire_fx") fire = static_cast<int>(i);
    ASSERT_GT(fire, 0);
    scene->effectsDropdown->SetValue(fire);
    scene->PlayEffectButton_Clicked().Forget();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "stop because no target"));

    Click("un_dog", TestCharacterAnimations::RightButton);
    scene->playEffectButton->OnClick().Invoke();
    Run(60);
    auto& manager = Game::Playables::EffectsManager::Singleton();
    const auto played = manager.GetGameObject().GetComponentsInChildren<Game::Playables::Effect>(true);
    Game::Playables::Effect* effect = nullptr;
    // The effect is looked for by object name in the whole runtime, disabled objects included, so
    // it is found even if it has finished and been switched off during the 60 frames.
    for (auto* candidate : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Game::Playables::Effect>())
        if (candidate->GetGameObject().Name() == "fire_fx") effect = candidate;
    ASSERT_NE(effect, nullptr);
    // A precondition of the position check: an effect that plays on the floor is not placed at the
    // status anchor, so the comparison below would not apply to it.
    ASSERT_FALSE(effect->PlayOnFloor());
    const Engine::Vector3 anchor = Animations("un_dog").statusTarget->Position();
    EXPECT_NEAR((effect->GetTransform().Position() - anchor).Magnitude(), 0.0f, 1e-4f);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

// OK with every dropdown on "<none>" shows an empty row; chosen kinds become cards in dropdown order with their
// draws in range.
TEST_F(CharacterAnimationsTestSceneTest, TheSpecialCardsFillTheRowInDropdownOrder)
{
    ASSERT_NE(scene->battleUI.Get(), nullptr);
    scene->toggleOnyraCardsSelectionDialogButton->OnClick().Invoke();
    EXPECT_TRUE(scene->onyraCardsSelectionDialog->ActiveSelf());
    scene->onyraCardsOkButton->OnClick().Invoke();
    EXPECT_FALSE(scene->onyraCardsSelectionDialog->ActiveSelf());
    Run(30);
    Game::Presentation::SkillCardsPanel* panel = scene->battleUI->SkillCardsPanel();
    ASSERT_NE(panel, nullptr);
    // An empty choice still gives the panel a model, one without cards. A null model would mean
    // that the panel was never shown.
    ASSERT_NE(panel->CurModel(), nullptr);
    EXPECT_THAT(panel->CurModel()->Cards, IsEmpty());

    const auto& dropdowns = scene->OnyraCardDropdowns();
    dropdowns[1]->SetValue(7);
    dropdowns[3]->SetValue(5);
    EXPECT_THAT(scene->ChosenOnyraCardKinds(), ElementsAre("oc_rage", "oc_first_aid"));
    // The selection is opened again first, which takes the overlay and its row away.
    scene->ToggleOnyraCardsSelectionDialogButton_Clicked();
    EXPECT_FALSE(scene->battleUI->GetGameObject().ActiveSelf());
    scene->OnyraCardsOkButton_Clicked();
    Run(30);
    ASSERT_NE(panel->CurModel(), nullptr);
    const auto& cards = panel->CurModel()->Cards;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->Kind, "oc_rage");
    EXPECT_EQ(cards[1]->Kind, "oc_first_aid");
    // Price and charges are drawn, so only their limits are checked, both ends included. The price
    // may be 0, but a card has at least one charge. The remaining values are fixed for each card.
    for (const auto& card : cards) {
        EXPECT_GE(card->UsagePrice, 0);
        EXPECT_LE(card->UsagePrice, 10);
        EXPECT_GE(card->MaxCharges, 1);
        EXPECT_LE(card->MaxCharges, 10);
        EXPECT_EQ(card->UserManaMax->Value(), 10);
        EXPECT_EQ(card->EnergyInCharge, 1);
        EXPECT_TRUE(card->IsBattleMode);
    }
}

// Statuses go over every character with a status anchor and back to the pool; a bubble needs a target.
TEST_F(CharacterAnimationsTestSceneTest, StatusesAndSpeechShowOverTheCharacters)
{
    scene->showStatusesButton->OnClick().Invoke();
    // Three statuses for four objects in the container: the three characters get one each and the
    // race effect gets none.
    EXPECT_EQ(scene->Statuses().size(), 3u);
    scene->showStatusesButton->OnClick().Invoke();
    EXPECT_EQ(scene->Statuses().size(), 3u) << "shown again, not added";
    scene->releaseStatusesButton->OnClick().Invoke();
    EXPECT_THAT(scene->Statuses(), IsEmpty());

    TestSupport::LogCapture log;
    scene->showSpeechButton->OnClick().Invoke();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "stop because no target"));
    Click("un_dog", TestCharacterAnimations::RightButton);
    scene->showSpeechButton->OnClick().Invoke();
    Run(5);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

// Leaving the scene ends its loops, walks and simulations and the time text's timer: nothing of it runs on.
TEST_F(CharacterAnimationsTestSceneTest, NothingOutlivesTheScene)
{
    // Leaves several things running on purpose: a simulation on the bear, a looped attack on the
    // dog and, further down, a drag without its end. Selecting the dog changes the current player
    // but does not stop the bear's simulation.
    Click("un_bear", TestCharacterAnimations::LeftButton);
    Click("en_bandit_melee", TestCharacterAnimations::RightButton);
    ClickButton("Simulate Attack");
    Click("un_dog", TestCharacterAnimations::LeftButton);
    SetLoop(true);
    ClickButton("atk_r1");
    Run(30);
    auto& floor = *scene->floor->GetComponent<Game::Camera::TapSurface>();
    Engine::PointerEventData data;
    floor.OnBeginDrag(data);
    // The capture starts before the new scene is loaded, so errors raised while the old one is
    // taken down count as well. The references into the old scene, such as floor, must not be used
    // after the load.
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene("Empty"), nullptr);
    // 40 x 0.05 = 2 s, the length of one refresh of the time text, so a timer left behind would
    // have its chance to touch the freed scene.
    Run(40);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), IsEmpty());
    EXPECT_TRUE(runtime->Scenes().FindObjectsOfTypeIncludingDisabled<TestCharacterAnimations>().empty());
}

class CharacterAnimationsDemoTest : public CharacterAnimationsTestSceneTest {
protected:
    // With true, SetUp leaves the demo its scene, so it is already at work during the 20 frames
    // run there. That is why the test can check the selection before running any frame of its own.
    bool KeepsDemo() const override { return true; }
};

// Left to itself the scene picks the bear and the bandit, plays an attack, then simulates attacks with rising
// numbers, shows the statuses and doubles the time.
TEST_F(CharacterAnimationsDemoTest, TheSceneShowsItselfAtWork)
{
    EXPECT_EQ(scene->currentPlayerText->GetText(), "cur: un_bear");
    EXPECT_EQ(scene->CurrentTarget(), &Object("en_bandit_melee"));
    const auto* effect = Object("race_effect_beast").GetComponent<Game::Playables::RaceEffect>();
    ASSERT_NE(effect->CurrentTimeline(), nullptr);
    EXPECT_EQ(effect->CurrentTimeline()->GetGameObject().Name(), "idle");
    // Another 60 x 0.05 = 3 s, in which the demo moves on from its single attack to the
    // simulation, shows one status for each of the three characters and doubles the factor from 1
    // to 2.
    Run(60);
    EXPECT_EQ(scene->RunningSimulations(), 1u);
    EXPECT_EQ(scene->Statuses().size(), 3u);
    EXPECT_EQ(scene->timeText->GetText(), "global time coef: 2");
}

} // namespace
