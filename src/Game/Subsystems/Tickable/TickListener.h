#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Engine/Reactive/IDisposable.h"

namespace Game {

class TickListenerList;

// A tick handler kept by whoever listens (a rest's hold, a view's move): a clock that keeps a `TickListenerList`
// links it in place, so that listening allocates nothing and a tick calls it without a std::function; a clock
// that cannot hands over a subscription of its own, which the listener holds (`Hold`). Either way it hears of
// ticks until it stops listening or goes.
class TickListener {
public:
    TickListener(const TickListener&) = delete;
    TickListener& operator=(const TickListener&) = delete;
    virtual ~TickListener() { StopListening(); }

    virtual void OnTick(float seconds) = 0;
    bool IsListening() const { return list != nullptr || held != nullptr; }
    // Unlinks it or disposes the subscription it holds; nothing when it does not listen.
    void StopListening();
    // A clock's own subscription that calls this listener, disposed when it stops listening.
    void Hold(std::shared_ptr<Engine::IDisposable> subscription);

protected:
    TickListener() = default;

private:
    friend class TickListenerList;
    TickListenerList* list = nullptr;
    TickListener* previous = nullptr;
    TickListener* next = nullptr;
    int priority = 0;
    std::shared_ptr<Engine::IDisposable> held;
};

// The listeners of a clock's tick, linked through themselves: a raise calls them by descending priority, equal
// priorities in the order they began to listen; one that begins during a raise is called in it when its place
// comes after the listener being called, and one that stops before its turn is not. A listener may stop (and go)
// inside any call, its own included. The listeners still linked when the list goes stop listening.
class TickListenerList {
public:
    TickListenerList() = default;
    TickListenerList(const TickListenerList&) = delete;
    TickListenerList& operator=(const TickListenerList&) = delete;
    ~TickListenerList();

    // After every listener of a higher or equal priority; the listener must not be listening.
    void Add(TickListener& listener, int priority);
    void Remove(TickListener& listener);
    void Raise(float seconds);
    bool Empty() const { return head == nullptr; }

private:
    // Where a raise stands: after `anchor` (before the first listener when null), calling next the first listener
    // there of a priority no higher than `bound`. While the listener being called stays linked it is the anchor
    // and the bound is open; when it goes, its predecessor takes its place and the bound becomes its priority, so
    // that a listener added meanwhile runs exactly when it would stand after the one that went.
    struct Walk {
        TickListener* anchor;
        int bound;
        Walk* outer;
    };

    TickListener* head = nullptr;
    TickListener* tail = nullptr;
    // The raises in progress, innermost first (a listener may raise the tick again).
    Walk* walks = nullptr;
};

// A periodic handler kept by whoever listens (a dot's periods): a clock that keeps beats of its own links one to
// the listener, so that listening makes no handle and a beat calls it without a std::function; a clock that cannot
// hands over a subscription of its own, which the listener holds (`Hold`). Either way it hears the beats until it
// stops listening or goes.
class BeatListener {
public:
    // What a clock links to a listener; unlinking ends the beats and lets the clock take the beat back.
    class Link {
    public:
        virtual void Unlink() = 0;

    protected:
        ~Link() = default;
    };

    BeatListener(const BeatListener&) = delete;
    BeatListener& operator=(const BeatListener&) = delete;
    virtual ~BeatListener() { StopListening(); }

    // The count of the beats before this one: 0 at the first, one period after the listening began.
    virtual void OnBeat(std::int64_t count) = 0;
    bool IsListening() const { return link != nullptr || held != nullptr; }
    void StopListening()
    {
        if (link) std::exchange(link, nullptr)->Unlink();
        if (held) std::exchange(held, nullptr)->Dispose();
    }
    void Hold(std::shared_ptr<Engine::IDisposable> subscription)
    {
        StopListening();
        held = std::move(subscription);
    }
    // For the clock: its beat now calls this listener, until the clock lets go of it (`Detach`, which unlinks
    // nothing) or the listener stops.
    void Attach(Link& beat) { link = &beat; }
    void Detach() { link = nullptr; }

protected:
    BeatListener() = default;

private:
    Link* link = nullptr;
    std::shared_ptr<Engine::IDisposable> held;
};

} // namespace Game
