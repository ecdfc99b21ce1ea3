#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"

namespace Engine {

// A box that ray casts and taps find: `Size` around `Center` in the object's space (turning and scaling with
// it). Found while enabled on an active object; there is no simulation of bodies.
class BoxCollider final : public Component {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }
    // Kept for the content that sets it; ray casts find triggers too.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }

    // The world-space box around the turned and scaled box.
    Bounds GetBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CopyTo(GameObject& target) const override;

private:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    bool isTrigger = false;
    bool registered = false;
};

} // namespace Engine
