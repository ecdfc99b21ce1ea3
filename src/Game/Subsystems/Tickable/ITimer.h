#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Tasks/Awaitable.h"

namespace Game {

class ITimer;

// Told when a timer ends: `completed` is true when it ran out, false when it was stopped.
// kept-name: StoppedHanlder, spelled so on purpose.
using StoppedHanlder = std::function<void(ITimer& timer, bool completed)>;

// A pausable wait on a tick group's clock.
class ITimer {
public:
    virtual ~ITimer() = default;
    // True when the timer ran out, false when it was stopped or its token cancelled.
    virtual Engine::Awaitable<bool> Wait() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Handlers run before the awaiting code continues. The id removes the handler again.
    virtual std::size_t AddStopped(StoppedHanlder handler) = 0;
    virtual void RemoveStopped(std::size_t handlerId) = 0;
};

// A delayed action that tells, when cancelled, how many milliseconds were left (0 once it ran).
class ITimeDisposable {
public:
    virtual ~ITimeDisposable() = default;
    virtual std::int64_t Dispose() = 0;
    // Once the action ran or was disposed: schedules it again, due `miliseconds` from now, as a new delay made
    // now would be. False when this kind of delay cannot (a new one is made instead) or it still waits.
    virtual bool Restart(std::int64_t /*miliseconds*/) { return false; }
};

// A delayed call kept by whoever waits for it (an ultimate's cooldown), started again after it ran or was disposed: a
// clock that keeps delays of its own links one to the listener while it waits, so that a start makes no delay, handle
// or function; a clock that cannot hands over a delay of its own, which the listener holds (`Hold`) to be started
// again. Either way disposing tells the milliseconds that were left, and a listener that goes disposes its wait.
class DelayListener {
public:
    // What a clock links to a listener while it waits; disposing it ends the wait and lets the clock take it back.
    class Link {
    public:
        virtual std::int64_t Dispose() = 0;

    protected:
        ~Link() = default;
    };

    DelayListener(const DelayListener&) = delete;
    DelayListener& operator=(const DelayListener&) = delete;
    virtual ~DelayListener() { Dispose(); }

    virtual void OnDelayEnd() = 0;
    // The milliseconds that were left: 0 once it ran, when it was disposed before or never waited; never negative.
    std::int64_t Dispose()
    {
        if (link) return std::exchange(link, nullptr)->Dispose();
        return held ? held->Dispose() : 0;
    }
    // The clock's own delay it holds, if any.
    ITimeDisposable* Held() const { return held.get(); }
    // Takes the clock's delay in place of the one it held (null: none), without disposing that one.
    void Hold(std::shared_ptr<ITimeDisposable> delay) { held = std::move(delay); }
    // For the clock: its delay now ends by calling this listener, until the clock lets go of it (`Detach`, which
    // disposes nothing) or the listener disposes it.
    void Attach(Link& delay) { link = &delay; }
    void Detach() { link = nullptr; }

protected:
    DelayListener() = default;

private:
    Link* link = nullptr;
    std::shared_ptr<ITimeDisposable> held;
};

} // namespace Game
