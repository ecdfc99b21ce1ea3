#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Reactive/IDisposable.h"

namespace Engine::Detail {

// The handlers of one event or stream, safe to change while they are being called:
// - a handler added during a call round is not called in that round;
// - a handler removed during a round and not yet reached is skipped;
// - a handler is never destroyed while it runs (removed slots are swept when the outermost round ends).
// Handlers are destroyed only after the list is consistent again, because their destructors may reach
// back into the list (a captured owner that drops its own subscription). Whoever runs a round keeps the
// list alive until the round ends, since a handler may destroy the list's owner.
template <class Handler>
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    std::uint64_t Add(Handler handler)
    {
        const std::uint64_t id = nextId++;
        slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
        ++activeCount;
        return id;
    }

    void Remove(std::uint64_t id)
    {
        auto it = std::find_if(slots.begin(), slots.end(), [id](const auto& s) { return s->id == id; });
        if (it == slots.end() || !(*it)->active) return;
        (*it)->active = false;
        --activeCount;
        if (depth > 0) {
            needsSweep = true;
            return;
        }
        auto dead = std::move(*it);
        slots.erase(it);
    }

    void Clear()
    {
        for (auto& s : slots) s->active = false;
        activeCount = 0;
        if (depth > 0) {
            needsSweep = true;
            return;
        }
        auto dead = std::exchange(slots, {});
    }

    // Calls `visit(handler)` for every handler present when the round starts and still present when its turn
    // comes, in the order they were added. `visit` returns false to end the round early.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        struct RoundGuard {
            HandlerList& list;
            ~RoundGuard()
            {
                if (--list.depth == 0 && list.needsSweep) list.Sweep();
            }
        };
        ++depth;
        RoundGuard guard{*this};
        const std::size_t count = slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *slots[i];
            if (!slot.active) continue;
            if (!visit(slot.handler)) break;
        }
    }

    std::size_t Count() const { return activeCount; }
    bool IsEmpty() const { return activeCount == 0; }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool active;
    };

    void Sweep()
    {
        needsSweep = false;
        std::vector<std::unique_ptr<Slot>> dead;
        auto firstDead = std::stable_partition(slots.begin(), slots.end(), [](const auto& s) { return s->active; });
        std::move(firstDead, slots.end(), std::back_inserter(dead));
        slots.erase(firstDead, slots.end());
    }

    // Slots are heap cells so that a handler keeps its address while the vector grows under it.
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    std::size_t activeCount = 0;
    int depth = 0;
    bool needsSweep = false;
};

// The last round of a stream that ends: tells every handler, then lets go of all of them, also when one
// throws. The list is kept alive through the round, since a handler may destroy the list's owner.
template <class Handler, class Tell>
void TellAndRelease(std::shared_ptr<HandlerList<Handler>> list, Tell tell)
{
    struct ReleaseAll {
        HandlerList<Handler>& list;
        ~ReleaseAll() { list.Clear(); }
    } release{*list};
    list->ForEach([&](Handler& handler) {
        tell(handler);
        return true;
    });
}

// Removes one handler from a list it does not keep alive: disposing after the list is gone does nothing.
template <class Handler>
class HandlerListSubscription final : public IDisposable {
public:
    HandlerListSubscription(std::weak_ptr<HandlerList<Handler>> list, std::uint64_t id) : list(std::move(list)), id(id)
    {
    }

    void Dispose() override
    {
        if (auto l = std::exchange(list, {}).lock()) l->Remove(id);
    }

private:
    std::weak_ptr<HandlerList<Handler>> list;
    std::uint64_t id;
};

} // namespace Engine::Detail
