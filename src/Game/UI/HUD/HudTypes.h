#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::HUD::HudTypes {

// Makes the HUD's views known to scene and template descriptions (settings named as their fields). A
// reference a view needs, when missing, fails the load naming its place in the JSON.
void Register(Engine::ComponentTypes& types);

} // namespace Game::HUD::HudTypes
