#pragma once

#include <functional>
#include <string>

#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Presentation {

// Carries a per-tick callback of the battle on a tick group: each tick hands the callback that tick's step in
// seconds.
class SimpleTickableItem final : public TickableManager::Tickables::Item {
public:
    // An empty debug text names the item "SimpleTickableItem".
    SimpleTickableItem(std::function<void(float)> action, std::string debugInfo);

    void Start() override {}
    void Tick(float deltaTime) override;
    std::string DebugInfo() const override { return debugInfo; }

private:
    std::function<void(float)> action;
    std::string debugInfo;
};

} // namespace Game::Presentation
