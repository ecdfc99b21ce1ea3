#pragma once

namespace Engine {
class Runtime;
}

namespace Game::Cutscenes {

// The names cutscene timelines call and the cutscene scene types (strict settings); the client calls it once per
// runtime, after the clip kinds (whose ease names the camera calls read).
void RegisterCutscenes(Engine::Runtime& runtime);

} // namespace Game::Cutscenes
