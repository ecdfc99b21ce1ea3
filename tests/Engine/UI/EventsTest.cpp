/*
 * Checks how pointer input becomes events on interface objects: presses, clicks, drags, drops, hit
 * testing and handler dispatch. Small components write a line to a shared journal for the events
 * they receive. A test queues input, runs a frame and compares the lines that frame produced, so
 * both the events and their order are fixed. Input takes effect only when a frame runs, and
 * reading the journal empties it, so the number of frames between steps matters.
 */
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/UiTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::PointerEventData;
using Engine::Vector2;
using ::testing::ElementsAre;

// Base of the recording handlers. It has no events of its own; derived classes add the handler
// interfaces and pass a short event name to Note.
class Noting : public Engine::Component {
public:
    // Not owned. It has to be set before the first event arrives, because Note writes through it
    // without a check.
    Journal* journal = nullptr;
    bool withPositions = false;

protected:
    // Builds a line such as "A.exit#3" from the object's name, the event and the pointer.
    void Note(const char* what, const PointerEventData& data)
    {
        std::string line = std::string(GetGameObject().Name()) + "." + what;
        // Pointer 0 gets no suffix, which keeps the lines of single-pointer tests short.
        if (data.pointerId != 0) line += "#" + std::to_string(data.pointerId);
        if (withPositions)
            line += "@" + std::to_string(static_cast<int>(data.position.x)) + "," +
                    std::to_string(static_cast<int>(data.position.y));
        journal->push_back(line);
    }
};

// Takes the press and hover events but no drag events, so a drag that starts on such an object has
// to be taken by one of its ancestors.
class Clickable : public Noting,
                  public Engine::IPointerDown,
                  public Engine::IPointerUp,
                  public Engine::IPointerClick,
                  public Engine::IPointerEnter,
                  public Engine::IPointerExit {
public:
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
};

// Takes drops as well as drags, so the object being dragged can itself be the one dropped on.
class Draggable : public Noting,
                  public Engine::IInitializePotentialDrag,
                  public Engine::IBeginDrag,
                  public Engine::IDrag,
                  public Engine::IEndDrag,
                  public Engine::IDrop {
public:
    void OnInitializePotentialDrag(PointerEventData& d) override { Note("potential", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
    void OnDrop(PointerEventData& d) override { Note("drop", d); }
};

// Takes drops only. Placed beside a Clickable, it lets one object answer both clicks and drops.
class DropZone : public Noting, public Engine::IDrop {
public:
    void OnDrop(PointerEventData& d) override { Note("drop", d); }
};

class EventsTest : public UiTest {
protected:
    // The base set-up comes first because the type registry used below belongs to the runtime. The
    // types must be registered before a scene that names them is loaded.
    void SetUp() override
    {
        UiTest::SetUp();
        // Runs for a component built from a scene and points it at the fixture's journal.
        // Components added from code do not pass through here and need their journal set by hand.
        auto wire = [this](Noting& n, const Engine::ComponentSettings& s) {
            n.journal = &journal;
            n.withPositions = s.Bool("positions", false);
        };
        runtime->Types().Register<Clickable>("Clickable", wire);
        runtime->Types().Register<Draggable>("Draggable", wire);
        runtime->Types().Register<DropZone>("DropZone", wire);
    }

    // An event system, and a canvas whose panel holds A (centre 340, 960; 200 square; takes clicks and drops)
    // and a list that takes drags (centre 740, 960; 300 x 400) holding B (centre 740, 960; 200 square; takes
    // clicks), and an extra child.
    void LoadPanel(const std::string& extra = R"({"name": "Extra"})")
    {
        // The extra text is spliced in as the last child of the panel, so it must be one complete
        // JSON object. The default is an empty object that changes nothing.
        LoadUi(std::string(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
            {"name": "Ui", "components": ["Canvas", "CanvasRaycaster"], "children": [
                {"name": "Panel", "components": [)") +
               stretch + R"(, {"type": "Image", "settings": {"color": "clear"}}], "children": [
                    {"name": "A", "components": [)" +
               RectAt(-200, 0, 200, 200) + R"(, "Image", "Clickable", "DropZone"]},
                    {"name": "List", "components": [)" +
               RectAt(200, 0, 300, 400) + R"(, "Image", "Draggable"], "children": [
                        {"name": "B", "components": [)" +
               RectAt(0, 0, 200, 200) + R"(, "Image", "Clickable"]}]}, )" + extra + "]}]}]");
        // The first frame brings the scene into its running state, and whatever it noted is thrown
        // away, so tests start with an empty journal.
        Frame();
        TakeJournal();
    }
    Engine::InputQueue& Queue() { return Engine::Input::Queue(); }
    // Hits come sorted with the topmost first. Empty space gives "nothing" rather than a null
    // name.
    std::string TopHit(Vector2 at)
    {
        const auto hits = Engine::EventSystem::Current()->RaycastAll(at);
        return hits.empty() ? "nothing" : std::string(hits.front().gameObject->Name());
    }
    // Returns only what this one frame noted, provided the journal was emptied before.
    Journal FrameJournal()
    {
        Frame();
        return TakeJournal();
    }

    const Vector2 onA{340, 960};
    const Vector2 onB{740, 960};
    // A's upper edge is at 960 + 100 = 1060, so this point lies 50 above it, still on the panel
    // but off A.
    const Vector2 offA{340, 1110};
};

TEST_F(EventsTest, DownUpAndClickLandOnOneTarget)
{
    LoadPanel();
    // A tap is queued as a whole but spread over two frames: the press is handled in the first,
    // the release and click in the second.
    Queue().Tap(0, onA);
    EXPECT_THAT(FrameJournal(), ElementsAre("A.enter", "A.down"));
    EXPECT_THAT(FrameJournal(), ElementsAre("A.up", "A.click", "A.exit"));

    // A press that strays off its object clicks nothing, even released back over it.
    Queue().PointerDown(0, onA);
    EXPECT_THAT(FrameJournal(), ElementsAre("A.enter", "A.down"));
    Queue().PointerMove(0, offA);
    EXPECT_THAT(FrameJournal(), ElementsAre("A.exit"));
    Queue().PointerMove(0, onA);
    EXPECT_THAT(FrameJournal(), ElementsAre("A.enter"));
    Queue().PointerUp(0, onA);
    // The press was given up when the pointer left A, so coming back brings a new enter but the
    // release makes no click.
    EXPECT_THAT(FrameJournal(), ElementsAre("A.up", "A.exit"));

    // Released over another object that takes clicks: the up goes to the pressed one, no click anywhere.
    Queue().PointerDown(3, onA);
    // Runs the frame that handles the press; its lines were checked above for pointer 0 and are
    // dropped here.
    FrameJournal();
    Queue().PointerMove(3, onB);
    // Hovering follows the pointer even while another object is pressed. The suffix shows that the
    // pointer's number is carried through.
    EXPECT_THAT(FrameJournal(), ElementsAre("A.exit#3", "B.enter#3"));
    Queue().PointerUp(3, onB);
    EXPECT_THAT(FrameJournal(), ElementsAre("A.up#3", "B.exit#3"));
}

TEST_F(EventsTest, ADragPastTheThresholdTakesThePressAwayAndEndsWithADrop)
{
    LoadPanel();
    // Set to a known value so that the moves below fall on either side of it: 6 pixels stay under
    // 10, and 12 go past.
    runtime->Ui().CurrentEventSystem()->SetPixelDragThreshold(10);
    Queue().PointerDown(0, onB);
    // B takes the press but no drags, so the possible drag is offered to its parent, the list.
    EXPECT_THAT(FrameJournal(), ElementsAre("B.enter", "B.down", "List.potential"));
    Queue().PointerMove(0, onB + Vector2{6, 0});
    EXPECT_TRUE(FrameJournal().empty());
    Queue().PointerMove(0, onB + Vector2{12, 0});
    // B gets its up although the pointer is still down: the drag has taken over the press, so no
    // click can follow. The first drag event comes in the same frame as the begin.
    EXPECT_THAT(FrameJournal(), ElementsAre("List.begin", "B.up", "List.drag"));
    Queue().PointerMove(0, onA);
    // Hover events keep going to whatever lies under the pointer, while the drag events stay with
    // the list.
    EXPECT_THAT(FrameJournal(), ElementsAre("B.exit", "A.enter", "List.drag"));
    Queue().PointerUp(0, onA);
    // The drop goes to the object under the pointer and comes before the end of the drag, so the
    // drag's owner can react to a drop that has already happened.
    EXPECT_THAT(FrameJournal(), ElementsAre("A.drop", "List.end", "A.exit"));
}

TEST_F(EventsTest, HandingOverTheDragChangesOnlyTheFirstDraggingPointer)
{
    LoadPanel(R"({"name": "Receiver", "components": ["Draggable"]})");
    auto* module = runtime->Ui().CurrentEventSystem()->Module();
    // With no drag in progress there is nothing to hand over, and the call says so.
    EXPECT_FALSE(module->ReplaceDragTarget(Engine::GameObject::Find("Ui/Panel/Receiver")));

    // Both pointers press B, so both drags will belong to the list and can be told apart only by
    // the pointer number.
    Queue().PointerDown(0, onB);
    Queue().PointerDown(1, onB + Vector2{0, 20});
    Frame();
    Queue().PointerMove(0, onB + Vector2{0, 50});
    Queue().PointerMove(1, onB + Vector2{0, 70});
    // This frame starts both drags. Its lines are dropped, since only what follows the handover
    // matters.
    Frame();
    TakeJournal();
    EXPECT_TRUE(module->ReplaceDragTarget(Engine::GameObject::Find("Ui/Panel/Receiver")));
    Queue().PointerMove(0, onB + Vector2{0, 60});
    Queue().PointerMove(1, onB + Vector2{0, 80});
    // Pointer 0 now drags the receiver, while pointer 1 still drags the list.
    EXPECT_THAT(FrameJournal(), ElementsAre("Receiver.drag", "List.drag#1"));
    Queue().PointerUp(0, onB);
    Queue().PointerUp(1, onB);
    const Journal end = FrameJournal();
    // Only these lines are looked for, as the releases also bring drop and hover lines that are
    // not the subject here.
    EXPECT_THAT(end, ::testing::Contains("Receiver.end"));
    EXPECT_THAT(end, ::testing::Contains("List.end#1"));
    // Released pointers must not stay behind in the module.
    EXPECT_TRUE(module->Pointers().empty());
}

TEST_F(EventsTest, HitsFollowCanvasOrderGroupsMasksAndWhatIsShown)
{
    // The camera canvas has the order 100 and fills the screen, yet it lies beneath the overlay
    // canvases. "Ground" is therefore the answer wherever no overlay image takes the hit.
    LoadUi(std::string(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
        {"name": "Eye", "position": [0, 0, -10], "components": ["Camera"]},
        {"name": "World", "components": [{"type": "Canvas", "settings": {"renderMode": "camera",
            "camera": {"ref": "/Eye", "component": "Camera"}, "planeDistance": 10, "sortingOrder": 100}},
            "CanvasRaycaster"], "children": [{"name": "Ground", "components": [)") +
           stretch + R"(, "Image"]}]},
        {"name": "Hud", "components": ["Canvas", "CanvasRaycaster"], "children": [
            {"name": "Left", "components": [)" +
           RectAt(-300, 0, 200, 200) + R"(, "Image"]},
            {"name": "Passive", "components": [)" +
           RectAt(-300, 0, 200, 200) + R"(, {"type": "Image", "settings": {"raycastTarget": false}}]},
            {"name": "Group", "components": [{"type": "CanvasGroup", "settings": {"blocksRaycasts": false}}],
             "children": [{"name": "Ghost", "components": [)" +
           RectAt(0, 0, 200, 200) + R"(, "Image"]}]},
            {"name": "Mask", "components": [)" +
           RectAt(300, 0, 100, 100) + R"(, "RectMask"], "children": [{"name": "Big", "components": [)" +
           RectAt(0, 0, 300, 300) + R"(, "Image"]}]},
            {"name": "Hidden", "active": false, "components": [)" +
           RectAt(0, 500, 200, 200) + R"(, "Image"]},
            {"name": "Off", "components": [)" +
           RectAt(0, -500, 200, 200) + R"(, {"type": "Image", "enabled": false}]},
            {"name": "Early", "components": [)" +
           RectAt(0, 700, 200, 200) + R"(, "Image"]}]},
        {"name": "Tie", "components": ["Canvas", "CanvasRaycaster"], "children": [
            {"name": "Late", "components": [)" +
           RectAt(0, 700, 200, 200) + R"(, "Image"]}]},
        {"name": "Unseen", "components": ["Canvas"], "children": [
            {"name": "NoRaycaster", "components": [)" +
           RectAt(0, -700, 200, 200) + R"(, "Image"]}]}])");
    struct Case {
        Vector2 at;
        const char* top;
    };
    // "Left" wins although "Passive" lies over it, as that image takes no hits. "Big" reaches x =
    // 990, but its mask ends at 890, so 950 falls through to "Ground". At 540, 1660 two canvases
    // of equal order overlap and the later one wins. The other "Ground" points lie on images in a
    // group that lets hits pass, on an inactive or disabled one, and on a canvas without a
    // raycaster.
    for (const Case& c : {Case{{240, 960}, "Left"}, Case{{540, 960}, "Ground"}, Case{{840, 960}, "Big"},
                          Case{{950, 960}, "Ground"}, Case{{540, 1460}, "Ground"}, Case{{540, 460}, "Ground"},
                          Case{{540, 1660}, "Late"}, Case{{540, 260}, "Ground"}})
        EXPECT_EQ(TopHit(c.at), c.top) << c.at.x << "," << c.at.y;

    // An invisible image on a canvas over everything takes every tap.
    Engine::GameObject* blocker = Engine::GameObject::Create("Blocker");
    auto* canvas = blocker->AddComponent<Engine::Canvas>();
    // The largest order puts this canvas above the others whatever they use.
    canvas->SetSortingOrder(Engine::Canvas::maxSortingOrder);
    blocker->AddComponent<Engine::CanvasRaycaster>();
    Engine::GameObject* cover = Engine::GameObject::Create("Cover", blocker->GetTransform());
    auto* rect = cover->AddComponent<Engine::RectTransform>();
    // Anchors in opposite corners and no extra size stretch the cover over its whole canvas, so
    // even the point 1, 1 is hit.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    // Zero alpha hides the image but does not take it out of hit testing.
    cover->AddComponent<Engine::Image>()->SetColor(Engine::Color::White().WithAlpha(0.0f));
    // No frame runs between building the blocker and these tests, so objects made from code must
    // be hittable at once.
    for (const Vector2 at : {Vector2{240, 960}, Vector2{840, 960}, Vector2{1, 1}, Vector2{540, 1660}})
        EXPECT_EQ(TopHit(at), "Cover");
}

TEST_F(EventsTest, EventsSentByHandReachRunningHandlersOnlyAndDispatchRunsBeforeUpdate)
{
    LoadPanel();
    Engine::GameObject* list = Engine::GameObject::Find("Ui/Panel/List");
    Engine::GameObject* b = Engine::GameObject::Find("Ui/Panel/List/B");
    PointerEventData data;
    data.pointerId = 0;
    // The search climbs from B, which has no drag handler, to the list.
    EXPECT_EQ(Engine::Events::FindHandler<Engine::IDrag>(b), list);
    EXPECT_TRUE(Engine::Events::Send<Engine::IBeginDrag>(list, data));
    // Sending does not climb: the event goes to the named object alone, and the result tells
    // whether a handler there took it.
    EXPECT_FALSE(Engine::Events::Send<Engine::IBeginDrag>(b, data));
    // A disabled handler counts as absent, both for sending and for the search.
    list->GetComponent<Draggable>()->SetEnabled(false);
    EXPECT_FALSE(Engine::Events::Send<Engine::IBeginDrag>(list, data));
    EXPECT_EQ(Engine::Events::FindHandler<Engine::IDrag>(b), nullptr);
    // One line for three sends: only the first reached a running handler.
    EXPECT_THAT(TakeJournal(), ElementsAre("List.begin"));

    // A pointer handler sees the frame before any Update does.
    struct Order : Engine::Component {
        Journal* journal = nullptr;
        void Start() override { journal->push_back("Start"); }
        void Update() override { journal->push_back("Update"); }
    };
    // The journal is set after the component was added. That is early enough because Start and
    // Update run only in the next frame.
    Engine::GameObject::Create("Order")->AddComponent<Order>()->journal = &journal;
    Queue().PointerDown(0, onA);
    // Start of a new component comes first, then the pointer events, then Update, so an Update can
    // rely on the input of its own frame.
    EXPECT_THAT(FrameJournal(), ElementsAre("Start", "A.enter", "A.down", "Update"));
}

TEST_F(EventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    // Leaves the journal alone, so a failure shows only as an exception in the log.
    struct Throwing : Engine::Component, Engine::IPointerDown {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
    };
    LoadPanel();
    Engine::GameObject* a = Engine::GameObject::Find("Ui/Panel/A");
    // A now has two handlers for the press: the recording one from the scene and this one.
    a->AddComponent<Throwing>();
    LogCapture log;
    Queue().PointerDown(0, onA);
    // The line from the recording handler is still there, and the frame ran to its end instead of
    // passing the exception on to the test.
    EXPECT_THAT(FrameJournal(), ElementsAre("A.enter", "A.down"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "handler failed"));
}

} // namespace
} // namespace TestSupport
