/*
 * Loads the camera showcase scene with the shipped resources and checks it from outside, through
 * its objects, its status text and queued input. Input is only queued by the tests and takes
 * effect when a frame is stepped, so each action is followed by Frame() before anything is read
 * back.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/WorldText.h"
#include "Game/Camera/Dev/CameraShowcase.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Camera::Dev::CameraShowcase;

class CameraShowcaseTest : public RuntimeTest {
protected:
    // The scene has to be registered before it can be loaded by name. The check is an EXPECT
    // because gtest's ASSERT macros return without a value and cannot be used in a function that
    // returns a reference.
    CameraShowcase& Load()
    {
        CameraShowcase::Register(runtime->Scenes());
        EXPECT_NE(runtime->Scenes().LoadScene(std::string(CameraShowcase::sceneName)), nullptr);
        Frame();
        Frame();
        return *Engine::GameObject::Find("Showcase")->GetComponent<CameraShowcase>();
    }
    void TearDown() override
    {
        // The current board is held outside the fixture, so it is cleared while the runtime still
        // exists and cannot point into a destroyed scene afterwards.
        Game::Camera::HexGridSingleton::SetBoard(nullptr);
        RuntimeTest::TearDown();
    }
    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(CameraShowcaseTest, TheBoardIsOutlinedAndLabelledWithThreeStandInsAndAStatus)
{
    CameraShowcase& showcase = Load();
    Engine::GameObject* board = Engine::GameObject::Find("Board");
    ASSERT_NE(board, nullptr);
    auto* line = board->GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsActiveAndEnabled());
    EXPECT_EQ(line->PositionCount(), 290);
    Engine::Transform* labels = board->GetTransform().Find("CoordsContainer");
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->ChildCount(), 49u);
    EXPECT_EQ(showcase.StandIns().size(), 3u);
    EXPECT_NE(showcase.StatusText().find("Finger | Default | angle 0.0"), std::string::npos) << showcase.StatusText();
}

TEST_F(CameraShowcaseTest, ADragOnTheBoardTurnsItAndTheKeysSwitchModeAndState)
{
    CameraShowcase& showcase = Load();
    Game::Camera::CameraController& rig = *showcase.rig.Get();
    Engine::Input::Queue().PointerDown(-1, {540, 900});
    Frame();
    // Twelve moves of 20 units, one per frame, so the drag arrives as gradual motion and ends at x
    // = 300, where the pointer is released.
    for (float x = 520; x >= 300; x -= 20) {
        Engine::Input::Queue().PointerMove(-1, {x, 900});
        Frame();
    }
    // The angle is read as a value from 0 to 360, so a turn of -40 degrees shows as 320. The two
    // bounds accept a turn the negative way of more than 1 and less than 180 degrees.
    const float turned = rig.LocalAngles().y;
    EXPECT_GT(turned, 180.0f) << "a drag to the left turns the pivot the other way round";
    EXPECT_LT(turned, 359.0f);
    Engine::Input::Queue().PointerUp(-1, {300, 900});
    Frame();

    // Both keys go into the same frame, after the drag has ended, and together take the status
    // from Finger and Default to Block and Battle.
    Engine::Input::Queue().Press(Engine::Key::Alpha3);
    Engine::Input::Queue().Press(Engine::Key::Right);
    Frame();
    EXPECT_EQ(rig.GetRotationType(), Game::Camera::RotationType::Block);
    EXPECT_NE(showcase.StatusText().find("Block | Battle"), std::string::npos) << showcase.StatusText();
}

} // namespace
} // namespace TestSupport
