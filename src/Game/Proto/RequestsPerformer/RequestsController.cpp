/*
 * Turns a key and a value into one request sent through the GameServer singleton; the task ends
 * once the answer arrives, and its content is dropped.
 */
#include "Game/Proto/RequestsPerformer/RequestsController.h"

#include "Game/Proto/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Proto/Server/GameServer.h"

namespace Game {

Engine::Task<void> RequestsController::SetUserParam(std::string key, std::string value)
{
    (void)co_await GameServer::Singleton().SendRequest(
        std::make_shared<ChangeUserParamsRequest>(std::move(key), std::move(value)));
}

} // namespace Game
