#pragma once

namespace Engine {
class Scene;
}

namespace Game {

class SceneSimpleInfoWindow;

// The message box's objects: a dimmed screen under a panel with the two looks, their buttons, the icons, the
// close cross and the animator with "show" and "hide". Built inactive on a root canvas of its own, drawn above
// the loading screen and the dialogs (the start-up's errors show over the loading screen), below the input blocker.
class SimpleInfoWindowBuild {
public:
    static constexpr int SortingOrder = 1100;
    static SceneSimpleInfoWindow& Build(Engine::Scene& scene);
};

} // namespace Game
