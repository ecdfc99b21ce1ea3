#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Elements {

class ObjectSpeechManager;

// The layer of speech bubbles on a screen canvas, built in code: the bubbles' container, their hidden prototype
// and its pool, and the speech manager that hands them out over the scene's objects.
struct SpeechLayerBuild final {
    static ObjectSpeechManager& Build(Engine::GameObject& canvas);
};

} // namespace Game::Elements
