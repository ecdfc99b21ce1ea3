/*
 * Drives a hands-on test scene for the hex board: a tap on the grid becomes a hex or a world
 * point, the current Mode picks the handler, and the handler asks the board and draws the answer
 * as markers. Start makes the marker helper first, then wires the toggle and the dropdown and
 * enters the first mode. Taps on characters take a separate way, through SelectCharacter, and the
 * selection made there is what the path, move and look modes work on. The board and the views
 * container are made on first use and shared by the modes. Asynchronous work runs on the lifetime
 * token, which OnDestroy cancels before it takes down the views.
 */
#include "Game/Presentation/Dev/Tests/MyScript.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Toggle.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Common/Hexes/PathFindBoard.h"
#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace {

using Presentation::Views::CharacterView;

// The logger is asked for at each call and not held in a static, so no request is made before
// Awake has run Logger::Init.
Logger& ScriptLogger()
{
    return Logger::Create("MyScript");
}

// Gives the capitalised words for log lines, where fmt would print a bool as "true" or "false".
const char* Bool(bool value)
{
    return value ? "True" : "False";
}

// Rounds to two decimals for the log: {1, 0.5, -2} reads "(1.00, 0.50, -2.00)".
std::string Text(Engine::Vector3 v)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

// In ShowBoard red stands for an occupied hex and black for the other states that are not free;
// green marks results such as path nodes and free neighbours.
const Engine::Color red{1, 0, 0, 1};
const Engine::Color green{0, 1, 0, 1};
const Engine::Color black{0, 0, 0, 1};
const Engine::Color yellow{1, 0.92f, 0.016f, 1};

// The shape given to the boss's Occupant together with the tapped hex; {0, 0} is not in the list.
const std::vector<Position> bossHexes{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, -2}, {1, -2}};

// Shared by both branches of ShowBoard: hiding finds the markers by the same name they were shown
// under.
constexpr const char* boardStateContainerName = "BoardStateElementsContainterName";

} // namespace

const std::vector<std::string>& MyScript::FuncNames()
{
    // The order must follow the values of Funcs, since Start casts Mode to an index and the
    // dropdown's index back to Funcs. Picking "AddOccupant" gives index 3, which has to be the
    // value of Funcs::AddOccupant. A name added in one place needs its match in the other.
    static const std::vector<std::string> names{
        "TestSomething",  "TestInput",    "PathFindBoardNeighbours", "AddOccupant",    "DrawPath", "Move", "LookTo",
        "NearestFreeHex", "TestPushBack", "TestSubGridConverting",   "TestHexDistance"};
    return names;
}

// Defined here, where the included headers supply the full types that the owning pointers board
// and container delete.
MyScript::MyScript() = default;
MyScript::~MyScript() = default;

void MyScript::Awake()
{
    Logger::Init();
}

void MyScript::Start()
{
    // Made before the rest of Start, since ShowBoard uses it whether the board is shown or hidden.
    helpers = std::make_unique<TestHelpers>(GetGameObject());
    ScriptLogger().Log("Start MyScript");
    // The object named "CameraPivot" wins; without it the main camera's parent serves. If neither
    // is there, the reference is not set here, and OnDrag does nothing while it is empty.
    if (Engine::GameObject* pivot = Engine::GameObject::Find("CameraPivot"))
        cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
    else if (Engine::Camera* eye = Engine::Camera::Main(); eye && eye->GetTransform().Parent())
        cameraPivot = Engine::Ref<Engine::Transform>(eye->GetTransform().Parent());
    // Nobody awaits this task; the lifetime token is what ends it early.
    SchedulerTest(lifetime.Token()).Forget();

    // The listeners keep a Ref and look it up at each call instead of capturing this, as the
    // toggle and the dropdown may outlive the script.
    const Engine::Ref<MyScript> self(this);
    if (Engine::Toggle* toggle = ShowBoardToggle.Get()) {
        // The listener hears only later changes, so the toggle's present state is applied once by
        // hand.
        ShowBoard(toggle->IsOn());
        toggle->OnValueChanged().AddListener([self](bool on) {
            if (MyScript* alive = self.Get()) alive->ShowBoard(on);
        });
    }
    if (Engine::Dropdown* selector = ModeSelector.Get()) {
        selector->ClearOptions();
        selector->AddOptions(FuncNames());
        // Shows the starting mode without raising a change; the SwitchMode call at the end of
        // Start is what enters it, with or without a dropdown.
        selector->SetValueWithoutNotify(static_cast<int>(Mode));
        selector->OnValueChanged().AddListener([self](int value) {
            if (MyScript* alive = self.Get()) alive->SwitchMode(static_cast<Funcs>(value));
        });
    }
    SwitchMode(Mode);
}

void MyScript::Update()
{
    // GetKey is true in each frame the key is held; ChooseMode drops the repeats because the mode
    // is already the wanted one.
    if (Engine::Input::GetKey(Engine::Key::A)) ChooseMode(Funcs::AddOccupant);
    if (Engine::Input::GetKey(Engine::Key::M)) ChooseMode(Funcs::Move);
}

void MyScript::OnDestroy()
{
    // Cancelled first: a RunAddOccupant still waiting for its view then finds the token cancelled
    // and destroys that view itself, instead of adding it to the list emptied below.
    lifetime.Cancel();
    modeSubscriptions.clear();
    subscriptions.clear();
    for (const auto& view : characters) view->Destroy();
    characters.clear();
    currentSelectedCharacter.reset();
}

void MyScript::ChooseMode(Funcs mode)
{
    if (mode == Mode) return;
    // With a dropdown the change goes through its value, so the shown choice and Mode stay the
    // same; this relies on the listener from Start to call SwitchMode. Without one, SwitchMode is
    // called directly.
    if (Engine::Dropdown* selector = ModeSelector.Get())
        selector->SetValue(static_cast<int>(mode));
    else
        SwitchMode(mode);
}

// The running test's subscriptions go first: a tap never reaches two modes.
void MyScript::SwitchMode(Funcs mode)
{
    modeSubscriptions.clear();
    ScriptLogger().Log("EndMode");
    // Set before the check for a grid, so the mode is recorded even when there is nothing to
    // subscribe to; SelectCharacter reads it too.
    Mode = mode;
    ScriptLogger().Log("Star Mode");
    const Engine::Ref<MyScript> self(this);
    Camera::HexGrid* grid = hexGrid.Get();
    if (!grid) return;
    Engine::GameObject& object = grid->GetGameObject();
    if (mode == Funcs::TestInput) {
        auto& floor = *object.GetOrAddComponent<Camera::FloorLayer>();
        // Turns a member function into a callback that first checks whether the script is still
        // there, so the three drag subscriptions share one check.
        const auto relay = [self](void (MyScript::*handler)(const Engine::PointerEventData&)) {
            return [self, handler](const Engine::PointerEventData& data) {
                if (MyScript* alive = self.Get()) (alive->*handler)(data);
            };
        };
        modeSubscriptions.push_back(floor.BeginDrag().Subscribe(relay(&MyScript::OnBeginDrag)));
        modeSubscriptions.push_back(floor.Drag().Subscribe(relay(&MyScript::OnDrag)));
        modeSubscriptions.push_back(floor.EndDrag().Subscribe(relay(&MyScript::OnEndDrag)));
        return;
    }
    // The other modes share this one subscription, and OnPointerClick chooses by Mode. The trigger
    // is reused if the grid already has one, so repeated switching does not pile up components.
    auto& taps = *object.GetOrAddComponent<Engine::ObservablePointerClickTrigger>();
    modeSubscriptions.push_back(
        taps.OnPointerClickAsObservable().Subscribe([self](const Engine::PointerEventData& data) {
            if (MyScript* alive = self.Get()) alive->OnPointerClick(data);
        }));
}

HexBoard& MyScript::Board()
{
    // Takes its size from the grid at first use, so hexGrid must be set by then. The board is kept
    // from there on and does not follow a later change of the grid's size.
    if (!board) board = std::make_unique<HexBoard>(hexGrid->Columns(), hexGrid->Rows(), true);
    return *board;
}

Presentation::Views::CharacterViewsContainer& MyScript::Container()
{
    if (!container) {
        // Passing false keeps whatever already stands under the holder.
        Engine::Transform& holder = helpers->ObjectsContainer(CharactersContainerName, false);
        container = std::make_unique<Presentation::Views::CharacterViewsContainer>(hexGrid.Get(), &holder);
    }
    return *container;
}

// The clear flag decides whether markers of an earlier step stay: RunPushBack passes false on its
// second tap to keep the marker of the first.
Engine::Transform& MyScript::Markers(const char* name, bool clear)
{
    return helpers->ObjectsContainer(name, clear);
}

Position MyScript::TapHex(const Engine::PointerEventData& data) const
{
    // The point goes into this object's own space before the grid reads it. HexWorldPoint comes
    // back through the same transform, so the two must change together or markers would miss the
    // tapped hex.
    const Engine::Vector3 local = GetTransform().InverseTransformPoint(data.pointerCurrentRaycast.worldPosition);
    return hexGrid->HexFromLocalPoint(local);
}

Engine::Vector3 MyScript::HexWorldPoint(Position hex) const
{
    return GetTransform().TransformPoint(hexGrid->HexToLocalPoint(hex));
}

Engine::Vector3 MyScript::FineCellWorldPoint(Position cell) const
{
    // Goes from fine cell to 2D sub-grid point to world point. The grid does the last step, so
    // this object's transform is not applied as it is in HexWorldPoint.
    return hexGrid->SubGridPointToPoint(HexMath::Pointly::ToPoint(cell));
}

void MyScript::ShowBoard(bool show)
{
    ScriptLogger().Log("Switch Show Board");
    if (!show) {
        helpers->RemoveObjectsContainer(boardStateContainerName);
        return;
    }
    // The markers are a snapshot: occupants added or moved later appear only when ShowBoard runs
    // again.
    Engine::Transform& shown = Markers(boardStateContainerName);
    Board().ForEachHex([&](int x, int y, HexState state) {
        if (state == HexState::Free) return;
        helpers->CreateNewMarker(HexWorldPoint({x, y}), &shown, "blocked", 0.3f,
                                 state == HexState::Occupied ? red : black);
    });
}

void MyScript::OnPointerClick(const Engine::PointerEventData& data)
{
    ScriptLogger().Log("OnPointerClick");
    // Handlers that need just the hex get this one; the others get the event data, as they work
    // from the exact world point.
    const Position hex = TapHex(data);
    switch (Mode) {
    case Funcs::TestSomething:
        RunTestSomething(hex);
        break;
    case Funcs::PathFindBoardNeighbours:
        RunPathFindBoardNeighbours(data);
        break;
    case Funcs::AddOccupant:
        RunAddOccupant(hex).Forget();
        break;
    case Funcs::DrawPath:
        RunPath(hex, false);
        break;
    case Funcs::Move:
        RunPath(hex, true);
        break;
    case Funcs::LookTo:
        RunLookTo(data);
        break;
    case Funcs::TestPushBack:
        RunPushBack(hex);
        break;
    case Funcs::TestSubGridConverting:
        RunSubGridConverting(data);
        break;
    case Funcs::TestHexDistance:
        RunHexDistance(data);
        break;
    // Nothing to do on a floor tap: TestInput listens to drags, and NearestFreeHex does its work
    // in SelectCharacter when a character is tapped.
    case Funcs::TestInput:
    case Funcs::NearestFreeHex:
        break;
    }
}

void MyScript::RunTestSomething(Position hex)
{
    ScriptLogger().Log("Test Astar To Big");
    Engine::Transform& markers = Markers();
    // The first tap only places the boss; later taps draw the path the board finds between the
    // tapped hex and the boss for a distance of 2.
    if (!boss) {
        boss = std::make_unique<Occupant>(hex, bossHexes);
        Board().AddOccupant(*boss);
        return;
    }
    for (Position step : Board().FindPathToDistance(hex, *boss, 2))
        helpers->CreateNewMarker(HexWorldPoint(step), &markers, {}, 0.5f);
}

void MyScript::RunPathFindBoardNeighbours(const Engine::PointerEventData& data)
{
    Engine::Transform& markers = Markers();
    const PathFindBoard& fine = *Board().PathFindBoard();
    // The tap is resolved on the finer path-finding board, not on the visible hexes: world point
    // to sub-grid point to the cell holding it.
    const Position cell =
        HexMath::Pointly::PointToHex(hexGrid->PointToSubGridPoint(data.pointerCurrentRaycast.worldPosition));
    ScriptLogger().Log(fmt::format("pBoard: {0}:{1}", fine.Width, fine.Height));
    for (Position around : fine.Circle(cell, 3))
        helpers->CreateNewMarker(FineCellWorldPoint(around), &markers, {}, 0.3f, green);
}

// The hex is taken by value because the coroutine goes on after the tap that started it has
// returned. Several of these may be under way at once.
Engine::Task<> MyScript::RunAddOccupant(Position hex)
{
    ScriptLogger().Log("Add occupant");
    HexBoard& hexes = Board();
    if (!hexes.IsHexFree(hex)) co_return;
    // Deals the kinds out in turn: with three kinds, orders 0, 1, 2, 3 give kinds 0, 1, 2, 0. The
    // list must not be empty, as its size is the divisor.
    const std::string kind = characterKinds[characterOrder++ % characterKinds.size()];
    const std::int32_t id = CharacterIDSProvider::GetID(kind);
    auto occupant = std::make_unique<Occupant>(hex);
    // A free hex is not enough if the occupant cannot be placed there, so it may move to a nearby
    // position. From here on placed.HexPosition() counts, not the tapped hex.
    if (!hexes.CanBePlaced(*occupant)) occupant->SetHexPosition(hexes.NearestFreePositionFor(*occupant));
    // Registered before the view loads, so a second tap in the meantime finds the hex taken.
    const bool added = hexes.AddOccupant(*occupant);
    // Stays valid after the move into occupants and when that vector grows, since only the owning
    // pointer moves and not the occupant.
    Occupant& placed = *occupant;
    occupants.push_back(std::move(occupant));
    // Copied into the coroutine before the wait: the script may be gone afterwards, so the token
    // is checked before members or the board are touched.
    const Engine::CancellationToken token = lifetime.Token();
    std::shared_ptr<CharacterView> view;
    try {
        view = co_await CharacterView::CreateAsync(kind, Container(), token, id, placed.HexPosition());
    } catch (const std::exception& e) {
        // An occupant without its view would block its hex for good.
        if (!token.IsCancellationRequested()) {
            // Only the board lets go of it; the object itself stays in occupants.
            hexes.RemoveOccupant(placed);
            ScriptLogger().LogError(
                fmt::format("No view of kind {0}, its occupant leaves the board: {1}", kind, e.what()));
        }
        co_return;
    }
    // The view arrived after OnDestroy cancelled the token, so the characters list will not take
    // care of it and it is destroyed here.
    if (token.IsCancellationRequested()) {
        view->Destroy();
        co_return;
    }
    if (!added) {
        ScriptLogger().LogError(fmt::format("Can't add to board at pos {0}", hex.ToString()));
        view->Destroy();
        co_return;
    }
    characters.push_back(view);
    const Engine::Ref<MyScript> self(this);
    // Held weakly, so the tap subscription does not keep a destroyed character's view alive.
    const std::weak_ptr<CharacterView> weak = view;
    auto& taps = *view->Transform()->GetGameObject().GetOrAddComponent<Engine::ObservablePointerClickTrigger>();
    // Kept apart from modeSubscriptions, so characters remain selectable after a mode switch.
    subscriptions.push_back(taps.OnPointerClickAsObservable().Subscribe([self, weak](const Engine::PointerEventData&) {
        MyScript* alive = self.Get();
        if (auto tapped = weak.lock(); alive && tapped) alive->SelectCharacter(tapped);
    }));
}

void MyScript::SelectCharacter(const std::shared_ptr<CharacterView>& view)
{
    if (!view || !view->HasView()) return;
    Engine::Vector3 top = view->Position();
    // The marker sits at the top of the collider when there is one: bounds centred at (2, 1, 3)
    // and 2 high give (2, 2, 3). Otherwise the view's own position is used.
    if (Engine::BoxCollider* collider = view->Collider.Get()) {
        const Engine::Bounds bounds = collider->GetBounds();
        top = {bounds.center.x, bounds.Max().y, bounds.center.z};
    }
    // One marker serves all selections. It is made without a container, so clearing a mode's
    // markers leaves it in place.
    if (!characterMarker)
        characterMarker =
            Engine::Ref<Engine::Transform>(&helpers->CreateNewMarker(top, nullptr, "CharacterMarker", 0.3f, yellow));
    characterMarker->SetPosition(top);
    characterMarker->GetGameObject().SetActive(true);
    currentSelectedCharacter = view;
    // The selection itself holds in all modes; only NearestFreeHex goes on to mark the free
    // neighbours of the tapped character.
    if (Mode != Funcs::NearestFreeHex) return;
    Engine::Transform& markers = Markers();
    IHexPositionHolder* occupant = Board().GetOccupant(view->CurrentHex());
    if (!occupant) return;
    std::vector<Position> free;
    for (Position around : Board().NeighboursFree(*occupant)) free.push_back(around);
    ScriptLogger().Log(fmt::format("neighbours : {0}", free.size()));
    for (Position around : free) helpers->CreateNewMarker(HexWorldPoint(around), &markers, {}, 0.4f, green);
}

void MyScript::RunPath(Position hex, bool move)
{
    ScriptLogger().Log("Move character");
    // A copy of the shared pointer, so the view stays alive through this method even if the
    // selection changes.
    const std::shared_ptr<CharacterView> view = currentSelectedCharacter;
    if (!view || !view->HasView()) {
        ScriptLogger().LogWarning("character not selected");
        return;
    }
    const Position from = view->CurrentHex();
    IHexPositionHolder* occupant = Board().GetOccupant(from);
    if (!occupant) {
        ScriptLogger().LogError("Occupant is null");
        return;
    }
    // The smooth path comes as 2D sub-grid points and is turned into world points, which the
    // markers use as they are.
    std::vector<Engine::Vector3> points;
    for (Engine::Vector2 point : Board().FindSmoothPath(from, hex, true))
        points.push_back(hexGrid->SubGridPointToPoint(point));
    // Checked before anything moves, so without a path the board and the character both stay as
    // they were.
    if (points.empty()) {
        ScriptLogger().LogWarning(fmt::format("Path is empty {0}:{1}", from.ToString(), hex.ToString()));
        return;
    }
    if (!move) {
        Engine::Transform& path = Markers("Path");
        for (Engine::Vector3 point : points) helpers->CreateNewMarker(point, &path, "pathNode", 0.3f, green);
        return;
    }
    // The board is updated before the walk begins, so the target hex counts as taken while the
    // character is still on its way.
    Board().MoveOccupant(*occupant, hex);
    // The walk takes points in the space the view stands in.
    const Engine::Transform* parent = view->Transform()->Parent();
    for (Engine::Vector3& point : points)
        if (parent) point = parent->InverseTransformPoint(point);
    view->MoveByPathAsync(std::move(points), CharacterView::MoveAnimation, lifetime.Token()).Forget();
}

void MyScript::RunLookTo(const Engine::PointerEventData& data)
{
    if (!currentSelectedCharacter || !currentSelectedCharacter->HasView()) {
        ScriptLogger().LogWarning("character not selected");
        return;
    }
    // Faces the exact point tapped, not the centre of its hex.
    currentSelectedCharacter->LookTo(data.pointerCurrentRaycast.worldPosition, false, true);
}

void MyScript::RunPushBack(Position hex)
{
    // Works on pairs of taps: the first is the one who pushes, the second the one pushed, and the
    // green marker shows where BackPosition puts the latter.
    if (!pushBackFirstPoint) {
        Engine::Transform& shown = Markers("TestPushBack");
        helpers->CreateNewMarker(HexWorldPoint(hex), &shown, "applier", 0.5f);
        pushBackFirstPoint = hex;
        return;
    }
    Engine::Transform& shown = Markers("TestPushBack", false);
    helpers->CreateNewMarker(HexWorldPoint(hex), &shown, "target", 0.5f, red);
    helpers->CreateNewMarker(HexWorldPoint(HexBoard::BackPosition(*pushBackFirstPoint, hex)), &shown, "result", 0.5f,
                             green);
    // Forgets the pair, so the next tap starts a new one and asks for its container afresh.
    pushBackFirstPoint.reset();
}

void MyScript::RunSubGridConverting(const Engine::PointerEventData& data)
{
    const Engine::Vector2 subGrid = hexGrid->PointToSubGridPoint(data.pointerCurrentRaycast.worldPosition);
    const Position cell = HexMath::Pointly::PointToHex(subGrid);
    Engine::Transform& shown = Markers("TestSubGridConvering");
    // Drawn at the centre of the cell found, so the gap between the marker and the tap shows what
    // the rounding to a cell did.
    helpers->CreateNewMarker(FineCellWorldPoint(cell), &shown, "subGrid", 0.1f, red);
}

void MyScript::RunHexDistance(const Engine::PointerEventData& data)
{
    const Position hex = hexGrid->HexFromPoint(data.pointerCurrentRaycast.worldPosition);
    // Cleared on the first tap of a pair and kept on the second, so both ends of the measured
    // distance are visible together.
    Engine::Transform& shown = Markers("testHexDistanceMarkerContainer", !firstPosition.has_value());
    helpers->CreateNewMarker(HexWorldPoint(hex), &shown, {}, 0.5f);
    if (!firstPosition) {
        firstPosition = hex;
        return;
    }
    ScriptLogger().Log(fmt::format("{0} - {1} = {2}", firstPosition->ToString(), hex.ToString(),
                                   HexBoard::HexDistance(*firstPosition, hex)));
    firstPosition.reset();
}

void MyScript::TestAstar(const Engine::PointerEventData& data)
{
    Engine::Transform& markers = Markers();
    const Position target = TapHex(data);
    for (Position step : Board().FindPathToNeighbour(Position::Zero, target))
        helpers->CreateNewMarker(HexWorldPoint(step), &markers, {}, 0.5f);
}

void MyScript::TestCircle(const Engine::PointerEventData& data)
{
    Engine::Transform& markers = Markers();
    for (Position around : Board().Circle(TapHex(data), 2))
        helpers->CreateNewMarker(HexWorldPoint(around), &markers, {}, 0.5f);
}

void MyScript::TestPathFindingConversion(const Engine::PointerEventData& data)
{
    const Position hex = TapHex(data);
    const Position pointy = HexMath::MapFlatToPointly(hex);
    ScriptLogger().Log(fmt::format("hex: {0} -> {1}", hex.ToString(), pointy.ToString()));
    Camera::HexGrid* fine = PathFindHexGrid.Get();
    if (!fine) return;
    // Must come before the lines below: it creates touchMarker if there is none yet. Its position
    // and its 0.3 scale are then replaced by the fine grid's point and 0.1.
    TestConversion(data);
    touchMarker->SetPosition(fine->GetTransform().TransformPoint(fine->HexToLocalPoint(pointy)));
    touchMarker->SetLocalScale({0.1f, 0.1f, 0.1f});
}

void MyScript::TestConversion(const Engine::PointerEventData& data)
{
    const Engine::Vector3 point = HexWorldPoint(TapHex(data));
    if (!touchMarker)
        touchMarker = Engine::Ref<Engine::Transform>(&helpers->CreateNewMarker(point, nullptr, "TouchMarker"));
    touchMarker->SetPosition(point);
    touchMarker->SetLocalScale({0.3f, 0.3f, 0.3f});
}

void MyScript::OnBeginDrag(const Engine::PointerEventData& data)
{
    ScriptLogger().Log("OnBeginDrag at: " + Text(data.pointerCurrentRaycast.worldPosition));
}

// The pivot turns by the rotation that carries the point under the finger now onto the point that was under it a
// step ago, its vertical part held small so the view never tips over.
void MyScript::OnDrag(const Engine::PointerEventData& data)
{
    Engine::Camera* eye = Engine::Camera::Main();
    Engine::Transform* pivot = cameraPivot.Get();
    if (!eye || !pivot) return;
    // Where the pointer was one step ago: position (400, 300) with delta (10, 0) gives (390, 300).
    const Engine::Vector2 previous = data.position - data.delta;
    Engine::RaycastHit hit;
    // The earlier point is found again on the floor layer alone. If that ray misses the floor
    // there is nothing to turn from, and this step is skipped.
    if (!Engine::Physics::Raycast(eye->ScreenPointToRay({previous.x, previous.y, 0.0f}), hit, Engine::Physics::Infinity,
                                  Camera::FloorLayer::LayerMask)) {
        ScriptLogger().LogError("ray");
        return;
    }
    const Engine::Vector3 world = data.pointerCurrentRaycast.worldPosition;
    ScriptLogger().Log("raycast wp: " + Text(world));
    // Both points count as directions from the world origin, so the size of the turn depends on
    // where on the floor the drag happens.
    Engine::Quaternion turn = Engine::Quaternion::FromToRotation(world, hit.point);
    // For a turn about the vertical axis alone, y is the sine of half the angle, so steps up to
    // about 17 degrees pass unchanged.
    turn.y = std::clamp(turn.y, -0.15f, 0.15f);
    // Clamping one component breaks the quaternion's unit length, so the product is normalised
    // before it is set. Multiplying on the right applies the turn in the pivot's own space.
    pivot->SetRotation((pivot->Rotation() * turn).Normalized());
}

void MyScript::OnEndDrag(const Engine::PointerEventData& data)
{
    const Engine::Vector3 world = data.pointerCurrentRaycast.worldPosition;
    // Logged in the pivot's space, or as the plain world point when there is no pivot.
    const Engine::Vector3 local = cameraPivot ? cameraPivot->InverseTransformPoint(world) : world;
    ScriptLogger().Log("OnEndDrag at: " + Text(local));
}

// Two waits on the World clock at once, the longer one ended by the shorter's completion.
Engine::Task<> MyScript::SchedulerTest(Engine::CancellationToken lifetimeToken)
{
    // Linked, so the longer wait ends either with the script's lifetime or by the Cancel call
    // below.
    auto source = Engine::CancellationTokenSource::CreateLinkedTokenSource({lifetimeToken});
    TickableManager::Group& world = TickableManagerSingleton::Component().GetOrCreateGroup(1);
    // Has no captures on purpose of lifetime: a coroutine copies its parameters into its own
    // frame, while captures would stay behind in the lambda object.
    auto longer = [](TickableManager::Group& group, Engine::CancellationToken token,
                     Engine::CancellationToken lifetimeToken) -> Engine::Task<> {
        const bool completed = co_await group.ScheduleAsync(std::chrono::seconds(10), token);
        // Asks the lifetime token and not its own, since its own is cancelled in the normal run
        // too and the result should still be logged then.
        if (!lifetimeToken.IsCancellationRequested())
            ScriptLogger().Log(fmt::format("SchdulerAsync2 action completed {0}", Bool(completed)));
    };
    Engine::Task<> second = longer(world, source->Token(), lifetimeToken);
    const bool completed = co_await world.ScheduleAsync(std::chrono::seconds(5), lifetimeToken);
    if (!lifetimeToken.IsCancellationRequested())
        ScriptLogger().Log(fmt::format("SchdulerAsync1 action completed {0}", Bool(completed)));
    // The longer wait ends here in every case, the scene's end included: it holds the source's token.
    source->Cancel();
    // Awaited so that the source and the lambda outlast the longer wait. With the shorter one over
    // after 5 seconds, it does not run its full 10.
    co_await second;
}

} // namespace Game::Tests
