/*
 * Keeps slot positions fixed while handlers are being called, since a round walks the slots by
 * index. Removing or clearing then only marks slots inactive, and the outermost Round sweeps them
 * as it ends. With no round open, the slots go at once.
 */
#include "Engine/Reactive/HandlerList.h"

#include <algorithm>
#include <iterator>

namespace Engine::Detail {

HandlerListBase::~HandlerListBase() = default;

void HandlerListBase::AddSlot(std::unique_ptr<SlotBase> slot)
{
    slots.push_back(std::move(slot));
    ++activeCount;
}

void HandlerListBase::Remove(std::uint64_t id)
{
    auto it = std::find_if(slots.begin(), slots.end(), [id](const auto& s) { return s->id == id; });
    if (it == slots.end() || !(*it)->active) return;
    (*it)->active = false;
    --activeCount;
    if (depth > 0) {
        needsSweep = true;
        return;
    }
    // Holds the handler past the erase, so its destructor meets a list that no longer has this
    // slot.
    auto dead = std::move(*it);
    slots.erase(it);
}

void HandlerListBase::Clear()
{
    for (auto& s : slots) s->active = false;
    activeCount = 0;
    if (depth > 0) {
        needsSweep = true;
        return;
    }
    auto dead = std::exchange(slots, {});
}

void HandlerListBase::Sweep()
{
    needsSweep = false;
    std::vector<std::unique_ptr<SlotBase>> dead;
    // Stable, so the handlers that stay keep the order they were added in.
    auto firstDead = std::stable_partition(slots.begin(), slots.end(), [](const auto& s) { return s->active; });
    std::move(firstDead, slots.end(), std::back_inserter(dead));
    slots.erase(firstDead, slots.end());
}

HandlerListBase::Round::Round(HandlerListBase& list) : list(list)
{
    ++list.depth;
}

HandlerListBase::Round::~Round()
{
    // A nested round takes depth from 2 to 1 and sweeps nothing, as the outer loop still relies on
    // its indices.
    if (--list.depth == 0 && list.needsSweep) list.Sweep();
}

void HandlerListSubscription::Dispose()
{
    if (auto l = std::exchange(list, {}).lock()) l->Remove(id);
}

Subscription SubscriptionTo(const std::shared_ptr<HandlerListBase>& list, std::uint64_t id)
{
    return Subscription(std::make_shared<HandlerListSubscription>(list, id));
}

} // namespace Engine::Detail
