#pragma once

#include <memory>
#include <utility>

#include "Engine/Tasks/FramePool.h"

namespace Engine {

// A shared object whose one block (the object with its counts) comes from the thread's frame pool: for the
// small objects that a battle makes and drops by the thousand (timer events, projectile flights, log records).
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args)
{
    return std::allocate_shared<T>(Detail::FramePoolAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace Engine
