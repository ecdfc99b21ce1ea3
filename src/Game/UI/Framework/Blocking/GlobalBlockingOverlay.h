#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

class GlobalBlockingOverlay;

// The blocker of the scene: the key list, shown by its overlay. Installed on the game server while the
// overlay exists.
class SceneGlobalBlockingUI final : public GlobalBlockingUI {
public:
    explicit SceneGlobalBlockingUI(Engine::Ref<GlobalBlockingOverlay> overlay) : overlay(std::move(overlay)) {}

protected:
    void Refresh() override;

private:
    Engine::Ref<GlobalBlockingOverlay> overlay;
};

// The full-screen overlay that swallows every tap while a key is held: an invisible image over the screen,
// its visible part (`view`) and, on debug devices, the list of keys.
class GlobalBlockingOverlay final : public Engine::Component {
public:
    void Bind(Engine::Ref<Engine::GameObject> viewObject, Engine::Ref<Engine::Text> debugLabel)
    {
        view = std::move(viewObject);
        debugText = std::move(debugLabel);
    }

    // Makes this overlay's blocker the game server's; the keys held so far stay held.
    void Install();
    const std::shared_ptr<SceneGlobalBlockingUI>& Blocker() const { return blocker; }

    // Holds a test key for 5 seconds of game time; variants 0..3 are a plain text key and the three modes.
    void Debug_ActivateOnSomeTime(int variant);

    // After every change of the keys.
    void Apply(const GlobalBlockingUI& keys);

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Made on first need: the overlay stays inactive until a key is held, and Awake waits for that.
    void EnsureBlocker();

    Engine::Ref<Engine::GameObject> view;
    Engine::Ref<Engine::Text> debugText;
    Engine::Ref<Engine::Image> blockingImage;
    std::shared_ptr<SceneGlobalBlockingUI> blocker;
    // The debug timers end with the overlay.
    Engine::CancellationTokenSource lifetime;
};

// The scene's way to the overlay; the overlay must sit on the holder's object, it is never added.
class GlobalBlockingUISingleton final
    : public ComponentMonoSingleton<GlobalBlockingUISingleton, GlobalBlockingOverlay> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<GlobalBlockingUISingleton>();
    }
};

} // namespace Game
