/*
 * Tears down the listed singletons in one pass over the shared list that `monoSingletons` hands
 * out by reference.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game {

std::vector<IMonoSingleton*>& MonoSingletonsContainer::monoSingletons()
{
    static std::vector<IMonoSingleton*> singletons;
    return singletons;
}

void MonoSingletonsContainer::DestroyAll()
{
    auto& live = monoSingletons();
    Engine::Debug::Log(
        fmt::format("MonoSingletonsContainer.DestroyAll: begin, {0}={1}", "monoSingletons", live.size()));
    // Walks a copy, since a `Destroy` that changes the live list would invalidate its iterators;
    // the lookup skips pointers no longer listed.
    const auto copy = live;
    for (IMonoSingleton* singleton : copy) {
        if (std::find(live.begin(), live.end(), singleton) != live.end()) singleton->Destroy();
    }
    Engine::Debug::Log(fmt::format("MonoSingletonsContainer.DestroyAll: end, {0}={1}", "monoSingletons", live.size()));
}

} // namespace Game
