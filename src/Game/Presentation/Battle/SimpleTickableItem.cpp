/*
 * Adapts a plain function to an item of a tick group; with an empty function each tick does
 * nothing.
 */
#include "Game/Presentation/Battle/SimpleTickableItem.h"

#include <utility>

namespace Game::Presentation {

SimpleTickableItem::SimpleTickableItem(std::function<void(float)> action, std::string debugInfo)
    : action(std::move(action)), debugInfo(debugInfo.empty() ? std::string("SimpleTickableItem") : std::move(debugInfo))
{
}

void SimpleTickableItem::Tick(float deltaTime)
{
    if (action) action(deltaTime);
}

} // namespace Game::Presentation
