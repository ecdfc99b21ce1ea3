/*
 * Holds the single instantiation behind the header's extern template, and the lazy creation of the
 * list that sources share with their subscriptions.
 */
#include "Engine/Reactive/ObserverList.h"

#include <utility>

#include "Engine/Tasks/PooledShared.h"

template class Engine::Detail::HandlerList<std::shared_ptr<void>>;

namespace Engine::Detail {

Subscription AddObserver(std::shared_ptr<ObserverList>& list, std::shared_ptr<void> observer)
{
    if (!list) list = MakePooled<ObserverList>();
    const auto id = list->Add(std::move(observer));
    return SubscriptionTo(list, id);
}

} // namespace Engine::Detail
