// The shared widgets' hot path: one drag move of a lifted item over a panel of 30 slots, the pointer crossing into
// the next slot each time so that every move hit-tests the slots and moves an item aside (aim: under 30 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"
#include "HeadlessRuntime.h"

namespace {

using namespace Game::Subsystems::DragAndDropItemsPanel;
using Game::UiBuild::Child;

// Thirty slots of width 30 span 900 units, the width given to the Slots rect below; that rect's
// size is a literal, so change it together with these constants.
constexpr int slotCount = 30;
constexpr float slotWidth = 30.0f;

// Builds the panel and leaves it in the middle of a drag, so each Move costs one OnDrag and no
// setup.
class Fixture {
public:
    Fixture()
    {
        runtime = Bench::HeadlessRuntime("ui-widgets");
        Engine::GameObject& root = *Engine::GameObject::Create("Canvas");
        root.AddComponent<Engine::RectTransform>();
        auto* canvas = root.AddComponent<Engine::Canvas>();
        auto* scroll = Child(root, "Scroll").AddComponent<Engine::ScrollRect>();
        Engine::GameObject& slots = Child(root, "Slots", {{0, 0}, {0, 0}, {0, 0}, {}, {900, 100}});
        Engine::GameObject& prototype = Child(root, "Slot", {{0, 0}, {0, 0}, {0, 0}, {}, {slotWidth, 100}});
        auto* slot = prototype.AddComponent<Tests::TestItemContainer>();
        slot->itemContainer = Engine::Ref<Engine::Transform>(&prototype.GetTransform());
        prototype.SetActive(false);
        Engine::GameObject& defaults = Child(root, "Defaults");
        Engine::GameObject& panelObject = Child(root, "Panel");
        auto* pool = panelObject.AddComponent<Tests::TestItemContainerPool>();
        pool->prototype = Engine::Ref<Tests::TestItemContainer>(slot);
        pool->itemsContainer = Engine::Ref<Engine::Transform>(&slots.GetTransform());
        panel = panelObject.AddComponent<Tests::TestDragAndDropItemsPanel>();
        panel->itemContainerPool = Engine::Ref<Tests::TestItemContainerPool>(pool);
        panel->draggableContainer = Engine::Ref<Engine::Transform>(&Child(root, "Carrier").GetTransform());
        // Every first move lifts the item: no press-to-move time makes a scroll.
        panel->scrollMaxTime = -1.0f;
        // One item per slot, with the slot's index as its data, "0" to "29".
        std::vector<Tests::TestDragAndDropItemsPanel::Args> args;
        for (int i = 0; i < slotCount; ++i)
            args.emplace_back(Engine::Ref<Tests::TestItem>(Child(root, "Item").AddComponent<Tests::TestItem>()),
                              Tests::TestItemContainerData{std::to_string(i)});
        // The pool, its prototype and the carrier are assigned before this call, and the slots are
        // read back from the panel after it.
        panel->Refresh(Tests::TestDragAndDropItemsPanel::Model(
            std::move(args), Engine::Ref<Engine::Transform>(&defaults.GetTransform()),
            Engine::Ref<Engine::Canvas>(canvas), Engine::Ref<Engine::ScrollRect>(scroll)));
        // The slots are placed by hand, side by side: slot 0 at x = 0, slot 1 at 30, slot 29 at
        // 870. Move computes its pointer positions from this same spacing.
        float x = 0.0f;
        for (Tests::TestItemContainer* each : panel->ItemContainerArr()) {
            each->RectTransform()->SetAnchoredPosition({x, 0.0f});
            x += slotWidth;
        }
        first = panel->ItemContainerArr().front();
        data.position = {slotWidth / 2, 50.0f};
        // The press and the first drag happen here, at the centre of slot 0 (15, 50), so the lift
        // stays out of the measured loop.
        first->OnInitializePotentialDrag(data);
        first->OnDrag(data);
    }
    ~Fixture()
    {
        // Members are destroyed only after this body ends, so without the explicit reset the
        // runtime would outlive the singletons cleared next.
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // Into the next slot, back to the start after the last.
    void Move()
    {
        // Runs 1, 2, ... 29 and then 1 again, since 29 % 29 + 1 = 1; slot 0, where the drag began,
        // is not revisited.
        next = next % (slotCount - 1) + 1;
        // The centre of the slot: 45 for slot 1, 885 for slot 29.
        data.position = {slotWidth * (static_cast<float>(next) + 0.5f), 50.0f};
        // The event goes to the pressed slot whatever slot the pointer is over.
        first->OnDrag(data);
    }

private:
    std::unique_ptr<Engine::Runtime> runtime;
    Tests::TestDragAndDropItemsPanel* panel = nullptr;
    Tests::TestItemContainer* first = nullptr;
    // Kept between moves as one continuing drag; only the position is rewritten.
    Engine::PointerEventData data;
    int next = 0;
};

void BM_DragMoveOver30Slots(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) fixture.Move();
}
BENCHMARK(BM_DragMoveOver30Slots);

} // namespace

BENCHMARK_MAIN();
