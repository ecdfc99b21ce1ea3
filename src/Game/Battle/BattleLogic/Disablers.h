#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/PooledShared.h"

namespace Game::BattleLogic {

// A switch held off by any number of holders: disabled while at least one hold is kept. The count and the holds
// come from the thread's pool: every rest and every stun holds a fighter's ultimates.
class Disablers {
public:
    using Subscription = Engine::Subscription;

    Disablers() = default;
    Disablers(const Disablers&) = delete;
    Disablers& operator=(const Disablers&) = delete;

    // A hold, released when the handle is disposed or dropped; releasing twice, or after the Disablers are
    // gone, does nothing.
    [[nodiscard]] Subscription Add();
    bool Disabled() const { return *holders > 0; }

private:
    std::shared_ptr<int> holders = Engine::MakePooled<int>(0);
};

} // namespace Game::BattleLogic
