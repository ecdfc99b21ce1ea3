/*
 * Reading or resetting the current player model tolerates a missing holder, while ReplaceUser
 * refuses null first and then goes through Singleton(). User() shares no ownership, so code that
 * must outlast a replacement or reset keeps SharedUser()'s result.
 */
#include "Game/Model/User/UserHolder.h"

#include "Game/Model/User/User.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

Game::User* UserHolder::User()
{
    const auto* holder = TryGetSinglton();
    return holder ? holder->user.get() : nullptr;
}

std::shared_ptr<Game::User> UserHolder::SharedUser()
{
    const auto* holder = TryGetSinglton();
    return holder ? holder->user : nullptr;
}

void UserHolder::ReplaceUser(std::shared_ptr<Game::User> newUser)
{
    if (!newUser) throw ArgumentNullException("newUser");
    Singleton().user = std::move(newUser);
}

void UserHolder::ResetUser()
{
    if (auto* holder = TryGetSinglton()) holder->user.reset();
}

void UserHolder::ClearSingleton()
{
    user.reset();
    ObjectSingleton::ClearSingleton();
}

} // namespace Game
