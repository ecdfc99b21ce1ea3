/*
 * Builds a scene in code for trying the drag-and-drop panel with plain text items, and runs it.
 * Build wires a row of buttons, a scrolling grid, two prototypes, the two pools and the panel into
 * one entry component. After Start that component hooks up the buttons and, a frame later, fills
 * the panel as if a button had been clicked. Each click puts the items back into their pool, takes
 * the chosen number out again and hands the panel one slot description per item, sometimes with an
 * empty one at the end.
 */
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SizeFitter.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Subsystems::DragAndDropItemsPanel::Tests {

namespace {

Logger& SceneLogger()
{
    return Logger::Create("TestDragAndDropItemsPanelEntryPoint");
}

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// A box hanging from the top centre of its parent, `top` units down.
Place FromTop(float top, float width, float height, float x = 0.0f)
{
    // Anchors and pivot all sit at the top centre and y grows upwards, hence the minus:
    // FromTop(40, 160, 110) covers the band from 40 to 150 units below the parent's top edge.
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -top}, {width, height}};
}

// A box of that size at its parent's centre.
Place Centred(Engine::Vector2 size)
{
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size};
}

// Shared by the grid and the slot prototype, so the prototype is laid out at the size its clones
// get in the grid.
constexpr Engine::Vector2 cellSize{300.0f, 150.0f};

} // namespace

void TestDragAndDropItemsPanelEntryPoint::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &TestDragAndDropItemsPanelEntryPoint::Build);
}

// The buttons in a row at the top, the slots in a grid that scrolls below them; the items wait, switched off,
// in their pool's container until a slot takes them.
void TestDragAndDropItemsPanelEntryPoint::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject& root = UiBuild::RootCanvas(scene, "DragAndDropTest");
    Fill(root, "#10161D");
    auto* entry = root.AddComponent<TestDragAndDropItemsPanelEntryPoint>();
    entry->canvas = Engine::Ref<Engine::Canvas>(root.GetComponent<Engine::Canvas>());

    constexpr int buttonsCount = static_cast<int>(std::size(ItemCounts));
    constexpr float buttonWidth = 160.0f;
    for (int i = 0; i < buttonsCount; ++i) {
        // Centres the row on x = 0 for odd and even counts alike: four buttons would stand at
        // -258, -86, 86 and 258, which is 172 apart.
        const float x = (static_cast<float>(i) - (buttonsCount - 1) / 2.0f) * (buttonWidth + 12.0f);
        // The count doubles as the object's name, and Run later copies that name into the label.
        Engine::GameObject& object = Child(root, std::to_string(ItemCounts[i]), FromTop(40, buttonWidth, 110, x));
        auto* button = object.AddComponent<Engine::Button>();
        button->SetTargetGraphic(&Fill(object, "#3D6E9C", true));
        UiBuild::Label(Child(object, "Text"), 48, "#FFFFFF");
        entry->buttons.emplace_back(button);
    }

    // Stretched over the canvas with 20 units free at each side, 190 at the top and 40 at the
    // bottom (230 - 190). The buttons end at 150, so they stay clear of it.
    Engine::GameObject& viewport = Child(root, "Viewport", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -190}, {-40, -230}});
    viewport.AddComponent<Engine::RectMask>();
    Fill(viewport, "#1B232D", true);
    auto* scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::GameObject& slots = Child(viewport, "Slots", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
    auto* grid = slots.AddComponent<Engine::GridLayout>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing({24.0f, 24.0f});
    grid->SetConstraint(Engine::GridLayout::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // Slots starts with no height; the fitter takes it from the grid, which gives the scroll rect
    // its range. Seven slots make three rows, 3 * 150 + 2 * 24 = 498 high.
    slots.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    scroll->SetContent(slots.GetComponent<Engine::RectTransform>());
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    entry->scrollRect = Engine::Ref<Engine::ScrollRect>(scroll);

    Engine::GameObject& templates = Child(root, "Templates");
    templates.SetActive(false);
    Engine::GameObject& slotPrototype = Child(templates, "Container", Centred(cellSize));
    Fill(slotPrototype, "#3A4350", true);
    auto* slot = slotPrototype.AddComponent<TestItemContainer>();
    // The holder leaves the lowest 32 units of the 150 high cell free, so its centre lies at 91.
    // An item 84 high then reaches from 49 to 133 and clears the caption, which ends at 38.
    slot->itemContainer = Engine::Ref<Engine::Transform>(
        &Child(slotPrototype, "Holder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 16}, {0, -32}}).GetTransform());
    slot->text =
        UiBuild::Label(Child(slotPrototype, "Text", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 34}}), 26, "#9AA5B1");
    Engine::GameObject& itemPrototype = Child(templates, "Item", Centred({250, 84}));
    Fill(itemPrototype, "#9BBB59");
    auto* item = itemPrototype.AddComponent<TestItem>();
    item->text = UiBuild::Label(Child(itemPrototype, "Text"), 36, "#10161D");

    Engine::GameObject& parked = Child(root, "Items");
    parked.SetActive(false);
    auto* itemPool = parked.AddComponent<TestItemPool>();
    itemPool->prototype = Engine::Ref<TestItem>(item);
    itemPool->itemsContainer = Engine::Ref<Engine::Transform>(&parked.GetTransform());
    entry->itemPool = Engine::Ref<TestItemPool>(itemPool);

    Engine::GameObject& panelObject = Child(root, "Panel");
    // Kept inactive while its components are added and wired, so that they become active only once
    // their references are set.
    panelObject.SetActive(false);
    auto* pool = panelObject.AddComponent<TestItemContainerPool>();
    pool->prototype = Engine::Ref<TestItemContainer>(slot);
    pool->itemsContainer = Engine::Ref<Engine::Transform>(&slots.GetTransform());
    auto* panel = panelObject.AddComponent<TestDragAndDropItemsPanel>();
    panel->itemContainerPool = Engine::Ref<TestItemContainerPool>(pool);
    // The last child of the canvas, so a lifted item draws over everything.
    panel->draggableContainer = Engine::Ref<Engine::Transform>(&Child(root, "Carrier", Centred({0, 0})).GetTransform());
    panelObject.SetActive(true);
    entry->panel = Engine::Ref<TestDragAndDropItemsPanel>(panel);
}

void TestItem::Refresh(const std::string& s)
{
    if (Engine::Text* label = text.Get()) label->SetText(s);
}

Engine::Component* TestItem::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TestItem>();
    copy->text = text;
    return copy;
}

// CopyTo takes the label reference over as it is, so without this step a cloned item would go on
// writing to the label of the object it was copied from.
void TestItem::RemapReferences(const Engine::CloneMap& map)
{
    text = map.Remap(text);
}

void TestItemContainer::Refresh(Args args)
{
    ItemContainer::Refresh(std::move(args));
    // Reads CurArgs() because args has been moved from. If the base call refused a different item,
    // the caption also stays that of the data still held.
    if (Engine::Text* label = text.Get()) label->SetText(CurArgs().Data.Text);
}

Engine::Component* TestItemContainer::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TestItemContainer>();
    CopyItemContainerTo(*copy);
    copy->text = text;
    return copy;
}

void TestItemContainer::RemapReferences(const Engine::CloneMap& map)
{
    ItemContainer::RemapReferences(map);
    text = map.Remap(text);
}

Engine::Component* TestItemContainerPool::CopyTo(Engine::GameObject& target) const
{
    return Detail::CopyPool(*this, target);
}

Engine::Component* TestItemPool::CopyTo(Engine::GameObject& target) const
{
    return Detail::CopyPool(*this, target);
}

Engine::Component* TestDragAndDropItemsPanel::CopyTo(Engine::GameObject& target) const
{
    return Detail::CopyPanel(*this, target);
}

void TestDragAndDropItemsPanelEntryPoint::Start()
{
    Run(lifetime.Token()).Forget();
}

// Cancelling stops a Run that is still waiting for its frame. The button listeners are not among
// the subscriptions; they test their own Ref before calling back.
void TestDragAndDropItemsPanelEntryPoint::OnDestroy()
{
    lifetime.Cancel();
    subscriptions.clear();
}

Engine::Task<> TestDragAndDropItemsPanelEntryPoint::Run(Engine::CancellationToken token)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Engine::Button* button = buttons[i].Get();
        // A missing button is skipped but keeps its place, so the later indices still match
        // ItemCounts.
        if (!button) continue;
        // A button listed twice answers with the index of its first place.
        std::size_t first = 0;
        while (buttons[first].Get() != button) ++first;
        const Engine::Ref<TestDragAndDropItemsPanelEntryPoint> self(this);
        button->OnClick().AddListener([self, index = static_cast<int>(first)] {
            if (TestDragAndDropItemsPanelEntryPoint* alive = self.Get()) alive->Button_Clicked(index);
        });
        if (auto* label = button->GetGameObject().GetComponentInChildren<Engine::Text>(true))
            label->SetText(std::string(button->GetGameObject().Name()));
    }
    if (TestDragAndDropItemsPanel* target = panel.Get()) {
        subscriptions.push_back(target->ItemContainerClicked().Subscribe([](auto&, const auto& e) {
            SceneLogger().Log(fmt::format("External action: Show hint for '{0}', HasItem:{1}",
                                          e.Sender->GetGameObject().Name(), e.Sender->HasItem()));
        }));
        subscriptions.push_back(target->ItemContainerDragEnded().Subscribe([](auto&, const auto& e) {
            SceneLogger().Log(fmt::format("External action: Send Request (because DragEnded) for '{0}', HasItem:{1}",
                                          e.Sender->GetGameObject().Name(), e.Sender->HasItem()));
        }));
    }
    co_await Engine::NextFrame(token);
    // Index 3 requires at least four entries in ItemCounts. This call also counts as the first
    // click, so the opening fill never gets the extra empty slot.
    Button_Clicked(3);
}

void TestDragAndDropItemsPanelEntryPoint::Button_Clicked(int index)
{
    ++buttonClickedCounter;
    SceneLogger().Log(fmt::format("Button_Clicked: {0}={1}, new {2}={3}", "index", index, "buttonClickedCounter",
                                  buttonClickedCounter));
    constexpr int buttonsCount = static_cast<int>(std::size(ItemCounts));
    // Checked before the pool or the panel is touched: a bad index throws and leaves the shown
    // items as they were, though the counter has already moved on.
    if (index < 0 || index >= buttonsCount) throw ArgumentException(fmt::format("bad {0}={1}", "index", index));
    TestItemPool& items = *itemPool;
    // Must come before the Get() calls, so that InUse() below yields just the items taken for this
    // click.
    items.ReleaseAll();
    for (int i = 0; i < ItemCounts[index]; ++i) items.Get()->Refresh(fmt::format("item {0}", i));
    std::vector<TestDragAndDropItemsPanel::Args> args;
    int i = 0;
    for (const Engine::Ref<TestItem>& item : items.InUse())
        args.emplace_back(item, TestItemContainerData{fmt::format("Container {0}", i++)});
    // From the second click on, about half the fills get one more slot that has data but no item:
    // a count of 5 gives 5 or 6 slots. The first click doesn't even draw a random number.
    if (buttonClickedCounter > 1 && Engine::Random::Value() > 0.5f)
        args.emplace_back(Engine::Ref<TestItem>(), TestItemContainerData{"Container Last Empty"});
    panel->Refresh(TestDragAndDropItemsPanel::Model(std::move(args), items.itemsContainer, canvas, scrollRect));
}

} // namespace Game::Subsystems::DragAndDropItemsPanel::Tests
