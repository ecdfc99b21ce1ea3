/*
 * Turns the camera pivot about the vertical axis from pointer input on the floor, and slides it
 * along x towards a hex. Init subscribes to the floor events that the rotation type needs. Drag
 * and inertia steps end in TurnStep, while swipes end in RotateCamera, whose tween ticks on the
 * scheduler group; both paths write the same pivot and report through PublishRotation. The states
 * controller works on that pivot too, so direct changes log an error while one of its transitions
 * runs. Settings must be in place before Awake, which builds the states controller from them.
 */
#include "Game/Camera/Rig/CameraController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Animation/EasedStream.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/DistortionAndBloom.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/InertiaMoveProvider.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Camera {

namespace {

Logger& logger()
{
    static Logger& log = Logger::Create("CameraController");
    return log;
}

// The smallest positive float, so "greater than Epsilon" means "not zero" in practice; it is no
// tolerance for rounding.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Rules out zero, negatives, infinity and NaN, since a tween at such a speed would have no usable
// duration.
bool IsSpeed(float value)
{
    return std::isfinite(value) && value > 0.0f;
}

// Looked up anew at each use, also inside tween callbacks, so a pivot that has gone raises an
// exception instead of being dereferenced as null.
Engine::Transform& Required(const Engine::Ref<Engine::Transform>& pivot)
{
    if (!pivot) throw InvalidOperationException("The camera rig has no pivot");
    return *pivot.Get();
}

} // namespace

// Needs the main camera, which is used without a check. The effect component is reused if the
// camera object already carries one, so no second one is added.
void CameraController::Awake()
{
    StatesController().Init();
    Engine::GameObject& cameraObject = CameraMain()->GetGameObject();
    auto* effect = cameraObject.GetComponent<DistortionAndBloom>();
    if (!effect) effect = cameraObject.AddComponent<DistortionAndBloom>();
    distortionAndBloom = Engine::Ref<DistortionAndBloom>(effect);
}

void CameraController::Start()
{
    Init();
    scheduler = &GetTickableManager().GetOrCreateGroup(TickableGroupIdValue);
}

// The tween and state callbacks capture this, so they are let go before the rig dies. The relay
// from the states controller is disposed before the controller that feeds it.
void CameraController::OnDestroy()
{
    Cancel();
    rotateTween.Dispose();
    moveTween.Dispose();
    statesChanged.Dispose();
    _statesController.reset();
}

TickableManager& CameraController::GetTickableManager()
{
    return TickableManagerSingleton::Component();
}

// Fetches the group on demand because a turn or a slide may be asked for before Start has set it.
TickableManager::Group& CameraController::Scheduler()
{
    if (!scheduler) scheduler = &GetTickableManager().GetOrCreateGroup(TickableGroupIdValue);
    return *scheduler;
}

FloorLayer& CameraController::Floor()
{
    return FloorLayerSingleton::Component();
}

// Old subscriptions go first; otherwise a second Init would handle each pointer event twice.
void CameraController::Init()
{
    Cancel();
    switch (settings.rotationType) {
    case RotationType::Swipes:
        SubscribeSwipes(Floor());
        break;
    case RotationType::Finger:
        SubscribeFinger(Floor(), false);
        break;
    case RotationType::FingerScreen:
        SubscribeFinger(Floor(), true);
        break;
    case RotationType::Block:
        // An identity turn has y = 0 and leaves the pivot as it is, but unless the rig is blocked
        // it still publishes the present angles to listeners.
        TurnStep(Engine::Quaternion::Identity());
        break;
    default:
        throw ArgumentException("Unknown rotation type:" + std::to_string(static_cast<int>(settings.rotationType)));
    }
}

void CameraController::SetRotationType(RotationType newType)
{
    settings.rotationType = newType;
    Init();
}

// Ends the input subscriptions alone: a running turn or slide is held in rotateTween or moveTween
// and goes on.
void CameraController::Cancel()
{
    rotationSubscribes.clear();
}

void CameraController::SubscribeSwipes(FloorLayer& floor)
{
    rotationSubscribes.push_back(floor.PointerDown().Subscribe(
        [this](const Engine::PointerEventData& data) { startSwipePosition = data.position; }));
    rotationSubscribes.push_back(floor.PointerUp().Subscribe([this](const Engine::PointerEventData& data) {
        const Engine::Vector2 d = (data.position - startSwipePosition).Normalized();
        // On a unit vector a component under 0.5 means within 30 degrees of the other axis. A drag
        // of (30, 100) becomes about (0.29, 0.96) and counts as Up; (100, 100) becomes (0.71,
        // 0.71) and counts as nothing. Both flags cannot hold for one unit vector, so a release
        // gives at most one swipe.
        const bool across = -0.5f < d.x && d.x < 0.5f;
        const bool along = -0.5f < d.y && d.y < 0.5f;
        if (d.y > 0.0f && across) OnSwipe(Swipes::Up);
        if (d.y < 0.0f && across) OnSwipe(Swipes::Down);
        if (d.x < 0.0f && along) OnSwipe(Swipes::Left);
        if (d.x > 0.0f && along) OnSwipe(Swipes::Right);
    }));
}

// Up and Down map to 0 degrees and are dropped here. Left and Right make a quarter turn, 90 / 150
// = 0.6 seconds, unforced, so a blocked rig or a running turn ignores them.
void CameraController::OnSwipe(Swipes swipe)
{
    const float angle = swipe == Swipes::Left ? -90.0f : swipe == Swipes::Right ? 90.0f : 0.0f;
    if (std::abs(angle) > Epsilon) RotateCamera(angle, 150.0f, false);
}

void CameraController::SubscribeFinger(FloorLayer& floor, bool screen)
{
    lastScreenPosition = {};
    // The provider is optional; without it a released drag simply stops. Its steps go straight to
    // TurnStep and so raise the rotation event but not the user's one.
    if (InertiaMoveProvider* inertia = settings.inertiaMoveProvider.Get()) {
        rotationSubscribes.push_back(
            inertia->OnProcess().Subscribe([this](const InertialEvent& step) { TurnStep(step.Rotation); }));
    }
    rotationSubscribes.push_back(floor.BeginDrag().Subscribe(
        [this](const Engine::PointerEventData& data) { lastScreenPosition = data.position; }));
    rotationSubscribes.push_back(floor.Drag().Subscribe([this, screen](const Engine::PointerEventData& data) {
        Engine::Quaternion rotation;
        // Leaving before lastScreenPosition is updated keeps the last good point, so the next step
        // that hits the floor covers the skipped distance too.
        if (!FloorRotation(lastScreenPosition, data.position, screen, rotation)) return;
        lastScreenPosition = data.position;
        TurnStep(rotation);
        // Sent after TurnStep so that it carries the angles the step has produced.
        if (userRotateCameraEvent) userRotateCameraEvent->OnNext(Required(settings.cameraPivot).EulerAngles());
    }));
    // The inertia starts from the turn between the last drag step's point and the release point,
    // not from the whole drag.
    rotationSubscribes.push_back(floor.EndDrag().Subscribe([this, screen](const Engine::PointerEventData& data) {
        Engine::Quaternion rotation;
        if (!FloorRotation(lastScreenPosition, data.position, screen, rotation)) return;
        if (InertiaMoveProvider* inertia = settings.inertiaMoveProvider.Get()) inertia->StartMove(rotation);
    }));
}

// The ray tests the floor's layer alone, so colliders on other layers in front of the floor do not
// stop it. On a miss, hit is left untouched.
bool CameraController::FloorHit(Engine::Vector2 screenPoint, Engine::Vector3& hit)
{
    Engine::Camera* camera = CameraMain();
    Engine::RaycastHit found;
    if (camera && Engine::Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), found,
                                           Engine::Physics::Infinity, FloorLayer::LayerMask)) {
        hit = found.point;
        return true;
    }
    // A finger off the floor skips its step; the drag itself goes on.
    logger().LogError("Missed floor under finger");
    return false;
}

bool CameraController::FloorRotation(Engine::Vector2 previous, Engine::Vector2 current, bool screen,
                                     Engine::Quaternion& rotation)
{
    Engine::Vector3 p;
    Engine::Vector3 c;
    if (!FloorHit(previous, p) || !FloorHit(current, c)) return false;
    // Both modes need two floor hits, though the screen mode uses only the pixels: from x = 300 to
    // x = 200 gives y = 0.1. That quaternion is not of unit length, which is fine because TurnStep
    // reads nothing but y.
    rotation = screen ? Engine::Quaternion(0.0f, (previous.x - current.x) * 0.001f, 0.0f, 1.0f)
                      : Engine::Quaternion::FromToRotation(c, p);
    return true;
}

void CameraController::TurnStep(Engine::Quaternion rotation)
{
    CheckOnRunningStatesController();
    if (isBlock) return;
    float y = rotation.y;
    // NaN has to be caught here: it would slip through the clamp, as comparisons with it are
    // false, and spoil the pivot's rotation for good.
    if (!std::isfinite(y)) return;
    if (std::abs(y) > settings.maxRotation) y = settings.maxRotation * (y < 0.0f ? -1.0f : 1.0f);
    // With w fixed at 1, y acts as the tangent of half the angle. At the default limits y = -0.3
    // is clamped to -0.15, a turn of about 17 degrees, which is the most one step can do.
    const Engine::Quaternion step = Engine::Quaternion(0.0f, settings.rotationFactor * y, 0.0f, 1.0f).Normalized();
    Engine::Transform& pivot = Required(settings.cameraPivot);
    pivot.SetLocalRotation(pivot.LocalRotation() * step);
    PublishRotation();
}

void CameraController::PublishRotation()
{
    if (rotateCameraEvent) rotateCameraEvent->OnNext(Required(settings.cameraPivot).EulerAngles());
}

void CameraController::RotateCamera(float angle, float velocity, bool force)
{
    CheckOnRunningStatesController();
    // Force overrides the block but not a running turn, so two turns never drive the pivot
    // together.
    if (isRotating || (!force && isBlock)) return;
    // A turn of nothing, or at no speed, would never end and leave every later turn refused.
    if (!std::isfinite(angle) || std::abs(angle) <= Epsilon || !IsSpeed(velocity)) return;
    Engine::Transform& pivot = Required(settings.cameraPivot);
    // Raised before the stream exists: if it were raised after Subscribe, a stream that completed
    // at once would leave the flag up.
    isRotating = true;
    const float from = pivot.EulerAngles().y;
    Engine::EasedStreamSettings tween;
    // The end is not wrapped at 360: from 350 by 90 the value runs up to 440, which is the same
    // heading as 80. Wrapping it would send the tween back the long way.
    tween.points = {from, from + angle};
    tween.speed = velocity;
    tween.clock = &Scheduler();
    tween.lifetime = Engine::Ref<Engine::Object>(&pivot.GetGameObject());
    rotateTween = Engine::EasedStream::Create(std::move(tween))
                      .Subscribe(
                          [this](const float& value) {
                              Engine::Transform& turned = Required(settings.cameraPivot);
                              const Engine::Vector3 angles = turned.EulerAngles();
                              // The tween drives y alone with absolute values; x and z are read
                              // afresh each step. A drag step made meanwhile has its y overwritten
                              // by the next value.
                              turned.SetEulerAngles({angles.x, value, angles.z});
                              PublishRotation();
                          },
                          nullptr,
                          [this] {
                              // The last angles go out while isRotating is still true, so a
                              // listener that asks for another turn from this event is refused.
                              PublishRotation();
                              isRotating = false;
                          });
}

// Has no guard like isRotating: a new call replaces the slide in moveTween and starts from where
// the pivot stands. For a hex at x = 10 the target is 9; from 5 at speed 4 that is 4 units at 2 a
// second.
void CameraController::MoveCamera(Position toPos, float speed)
{
    CheckOnRunningStatesController();
    HexGrid* board = HexGridSingleton::Board();
    if (!board) {
        logger().LogWarning("stop because no room board yet: MoveCamera");
        return;
    }
    Engine::Transform& pivot = Required(settings.cameraPivot);
    const float to = 0.9f * board->HexToPoint(toPos).x;
    const float from = pivot.LocalPosition().x;
    // Written as a negated "greater than" so that a NaN distance is turned away along with a zero
    // one.
    if (!(std::abs(to - from) > Epsilon) || !IsSpeed(speed)) return;
    Engine::EasedStreamSettings tween;
    tween.points = {from, to};
    tween.speed = speed * 0.5f;
    tween.clock = &Scheduler();
    tween.lifetime = Engine::Ref<Engine::Object>(&pivot.GetGameObject());
    moveTween = Engine::EasedStream::Create(std::move(tween)).Subscribe([this](const float& value) {
        Engine::Transform& moved = Required(settings.cameraPivot);
        Engine::Vector3 position = moved.LocalPosition();
        position.x = value;
        moved.SetLocalPosition(position);
    });
}

Engine::Vector3 CameraController::LocalAngles() const
{
    return Required(settings.cameraPivot).LocalEulerAngles();
}

void CameraController::SetLocalAngles(Engine::Vector3 value)
{
    CheckOnRunningStatesController();
    Required(settings.cameraPivot).SetLocalEulerAngles(value);
    PublishRotation();
}

Engine::Vector3 CameraController::LocalPosition() const
{
    return Required(settings.cameraPivot).LocalPosition();
}

// The given y does not last: the adjustment that follows puts the pivot's world height at GlobalY,
// so x and z are what the caller really controls.
void CameraController::SetLocalPosition(Engine::Vector3 value)
{
    CheckOnRunningStatesController();
    Required(settings.cameraPivot).SetLocalPosition(value);
    AdjustCameraPivotPosition();
}

void CameraController::AdjustCameraPivotPosition()
{
    CheckOnRunningStatesController();
    Engine::Transform& pivot = Required(settings.cameraPivot);
    const Engine::Vector3 position = pivot.Position();
    pivot.SetPosition({position.x, GlobalY(), position.z});
}

// Reads the field rather than calling StatesController(), so that a mere check does not create the
// controller.
void CameraController::CheckOnRunningStatesController()
{
    // The change is made all the same; the transition's next step overwrites it.
    if (_statesController && _statesController->IsRunning()) logger().LogError("states controller is running");
}

float CameraController::GlobalY()
{
    if (HexGrid* board = HexGridSingleton::Board()) return board->GetTransform().Position().y;
    // The flag is never lowered, so a board that disappears later brings no second warning.
    if (!noBoardSaid) {
        noBoardSaid = true;
        logger().LogWarning("stop because no room board yet: GlobalY is 0");
    }
    return 0.0f;
}

// The subject is made on first request; until then PublishRotation finds null and skips the work.
Engine::Observable<Engine::Vector3> CameraController::OnRotateCamera()
{
    if (!rotateCameraEvent) rotateCameraEvent = std::make_unique<Engine::Subject<Engine::Vector3>>();
    return rotateCameraEvent->AsObservable();
}

Engine::Observable<Engine::Vector3> CameraController::OnUserRotateCamera()
{
    if (!userRotateCameraEvent) userRotateCameraEvent = std::make_unique<Engine::Subject<Engine::Vector3>>();
    return userRotateCameraEvent->AsObservable();
}

Engine::Observable<Engine::Unit> CameraController::OnMainCameraChanged()
{
    if (!changeCameraEvent) changeCameraEvent = std::make_unique<Engine::Subject<Engine::Unit>>();
    return changeCameraEvent->AsObservable();
}

CameraStatesControllerInternal& CameraController::StatesController()
{
    if (!_statesController) {
        // Height and offset are passed as functions so that later changes are seen at each read.
        // The pivot and camera pointers are taken once, so a later Configure does not reach this
        // controller. The functions capture this, so it must not outlive the rig.
        _statesController = std::make_unique<CameraStatesControllerInternal>(
            settings.cameraPivot.Get(), settings.cameraMain.Get(), settings.stateDataBank, TickableGroupIdValue,
            [this] { return GlobalY(); }, [this] { return GlobalOffset; });
        _statesController->Init();
        statesChanged = _statesController->OnChangeCamera().Subscribe([this] {
            // Tested at each event because the first listener may arrive after this subscription
            // was made.
            if (changeCameraEvent) changeCameraEvent->OnNext({});
        });
    }
    return *_statesController;
}

void CameraController::ApplyCameraState(const std::shared_ptr<const ICameraStateData>& state)
{
    StatesController().ApplyState(this, StateItem(state, this), 0.0f, false);
    const auto all = settings.stateDataBank->AllStates();
    const auto found = std::find(all.begin(), all.end(), state);
    // A state from outside the bank is applied all the same and recorded as -1.
    lastAppliedCameraStateIndex = found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void CameraController::ApplyCameraState(int dir)
{
    const auto all = settings.stateDataBank->AllStates();
    // Stops at the ends instead of wrapping: with four states, index 3 and dir 1 apply state 3
    // again. From -1, a dir of 1 gives state 0. Needs at least one state in the bank.
    const int index = std::clamp(lastAppliedCameraStateIndex + dir, 0, static_cast<int>(all.size()) - 1);
    ApplyCameraState(all[static_cast<std::size_t>(index)]);
}

std::string CameraController::GetCameraCurModeText() const
{
    const auto all = settings.stateDataBank->AllStates();
    const int index = lastAppliedCameraStateIndex;
    if (index < 0 || index >= static_cast<int>(all.size()) || !all[static_cast<std::size_t>(index)])
        return fmt::format("NULL State, last appl st ind={0}", index);
    const auto& state = all[static_cast<std::size_t>(index)];
    std::string text = std::to_string(index);
    // Later matches win: a state that serves as both default and battle state reads "Battle".
    if (state == settings.stateDataBank->DefaultState()) text = "Default";
    if (state == settings.stateDataBank->BattleState()) text = "Battle";
    if (state == settings.stateDataBank->GlobalState()) text = "Global";
    return text;
}

Engine::AudioListener* CameraController::AudioListener()
{
    // The search happens once, and only when there is a camera; without one the flag stays down
    // and the next call tries again. A listener added after the search is not found.
    if (!audioListenerLooked && CameraMain()) {
        audioListenerLooked = true;
        audioListener = Engine::Ref<Engine::AudioListener>(CameraMain()->GetComponent<Engine::AudioListener>());
    }
    return audioListener.Get();
}

bool CameraController::AudioListenerEnabled()
{
    Engine::AudioListener* listener = AudioListener();
    return listener && listener->Enabled();
}

void CameraController::SetAudioListenerEnabled(bool value)
{
    if (Engine::AudioListener* listener = AudioListener()) listener->SetEnabled(value);
}

// Carries over the settings alone. Subscriptions, tweens and the states controller are bound to
// the original's this, so the copy makes its own.
Engine::Component* CameraController::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CameraController>();
    copy->settings = settings;
    return copy;
}

} // namespace Game::Camera
