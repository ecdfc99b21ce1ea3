/*
 * Builds the character animation test scene in code: light, board, camera, the objects under test,
 * the canvases and the component that runs the tests. Register ties Build to the scene's name.
 * Build makes the board first, since camera and objects are placed by its hexes, and then the UI,
 * whose helpers each create a child object, dress it and return the component. Those references
 * are handed to the test component on an inactive object, and activating it is the last step. A
 * template that fails to load is logged and the build goes on.
 */
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/World/Light.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridObjectsAligner.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Playables/Characters/AnimationData.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsDemo.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/UI/Elements/Speech/SpeechLayerBuild.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

Logger& Log()
{
    return Logger::Create("TestCharacterAnimations");
}

constexpr const char* Tired = "tired";
constexpr const char* StunnedIdle = "stun_idle";

// The objects under test, by address, and the hexes they stand on.
struct StandIn {
    const char* address;
    Position hex;
};
const std::vector<StandIn>& StandIns()
{
    // Made on the first call and shared after that. The demo looks its player, target and race
    // effect up by name among the objects built from this list, so an entry changed here has to be
    // matched by the names there.
    static const std::vector<StandIn> standIns{{"Characters/un_bear", {2, 2}},
                                               {"Characters/un_dog", {4, 2}},
                                               {"Characters/en_bandit_melee", {3, 5}},
                                               {"RaceEffects/race_effect_beast", {5, 4}}};
    return standIns;
}

Place FromTop(float x, float top, float width, float height)
{
    // Anchors and pivot are all at the top centre, so `top` is the distance from the parent's
    // upper edge down to the element's; y grows upwards, hence the minus: a top of 160 becomes y =
    // -160.
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -top}, {width, height}};
}

Place FromBottom(float x, float bottom, float width, float height)
{
    // Anchors and pivot are at the bottom centre, so no sign change is needed: a bottom of 200
    // puts the element's lower edge 200 above the parent's.
    return {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, bottom}, {width, height}};
}

// The label sits on the named object itself, not on a child, so switching that object off hides
// the text; the loading line relies on this.
Engine::Text& Caption(Engine::GameObject& parent, const char* name, const Place& place, float size = 34.0f)
{
    Engine::GameObject& object = Child(parent, name, place);
    return *UiBuild::Label(object, size, "#FFFFFF").Get();
}

Engine::Button& TextButton(Engine::GameObject& parent, const char* name, const Place& place, const char* label,
                           float size = 30.0f)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* button = object.AddComponent<Engine::Button>();
    // The background doubles as the button's target graphic, while the text goes on a child so
    // that the two graphics are on separate objects.
    button->SetTargetGraphic(&Fill(object, "#2B4F6E", true));
    UiBuild::Label(Child(object, "Label"), size, "#FFFFFF")->SetText(label);
    return *button;
}

Engine::Dropdown& BuildDropdown(Engine::GameObject& parent, const char* name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* dropdown = object.AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(&Fill(object, "#3B5F7E", true));
    dropdown->SetCaptionText(UiBuild::Label(Child(object, "Caption"), 30, "#FFFFFF").Get());
    // The list is anchored to the dropdown's bottom edge with its pivot at its own top, so it
    // hangs below; it takes the dropdown's full width and has no height of its own.
    Engine::GameObject& list = Child(object, "Template", {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 0}});
    // The pattern for one option: as wide as the list, 60 high, fixed to the list's top edge, with
    // a button to press and a label for the option's text.
    Engine::GameObject& item = Child(list, "Item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}});
    item.AddComponent<Engine::Button>()->SetTargetGraphic(&Fill(item, "#22313F", true));
    UiBuild::Label(Child(item, "Label"), 28, "#E0E6EC");
    dropdown->SetTemplate(list.GetComponent<Engine::RectTransform>());
    return *dropdown;
}

Engine::Toggle& BuildToggle(Engine::GameObject& parent, const char* name, const Place& place, const char* label,
                            bool on)
{
    Engine::GameObject& object = Child(parent, name, place);
    auto* toggle = object.AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(&Fill(object, "#2B4F6E", true));
    // Held at the middle of the left edge: 14 in and 40 wide, the mark covers 14 to 54 of the
    // toggle's width.
    Engine::GameObject& check = Child(object, "Check", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {40, 40}});
    toggle->SetCheckGraphic(&Fill(check, "#F5C542"));
    // The label stretches with the toggle but is 60 narrower and moved 30 to the right, so it
    // begins at 60 and ends at the right edge. In a toggle 300 wide it covers 60 to 300, clear of
    // the check mark, which ends at 54.
    UiBuild::Label(Child(object, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0}}), 28, "#FFFFFF")
        ->SetText(label);
    // Sets the starting state without raising a change event; the check graphic is already in
    // place by now.
    toggle->SetIsOnWithoutNotify(on);
    return *toggle;
}

Camera::HexGrid& BuildBoard(Engine::Scene& scene)
{
    // The scene puts the floor on its layer itself when it starts.
    Camera::DevHexBoardSettings board;
    board.name = "Floor";
    board.scene = &scene;
    board.floorColor = Engine::Color::FromHex("#3A4034");
    board.floorLayer = false;
    return Camera::DevHexBoard::Build(board);
}

// In battle "tired" is an idle that loops; the tired simulation waits for its end, so the stand-ins here tire for
// one short lap (the stunned idle's clip) and start again as their idle.
void TireOnce(Playables::ObjectAnimations& animations)
{
    // The clip is looked up in a pass of its own, because the tired entry may come before the
    // stunned one in the list.
    std::shared_ptr<Engine::AnimationClip> lap;
    for (const Playables::SimpleAnimationData& data : animations.simpleAnimations)
        if (data.Name() == StunnedIdle) lap = data.AnimationClip();
    // A character without a stunned idle, or with one that has no clip, keeps its own tired
    // animation unchanged.
    if (!lap) return;
    // The entry is replaced in place, so its position in the list and its name stay the same; only
    // the clip and the wrap mode differ.
    for (Playables::SimpleAnimationData& data : animations.simpleAnimations)
        if (data.Name() == Tired) data = Playables::SimpleAnimationData(Tired, Playables::AnimationWrapMode::None, lap);
    // Comes after the replacement, so that the reset works on the changed data and not on the old
    // entry.
    animations.ResetAllAnimationPlayers();
}

// Each stand-in from its template; one that is missing is told by its address and the scene goes on without it.
Engine::Transform& BuildObjects(Engine::Scene& scene, Camera::HexGrid& grid)
{
    Engine::GameObject* container = scene.CreateGameObject("Objects");
    for (const StandIn& standIn : StandIns()) {
        const auto found = Engine::ObjectTemplate::Load(standIn.address);
        if (!found) {
            Log().LogError(std::string("The stand-in cannot be loaded, address:") + standIn.address);
            continue;
        }
        Engine::GameObject& object = found->Instantiate(&container->GetTransform());
        // The grid gives the hex's point in its own space, so the point is taken through the
        // grid's transform to a world position before it is set.
        object.GetTransform().SetPosition(grid.GetTransform().TransformPoint(grid.HexToLocalPoint(standIn.hex)));
        // Objects without character animations, such as a race effect, skip this step.
        if (auto* animations = object.GetComponent<Playables::ObjectAnimations>()) TireOnce(*animations);
    }
    container->AddComponent<Camera::HexGridObjectsAligner>();
    return container->GetTransform();
}

// The colour must be a hex string that FromHex can parse, because the result is dereferenced
// straight away.
Engine::Transform& Highlight(Engine::GameObject& parent, const char* name, const char* color)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, parent.GetTransform());
    auto* shape = object->AddComponent<Engine::ShapeRenderer>();
    shape->SetShape(Engine::ShapeRenderer::Shape::Sphere);
    // A sphere squashed to 0.06 in height against 0.9 across, which makes a flat disc under the
    // character.
    shape->SetSize({0.9f, 0.06f, 0.9f});
    shape->SetColor(*Engine::Color::FromHex(color));
    return object->GetTransform();
}

// The rising numbers and the scene's messages, above every other canvas.
void BuildFlyingMessagesLayer()
{
    Engine::GameObject* root = Engine::GameObject::Create("FlyingMessages");
    root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // Has to stay the highest sorting order: the battle overlay uses 5, so 20 keeps the messages
    // in front of it.
    canvas->SetSortingOrder(20);
    root->AddComponent<Engine::CanvasScaler>();
    // The canvas is bound before the singleton component is added, so whoever reaches the layer
    // through the singleton finds it bound.
    root->AddComponent<FlyingMessagesCanvas>()->Bind(Engine::Ref<Engine::Canvas>(canvas));
    root->AddComponent<FlyingMessagesCanvasSingleton>();
}

// The battle overlay whose card row the special-card test fills, hidden until then.
Presentation::BattleUI* BuildBattleOverlay()
{
    Engine::GameObject* screen = Engine::GameObject::Create("BattleOverlay");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>()->SetSortingOrder(5);
    screen->AddComponent<Engine::CanvasScaler>();
    screen->AddComponent<Engine::CanvasRaycaster>();
    const auto prefab = Engine::ObjectTemplate::Load("UI/Battle/BattleUI");
    if (!prefab) {
        Log().LogError("The battle overlay cannot be loaded, address:UI/Battle/BattleUI");
        // The empty overlay canvas stays in the scene; the null only tells the caller that there
        // is no battle UI to hand on.
        return nullptr;
    }
    return prefab->Instantiate(&screen->GetTransform()).GetComponent<Presentation::BattleUI>();
}

} // namespace

void TestCharacterAnimations::Register(Engine::SceneManager& scenes, FloorShadowsInit initFloorShadows)
{
    // The callback is captured by copy, so the builder does not depend on the caller's argument
    // still being alive when the scene is built.
    scenes.RegisterBuilder(sceneName, [initFloorShadows](Engine::Scene& scene) { Build(scene, initFloorShadows); });
}

void TestCharacterAnimations::Build(Engine::Scene& scene, const FloorShadowsInit& initFloorShadows)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject* sun = scene.CreateGameObject("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    // Must come before the camera and the objects, which both turn hex coordinates into positions
    // through this grid.
    Camera::HexGrid& grid = BuildBoard(scene);
    Camera::CameraRigSettings rig;
    rig.states = std::make_shared<Camera::CameraStateDataBank>(Camera::CameraPose(50, {0, 15.0f, -9.0f}, 55),
                                                               Camera::CameraPose(50, {0, 14.0f, -8.5f}, 55),
                                                               Camera::CameraPose(60, {0, 18.0f, -4.0f}, 70));
    rig.background = *Engine::Color::FromHex("#1B2430");
    // Looked at from the left of the board's middle: the animation buttons cover the left of the screen.
    rig.position = grid.GetTransform().TransformPoint(grid.HexToLocalPoint({3, 3})) + Engine::Vector3{-1.0f, 0, 0};
    // Every bit is set, so the mask leaves out no layer.
    rig.pickedLayers = ~0;
    Camera::BuildCameraRig(rig);
    Engine::Transform& objects = BuildObjects(scene, grid);
    Engine::GameObject* highlights = scene.CreateGameObject("Highlights");
    Engine::Transform& playerHighlight = Highlight(*highlights, "PlayerHighlight", "#4CD964");
    Engine::Transform& targetHighlight = Highlight(*highlights, "TargetHighlight", "#FF3B30");
    // Switching off the parent hides both discs at once, whatever their own state.
    highlights->SetActive(false);
    BuildFlyingMessagesLayer();
    // May be null when the template is missing; the build carries on and the reference handed over
    // below is then empty.
    Presentation::BattleUI* overlay = BuildBattleOverlay();

    Engine::GameObject& ui = UiBuild::RootCanvas(scene, "TestCharacterAnimationsUi");
    Elements::SpeechLayerBuild::Build(ui);
    Engine::GameObject& panel = Child(ui, "Panel");
    auto* group = panel.AddComponent<Engine::CanvasGroup>();

    // The top: the selection, the time, the camera mode and the loading state.
    Engine::Text& current = Caption(panel, "CurrentPlayer", FromTop(-300, 20, 440, 60));
    current.SetText("cur: -");
    Engine::Dropdown& targets = BuildDropdown(panel, "Targets", FromTop(230, 20, 560, 70));
    Engine::Text& time = Caption(panel, "Time", FromTop(-300, 100, 440, 50), 30);
    Engine::Text& cameraMode = Caption(panel, "CameraMode", FromTop(230, 100, 560, 50), 30);
    Engine::Text& loading = Caption(panel, "Loading", FromTop(0, 160, 900, 50), 30);
    loading.GetGameObject().SetActive(false);

    // The left column: the loop switch, then a button per animation of the player.
    Engine::GameObject& buttons = Child(panel, "Buttons", {{0, 1}, {0, 1}, {0, 1}, {16, -230}, {420, 1300}});
    auto* layout = buttons.AddComponent<Engine::GridLayout>();
    // Two cells of 205 and the gap of 8 make 418, which fits the column's width of 420; each row
    // takes 54 + 6 = 60. A change to the cell size or the column count has to keep that sum within
    // the width.
    layout->SetCellSize({205, 54});
    layout->SetSpacing({8, 6});
    layout->SetConstraint(Engine::GridLayout::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    // The toggle's reference is not kept: the test component is given only the container that
    // holds it. The empty place is enough, as the grid layout arranges its children.
    BuildToggle(buttons, "Loop", {}, "loop", false);
    Engine::Button& prototype = TextButton(buttons, "ButtonPrototype", {}, "animation", 22.0f);
    // The prototype is a pattern to copy, so it is kept switched off and does not show as a button
    // itself.
    prototype.GetGameObject().SetActive(false);

    // The bottom rows: tools, time, camera, statuses, speech, effects and cards.
    auto row = [&](float bottom, std::vector<std::pair<const char*, const char*>> labels) {
        std::vector<Engine::Button*> made;
        // The row's 1040 units are shared equally: five labels give 208 each.
        const float width = 1040.0f / static_cast<float>(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // The centre of slot i, counted from the row's left end at -520. With five labels the
            // centres are -416, -208, 0, 208 and 416, and buttons 10 narrower than their slot
            // leave a gap of 10 between neighbours.
            const float x = -520.0f + width * (static_cast<float>(i) + 0.5f);
            made.push_back(
                &TextButton(panel, labels[i].first, FromBottom(x, bottom, width - 10, 70), labels[i].second));
        }
        return made;
    };
    // The result keeps the order of the labels and is read by index further down, so a button
    // added or moved here shifts the numbers used there.
    const auto tools = row(200, {{"Stop", "stop"},
                                 {"Align", "align"},
                                 {"Statuses", "statuses"},
                                 {"ReleaseStatuses", "release"},
                                 {"Speech", "speech"}});
    // Rows are 80 apart and 70 high, so the rows at 40, 120 and 200 keep 10 between them. This one
    // is read by index as well.
    const auto timeAndCamera = row(
        120,
        {{"Slower", "x0.5"}, {"Faster", "x2"}, {"Pause", "pause"}, {"CameraPrev", "cam <"}, {"CameraNext", "cam >"}});
    // These three are placed by hand because their widths differ: they cover -510 to -50, -40 to
    // 220 and 230 to 530, again 10 apart.
    Engine::Dropdown& effects = BuildDropdown(panel, "Effects", FromBottom(-280, 40, 460, 70));
    Engine::Button& playEffect = TextButton(panel, "PlayEffect", FromBottom(90, 40, 260, 70), "play effect");
    Engine::Button& cards = TextButton(panel, "Cards", FromBottom(380, 40, 300, 70), "special cards");
    // The row of tools ends at 200 + 70 = 270, so a bottom of 280 puts the switch just above it.
    Engine::Toggle& showHighlights =
        BuildToggle(panel, "ShowHighlights", FromBottom(380, 280, 300, 62), "highlights", true);

    // The special-card selection: four kinds to choose, then OK.
    Engine::GameObject& dialog =
        Child(panel, "OnyraCardsSelection", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 0}, {640, 520}});
    Fill(dialog, "#1B2430E8", true);
    Engine::GameObject& dropdowns = Child(dialog, "Dropdowns");
    // The tops are 30, 125, 220 and 315; at 75 high, that leaves 20 between one dropdown and the
    // next. They are not kept one by one: the test component gets their container, where they
    // stand in the order Card0 to Card3.
    for (int i = 0; i < 4; ++i)
        BuildDropdown(dropdowns, ("Card" + std::to_string(i)).c_str(),
                      FromTop(0, 30.0f + 95.0f * static_cast<float>(i), 560, 75));
    Engine::Button& ok = TextButton(dialog, "Ok", FromBottom(0, 20, 240, 70), "OK");
    // Switched off only after its contents are built; the cards button is the one handed over for
    // toggling it.
    dialog.SetActive(false);

    Engine::GameObject* root = scene.CreateGameObject("TestCharacterAnimations");
    // Inactive while it is being wired, so the components added below do not start with empty
    // references.
    root->SetActive(false);
    auto* test = root->AddComponent<TestCharacterAnimations>();
    test->initFloorShadows = initFloorShadows;
    test->objectsContainer = Engine::Ref<Engine::Transform>(&objects);
    test->floor = Engine::Ref<Engine::GameObject>(&grid.GetGameObject());
    test->objectsAligner = Engine::Ref<Camera::HexGridObjectsAligner>(
        objects.GetGameObject().GetComponent<Camera::HexGridObjectsAligner>());
    test->uiPanel = Engine::Ref<Engine::CanvasGroup>(group);
    test->currentPlayerText = Engine::Ref<Engine::Text>(&current);
    test->targetsDropdown = Engine::Ref<Engine::Dropdown>(&targets);
    test->buttonPrototype = Engine::Ref<Engine::GameObject>(&prototype.GetGameObject());
    test->buttonsContainer = Engine::Ref<Engine::Transform>(&buttons.GetTransform());
    // The indexes follow the label order in the two rows above: tools 0 to 4 are stop, align,
    // statuses, release and speech, and the second row goes slower, faster, pause, previous and
    // next camera.
    test->stopButton = Engine::Ref<Engine::Button>(tools[0]);
    test->alignButton = Engine::Ref<Engine::Button>(tools[1]);
    test->showStatusesButton = Engine::Ref<Engine::Button>(tools[2]);
    test->releaseStatusesButton = Engine::Ref<Engine::Button>(tools[3]);
    test->showSpeechButton = Engine::Ref<Engine::Button>(tools[4]);
    test->decTimeButton = Engine::Ref<Engine::Button>(timeAndCamera[0]);
    test->incTimeButton = Engine::Ref<Engine::Button>(timeAndCamera[1]);
    test->pauseButton = Engine::Ref<Engine::Button>(timeAndCamera[2]);
    test->cameraPrevModeButton = Engine::Ref<Engine::Button>(timeAndCamera[3]);
    test->cameraNextModeButton = Engine::Ref<Engine::Button>(timeAndCamera[4]);
    test->highlightsContainer = Engine::Ref<Engine::GameObject>(highlights);
    test->playerHighlight = Engine::Ref<Engine::Transform>(&playerHighlight);
    test->targetHighlight = Engine::Ref<Engine::Transform>(&targetHighlight);
    test->showHighlightsToggle = Engine::Ref<Engine::Toggle>(&showHighlights);
    test->timeText = Engine::Ref<Engine::Text>(&time);
    test->cameraCurModeText = Engine::Ref<Engine::Text>(&cameraMode);
    test->loadingText = Engine::Ref<Engine::Text>(&loading);
    test->effectsDropdown = Engine::Ref<Engine::Dropdown>(&effects);
    test->playEffectButton = Engine::Ref<Engine::Button>(&playEffect);
    test->toggleOnyraCardsSelectionDialogButton = Engine::Ref<Engine::Button>(&cards);
    test->onyraCardsSelectionDialog = Engine::Ref<Engine::GameObject>(&dialog);
    test->onyraCardsOkButton = Engine::Ref<Engine::Button>(&ok);
    test->onyraCardDropdownsContainer = Engine::Ref<Engine::Transform>(&dropdowns.GetTransform());
    test->battleUI = Engine::Ref<Presentation::BattleUI>(overlay);
    // The demo shares the test's object and gets its reference before activation; its Update then
    // waits until the test has started.
    root->AddComponent<TestCharacterAnimationsDemo>()->scene = Engine::Ref<TestCharacterAnimations>(test);
    // Must stay last: any reference a new field needs has to be set above this line.
    root->SetActive(true);
}

} // namespace Game::Tests
