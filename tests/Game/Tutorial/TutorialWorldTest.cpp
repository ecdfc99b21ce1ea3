/*
 * Puts a scene into the state of a half-finished lesson and checks that one call to
 * ReleaseAfterFailedLesson undoes all three leftovers.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Tutorial/TutorialWorld.h"
#include "Support/EngineTestSupport.h"

namespace TutorialTest {
namespace {

// What a lesson that failed half-way leaves on the scene: the camera held, the floor's layer off, the car lit.
class TutorialWorldTest : public TestSupport::RuntimeTest {};

TEST_F(TutorialWorldTest, AFailedLessonsCameraBlockFloorLayerAndCarSelectionAreUndone)
{
    auto* camera = Engine::GameObject::Create("CameraRig")->AddComponent<Game::Camera::CameraController>();
    camera->SetIsBlock(true);
    Engine::GameObject& floor = *Engine::GameObject::Create("Floor");
    floor.AddComponent<Game::Camera::FloorLayer>();
    // The object itself is switched off while its FloorLayer stays attached, so the release has to
    // find a layer on an inactive object to bring it back.
    floor.SetActive(false);
    auto* car = Engine::GameObject::Create("Car")->AddComponent<Game::Rooms::CarController>();
    Engine::GameObject& glow = *Engine::GameObject::Create("Selection", car->GetTransform());
    car->selectionEffect = Engine::Ref<Engine::GameObject>(&glow);
    car->SetSelection(true);

    // The world is made last and is handed none of the three objects, so the release must reach
    // the camera, the floor and the car by itself.
    Game::Tutorial::TutorialWorld world;
    world.ReleaseAfterFailedLesson();

    EXPECT_FALSE(camera->IsBlock());
    EXPECT_TRUE(floor.ActiveSelf());
    EXPECT_FALSE(glow.ActiveSelf());
}

} // namespace
} // namespace TutorialTest
