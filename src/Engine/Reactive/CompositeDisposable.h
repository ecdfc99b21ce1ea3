#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/FramePool.h"

namespace Engine {

// Owns many subscriptions and ends them together. Once disposed it stays disposed: whatever is added
// afterwards is disposed at once, so a late subscription cannot slip past an owner that has shut down.
// Most hold a few subscriptions for a short while (a battle's states): the list lives in the thread's pool.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(Subscription subscription);
    void Add(std::shared_ptr<IDisposable> disposable) { Add(Subscription(std::move(disposable))); }

    // Disposes everything held, in the order it was added, and refuses what comes later.
    void Dispose() override;
    // Disposes everything held but stays open for new subscriptions.
    void Clear();

    bool IsDisposed() const { return disposed; }
    std::size_t Count() const { return items.size(); }

private:
    void DisposeItems();

    std::vector<Subscription, Detail::FramePoolAllocator<Subscription>> items;
    bool disposed = false;
};

} // namespace Engine
