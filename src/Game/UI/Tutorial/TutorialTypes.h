#pragma once

namespace Engine {
class Runtime;
}

namespace Game::Tutorial::TutorialTypes {

// Makes the comics known to template descriptions: "Comics" with its `animator` (required) and `state`, so a
// comic template under "Comics/" is an object description like any other; and its calls by name, so the
// template's own control and its clip's events can reach it.
void Register(Engine::Runtime& runtime);

} // namespace Game::Tutorial::TutorialTypes
