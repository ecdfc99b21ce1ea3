#include "Engine/Reactive/CompositeDisposable.h"

#include <utility>

namespace Engine {

void CompositeDisposable::Add(Subscription subscription)
{
    if (disposed) {
        subscription.Dispose();
        return;
    }
    items.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose()
{
    disposed = true;
    DisposeItems();
}

void CompositeDisposable::Clear()
{
    DisposeItems();
}

void CompositeDisposable::DisposeItems()
{
    // Moved out first: an item's dispose may add to or clear this composite while we walk the list.
    auto taken = std::exchange(items, {});
    for (auto& item : taken) item.Dispose();
}

} // namespace Engine
