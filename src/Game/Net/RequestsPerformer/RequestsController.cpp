/*
 * Stores player parameters on the server through GameServer. The flag overload goes through the
 * player model first and then hands the resulting text to the text overload, which sends the
 * request.
 */
#include "Game/Net/RequestsPerformer/RequestsController.h"

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

Game::User* RequestsController::User()
{
    return UserHolder::User();
}

Engine::Task<void> RequestsController::SetUserParam(std::string key, std::string value)
{
    (void)co_await GameServer::Singleton().SendRequest(
        std::make_shared<ChangeUserParamsRequest>(std::move(key), std::move(value)));
}

Engine::Task<void> RequestsController::SetUserParam(std::string key, bool value)
{
    Game::User* user = User();
    if (user == nullptr) throw InvalidOperationException("SetUserParam: no player model to store '" + key + "' in");
    user->SetParamBool(key, value);
    // Read back while `key` is still intact, as the next line moves it away. The std::string
    // argument then selects the text overload.
    std::string text = user->GetParamString(key, "");
    co_await SetUserParam(std::move(key), std::move(text));
}

} // namespace Game
