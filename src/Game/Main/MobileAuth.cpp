/*
 * Signs the player in to the platform's game service and keeps the resulting account for later
 * readers. Init activates the service, hands it a callback, then waits on the frame queue until
 * the callback has answered or a real-time deadline has passed. Callback and coroutine meet in a
 * small shared record, so a late answer needs neither of them nor the singleton to be still there.
 */
#include "Game/Main/MobileAuth.h"

#include <chrono>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "Engine/Platform/PlatformServices.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<MobileAuth>();

struct SignIn {
    bool finished = false;
    std::optional<PMarketUser> user;
};
} // namespace

std::optional<PMarketUser> MobileAuth::GetMarketUserFromPlayService(const Engine::GameServiceAccount& account)
{
    if (account.id.empty()) return std::nullopt;
    PMarketUser user;
    user.set_id(account.id);
    user.set_name(account.userName);
    return user;
}

Engine::Task<> MobileAuth::Init()
{
    const std::shared_ptr<bool> isAlive = alive;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::GameServiceSignIn& service = runtime.Platform().gameService;
    service.Activate(Engine::Application::IsDevelopmentBuild());

    auto signIn = std::make_shared<SignIn>();
    service.Authenticate([signIn](bool success, const Engine::GameServiceAccount& account) {
        // The first outcome wins: a second answer, or one after the timeout has set the flag, is
        // dropped.
        if (signIn->finished) return;
        signIn->user = success ? GetMarketUserFromPlayService(account) : std::nullopt;
        signIn->finished = true;
    });

    const auto deadline = runtime.Steady().Now() + std::chrono::duration_cast<Engine::SteadyClock::Duration>(
                                                       std::chrono::duration<double>(SignInTimeoutSeconds));
    std::function<bool()> answeredOrLate = [signIn, &runtime, deadline] {
        return signIn->finished || runtime.Steady().Now() >= deadline;
    };
    if (!answeredOrLate()) {
        co_await Engine::WaitUntil(std::move(answeredOrLate));
    }
    // The object may be gone after the wait. The local copy of the flag outlives it and has to be
    // checked before marketUser is written.
    if (!*isAlive) co_return;
    if (!signIn->finished) {
        // A late answer changes nothing any more.
        signIn->finished = true;
        logger.LogWarning(fmt::format("Init: the game service did not answer in {0} s, going on without an account",
                                      SignInTimeoutSeconds));
    }
    marketUser = std::move(signIn->user);
}

} // namespace Game
