/*
 * Checks that a status panel keeps its place over a target and faces as the camera does. Each test
 * builds its arguments from the shared hero and camera, passes them to Init, calls Display and
 * then moves things by hand, with Tick standing in for the passing of time. In the normal mode the
 * position comes from the target at each tick; in the special mode it comes from a stream of
 * published positions. The last tests cover a destroyed target and refused arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Presentation/Status/WorldCanvasStatusAligner.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"

namespace {

using Aligner = Game::Presentation::WorldCanvasStatusAligner;

// A hero, the camera and a panel that floats one unit over the hero.
class WorldCanvasStatusAlignerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        hero = &Engine::GameObject::Create("Hero")->GetTransform();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        // A tilted camera makes the rotation checks meaningful: a panel left unrotated would not
        // match it.
        camera->GetTransform().SetRotation(Engine::Quaternion::Euler(30, 45, 0));
        aligner = Engine::GameObject::Create("Status")->AddComponent<Aligner>();
    }
    // No mode means the panel follows the hero. The offset of one unit up is the same in both
    // modes, so an expected panel position is the source position with 1 added to y.
    std::shared_ptr<const Aligner::InitArgs> Args(std::optional<Aligner::SpecialMode> mode = std::nullopt)
    {
        return std::make_shared<Aligner::InitArgs>(hero, Engine::Vector3{0, 1, 0}, camera, std::move(mode));
    }
    // Runs the one group that the aligner's item is expected in; 0.02 is the time step passed to
    // it.
    void Tick() { Game::TickableManagerSingleton::Component().GetOrCreateGroup(1).SimpleTick(0.02f); }
    Engine::Vector3 Panel() const { return aligner->GetTransform().Position(); }

    Engine::Transform* hero = nullptr;
    Engine::Camera* camera = nullptr;
    Aligner* aligner = nullptr;
};

TEST_F(WorldCanvasStatusAlignerTest, ThePanelFollowsItsTargetEachTickUntilHidden)
{
    aligner->Init(Args());
    // Moved after Init and before Display, so the expected (2, 1, 3) shows that Display reads the
    // target's position at that moment and does not wait for a tick.
    hero->SetPosition({2, 0, 3});
    aligner->Display();
    // A second Display must change nothing; the single Hide below still has to stop the following.
    aligner->Display();
    EXPECT_THAT(Panel(), TestSupport::NearVector(Engine::Vector3{2, 1, 3}));
    EXPECT_THAT(aligner->GetTransform().Rotation(), TestSupport::SameRotation(camera->GetTransform().Rotation()));
    hero->SetPosition({4, 0, 0});
    Tick(); // the item starts here and ticks from the next one
    Tick();
    EXPECT_THAT(Panel(), TestSupport::NearVector(Engine::Vector3{4, 1, 0}));
    aligner->Hide();
    // After Hide the panel must stay at (4, 1, 0), although the hero has moved and the group still
    // ticks.
    hero->SetPosition({9, 0, 0});
    Tick();
    EXPECT_THAT(Panel(), TestSupport::NearVector(Engine::Vector3{4, 1, 0}));
}

TEST_F(WorldCanvasStatusAlignerTest, InTheSpecialModeThePanelMovesOnlyWithThePublishedPositions)
{
    // Declared in the test and outliving the published call below, since the aligner listens to it
    // through the observable.
    Engine::Subject<Engine::Vector3> positions;
    aligner->Init(Args(Aligner::SpecialMode(positions.AsObservable())));
    aligner->Display();
    // Both the camera and the hero change after Display, so the panel would show it if a tick
    // still moved or turned it.
    camera->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    hero->SetPosition({5, 0, 5});
    Tick();
    // Still the place taken at Display: the hero's starting point plus the offset.
    EXPECT_THAT(Panel(), TestSupport::NearVector(Engine::Vector3{0, 1, 0}));
    EXPECT_THAT(aligner->GetTransform().Rotation(),
                ::testing::Not(TestSupport::SameRotation(camera->GetTransform().Rotation())));
    // Publishing updates the panel at once, with no tick: (7, 0, 7) plus the offset is (7, 1, 7),
    // and the camera's current rotation is taken at the same time.
    positions.OnNext({7, 0, 7});
    EXPECT_THAT(Panel(), TestSupport::NearVector(Engine::Vector3{7, 1, 7}));
    EXPECT_THAT(aligner->GetTransform().Rotation(), TestSupport::SameRotation(camera->GetTransform().Rotation()));
}

TEST_F(WorldCanvasStatusAlignerTest, AGoneTargetLeavesThePanelWhereItWas)
{
    // Made before the aligner runs, so that its warning is captured.
    TestSupport::LogCapture logs;
    aligner->Init(Args());
    hero->SetPosition({1, 0, 0});
    aligner->Display();
    // Destroyed at once, so the first tick already finds the target gone.
    Engine::Object::DestroyImmediate(&hero->GetGameObject());
    for (int i = 0; i < 3; ++i) Tick(); // told once: the item left the group
    // The last good position is kept: (1, 0, 0) plus the offset.
    EXPECT_THAT(Panel(), TestSupport::NearVector(Engine::Vector3{1, 1, 0}));
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, "stop because null parent.target"), 1);
}

TEST_F(WorldCanvasStatusAlignerTest, MissingPartsAreRefused)
{
    EXPECT_THROW(Aligner::InitArgs(nullptr, {}, camera), Game::ArgumentNullException);
    EXPECT_THROW(Aligner::InitArgs(hero, {}, nullptr), Game::ArgumentNullException);
    EXPECT_THROW(Aligner::SpecialMode(Engine::Observable<Engine::Vector3>()), Game::ArgumentNullException);
    // Has to come before Init, because it checks that displaying without arguments is refused.
    EXPECT_THROW(aligner->Display(), Game::InvalidOperationException);
    aligner->Init(Args());
    aligner->Clear();
    // Clear must let go of the target that Init has just set.
    EXPECT_EQ(aligner->Target().Get(), nullptr);
}

} // namespace
