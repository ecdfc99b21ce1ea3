/*
 * Assembles the developer tools in the main UI and connects them to the running app. Build creates
 * the stage overlay, frame-rate meter, console and main panel, hands the panel its services, and
 * finally registers the initializer with DebugConfig. When that initializer runs, it looks the
 * panels and meters up in the loaded scenes, passes them the settings data and gives card tiles
 * their cheat panels. Callbacks that outlive Build hold Refs and check them on use.
 * SubscribeDebugInfo is a separate, later step, since it needs the player to exist.
 */
#include "Game/DebugPanel/DebugPanelInstall.h"

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Debug/DebugConsole.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugPanelBuild.h"
#include "Game/DebugPanel/DebugPetSlotPanel.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Debug/DebugInfo.h"
#include "Game/UI/Debug/FPSMeter.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Global/DebugConfig.h"

namespace Game::DebugPanel {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

// Pinned to the top-right corner, 16 points in and 60 down. The text ignores raycasts, so it does
// not take clicks meant for the UI beneath it. Its own canvas sorts one step above the main
// panel's, which uses the maximum minus 2.
DebugOverlays::FPSMeter& BuildFpsMeter(Engine::GameObject& root)
{
    Engine::GameObject& object =
        Child(root, "FPSMeter", {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -60.0f}, {260.0f, 48.0f}});
    // Hidden until the debug settings of a debug device say otherwise.
    object.SetActive(false);
    auto* label = object.AddComponent<Engine::Text>();
    label->SetFontSize(32.0f);
    label->SetRaycastTarget(false);
    label->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Right);
    object.AddComponent<Engine::Canvas>()->SetSortingOrder(Engine::Canvas::maxSortingOrder - 1);
    auto* meter = object.AddComponent<DebugOverlays::FPSMeter>();
    object.AddComponent<DebugOverlays::FPSMeterSingleton>();
    return *meter;
}

// A strip along the bottom edge, 8 points up and 132 high, with 16 points free on either side (the
// size offset of -32 is shared by both). Its three lines take about a third of the height each.
// The object is switched off only after its labels and components are in place.
DebugOverlays::DebugInfo& BuildDebugInfo(Engine::GameObject& root)
{
    Engine::GameObject& object =
        Child(root, "DebugInfo", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {-32.0f, 132.0f}});
    object.AddComponent<Engine::Canvas>()->SetSortingOrder(Engine::Canvas::maxSortingOrder - 1);
    Fill(object, "#00000080");
    auto* info = object.AddComponent<DebugOverlays::DebugInfo>();
    const auto line = [&](const char* name, float bottom, float top) {
        return Label(Child(object, name, {{0.02f, bottom}, {0.98f, top}, {0.5f, 0.5f}, {}, {}}), 26, "#FFFFFF",
                     Engine::HorizontalTextAlignment::Left);
    };
    info->stageLabel = line("Stage", 0.66f, 1.0f);
    info->locationNameLabel = line("Location", 0.33f, 0.66f);
    info->bakedLabel = line("Baked", 0.0f, 0.33f);
    object.AddComponent<DebugOverlays::DebugInfoSingleton>();
    object.SetActive(false);
    return *info;
}

} // namespace

// The overlays and the console come first because the services and the toggle below capture
// references to them. An empty pauseEntryObject is passed on as it is, so whoever calls that
// service has to check it.
DebugMainPanel& DebugPanelInstall::Build(Engine::GameObject& mainUiRoot, Engine::Scene& scene,
                                         std::function<void()> restartApp, std::function<void()> restartGame,
                                         std::function<void(bool)> pauseEntryObject)
{
    DebugOverlays::DebugInfo& info = BuildDebugInfo(mainUiRoot);
    DebugOverlays::FPSMeter& meter = BuildFpsMeter(mainUiRoot);
    Engine::DebugConsole& console = Engine::DebugConsole::Build(scene);
    DebugMainPanel& panel = DebugPanelBuild::Build(mainUiRoot);
    // The panel lies over the rest of the main UI, the HUD's own canvases included; only the console is above.
    panel.GetGameObject().GetTransform().SetAsLastSibling();
    // The panel's own canvas takes it out of the sorting of the main UI's canvas, and with a
    // canvas of its own it also needs its own raycaster to receive clicks.
    panel.GetGameObject().AddComponent<Engine::Canvas>()->SetSortingOrder(Engine::Canvas::maxSortingOrder - 2);
    panel.GetGameObject().AddComponent<Engine::CanvasRaycaster>();

    DebugMainPanelServices services;
    services.restartApp = std::move(restartApp);
    services.restartGame = std::move(restartGame);
    services.pauseEntryObject = std::move(pauseEntryObject);
    services.isEditor = [] { return Engine::Application::IsEditor(); };
    const Engine::Ref<Engine::DebugConsole> consoleRef(&console);
    // Resolves the console on every call, so the result can be null once the console is gone.
    services.console = [consoleRef] { return consoleRef.Get(); };
    const Engine::Ref<DebugOverlays::FPSMeter> meterRef(&meter);
    services.refreshFpsMeter = [meterRef] {
        if (DebugOverlays::FPSMeter* live = meterRef.Get()) live->RefreshActive();
    };
    // Services are set before the initializer is registered at the end, so this panel already has
    // them when its Initialize is called from there.
    panel.SetServices(std::move(services));

    // The stage overlay's switch sits on the Debug tab.
    if (Engine::GameObject* debugTab = panel.tabContents[1].Get()) {
        // The switch reaches from 8 to 72 points above the bottom edge, inside the 80 points that
        // CommandButtons keeps free below its viewport. A taller switch would cover the commands.
        Engine::GameObject& object = Child(*debugTab, "DebugInfoToggle",
                                           {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, 8.0f}, {340.0f, 64.0f}});
        Engine::Image& face = Fill(object, "#37474F", true);
        Engine::GameObject& check = Child(object, "Check", {{0.04f, 0.1f}, {0.2f, 0.9f}, {0.5f, 0.5f}, {}, {}});
        Engine::Image& mark = Fill(check, "#66BB6A");
        Label(Child(object, "Text", {{0.22f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}), 26, "#FFFFFF")
            ->SetText("Stage info");
        auto* toggle = object.AddComponent<Engine::Toggle>();
        toggle->SetTargetGraphic(&face);
        toggle->SetCheckGraphic(&mark);
        // Matches the overlay, which starts hidden.
        toggle->SetIsOnWithoutNotify(false);
        const Engine::Ref<DebugOverlays::DebugInfo> infoRef(&info);
        const Engine::Ref<Engine::Toggle> toggleRef(toggle);
        // The new value is ignored because the overlay reads the state from the toggle itself. If
        // either object is gone, the change has no effect.
        toggle->OnValueChanged().AddListener([infoRef, toggleRef](bool) {
            DebugOverlays::DebugInfo* live = infoRef.Get();
            const Engine::Toggle* source = toggleRef.Get();
            if (live && source) live->DisplayFromToggle(*source);
        });
    }
    InstallPanelInitializer();
    return panel;
}

// The callback captures nothing and searches the scenes when it runs, so it holds no reference to
// a panel that may since have been destroyed and rebuilt. Without a current runtime it does
// nothing.
void DebugPanelInstall::InstallPanelInitializer()
{
    DebugConfig::SetPanelInitializer([](DebugConfig::Data& data) {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (!runtime) return;
        // The search has to include disabled objects, because both the panel and the meter are
        // built switched off.
        for (DebugMainPanel* panel : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<DebugMainPanel>())
            panel->Initialize(data);
        for (DebugOverlays::FPSMeter* meter :
             runtime->Scenes().FindObjectsOfTypeIncludingDisabled<DebugOverlays::FPSMeter>())
            meter->RefreshActive(data);
        // Only debug devices carry the tiles' cheat panels.
        AttachPetSlotPanels();
    });
}

// Can be called repeatedly: tiles that already have a panel are skipped and not counted. With ten
// tiles of which four have one, it returns 6, and 0 if called again right away. Without a runtime
// it returns 0.
std::size_t DebugPanelInstall::AttachPetSlotPanels()
{
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return 0;
    std::size_t attached = 0;
    for (Elements::CardView* tile : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Elements::CardView>()) {
        if (tile->DebugPetSlotPanel()) continue;
        DebugPetSlotPanel& panel = DebugPanelBuild::BuildPetSlotPanel(tile->GetGameObject());
        // Storing the link on the tile is what makes the check above skip it next time.
        tile->SetDebugPetSlotPanel(std::make_shared<DebugPetSlotPanelLink>(panel));
        ++attached;
    }
    return attached;
}

// Does nothing when there is no stage overlay. The overlay is built switched off and may not have
// registered itself as singleton yet, so the scenes are searched as well, disabled objects
// included.
void DebugPanelInstall::SubscribeDebugInfo()
{
    if (!DebugOverlays::DebugInfoSingleton::HasComponent() && !DebugOverlays::DebugInfoSingleton::HasSingleton()) {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (!runtime ||
            runtime->Scenes().FindObjectsOfTypeIncludingDisabled<DebugOverlays::DebugInfoSingleton>().empty())
            return;
    }
    // Reached only if the singleton is registered or an overlay was found in the scenes.
    DebugOverlays::DebugInfoSingleton::Component().SubscribesUser();
}

} // namespace Game::DebugPanel
