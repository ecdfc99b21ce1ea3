/*
 * Builds a small scene for trying out the camera rig by hand and runs it. Build creates the floor,
 * board, rig and status label, then gives the CameraShowcase component references to them. Start
 * puts a few labelled shapes on the board and applies a first camera step. After that Update turns
 * key presses into calls on the rig and writes the resulting state to the label. The floor's layer
 * and the rig's picking mask must agree for drags to find the floor.
 */
#include "Game/Camera/Dev/CameraShowcase.h"

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CaptionBand.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Light.h"
#include "Engine/World/WorldText.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridDrawer.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Camera/Rig/FloorLayer.h"

namespace Game::Camera::Dev {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

const char* ModeName(RotationType type)
{
    switch (type) {
    case RotationType::Swipes:
        return "Swipes";
    case RotationType::Finger:
        return "Finger";
    case RotationType::Block:
        return "Block";
    case RotationType::FingerScreen:
        return "FingerScreen";
    }
    // Reached only by a value outside the four named modes; the status line then still has
    // something to print.
    return "?";
}

// Each entry gets one shape in Start, so adding a hex here is enough to get another. The hexes
// must lie on the board.
constexpr Position standInHexes[] = {{1, 2}, {3, 3}, {5, 4}};

// The floor the rig reads drags from: its own object, since the floor's holder briefly switches its object off
// while it hands the surface out, which would take the board's drawing with it.
void BuildFloor()
{
    GameObject* floor = GameObject::Create("Floor");
    // Inactive until the layer, collider, shape and both floor components are in place, so that it
    // goes live as a finished whole.
    floor->SetActive(false);
    // Has to match the mask given to the rig in BuildRig, which picks from this layer alone.
    floor->SetLayer(FloorLayer::Layer);
    floor->AddComponent<Engine::BoxCollider>()->SetSize({10.2f, 0.01f, 11.2f});
    auto* shape = floor->AddComponent<Engine::ShapeRenderer>();
    shape->SetSize({10.2f, 0.05f, 11.2f});
    // Sinks the visible slab: with a height of 0.05 its top lies at -0.04 + 0.025 = -0.015, a
    // little below the object's own zero level, so it doesn't share a plane with things drawn at
    // that level.
    shape->SetCenter({0.0f, -0.04f, 0.0f});
    shape->SetColor(*Color::FromHex("#2E4A3A"));
    floor->AddComponent<FloorLayer>();
    floor->AddComponent<FloorLayerSingleton>();
    floor->SetActive(true);
}

GameObject& BuildBoard()
{
    // The floor under it is an object of its own (above); the board shows its coordinates.
    DevHexBoardSettings board;
    board.gridWidth = 0.04f;
    // BuildFloor already supplies the floor layer, and a second one from the board would compete
    // with it.
    board.floorLayer = false;
    // Needs the HexGridDrawer to be on the object by the time it is called, since the pointer is
    // used at once. The label is made a child of the board and so goes wherever the board goes.
    board.configure = [](GameObject& object) {
        GameObject* label = GameObject::Create("CoordTemplate", object.GetTransform());
        auto* text = label->AddComponent<Engine::WorldText>();
        text->SetCharacterSize(0.2f);
        text->SetColor(*Color::FromHex("#E8EEF2"));
        auto* drawer = object.GetComponent<HexGridDrawer>();
        drawer->drawCooridinates = true;
        drawer->coordTemplate = Engine::Ref<GameObject>(label);
    };
    return DevHexBoard::Build(board).GetGameObject();
}

CameraController& BuildRig()
{
    CameraRigSettings rig;
    rig.states =
        std::make_shared<CameraStateDataBank>(CameraPose(55, {0, 15.5f, -12.5f}, 52, 0),
                                              CameraPose(44, {0, 8, -8}, 45, 30), CameraPose(58, {0, 17, -6}, 70, -30));
    rig.rotationType = RotationType::Finger;
    rig.background = *Color::FromHex("#1B2430");
    // Leaves out everything but the floor, so the labelled shapes and the board's own drawing
    // can't catch a drag.
    rig.pickedLayers = FloorLayer::LayerMask;
    rig.hears = true;
    return BuildCameraRig(rig);
}

// Puts the label on a canvas of its own. The reference returned belongs to the Hud object, which
// is why Build stores it as a Ref and Update checks it before writing.
Engine::Text& BuildStatus()
{
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>();
    hud->AddComponent<Engine::CanvasScaler>();
    return Engine::BuildCaptionBand(hud->GetTransform(), {{0.04f, 0.04f}, {0.96f, 0.14f}, {20.0f, 12.0f}, 34.0f, true});
}

} // namespace

void CameraShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), Build);
}

void CameraShowcase::Build(Engine::Scene& scene)
{
    (void)scene;
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::InputModule>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();

    BuildFloor();
    GameObject& boardObject = BuildBoard();
    CameraController& controller = BuildRig();
    GameObject* standInsObject = GameObject::Create("StandIns");
    GameObject* root = GameObject::Create("Showcase");
    // The references are filled in directly after the component is added, because Start relies on
    // rig and standIns being set.
    auto* showcase = root->AddComponent<CameraShowcase>();
    showcase->rig = Engine::Ref<CameraController>(&controller);
    showcase->board = Engine::Ref<HexGrid>(boardObject.GetComponent<HexGrid>());
    showcase->standIns = Engine::Ref<Engine::Transform>(&standInsObject->GetTransform());
    showcase->statusLabel = Engine::Ref<Engine::Text>(&BuildStatus());
}

void CameraShowcase::Start()
{
    // The pool makes its shapes under the standIns object; those that find a grid are moved to the
    // board below.
    pool = std::make_unique<Subsystems::Pools::ComponentInternalPool<Engine::ShapeRenderer>>(standInTemplate,
                                                                                             standIns.Get());
    HexGrid* grid = board.Get();
    for (std::size_t i = 0; i < std::size(standInHexes); ++i) {
        Engine::Ref<Engine::ShapeRenderer> standIn = pool->Get();
        // Labels count from 1 while the array counts from 0: the shape at {1, 2} has i = 0 and
        // reads "kind 1".
        standIn->SetLabel(fmt::format("kind {0}", i + 1));
        if (grid) {
            // HexToPoint gives a point in the grid's space, so the shape must be a child of the
            // grid before that point is used as its local position. Passing false keeps the local
            // values instead of preserving the world position.
            standIn->GetTransform().SetParent(&grid->GetTransform(), false);
            standIn->GetTransform().SetLocalPosition(grid->HexToPoint(standInHexes[i]));
        }
        // Kept even when there is no grid; such a shape simply stays where the pool made it.
        placed.push_back(standIn);
    }
    // The same step as one press of the Right key, taken once at the start.
    rig->ApplyCameraState(+1);
}

std::string CameraShowcase::StatusText() const
{
    const CameraController* controller = rig.Get();
    if (!controller) return "no camera rig";
    // The first line holds the mode, the rig's state text and the turn about the vertical axis to
    // one decimal, so an angle of 30 reads "angle 30.0". The second line is the key help.
    std::string text = fmt::format("{0} | {1} | angle {2:.1f}\n1-4 mode, left/right state, drag the board",
                                   ModeName(controller->GetRotationType()), controller->GetCameraCurModeText(),
                                   controller->LocalAngles().y);
    // Gets a line of its own, and only when there is something to show.
    if (!extraStatus.empty()) text += "\n" + extraStatus;
    return text;
}

void CameraShowcase::Update()
{
    CameraController* controller = rig.Get();
    // With the rig gone the label is not touched either and keeps its last text.
    if (!controller) return;
    constexpr RotationType modes[] = {RotationType::Swipes, RotationType::Finger, RotationType::Block,
                                      RotationType::FingerScreen};
    // Paired with modes by index, so Alpha2 selects Finger. The loop runs over keys and reads
    // modes at the same index, so both arrays must keep the same length and order.
    constexpr Engine::Key keys[] = {Engine::Key::Alpha1, Engine::Key::Alpha2, Engine::Key::Alpha3, Engine::Key::Alpha4};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        if (Engine::Input::GetKeyDown(keys[i])) controller->SetRotationType(modes[i]);
    if (Engine::Input::GetKeyDown(Engine::Key::Left)) controller->ApplyCameraState(-1);
    if (Engine::Input::GetKeyDown(Engine::Key::Right)) controller->ApplyCameraState(+1);
    // Written after the keys are handled, so the text already shows a mode chosen in this same
    // update.
    if (Engine::Text* label = statusLabel.Get()) label->SetText(StatusText());
}

// Copies the references and the extra text as they stand, so the copy drives the same rig and
// label. The pool and the placed shapes are left out: they belong to one instance, and the copy
// makes its own in Start.
Engine::Component* CameraShowcase::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CameraShowcase>();
    copy->rig = rig;
    copy->board = board;
    copy->standIns = standIns;
    copy->statusLabel = statusLabel;
    copy->extraStatus = extraStatus;
    return copy;
}

} // namespace Game::Camera::Dev
