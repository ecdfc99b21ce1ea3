#include "Game/Main/MainScene.h"

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/Main.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugPanelInstall.h"
#include "Game/Main/AppRestarter.h"
#include "Game/Main/BoosterDialogsInstall.h"
#include "Game/Main/BattleDialogsInstall.h"
#include "Game/Main/GameRestarter.h"
#include "Game/Main/ShopDialogsInstall.h"
#include "Game/Main/PetDialogsServicesInstall.h"
#include "Game/Presentation/Preview/Simple3DViewScene.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/OnyraSkillHint.h"
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"
#include "Game/UI/Elements/Boosters/BoosterHint.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/Blocking/GlobalBlockingOverlay.h"
#include "Game/UI/Framework/Blocking/TopCanvas.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/MessageBox/SimpleInfoWindowBuild.h"
#include "Game/UI/Framework/Root/ExInputModuleSingleton.h"
#include "Game/UI/Framework/Root/LoadingView.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/Elements/Speech/SpeechLayerBuild.h"
#include "Game/UI/HUD/HudBuild.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;
using UiBuild::stretch;

// The developer panel's pause test: the running entry objects of the loaded scenes hear it, nobody else.
void TellEntryObjectPause(bool paused)
{
    bool told = false;
    for (Main* main : Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Main>()) {
        if (!main->IsActiveAndEnabled()) continue;
        main->OnApplicationPause(paused);
        told = true;
    }
    if (!told) throw InvalidOperationException("no running entry object (Main) in the scene");
}
} // namespace

LoadingScreen& MainScene::BuildLoadingScreen(Engine::Scene& scene)
{
    using H = Engine::HorizontalTextAlignment;
    using V = Engine::VerticalTextAlignment;
    Engine::GameObject& root = *scene.CreateGameObject("LoadingScreen");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>()->SetSortingOrder(loadingScreenSortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::CanvasRaycaster>();
    root.SetActive(false);
    LoadingScreen& screen = *root.AddComponent<LoadingScreen>();

    // The background takes every tap: nothing under the screen is reachable while it shows.
    Fill(Child(root, "Background"), "#0E141B", true);

    Engine::GameObject& logo = Child(root, "Logo", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -260}, {640, 220}});
    Fill(logo, "#1F3A4D");
    Label(Child(logo, "Title"), 84, "#E8D9A8")->SetText("HOLLOWMERE");

    Engine::GameObject& texts = Child(root, "Texts", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 420}, {900, 0}});
    auto* column = texts.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(16);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(Engine::LayoutAlignment::LowerCenter);
    texts.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    screen.progressPhaseText = Label(Child(texts, "PhaseText"), 44, "#FFFFFF", H::Center, V::Top);
    screen.progressPhaseSubText = Label(Child(texts, "PhaseSubText"), 32, "#9FB3C8", H::Center, V::Top);
    screen.progressPhaseErrorText = Label(Child(texts, "ErrorText"), 36, "#FF8A80", H::Center, V::Top);

    Engine::GameObject& bar =
        Child(root, "Progressbar", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 340}, {800, 44}});
    Fill(bar, "#26323D");
    Engine::GameObject& filler = Child(bar, "FillerMask", {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {0, 0}});
    screen.progressbarFillerMask = Engine::Ref<Engine::RectMask>(filler.AddComponent<Engine::RectMask>());
    // The fill is as long as the whole bar; the mask shows the part up to the progress.
    Fill(Child(filler, "Fill", {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {800, 0}}), "#4CAF50");
    screen.progressbarText = Label(Child(bar, "ProgressbarText"), 30, "#FFFFFF");

    Engine::GameObject& button =
        Child(root, "TryAgainButton", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 220}, {420, 110}});
    Engine::Image& face = Fill(button, "#3D6B8C", true);
    screen.tryAgainButton = Engine::Ref<Engine::Button>(button.AddComponent<Engine::Button>());
    screen.tryAgainButton->SetTargetGraphic(&face);
    screen.tryAgainButtonText = Label(Child(button, "Text"), 40, "#FFFFFF");
    button.SetActive(false);

    Engine::GameObject& icon =
        Child(root, "NoInternetErrorIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64, 64}});
    screen.noInternetErrorIcon = Engine::Ref<Engine::Image>(&Fill(icon, "#FF5252"));
    icon.SetActive(false);

    Engine::GameObject& panel =
        Child(root, "EarlyAccessTextPanel", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {0, 60}});
    screen.earlyAccessTextPanel = Engine::Ref<Engine::GameObject>(&panel);
    screen.earlyAccessText = Label(Child(panel, "EarlyAccessText"), 28, "#7F8C99");
    return screen;
}

MainUI& MainScene::BuildMainUI(Engine::Scene& scene)
{
    Engine::GameObject& root = *scene.CreateGameObject("MainUI");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::CanvasRaycaster>();
    MainUI::Parts parts;
    parts.mainCanvas = root.GetComponent<Engine::Canvas>();
    parts.dialogs = &Child(root, "Dialogs").GetTransform();
    Engine::GameObject& overlayDialogs = Child(root, "OverlayDialogs");
    parts.overlayDialogs = &overlayDialogs.GetTransform();
    // The card dialogs the others open by their holders: they never add the dialog themselves.
    Dialogs::CharacterDialogsBuild::BuildAll(overlayDialogs);

    Engine::GameObject& waiting = Child(root, "LoadingView");
    Engine::GameObject& content =
        Child(waiting, "Container", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {520, 120}});
    Fill(content, "#000000B0");
    auto* view = waiting.AddComponent<LoadingView>();
    view->Bind(&content, Label(Child(content, "Text"), 40, "#FFFFFF"), 0.5f);
    waiting.SetActive(false);
    parts.loadingView = view;

    Engine::GameObject& local =
        Child(root, "DebugLocalModeLabel", {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {16, -16}, {240, 40}});
    Label(local, 28, "#FFD54F", Engine::HorizontalTextAlignment::Left)->SetText("LOCAL");
    local.SetActive(false);
    parts.debugLocalModeLabel = &local;
    // Under the dialogs: the main screen's HUD, shown by the UI modes, and under it the bubbles over the
    // characters (the barks of the rooms, the lessons and the battles).
    HUD::HudBuild::Build(root.GetTransform());
    Elements::SpeechLayerBuild::Build(root).GetTransform().SetAsFirstSibling();
    // The quests dialog among the dialogs; above them the experience panel and the quest bubble.
    QuestViews::QuestsDialogBuild::Build(*parts.dialogs.Get());
    QuestViews::QuestsDialogBuild::BuildNewExpPanel(root.GetTransform());
    QuestViews::QuestsDialogBuild::BuildQuestCompleteBubble(root.GetTransform());
    // The collection and the pet dialog, opened by the HUD's collection button.
    PetDialogsServicesInstall::Build(*parts.dialogs);
    // The booster dialog, opened on the player's first booster whenever the screen is free.
    BoosterDialogsInstall::Build(*parts.dialogs);
    // The battle team and the battle result, opened by the HUD, the room's battles and the tutorial.
    BattleDialogsInstall::Build(*parts.dialogs);
    // The arena screen, opened by the global map's arena point; its reward dialogs and team info above it.
    Dialogs::ArenaDialogsBuild::BuildAll(parts.dialogs->GetGameObject(), overlayDialogs);
    // The shop, opened by the HUD's shop and buy buttons, the missing-resource alerts and other dialogs.
    ShopDialogsInstall::Build(*parts.dialogs);
    // Above the dialogs: the item popups any screen shows through MainUISingleton::TryShowItemHint.
    ItemHintsContainer& hints = BuildItemHints(root);
    Elements::BoosterHint::Build(hints);
    Dialogs::OnyraSkillHint::Build(hints);

    // The floating texts fly over the whole main UI, on its own canvas.
    root.AddComponent<FlyingMessagesCanvas>()->Bind(Engine::Ref<Engine::Canvas>(parts.mainCanvas));
    root.AddComponent<FlyingMessagesCanvasSingleton>();

    // Over everything of the main UI: the developer panel of debug devices, with its overlays and console.
    parts.debugMainPanel = &DebugPanel::DebugPanelInstall::Build(
        root, scene, [] { AppRestarter::Singleton().Restart(); }, [] { GameRestarter::RestartGame(false).Forget(); },
        [](bool paused) { TellEntryObjectPause(paused); });

    MainUI& ui = *root.AddComponent<MainUI>();
    ui.Bind(std::move(parts));
    root.AddComponent<MainUISingleton>();
    return ui;
}

GlobalBlockingOverlay& MainScene::BuildTopCanvas(Engine::Scene& scene)
{
    Engine::GameObject& root = *scene.CreateGameObject("TopCanvas");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::CanvasRaycaster>();
    root.AddComponent<TopCanvas>();
    Engine::GameObject& overlay = Child(root, "GlobalBlockingUI");
    Fill(overlay, "#FFFFFF00", true);
    Engine::GameObject& view = Child(overlay, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {480, 160}});
    // A quiet waiting mark: the loading screen shows under it while the start-up requests run.
    Label(view, 72, "#FFFFFFC0")->SetText("• • •");
    Engine::GameObject& debug =
        Child(overlay, "DebugText", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {0, 200}});
    auto* blocker = overlay.AddComponent<GlobalBlockingOverlay>();
    blocker->Bind(&view, Label(debug, 26, "#FF8A80", Engine::HorizontalTextAlignment::Left));
    overlay.AddComponent<GlobalBlockingUISingleton>();
    debug.SetActive(false);
    overlay.SetActive(false);
    return *blocker;
}

void MainScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(GlobalConst::MainScene), &MainScene::Build);
    scenes.RegisterBuilder(std::string(GlobalConst::EmptyForRestartAppScene), &MainScene::BuildEmpty);
    Presentation::Preview::Simple3DViewScene::Register(scenes);
}

void MainScene::Build(Engine::Scene& scene)
{
    LoadingScreen& screen = BuildLoadingScreen(scene);
    MainUI& ui = BuildMainUI(scene);
    GlobalBlockingOverlay& blocker = BuildTopCanvas(scene);
    Engine::GameObject& events = *scene.CreateGameObject("EventSystem");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<Engine::InputModule>();
    events.AddComponent<ExInputModuleSingleton>();
    Engine::GameObject& root = *scene.CreateGameObject("Main");
    Main& main = *root.AddComponent<Main>();
    main.loadingScreen = Engine::Ref<LoadingScreen>(&screen);
    main.mainUI = Engine::Ref<MainUI>(&ui);
    main.globalBlockingUI = Engine::Ref<GlobalBlockingOverlay>(&blocker);
    main.simpleInfoWindow = Engine::Ref<SceneSimpleInfoWindow>(&SimpleInfoWindowBuild::Build(scene));
    // The entry object's own canvas with the mode choice, above the loading screen; hidden until a mode is chosen
    // by hand.
    Engine::GameObject& canvas = Child(root, "Canvas");
    canvas.AddComponent<Engine::Canvas>()->SetSortingOrder(loadingScreenSortingOrder + 1);
    canvas.AddComponent<Engine::CanvasScaler>();
    canvas.AddComponent<Engine::CanvasRaycaster>();
    main.defaultModeButton = Engine::Ref<Engine::Button>(&ModeButton(canvas, "DefaultModeButton", "Default", 120));
    main.standaloneBattleModeButton =
        Engine::Ref<Engine::Button>(&ModeButton(canvas, "StandaloneBattleModeButton", "StandaloneBattle", -120));
    canvas.SetActive(false);
}

Engine::Button& MainScene::ModeButton(Engine::GameObject& canvas, const char* name, const char* text, float y)
{
    Engine::GameObject& object = Child(canvas, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {560, 160}});
    Engine::Image& face = Fill(object, "#3D6B8C", true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    Label(Child(object, "Text"), 44, "#FFFFFF")->SetText(text);
    return *button;
}

void MainScene::BuildEmpty(Engine::Scene&) {}

} // namespace Game
