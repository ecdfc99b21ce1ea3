#pragma once

#include <utility>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace Game {

// Resolves a promise when disposed, so that whoever awaits it goes on once the owner lets go. Only the first
// dispose resolves it; a promise already resolved elsewhere stays as it is.
class ResolvePromiseDisposable final : public Engine::IDisposable {
public:
    explicit ResolvePromiseDisposable(Engine::TaskCompletionSource<> completionSource)
        : completionSource(std::move(completionSource))
    {
    }

    void Dispose() override;
    bool IsDisposed() const { return isDisposed; }

private:
    bool isDisposed = false;
    Engine::TaskCompletionSource<> completionSource;
};

} // namespace Game
