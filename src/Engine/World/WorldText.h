#pragma once

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// A text standing in the world at its object's position (a hex's coordinates, a map label), facing the
// camera, `CharacterSize` world units high.
class WorldText final : public Renderer {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value) { characterSize = value; }

    Bounds GetBounds() const override;
    void DrawWorld(WorldPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.25f;
};

} // namespace Engine
