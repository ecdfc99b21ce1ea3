#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The analytics service, taking events by name. This build reaches no such service: the stand-in keeps each
// event in order and writes it to the log as "Analytics: event NAME".
class Analytics {
public:
    void LogEvent(std::string_view name);
    const std::vector<std::string>& Events() const { return events; }

private:
    std::vector<std::string> events;
};

} // namespace Engine
