/*
 * Runs the camera showcase scene in a test runtime and drives its cutscene through queued key
 * events. Load must come first in each test, since it registers the content, builds the scene and
 * sets the showcase pointer the checks read. One test plays the walk through to completion, the
 * other starts midway and expects the walk's result at once.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Camera/Dev/CameraShowcase.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Cutscenes/CutscenesTypes.h"
#include "Game/Cutscenes/Dev/CameraShowcaseCutscene.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Camera::Dev::CameraShowcase;
using Game::Cutscenes::Dev::CameraShowcaseCutscene;

// The camera showcase with its cutscene on the shipped content, driven by the keys.
class CameraShowcaseCutsceneTest : public TestSupport::RuntimeTest {
protected:
    // Both registrations and the scene builder have to be in place before LoadScene, which looks
    // the builder up by scene name.
    CameraShowcaseCutscene& Load()
    {
        Game::Playables::RegisterPlayables(*runtime);
        Game::Cutscenes::RegisterCutscenes(*runtime);
        runtime->Scenes().RegisterBuilder(std::string(CameraShowcase::sceneName), [](Engine::Scene& scene) {
            CameraShowcase::Build(scene);
            // Has to follow the showcase's own Build, because Find needs the "Showcase" object to
            // exist already.
            CameraShowcaseCutscene::Build(*Engine::GameObject::Find("Showcase")->GetComponent<CameraShowcase>());
        });
        EXPECT_NE(runtime->Scenes().LoadScene(std::string(CameraShowcase::sceneName)), nullptr);
        Frame();
        Frame();
        showcase = Engine::GameObject::Find("Showcase")->GetComponent<CameraShowcase>();
        return *showcase->GetGameObject().GetComponent<CameraShowcaseCutscene>();
    }
    // Down and up go in separate frames, so one frame sees the key held before it is released.
    // Every press therefore advances the scene by two frames.
    void Press(Engine::Key key)
    {
        Engine::Input::Queue().KeyDown(key);
        Frame();
        Engine::Input::Queue().KeyUp(key);
        Frame();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    void TearDown() override
    {
        // The board is held in a singleton that outlives the fixture, so it is cleared before the
        // runtime goes down and cannot leak into the next test.
        Game::Camera::HexGridSingleton::SetBoard(nullptr);
        RuntimeTest::TearDown();
    }
    Engine::Vector3 WalkTarget() const
    {
        Game::Camera::HexGrid& grid = *showcase->board.Get();
        return grid.GetTransform().TransformPoint(grid.HexToPoint({3, 1}));
    }
    // As a fixture member it is in place before the test body runs and is released only after
    // TearDown.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    CameraShowcase* showcase = nullptr;
};

TEST_F(CameraShowcaseCutsceneTest, CRunsTheWalkWhichWaitsForATapOnTheStandInAndThenCompletes)
{
    CameraShowcaseCutscene& keys = Load();
    Press(Engine::Key::C);
    ASSERT_NE(keys.Cutscene(), nullptr);
    EXPECT_TRUE(keys.Cutscene()->IsRunning());
    // One state pushed by the cutscene on top of the one that remains at the end, where the count
    // is back to 1.
    EXPECT_EQ(showcase->rig->StatesController().States().size(), 2u);
    Frames(150);
    const Engine::Vector3 at = showcase->StandIns().front()->GetTransform().Position();
    EXPECT_NEAR(at.x, WalkTarget().x, 1e-3f);
    EXPECT_NEAR(at.z, WalkTarget().z, 1e-3f);
    EXPECT_EQ(keys.Cutscene()->PlayState(), Engine::PlayState::Paused);
    EXPECT_NE(showcase->StatusText().find("tap kind 1 to go on"), std::string::npos) << showcase->StatusText();
    // Completes the tap by calling its component directly, so no pointer input or hit test is
    // involved.
    showcase->StandIns()
        .front()
        ->GetGameObject()
        .GetComponent<Game::Cutscenes::SimpleCutsceneLogic::Tap>()
        ->OnCompleted();
    Frames(100);
    EXPECT_FALSE(keys.Cutscene()->IsRunning());
    EXPECT_EQ(showcase->rig->StatesController().States().size(), 1u);
    EXPECT_NE(showcase->StatusText().find("cutscene completed"), std::string::npos) << showcase->StatusText();
}

TEST_F(CameraShowcaseCutsceneTest, FStartsMidwayWithTheWalkAlreadyDone)
{
    CameraShowcaseCutscene& keys = Load();
    Press(Engine::Key::F);
    ASSERT_NE(keys.Cutscene(), nullptr);
    EXPECT_TRUE(keys.Cutscene()->IsRunning());
    EXPECT_EQ(keys.Cutscene()->RunArgsBase(), keys.Cutscene()->StubRunArgsBase());
    // The state pushed at the start was pushed while catching up.
    EXPECT_EQ(showcase->rig->StatesController().States().size(), 2u);
    const Engine::Vector3 at = showcase->StandIns().front()->GetTransform().Position();
    EXPECT_NEAR(at.x, WalkTarget().x, 1e-3f);
    EXPECT_NEAR(at.z, WalkTarget().z, 1e-3f);
    Frames(20);
    EXPECT_EQ(keys.Cutscene()->PlayState(), Engine::PlayState::Paused);
}

} // namespace
