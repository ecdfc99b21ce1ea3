#pragma once

#include <string_view>

namespace Engine {

// What drives a runtime's frames and feeds it the platform's events (pause, focus, quit requests) through
// Runtime::NotifyPause, NotifyFocus and RequestQuit. Game code never talks to a backend.
class Backend {
public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    virtual std::string_view Name() const = 0;
    // Runs frames until the application asks to quit, then shuts the runtime down; the exit code.
    virtual int Run() = 0;
};

} // namespace Engine
