#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Engine {
class Camera;
struct PointerEventData;
} // namespace Engine

namespace Game::Camera {
class HexGrid;
class TapSurface;
} // namespace Game::Camera

namespace Game::Rooms {

// The room map's floor input: a press released near where it began is a tap on the hex under it; a drag reports
// its steps once it has left the neighbourhood of its start, and its end.
class FloorTouchController final : public ObjectSingleton<FloorTouchController> {
public:
    // Screen pixels: closer than this is a tap, and a drag's steps count only farther than this from its start.
    static constexpr float TapDiff = 15.0f;
    static constexpr int FloorLayerMask = 1 << 9;

    FloorTouchController();

    // Drops the subscriptions of an earlier floor first.
    void Init(Camera::TapSurface& floor);
    Engine::Event<Position>& OnHexTap() { return hexTouchEvent; }
    Engine::Event<Engine::Vector2>& OnMovingTap() { return movingTouchEvent; }
    Engine::Event<Engine::Vector2>& OnEndTap() { return endMovingTouchEvent; }
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    bool MoveBlocked() const { return moveBlocked; }
    void SetMoveBlocked(bool value) { moveBlocked = value; }
    Camera::TapSurface* Floor() const { return floor.Get(); }

    // The floor point under a screen point (InvalidOperationException "Missed floor under finger" without one).
    Engine::Vector3 FloorPoint(Engine::Vector2 screen);

    void ClearSingleton() override;

private:
    void Press(const Engine::PointerEventData& data);
    void Release(const Engine::PointerEventData& data);
    void BeginDrag(const Engine::PointerEventData& data);
    void Drag(const Engine::PointerEventData& data);
    void EndDrag(const Engine::PointerEventData& data);
    Engine::Camera* MainCamera();
    Camera::HexGrid* Board();
    void DisposeFloor();

    Engine::Ref<Camera::TapSurface> floor;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Camera::HexGrid> hexGrid;
    Engine::Vector2 downPos;
    Engine::Vector2 startDragPos;
    Engine::Vector2 lastScreenPosition;
    Engine::Event<Position> hexTouchEvent;
    Engine::Event<Engine::Vector2> movingTouchEvent;
    Engine::Event<Engine::Vector2> endMovingTouchEvent;
    bool blocked = false;
    bool moveBlocked = false;
    // A drag that began while blocked has no start of its own: its steps would jump from the previous drag.
    bool dragWithoutStart = false;
    std::vector<Engine::Subscription> disposables;
};

} // namespace Game::Rooms
