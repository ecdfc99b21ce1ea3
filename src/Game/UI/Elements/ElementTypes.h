#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Elements::ElementTypes {

// Makes the UI elements known to scene and template descriptions, each with its settings (names as the
// elements' fields, in camelCase). References a template must give are required; a missing one, or a setting
// nobody reads, fails the load with its place. Registering again replaces the earlier entries.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Elements::ElementTypes
