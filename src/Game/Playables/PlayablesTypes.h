#pragma once

namespace Engine {
class Runtime;
}

namespace Game::Playables {

// The game's clip kinds (by their track's name without "Track": "CallAction", "ChangeTransform", ...) and the
// component types the timelines use, for the client and for the test fixtures alike.
void RegisterPlayables(Engine::Runtime& runtime);

} // namespace Game::Playables
