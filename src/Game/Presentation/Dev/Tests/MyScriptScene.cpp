/*
 * Assembles the "Dev/HexBoard" scene entirely from code: registration ties the scene's name to the
 * builder, and the builder makes the event system, a light, the board with its script, the camera
 * rig and the canvas. The order matters. The board comes before the rig, which is placed from the
 * grid's geometry, and before the canvas, whose chooser and switch are assigned to the script that
 * the board's configure callback creates.
 */
#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/World/Light.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Presentation/Dev/Tests/MyScript.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Tests {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// Anchors and pivot sit at the middle of the parent's top edge, so `x` is measured from the centre
// line and `top` downwards, hence the minus. The chooser at -170 with width 600 covers x -470 to
// 130, and the switch at 330 with width 300 covers 180 to 480, which leaves a gap of 50.
Place FromTop(float x, float top, float width, float height)
{
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -top}, {width, height}};
}

// The mode chooser: its caption, and a list template of one row under it.
Engine::Dropdown& BuildModeSelector(Engine::GameObject& root)
{
    Engine::GameObject& object = Child(root, "ModeSelector", FromTop(-170, 30, 600, 90));
    auto* dropdown = object.AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(&Fill(object, "#2B4F6E", true));
    dropdown->SetCaptionText(UiBuild::Label(Child(object, "Caption"), 40, "#FFFFFF").Get());
    // Anchored along the chooser's bottom edge with the pivot at its own top, so the list hangs
    // below the chooser and takes its width.
    Engine::GameObject& list = Child(object, "Template", {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 0}});
    Engine::GameObject& item = Child(list, "Item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 70}});
    item.AddComponent<Engine::Button>()->SetTargetGraphic(&Fill(item, "#22313F", true));
    UiBuild::Label(Child(item, "Label"), 34, "#E0E6EC");
    dropdown->SetTemplate(list.GetComponent<Engine::RectTransform>());
    return *dropdown;
}

Engine::Toggle& BuildShowBoardToggle(Engine::GameObject& root)
{
    Engine::GameObject& object = Child(root, "ShowBoard", FromTop(330, 30, 300, 90));
    auto* toggle = object.AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(&Fill(object, "#2B4F6E", true));
    // The check covers x 20 to 70 of the switch. The label's box is shrunk by 80 and shifted by
    // 40, so in the 300 wide switch it runs from 80 to 300 and stays clear of the check.
    Engine::GameObject& check = Child(object, "Check", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {50, 50}});
    toggle->SetCheckGraphic(&Fill(check, "#F5C542"));
    UiBuild::Label(Child(object, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-80, 0}}), 34, "#FFFFFF")
        ->SetText("Board");
    toggle->SetIsOnWithoutNotify(false);
    return *toggle;
}

} // namespace

void MyScript::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &MyScript::Build);
}

// A 7x7 board with its fine grid on the floor layer, the camera rig looking down on it (its eye picks every layer:
// the board and the characters take taps), and the chooser and the switch on a screen canvas.
void MyScript::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject* sun = Engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();

    // The grid sizes its collider to the board: the taps and the drags land on it.
    Camera::DevHexBoardSettings board;
    board.name = "HexBoardTest";
    board.floorColor = Engine::Color::FromHex("#3A4034");
    MyScript* script = nullptr;
    // The callback fills a local pointer through a reference, so it has to run inside
    // DevHexBoard::Build, and the grid component must already be on the object by then.
    board.configure = [&script](Engine::GameObject& object) {
        script = object.AddComponent<MyScript>();
        script->hexGrid = Engine::Ref<Camera::HexGrid>(object.GetComponent<Camera::HexGrid>());
    };
    Camera::HexGrid* grid = &Camera::DevHexBoard::Build(board);

    Camera::CameraRigSettings rig;
    // The same pose is given three times, so the view does not depend on which of them is in use.
    rig.states = std::make_shared<Camera::CameraStateDataBank>(Camera::CameraPose(50, {0, 16.0f, -9.0f}, 58),
                                                               Camera::CameraPose(50, {0, 16.0f, -9.0f}, 58),
                                                               Camera::CameraPose(50, {0, 16.0f, -9.0f}, 58));
    rig.background = *Engine::Color::FromHex("#1B2430");
    // Hex {3, 3} is the middle of indices 0 to 6. Its point is local to the grid and is taken to
    // world space before the rig is placed there.
    rig.position = grid->GetTransform().TransformPoint(grid->HexToPoint({3, 3}));
    rig.pickedLayers = ~0;
    Camera::BuildCameraRig(rig);

    Engine::GameObject& ui = UiBuild::RootCanvas(scene, "HexBoardTestUi");
    script->ModeSelector = Engine::Ref<Engine::Dropdown>(&BuildModeSelector(ui));
    script->ShowBoardToggle = Engine::Ref<Engine::Toggle>(&BuildShowBoardToggle(ui));
}

} // namespace Game::Tests
