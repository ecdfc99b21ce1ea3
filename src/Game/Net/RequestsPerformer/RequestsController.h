#pragma once

#include <string>
#include <utility>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

class User;

// A small front for the one request that stores a player parameter.
class RequestsController final : public ObjectSingleton<RequestsController> {
public:
    // The current player model (UserHolder); null before there is one.
    static Game::User* User();

    // Sends `ChangeUserParamsRequest(key, value)` and waits for its answer.
    Engine::Task<void> SetUserParam(std::string key, std::string value);
    // A text literal is a text, not a flag (a pointer would otherwise choose the bool overload).
    Engine::Task<void> SetUserParam(std::string key, const char* value)
    {
        return SetUserParam(std::move(key), std::string(value));
    }
    // Stores the flag in the player model first (as "True" or "False"), then sends the text the model holds,
    // so the server receives what the model has. Without a player model an InvalidOperationException, before
    // anything is sent.
    Engine::Task<void> SetUserParam(std::string key, bool value);
};

} // namespace Game
