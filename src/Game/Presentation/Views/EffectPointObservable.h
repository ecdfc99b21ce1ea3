#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/IObserver.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Presentation::Views {

// The point effects on a character follow, sent to each subscriber at once and then on every tick of the
// group while anyone listens: the stream joins the group with its first subscriber and leaves it with its last.
class EffectPointObservable final : public TickableManager::Tickables::Item,
                                    public Engine::Detail::SharedObservable<Engine::Vector3> {
public:
    // `point` answers where the effects go now; `group` is where the stream ticks.
    EffectPointObservable(std::function<Engine::Vector3()> point, std::function<TickableManager::Group&()> group);
    ~EffectPointObservable() override;

    std::string DebugInfo() const override { return debugInfo; }
    void Start() override {}
    void Tick(float deltaTime) override;

    int SubscribersCount() const { return static_cast<int>(subscriptions.size()); }

protected:
    Engine::Subscription SubscribeCore(std::shared_ptr<Engine::IObserver<Engine::Vector3>> observer) const override;

private:
    class Subscription;

    void Unsubscribe(const Subscription& subscription);

    std::function<Engine::Vector3()> point;
    std::function<TickableManager::Group&()> group;
    std::string debugInfo;
    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

} // namespace Game::Presentation::Views
