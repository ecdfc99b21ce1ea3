#pragma once

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"

namespace Game::Rooms {

// Whether a scene singleton of the type stands in the loaded scenes: asking the singleton itself would make one.
template <class TSingleton>
bool IsInScenes()
{
    return !Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<TSingleton>().empty();
}

} // namespace Game::Rooms
