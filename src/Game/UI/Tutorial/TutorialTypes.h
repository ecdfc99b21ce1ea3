#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Tutorial::TutorialTypes {

// Makes the comics known to template descriptions: "Comics" with its `animator` (required) and `state`, so a
// comic template under "Comics/" is an object description like any other.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Tutorial::TutorialTypes
