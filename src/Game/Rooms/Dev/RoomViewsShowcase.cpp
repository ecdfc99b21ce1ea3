#include "Game/Rooms/Dev/RoomViewsShowcase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Key.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/World/Light.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/QuietQuestsController.h"
#include "Game/Rooms/Edge/HomeLocationButton.h"
#include "Game/Rooms/Edge/RunningText.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Lighting/FogStateController.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Views/CloseDoorView.h"
#include "Game/Rooms/Views/RoomView.h"

namespace Game::Rooms::Dev {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The first room with doors north and east, the east one for level 5, and two givers.
class ShowcaseRoom final : public IRoomModel {
public:
    ShowcaseRoom()
    {
        // The two kinds must match those that ShowcaseQuests tests for, or the givers would have
        // no quests. They stand at (2, 4) and (4, 4). The loop's kind hides the member of the same
        // name, which keeps its own value.
        for (const auto& [kind, prefab, x] : {std::tuple{"jess", "ch_jess", 2}, std::tuple{"police", "ch_police", 4}}) {
            PQuestGiver& giver = givers.emplace_back();
            giver.set_kind(kind);
            giver.set_prefabkind(prefab);
            giver.mutable_position()->set_x(x);
            giver.mutable_position()->set_y(4);
            giver.set_rotationy(180.0f);
        }
    }
    const std::string& RoomKind() const override { return kind; }
    std::string TemplateName() override { return "city1_loc1_room1"; }
    // An empty result means there is no door on that side, while a default lock means a door
    // without a requirement. The east lock asks for level 5, one more than the level 4 player that
    // Build creates, so that door stays shut for them.
    std::optional<DoorLock> DoorOn(Direction direction) const override
    {
        if (direction == Direction::North) return DoorLock{};
        if (direction == Direction::East) return DoorLock{5, ""};
        return std::nullopt;
    }
    // Returned by reference, so the model has to outlive its readers; the showcase holds it in a
    // member for that reason.
    const std::vector<PQuestGiver>& QuestGivers() const override { return givers; }
    const std::vector<PPatrolSupply>& PatrolSupplies() const override { return supplies; }

private:
    std::string kind = "loc1room1";
    std::vector<PQuestGiver> givers;
    std::vector<PPatrolSupply> supplies;
};

// Ignores everything it is told and answers only whether a neighbour exists. The directions it
// accepts have to stay the same as the doors of ShowcaseRoom, north and east.
class ShowcaseRooms final : public IRoomsController {
public:
    void SetRoom(const std::string&, const std::string&) override {}
    bool QuestIsFinish() const override { return false; }
    void SetQuestIsFinish(bool) override {}
    void TouchQuestGiver(const PQuestGiver&) override {}
    std::optional<std::string> GetRoomByDirection(const std::string&, Direction direction) override
    {
        if (direction == Direction::North || direction == Direction::East) return "next";
        return std::nullopt;
    }
};

// Three processed quests, the second the main one, with a task of one or two talks.
class ShowcaseQuests final : public QuietQuestsController {
public:
    ShowcaseQuests()
    {
        // Each row gives the kind, whether the quest is the main one, and the lines of its task.
        // The rows fill two stores: the descriptions, found by kind, and the active quests, kept
        // in this order.
        const std::tuple<const char*, bool, std::vector<const char*>> made[] = {
            {"q_parcel", false, {"Talk to Jess"}},
            {"q_main", true, {"Find the police", "Ask about the car"}},
            {"q_roof", false, {"Look on the roof"}}};
        for (const auto& [kind, main, lines] : made) {
            PQuestInfo& info = infos[kind];
            info.set_kind(kind);
            info.set_mainquest(main);
            PQuestTask* task = info.add_tasksqueue();
            // This reference is good only until the next iteration, whose emplace_back may move
            // the vector's elements; everything added to the quest is therefore added within this
            // pass.
            PQuest& quest = active.emplace_back();
            quest.set_kind(kind);
            quest.set_state(PQuestState_Processed);
            PQuestTaskProgress* progress = quest.add_tasksprogress();
            for (const char* line : lines) {
                // The display line itself is stored as the character kind, because
                // GetTextForSubTask returns that field unchanged. So "Find the police" reaches the
                // list without a translation entry.
                task->add_subtasks()->mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind(
                    line);
                // One progress entry for each subtask keeps the two lists the same length:
                // "q_main" gets two of each, the others one.
                progress->add_subtasksprogess();
            }
        }
    }
    std::vector<PQuest> ActiveQuests() override { return active; }
    // The pointer leads into the map. Its nodes do not move and nothing is added after
    // construction, so it stays valid as long as this controller lives; an unknown kind gives
    // null.
    const PQuestInfo* GetQuestInfo(const std::string& kind) override
    {
        const auto found = infos.find(kind);
        return found == infos.end() ? nullptr : &found->second;
    }
    std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess&, const PQuestInfo&,
                                  bool) override
    {
        return subTask.typesubtask().talkwithcharactersubtask().characterkind();
    }
    std::optional<PQuest> GetGuestWithNeedTalk(const std::string& kind) override
    {
        if (kind != "jess") return std::nullopt;
        // The first active quest is the first row of the table, "q_parcel".
        return active.front();
    }
    const PQuestInfo* GetNotStartedQuestForQuestGiver(const std::string& kind) override
    {
        // The map is ordered by key, so its first entry is "q_main", not "q_parcel", which was
        // inserted first. Renaming a quest can change which one the police offer.
        return kind == "police" ? &infos.begin()->second : nullptr;
    }

private:
    std::map<std::string, PQuestInfo> infos;
    std::vector<PQuest> active;
};

// Gives the object a rectangle that exactly covers the span between its anchors. Where both
// anchors are the same point the result has no size, so such callers set one on the returned
// reference, as the task list and the edge button do.
Engine::RectTransform& Rect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax)
{
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0, 0});
    // Made at the parent's pivot, which is a corner for the task list: the rectangle goes where its anchors say.
    rect->SetAnchoredPosition({0, 0});
    return *rect;
}

Engine::Text& Label(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, float size)
{
    GameObject* object = GameObject::Create(name, parent.GetTransform());
    Rect(*object, anchorMin, anchorMax);
    auto* label = object->AddComponent<Engine::Text>();
    label->SetFontSize(size);
    // The text takes no touches, so a tap on it can reach what lies behind, such as the room's
    // floor.
    label->SetRaycastTarget(false);
    label->SetVerticalAlignment(Engine::VerticalTextAlignment::Middle);
    return *label;
}

// A coloured rectangle given as fractions of its parent. It returns the object so that callers can
// add their own component or children; like Label, it lets touches through.
GameObject& Panel(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Engine::Color color)
{
    GameObject* object = GameObject::Create(name, parent.GetTransform());
    Rect(*object, anchorMin, anchorMax);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *object;
}

} // namespace

void RoomViewsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &RoomViewsShowcase::Build);
}

void RoomViewsShowcase::Build(Engine::Scene& scene)
{
    (void)scene;
    // A player of level 4 on the first location, unless one is there: the room view takes its map on creation.
    if (!UserHolder::User()) {
        PUser record;
        record.mutable_userbase()->set_id("showcase");
        record.mutable_userbase()->set_level(4);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.set_maplevel("city1_loc1");
        UserHolder::ReplaceUser(std::make_shared<User>(record));
    }
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::InputModule>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();

    // Only the grid: the room's own floor takes the taps and shows the ground.
    Camera::DevHexBoardSettings board;
    board.gridWidth = std::nullopt;
    board.collider = false;
    board.floorLayer = false;
    Camera::HexGrid* grid = &Camera::DevHexBoard::Build(board);
    // The world position of hex (3, 3). The camera and the cube are placed relative to it, so they
    // follow if the grid's placement changes.
    const Engine::Vector3 middle = grid->GetTransform().TransformPoint(grid->HexToPoint({3, 3}));

    GameObject* eye = GameObject::Create("Main Camera");
    // The offset and the tilt belong together. From 15 up, a 60 degree downward look meets the
    // ground 15 / tan 60 = 8.66 ahead, close to the 8.5 the camera stands back, so hex (3, 3) sits
    // near the centre of the picture.
    eye->GetTransform().SetPosition(middle + Engine::Vector3{0, 15.0f, -8.5f});
    eye->GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(*Engine::Color::FromHex("#1B2430"));

    GameObject* cube = GameObject::Create("Cube");
    cube->GetTransform().SetPosition(middle + Engine::Vector3{0, 0.5f, 1.5f});
    auto* shape = cube->AddComponent<Engine::ShapeRenderer>();
    shape->SetSize({0.6f, 0.6f, 0.6f});
    shape->SetColor(*Engine::Color::FromHex("#FFB300"));

    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>();
    hud->AddComponent<Engine::CanvasScaler>();

    // The task list at the top right.
    GameObject* tasksObject = GameObject::Create("QuestTasks", hud->GetTransform());
    auto& tasksRect = Rect(*tasksObject, {1, 1}, {1, 1});
    tasksRect.SetPivot({1, 1});
    // Has to follow Rect, which sets the size to zero. Both anchors are the top right corner, so
    // this is the full size, 420 by 220, and the pivot in the same corner makes it extend left and
    // down.
    tasksRect.SetSizeDelta({420, 220});
    auto* tasksBack = tasksObject->AddComponent<Engine::Image>();
    tasksBack->SetColor({0, 0, 0, 0.35f});
    tasksBack->SetRaycastTarget(false);
    auto* tasks = tasksObject->AddComponent<GlobalMap::QuestTasksContoller>();
    tasks->firstQuestTask = Engine::ObjectTemplate::Load("UI/GlobalMap/QuestTaskFirst");
    tasks->simpleQuestTask = Engine::ObjectTemplate::Load("UI/GlobalMap/QuestTask");
    GameObject* rows = GameObject::Create("Rows", tasksObject->GetTransform());
    Rect(*rows, {0, 0}, {1, 1});
    // The rows one under another, each as tall as its template.
    auto* column = rows->AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(4);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    // The rows go into this child, not into the list object itself, so the layout arranges only
    // them and the list keeps its own background and size.
    tasks->parentTasks = &rows->GetTransform();
    tasks->firstColor = *Engine::Color::FromHex("#FFE082");
    tasks->secondColor = *Engine::Color::FromHex("#B3E5FC");
    tasks->thirdColor = *Engine::Color::FromHex("#C8E6C9");
    tasks->duration = 0.6f;
    tasks->displayPos = {-20, -20};
    tasks->hidePos = {400, 0};

    // The closed door's marker, bottom left.
    GameObject& marker = Panel(*hud, "ClosedDoor", {0.02f, 0.12f}, {0.32f, 0.2f}, {0, 0, 0, 0.55f});
    // The marker is only prepared here. It is tied to the east door in OnBuilt, since the room is
    // not built yet.
    auto* closed = marker.AddComponent<Views::CloseDoorView>();
    closed->labelNeedLevel = &Label(marker, "NeedLevel", {0, 0}, {1, 1}, 24);
    closed->labelNeedItem = &Label(marker, "NeedItem", {0, 0}, {1, 1}, 24);

    // The running caption, in a panel narrower than its text.
    GameObject& captionPanel = Panel(*hud, "Caption", {0.36f, 0.12f}, {0.62f, 0.2f}, {0, 0, 0, 0.55f});
    // Clips the caption to the panel; without it the long line would be drawn across the rest of
    // the screen.
    captionPanel.AddComponent<Engine::RectMask>();
    Engine::Text& caption = Label(captionPanel, "Text", {0, 0}, {1, 1}, 24);
    // Without wrapping the text stays on one line and overflows the panel, which gives the running
    // motion something to reveal.
    caption.SetWordWrapping(false);
    caption.SetText(
        "City 1, location 1: the first room of the first location, with its car, two quest givers and a quest object");
    caption.GetGameObject().AddComponent<Edge::RunningText>()->speed = 1.5f;

    // The edge button over the cube.
    GameObject* buttonObject = GameObject::Create("EdgeButton", hud->GetTransform());
    // The anchors meet at the centre of the screen, so the size has to be given: 120 by 48.
    Rect(*buttonObject, {0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({120, 48});
    auto* button = buttonObject->AddComponent<Edge::HomeLocationButton>();
    GameObject& content = Panel(*buttonObject, "Content", {0, 0}, {1, 1}, *Engine::Color::FromHex("#E53935"));
    button->content = &content.GetTransform();
    button->text = &Label(content, "Label", {0, 0}, {1, 1}, 22);
    button->text->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Center);
    button->SetTextFixed("home");
    // The owner is the cube that Update sweeps from side to side, so the button has a moving
    // target to follow through the camera set below.
    button->SetOwner(&cube->GetTransform());
    button->offsetY = 1.2f;
    button->SetStickToEdges(true);
    button->stickToEdgesSettings = {0.1f, 0.9f, {70.0f, -70.0f, 0.0f, 0.0f}};
    button->SetOwnerCamera(camera);

    Engine::Text& status = Label(*hud, "Status", {0.02f, 0.02f}, {0.98f, 0.1f}, 26);

    GameObject* root = GameObject::Create("RoomViewsShowcase");
    auto* showcase = root->AddComponent<RoomViewsShowcase>();
    // The room view is created this late because the player must already exist, which the start of
    // Build makes sure of. The pointers set after it are what Start, OnBuilt and Update work with.
    showcase->view = GameObject::Create("loc1room1")->AddComponent<Views::RoomView>();
    showcase->closedDoor = closed;
    showcase->tasks = tasks;
    showcase->edgeButton = button;
    showcase->cube = &cube->GetTransform();
    showcase->statusLabel = &status;
}

void RoomViewsShowcase::Start()
{
    previousQuests = GameControllers::SetQuests(std::make_shared<ShowcaseQuests>());
    previousRooms = GameControllers::SetRooms(std::make_shared<ShowcaseRooms>());
    room = std::make_shared<ShowcaseRoom>();
    // Building goes on over later frames; the returned task is kept so that Update can see when it
    // completes.
    building = view->SetViewModel(room, false);
    if (tasks) {
        // The rows are filled before the list is displayed, so it does not come in empty.
        tasks->Refresh();
        tasks->Display(true);
        Engine::Debug::Log(fmt::format("Dev/RoomViews: {0} quest rows", tasks->TaskCount()));
    }
    if (edgeButton) edgeButton->Show();
    // Disabled objects are searched too, so a caption that is switched off at this moment is also
    // started.
    for (Edge::RunningText* running :
         Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Edge::RunningText>())
        running->Run();
    FogStateController::Singleton().ApplyFogState("city1");
    ShowStatus("Dev/RoomViews: building the room");
}

// Runs once, after the room's task has succeeded. The flag is set before anything else, so neither
// the early return for a missing location nor an exception further down makes Update call it
// again.
void RoomViewsShowcase::OnBuilt()
{
    built = true;
    LocationConstructor::Location* location = view->GetLocation();
    if (!location) return;
    // Neither of these hexes is one the givers stand on, (2, 4) and (4, 4).
    const std::vector<Position> blocked{{1, 1}, {5, 2}};
    location->RefreshBlockingHexes(&blocked);
    location->HexesParent().GetGameObject().SetActive(true);
    // A quest object on the floor, its icon shown: a touch says its bark once and puts the icon away.
    GameObject* table = GameObject::Create("Table", location->GetTransform());
    // Half the table's height of 0.8 is 0.4, so a box centred on this position rests on the
    // location's zero level.
    table->GetTransform().SetLocalPosition({-3.0f, 0.4f, 2.0f});
    auto* tableShape = table->AddComponent<Engine::ShapeRenderer>();
    tableShape->SetSize({1.2f, 0.8f, 0.8f});
    tableShape->SetColor(*Engine::Color::FromHex("#8D6E63"));
    // The same size as the visible shape, so the touchable area matches what is drawn.
    table->AddComponent<Engine::BoxCollider>()->SetSize({1.2f, 0.8f, 0.8f});
    auto* quest = table->AddComponent<QuestTouchObject>();
    quest->SetKind("Table");
    quest->SetActionKind("rs_gold");
    quest->SetMustTouch(true);
    QuestTouchObject::Stage stage;
    // A checked reference rather than a plain pointer: the callback asks for the transform at the
    // time of the call and gets null if the table is gone.
    const Engine::Ref<Engine::Transform> speaker(&table->GetTransform());
    stage.avatar = [speaker] { return speaker.Get(); };
    // The table stands in for the speaking character: its text goes to the status line, and the
    // transform and both numbers are ignored.
    stage.speak = [this](Engine::Transform&, float, const std::string& text, float) {
        ShowStatus("Dev/RoomViews: the table says \"" + text + "\"");
    };
    quest->SetStage(std::move(stage));
    // A touch starts the action, the action speaks through the stage set above, and its end is
    // reported by the second subscription. The stage is therefore set before any touch can arrive.
    subscriptions.push_back(
        quest->OnTouchQuestObject().Subscribe([](QuestTouchObject& touched) { touched.ActivateAction().Forget(); }));
    subscriptions.push_back(quest->OnFinishAction().Subscribe(
        [this](QuestTouchObject&) { ShowStatus("Dev/RoomViews: the table's action is done"); }));
    touchObject = Engine::Ref<QuestTouchObject>(quest);
    if (closedDoor) {
        // The marker is registered before the refresh, so that the refresh already covers it.
        view->RegisterCloseDoor(Direction::East, *closedDoor);
        view->RefreshDoorsClosed();
    }
    if (Engine::Transform* floor = location->Floor()) {
        auto* surface = floor->GetGameObject().GetComponent<Camera::TapSurface>();
        // A surface already on the floor is reused; one is added only if there is none, so the
        // floor never ends up with two from here.
        if (!surface) surface = floor->GetGameObject().AddComponent<Camera::TapSurface>();
        FloorTouchController& touches = FloorTouchController::Singleton();
        touches.Init(*surface);
        subscriptions.push_back(touches.OnHexTap().Subscribe([this](Position hex) {
            Engine::Debug::Log(fmt::format("Dev/RoomViews: tapped hex ({0}, {1})", hex.X, hex.Y));
            ShowStatus(fmt::format("Dev/RoomViews: tapped hex ({0}, {1})", hex.X, hex.Y));
        }));
        subscriptions.push_back(touches.OnMovingTap().Subscribe([this](Vector2 step) {
            // The arrow is looked up on every event because the view or the arrow may be missing,
            // in which case the drag is ignored.
            if (DoorArrow* arrow = view ? view->GetArrow(Direction::East) : nullptr)
                arrow->SetFrameAnimation(std::clamp(std::abs(step.x) / 300.0f, 0.0f, 1.0f));
        }));
        subscriptions.push_back(touches.OnEndTap().Subscribe([this](Vector2) {
            // Letting go takes the arrow out of the frame the drag had set, so it does not stay
            // partly filled.
            if (DoorArrow* arrow = view ? view->GetArrow(Direction::East) : nullptr) arrow->Idle();
        }));
    }
    ShowStatus("Dev/RoomViews: drag to fill the east arrow, tap for a hex, F for the fog");
}

void RoomViewsShowcase::Update()
{
    // Polled each frame until the room is done; before Start there is no task, and after the first
    // outcome the flag closes this branch.
    if (!built && building && building->IsCompleted()) {
        try {
            // Called for its exception: a failed build surfaces here and skips OnBuilt.
            building->GetResult();
            OnBuilt();
        } catch (const std::exception& error) {
            // A failure also counts as finished; otherwise the same error would be raised and
            // shown every frame. The catch covers errors thrown by OnBuilt as well.
            built = true;
            ShowStatus(std::string("Dev/RoomViews: the room failed: ") + error.what());
        }
    }
    // The object makes its icon when it starts, a frame after it was added.
    if (QuestTouchObject* quest = touchObject.Get(); quest && !iconShown && quest->Icon()) {
        quest->ShowIcon();
        iconShown = true;
    }
    time += Engine::Time::DeltaTime();
    if (cube) {
        // The starting x is remembered on the first pass. Adding the swing to the current position
        // instead would make the cube drift away.
        if (!middleX) middleX = cube->Position().x;
        Engine::Vector3 at = cube->Position();
        // The cube swings 9 units to each side, one full cycle taking 2π / 0.8, about 7.85
        // seconds: at 1.96 seconds it is at +9, at 3.93 back in the middle. Its height and depth
        // stay as they were.
        at.x = *middleX + static_cast<float>(9.0 * std::sin(time * 0.8));
        cube->SetPosition(at);
    }
    if (Engine::Input::GetKeyDown(Engine::Key::F)) {
        // The press flips the remembered state first, so the controller and the status line both
        // get the new value.
        fogOn = !fogOn;
        FogStateController::Singleton().SetFogActive(fogOn);
        ShowStatus(fogOn ? "Dev/RoomViews: fog on" : "Dev/RoomViews: fog off");
    }
}

void RoomViewsShowcase::ShowStatus(const std::string& line)
{
    // Without a label the message is dropped, so callers need no check of their own.
    if (statusLabel) statusLabel->SetText(line);
}

void RoomViewsShowcase::OnDestroy()
{
    // The callbacks hold this component, and the floor touch controller is a singleton that can go
    // on raising events, so they are released before anything else.
    subscriptions.clear();
    // Restored only if something was there before the swap in Start; an empty pointer is never
    // handed back.
    if (previousQuests) GameControllers::SetQuests(previousQuests);
    if (previousRooms) GameControllers::SetRooms(previousRooms);
}

Engine::Component* RoomViewsShowcase::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<RoomViewsShowcase>();
}

} // namespace Game::Rooms::Dev
