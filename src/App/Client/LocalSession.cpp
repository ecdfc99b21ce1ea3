#include "LocalSession.h"

#include "LocalStartUp.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Server/GameServer.h"

namespace Client {

namespace {

std::string Resources(const Game::User& user)
{
    std::string text;
    for (const auto& resource : user.Resources())
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", resource.kind(), resource.count());
    return text;
}

// Sends one request and prints its step; a failed request ends the session.
template <class TRequest>
Engine::Task<bool> Step(const char* what, std::shared_ptr<TRequest> request)
{
    try {
        const PResponse answer = co_await Game::GameServer::Singleton().SendRequest(std::move(request));
        fmt::print("session: {} ({} events)\n", what, answer.protoevents_size());
        co_return true;
    } catch (const std::exception& e) {
        fmt::print("session: {} failed: {}\n", what, e.what());
        co_return false;
    }
}

} // namespace

Engine::Task<> RunLocalSession()
{
    const Game::User* user = Game::UserHolder::User();
    if (user == nullptr) co_return;
    const std::string resourcesBefore = Resources(*user);
    const auto boostersBefore = user->Boosters().size();
    const int elixirBefore = user->ElixirBottle().CurrentValue();

    bool ok = co_await Step("set the nickname", std::make_shared<Game::SetNicknameRequest>("Wanderer"));
    if (ok)
        ok = co_await Step("mark the shop button viewed",
                           std::make_shared<Game::MarkHUDButtonAsViewedRequest>(PHUDButtonType_Shop));

    const PDailyChest* chest = user->DailyChest();
    if (ok && chest != nullptr && !chest->istaken()) {
        const std::string kind = chest->info().kind();
        ok = co_await Step("buy the daily chest", std::make_shared<Game::BuyShopItemRequest>(kind));
        if (ok && user->GetBoosterAnyType(kind)) {
            ok = co_await Step("open its booster", std::make_shared<Game::OpenBoosterCardRequest>(kind, std::nullopt));
        }
    } else if (ok) {
        fmt::print("session: no daily chest to take\n");
    }
    if (ok) {
        // A quest battle with the battle team, left at once: its health stops regenerating and starts again.
        std::vector<std::string> team(user->BattlePets().begin(), user->BattlePets().end());
        ok = co_await Step("start a battle",
                           std::make_shared<Game::StartBattleRequest>(
                               Game::ProtoEntitiesExtensions::PBattleArgs(PBattleType_Quest, std::nullopt, false, ""),
                               std::move(team), std::vector<PBattleEnemy>{}, std::vector<std::string>{}));
        if (ok) fmt::print("session: in battle: {}\n", user->IsInBattle());
        if (ok) ok = co_await Step("abort the battle", std::make_shared<Game::AbortBattleRequest>());
    }
    if (ok)
        ok = co_await Step("refill the elixir bottle",
                           std::make_shared<Game::TryRecoveryBottleRequest>(PBottleType_Elixir, true));

    fmt::print("session changes:\n");
    fmt::print("  nickname: {}\n", user->Nickname());
    fmt::print("  shop button new: {}\n", user->HasNewInShop());
    fmt::print("  daily chest taken: {}\n", user->DailyChest() ? user->DailyChest()->istaken() : false);
    fmt::print("  boosters: {} -> {}\n", boostersBefore, user->Boosters().size());
    fmt::print("  resources: {} -> {}\n", resourcesBefore, Resources(*user));
    fmt::print("  elixir: {} -> {}\n", elixirBefore, user->ElixirBottle().CurrentValue());
    fmt::print("  in battle: {}\n", user->IsInBattle());

    if (ok) ok = co_await Step("save", std::make_shared<Game::SaveUserRequest>(std::string()));
    Engine::Application::Quit(ok ? 0 : 1);
}

Engine::Task<> RunLocalStartUpAndSession()
{
    co_await RunLocalStartUp();
    // The session goes on beside the start-up's remaining phases, which usually finish before it ends the run.
    // When they have not (the simulated answer delays are drawn at random), what they still wait on drops them
    // as the application quits.
    if (Game::UserHolder::User() != nullptr && Game::GameServer::Singleton().IsInitialized())
        RunLocalSession().Forget();
}

} // namespace Client
