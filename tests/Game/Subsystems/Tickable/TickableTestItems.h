#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/Subsystems/Tickable/TickableManager.h"

namespace TestSupport {

// An item that writes what happens to it into a shared trace and can run a hook on tick or start.
class TraceItem : public Game::TickableManager::Tickables::Item {
public:
    TraceItem(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {}

    void Start() override
    {
        trace.push_back(name + " start");
        if (onStart) onStart();
    }
    void Tick(float deltaTime) override
    {
        trace.push_back(name + " tick");
        lastDelta = deltaTime;
        ++ticks;
        if (onTick) onTick();
    }
    std::string DebugInfo() const override { return name; }

    std::string name;
    std::vector<std::string>& trace;
    std::function<void()> onTick;
    std::function<void()> onStart;
    float lastDelta = 0;
    int ticks = 0;
};

} // namespace TestSupport
