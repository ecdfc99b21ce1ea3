/*
 * Runs the close-up of an ultimate and checks that it freezes the battle, hides the other layers,
 * moves the camera before the attacker and undoes all of it on Stop. The fixture builds a small
 * scene and steps the scheduler's groups by hand, so ticks can be counted exactly. The effect is a
 * singleton with state that spans Run and Stop, so a test has to stop it while the objects it was
 * given still matter. Callbacks write into a shared journal, which is how the order of events is
 * compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Camera/States/CameraStatesControllerInternal.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Presentation/CloseUp/BattleUltimateSceneEffect.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Messages/MessagesTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "../Camera/CameraRigFixture.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"
#include "Support/ParamNames.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::TickableManager;
using Game::Presentation::CloseUp::BattleUltimateSceneEffect;
using Game::Presentation::Messages::FlyingMessagesManager;

// Counts its ticks: the attacker's animation, or anything else of the battle.
class CountingItem final : public TickableManager::Tickables::Item {
public:
    void Start() override {}
    // The step length is ignored; the number of calls alone tells whether the item's group was
    // running.
    void Tick(float) override { ++ticks; }
    // This text turns up in the error about a second run, which names the item already being
    // played.
    std::string DebugInfo() const override { return "counting"; }
    int ticks = 0;
};

// A camera rig, the floating texts over their canvas, an attacker with a collider, and the scheduler's World and
// WorldUltima groups stepped by hand (their pause honoured).
class BattleUltimateSceneEffectTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Building the scene is kept apart from SetUp so that a test can do it again over a new
        // runtime.
        BuildScene();
    }
    void TearDown() override
    {
        // Stop comes first, because its callback writes to the journal and it hands the animation
        // back to its group; without a running effect it does nothing. The items are members that
        // outlive the runtime, so they leave their groups before it is torn down.
        BattleUltimateSceneEffect::Singleton().Stop();
        Game::ObjectSingletonsContainer::ClearAll();
        animation.Dispose();
        battle.Dispose();
        RuntimeTest::TearDown();
    }

    void BuildScene()
    {
        Game::Presentation::MessagesTypes::Register(Engine::Runtime::Current().Types());
        Engine::GameObject& messages = *Engine::GameObject::Create("FlyingMessages");
        messages.AddComponent<Engine::RectTransform>();
        messages.AddComponent<Game::FlyingMessagesCanvas>()->Bind(
            Engine::Ref<Engine::Canvas>(messages.AddComponent<Engine::Canvas>()));
        messages.AddComponent<Game::FlyingMessagesCanvasSingleton>();
        // Called for its effect alone: the manager is brought up while its canvas is already in
        // the scene.
        FlyingMessagesManager::Singleton();

        rig = &TestSupport::BuildSceneCameraRig();
        camera = rig->CameraMain();

        attacker = Engine::GameObject::Create("Attacker");
        collider = attacker->AddComponent<Engine::BoxCollider>();
        // With the attacker at (1, 0, 2) this puts the collider's centre at (1, 1, 2) in the
        // world.
        collider->SetCenter({0.0f, 1.0f, 0.0f});
        attacker->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});

        TickableManager& scheduler = Game::TickableManagerSingleton::Component();
        // Both groups are taken out of the automatic update, so they advance in Step() and the
        // tick counts in the tests are exact.
        scheduler.MoveGroupToManual(static_cast<int>(Game::GlobalTickableGroupIds::World));
        scheduler.MoveGroupToManual(static_cast<int>(Game::GlobalTickableGroupIds::WorldUltima));
        World().Add(animation);
        World().Add(battle);
        // An added item is taken in at the end of a tick. This first step gets both items into the
        // group, so the next one already counts for them.
        Step();
    }
    static TickableManager::Group& World()
    {
        // Looked up on each call instead of being stored, so that it follows the scheduler of a
        // newly made runtime.
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::World);
    }
    static void Step() { Game::TickableManagerSingleton::Component().ManualUpdate(0.02f); }
    // Starts the effect with the fixture's attacker; the journal gets "run" and "stop" when the
    // effect calls back.
    void Run()
    {
        BattleUltimateSceneEffect::Singleton().Run(
            &attacker->GetTransform(), collider, &animation, [this] { journal.push_back("run"); },
            [this] { journal.push_back("stop"); });
    }

    Engine::Camera* camera = nullptr;
    Game::Camera::CameraController* rig = nullptr;
    Engine::GameObject* attacker = nullptr;
    Engine::BoxCollider* collider = nullptr;
    // This item is handed to the effect and goes on ticking in the close-up, while the one below
    // stays in World and stands still.
    CountingItem animation;
    CountingItem battle;
    std::vector<std::string> journal;
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
};

struct FacingCase {
    const char* name;
    float yaw;
    Engine::Vector3 forward;
};

class CloseUpFacingTest : public BattleUltimateSceneEffectTest, public testing::WithParamInterface<FacingCase> {};

// With yaw 0 the camera has to stand at (1, 1, 5), and with yaw 90 at (4, 1, 2), looking at the
// centre in both. Two directions show that the place follows the attacker's facing and not a fixed
// axis.
TEST_P(CloseUpFacingTest, TheCameraStandsThreeUnitsBeforeTheCollidersCentreLookingBack)
{
    attacker->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, GetParam().yaw, 0.0f));
    // The centre lies straight above the attacker's origin, so turning about y leaves it where it
    // is.
    const Engine::Vector3 centre = collider->GetBounds().center;
    Run();
    EXPECT_THAT(camera->GetTransform().Position(), TestSupport::NearVector(centre + GetParam().forward * 3.0f));
    EXPECT_THAT(camera->GetTransform().Forward(), TestSupport::NearVector(GetParam().forward * -1.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseUpFacingTest,
                         testing::Values(FacingCase{"forward z", 0.0f, {0, 0, 1}},
                                         FacingCase{"forward x", 90.0f, {1, 0, 0}}),
                         TestSupport::NamedCase{});

// Follows the tick counts of two items through the close-up: the attacker's animation changes
// groups and the rest of the battle does not.
TEST_F(BattleUltimateSceneEffectTest, TheWorldStandsWhileTheAttackersAnimationPlaysOnUntilStop)
{
    const int battleTicks = battle.ticks;
    const int animationTicks = animation.ticks;
    Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"run"}));
    EXPECT_TRUE(BattleUltimateSceneEffect::Singleton().IsRunned());
    EXPECT_TRUE(World().IsPaused());
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(battle.ticks, battleTicks);
    // A group takes a moved item in at the end of its next tick.
    EXPECT_EQ(animation.ticks, animationTicks + 2);
    BattleUltimateSceneEffect::Singleton().Stop();
    EXPECT_EQ(journal, (std::vector<std::string>{"run", "stop"}));
    EXPECT_FALSE(World().IsPaused());
    Step();
    Step();
    EXPECT_EQ(battle.ticks, battleTicks + 2);
    // The way back costs a step as well: of the two after Stop the first takes the item in and the
    // second ticks it, 2 + 1 = 3. The battle item was not moved and gets both.
    EXPECT_EQ(animation.ticks, animationTicks + 3) << "back in the World group";
    // Pausing World by hand tells the groups apart: an item left in the other group would go on
    // ticking here.
    World().SetIsPaused(true);
    Step();
    EXPECT_EQ(animation.ticks, animationTicks + 3) << "and standing with it";
    World().SetIsPaused(false);
    BattleUltimateSceneEffect::Singleton().Stop();
    EXPECT_EQ(journal.size(), 2u) << "a second stop does nothing";
}

TEST_F(BattleUltimateSceneEffectTest, StopPutsTheCameraBackAtOnce)
{
    // The camera is moved off its default place first, so that a return to some initial pose would
    // not pass for a return to the battle's.
    camera->GetTransform().SetLocalPosition({0.0f, 7.0f, -6.0f});
    const Engine::Vector3 battleCamera = camera->GetTransform().Position();
    // Its address serves as the requester of the pushed state; the value is not used.
    int battleRequester = 0;
    rig->StatesController().PushCurrentState(&battleRequester);
    const std::size_t states = rig->StatesController().States().size();
    Run();
    EXPECT_EQ(rig->StatesController().States().size(), states + 1);
    // No step follows, so the camera has to be back within the call and not blended over later
    // frames. The state count shows that the effect took away its own state and left the battle's.
    BattleUltimateSceneEffect::Singleton().Stop();
    EXPECT_EQ(rig->StatesController().States().size(), states);
    EXPECT_THAT(camera->GetTransform().Position(), TestSupport::NearVector(battleCamera));
}

// The order is messages, status, effects, overlay, projectiles, the same for hiding and for coming
// back. The two layer callbacks sit in the middle of it and look at their neighbours: what comes
// earlier must have changed already, what comes later not yet.
TEST_F(BattleUltimateSceneEffectTest, TheOtherLayersHideInTheirOrderAndComeBack)
{
    auto& effect = BattleUltimateSceneEffect::Singleton();
    FlyingMessagesManager& messages = FlyingMessagesManager::Singleton();
    Game::Playables::EffectsManager& effects = Game::Playables::EffectsManager::Singleton();
    effect.SetStatusLayer([&](bool visible) {
        journal.push_back(std::string("status ") + (visible ? "shown" : "hidden"));
        EXPECT_EQ(messages.ContainerCanvas()->Enabled(), visible) << "messages first";
        // Effects are hidden by a zero scale. When the status goes, they still have to be at 1,
        // and when it returns, still at 0.
        EXPECT_THAT(effects.GetTransform().LocalScale(),
                    TestSupport::NearVector(visible ? Engine::Vector3(0, 0, 0) : Engine::Vector3(1, 1, 1)))
            << "effects after the status";
    });
    auto& arrow =
        *Engine::GameObject::Create("Arrow", Game::Playables::ProjectilesContainer::Singleton().GetTransform())
             ->AddComponent<Game::Playables::Projectile>();
    // Gives the projectile a known full scale, which it has to get back after being shrunk to
    // zero.
    arrow.SetStartedLocalScale(Engine::Vector3(1, 1, 1));
    const auto arrowScale = [&] { return arrow.GetTransform().LocalScale(); };
    effect.SetOverlayLayer([&](bool visible) {
        journal.push_back(std::string("overlay ") + (visible ? "shown" : "hidden"));
        EXPECT_THAT(effects.GetTransform().LocalScale(),
                    TestSupport::NearVector(visible ? Engine::Vector3(1, 1, 1) : Engine::Vector3(0, 0, 0)));
        EXPECT_THAT(arrowScale(),
                    TestSupport::NearVector(visible ? Engine::Vector3(0, 0, 0) : Engine::Vector3(1, 1, 1)))
            << "projectiles last";
    });
    Run();
    EXPECT_FALSE(messages.ContainerCanvas()->Enabled());
    EXPECT_THAT(arrowScale(), TestSupport::NearVector(Engine::Vector3(0, 0, 0)));
    effect.Stop();
    EXPECT_TRUE(messages.ContainerCanvas()->Enabled());
    EXPECT_THAT(arrowScale(), TestSupport::NearVector(Engine::Vector3(1, 1, 1)));
    // The run callback comes after both layers are hidden, and the stop callback after both are
    // back.
    EXPECT_EQ(journal, (std::vector<std::string>{"status hidden", "overlay hidden", "run", "status shown",
                                                 "overlay shown", "stop"}));
}

// A refused call must leave no trace: its callbacks stay silent even when the first run is
// stopped, and the journal holds that run's two entries alone.
TEST_F(BattleUltimateSceneEffectTest, ASecondRunIsRefusedAndLeavesTheFirstRunning)
{
    Run();
    TestSupport::LogCapture log;
    CountingItem other;
    bool called = false;
    BattleUltimateSceneEffect::Singleton().Run(
        &attacker->GetTransform(), collider, &other, [&] { called = true; }, [&] { called = true; });
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Already runned, stop, this.tickableObject:counting"));
    EXPECT_FALSE(called);
    EXPECT_TRUE(BattleUltimateSceneEffect::Singleton().IsRunned());
    BattleUltimateSceneEffect::Singleton().Stop();
    EXPECT_EQ(journal, (std::vector<std::string>{"run", "stop"}));
}

// Each call supplies one argument more than the one before, so the name in the exception shows
// which check came first. With everything missing it is the target.
TEST_F(BattleUltimateSceneEffectTest, EachMissingArgumentIsNamedInOrder)
{
    auto& effect = BattleUltimateSceneEffect::Singleton();
    Engine::Transform* target = &attacker->GetTransform();
    auto none = [] {};
    // Reaching the line after the call means that nothing was thrown, which counts as a failure;
    // otherwise the exception's text has to contain the argument's name.
    const auto named = [&](auto&& run, const char* name) {
        try {
            run();
            ADD_FAILURE() << name << " was not asked for";
        } catch (const Game::ArgumentNullException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(name));
        }
    };
    named([&] { effect.Run(nullptr, nullptr, nullptr, none, none); }, "target");
    named([&] { effect.Run(target, nullptr, &animation, none, none); }, "targetCollider");
    named([&] { effect.Run(target, collider, nullptr, none, none); }, "tickableObject");
    named([&] { effect.Run(target, collider, &animation, nullptr, none); }, "onRunCallback");
    named([&] { effect.Run(target, collider, &animation, none, nullptr); }, "onStopCallback");
    // The arguments are checked before anything is changed, so five failed calls leave the world
    // running and the effect free.
    EXPECT_FALSE(effect.IsRunned());
    EXPECT_FALSE(World().IsPaused());
}

TEST_F(BattleUltimateSceneEffectTest, AnAttackerGoneInTheCloseUpIsSkippedAndTheWorldGoesOn)
{
    // On the heap, so that it can be deleted in the middle of the close-up, which a member of the
    // fixture cannot.
    auto* animationOfTheAttacker = new CountingItem();
    World().Add(*animationOfTheAttacker);
    BattleUltimateSceneEffect::Singleton().Run(
        &attacker->GetTransform(), collider, animationOfTheAttacker, [] {}, [this] { journal.push_back("stop"); });
    // The attacker goes with everything it owned.
    Engine::Object::DestroyImmediate(attacker);
    delete animationOfTheAttacker;
    // Stop has to pass over the vanished attacker and its animation, yet still call back and let
    // the world go on.
    BattleUltimateSceneEffect::Singleton().Stop();
    EXPECT_EQ(journal, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(World().IsPaused());
    const int ticks = battle.ticks;
    Step();
    EXPECT_EQ(battle.ticks, ticks + 1);
}

// A new runtime brings a new scheduler, while the effect has already run with the old one. Had it
// kept the old groups, the second run would pause a world that is no longer there.
TEST_F(BattleUltimateSceneEffectTest, TheGroupsAreThoseOfTheSchedulerOfTheMoment)
{
    Run();
    BattleUltimateSceneEffect::Singleton().Stop();
    // The items have to leave the old scheduler's groups before BuildScene adds them to the new
    // ones.
    animation.Dispose();
    battle.Dispose();
    MakeRuntime();
    BuildScene();
    Run();
    EXPECT_TRUE(World().IsPaused()) << "the new scheduler's world";
    BattleUltimateSceneEffect::Singleton().Stop();
    EXPECT_FALSE(World().IsPaused());
}

} // namespace
