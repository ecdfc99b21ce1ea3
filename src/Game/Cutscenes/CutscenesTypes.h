#pragma once

namespace Engine {
class Runtime;
}

namespace Game::Cutscenes {

// The names cutscene timelines call (the standard cutscene's and its base's); the client calls it once per
// runtime, after the clip kinds (whose ease names the camera calls read).
void RegisterCutscenes(Engine::Runtime& runtime);

} // namespace Game::Cutscenes
