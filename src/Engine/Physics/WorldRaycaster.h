#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/UI/PointerRaycaster.h"

namespace Engine {

// Lets the pointer reach the world: on an object with a camera, it turns a screen point inside the camera's
// rectangle into a ray through the camera and hands the event system the objects whose box colliders it meets
// (on the layers of both its event mask and the camera's culling mask, within the camera's far plane), nearest
// first. The event system asks it after the canvases, so UI in front takes the pointer first. Pointer handlers
// (IPointerClick, ...) on a collider's object or above it then get the events.
class WorldRaycaster final : public Component, public IPointerRaycaster {
public:
    int EventMask() const { return eventMask; }
    void SetEventMask(int value) { eventMask = value; }

    void RaycastPointer(Vector2 screenPoint, std::vector<RaycastResult>& hits) const override;
    float RaycastOrder() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CopyTo(GameObject& target) const override;

private:
    int eventMask = -1;
    bool registered = false;
};

} // namespace Engine
