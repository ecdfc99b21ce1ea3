/*
 * Registers the developer scenes by name and builds two of them here: the UI toolkit showcase and
 * the camera showcase. Each of these two builders puts up the main scene's loading screen, adds a
 * driver component and hands it the references it works on. The component's Start then launches
 * Run as a detached task, and Run plays the phases on that screen. The references have to be set
 * before Start, because Run ends without a word when it has no loading screen. A cancelled run
 * counts as a normal end, since the scene may close at any moment.
 */
#include "Game/Main/DevScenes.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Camera/Dev/CameraShowcase.h"
#include "Game/Cutscenes/Dev/CameraShowcaseCutscene.h"
#include "Game/Presentation/Dev/BattleShowcase.h"
#include "Game/Tutorial/Dev/TutorialBattleShowcase.h"
#include "Game/Rooms/Dev/GlobalMapShowcase.h"
#include "Game/Rooms/Dev/RoomMapShowcase.h"
#include "Game/Rooms/Dev/RoomViewsShowcase.h"
#include "Game/Rooms/Dev/ShopProfileShowcase.h"
#include "Game/Presentation/Preview/Dev/CharacterPreviewShowcase.h"
#include "Game/Presentation/Dev/Tests/MyScript.h"
#include "Game/Presentation/Dev/Tests/SmallTestScripts.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"
#include "Game/Rooms/Lighting/ShadowsFloorCamera.h"
#include "Game/Rooms/Lighting/ShadowsFloorSystem.h"
#include "Game/Dev/TimelineShowcase.h"
#include "Game/Dev/WorldShowcase.h"
#include "Game/Camera/Downloads/ResourcesDownloader.h"
#include "Game/Global/Translator.h"
#include "Game/BattleTools/Simulator/BattleSimulatorScene.h"
#include "Game/BattleTools/Standalone/StandaloneBattleScene.h"
#include "Game/BattleTools/Composer/TeamComposerScene.h"
#include "Game/Main/DownloadPhases.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/MainScene.h"
#include "Game/Playables/Dev/PlayablesShowcase.h"
#include "Game/UI/Dev/CardDialogsShowcase.h"
#include "Game/UI/Dev/DialogsShowcase.h"
#include "Game/UI/Dev/QuestsShowcase.h"
#include "Game/UI/Dev/BoosterDialogsShowcase.h"
#include "Game/UI/Dev/TeamDialogsShowcase.h"
#include "Game/UI/Dev/PetDialogsShowcase.h"
#include "Game/UI/Dev/TutorialShowcase.h"
#include "Game/UI/Dev/UiFrameworkShowcase.h"
#include "Game/DebugPanel/Dev/DebugPanelShowcase.h"
#include "Game/UI/Dev/UiElementsShowcase.h"
#include "Game/UI/Dev/UiRowsShowcase.h"
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<UiShowcase>();

// Looks a part up by its slash-separated path below the root. A missing part throws with the path
// in the message, so a template that no longer matches the code stops the build of the scene
// instead of leaving an empty reference for later.
Engine::GameObject& Part(Engine::GameObject& root, const char* path)
{
    Engine::Transform* found = root.GetTransform().Find(path);
    if (!found) throw KeyNotFoundException(std::string("The showcase template has no '") + path + "'");
    return found->GetGameObject();
}

// Fills a bar from 0 to 1 over `seconds` of frame time, a step each frame.
Engine::Task<> FillOver(std::shared_ptr<Engine::ReactiveProperty<float>> progress, double seconds,
                        Engine::CancellationToken token)
{
    // Taken anew on each call, so a phase that is run again fills its bar from 0.
    const double start = Engine::Time::SinceStart();
    for (;;) {
        // The share of the time that has passed, capped because a frame rarely lands on the end:
        // with 0.6 seconds, 0.3 gives 0.5, and a frame at 0.75 would give 1.25 but is held at 1.0.
        const double done = std::min(1.0, (Engine::Time::SinceStart() - start) / seconds);
        progress->SetValue(static_cast<float>(done));
        // Checked after the value is set, so the bar shows a full 1.0 before the task ends.
        if (done >= 1.0) co_return;
        // Waiting with the token lets the fill stop with its owner instead of running on for a
        // scene that has gone.
        co_await Engine::NextFrame(token);
    }
}
} // namespace

// Each entry ties a scene name to the code that builds it. A new developer scene has to be added
// here to be found by its name.
void DevScenes::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(uiShowcase, &DevScenes::BuildUiShowcase);
    Dev::TimelineShowcase::Register(scenes);
    Dev::WorldShowcase::Register(scenes);
    Dev::DialogsShowcase::Register(scenes);
    Dev::QuestsShowcase::Register(scenes);
    Dev::CardDialogsShowcase::Register(scenes);
    Dev::PetDialogsShowcase::Register(scenes);
    Dev::BoosterDialogsShowcase::Register(scenes);
    Dev::TeamDialogsShowcase::Register(scenes);
    Dev::UiFrameworkShowcase::Register(scenes);
    Dev::TutorialShowcase::Register(scenes);
    Playables::Dev::PlayablesShowcase::Register(scenes);
    Dev::UiElementsShowcase::Register(scenes);
    Dev::UiRowsShowcase::Register(scenes);
    Subsystems::DragAndDropItemsPanel::Tests::TestDragAndDropItemsPanelEntryPoint::Register(scenes);
    // Registered with a builder of this class, because the scene joins the camera rig with a
    // cutscene and the loading screen.
    scenes.RegisterBuilder(std::string(Camera::Dev::CameraShowcase::sceneName), &DevScenes::BuildCameraShowcase);
    Presentation::Preview::Dev::CharacterPreviewShowcase::Register(scenes);
    Presentation::Dev::BattleShowcase::Register(scenes);
    Tutorial::TutorialBattleShowcase::Register(scenes);
    Tests::MyScript::Register(scenes);
    Tests::TestScriptsScene::Register(scenes);
    // The test scene gets its floor shadows set up through this callback. The search takes in
    // disabled objects, so a shadow system that is switched off at that moment is initialised too.
    Tests::TestCharacterAnimations::Register(scenes, [] {
        for (auto* shadows :
             Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Rooms::ShadowsFloorSystem>())
            shadows->Init();
    });
    Rooms::Dev::RoomViewsShowcase::Register(scenes);
    Rooms::Dev::GlobalMapShowcase::Register(scenes);
    Rooms::Dev::RoomMapShowcase::Register(scenes);
    DebugPanel::Dev::DebugPanelShowcase::Register(scenes);
    BattleSimulator::BattleSimulatorScene::Register(scenes);
    BattleTools::StandaloneBattleScene::Register(scenes);
    BattleTools::TeamComposerScene::Register(scenes);
    Rooms::Dev::ShopProfileShowcase::Register(scenes);
}

// Builds the loading screen, instantiates the layout and wires the driver component to the parts
// it needs. All paths are resolved here, so the component itself knows nothing of the template's
// structure.
void DevScenes::BuildUiShowcase(Engine::Scene& scene)
{
    LoadingScreen& screen = MainScene::BuildLoadingScreen(scene);
    const auto layout = Engine::ObjectTemplate::Load(uiShowcaseTemplate);
    // Without the template there is nothing to wire, so the build fails with the template's name.
    if (!layout) throw KeyNotFoundException(std::string("There is no template '") + uiShowcaseTemplate + "'");
    Engine::GameObject& root = layout->Instantiate();
    auto& showcase = *root.AddComponent<UiShowcase>();
    // The references are filled right after the component is added, since Start already uses the
    // list, the message panel and the loading screen.
    showcase.loadingScreen = Engine::Ref<LoadingScreen>(&screen);
    showcase.dialog = Engine::Ref<Engine::GameObject>(&Part(root, "Dialog"));
    showcase.listContent = Engine::Ref<Engine::Transform>(&Part(root, "List/Content").GetTransform());
    showcase.tileTemplate = Engine::Ref<Engine::GameObject>(&Part(root, "List/TileTemplate"));
    showcase.message = Engine::Ref<Engine::Text>(Part(root, "MessagePanel/Message").GetComponent<Engine::Text>());
}

// Only the nickname is escaped; the rest is markup meant to be styled. A name such as "<b>Al</b>"
// therefore appears with its tags as plain characters and cannot restyle the message around it.
std::string UiShowcase::WelcomeText(const std::string& nickname)
{
    return "<b>Messages</b>\n<color=#FFD54F>Welcome</color>, hero! <i>Quests await</i> in "
           "<color=green>Hollowmere</color>.\n<color=#9FB3C8>From</color> " +
           Engine::Text::Escape(nickname) + ": <size=28>see you in the arena</size>";
}

// The list and the message are ready before the loading screen's run begins, so they are in place
// when it ends. The nickname carries a colour tag on purpose, to show that escaping keeps it as
// text.
void UiShowcase::Start()
{
    FillList();
    if (Engine::Text* panel = message.Get()) panel->SetText(WelcomeText("<color=red>xX_Slayer_Xx</color>"));
    // Start cannot wait for a task, so the run goes on by itself; the lifetime token is what ends
    // it early.
    Run().Forget();
}

// Cancels the token that Run and the bar fills hold, so that neither goes on to use a destroyed
// component.
void UiShowcase::OnDestroy()
{
    lifetime.Cancel();
}

// Clones the tile prototype once per tile under the scrolling content, numbering from 1 to
// tileCount. Without a prototype or a content object the list simply stays empty.
void UiShowcase::FillList()
{
    Engine::GameObject* prototype = tileTemplate.Get();
    Engine::Transform* content = listContent.Get();
    if (!prototype || !content) return;
    for (int i = 1; i <= tileCount; ++i) {
        Engine::GameObject& tile = Engine::ObjectCloner::Clone(*prototype, content);
        // The number is padded to two digits in object and sprite names but not in the label: tile
        // 7 is "Tile07", uses the sprite "tile_07.showcase.ui" and reads "Tile 7".
        tile.SetName(fmt::format("Tile{:02}", i));
        const std::string name = fmt::format("tile_{:02}", i);
        // Icon and label are optional parts: a tile without one of them is still made.
        if (Engine::Transform* icon = tile.GetTransform().Find("Icon"))
            icon->GetGameObject().GetComponent<Engine::Image>()->SetSprite(Engine::Sprite::Find(name + ".showcase.ui"));
        if (Engine::Transform* label = tile.GetTransform().Find("Label"))
            label->GetGameObject().GetComponent<Engine::Text>()->SetText(fmt::format("Tile {}", i));
        // The listener captures the panel reference and the number by value, so each tile reports
        // its own number and a panel that has gone is just skipped. The subscription is kept in
        // tileListeners, so it is held as long as this component.
        tileListeners.push_back(tile.GetComponent<Engine::Button>()->AddListener([panel = message, i] {
            if (Engine::Text* text = panel.Get())
                text->SetText(fmt::format("<b>Tile {}</b> was tapped. <color=#80CBC4>Drag</color> the list to "
                                          "see the others.",
                                          i));
        }));
        // Switched on last, once the name, icon, label and listener are in place.
        tile.SetActive(true);
    }
}

// Builds the three timed phases, waits for the loading screen to run them, and only then shows the
// dialog.
Engine::Task<> UiShowcase::Run()
{
    // Copied before the first wait, so the check after it needs no member of a component that may
    // be gone.
    const Engine::CancellationToken token = lifetime.Token();
    LoadingScreen* screen = loadingScreen.Get();
    if (!screen) co_return;
    std::vector<LoadingScreen::PhasePtr> phases;
    for (const char* text : {"Connecting", "Loading the world", "Preparing the heroes"}) {
        // Shared by the phase, which displays it, and by the work, which writes it. Each phase has
        // its own, so the bars fill independently.
        auto progress = std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
        phases.push_back(std::make_shared<LoadingScreen::Phase>(
            text, [progress, token] { return FillOver(progress, phaseSeconds, token); },
            LoadingScreen::Phase::ActionErrorFunction{}, progress));
    }
    try {
        co_await screen->DisplayAndRun(std::move(phases), "Try again", "UI showcase, a developer scene");
    } catch (const Engine::OperationCanceledException&) {
        // The scene went while the screen ran.
        co_return;
    }
    // The screen's run may also end without an exception after the component was destroyed. This
    // check has to come before the dialog member is read.
    if (token.IsCancellationRequested()) co_return;
    logger.Log("the loading screen has finished");
    if (Engine::GameObject* shown = dialog.Get()) shown->SetActive(true);
}

// Builds the camera scene first, then adds the cutscene to the showcase found in it, and at last
// the loading screen with the component that runs the downloads.
void DevScenes::BuildCameraShowcase(Engine::Scene& scene)
{
    // The phase titles are translated when the phases are made.
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
    Camera::Dev::CameraShowcase::Build(scene);
    // The showcase is searched for among the loaded scenes' objects, disabled ones included, so it
    // must have been built by the line above.
    for (auto* showcase :
         Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Camera::Dev::CameraShowcase>())
        Cutscenes::Dev::CameraShowcaseCutscene::Build(*showcase);
    LoadingScreen& screen = MainScene::BuildLoadingScreen(scene);
    Engine::GameObject& root = *scene.CreateGameObject("CameraShowcaseStartUp");
    root.AddComponent<CameraShowcaseStartUp>()->loadingScreen = Engine::Ref<LoadingScreen>(&screen);
}

void CameraShowcaseStartUp::Start()
{
    Run().Forget();
}

void CameraShowcaseStartUp::OnDestroy()
{
    lifetime.Cancel();
}

// Reacts to the press and not to the held key, so one press flips the switch once and a second
// press brings the network back.
void CameraShowcaseStartUp::Update()
{
    if (!Engine::Input::GetKeyDown(Engine::Key::O)) return;
    Engine::NetworkSimulator& network = Engine::Runtime::Current().AssetsByAddress().Network();
    network.SetOffline(!network.IsOfflineSwitch());
}

// Turns the common download steps into phases and runs them; a cancelled run needs no clean-up
// here.
Engine::Task<> CameraShowcaseStartUp::Run()
{
    LoadingScreen* screen = loadingScreen.Get();
    if (!screen) co_return;
    try {
        co_await screen->DisplayAndRun(DownloadPhases::CreatePhases(ResourcesDownloader::LoadCommonResources()),
                                       "Try again", "Camera showcase, a developer scene");
    } catch (const Engine::OperationCanceledException&) {
        // The scene went first.
    }
}

// Copies only the reference to the screen. The lifetime is left out, so the copy has a
// cancellation source of its own and destroying one component does not cancel the other's.
Engine::Component* CameraShowcaseStartUp::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CameraShowcaseStartUp>();
    copy->loadingScreen = loadingScreen;
    return copy;
}

} // namespace Game
