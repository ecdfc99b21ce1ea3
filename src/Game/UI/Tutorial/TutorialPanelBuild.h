#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Tutorial {

class TutorialPanel;

// The overlay's objects, made in code over the whole of `parent` (a canvas, or an object on one): the touch
// blockers, the blackout's four dark rectangles round its hole with the pointer, the message box and the
// full-screen button. It starts hidden; the holder on its object makes it the scene's one overlay.
struct TutorialPanelBuild {
    static TutorialPanel& Create(Engine::GameObject& parent);
};

} // namespace Game::Tutorial
