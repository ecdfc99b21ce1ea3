/*
 * Lays out the standalone battle scene in code and registers it under its name. Build works from
 * the ground up: event system and light, board, camera rig, message canvas, panel canvas, and last
 * the battle object that ties them together. The grid made for the board is used twice, first to
 * place the rig and then as the battle's own hexGrid. The battle object stays inactive until its
 * references are filled, so switching it on is the final step.
 */
#include "Game/BattleTools/Standalone/StandaloneBattleScene.h"

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Light.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialogBuild.h"
#include "Game/BattleTools/Standalone/BattleDebugPanel.h"
#include "Game/BattleTools/Standalone/DebugPanelsBuild.h"
#include "Game/BattleTools/Standalone/StandaloneBattle.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Global/GlobalConst.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/MessageBox/SimpleInfoWindowBuild.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::BattleTools {

namespace {

// Returns the grid that DevHexBoard lays under the given object. The caller needs it both for
// placing the camera and for wiring the battle, so the board has to be built before either.
Camera::HexGrid& BuildBoard(Engine::GameObject& location)
{
    Camera::DevHexBoardSettings board;
    board.parent = &location.GetTransform();
    board.floorColor = Engine::Color::FromHex("#34483A");
    board.floorLayerSingleton = true;
    return Camera::DevHexBoard::Build(board);
}

} // namespace

void StandaloneBattleScene::Register(Engine::SceneManager& scenes)
{
    // Hands over the address of the static Build, so no StandaloneBattleScene object is needed and
    // nothing is created at this point.
    scenes.RegisterBuilder(std::string(GlobalConst::StandaloneBattleScene), &StandaloneBattleScene::Build);
}

void StandaloneBattleScene::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject* sun = Engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    Engine::GameObject* location = Engine::GameObject::Create("LocationView");
    Camera::HexGrid& grid = BuildBoard(*location);

    Camera::CameraRigSettings rig;
    rig.states = std::make_shared<Camera::CameraStateDataBank>(Camera::CameraPose(55, {0, 14.0f, -7.5f}, 52),
                                                               Camera::CameraPose(52, {0, 13.0f, -7.0f}, 55),
                                                               Camera::CameraPose(58, {0, 17, -3}, 70));
    // The dereference relies on the literal being a well-formed colour; a mistyped one would leave
    // no value to read.
    rig.background = *Engine::Color::FromHex("#1B2430");
    // HexToPoint answers in the grid's own space, so TransformPoint is needed to get a world
    // position, and the rig stays centred if the board is moved. With indexes 0 to 6 on the 7x7
    // board, {3, 3} is the middle hex.
    rig.position = grid.GetTransform().TransformPoint(grid.HexToPoint({3, 3}));
    // All bits set: no layer is left out of picking.
    rig.pickedLayers = ~0;
    Camera::BuildCameraRig(rig);

    // The rising numbers and state messages, above the board and below the panels.
    Engine::GameObject* messages = Engine::GameObject::Create("FlyingMessages");
    messages->AddComponent<Engine::RectTransform>();
    auto* messagesCanvas = messages->AddComponent<Engine::Canvas>();
    messagesCanvas->SetSortingOrder(10);
    messages->AddComponent<Engine::CanvasScaler>();
    // Bound before the singleton component joins the object, so the singleton never sits beside a
    // canvas holder that has no canvas.
    messages->AddComponent<FlyingMessagesCanvas>()->Bind(Engine::Ref<Engine::Canvas>(messagesCanvas));
    messages->AddComponent<FlyingMessagesCanvasSingleton>();

    Engine::GameObject& ui = UiBuild::RootCanvas(scene, "StandaloneBattleUi");
    // 20 against the 10 of the messages canvas, so the debug panel and the composer, both built
    // into this canvas, cover the flying numbers.
    ui.GetComponent<Engine::Canvas>()->SetSortingOrder(20);
    BattleDebugPanel& panel = DebugPanelsBuild::Build(ui);
    DebugTeamsSelectionDialog& composer = DebugTeamsSelectionDialogBuild::Build(ui);
    SceneSimpleInfoWindow& box = SimpleInfoWindowBuild::Build(scene);
    box.Install();

    // Made last: the battles start once the rig and the board have started.
    Engine::GameObject* root = Engine::GameObject::Create("StandaloneBattle");
    // Held inactive while the component is added and its four references are set. Fighters is a
    // child, so it becomes active together with the root.
    root->SetActive(false);
    Engine::GameObject* fighters = Engine::GameObject::Create("Fighters", root->GetTransform());
    auto* battle = root->AddComponent<StandaloneBattle>();
    battle->battleDebugPanel = Engine::Ref<BattleDebugPanel>(&panel);
    battle->debugTeamsSelectionDialog = Engine::Ref<DebugTeamsSelectionDialog>(&composer);
    battle->fightersContainer = Engine::Ref<Engine::Transform>(&fighters->GetTransform());
    battle->hexGrid = Engine::Ref<Camera::HexGrid>(&grid);
    root->SetActive(true);
}

} // namespace Game::BattleTools
