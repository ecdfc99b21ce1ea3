/*
 * Checks how a draggable element shares its drag with an enclosing scroll view, and how a running
 * drag is handed to another object. The first tests call the element's handlers directly and read
 * one journal, written by both the spy on the scroll view and the element's own events, so the
 * order between the two is visible. The hand-over test uses real pointer input through the event
 * system, because it needs pointers that the input module itself holds as dragging.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/Framework/Root/ExInputModule.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Input/DraggableItem.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Widgets::DraggableItem;

// Notes the drag events that reach its object.
class DragSpy final : public Engine::Component,
                      public Engine::IBeginDrag,
                      public Engine::IDrag,
                      public Engine::IEndDrag {
public:
    // Must be set before the first event, since the handlers use it unchecked. Spies that share a
    // journal are told apart by their tag.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    void OnBeginDrag(Engine::PointerEventData&) override { journal->push_back(tag + ".begin"); }
    void OnDrag(Engine::PointerEventData&) override { journal->push_back(tag + ".drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { journal->push_back(tag + ".end"); }
};

class DraggableItemTest : public RuntimeTest {
protected:
    // Builds the element under a root that is a scroll view with a spy, or a plain object, and
    // subscribes to the element's three events.
    DraggableItem& Item(bool inScrollView)
    {
        Engine::GameObject& root = *Engine::GameObject::Create("Root");
        root.AddComponent<Engine::RectTransform>();
        if (inScrollView) {
            root.AddComponent<Engine::ScrollRect>();
            auto* spy = root.AddComponent<DragSpy>();
            spy->journal = &journal;
            spy->tag = "scroll";
        }
        auto& item = *Game::UiBuild::Child(root, "Item").AddComponent<DraggableItem>();
        for (auto* event : {&item.DragStarted(), &item.Dragged(), &item.DragCompleted()}) {
            // The three events have one type, so the address tells which is which. The handler
            // copies the pointer to a string literal, which stays valid after the loop.
            const char* name = event == &item.DragStarted() ? "started"
                               : event == &item.Dragged()   ? "dragged"
                                                            : "completed";
            subscriptions.push_back(event->Subscribe(
                [this, name](DraggableItem&, const DraggableItem::EventArgs&) { journal.push_back(name); }));
        }
        return item;
    }

    std::vector<std::string> journal;
    std::vector<Engine::Subscription> subscriptions;
    Engine::PointerEventData data;
};

TEST_F(DraggableItemTest, TheScrollViewHasEachDragBeforeTheElement)
{
    DraggableItem& item = Item(true);
    item.OnBeginDrag(data);
    EXPECT_TRUE(item.IsDragging());
    item.OnDrag(data);
    item.OnEndDrag(data);
    EXPECT_FALSE(item.IsDragging());
    // At each of the three steps the scroll view's entry comes first and the element's own event
    // second.
    EXPECT_THAT(journal,
                ::testing::ElementsAre("scroll.begin", "started", "scroll.drag", "dragged", "scroll.end", "completed"));
}

TEST_F(DraggableItemTest, WithoutAScrollViewTheElementStillTellsOfItsDrag)
{
    DraggableItem& item = Item(false);
    EXPECT_EQ(item.ScrollView(), nullptr);
    item.OnBeginDrag(data);
    EXPECT_TRUE(item.IsDragging());
    // Disabling the element ends its drag at once. The OnEndDrag that still arrives must not tell
    // of the end again, so "completed" is there once.
    item.GetGameObject().SetActive(false);
    EXPECT_FALSE(item.IsDragging());
    item.OnEndDrag(data);
    EXPECT_THAT(journal, ::testing::ElementsAre("started", "completed"));
}

TEST_F(DraggableItemTest, EventArgumentsNeedTheirPointerData)
{
    EXPECT_THROW(DraggableItem::EventArgs(nullptr), std::invalid_argument);
}

// Two fingers drag across a canvas (left and right halves take drags); the hand-over goes to the first only.
TEST_F(DraggableItemTest, TheHandOverTakesTheFirstDraggingPointerOnly)
{
    Engine::GameObject& events = *Engine::GameObject::Create("Events");
    events.AddComponent<Engine::EventSystem>();
    auto& module = *events.AddComponent<Engine::InputModule>();
    Engine::GameObject& root = *Engine::GameObject::Create("Canvas");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasRaycaster>();
    // Anchors of x to x + 0.5 give each part half of the canvas width at full height. The points
    // used below have x = 200 in the left half and x = 800 in the right one.
    const auto half = [&](const char* name, float x) -> Engine::GameObject& {
        Engine::GameObject& part = Game::UiBuild::Child(root, name, {{x, 0}, {x + 0.5f, 1}, {0.5f, 0.5f}, {}, {}});
        Game::UiBuild::Fill(part, "#808080", true);
        auto* spy = part.AddComponent<DragSpy>();
        spy->journal = &journal;
        spy->tag = name;
        return part;
    };
    half("Left", 0.0f);
    half("Right", 0.5f);
    // Stands outside the canvas, so no pointer can hit it and drag events reach it by the
    // hand-over alone.
    Engine::GameObject& target = *Engine::GameObject::Create("Target");
    auto* spy = target.AddComponent<DragSpy>();
    spy->journal = &journal;
    spy->tag = "Target";
    Frame();

    LogCapture log;
    const Game::ExInputModule ex(module);
    // Nothing is pressed yet, so there is no drag to hand over and the call ends with a logged
    // error.
    ex.ReplaceCurrentDraggableObject(&target);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "No draggablePointers, stop"));

    Engine::InputQueue& input = Engine::Input::Queue();
    input.PointerDown(0, {200, 900});
    input.PointerDown(1, {800, 900});
    Frame();
    // The presses were delivered in the frame before; these moves of 100 units turn both into
    // drags.
    input.PointerMove(0, {200, 1000});
    input.PointerMove(1, {800, 1000});
    Frame();
    // Drops the entries from the start of the drags, leaving what follows the hand-over.
    journal.clear();
    ex.ReplaceCurrentDraggableObject(&target);
    input.PointerMove(0, {200, 1100});
    input.PointerMove(1, {800, 1100});
    Frame();
    // Pointer 0 now drags the target and Left hears nothing more, while pointer 1 stays with
    // Right. The target gets no begin event, just the next drag.
    EXPECT_THAT(journal, ::testing::ElementsAre("Target.drag", "Right.drag"));
}

} // namespace
} // namespace TestSupport
