/*
 * Runs a fixed list of player requests against the game server and turns the outcome into the
 * process exit code. RunLocalStartUpAnd awaits the local start-up and then launches
 * RunAfterStartUp, which polls the entry object until the whole start-up is done or has failed,
 * and only then calls the session. In RunLocalSession a single flag, ok, links the steps: the
 * first failure skips the later ones, but the summary is still printed. The save comes last and
 * only after success, and the file is then read back to show what it holds.
 */
#include "LocalSession.h"

#include "LocalStartUp.h"
#include "QuestChain.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Text.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/Main.h"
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
    // The separator depends on the text so far, so two resources give "a=5, b=2" and a player
    // without resources gives an empty text.
    for (const auto& resource : user.Resources())
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", resource.kind(), resource.count());
    return text;
}

// Sends one request and prints its step; a failed request ends the session, and so does an answer whose
// outcome `failure` names (an empty text when it went well).
template <class TRequest>
Engine::Task<bool> Step(const char* what, std::shared_ptr<TRequest> request,
                        std::type_identity_t<std::function<std::string(const TRequest&)>> failure = {})
{
    try {
        // The request is passed as a copy of the shared pointer, not moved, because `failure`
        // reads the outcome from the same request object after the answer has arrived.
        const PResponse answer = co_await Game::GameServer::Singleton().SendRequest(request);
        if (failure) {
            if (const std::string reason = failure(*request); !reason.empty()) {
                fmt::print("session: {} failed: {}\n", what, reason);
                co_return false;
            }
        }
        fmt::print("session: {} ({} events)\n", what, answer.protoevents_size());
        co_return true;
    } catch (const std::exception& e) {
        fmt::print("session: {} failed: {}\n", what, e.what());
        co_return false;
    }
}

// What the save file holds of the quests, read back from the file.
bool PrintSavedQuests()
{
    try {
        // The quests are taken from the loaded file and not from the player in memory, so the
        // printed line shows what was really written.
        const auto saved = Game::GameLocalDataHelper::Singleton().LoadLocalData(Game::GameLocalDataHelper::FilePath());
        if (!saved || !saved->User) {
            fmt::print("session: the save holds no player\n");
            return false;
        }
        fmt::print("session: the save holds {}\n",
                   QuestChain::RecordsLine(saved->User->Quests(), saved->User->ClosedQuests()));
        return true;
    } catch (const std::exception& e) {
        fmt::print("session: the save cannot be read back: {}\n", e.what());
        return false;
    }
}

// The entry object's start-up as the headless client sees it. A phase that failed leaves the loading screen
// waiting for a try-again that nobody here can press.
enum class StartUp { Running, Done, Failed };

// Polled until it returns something other than Running. `failure` is written only when the result
// is Failed.
StartUp ReadStartUp(std::string& failure)
{
    const auto mains = Game::ApplicationExtension::FindObjectsOfTypeIncludingDisabled<Game::Main>();
    // The entry object may not exist yet, which counts as still starting and not as a failure.
    if (mains.empty()) return StartUp::Running;
    const Game::Main& main = *mains.front();
    if (main.IsStartUpDone()) return StartUp::Done;
    const Game::LoadingScreen* screen = main.loadingScreen.Get();
    // A failed phase is recognised by elimination: a phase has begun (the index is 0 or more),
    // nothing is running now, and yet not all phases are completed. Before the first phase the
    // index test keeps an idle screen from being taken for a failure.
    if (screen && screen->CurPhaseIndex() >= 0 && !screen->IsRunning() && !screen->IsAllCompleted()) {
        failure = screen->progressPhaseErrorText ? screen->progressPhaseErrorText->GetText() : std::string();
        return StartUp::Failed;
    }
    return StartUp::Running;
}

// Takes the session by value, because this task is started without being awaited and must own the
// function until it calls it.
Engine::Task<> RunAfterStartUp(std::function<Engine::Task<>()> session)
{
    std::string failure;
    std::function<bool()> ended = [&failure] { return ReadStartUp(failure) != StartUp::Running; };
    co_await Engine::WaitUntil(std::move(ended));
    // The wait ends on Done as well as on Failed, so the state is read once more to tell them
    // apart.
    if (ReadStartUp(failure) == StartUp::Failed) {
        fmt::print("start-up failed:\n{}\n", failure);
        Engine::Application::Quit(1);
        co_return;
    }
    co_await session();
}

} // namespace

Engine::Task<> RunLocalSession()
{
    const Game::User* user = Game::UserHolder::User();
    if (user == nullptr) co_return;
    // These are copies taken before the first request. `user` shows the current state whenever it
    // is read, so the "before" side of the summary has to be kept as values.
    const std::string resourcesBefore = Resources(*user);
    const auto boostersBefore = user->Boosters().size();
    const int elixirBefore = user->ElixirBottle().CurrentValue();

    // The quests first, while the player is as new as the intro on screen: the booster opened below raises the
    // stage past the first lessons, and a quest that closes after that sends the room map away from the intro.
    bool ok = true;
    {
        // The chain does no printing of its own; this callback gives its lines the same "session:
        // " prefix as the steps below.
        QuestChain chain([](const std::string& line) { fmt::print("session: {}\n", line); });
        ok = co_await chain.Run();
    }
    if (ok) ok = co_await Step("set the nickname", std::make_shared<Game::SetNicknameRequest>("Wanderer"));
    if (ok)
        ok = co_await Step("mark the shop button viewed",
                           std::make_shared<Game::MarkHUDButtonAsViewedRequest>(PHUDButtonType_Shop));

    const PDailyChest* chest = user->DailyChest();
    if (ok && chest != nullptr && !chest->istaken()) {
        // The kind is copied out because it is still needed after the purchase, which changes the
        // player's chest data.
        const std::string kind = chest->info().kind();
        ok = co_await Step("buy the daily chest", std::make_shared<Game::BuyShopItemRequest>(kind));
        // The booster is opened only if the player now holds one of that kind. When there is none,
        // the session goes on with the purchase counted as a success.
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

    // Printed whatever `ok` says, so a session that broke off still shows how far the player got.
    fmt::print("session changes:\n");
    fmt::print("  nickname: {}\n", user->Nickname());
    fmt::print("  shop button new: {}\n", user->HasNewInShop());
    fmt::print("  daily chest taken: {}\n", user->DailyChest() ? user->DailyChest()->istaken() : false);
    fmt::print("  boosters: {} -> {}\n", boostersBefore, user->Boosters().size());
    fmt::print("  resources: {} -> {}\n", resourcesBefore, Resources(*user));
    fmt::print("  elixir: {} -> {}\n", elixirBefore, user->ElixirBottle().CurrentValue());
    fmt::print("  in battle: {}\n", user->IsInBattle());

    if (ok) {
        // The step's `failure` parameter is wrapped in type_identity_t, which keeps it out of
        // template deduction; that is what lets a plain lambda be passed here.
        ok = co_await Step("save", std::make_shared<Game::SaveUserRequest>(std::string()),
                           [](const Game::SaveUserRequest& save) -> std::string {
                               // An answer alone does not prove that the file was written. The
                               // request carries that result, and a result that was never set
                               // counts as not saved.
                               if (save.Saved().value_or(false)) return {};
                               return "the player could not be written to " +
                                      Game::GameLocalDataHelper::FilePath().string();
                           });
    }
    if (ok) ok = PrintSavedQuests();
    // Reached after success and failure alike, since a failed step only clears `ok` and does not
    // leave the function.
    Engine::Application::Quit(ok ? 0 : 1);
}

Engine::Task<> RunLocalStartUpAndSession()
{
    return RunLocalStartUpAnd(RunLocalSession);
}

Engine::Task<> RunLocalStartUpAnd(std::function<Engine::Task<>()> session)
{
    co_await RunLocalStartUp();
    // After a failed start-up RunLocalStartUp has already asked to quit with 1, so no session is
    // started. The session is not awaited because it waits for the whole start-up, and the client
    // runs this task as one phase of that start-up; awaiting it would make the two wait for each
    // other.
    if (Game::UserHolder::User() != nullptr && Game::GameServer::Singleton().IsInitialized())
        RunAfterStartUp(std::move(session)).Forget();
}

} // namespace Client
