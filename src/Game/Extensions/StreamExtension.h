#pragma once

#include "Engine/Tasks/TaskCompletionSource.h"

namespace Game {

class StreamExtension {
public:
    // Completes the source; nothing happens when it is already complete.
    static void SetResult(Engine::TaskCompletionSource<>& completionSource) { completionSource.TrySetResult(); }
};

} // namespace Game
