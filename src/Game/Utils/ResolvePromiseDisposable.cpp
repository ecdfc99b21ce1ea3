#include "Game/Utils/ResolvePromiseDisposable.h"

namespace Game {

void ResolvePromiseDisposable::Dispose()
{
    if (isDisposed) return;
    isDisposed = true;
    // Set before resolving: the awaiter resumes inside this call and may dispose us again.
    completionSource.TrySetResult();
}

} // namespace Game
