/*
 * Turns the pointer events of one TapSurface into a tapped hex, drag steps and the end of a drag.
 * Init binds the surface; a release close to its press is a tap, which is cast onto the floor and
 * looked up on the hex board, while a drag beyond the same threshold gives steps. `blocked`
 * silences all of these, `moveBlocked` the steps alone. Camera and board are looked up again
 * whenever their Refs are empty.
 */
#include "Game/Rooms/Input/FloorTouchController.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("Game/GamePlay/Map/Views/FloorTouchController");
    return log;
}

} // namespace

FloorTouchController::FloorTouchController() : mainCamera(Engine::Camera::Main()), hexGrid(GlobalParams::HexGrid()) {}

void FloorTouchController::Init(Camera::TapSurface& surface)
{
    // The former surface is let go first; otherwise a second Init with the same surface would
    // handle each event twice.
    DisposeFloor();
    floor = Engine::Ref<Camera::TapSurface>(&surface);
    disposables.push_back(surface.PointerDown().Subscribe([this](const auto& data) { Press(data); }));
    disposables.push_back(surface.PointerUp().Subscribe([this](const auto& data) { Release(data); }));
    disposables.push_back(surface.BeginDrag().Subscribe([this](const auto& data) { BeginDrag(data); }));
    disposables.push_back(surface.EndDrag().Subscribe([this](const auto& data) { EndDrag(data); }));
    disposables.push_back(surface.Drag().Subscribe([this](const auto& data) { Drag(data); }));
}

void FloorTouchController::Press(const Engine::PointerEventData& data)
{
    if (blocked) return;
    downPos = data.position;
}

void FloorTouchController::Release(const Engine::PointerEventData& data)
{
    if (blocked) return;
    // Only the two end points count, not the path between them: a press at (100, 100) and a
    // release at (103, 104) are 5 apart, a tap if TapDiff is above 5. A distance equal to TapDiff
    // is no tap.
    if (Engine::Vector2::Distance(downPos, data.position) >= TapDiff) return;
    Engine::Vector3 point;
    try {
        point = FloorPoint(data.position);
    } catch (const InvalidOperationException& miss) {
        // A tap beside the floor is no tap; said here, since a throw would break off the pointer dispatch and
        // the other listeners of the release.
        Log().LogError(miss.what());
        return;
    }
    Camera::HexGrid* board = Board();
    if (!board) {
        Log().LogError("No room board to find the tapped hex on");
        return;
    }
    hexTouchEvent.Raise(board->HexFromPoint(point));
}

void FloorTouchController::BeginDrag(const Engine::PointerEventData& data)
{
    if (blocked) {
        // A drag begun while blocked has no start position of its own. The flag keeps it from
        // giving steps if the block is lifted midway.
        dragWithoutStart = true;
        return;
    }
    dragWithoutStart = false;
    startDragPos = data.position;
    lastScreenPosition = data.position;
}

void FloorTouchController::Drag(const Engine::PointerEventData& data)
{
    if (blocked) return;
    const Engine::Vector2 previous = lastScreenPosition;
    const Engine::Vector2 current = data.position;
    // The threshold is measured from the drag's start, the step from the last event. With a
    // threshold of 10 and moves to 6 and then 12, the first raises nothing and the second raises
    // 6, not 12.
    if (!moveBlocked && !dragWithoutStart && Engine::Vector2::Distance(current, startDragPos) > TapDiff)
        movingTouchEvent.Raise(current - previous);
    // Kept up to date even when no step went out, so that lifting `moveBlocked` during a drag
    // causes no jump.
    lastScreenPosition = current;
}

void FloorTouchController::EndDrag(const Engine::PointerEventData& data)
{
    if (blocked) return;
    dragWithoutStart = false;
    // Raised even if the drag stayed within the threshold and gave no steps.
    endMovingTouchEvent.Raise(data.position);
}

Engine::Vector3 FloorTouchController::FloorPoint(Engine::Vector2 screen)
{
    Engine::Camera* camera = MainCamera();
    Engine::RaycastHit hit;
    // The mask limits the ray to floor layers, so other colliders in front do not stop it. A
    // missing camera counts as a miss and throws too.
    if (!camera || !Engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}), hit,
                                             Engine::Physics::Infinity, FloorLayerMask))
        throw InvalidOperationException("Missed floor under finger");
    return hit.point;
}

Engine::Camera* FloorTouchController::MainCamera()
{
    // Scenes come and go under a singleton that lives across them: a camera that went is replaced by today's.
    if (!mainCamera) mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    return mainCamera.Get();
}

Camera::HexGrid* FloorTouchController::Board()
{
    // May still be null after the look-up, which is why Release tests the result.
    if (!hexGrid) hexGrid = Engine::Ref<Camera::HexGrid>(GlobalParams::HexGrid());
    return hexGrid.Get();
}

void FloorTouchController::DisposeFloor()
{
    for (Engine::Subscription& subscription : disposables) subscription.Dispose();
    disposables.clear();
}

void FloorTouchController::ClearSingleton()
{
    // The handlers capture `this`, so they must be gone before the base class clears the
    // singleton.
    DisposeFloor();
    ObjectSingleton<FloorTouchController>::ClearSingleton();
}

} // namespace Game::Rooms
