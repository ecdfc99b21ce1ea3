#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Presentation::OverlayTypes {

// Makes the battle overlay's widgets known to templates. A missing required reference fails naming its place.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Presentation::OverlayTypes
