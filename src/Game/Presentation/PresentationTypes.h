#pragma once

namespace Engine {
class Runtime;
}

namespace Game::Presentation::PresentationTypes {

// Makes the battle presentation's components known to templates: the status panel's, the battle overlay's widgets,
// the floating-message view, the character looks, the double tap, the small scene motions (turning, waves over a
// mesh or a curve), the animator helper authored events call, and the mark a view leaves on its character.
// Registering again replaces the same entries.
void Register(Engine::Runtime& runtime);

} // namespace Game::Presentation::PresentationTypes
