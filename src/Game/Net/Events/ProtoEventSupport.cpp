#include "Game/Net/Events/ProtoEventSupport.h"

#include <string>
#include <utility>

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEventSupport {

namespace {

// The routine's own task is awaited here, so whatever it throws, at once or later, ends this task, which
// nobody awaits: its failure reaches the unobserved-failure report when it completes.
Engine::Task<void> Observe(std::function<Engine::Task<void>()> start)
{
    co_await start();
}

} // namespace

User& CurrentUser(std::string_view what)
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("No current user for " + std::string(what));
    return *user;
}

void StartWithoutAwaiting(std::function<Engine::Task<void>()> start)
{
    Observe(std::move(start)).Forget();
}

} // namespace Game::ProtoEventSupport
