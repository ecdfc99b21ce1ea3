#pragma once

#include <functional>
#include <string_view>

#include "Engine/Debug/Debug.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

// What an observer of the log is told of one record: its type, its message and the place it was made (empty when
// the record names none; an exception's record is its message).
using LogObserver = std::function<void(LogType type, std::string_view message, std::string_view place)>;

// Beside the one handler of `Debug`, any number of observers hear every record made on the thread that subscribed
// them (the game's main thread), after the handler has it, until the subscription ends. A record an observer makes
// while it is told of another reaches the handler but no observer, so an observer that logs cannot feed itself.
// Subscribing and ending are safe inside a notification; a new observer hears from the next record on.
class LogObservers {
public:
    static Subscription Observe(LogObserver observer);
    static bool HasObservers();
    // The handler `Debug::SetHandler` installed. While observers exist `Debug::Handler()` is the one that also
    // tells them, so whoever asks whether it is installed asks this.
    static ILogHandler& InstalledHandler();
};

} // namespace Engine
