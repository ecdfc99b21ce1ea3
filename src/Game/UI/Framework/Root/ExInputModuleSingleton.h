#pragma once

#include "Engine/Calls/CallList.h"
#include "Engine/UI/InputModule.h"
#include "Game/UI/Framework/Root/ExInputModule.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game {

// How the game reaches the scene's pointer-input module; the module must sit on the holder's object.
class ExInputModuleSingleton final : public ComponentMonoSingleton<ExInputModuleSingleton, Engine::InputModule> {
public:
    // The scene must have an event system to dispatch what the module reads.
    void Init(Engine::InputModule& component) override;
    bool IsAddComponentSupported() const override { return false; }

    // The module processes input whether or not a pointer device is detected.
    static void ForceInit();
    // The game's operations on the held module.
    static ExInputModule Module() { return ExInputModule(Component()); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// Fires the calls set on it once, when it starts.
class StartEventInvoker final : public Engine::Component {
public:
    Engine::CallList& OnStart() { return onStart; }

protected:
    void Start() override { onStart.Invoke(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::CallList onStart;
};

} // namespace Game
