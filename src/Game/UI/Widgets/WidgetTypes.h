#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Widgets::WidgetTypes {

// Makes the shared widgets known to scene and template descriptions, each with its settings (names as the
// widgets' fields). A reference the widget cannot work without missing, or a setting nobody reads, fails the
// load with its JSON place. Registering again replaces the earlier entries.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Widgets::WidgetTypes
