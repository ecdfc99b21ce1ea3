#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Text.h"

namespace Engine {
class Scene;
class SceneManager;
class Transform;
} // namespace Engine

namespace Game {

class LoadingScreen;

// Scenes for developers, opened by name with `hollowmere --scene NAME`; none of them is part of the game.
//  - "Dev/UiShowcase": the UI toolkit at work: the loading screen runs three phases whose bars fill over time,
//    then a dialog with a close button shows over a scrolling list of 60 placeholder tiles and a panel of
//    rich-text messages (a tap on a tile writes to it). Its layout is the template "UI/Dev/UiShowcase".
//  - "Dev/CameraShowcase": the camera rig's scene (see Camera::Dev::CameraShowcase) behind the loading screen's
//    common download phases of a new player; O switches the network off and on, so that a phase fails as no
//    internet and the try-again runs it again.
class DevScenes {
public:
    static constexpr const char* uiShowcase = "Dev/UiShowcase";
    static constexpr const char* uiShowcaseTemplate = "UI/Dev/UiShowcase";

    static void Register(Engine::SceneManager& scenes);
    static void BuildUiShowcase(Engine::Scene& scene);
    static void BuildCameraShowcase(Engine::Scene& scene);
};

// Runs the common download phases on the camera showcase's loading screen and lets O switch the network.
class CameraShowcaseStartUp final : public Engine::Component {
public:
    Engine::Ref<LoadingScreen> loadingScreen;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Task<> Run();

    Engine::CancellationTokenSource lifetime;
};

// What drives the showcase: fills the list from its tile template, runs the loading screen, then shows the
// dialog.
class UiShowcase final : public Engine::Component {
public:
    static constexpr int tileCount = 60;
    // How long each loading phase takes to fill its bar, in seconds of frame time.
    static constexpr double phaseSeconds = 0.6;

    Engine::Ref<LoadingScreen> loadingScreen;
    Engine::Ref<Engine::GameObject> dialog;
    Engine::Ref<Engine::Transform> listContent;
    Engine::Ref<Engine::GameObject> tileTemplate;
    Engine::Ref<Engine::Text> message;

    // The text the message panel starts with: styled, with another player's nickname shown as written.
    static std::string WelcomeText(const std::string& nickname);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FillList();
    Engine::Task<> Run();

    Engine::CancellationTokenSource lifetime;
    std::vector<Engine::Subscription> tileListeners;
};

} // namespace Game
