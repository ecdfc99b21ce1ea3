#pragma once

#include <memory>

#include "Engine/Reactive/HandlerList.h"
#include "Engine/Reactive/IObserver.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine::Detail {

// The observers of a subject or a property, of whatever value type. They are held untyped, so that the list
// and its slots are one class compiled once (ObserverList.cpp) instead of one per value type in every unit
// that declares a property or a subject.
using ObserverList = HandlerList<std::shared_ptr<void>>;

// Adds `observer` to `list`, making the list at the first observer (many sources are never watched). The
// subscription removes the observer again and does not keep the list alive.
Subscription AddObserver(std::shared_ptr<ObserverList>& list, std::shared_ptr<void> observer);

// The observer a list slot holds: every slot of a source's list was added by that source with its own type.
template <class T>
IObserver<T>& ObserverAt(const std::shared_ptr<void>& slot)
{
    return *static_cast<IObserver<T>*>(slot.get());
}

} // namespace Engine::Detail

extern template class Engine::Detail::HandlerList<std::shared_ptr<void>>;
