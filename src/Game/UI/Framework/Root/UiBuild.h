#pragma once

#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"

namespace Engine {
class GameObject;
class Image;
class Scene;
} // namespace Engine

namespace Game::UiBuild {

// Where an element sits in its parent: anchors, pivot, anchored position and size delta.
struct Place {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position;
    Engine::Vector2 size{100.0f, 100.0f};
};

inline const Place stretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};

// A root object of the scene with a screen canvas, scaled from the reference size, that takes taps.
Engine::GameObject& RootCanvas(Engine::Scene& scene, std::string name);
// The scene's event system with its input module.
Engine::GameObject& EventSystem(Engine::Scene& scene);
// A new child with a rect transform at `place`.
Engine::GameObject& Child(Engine::GameObject& parent, std::string name, const Place& place = stretch);
// Puts an object that has a rect transform at `place`.
void PlaceAt(Engine::GameObject& object, const Place& place);
// A plain image of the colour ("#RRGGBB" or "#RRGGBBAA"); it takes taps only when asked.
Engine::Image& Fill(Engine::GameObject& object, const char* color, bool takesTaps = false);
Engine::Ref<Engine::Text> Label(Engine::GameObject& object, float size, const char* color,
                                Engine::HorizontalTextAlignment horizontal = Engine::HorizontalTextAlignment::Center,
                                Engine::VerticalTextAlignment vertical = Engine::VerticalTextAlignment::Middle);

} // namespace Game::UiBuild
