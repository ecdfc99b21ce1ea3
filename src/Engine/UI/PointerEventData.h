#pragma once

#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

class GameObject;
class Camera;

// What a hit test found under a pointer: the object, where on it (world and screen), and how it ranks.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // From the camera that sees it; 0 on overlays.
    float distance = 0.0f;
    // The hit's rank among all hits of the test, 0 the topmost.
    int index = 0;
    const Camera* camera = nullptr;

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

// What the input system tells a UI element about one pointer (touch or mouse): where it is and where it was
// pressed (screen pixels from the bottom-left corner), and the objects it concerns: the one under it (enter),
// the one that took the press, the one that takes the drag. One per pointer, kept by the input module while the
// pointer lives (a finger from touch to lift, the mouse always).
struct PointerEventData {
    PointerEventData() = default;
    // Data of a pointer at a screen point (`{position}` reads as such a pointer).
    PointerEventData(Vector2 at) : position(at) {}

    Vector2 position;
    // -1 the mouse, 0 and up the fingers.
    int pointerId = -1;
    // The movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    // The object under the pointer, and every object from it up that was told of the enter.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that took the press (the nearest one up from the hit that handles presses or clicks), the
    // object that was hit at the press, and the one that handles clicks there.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> lastPress;
    // The object that takes drag events (from the press on; see InputModule::ReplaceDragTarget).
    Ref<GameObject> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // A release now would click: the pointer has neither left the pressed object nor begun a drag elsewhere.
    bool eligibleForClick = false;
    bool dragging = false;
    // Handlers of the potential drag may switch the threshold off so that a drag begins with the first move.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace Engine
