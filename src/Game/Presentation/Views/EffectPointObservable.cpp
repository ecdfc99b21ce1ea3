#include "Game/Presentation/Views/EffectPointObservable.h"

#include <algorithm>
#include <utility>

namespace Game::Presentation::Views {

// The subscriber's handle: ending it takes the subscriber off the list, once.
class EffectPointObservable::Subscription final : public Engine::IDisposable {
public:
    Subscription(std::weak_ptr<EffectPointObservable> parent,
                 std::shared_ptr<Engine::IObserver<Engine::Vector3>> observer)
        : parent(std::move(parent)), observer(std::move(observer))
    {
    }
    void Dispose() override
    {
        if (const auto stream = std::exchange(parent, {}).lock()) stream->Unsubscribe(*this);
    }
    Engine::IObserver<Engine::Vector3>& Observer() const { return *observer; }

private:
    std::weak_ptr<EffectPointObservable> parent;
    std::shared_ptr<Engine::IObserver<Engine::Vector3>> observer;
};

EffectPointObservable::EffectPointObservable(std::function<Engine::Vector3()> point,
                                             std::function<TickableManager::Group&()> group)
    : point(std::move(point)), group(std::move(group))
{
}

EffectPointObservable::~EffectPointObservable()
{
    Dispose();
}

Engine::Subscription
EffectPointObservable::SubscribeCore(std::shared_ptr<Engine::IObserver<Engine::Vector3>> observer) const
{
    // Subscribing changes the stream itself (its list, its place in the group), as any subject's does.
    const auto self = std::const_pointer_cast<EffectPointObservable>(
        std::static_pointer_cast<const EffectPointObservable>(shared_from_this()));
    auto subscription = std::make_shared<Subscription>(self, observer);
    self->subscriptions.push_back(subscription);
    observer->OnNext(point());
    if (self->subscriptions.size() == 1 && self->Disposed()) group().Add(*self);
    return Engine::Subscription(subscription);
}

void EffectPointObservable::Unsubscribe(const Subscription& subscription)
{
    std::erase_if(subscriptions, [&](const auto& candidate) { return candidate.get() == &subscription; });
    if (subscriptions.empty()) Dispose();
}

void EffectPointObservable::Tick(float deltaTime)
{
    (void)deltaTime;
    const Engine::Vector3 now = point();
    // A subscriber may leave while it is told: the others are told all the same.
    const auto listeners = subscriptions;
    for (const auto& subscription : listeners) subscription->Observer().OnNext(now);
}

} // namespace Game::Presentation::Views
