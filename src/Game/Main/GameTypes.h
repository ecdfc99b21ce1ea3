#pragma once

namespace Engine {
class Runtime;
}

namespace Game::GameTypes {

// Makes everything the game's templates, scenes and timelines may name known to the runtime, and its scenes
// loadable: the UI elements, widgets and HUD, the camera's components, the clip kinds and call names, the battle
// presentation's components, the cutscenes, the main and developer scenes. The client does it once before its
// first scene; a test of the shipped content does the same. Registering again replaces the same entries.
void Register(Engine::Runtime& runtime);

} // namespace Game::GameTypes
