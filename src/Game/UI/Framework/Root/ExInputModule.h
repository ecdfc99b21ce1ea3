#pragma once

namespace Engine {
class GameObject;
class InputModule;
} // namespace Engine

namespace Game {

// The game's operations on the scene's pointer-input module (the engine's module itself stays as it is).
class ExInputModule {
public:
    explicit ExInputModule(Engine::InputModule& module) : module(&module) {}

    // The rest of the drag in progress (the first dragging pointer in the module's table) goes to `newObj`;
    // without a dragging pointer only an error is logged.
    void ReplaceCurrentDraggableObject(Engine::GameObject* newObj) const;

private:
    Engine::InputModule* module;
};

} // namespace Game
