#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// Downloads a character kind's template dependencies ahead of showing it, so a location or the arena opens with
// its models at hand. A failed download goes through the loader's retry window: the task ends only with success.
class CharacterResourceLocationManager final : public ObjectSingleton<CharacterResourceLocationManager> {
public:
    // The address of a kind's template.
    static std::string AddressOfKind(const std::string& kind) { return "Characters/" + kind; }

    Engine::Task<> PreloadCharacter(const std::string& kind, bool blocked);
};

} // namespace Game
