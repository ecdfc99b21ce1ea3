#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "game_proto.pb.h"

namespace Game {

// The one front through which the client talks to the game server (or, in local mode, to the local server):
// `SendRequest` numbers and logs a request through the performer, blocks the screen while a foreground request
// is in flight, reports every failure in the message window, and applies the answer's events in order before
// the caller goes on.
//
// After start-up a call ends in one of three ways: with its answer, every event applied; with the failure,
// after its window, when no try-again can help (a server error, an event that cannot be mapped or applied, a
// local answer that throws); or, after a transport failure, when the try-again of its window succeeds (the
// caller waits until then). A caller still waiting when the server is cleared or started anew is released
// with OperationCanceledException. During start-up (`Initializing`) failures go to the caller at once, with a
// warning in the log instead of a window.
class GameServer final : public ObjectSingleton<GameServer>, public std::enable_shared_from_this<GameServer> {
public:
    enum class State : int { Unset = 0, Initializing = 1, Initialized = 2, Error = 3 };

    // What one call waits for, shared by all its attempts: filled by the one that succeeds.
    class SendRequestResult {
    public:
        const std::optional<::PResponse>& PResponse() const { return pResponse; }
        bool IsCompleted() const { return completion.IsCompleted(); }

    private:
        friend class GameServer;
        std::optional<::PResponse> pResponse;
        Engine::TaskCompletionSource<::PResponse> completion;
        // The failed attempt offered a try-again: the call goes on waiting.
        bool awaitingRetry = false;
    };

    // An answer that carries a `PError`. Its message is the error's JSON text.
    class ServerErrorException : public std::runtime_error {
    public:
        explicit ServerErrorException(PError error);
        const PError Error;
    };

    struct FormattedErrorText {
        PErrorType Type = PErrorType_Other;
        PErrorActionType ActionType = PErrorActionType_None;
        std::string Title;
        std::string Message;
    };

    // The soft restart of the game (its `debug` flag), provided by the shell. Process-wide: it outlives the
    // restarts it starts. Returns the one installed before.
    using GameRestarter = std::function<void(bool debug)>;
    static GameRestarter SetGameRestarter(GameRestarter restarter);
    // Starts the restart, or warns "stop because no game restarter" when none is installed.
    static void RestartGame(bool debug);
    // The game-service account the authorise request names, provided by the shell's sign-in (none: the server
    // authorises by the device alone). Process-wide, like the restarter. Returns the one installed before.
    using MarketUserSource = std::function<std::optional<PMarketUser>()>;
    static MarketUserSource SetMarketUserSource(MarketUserSource source);

    GameServer();
    ~GameServer() override;

    // The soft restart: releases the callers still waiting.
    void ClearSingleton() override;

    template <class TRequest>
    Engine::Task<::PResponse> SendRequest(std::shared_ptr<TRequest> request)
    {
        return SendRequest(std::shared_ptr<IRequest>(std::move(request)));
    }
    Engine::Task<::PResponse> SendRequest(std::shared_ptr<IRequest> request);

    static bool NeedBlockUI(const IRequest& request) { return !request.IsBackground(); }

    // Reports a failure (a window, or the start-up's warning) and throws it again; nothing without one.
    void TryHandleException(const std::exception_ptr& exception, const IRequest& request, const ::PResponse* response,
                            std::string_view exceptionType, std::function<void()> tryAgain);
    FormattedErrorText GetFormattedErrorText(const std::exception_ptr& exception, std::string_view requestName,
                                             bool isDoubleNewLine) const;
    std::string GetTryAgainText() const;
    // The confirming button of the server error window: the restart for `RestartApp`, none otherwise.
    std::pair<Game::SimpleInfoWindow::Callback, std::string> GetYesButton(const PError& serverError) const;
    // The translation of `key`; without a translator "!#" + key, after the warning "stop because null translator".
    std::string Translate(std::string_view key) const;
    // Maps every event of the answer, then applies them in order.
    void ProcessProtoEvents(const IRequest& request, const Response& totalResponse);
    // Raises `ThrowingException`, then throws.
    [[noreturn]] void ThrowException(std::exception_ptr e);
    Engine::Event<const GameServer&>& ThrowingException() { return throwingException; }

    // Cheats (the debug panel's requests, debug buttons) work only on a debug device.
    static bool CheatsEnabled();
    // Fails with NotSupportedException "CheatsEnabled=False" off a debug device; every debug feature calls it
    // before it sends anything.
    static void ThrowExceptionIfCheatsDisabled();
    // Plays an arena battle without fighting it, through the real start and finish requests: the attack team
    // ends at half or no health, the enemies at 0 to 2, and a window shows the arena counts after. A failed
    // request ends the routine with the window "DebugDoArenaBattle Error" ("Error after start:..." or "Error
    // after finish:..."); a call released by a restart ends it quietly. Off a debug device it fails at once.
    Engine::Task<void> DebugDoArenaBattle(PBattleResult battleResult, PArenaUser enemyUser, bool isMyUserAttacker);

    // The connection start-up, run by the loading screen's server phase: a new performer for the mode, the
    // session (a custom id, a developer's log-in-as, or the authorize request), then the init request whose
    // answer installs the model clock, the design data and the player model. Progress goes 0, 0.3, 0.4, 0.7,
    // 0.8, 0.99, 1. Never fails its task for an ordinary failure: the first one is recorded (`Errors`, state
    // `Error`) and ends the run. A new run (or `Clear`) makes an earlier one still waiting end without effect.
    Engine::Task<void> Initialize(bool isLocalMode);

    void SetSid(const std::string& value);
    // The game server's base address: the one set here (a command line's choice, a test's loopback server),
    // else GameConfig.ServerURL. An empty value goes back to the configured one.
    std::string Url() const;
    void SetServerUrl(std::string value) { serverUrl = std::move(value); }
    bool IsLocalMode() const;
    bool IsRemoteMode() const { return !IsLocalMode(); }

    // Start-up state and progress.
    State GetCurState() const { return state; }
    // Set by the start-up around its own requests.
    void SetCurState(State value) { state = value; }
    bool IsInitialized() const { return state == State::Initialized; }
    bool IsError() const { return state == State::Error; }
    bool IsInitializedOrError() const { return IsInitialized() || IsError(); }
    const std::vector<PError>& Errors() const { return errors; }
    const Engine::IReadOnlyReactiveProperty<float>& NormalizedProgressRP() const { return normalizedProgressRP; }
    const Engine::IReadOnlyReactiveProperty<std::string>& SubTextRP() const { return subTextRP; }
    void SetProgress(float value, std::optional<std::string> text = std::nullopt);
    // Unset, no errors, no progress; the callers still waiting are released.
    void Clear();
    // Records one start-up error: its text is title + "\n" + message.
    void AddError(const FormattedErrorText& error);

    // Collaborators.
    const std::shared_ptr<Game::RequestsPerformer>& RequestsPerformer() const { return requestsPerformer; }
    void SetRequestsPerformer(std::shared_ptr<Game::RequestsPerformer> value) { requestsPerformer = std::move(value); }
    IGlobalBlockingUI& GlobalBlockingUI() const { return *globalBlockingUI; }
    // The scene's blocker in place of the server's own key list; null goes back to the own one. The keys held
    // by the blocker replaced are carried over, so a request in flight keeps blocking across the change.
    void SetGlobalBlockingUI(std::shared_ptr<IGlobalBlockingUI> value);
    Game::SimpleInfoWindow& SimpleInfoWindow() { return simpleInfoWindow; }

    // Calls waiting for their answer (or for a try-again).
    std::size_t WaitingCallsCount() const;

    static std::string StateName(State value);

private:
    Engine::Task<::PResponse> Internal_SendRequest(std::shared_ptr<IRequest> request,
                                                   std::shared_ptr<SendRequestResult> sendRequestResult);
    // One attempt of a call: an attempt that fails without a try-again ends the call with its failure.
    Engine::Task<void> RunAttempt(std::shared_ptr<IRequest> request, std::shared_ptr<SendRequestResult> result);
    Engine::Task<void> TryAgainTask(std::shared_ptr<IRequest> request, std::shared_ptr<SendRequestResult> result);
    void ShowServerErrorWindow(const IRequest& request, const ::PResponse& response);
    void ReleaseWaitingCalls();

    State state = State::Unset;
    std::string serverUrl;
    // Counts start-up runs (and clears): a run that finds it moved on while it waited has been replaced.
    std::uint64_t startUpRun = 0;
    std::shared_ptr<Game::RequestsPerformer> requestsPerformer;
    Engine::ReactiveProperty<float> normalizedProgressRP{0.0f};
    Engine::ReactiveProperty<std::string> subTextRP;
    std::vector<PError> errors;
    Engine::Event<const GameServer&> throwingException;

    std::shared_ptr<IGlobalBlockingUI> globalBlockingUI;
    Game::SimpleInfoWindow simpleInfoWindow;
    std::vector<std::weak_ptr<SendRequestResult>> waitingCalls;
};

} // namespace Game
