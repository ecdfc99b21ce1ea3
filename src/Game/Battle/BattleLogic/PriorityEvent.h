#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/PooledShared.h"

namespace Game::BattleLogic {

namespace Detail {

// The shared body of every PriorityEvent: the handler list, kept in descending priority with equal priorities
// in subscription order, and the rules for changing it while it is being raised.
//
// While a raise walks the list an unsubscribed entry is only marked removed and is taken out when a walk
// reaches it (this raise, or the next one when the walk has passed it). Raises may nest and handlers may
// subscribe, unsubscribe, clear the event or destroy its owner; entries are therefore released only when no
// walk is running, and the list itself stays alive until the last walk over it ends.
//
// Every event's handler is a std::function of one signature or another, all alike in size and layout, so the
// list and its entries are one type for all of them, compiled once: an entry keeps its handler in place, and only
// the event that made it names the handler's type (Subscribe, Raise). A list type per handler had every unit that
// builds a fighter generate some thirty shared-pointer and list functions for each of its events.
//
// States and passives subscribe and unsubscribe all battle long: the list, its entries and their places in it
// come from the thread's pool. A subscriber that lives as long as its subscription (a state) may instead link a
// listener of its own (`PriorityListener`): its place holds a plain pointer, and listening makes no entry, no
// handle and no std::function. A listener that goes during a walk leaves its place empty, and the place, which
// keeps its priority, is taken out as an entry's would be.
class PriorityListenerBase;

class PriorityHandlerList : public std::enable_shared_from_this<PriorityHandlerList> {
public:
    class Entry;
    // A place in the list: a function subscription's entry, shared with its handle, or a listener; neither once a
    // listener stopped during a walk.
    struct Slot {
        std::shared_ptr<Entry> entry;
        PriorityListenerBase* listener = nullptr;
        int priority = 0;
        bool pending = false; // a listener's place emptied during a raise: still counted until a walk takes it out
    };
    using Entries = std::list<Slot, Engine::Detail::FramePoolAllocator<Slot>>;

    PriorityHandlerList() = default;
    PriorityHandlerList(const PriorityHandlerList&) = delete;
    PriorityHandlerList& operator=(const PriorityHandlerList&) = delete;
    ~PriorityHandlerList();

    // One subscription; it is also what the subscriber's handle disposes.
    class Entry final : public Engine::IDisposable {
    public:
        template <class Handler>
        Entry(std::weak_ptr<PriorityHandlerList> owner, int priority, Handler&& handler)
            : owner(std::move(owner)), priority(priority), destroy(&DestroyHandler<std::decay_t<Handler>>)
        {
            using Stored = std::decay_t<Handler>;
            static_assert(sizeof(Stored) <= sizeof(storage) && alignof(Stored) <= alignof(Storage));
            new (storage) Stored(std::forward<Handler>(handler));
        }
        ~Entry() override;

        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        void Dispose() override;

        // The handler as the event that subscribed it knows it.
        template <class Handler>
        const Handler& HandlerAs() const
        {
            return *std::launder(reinterpret_cast<const Handler*>(storage));
        }

    private:
        friend class PriorityHandlerList;
        using Storage = std::function<void()>;

        template <class Handler>
        static void DestroyHandler(void* handler)
        {
            static_cast<Handler*>(handler)->~Handler();
        }
        // Lets go of what the handler captured, even while a handle remains.
        void ReleaseHandler();

        std::weak_ptr<PriorityHandlerList> owner;
        int priority;
        bool removed = false;   // unsubscribed during a raise; still counted until a walk takes it out
        bool erased = false;    // out of the event; released when no walk is running
        void (*destroy)(void*); // null once the handler is released
        // Its place in the list: a removal outside a walk takes it out there instead of searching the list (a
        // rest or a state ends its subscription on a list that its owner's passives share).
        Entries::iterator position;
        alignas(Storage) unsigned char storage[sizeof(Storage)];
    };

    template <class Handler>
    std::shared_ptr<Entry> Subscribe(Handler&& handler, int priority)
    {
        auto entry = Engine::MakePooled<Entry>(weak_from_this(), priority, std::forward<Handler>(handler));
        Insert(entry);
        return entry;
    }

    void Unsubscribe(Entry& entry);
    // The listener must not be listening.
    void Listen(PriorityListenerBase& listener, int priority);
    void StopListening(PriorityListenerBase& listener);
    void Clear();

    bool HasListeners() const { return count > 0; }

    // `call` receives each live entry in order, reading the handler with HandlerAs; `notify` each listener.
    template <class Call, class Notify>
    void Raise(Call&& call, Notify&& notify)
    {
        if (count == 0) return;
        raising = true;
        WalkGuard guard(*this);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->listener) {
                notify(*it->listener);
                continue;
            }
            if (!it->entry) {
                if (it->pending) TakeOutPending(*it);
                continue;
            }
            Entry& entry = *it->entry;
            if (entry.erased) continue;
            if (entry.removed) {
                Erase(entry);
                continue;
            }
            call(entry);
        }
        raising = false;
    }

private:
    // Counts the walks in progress; the last one to end releases what was taken out meanwhile. A walk ended
    // by an exception leaves `raising` set, so later removals stay deferred until a raise completes.
    struct WalkGuard {
        explicit WalkGuard(PriorityHandlerList& list) : list(list) { ++list.walks; }
        ~WalkGuard()
        {
            if (--list.walks == 0) list.ReleaseErased();
        }
        PriorityHandlerList& list;
    };

    Entries::iterator PlaceFor(int priority);
    void Insert(std::shared_ptr<Entry> entry);
    void Erase(Entry& entry);
    void TakeOutPending(Slot& slot);
    void ReleaseErased();

    Entries entries;
    std::size_t count = 0;       // entries in the event, those marked removed included
    std::size_t erasedCount = 0; // out of the event but not yet released (emptied places included)
    int walks = 0;
    bool raising = false;
};

// A subscriber's own link into one event's list (see PriorityHandlerList): it hears the event until it stops
// listening or goes, and the event's going lets go of it.
class PriorityListenerBase {
public:
    PriorityListenerBase(const PriorityListenerBase&) = delete;
    PriorityListenerBase& operator=(const PriorityListenerBase&) = delete;

    bool IsListening() const { return list != nullptr; }
    // Nothing when it does not listen.
    void StopListening()
    {
        if (list) list->StopListening(*this);
    }

protected:
    PriorityListenerBase() = default;
    ~PriorityListenerBase() { StopListening(); }

private:
    friend class PriorityHandlerList;
    PriorityHandlerList* list = nullptr;
    PriorityHandlerList::Entries::iterator position;
};

template <class Handler>
class PriorityEventBase {
public:
    using Subscription = Engine::Subscription;
    static constexpr int DefaultPriority = 100;

    PriorityEventBase() = default;
    PriorityEventBase(const PriorityEventBase&) = delete;
    PriorityEventBase& operator=(const PriorityEventBase&) = delete;
    PriorityEventBase(PriorityEventBase&&) noexcept = default;
    PriorityEventBase& operator=(PriorityEventBase&&) noexcept = default;

    // The handle unsubscribes when disposed or dropped; disposing it after the event is gone does nothing.
    [[nodiscard]] Subscription Subscribe(Handler handler, int priority = DefaultPriority)
    {
        if (!list) list = Engine::MakePooled<PriorityHandlerList>();
        return Subscription(list->Subscribe(std::move(handler), priority));
    }

    // True while an entry is subscribed, entries unsubscribed during a raise and not yet taken out included.
    bool HasListeners() const { return list && list->HasListeners(); }
    // Takes every entry out at once.
    void ClearSubscribers()
    {
        if (list) list->Clear();
    }

protected:
    void ListenWith(PriorityListenerBase& listener, int priority)
    {
        if (!list) list = Engine::MakePooled<PriorityHandlerList>();
        list->Listen(listener, priority);
    }

    // `call` receives each handler, or listener, in order.
    template <class Call>
    void RaiseWith(Call&& call)
    {
        if (HasListeners()) RaiseListened(call);
    }

private:
    // Out of line: most raises find no listener, and the walk inlined into every raiser (a rest's tick, a damage)
    // made each of them save and restore the registers it needs.
    template <class Call>
    [[gnu::noinline]] void RaiseListened(Call& call)
    {
        auto keep = list; // a handler may destroy the event's owner
        keep->Raise([&call](const PriorityHandlerList::Entry& entry) { call(entry.HandlerAs<Handler>()); }, call);
    }

    std::shared_ptr<PriorityHandlerList> list; // made on the first subscription
};

} // namespace Detail

// What a subscriber that outlives none of its subscription links into a `PriorityEvent<T>` (`Listen`) in place of
// a handler; it runs in the same order as the handlers.
template <class T = void>
class PriorityListener : public Detail::PriorityListenerBase {
public:
    virtual void OnEvent(const T& args) = 0;

protected:
    ~PriorityListener() = default;
};

template <>
class PriorityListener<void> : public Detail::PriorityListenerBase {
public:
    virtual void OnEvent() = 0;

protected:
    ~PriorityListener() = default;
};

// An event whose handlers run by descending priority, equal priorities in subscription order.
// Unsubscribing during a raise takes effect for the rest of that raise; a handler subscribed during a raise
// runs in it when its priority puts it after the handler running. The event has no cancellation: handlers
// act on the argument (use a reference or pointer type for arguments they change). A handler's exception
// ends the raise and reaches the raiser. Raising allocates nothing.
template <class T = void>
class PriorityEvent : public Detail::PriorityEventBase<std::function<void(const T&)>> {
public:
    using Handler = std::function<void(const T&)>;

    // Like a subscription of that priority, until the listener stops listening or goes.
    void Listen(PriorityListener<T>& listener, int priority = PriorityEvent::DefaultPriority)
    {
        this->ListenWith(listener, priority);
    }

    void Raise(const T& args)
    {
        this->RaiseWith([&args](auto& target) {
            if constexpr (std::is_same_v<decltype(target), const Handler&>)
                target(args);
            else
                static_cast<PriorityListener<T>&>(target).OnEvent(args);
        });
    }
};

template <>
class PriorityEvent<void> : public Detail::PriorityEventBase<std::function<void()>> {
public:
    using Handler = std::function<void()>;

    void Listen(PriorityListener<>& listener, int priority = DefaultPriority) { ListenWith(listener, priority); }

    void Raise()
    {
        RaiseWith([](auto& target) {
            if constexpr (std::is_same_v<decltype(target), const Handler&>)
                target();
            else
                static_cast<PriorityListener<>&>(target).OnEvent();
        });
    }
};

} // namespace Game::BattleLogic
