#pragma once

#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

class InputModule;

// The scene's dispatcher of UI events: every frame, after Start and before Update, it lets the input module on
// its object turn the frame's input into pointer events. With several, the first enabled one dispatches.
class EventSystem final : public Component {
public:
    static constexpr int defaultDragThreshold = 10;

    // The dispatching event system of the current runtime; null when there is none.
    static EventSystem* Current();

    // How far (screen pixels) a pressed pointer moves before a drag begins.
    int PixelDragThreshold() const { return dragThreshold; }
    void SetPixelDragThreshold(int value) { dragThreshold = value < 0 ? 0 : value; }

    // Every hit at a screen point, topmost first: the canvases with a CanvasRaycaster from the top of the
    // drawing order down, then the other sources (IPointerRaycaster: the world through its cameras).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether the pointer (the mouse by default) is over a UI object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    InputModule* Module() const;
    // One frame of dispatch.
    void Process();

protected:
    Component* CopyTo(GameObject& target) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int dragThreshold = defaultDragThreshold;
};

} // namespace Engine
