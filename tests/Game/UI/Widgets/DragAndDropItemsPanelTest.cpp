/*
 * Drives a panel of draggable items through pointer gestures, then compares the order of the items
 * and a journal of what was reported. The fixture builds the canvas, scroll view, slot pool and
 * panel, and its Refresh hands the panel a model and lays the slots out. Most tests call the
 * pressed slot's pointer handlers directly through Press, Move and Release, which share one event
 * record per pointer, so Press has to come first. The last test sends its input through the input
 * queue and event system instead, with a frame after each step to deliver it. The scroll spy and
 * the panel's two events write to the same journal, so its order covers both.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using namespace Game::Subsystems::DragAndDropItemsPanel;
using Engine::Vector2;
using Panel = Tests::TestDragAndDropItemsPanel;

// Notes what the scroll view is sent.
class ScrollSpy final : public Engine::Component,
                        public Engine::IBeginDrag,
                        public Engine::IDrag,
                        public Engine::IEndDrag {
public:
    // Borrowed from the fixture. It must be set before the first event, because the handlers use
    // it unchecked.
    std::vector<std::string>* journal = nullptr;
    void OnBeginDrag(Engine::PointerEventData&) override { journal->push_back("scroll.begin"); }
    void OnDrag(Engine::PointerEventData&) override { journal->push_back("scroll.drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { journal->push_back("scroll.end"); }
};

// A screen-sized canvas with four slots of 200 x 200 in a row from the left edge at y 0..200 (A, B, C, D, the
// slots' own texts) and three items X, Y, Z in A, B, C; frames are 0.05 s of the virtual clock.
class DragAndDropItemsPanelTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        using Game::UiBuild::Place;
        Engine::GameObject& root = *Engine::GameObject::Create("Canvas");
        root.AddComponent<Engine::RectTransform>();
        canvas = root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasRaycaster>();
        Engine::GameObject& scrollObject = Game::UiBuild::Child(root, "Scroll");
        scroll = scrollObject.AddComponent<Engine::ScrollRect>();
        // The spy sits on the scroll view's own object, so drag events passed on to that object
        // reach it too.
        scrollObject.AddComponent<ScrollSpy>()->journal = &journal;
        Engine::GameObject& slots =
            Game::UiBuild::Child(scrollObject, "Slots", {{0, 0}, {0, 0}, {0, 0}, {}, {800, 200}});
        // Outside the slots' container, so the pool never hands the prototype itself out.
        Engine::GameObject& prototype = Game::UiBuild::Child(root, "Slot", {{0, 0}, {0, 0}, {0, 0}, {}, {200, 200}});
        Game::UiBuild::Fill(prototype, "#808080", true);
        auto* slot = prototype.AddComponent<Tests::TestItemContainer>();
        // The slot is its own container for items, so an item at rest has the slot's transform as
        // its parent.
        slot->itemContainer = Engine::Ref<Engine::Transform>(&prototype.GetTransform());
        prototype.SetActive(false);
        // Items that a model leaves out are put under this transform.
        defaults = &Game::UiBuild::Child(root, "Defaults").GetTransform();
        Engine::GameObject& carrier = Game::UiBuild::Child(root, "Carrier");
        Engine::GameObject& panelObject = Game::UiBuild::Child(root, "Panel");
        pool = panelObject.AddComponent<Tests::TestItemContainerPool>();
        pool->prototype = Engine::Ref<Tests::TestItemContainer>(slot);
        pool->itemsContainer = Engine::Ref<Engine::Transform>(&slots.GetTransform());
        panel = panelObject.AddComponent<Panel>();
        // The pool and the carrier must be set before the first Refresh and the first gesture that
        // need them.
        panel->itemContainerPool = Engine::Ref<Tests::TestItemContainerPool>(pool);
        panel->draggableContainer = Engine::Ref<Engine::Transform>(&carrier.GetTransform());
        for (const char* name : {"X", "Y", "Z"})
            items.emplace_back(Game::UiBuild::Child(root, name).AddComponent<Tests::TestItem>());
        // The empty reference still makes a slot: the model has four entries, so D exists and
        // holds nothing.
        Refresh({items[0], items[1], items[2], Engine::Ref<Tests::TestItem>()});
        subscriptions.push_back(panel->ItemContainerClicked().Subscribe(
            [this](auto&, const Panel::PointerEventArgs& e) { journal.push_back("clicked " + DataOf(e.Sender)); }));
        subscriptions.push_back(panel->ItemContainerDragEnded().Subscribe(
            [this](auto&, const Panel::PointerEventArgs& e) { journal.push_back("dragEnded " + DataOf(e.Sender)); }));
        Frame(0.05f);
    }

    // Makes one slot per entry of `held`, where an empty reference means an empty slot. The list
    // may have at most four entries, because the slot texts come from the four names below.
    void Refresh(const std::vector<Engine::Ref<Tests::TestItem>>& held)
    {
        std::vector<Panel::Args> args;
        const char* names[] = {"A", "B", "C", "D"};
        for (std::size_t i = 0; i < held.size(); ++i)
            args.emplace_back(held[i], Tests::TestItemContainerData{names[i]});
        panel->Refresh(Panel::Model(std::move(args), Engine::Ref<Engine::Transform>(defaults),
                                    Engine::Ref<Engine::Canvas>(canvas), Engine::Ref<Engine::ScrollRect>(scroll)));
        // Slots are placed by hand after each model, since the set of slots follows the model.
        // Slot i covers x from 200 * i to 200 * i + 200, so slot 2 covers 400..600 and On(2) hits
        // its middle at 500.
        float x = 0.0f;
        for (Tests::TestItemContainer* each : panel->ItemContainerArr()) {
            each->RectTransform()->SetAnchoredPosition({x, 0.0f});
            x += 200.0f;
        }
    }

    // Reads the text the slot was given with its model, so the result names the slot and not the
    // item lying in it.
    static std::string DataOf(const ItemContainer<Tests::TestItem, Tests::TestItemContainerData>* slot)
    {
        return slot->CurArgs().Data.Text;
    }
    Tests::TestItemContainer& Slot(int index) { return *panel->ItemContainerArr().at(index); }
    // Each slot's item, "-" for none: "X Y Z -".
    std::string Arrangement()
    {
        std::string text;
        // A lifted item belongs to no slot, so during a drag the slot it left, or the one it
        // hovers over, reads "-".
        for (Tests::TestItemContainer* slot : panel->ItemContainerArr()) {
            if (!text.empty()) text += " ";
            text += slot->Item() ? std::string(slot->Item()->GetGameObject().Name()) : std::string("-");
        }
        return text;
    }
    // A point in the middle of slot `index` (the world is the screen here).
    static Vector2 On(int index) { return {100.0f + 200.0f * static_cast<float>(index), 100.0f}; }

    // Starts a gesture and remembers the slot pressed. Later moves and the release go to that same
    // slot, wherever the pointer is by then. `pointer` must be 0 or 1, the indexes of the two
    // arrays.
    void Press(int slot, int pointer = 0)
    {
        data[pointer].pointerId = pointer;
        data[pointer].position = On(slot);
        pressed[pointer] = &Slot(slot);
        pressed[pointer]->OnInitializePotentialDrag(data[pointer]);
    }
    // Needs an earlier Press with the same pointer, as the remembered slot is null until then. No
    // OnBeginDrag is sent to the slot: a gesture here consists of the press, drags and the end.
    void Move(Vector2 to, int pointer = 0)
    {
        data[pointer].position = to;
        pressed[pointer]->OnDrag(data[pointer]);
    }
    void Release(int pointer = 0) { pressed[pointer]->OnEndDrag(data[pointer]); }
    // A press and a click with no time between them and no OnEndDrag, for pointer 0 only.
    void Tap(int slot)
    {
        Press(slot);
        pressed[0]->OnPointerClick(data[0]);
    }
    // Press, hold past the scroll time, and move over the slots given.
    void DragOver(int from, std::initializer_list<Vector2> points)
    {
        Press(from);
        // With 0.2 s of holding the item is lifted, while the 0.05 s of the quick swipe test
        // leaves the gesture to the scroll view. The gesture stays open on return: the caller
        // releases it or tests what happens without a release.
        Frame(0.2f);
        for (Vector2 point : points) Move(point);
    }

    Engine::Canvas* canvas = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::Transform* defaults = nullptr;
    Tests::TestItemContainerPool* pool = nullptr;
    Panel* panel = nullptr;
    // X, Y, Z at indexes 0, 1, 2, whatever slots they are in.
    std::vector<Engine::Ref<Tests::TestItem>> items;
    std::vector<std::string> journal;
    std::vector<Engine::Subscription> subscriptions;
    // One record per pointer, kept between calls, so Release reports the position of the last
    // Move.
    Engine::PointerEventData data[2];
    Tests::TestItemContainer* pressed[2] = {nullptr, nullptr};
};

TEST_F(DragAndDropItemsPanelTest, TheSlotsFollowTheModelsOrder)
{
    EXPECT_EQ(Arrangement(), "X Y Z -");
    EXPECT_EQ(DataOf(&Slot(3)), "D");
    // Three entries replace four, so slot D goes. X and Z change places, and Y, which is in no
    // entry, moves under the default container.
    Refresh({items[2], Engine::Ref<Tests::TestItem>(), items[0]});
    EXPECT_EQ(Arrangement(), "Z - X");
    EXPECT_EQ(items[1]->GetTransform().Parent(), defaults);
}

TEST_F(DragAndDropItemsPanelTest, ATapReportsItsSlotAndMovesNothing)
{
    Tap(1);
    EXPECT_THAT(journal, ::testing::ElementsAre("clicked B"));
    EXPECT_EQ(Arrangement(), "X Y Z -");
}

TEST_F(DragAndDropItemsPanelTest, AQuickSwipeScrollsTheViewOnly)
{
    Press(0);
    Frame(0.05f);
    Move({150, 300});
    Move({150, 400});
    // The click comes while the gesture is still scrolling, and no "clicked A" may follow from it.
    pressed[0]->OnPointerClick(data[0]);
    Release();
    EXPECT_THAT(journal, ::testing::ElementsAre("scroll.begin", "scroll.drag", "scroll.drag", "scroll.end"));
    EXPECT_EQ(Arrangement(), "X Y Z -");
}

TEST_F(DragAndDropItemsPanelTest, DragGesturesRearrangeTheItems)
{
    struct Case {
        const char* name;
        int from;
        std::vector<Vector2> path;
        const char* arrangement;
    };
    // Each slot entered swaps its content with the gap the lifted item leaves. For the third-slot
    // case, X over B sends Y to A, then X over C sends Z to B, which gives "Y Z X -" and not a
    // plain swap of A and C. Outside the slots the last slot entered counts. An empty slot takes
    // part like a full one, also as the start. A slot owns its left edge but not its right one: x
    // = 200 is B, and x = 800 is past D.
    const Case cases[] = {
        {"back onto its own slot", 0, {On(0)}, "X Y Z -"},
        {"onto the next slot", 0, {On(1)}, "Y X Z -"},
        {"on to a third slot", 0, {On(1), On(2)}, "Y Z X -"},
        {"released outside every slot", 0, {On(1), {100, 900}}, "Y X Z -"},
        {"into the empty slot", 1, {On(3)}, "X - Z Y"},
        {"from the empty slot", 3, {On(2)}, "X Y - Z"},
        {"on the shared edge", 0, {{200, 100}}, "Y X Z -"},
        {"on the far edge of the row", 0, {{800, 100}}, "X Y Z -"},
    };
    for (const Case& c : cases) {
        // Puts the items back in their starting order, so that no case depends on the one before.
        Refresh({items[0], items[1], items[2], Engine::Ref<Tests::TestItem>()});
        journal.clear();
        Press(c.from);
        Frame(0.2f);
        for (Vector2 point : c.path) Move(point);
        Release();
        EXPECT_EQ(Arrangement(), c.arrangement) << c.name;
        // The event names the slot where the gesture began, not where the item landed, and comes
        // exactly once, even when nothing moved.
        EXPECT_THAT(journal, ::testing::ElementsAre(std::string("dragEnded ") + "ABCD"[c.from])) << c.name;
    }
}

TEST_F(DragAndDropItemsPanelTest, TheLiftedItemFollowsThePointer)
{
    // The point is above the row, which ends at y 200, so no slot takes the item and it hangs on
    // the carrier at the pointer.
    DragOver(0, {{500, 700}});
    EXPECT_EQ(items[0]->GetTransform().Parent(), panel->draggableContainer.Get());
    EXPECT_FLOAT_EQ(panel->draggableContainer->Position().x, 500.0f);
    EXPECT_FLOAT_EQ(panel->draggableContainer->Position().y, 700.0f);
    EXPECT_EQ(Arrangement(), "- Y Z -");
}

TEST_F(DragAndDropItemsPanelTest, ANewModelDuringADragEndsTheDrag)
{
    DragOver(0, {On(1)});
    // The model leaves the lifted item out: it goes under the default container, in no slot.
    Refresh({items[1], items[2], Engine::Ref<Tests::TestItem>()});
    EXPECT_EQ(Arrangement(), "Y Z -");
    EXPECT_EQ(items[0]->GetTransform().Parent(), defaults);
    // The old gesture is over, so further events of its pointer neither move items nor raise
    // dragEnded.
    Move(On(2));
    Release();
    EXPECT_EQ(Arrangement(), "Y Z -");
    EXPECT_TRUE(journal.empty());

    // The model keeps the lifted item: it is in its new slot once, and only there.
    DragOver(0, {On(1)});
    // Slot 0 held Y when it was pressed, so Y is the item in the air here, and X returns from the
    // default container.
    Refresh({items[0], items[1], items[2]});
    EXPECT_EQ(Arrangement(), "X Y Z");
    EXPECT_EQ(items[0]->GetTransform().Parent(), &Slot(0).GetTransform());
    Release();
    EXPECT_TRUE(journal.empty());
}

TEST_F(DragAndDropItemsPanelTest, AGestureThatNeverEndsGivesItsItemBack)
{
    DragOver(0, {{500, 700}});
    // The pointer was lost: the next press finds the item back in its slot.
    Tap(2);
    EXPECT_EQ(Arrangement(), "X Y Z -");
    // The lost gesture raises no dragEnded of its own; just the new tap is reported.
    EXPECT_THAT(journal, ::testing::ElementsAre("clicked C"));

    DragOver(1, {{500, 700}});
    // Switching the panel off in the middle of a drag also returns the item to its slot.
    panel->GetGameObject().SetActive(false);
    EXPECT_EQ(Arrangement(), "X Y Z -");
}

TEST_F(DragAndDropItemsPanelTest, ASecondPointerWaitsForTheGestureToEnd)
{
    Engine::GameObject& events = *Engine::GameObject::Create("Events");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<Engine::InputModule>();
    Engine::InputQueue& input = Engine::Input::Queue();
    Frame(0.05f);
    input.PointerDown(0, On(0));
    Frame(0.05f);
    // The frame before delivers the press; this one lets the hold run past the scroll time.
    Frame(0.2f);
    input.PointerMove(0, On(1));
    Frame(0.05f);
    // X is in the air over B, and Y has moved to A.
    EXPECT_EQ(Arrangement(), "Y - Z -");
    // Pointer 1 goes through a complete drag from C to D. If it were accepted, Z would end up in
    // D, but the order stays as it was.
    input.PointerDown(1, On(2));
    Frame(0.05f);
    Frame(0.2f);
    input.PointerMove(1, On(3));
    Frame(0.05f);
    input.PointerUp(1, On(3));
    Frame(0.05f);
    EXPECT_EQ(Arrangement(), "Y - Z -");
    input.PointerUp(0, On(1));
    Frame(0.05f);
    EXPECT_EQ(Arrangement(), "Y X Z -");
    // Pointer 1 leaves no entry at all, neither a click nor an end of a drag.
    EXPECT_THAT(journal, ::testing::ElementsAre("dragEnded A"));
}

} // namespace
} // namespace TestSupport
