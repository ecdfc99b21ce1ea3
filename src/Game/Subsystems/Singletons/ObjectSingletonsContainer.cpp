#include <algorithm>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// The lists are never destroyed: a singleton still alive when the process exits unregisters itself from its
// static destructor, which may run after a function-local list would have been destroyed.
namespace {
std::vector<std::shared_ptr<IObjectSingleton>>& Retired()
{
    static auto* retired = new std::vector<std::shared_ptr<IObjectSingleton>>;
    return *retired;
}
} // namespace

std::vector<IObjectSingleton*>& ObjectSingletonsContainer::objectSingletons()
{
    static auto* singletons = new std::vector<IObjectSingleton*>;
    return *singletons;
}

void ObjectSingletonsContainer::ClearAll()
{
    auto& live = objectSingletons();
    Engine::Debug::Log(
        fmt::format("ObjectSingletonsContainer.ClearAll: begin, {0}={1}", "objectSingletons", live.size()));
    const auto copy = live;
    for (IObjectSingleton* singleton : copy) {
        // One singleton's clear may have destroyed another still on the copy.
        if (std::find(live.begin(), live.end(), singleton) != live.end()) singleton->ClearSingleton();
    }
    Engine::Debug::Log(
        fmt::format("ObjectSingletonsContainer.ClearAll: end, {0}={1}", "objectSingletons", live.size()));
    ReleaseRetired();
}

void ObjectSingletonsContainer::Retire(std::shared_ptr<IObjectSingleton> instance)
{
    Retired().push_back(std::move(instance));
}

void ObjectSingletonsContainer::ReleaseRetired()
{
    auto released = std::move(Retired());
    Retired().clear();
    released.clear();
}

} // namespace Game
