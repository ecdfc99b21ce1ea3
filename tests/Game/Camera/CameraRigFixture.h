#pragma once

#include <memory>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Camera/States/CameraStatesControllerInternal.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {

// A camera rig (a pivot with the main camera under it), a bank of three states and tick group 1 ticked by hand.
class CameraRigFixture : public RuntimeTest {
protected:
    using Vector3 = Engine::Vector3;

    void SetUp() override
    {
        RuntimeTest::SetUp();
        pivot = &Engine::GameObject::Create("Pivot")->GetTransform();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera", *pivot);
        camera = cameraObject->AddComponent<Engine::Camera>();
        Game::TickableManagerSingleton::Component().MoveGroupToManual(1);
    }

    static std::shared_ptr<Game::Camera::CameraStateData> State(float fieldOfView, Vector3 cameraAt, float pivotYaw,
                                                                Vector3 pivotAt = {})
    {
        return std::make_shared<Game::Camera::CameraStateData>(
            fieldOfView, Game::Camera::TransformBaseData(cameraAt, {30, 0, 0}, {1, 1, 1}),
            Game::Camera::TransformBaseData(pivotAt, {0, pivotYaw, 0}, {1, 1, 1}));
    }

    void Tick(float seconds) { Game::TickableManagerSingleton::Component().ManualUpdate(seconds); }

    Engine::Transform* pivot = nullptr;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Game::Camera::CameraStateDataBank> bank = std::make_shared<Game::Camera::CameraStateDataBank>(
        State(60, {0, 10, -10}, 0), State(40, {0, 6, -6}, 90), State(50, {0, 20, -5}, 180));
};

// The scene's camera rig as a game scene has it: the controller over a pivot with the main camera, reached
// through its singleton, one state for the three of its bank, its states started.
inline Game::Camera::CameraController& BuildSceneCameraRig()
{
    Engine::GameObject* rigObject = Engine::GameObject::Create("CameraRig");
    rigObject->SetActive(false);
    Engine::GameObject* pivot = Engine::GameObject::Create("CameraPivot", rigObject->GetTransform());
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera", pivot->GetTransform());
    auto* rig = rigObject->AddComponent<Game::Camera::CameraController>();
    rigObject->AddComponent<Game::Camera::CameraControllerSingleton>();
    Game::Camera::CameraController::Settings settings;
    const auto pose = std::make_shared<Game::Camera::CameraStateData>(
        50.0f, Game::Camera::TransformBaseData({0, 10, -10}, {45, 0, 0}, {1, 1, 1}),
        Game::Camera::TransformBaseData({}, {}, {1, 1, 1}));
    settings.stateDataBank = std::make_shared<Game::Camera::CameraStateDataBank>(pose, pose, pose);
    settings.cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
    settings.cameraMain = Engine::Ref<Engine::Camera>(eye->AddComponent<Engine::Camera>());
    rig->Configure(std::move(settings));
    rigObject->SetActive(true);
    rig->StatesController().Init();
    return *rig;
}

} // namespace TestSupport
