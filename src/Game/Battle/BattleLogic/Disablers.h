#pragma once

#include <memory>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/PooledShared.h"

namespace Game::BattleLogic {

// A switch held off by any number of holders: disabled while at least one hold is kept. Every rest and every
// stun holds a fighter's ultimates, so a hold is only a share of the count's pooled block: a handle disposes what
// it holds once, so each release takes one off, and a hold let go after the Disablers are gone keeps the block
// alive until then.
class Disablers {
public:
    using Subscription = Engine::Subscription;

    Disablers() = default;
    Disablers(const Disablers&) = delete;
    Disablers& operator=(const Disablers&) = delete;

    // A hold, released when the handle is disposed or dropped; releasing twice, or after the Disablers are
    // gone, does nothing.
    [[nodiscard]] Subscription Add()
    {
        ++holders->count;
        return Subscription(holders);
    }
    bool Disabled() const { return holders->count > 0; }

private:
    struct Holders final : Engine::IDisposable {
        void Dispose() override;
        int count = 0;
    };

    std::shared_ptr<Holders> holders = Engine::MakePooled<Holders>();
};

} // namespace Game::BattleLogic
