#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine::Detail {

// The handlers of one event or stream, safe to change while they are being called:
// - a handler added during a call round is not called in that round;
// - a handler removed during a round and not yet reached is skipped;
// - a handler is never destroyed while it runs (removed slots are swept when the outermost round ends).
// Handlers are destroyed only after the list is consistent again, because their destructors may reach
// back into the list (a captured owner that drops its own subscription). Whoever runs a round keeps the
// list alive until the round ends, since a handler may destroy the list's owner.
//
// The bookkeeping does not depend on the handler's type and is compiled once (HandlerList.cpp); the typed
// list adds only its slot and the call round, so a unit declaring many events or sources pays for little more.
class HandlerListBase {
public:
    HandlerListBase() = default;
    HandlerListBase(const HandlerListBase&) = delete;
    HandlerListBase& operator=(const HandlerListBase&) = delete;
    virtual ~HandlerListBase();

    void Remove(std::uint64_t id);
    void Clear();

    std::size_t Count() const { return activeCount; }
    bool IsEmpty() const { return activeCount == 0; }

protected:
    struct SlotBase {
        explicit SlotBase(std::uint64_t id) : id(id) {}
        SlotBase(const SlotBase&) = delete;
        SlotBase& operator=(const SlotBase&) = delete;
        virtual ~SlotBase() = default;

        std::uint64_t id;
        bool active = true;
    };

    // Holds a call round open: slots removed meanwhile are swept when the outermost round ends.
    class Round {
    public:
        explicit Round(HandlerListBase& list);
        Round(const Round&) = delete;
        Round& operator=(const Round&) = delete;
        ~Round();

    private:
        HandlerListBase& list;
    };

    std::uint64_t NextId() { return nextId++; }
    void AddSlot(std::unique_ptr<SlotBase> slot);
    std::size_t SlotCount() const { return slots.size(); }
    // The slot at `index` if it is still active, else null.
    SlotBase* ActiveSlot(std::size_t index) const
    {
        SlotBase* slot = slots[index].get();
        return slot->active ? slot : nullptr;
    }

private:
    void Sweep();

    // Slots are heap cells so that a handler keeps its address while the vector grows under it.
    std::vector<std::unique_ptr<SlotBase>> slots;
    std::uint64_t nextId = 1;
    std::size_t activeCount = 0;
    int depth = 0;
    bool needsSweep = false;
};

template <class Handler>
class HandlerList final : public HandlerListBase {
public:
    std::uint64_t Add(Handler handler)
    {
        const std::uint64_t id = NextId();
        AddSlot(std::make_unique<Slot>(id, std::move(handler)));
        return id;
    }

    // Calls `visit(handler)` for every handler present when the round starts and still present when its turn
    // comes, in the order they were added. `visit` returns false to end the round early.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        Round round(*this);
        const std::size_t count = SlotCount();
        for (std::size_t i = 0; i < count; ++i) {
            SlotBase* slot = ActiveSlot(i);
            if (!slot) continue;
            if (!visit(static_cast<Slot*>(slot)->handler)) break;
        }
    }

private:
    struct Slot final : SlotBase {
        Slot(std::uint64_t id, Handler handler) : SlotBase(id), handler(std::move(handler)) {}
        Handler handler;
    };
};

// The last round of a stream that ends: tells every handler, then lets go of all of them, also when one
// throws. The list is kept alive through the round, since a handler may destroy the list's owner.
template <class Handler, class Tell>
void TellAndRelease(std::shared_ptr<HandlerList<Handler>> list, Tell tell)
{
    struct ReleaseAll {
        HandlerListBase& list;
        ~ReleaseAll() { list.Clear(); }
    } release{*list};
    list->ForEach([&](Handler& handler) {
        tell(handler);
        return true;
    });
}

// Removes one handler from a list it does not keep alive: disposing after the list is gone does nothing.
class HandlerListSubscription final : public IDisposable {
public:
    HandlerListSubscription(std::weak_ptr<HandlerListBase> list, std::uint64_t id) : list(std::move(list)), id(id) {}

    void Dispose() override;

private:
    std::weak_ptr<HandlerListBase> list;
    std::uint64_t id;
};

// The subscription of the handler `id` of `list`.
Subscription SubscriptionTo(const std::shared_ptr<HandlerListBase>& list, std::uint64_t id);

} // namespace Engine::Detail
