#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Camera/Rig/DistortionAndBloom.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Camera/States/CameraStatesControllerInternal.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Camera {

class FloorLayer;
class InertiaMoveProvider;

enum class RotationType : int { Swipes = 0, Finger = 1, Block = 2, FingerScreen = 3 };

enum class Swipes : int { Left = 0, Right = 1, Up = 2, Down = 3 };

// The main camera's rig: a pivot that is moved and turned, the main camera below it. Turns the player's drags and
// swipes on the floor into turns of the pivot about the vertical axis (by input mode), carries released drags on
// with inertia, turns by fixed angles at constant speed, publishes every turn, and owns the stack of states
// through which dialogs, battles and cutscenes move the camera between authored poses.
class CameraController : public Engine::Component {
public:
    static constexpr int TickableGroupIdValue = 1;

    struct Settings {
        std::shared_ptr<const ICameraStateDataBank> stateDataBank;
        Engine::Ref<InertiaMoveProvider> inertiaMoveProvider;
        Engine::Ref<Engine::Transform> cameraPivot;
        Engine::Ref<Engine::Camera> cameraMain;
        Engine::Ref<Engine::Camera> miniMapCamera;
        Engine::Ref<Engine::Camera> globalMap3dLabel;
        RotationType rotationType = RotationType::Block;
        Engine::Ref<TapSurface> cancelSelectionPanel;
        float maxRotation = 0.15f;
        float rotationFactor = 1.0f;
    };

    // The rig's settings, given before the component wakes (a scene reads them from its description).
    void Configure(Settings value) { settings = std::move(value); }
    const Settings& GetSettings() const { return settings; }

    // Input modes.
    void Init();
    void SetRotationType(RotationType newType);
    RotationType GetRotationType() const { return settings.rotationType; }
    void Cancel();
    void SetIsBlock(bool value) { isBlock = value; }
    bool IsBlock() const { return isBlock; }
    bool IsRotating() const { return isRotating; }

    // Turns by `angle` degrees at `velocity` degrees a second on group 1; ignored while a turn runs, and while
    // blocked unless forced. No angle, or a speed that is not positive and finite, turns nothing.
    void RotateCamera(float angle, float velocity, bool force);
    // Slides the pivot along x to 0.9 of the x of the hex's centre on the room board, at `speed` × 0.5 a second.
    void MoveCamera(Position toPos, float speed);

    Engine::Vector3 LocalAngles() const;
    void SetLocalAngles(Engine::Vector3 value);
    Engine::Vector3 LocalPosition() const;
    void SetLocalPosition(Engine::Vector3 value);

    // The pivot's world Euler angles after every change of its rotation.
    Engine::Observable<Engine::Vector3> OnRotateCamera();
    // The same after each drag step of the finger modes only.
    Engine::Observable<Engine::Vector3> OnUserRotateCamera();
    // After every step of a camera state transition.
    Engine::Observable<Engine::Unit> OnMainCameraChanged();

    // Made on first use, from the rig and the bank; fails (ArgumentNullException) without them.
    CameraStatesControllerInternal& StatesController();

    // Bank states at once (a debug and test-scene aid).
    void ApplyCameraState(const std::shared_ptr<const ICameraStateData>& state);
    void ApplyCameraState(int dir);
    std::string GetCameraCurModeText() const;
    int LastAppliedCameraStateIndex() const { return lastAppliedCameraStateIndex; }

    Engine::AudioListener* AudioListener();
    bool AudioListenerEnabled();
    void SetAudioListenerEnabled(bool value);

    Engine::Camera* CameraMain() const { return settings.cameraMain.Get(); }
    Engine::Transform* CameraPivot() const { return settings.cameraPivot.Get(); }
    Engine::Camera* MiniMapCamera() const { return settings.miniMapCamera.Get(); }
    Engine::Camera* GlobalMapLabel3dCamera() const { return settings.globalMap3dLabel.Get(); }
    DistortionAndBloom* GetDistortionAndBloom() const { return distortionAndBloom.Get(); }
    const std::shared_ptr<const ICameraStateDataBank>& StateDataBank() const { return settings.stateDataBank; }
    TapSurface* CancelSelectionPanel() const { return settings.cancelSelectionPanel.Get(); }
    static FloorLayer& Floor();
    // The world height of the room board; 0 while there is none (said once).
    float GlobalY();
    static int TickableGroupId() { return TickableGroupIdValue; }
    static TickableManager& GetTickableManager();

    // The offset of the room shown now, written by whoever shows the rooms.
    Engine::Vector3 GlobalOffset;

    // One turn step with a rotation (user input and inertia): its y, clamped to `maxRotation` and scaled by
    // `rotationFactor`, turns the pivot about its own vertical axis.
    void TurnStep(Engine::Quaternion rotation);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void SubscribeSwipes(FloorLayer& floor);
    void SubscribeFinger(FloorLayer& floor, bool screen);
    void OnSwipe(Swipes swipe);
    // The shortest turn of the floor point under `current` onto the one under `previous`, both seen from the
    // world origin; or the horizontal screen drag as a turn. False when either misses the floor.
    bool FloorRotation(Engine::Vector2 previous, Engine::Vector2 current, bool screen, Engine::Quaternion& rotation);
    bool FloorHit(Engine::Vector2 screenPoint, Engine::Vector3& hit);
    void PublishRotation();
    void CheckOnRunningStatesController();
    void AdjustCameraPivotPosition();
    TickableManager::Group& Scheduler();

    Settings settings;
    int lastAppliedCameraStateIndex = -1;
    bool isBlock = false;
    Engine::Vector2 lastScreenPosition;
    Engine::Vector2 startSwipePosition;
    bool isRotating = false;
    std::unique_ptr<Engine::Subject<Engine::Vector3>> rotateCameraEvent;
    std::unique_ptr<Engine::Subject<Engine::Vector3>> userRotateCameraEvent;
    std::unique_ptr<Engine::Subject<Engine::Unit>> changeCameraEvent;
    TickableManager::Group* scheduler = nullptr;
    Engine::Ref<DistortionAndBloom> distortionAndBloom;
    std::vector<Engine::Subscription> rotationSubscribes;
    Engine::Subscription rotateTween;
    Engine::Subscription moveTween;
    std::unique_ptr<CameraStatesControllerInternal> _statesController;
    Engine::Subscription statesChanged;
    Engine::Ref<Engine::AudioListener> audioListener;
    bool audioListenerLooked = false;
    bool noBoardSaid = false;
};

} // namespace Game::Camera
