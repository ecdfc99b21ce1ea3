#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"

namespace Engine {

// Clips everything drawn under its object (not on it) to its rectangle, and lets taps reach only what shows
// inside it. Nested masks clip to the overlap of their rectangles. With a softness the content fades out over
// that many pixels inside each edge instead of ending sharply (drawing only; hits use the hard edge).
class RectMask final : public Component {
public:
    Vector2 Softness() const { return softness; }
    // Negative values are taken as zero.
    void SetSoftness(Vector2 value);

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    Vector2 softness;
};

} // namespace Engine
