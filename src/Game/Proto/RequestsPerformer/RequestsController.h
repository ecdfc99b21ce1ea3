#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// A small front for the one request that stores a player parameter.
class RequestsController final : public ObjectSingleton<RequestsController> {
public:
    // Sends `ChangeUserParamsRequest(key, value)` and waits for its answer.
    Engine::Task<void> SetUserParam(std::string key, std::string value);
};

} // namespace Game
