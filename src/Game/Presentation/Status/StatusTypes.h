#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Presentation::StatusTypes {

// Makes the status panel's components known to templates: the panel, its content and its aligner (which has
// no settings). The health bar and the content are required; every other part may be left out.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Presentation::StatusTypes
