#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Presentation::MessagesTypes {

// Makes the floating-message view known to templates; its "text" label is required.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Presentation::MessagesTypes
