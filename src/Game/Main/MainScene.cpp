#include "Game/Main/MainScene.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/Main.h"

namespace Game {

namespace {
Engine::GameObject& Child(Engine::GameObject& parent, std::string name)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent.GetTransform());
    child->AddComponent<Engine::RectTransform>();
    return *child;
}

Engine::Ref<Engine::Text> Label(Engine::GameObject& parent, std::string name)
{
    return Engine::Ref<Engine::Text>(Child(parent, std::move(name)).AddComponent<Engine::Text>());
}

} // namespace

LoadingScreen& MainScene::BuildLoadingScreen(Engine::Scene& scene)
{
    Engine::GameObject& root = *scene.CreateGameObject("LoadingScreen");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.SetActive(false);
    LoadingScreen& screen = *root.AddComponent<LoadingScreen>();

    Engine::GameObject& bar = Child(root, "Progressbar");
    Engine::GameObject& filler = Child(bar, "FillerMask");
    auto* fillerRect = filler.GetComponent<Engine::RectTransform>();
    fillerRect->SetAnchorMin({0.0f, 0.0f});
    fillerRect->SetAnchorMax({0.0f, 1.0f});
    screen.progressbarFillerMask = Engine::Ref<Engine::Component>(fillerRect);
    screen.progressbarText = Label(bar, "ProgressbarText");

    screen.progressPhaseText = Label(root, "PhaseText");
    screen.progressPhaseSubText = Label(root, "PhaseSubText");
    screen.progressPhaseErrorText = Label(root, "ErrorText");

    Engine::GameObject& button = Child(root, "TryAgainButton");
    screen.tryAgainButton = Engine::Ref<Engine::Button>(button.AddComponent<Engine::Button>());
    screen.tryAgainButtonText = Label(button, "Text");
    button.SetActive(false);

    Engine::GameObject& icon = Child(root, "NoInternetErrorIcon");
    screen.noInternetErrorIcon = Engine::Ref<Engine::RectTransform>(icon.GetComponent<Engine::RectTransform>());
    icon.SetActive(false);

    Engine::GameObject& panel = Child(root, "EarlyAccessTextPanel");
    screen.earlyAccessTextPanel = Engine::Ref<Engine::GameObject>(&panel);
    screen.earlyAccessText = Label(panel, "EarlyAccessText");
    return screen;
}

void MainScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(GlobalConst::MainScene), &MainScene::Build);
    scenes.RegisterBuilder(std::string(GlobalConst::EmptyForRestartAppScene), &MainScene::BuildEmpty);
}

void MainScene::Build(Engine::Scene& scene)
{
    LoadingScreen& screen = BuildLoadingScreen(scene);
    Engine::GameObject& root = *scene.CreateGameObject("Main");
    Main& main = *root.AddComponent<Main>();
    main.loadingScreen = Engine::Ref<LoadingScreen>(&screen);
    // The entry object's own canvas, for the mode choice once there is one; hidden.
    Engine::GameObject& canvas = Child(root, "Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.SetActive(false);
}

void MainScene::BuildEmpty(Engine::Scene&) {}

} // namespace Game
