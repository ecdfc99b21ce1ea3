#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/CharacterStatus.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewModes.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Game/Rooms/Views/CloseDoorView.h"
#include "Game/Rooms/Views/IRoomAvatar.h"
#include "Game/Rooms/Views/RoomAddresses.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/Net/Controllers/IPatrolSupplyDialog.h"
#include "Game/Rooms/Patrols/PatrolChest.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "RoomQuests.h"
#include "RoomSceneFixture.h"

namespace TestSupport {
namespace {

using Game::Direction;
using Game::Position;
using Game::Rooms::DoorArrow;
using Game::Rooms::Views::RoomView;
namespace RoomAddresses = Game::Rooms::Views::RoomAddresses;

// A room of the first location with the doors and givers a test gives it.
class TestRoom final : public Game::IRoomModel {
public:
    // The kind and the template name are independent: the fixture pairs loc1room1 with
    // city1_loc1_room1, and a test may change the template alone.
    TestRoom(std::string kind, std::string templateName) : kind(std::move(kind)), templateName(std::move(templateName))
    {
    }
    const std::string& RoomKind() const override { return kind; }
    std::string TemplateName() override { return templateName; }
    // Being in the map is what makes a door. A default DoorLock still counts as one, so tests
    // write doors[side] = {} for a side with a door, and a side left out gives nullopt.
    std::optional<DoorLock> DoorOn(Direction direction) const override
    {
        const auto found = doors.find(direction);
        if (found == doors.end()) return std::nullopt;
        return found->second;
    }
    // Returned by reference, so givers set on the room later are seen the next time the list is
    // read.
    const std::vector<PQuestGiver>& QuestGivers() const override { return givers; }
    const std::vector<PPatrolSupply>& PatrolSupplies() const override { return supplies; }

    std::string kind;
    std::string templateName;
    std::map<Direction, DoorLock> doors;
    std::vector<PQuestGiver> givers;
    std::vector<PPatrolSupply> supplies;
};

// The rooms behind the sides the test names.
class RoomsBehind final : public Game::IRoomsController {
public:
    void SetRoom(const std::string&, const std::string&) override {}
    bool QuestIsFinish() const override { return false; }
    void SetQuestIsFinish(bool) override {}
    void TouchQuestGiver(const PQuestGiver&) override {}
    // The asking room is ignored and the answer depends on the side alone. This set is separate
    // from the doors of TestRoom, so a test can have a door with no room behind it.
    std::optional<std::string> GetRoomByDirection(const std::string&, Direction direction) override
    {
        if (!behind.contains(direction)) return std::nullopt;
        return "next";
    }
    std::set<Direction> behind;
};

// An avatar whose walk ends when the test says so, which leaves time to change the scene while it
// is under way.
class ScriptedAvatar final : public Game::Rooms::Views::IRoomAvatar {
public:
    // Records the target at once but returns a task that stays open until arrival is given a
    // result. All walks of one avatar share that source, so a test needs a new avatar for a second
    // independent walk.
    Engine::Task<bool> WalkTo(Position hex) override
    {
        walkedTo = hex;
        return arrival.GetTask();
    }
    void LookTo(Engine::Vector3, bool) override { ++looks; }
    void PlayAnimation(const std::string& name, bool) override { played.push_back(name); }

    Engine::TaskCompletionSource<bool> arrival;
    std::optional<Position> walkedTo;
    int looks = 0;
    std::vector<std::string> played;
};

// Counts how often its action runs, in place of doing anything in the scene.
class CountingQuestObject final : public Game::Rooms::QuestTouchObject {
public:
    Engine::Task<void> ActivateAction() override
    {
        ++*actions;
        co_return;
    }
    // Shared rather than a plain int, so a test can hold a copy and still read the count after the
    // object is destroyed.
    std::shared_ptr<int> actions = std::make_shared<int>(0);
};

// The position is in hex coordinates, the same that the built character later reports as its
// current hex.
PQuestGiver Giver(const std::string& kind, const std::string& prefabKind, int x, int y)
{
    PQuestGiver giver;
    giver.set_kind(kind);
    giver.set_prefabkind(prefabKind);
    giver.mutable_position()->set_x(x);
    giver.mutable_position()->set_y(y);
    giver.set_rotationy(90.0f);
    return giver;
}

class RoomViewTest : public RoomSceneTest {
protected:
    void SetUp() override
    {
        RoomSceneTest::SetUp();
        quests = std::make_shared<RoomQuests>();
        rooms = std::make_shared<RoomsBehind>();
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetRooms(rooms);
        room = std::make_shared<TestRoom>("loc1room1", "city1_loc1_room1");
    }

    // Gives a view without a model, for tests that must hold the build task themselves and act
    // before it ends.
    RoomView& NewView() { return *Engine::GameObject::Create(room->kind)->AddComponent<RoomView>(); }
    // Pumps at most 100 frames, then reports an unfinished task as a failure. The result of a void
    // task is not fetched, so tests about a build that fails or is cut short call GetResult
    // themselves.
    template <class T>
    T Run(Engine::Task<T> task)
    {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        if constexpr (!std::is_void_v<T>) return task.GetResult();
    }
    // Reads the room as it stands at the call, so doors, givers and supplies must be set before
    // it.
    RoomView& Built()
    {
        RoomView& view = NewView();
        Run(view.SetViewModel(room, false));
        return view;
    }
    // Disabled objects count too, so a leftover room that was merely hidden would still be
    // noticed.
    int LocationsInScene()
    {
        return static_cast<int>(
            runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Game::Rooms::LocationConstructor::Location>().size());
    }

    std::shared_ptr<RoomQuests> quests;
    std::shared_ptr<RoomsBehind> rooms;
    std::shared_ptr<TestRoom> room;
};

TEST(RoomAddressesTest, TheAddressesAreBuiltCharacterForCharacter)
{
    // The baked address uses the room's kind, the other one its template name. The third case
    // shows that a patrol location loses its trailing number: city1_patrol01 is looked up under
    // city1_patrol. The last two differ in suffix and extension, with the lightmap index placed in
    // the name.
    const struct {
        std::string made;
        std::string expected;
    } cases[] = {
        {RoomAddresses::Baked("city1_loc1", "loc1room2"), "Locations/Locations/Baked/city1_loc1/loc1room2.prefab"},
        {RoomAddresses::NotBaked("city1_loc1", "city1_loc1_room2"), "Locations/city1_loc1/city1_loc1_room2.prefab"},
        {RoomAddresses::NotBaked("city1_patrol01", "room_a"), "Locations/city1_patrol/room_a.prefab"},
        {RoomAddresses::LightmapDirectional("city1", "r1", 0), "Locations/Baked/city1/r1/Lightmap-0_comp_dir.png"},
        {RoomAddresses::LightmapColor("city1", "r1", 2), "Locations/Baked/city1/r1/Lightmap-2_comp_light.exr"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(RoomViewTest, EachSideShowsItsDoorExactlyWhenTheRoomHasOneAndGetDoorNeedsARoomBehind)
{
    room->doors[Direction::North] = {};
    room->doors[Direction::East] = {};
    // North has a door and a room behind it, east only a door, so the table below can tell a
    // visible door from one that GetDoor returns.
    rooms->behind = {Direction::North};
    RoomView& view = Built();
    ASSERT_NE(view.GetLocation(), nullptr);
    EXPECT_EQ(view.GetLocation()->GetTransform().Parent(), &view.GetTransform());
    const struct {
        Direction side;
        bool door;
        bool doorReturned;
    } cases[] = {{Direction::North, true, true},
                 {Direction::East, true, false},
                 {Direction::South, false, false},
                 {Direction::West, false, false}};
    for (const auto& [side, door, doorReturned] : cases) {
        SCOPED_TRACE(Game::DirectionOperations::Name(side));
        // The parts are searched by their stored direction, so the test does not depend on the
        // order in which the location lists its sides.
        for (const auto& [at, part] : view.GetLocation()->Doors())
            if (at == side) {
                EXPECT_EQ(part->GetGameObject().ActiveSelf(), door);
            }
        for (const auto& [at, part] : view.GetLocation()->Walls())
            if (at == side) {
                // Wall and door exclude each other: a side showing both, or neither, fails one of
                // the two checks.
                EXPECT_EQ(part->GetGameObject().ActiveSelf(), !door);
            }
        // For east the door is visible and yet the result is null, because no room lies behind it.
        EXPECT_EQ(view.GetDoor(side) != nullptr, doorReturned);
    }
    ASSERT_NE(view.GetArrow(Direction::North), nullptr);
    EXPECT_TRUE(view.GetArrow(Direction::North)->IsIdle());
}

TEST_F(RoomViewTest, RefreshesDuringTheBuildWaitForItAndTheRoomIsBuiltOnce)
{
    RoomView& view = NewView();
    // No frame is pumped between this call and the next two triggers, so both of them arrive while
    // the build is still open.
    Engine::Task<void> first = view.SetViewModel(room, false);
    Engine::Task<void> second = view.Refresh();
    // A quest change is a third way to ask for a refresh, and it too must not start a second
    // build.
    quests->changed.OnNext(Engine::Unit{});
    EXPECT_FALSE(second.IsCompleted());
    Run(first);
    Run(second);
    // Refreshing once more after the build has finished must keep the existing location as well.
    Run(view.Refresh());
    EXPECT_EQ(LocationsInScene(), 1);
    int under = 0;
    for (std::size_t i = 0; i < view.GetTransform().ChildCount(); ++i)
        if (view.GetTransform().GetChild(i)->GetGameObject().GetComponent<Game::Rooms::LocationConstructor::Location>())
            ++under;
    // The count over the scenes would miss nothing but could not tell where the room hangs; this
    // one shows that it sits directly under the view.
    EXPECT_EQ(under, 1);
}

TEST_F(RoomViewTest, AViewDestroyedWhileItsTemplateLoadsLeavesNoRoomBehind)
{
    RoomView& view = NewView();
    Engine::Task<void> build = view.SetViewModel(room, false);
    // Destroyed before any frame has run, so the load can only come back to a view that no longer
    // exists.
    Engine::Object::DestroyImmediate(&view.GetGameObject());
    for (int i = 0; i < 100 && !build.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(build.IsCompleted());
    // The build must end quietly: losing the view is an ordinary way for it to stop, not an error.
    EXPECT_NO_THROW(build.GetResult());
    // One more frame gives late work a chance to show up before the rooms are counted.
    Frame();
    EXPECT_EQ(LocationsInScene(), 0);
}

TEST_F(RoomViewTest, AMissingTemplateFailsTheBuildNamingItsAddress)
{
    // Only the template name changes; the location part of the address still comes from the
    // player's current map level.
    room->templateName = "no_such_room";
    RoomView& view = NewView();
    Engine::Task<void> build = view.SetViewModel(room, false);
    for (int i = 0; i < 100 && !build.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(build.IsCompleted());
    // Caught by hand instead of with a throw assertion, because the message itself is checked: it
    // has to name the full address so that the missing file can be found.
    try {
        build.GetResult();
        ADD_FAILURE() << "the build went on";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Couldn't find room Locations/city1_loc1/no_such_room.prefab"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(RoomViewTest, TheQuestIconIsGivenByTheFirstRuleThatHolds)
{
    using Q = RoomQuests;
    // Cases with two entries fix the precedence. A talk beats a quest waiting to be started, which
    // beats one to be handed in, which beats one merely on offer. For example, with jess in both
    // notStarted and finisher, the hand-in icon wins. The talk and the hand-in share one icon.
    const struct {
        const char* name;
        std::function<void(RoomQuests&)> set;
        std::string icon;
    } cases[] = {
        {"nothing", [](RoomQuests&) {}, ""},
        {"a quest to offer", [](RoomQuests& q) { q.notStarted["jess"] = {}; }, "wait_start_quest_icon.quests.ui"},
        {"to be handed in",
         [](RoomQuests& q) {
             q.notStarted["jess"] = {};
             q.finisher["jess"] = Q::Quest("q", PQuestState_ReturnToQuestGiver);
         },
         "can_finish_quest_icon.quests.ui"},
        {"waiting for the player",
         [](RoomQuests& q) {
             q.finisher["jess"] = Q::Quest("q", PQuestState_ReturnToQuestGiver);
             q.ofGiver["jess"] = Q::Quest("q", PQuestState_NeedGoToQuestGiver);
         },
         "can_start_quest_icon.quests.ui"},
        {"in progress", [](RoomQuests& q) { q.ofGiver["jess"] = Q::Quest("q", PQuestState_Processed); },
         "wait_finish_quest_icon.quests.ui"},
        {"a talk over a quest still to start",
         [](RoomQuests& q) {
             q.ofGiver["jess"] = Q::Quest("q", PQuestState_NeedGoToQuestGiver);
             q.needTalk["jess"] = Q::Quest("t", PQuestState_Processed);
         },
         "can_finish_quest_icon.quests.ui"},
    };
    for (const auto& [name, set, icon] : cases) {
        SCOPED_TRACE(name);
        // A new controller for each case, so entries of an earlier case cannot decide a later one.
        // The rule takes the controller as an argument, so no view has to be built.
        RoomQuests asked;
        set(asked);
        EXPECT_EQ(RoomView::QuestIconFor(asked, "jess"), icon);
    }
}

TEST_F(RoomViewTest, OverlappingGiverRefreshesLeaveEachGiverOnce)
{
    room->givers = {Giver("jess", "ch_jess", 2, 2), Giver("police", "ch_police", 4, 4)};
    RoomView& view = Built();
    // The view already has its givers from the build, and now two refreshes start without a frame
    // between them. Without coordination both could add their characters, giving four entries
    // instead of two.
    Engine::Task<void> first = view.RefreshQuestGivers();
    Engine::Task<void> second = view.RefreshQuestGivers();
    Run(first);
    Run(second);
    ASSERT_EQ(view.QuestGiverViews().size(), 2u);
    // The views keep the order of the room's giver list even after the overlap.
    EXPECT_EQ(view.QuestGiverViews()[0].first.kind(), "jess");
    EXPECT_EQ(view.QuestGiverViews()[1].first.kind(), "police");
    EXPECT_EQ(view.QuestGiverBehaviours().size(), 2u);
    const auto& jess = view.QuestGiverViews()[0].second;
    EXPECT_EQ(jess->Transform()->GetGameObject().Layer(), RoomView::QuestGiverLayer);
    EXPECT_EQ(jess->CurrentHex(), (Position{2, 2}));
    // Having a quest mode matters to the other tests, which reach the giver's status and icon
    // through it.
    EXPECT_NE(jess->QuestMode(), nullptr);
}

TEST_F(RoomViewTest, AGiverWithoutItsCharacterIsSkippedNamingItsKind)
{
    // The giver without a character comes first, so the test also shows that its failure does not
    // keep the next one from being created.
    room->givers = {Giver("ghost", "ch_nobody", 1, 1), Giver("jess", "ch_jess", 2, 2)};
    // Has to be opened before the build, since the givers are created and the error is logged
    // during it.
    LogCapture log;
    RoomView& view = Built();
    ASSERT_EQ(view.QuestGiverViews().size(), 1u);
    EXPECT_EQ(view.QuestGiverViews()[0].first.kind(), "jess");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't create the quest giver ghost"));
}

TEST_F(RoomViewTest, ATouchOnAGiversQuestIconReportsTheGiverAsATouchOnTheGiverDoes)
{
    room->givers = {Giver("jess", "ch_jess", 2, 2)};
    RoomView& view = Built();
    Frame();
    ASSERT_EQ(view.QuestGiverBehaviours().size(), 1u);
    Game::Rooms::QuestGiverBehaviour& behaviour = *view.QuestGiverBehaviours()[0];
    std::vector<std::string> touched;
    auto subscription =
        behaviour.OnTouchQuestGiver().Subscribe([&](const PQuestGiver& giver) { touched.push_back(giver.kind()); });
    Game::WorldCanvasCharacterStatus* status = view.QuestGiverViews()[0].second->QuestMode()->Status();
    ASSERT_NE(status, nullptr);
    // The icon is set by hand because no quest was given to the controller in this test.
    status->SetQuestIcon("wait_finish_quest_icon.quests.ui");
    Engine::GameObject& icon = status->characterStatus->questIconPanel->icon->GetGameObject();
    // Calls the relay's callback directly, standing in for a press on the icon; the tap through
    // the real input path is tested separately below.
    icon.GetComponent<Game::Elements::PointerRelay>()->down();
    Engine::PointerEventData click;
    behaviour.OnPointerClick(click);
    // One entry comes from the icon and one from the click on the giver, both carrying the same
    // kind.
    EXPECT_EQ(touched, (std::vector<std::string>{"jess", "jess"}));
}

// The screen box of what an object drew, from the draw list; none when it drew nothing.
struct Drawn {
    std::string mode;
    // The box starts inside out, so the first vertex sets both corners: a vertex at (10, 20) makes
    // min and max (10, 20), and later ones can only widen it.
    Engine::Vector2 min{1e9f, 1e9f};
    Engine::Vector2 max{-1e9f, -1e9f};
    Engine::Vector2 Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Looks for the first triangle command whose source ends with the given text and measures that
// command alone; later matches are not merged into the box.
std::optional<Drawn> DrawnBy(const Engine::DrawList& list, const std::string& sourceEnd)
{
    // Commands lie in one flat list, and a section is a range in it. Going through the sections is
    // needed because the mode is stored there and not on the command.
    for (const Engine::DrawList::Section& section : list.Sections())
        for (std::size_t c = section.firstCommand; c < section.firstCommand + section.commandCount; ++c) {
            const Engine::DrawList::Command& command = list.Commands()[c];
            if (command.kind != Engine::DrawList::CommandKind::Triangles || !command.source.ends_with(sourceEnd))
                continue;
            Drawn drawn{section.mode};
            // Vertices are reached through the index list: firstIndex 6 with indexCount 6 reads
            // indices 6 to 11, and each of these names a vertex in the shared list.
            for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
                const Engine::Vector2 at = list.Vertices()[list.Indices()[i]].position;
                drawn.min = {std::min(drawn.min.x, at.x), std::min(drawn.min.y, at.y)};
                drawn.max = {std::max(drawn.max.x, at.x), std::max(drawn.max.y, at.y)};
            }
            return drawn;
        }
    return std::nullopt;
}

TEST_F(RoomViewTest, AGiversQuestIconStandsOverItsHeadOnTheScreenTakesTapsAndTheStatusIsOfACharactersSize)
{
    Engine::GameObject& events = *Engine::GameObject::Create("Events");
    // The tap further down goes through the input queue, so the scene needs an event system and an
    // input module to turn it into pointer events.
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<Engine::InputModule>();
    PQuest processed = RoomQuests::Quest("q1", PQuestState_Processed);
    // A processed quest makes the view choose an icon by its own rule, so unlike the test above
    // nothing is set on the status by hand.
    quests->ofGiver["jess"] = processed;
    room->givers = {Giver("jess", "ch_jess", 2, 2)};
    Engine::Camera& eye = *Engine::Camera::Main();
    eye.GetTransform().SetPosition({0, 14, -12});
    RoomView& view = Built();
    const std::shared_ptr<Game::Presentation::Views::CharacterView> giver = view.QuestGiverViews()[0].second;
    // The giver exists only after the build, so the camera is placed first and aimed here; the
    // frames that follow let the scene catch up with the new view.
    eye.GetTransform().LookAt(giver->Transform()->Position());
    for (int i = 0; i < 10; ++i) Frame();

    Game::WorldCanvasCharacterStatus* status = giver->QuestMode()->Status();
    ASSERT_NE(status, nullptr);
    Engine::Image& icon = *status->characterStatus->questIconPanel->icon;
    ASSERT_TRUE(icon.GetGameObject().ActiveInHierarchy());
    // Brings the canvases up to date before drawing, so the measured box belongs to the current
    // layout and not to an earlier one.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::DrawList list;
    Engine::CanvasDrawing::Append(list, *runtime);
    const std::optional<Drawn> drawn = DrawnBy(list, "Quest/Icon");
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->mode, "world") << "seen through the camera, not laid over the screen";
    // The expected place is worked out separately, by projecting the icon's world position.
    // Agreement within two pixels shows that the canvas drawing uses the same camera.
    const Engine::Vector3 head = eye.WorldToScreenPoint(icon.GetTransform().Position());
    EXPECT_NEAR(drawn->Centre().x, head.x, 2.0f);
    EXPECT_NEAR(drawn->Centre().y, head.y, 2.0f);
    EXPECT_GT(head.y, eye.WorldToScreenPoint(giver->Transform()->Position()).y) << "over the giver";
    // Together with the next check this keeps the whole width of the icon on the screen, not just
    // its centre.
    EXPECT_GT(drawn->min.x, 0.0f);
    EXPECT_LT(drawn->max.x, static_cast<float>(eye.PixelWidth()));
    // A tap on the icon on the screen reports the giver.
    std::vector<std::string> touched;
    auto subscription = view.QuestGiverBehaviours()[0]->OnTouchQuestGiver().Subscribe(
        [&](const PQuestGiver& touchedGiver) { touched.push_back(touchedGiver.kind()); });
    // Press and release go in with a frame between them, at the same point, so they are handled as
    // two steps of one tap.
    Engine::Input::Queue().PointerDown(0, drawn->Centre());
    Frame();
    Engine::Input::Queue().PointerUp(0, drawn->Centre());
    Frame();
    EXPECT_EQ(touched, std::vector<std::string>{"jess"});
    // The status is a character's width in the room (its health bar of 150 points a metre and a half).
    const float width = status->GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().width *
                        status->GetTransform().LossyScale().x;
    // The scale turns canvas units into world units: at a scale of 0.01 a width of 150 becomes
    // 1.5, well within the limits. With the scale left at 1 it would be 150.
    EXPECT_GT(width, 1.0f);
    EXPECT_LT(width, 3.0f);
}

TEST_F(RoomViewTest, AQuestObjectGoneBeforeTheWalkEndsIsNotActed)
{
    RoomView& view = Built();
    // The same view goes through both rounds, with the object kept and then destroyed, so the
    // first round proves that the action does run when nothing interferes.
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        ScriptedAvatar walker;
        // The view takes a function and not the avatar itself, so each round simply hands it a new
        // one with an arrival of its own.
        view.SetAvatar([&walker] { return &walker; });
        Engine::GameObject* object = Engine::GameObject::Create("Parcel");
        auto* target = object->AddComponent<CountingQuestObject>();
        target->SetHotPoint({5, 1});
        // Copied while the object is alive, because target dangles once the object has been
        // destroyed.
        std::shared_ptr<int> actions = target->actions;
        view.QuestTouchObjectTouches(*target);
        EXPECT_EQ(walker.walkedTo, (Position{5, 1}));
        if (gone) Engine::Object::DestroyImmediate(object);
        // Ends the walk. No frame is pumped afterwards, so whatever follows the arrival has to
        // happen within this call.
        walker.arrival.TrySetResult(true);
        EXPECT_EQ(*actions, gone ? 0 : 1);
        // The look-around animation belongs to the action: if the object is gone, neither may
        // happen.
        EXPECT_EQ(walker.played, gone ? std::vector<std::string>{} : std::vector<std::string>{"look_about_introRoom"});
    }
}

TEST_F(RoomViewTest, ABlockedQuestObjectSendsNobody)
{
    RoomView& view = Built();
    ScriptedAvatar walker;
    view.SetAvatar([&walker] { return &walker; });
    auto* target = Engine::GameObject::Create("Parcel")->AddComponent<CountingQuestObject>();
    target->SetBlocked(true);
    view.QuestTouchObjectTouches(*target);
    // An empty walkedTo shows that the block is checked before the walk, not only on arrival.
    EXPECT_FALSE(walker.walkedTo);
}

TEST_F(RoomViewTest, DoorTouchesAndTheCarBecomeTheRoomsEvents)
{
    room->doors[Direction::North] = {};
    RoomView& view = Built();
    std::vector<Direction> doors;
    std::vector<Position> exits;
    auto a = view.OnTouchDoor().Subscribe([&](const Game::Rooms::DoorTouchEvent& e) { doors.push_back(e.Direction); });
    auto b = view.OnExitTouch().Subscribe([&](Position hex) { exits.push_back(hex); });
    // Touches the door through its controller, so the check covers the path from the controller to
    // the view's event.
    for (const auto& [side, door] : view.GetLocation()->Doors())
        if (side == Direction::North) door->DoorController()->TouchDoor(Direction::North);
    ASSERT_NE(view.GetCarController(), nullptr);
    // The hex differs from the car's own hot point (5, 1), which shows that the value given with
    // the touch is what the event carries.
    view.GetCarController()->TouchCar({6, 3});
    EXPECT_EQ(doors, std::vector<Direction>{Direction::North});
    EXPECT_EQ(exits, std::vector<Position>{Position(6, 3)});
}

TEST_F(RoomViewTest, TwoPatrolChestsStandApartAndAnyOtherCountAtTheOrigin)
{
    EXPECT_EQ(RoomView::PatrolChestPositions(2),
              (std::vector<Engine::Vector3>{{-1.2f, 0.0f, 0.0f}, {1.2f, 0.0f, 0.0f}}));
    // One and three are tried as the counts on either side of two: the result has the requested
    // length, and every position is the origin.
    for (std::size_t count : {1u, 3u})
        EXPECT_EQ(RoomView::PatrolChestPositions(count), std::vector<Engine::Vector3>(count, Engine::Vector3{}));
}

// The patrol supply dialog as the test sees it: the supplies it was opened for.
class OpenedSupplies final : public Game::IPatrolSupplyDialog {
public:
    // Only the value is kept, so a test that needs to tell two supplies apart must give them
    // different values.
    void Display(const PPatrolSupply& supply) override { opened.push_back(supply.value()); }
    std::vector<int> opened;
};

PPatrolSupply Supply(PPatrolSupplyKind kind, int value)
{
    PPatrolSupply supply;
    supply.set_kind(kind);
    supply.set_value(value);
    return supply;
}

TEST_F(RoomViewTest, APatrolRoomsSuppliesStandAsChestsThatOpenTheSupplyDialogWhileTheyHoldSomething)
{
    // One supply holds something and one is used up, so the same clicks cover both outcomes in one
    // room.
    room->supplies = {Supply(PPatrolSupplyKind_Elixir, 30), Supply(PPatrolSupplyKind_Energy, 0)};
    auto dialog = std::make_shared<OpenedSupplies>();
    Game::PatrolSupplyDialogs::Set(dialog);
    RoomView& view = Built();
    const auto& chests = view.PatrolChests();
    ASSERT_EQ(chests.size(), 2u);
    // With two supplies the chests take the two positions of the test above, in the order of the
    // supplies: elixir left, energy right.
    EXPECT_EQ(chests[0]->GetTransform().LocalPosition(), (Engine::Vector3{-1.2f, 0.0f, 0.0f}));
    EXPECT_EQ(chests[1]->GetTransform().LocalPosition(), (Engine::Vector3{1.2f, 0.0f, 0.0f}));
    EXPECT_EQ(chests[1]->Supply().kind(), PPatrolSupplyKind_Energy);
    Frame();
    Engine::PointerEventData data;
    chests[0]->OnPointerClick(data);
    chests[1]->OnPointerClick(data);
    EXPECT_EQ(dialog->opened, std::vector<int>{30}) << "a used supply opens nothing";

    // No index is passed: the supply finds its chest by kind, so the elixir chest drops from 30 to
    // 0.
    view.RefreshPatrolChest(Supply(PPatrolSupplyKind_Elixir, 0));
    EXPECT_EQ(chests[0]->Supply().value(), 0) << "the chest of the supply's kind takes it";
    chests[0]->OnPointerClick(data);
    // Still the single opening from before: the click now looks at the refreshed value and not at
    // the one the chest was built with.
    EXPECT_EQ(dialog->opened.size(), 1u);
    // The holder is global, so the dialog is taken out again to keep it from receiving clicks in
    // later tests.
    Game::PatrolSupplyDialogs::Set(nullptr);
}

TEST_F(RoomViewTest, ARoomWithoutPatrolSuppliesHasNoChests)
{
    EXPECT_TRUE(Built().PatrolChests().empty());
}

TEST_F(RoomViewTest, AClosedDoorMarkerTellsTheLevelUntilThePlayerHasIt)
{
    Engine::GameObject* marker = Engine::GameObject::Create("Closed");
    auto* closed = marker->AddComponent<Game::Rooms::Views::CloseDoorView>();
    closed->labelNeedLevel = Engine::GameObject::Create("Level", marker->GetTransform())->AddComponent<Engine::Text>();
    closed->labelNeedItem = Engine::GameObject::Create("Item", marker->GetTransform())->AddComponent<Engine::Text>();
    const struct {
        int userLevel;
        // The door asks for level 5. Level 5 is enough, so the limit is inclusive, and level 4 is
        // one short. Going from hidden to shown also proves that the marker comes back after it
        // was switched off.
        bool shown;
    } cases[] = {{5, false}, {4, true}};
    for (const auto& [userLevel, shown] : cases) {
        SCOPED_TRACE(userLevel);
        Player(userLevel);
        // Called again after each change of player, since the marker is decided from the user at
        // the time of this call.
        closed->SetData(5, "key");
        EXPECT_EQ(marker->ActiveSelf(), shown);
        // The item label stays hidden in both cases, even though an item kind is passed.
        EXPECT_FALSE(closed->labelNeedItem->GetGameObject().ActiveSelf());
        if (shown) {
            EXPECT_EQ(closed->labelNeedLevel->GetText(), "NEED USER LEVEL : 5");
        }
    }
}

// ---- The arrow ----

class DoorArrowTest : public RuntimeTest {};

TEST_F(DoorArrowTest, AnInactiveArrowPlaysNothingAndTheFrozenTransitionStopsTime)
{
    Engine::GameObject* object = Engine::GameObject::Create("Arrow");
    auto* animator = object->AddComponent<Engine::Animator>();
    auto* arrow = object->AddComponent<DoorArrow>();
    // While the object is inactive the request must be dropped entirely: no state is recorded and
    // the animator keeps its speed of 1.
    object->SetActive(false);
    arrow->Transition(2.0f);
    EXPECT_EQ(arrow->CurrentState(), "");
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    object->SetActive(true);
    arrow->Transition(2.0f);
    EXPECT_EQ(arrow->CurrentState(), "transition");
    // The argument becomes the animator's speed directly.
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    arrow->EndBackTransition();
    EXPECT_TRUE(arrow->IsIdle());
    arrow->SetFrameAnimation(0.4f);
    // The speed of 2 set above must be overwritten with 0, or the animation would run on from the
    // frame it was meant to stop at.
    EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
}

TEST_F(DoorArrowTest, EnablingColoursTheImagesAndTheGroupKeepingEachImagesAlpha)
{
    Engine::GameObject* object = Engine::GameObject::Create("Arrow");
    auto* arrow = object->AddComponent<DoorArrow>();
    arrow->canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    // All three images get black with alpha 0.3, which neither outcome below uses, so both the new
    // colour and the kept alpha show up.
    for (Engine::Ref<Engine::Image>* image : {&arrow->DownArrow, &arrow->UpArrow, &arrow->UpArrowFiller}) {
        *image = Engine::GameObject::Create("Image", object->GetTransform())->AddComponent<Engine::Image>();
        (*image)->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
    }
    const struct {
        // Disabled comes first and enabled second, so the second round also has to undo the tint
        // and the half-transparent group.
        bool enable;
        float r, g, b, alpha;
    } cases[] = {{false, 146 / 255.0f, 180 / 255.0f, 204 / 255.0f, 0.5f}, {true, 1.0f, 1.0f, 1.0f, 1.0f}};
    for (const auto& [enable, r, g, b, alpha] : cases) {
        SCOPED_TRACE(enable);
        arrow->SetEnable(enable);
        // Fading is done on the group, apart from the images, whose own alpha is not touched by
        // it.
        EXPECT_FLOAT_EQ(arrow->canvasGroup->Alpha(), alpha);
        const Engine::Color color = arrow->UpArrowFiller->GetColor();
        EXPECT_FLOAT_EQ(color.r, r);
        EXPECT_FLOAT_EQ(color.g, g);
        EXPECT_FLOAT_EQ(color.b, b);
        // 0.3 times 255 is 76.5, stored as 76, which reads back as about 0.298. The second round
        // expects the same value, so switching back and forth must not wear the alpha down.
        EXPECT_FLOAT_EQ(color.a, 76 / 255.0f) << "0.3 of 255, truncated";
    }
}

} // namespace
} // namespace TestSupport
