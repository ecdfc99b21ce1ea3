#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"

namespace Engine {

// A light of the scene. The stand-ins are shaded by the first enabled directional light (shining along its
// object's forward axis); the others are data for whoever presents the frame.
class Light final : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    Type type = Type::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
};

} // namespace Engine
