#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Engine {
class Camera;
class Canvas;
class Transform;
} // namespace Engine

namespace Game {

class LoadingView;

// The root of the main UI canvas: it holds the big pieces of the screen for the rest of the game and runs the
// UI's start-up step once the shell's zero phase reaches it.
class MainUI final : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Canvas> mainCanvas;
        Engine::Ref<Engine::Transform> dialogs;
        Engine::Ref<Engine::Transform> overlayDialogs;
        Engine::Ref<Engine::Canvas> topCanvas;
        Engine::Ref<LoadingView> loadingView;
        Engine::Ref<Engine::Camera> mainCanvasCamera;
        Engine::Ref<Engine::GameObject> debugLocalModeLabel;
        Engine::Ref<Engine::GameObject> debugDazadurorModeLabel;
    };

    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }
    LoadingView* GetLoadingView() const { return parts.loadingView.Get(); }
    bool IsInitCalled() const { return isInitCalled; }

    // A second call logs "MainUI.Init: already init called" and runs every step again.
    void Init();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    bool isInitCalled = false;
};

class MainUISingleton final : public ComponentMonoSingleton<MainUISingleton, MainUI> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<MainUISingleton>();
    }
};

} // namespace Game
