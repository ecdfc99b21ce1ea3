/*
 * Copies each event name before logging it, so the caller's view need not outlive the call.
 */
#include "Engine/Platform/Analytics.h"

#include "Engine/Debug/Debug.h"

namespace Engine {

void Analytics::LogEvent(std::string_view name)
{
    events.emplace_back(name);
    Debug::Log("Analytics: event " + std::string(name));
}

} // namespace Engine
