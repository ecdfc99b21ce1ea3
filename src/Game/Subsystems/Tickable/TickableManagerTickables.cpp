#include <climits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

using Tickables = TickableManager::Tickables;

Tickables::Tickables() : items(TickableManager::Group::InitItemsSize, nullptr) {}

Tickables::~Tickables()
{
    // A coroutine awaiting an item of this container (an anime player still playing) would wait for good: it is
    // dropped where it waits, as a dying group drops the waiters of its timers. All are taken out of their
    // items first, and the items detached, so that what the dropped code's locals do on their way (destroy a
    // player, say) finds nothing here to resume or to remove.
    std::vector<std::coroutine_handle<>> stranded;
    for (Item* item : items) {
        if (!item) continue;
        item->parent = nullptr;
        item->Index = -1;
        if (const std::coroutine_handle<> waiter = item->TakeStrandedWaiter()) stranded.push_back(waiter);
    }
    for (Item* item : afterTick) item->syncRequestedBy = nullptr;
    for (const std::coroutine_handle<> waiter : stranded) Engine::DropContinuation(waiter);
}

void Tickables::Add(Item& item)
{
    Logger::Assert(item.Disposed(), "Tickables.Add: the item is already in a container");
    const int slot = newItemStartIndex + newItemsCount;
    if (slot == static_cast<int>(items.size())) {
        if (items.size() > static_cast<std::size_t>(INT_MAX / 2)) throw OverflowException("Tickables: too many items");
        items.resize(items.size() * 2, nullptr);
    }
    items[slot] = &item;
    item.TicksInit(this, slot);
    item.skipStart = false; // a detached item added again starts again, whatever it was moved as before
    ++newItemsCount;
}

void Tickables::AdoptStarted(Item& item)
{
    Add(item);
    item.skipStart = true;
}

void Tickables::Tick(float deltaTime)
{
    runningBoundary = 0;
    for (int i = 0; runningTickedCount < size; ++i) {
        if (i >= static_cast<int>(items.size())) {
            throw IndexOutOfRangeException(
                fmt::format("{0}:{1}:{2} - {3}:{4}", runningTickedCount, runningBoundary, size, i, items.size()));
        }
        Item* item = items[i];
        if (!item) continue;
        if (item->Index > runningBoundary) {
            items[runningBoundary] = item;
            items[i] = nullptr;
            item->Index = runningBoundary;
        }
        if (item->IsPausedInternal) {
            ++runningTickedCount;
            ++runningBoundary;
            continue;
        }
        // One failing item must not stall the group: its error is logged and the pass goes on.
        try {
            item->Tick(item->TimeScaleInternal * deltaTime);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
        // Only the slot tells whether the item is still here: it may have detached, or destroyed, itself.
        if (items[runningBoundary] == item) {
            ++runningTickedCount;
            ++runningBoundary;
        }
    }
    lastItemIndex = runningBoundary;
    runningBoundary = 0;
    runningTickedCount = 0;
    // Syncing may not add to the list; take it as it stands.
    for (Item* item : afterTick) {
        item->Sync();
        item->syncRequestedBy = nullptr;
    }
    afterTick.clear();
}

void Tickables::ProcessNewItems()
{
    for (int k = 0; k < newItemsCount; ++k) {
        const int slot = newItemStartIndex + k;
        Item* item = items[slot];
        if (!item) continue;
        item->Sync();
        if (item->skipStart) {
            item->skipStart = false;
        } else {
            // As in a pass: one item failing to start must not keep the others from starting.
            try {
                item->Start();
            } catch (...) {
                Engine::Debug::LogException(std::current_exception());
            }
        }
        if (items[slot] != item) continue; // it detached, or destroyed, itself while starting
        if (item->Index > lastItemIndex) {
            items[lastItemIndex] = item;
            items[item->Index] = nullptr;
            item->Index = lastItemIndex;
        }
        ++lastItemIndex;
        ++size;
    }
    newItemsCount = 0;
    newItemStartIndex = lastItemIndex;
}

void Tickables::Remove(Item& item)
{
    const int index = item.Index;
    items[index] = nullptr;
    // A detached item is synced again when it is next added, so its pending change can go; kept, it could
    // outlive the item while this container's group stands paused.
    if (item.syncRequestedBy == this) {
        ForgetSync(item);
        item.syncRequestedBy = nullptr;
    }
    if (index < lastItemIndex) {
        --size;
        if (runningTickedCount > 0 && index < runningBoundary) --runningTickedCount;
    }
    item.Index = -1;
    item.parent = nullptr;
}

bool Tickables::Contains(const Item& item) const
{
    return item.parent == this;
}

bool Tickables::IsStarted(const Item& item) const
{
    return item.parent == this && item.Index < lastItemIndex;
}

void Tickables::RequestSync(Item& item)
{
    afterTick.push_back(&item);
    item.syncRequestedBy = this;
}

void Tickables::ForgetSync(Item& item)
{
    std::erase(afterTick, &item);
}

using Item = Tickables::Item;

Item::~Item()
{
    Item::Dispose();
}

void Item::Dispose()
{
    if (parent) parent->Remove(*this);
}

void Item::SetIsPaused(bool value)
{
    isPaused = value;
    if (parent) parent->RequestSync(*this);
}

void Item::SetTimeScale(float value)
{
    timeScale = value;
    if (parent) parent->RequestSync(*this);
}

void Item::TicksInit(Tickables* container, int index)
{
    parent = container;
    Index = index;
}

void Item::Sync()
{
    IsPausedInternal = isPaused;
    TimeScaleInternal = timeScale;
}

} // namespace Game
