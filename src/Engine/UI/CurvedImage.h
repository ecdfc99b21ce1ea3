#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

class BezierCurve;
class RectTransform;

// Lays a Bézier ribbon along the upper edge of another rectangle, bowed by `Bend` in the middle: the curved
// surface of a filler that slides. The rectangle may move every frame; each `Refresh` follows it.
class CurvedImage final : public Component {
public:
    Ref<BezierCurve> curve;
    Ref<RectTransform> target;

    // Local units of the curve's space the middle of the edge rises (negative: sinks).
    float Bend() const { return bend; }
    void SetBend(float value) { bend = value; }

    // Nothing happens without a curve or a target.
    void Refresh();

protected:
    Component* CopyTo(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    float bend = 0.0f;
};

} // namespace Engine
