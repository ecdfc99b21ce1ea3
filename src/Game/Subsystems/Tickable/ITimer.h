#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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

} // namespace Game
