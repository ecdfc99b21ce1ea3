/*
 * Carries a request from the caller to the performer and back: it blocks the screen, sends, sorts
 * the outcome into answer, cancellation, transport failure or server error, applies the answer's
 * events and only then wakes the caller. The caller does not wait on an attempt but on a shared
 * result, which lets a failed attempt be followed by another while the same call stays open. The
 * start-up runs over the same path with its own state, in which failures skip the windows and the
 * waiting list. Clearing or restarting cancels the open results and moves a run counter on, by
 * which a suspended start-up learns that it was replaced.
 */
#include "Game/Net/Server/GameServer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/Utf16Text.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create<GameServer>();
    return logger;
}

// A function-local static is created on first use, so a restarter can be installed before any
// server exists and stays when one is cleared.
GameServer::GameRestarter& Restarter()
{
    static GameServer::GameRestarter restarter;
    return restarter;
}

// The type behind an exception_ptr can be learned only by throwing it again. The pointer must not
// be null, since rethrowing a null one is undefined.
bool IsCancellation(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Engine::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// The base class is initialised before the member, so the message is built from the error before
// the move empties it.
GameServer::ServerErrorException::ServerErrorException(PError error)
    : std::runtime_error(Protocol::ToString(error)), Error(std::move(error))
{
}

namespace {
GameServer::MarketUserSource& InstalledMarketUserSource()
{
    static GameServer::MarketUserSource source;
    return source;
}
} // namespace

GameServer::MarketUserSource GameServer::SetMarketUserSource(MarketUserSource source)
{
    // Hands back the source installed before, so a caller can put it back later; an empty function
    // uninstalls.
    return std::exchange(InstalledMarketUserSource(), std::move(source));
}

GameServer::GameRestarter GameServer::SetGameRestarter(GameRestarter restarter)
{
    return std::exchange(Restarter(), std::move(restarter));
}

void GameServer::RestartGame(bool debug)
{
    // Works on a copy: the restart may install another restarter while this one is still running,
    // and the callable must outlive that.
    const GameRestarter restarter = Restarter();
    if (!restarter) {
        Log().LogWarning("stop because no game restarter");
        return;
    }
    restarter(debug);
}

GameServer::GameServer() : globalBlockingUI(std::make_shared<Game::GlobalBlockingUI>()) {}

GameServer::~GameServer() = default;

void GameServer::ClearSingleton()
{
    // Released callers resume inside this call; one that sends again must reach the next server, not this one.
    auto self = shared_from_this();
    ObjectSingleton<GameServer>::ClearSingleton();
    // The local shared pointer keeps this object alive to the end of this step, even if the
    // singleton held the last other reference.
    ReleaseWaitingCalls();
}

void GameServer::SetGlobalBlockingUI(std::shared_ptr<IGlobalBlockingUI> value)
{
    auto previous =
        std::exchange(globalBlockingUI, value ? std::move(value) : std::make_shared<Game::GlobalBlockingUI>());
    // Keys held across the change stay held: a request in flight still blocks on the new blocker.
    if (const auto* list = dynamic_cast<const Game::GlobalBlockingUI*>(previous.get());
        list && previous != globalBlockingUI) {
        for (const auto& key : list->BlockingKeys()) globalBlockingUI->Activate(key);
    }
}

std::string GameServer::StateName(State value)
{
    switch (value) {
    case State::Unset:
        return "Unset";
    case State::Initializing:
        return "Initializing";
    case State::Initialized:
        return "Initialized";
    case State::Error:
        return "Error";
    }
    // Reached for a value outside the enum, such as a cast integer: 7 gives "7".
    return std::to_string(static_cast<int>(value));
}

// Sending.

Engine::Task<::PResponse> GameServer::SendRequest(std::shared_ptr<IRequest> request)
{
    // Held in the coroutine frame so the server outlives every wait below. It requires that a
    // shared_ptr already owns the server; otherwise shared_from_this throws.
    auto self = shared_from_this();
    if (!request) throw ArgumentNullException("request");
    // A start-up request gets no result object, so its failure reaches the caller directly and
    // ReleaseWaitingCalls cannot reach it. Initialize covers that case with its run counter.
    if (state == State::Initializing) co_return co_await Internal_SendRequest(std::move(request), nullptr);

    auto result = std::make_shared<SendRequestResult>();
    // Finished and abandoned calls are dropped whenever a new one is added, which keeps the list
    // from growing through a session. The list holds weak pointers: the waiting coroutine owns its
    // result, not the server.
    std::erase_if(waitingCalls, [](const std::weak_ptr<SendRequestResult>& call) {
        auto held = call.lock();
        return !held || held->IsCompleted();
    });
    // Registered before the first attempt, so a clear during that attempt already finds the call.
    waitingCalls.push_back(result);
    // Returns normally even when the attempt failed, because RunAttempt stores the outcome in the
    // result. After a failure with a try-again the result is still open, and the next line waits
    // for a later attempt to fill it.
    co_await RunAttempt(request, result);
    co_return co_await result->completion.GetTask();
}

Engine::Task<void> GameServer::RunAttempt(std::shared_ptr<IRequest> request, std::shared_ptr<SendRequestResult> result)
{
    auto self = shared_from_this();
    // Reset for each attempt. A flag left over from the previous failure would make a final
    // failure, such as a server error on the second attempt, look like one still waiting, and the
    // caller would never wake.
    result->awaitingRetry = false;
    try {
        (void)co_await Internal_SendRequest(request, result);
    } catch (...) {
        // A call that was released meanwhile is already completed, and then this changes nothing.
        if (!result->awaitingRetry) result->completion.TrySetException(std::current_exception());
    }
}

Engine::Task<void> GameServer::TryAgainTask(std::shared_ptr<IRequest> request,
                                            std::shared_ptr<SendRequestResult> result)
{
    // Started from the window's button with nobody awaiting it. The original caller wakes through
    // the shared result, not through this task.
    auto self = shared_from_this();
    Log().LogWarning(fmt::format("TryAgainTask: begin, request={0}", request->GetFormattedInfo()));
    co_await RunAttempt(request, result);
    Log().LogWarning(fmt::format("TryAgainTask: end, request={0}", request->GetFormattedInfo()));
}

Engine::Task<::PResponse> GameServer::Internal_SendRequest(std::shared_ptr<IRequest> request,
                                                           std::shared_ptr<SendRequestResult> sendRequestResult)
{
    auto self = shared_from_this();
    // The retry is handed to the message window, which this server owns. A strong pointer in it
    // would form a cycle and keep a cleared server alive.
    const std::weak_ptr<GameServer> weakSelf = self;
    std::function<void()> retry = [weakSelf, request, sendRequestResult] {
        auto server = weakSelf.lock();
        // The button can be pressed after the server is gone or the call was released; nothing is
        // sent then.
        if (!server || (sendRequestResult && sendRequestResult->IsCompleted())) return;
        if (sendRequestResult) {
            server->TryAgainTask(request, sendRequestResult).Forget();
        } else {
            // Without a result no caller is left to wake, but the events of the answer are still
            // applied.
            server->Internal_SendRequest(request, nullptr).Forget();
        }
    };

    // A local copy, since a new start-up can replace the member during the wait. The mode asked
    // about below is then that of the performer which really sent the request.
    auto performer = requestsPerformer;
    if (!performer) throw InvalidOperationException("GameServer: no request performer, the connection is not started");
    // Started first: the request is numbered, logged and on its way before the screen is blocked.
    Engine::Task<RequestResult> sending = performer->SendRequest(request);
    const bool needBlockUI = NeedBlockUI(*request);
    // The blocker this attempt registered with, even if another is installed meanwhile.
    auto blockingUI = globalBlockingUI;
    const BlockingKeyObject key(request);
    if (needBlockUI) blockingUI->Activate(key);

    RequestResult result = co_await sending;
    // Points into `result`, so it stays valid while that local lives.
    const ::PResponse* response = result.response ? &result.response->PResponse() : nullptr;

    if (needBlockUI) blockingUI->Deactivate(key);
    if (!result.exception && !response)
        result.exception = std::make_exception_ptr(InvalidOperationException("The performer gave no answer"));
    // A call released meanwhile (the server was cleared or started anew) takes nothing of a late answer.
    if (sendRequestResult && sendRequestResult->IsCompleted())
        result.exception = std::make_exception_ptr(Engine::OperationCanceledException());

    // No path through this block falls out of it: each throws. Together with the check for a
    // missing answer above, this guarantees that `response` is not null below.
    if (result.exception) {
        // Stopped, not failed: no window and nothing to try again.
        if (IsCancellation(result.exception)) ThrowException(result.exception);
        // A local answer is computed on the device: trying it again would compute the same failure.
        const bool canTryAgain = !performer->IsLocalMode();
        // Must be set before the handler is called, because the handler throws and RunAttempt's
        // catch reads the flag to decide whether the call stays open.
        if (sendRequestResult && canTryAgain) sendRequestResult->awaitingRetry = true;
        TryHandleException(result.exception, *request, response, "proto", canTryAgain ? retry : nullptr);
    }

    // The transport worked but the answer carries an error. The retry flag stays false here, so
    // RunAttempt ends the call with the exception thrown at the end of this block.
    if (PResponseUtils::IsError(response->has_error() ? &response->error() : nullptr)) {
        GlobalBlockingUI().ForceDeactivate();
        if (state == State::Initializing) {
            Engine::Debug::LogWarning(
                "skip show error ui (because auth/init look in LoadingScreen)," +
                fmt::format("\n state={0},", StateName(state)) +
                fmt::format("\n serverError={0},", ProtoTexts::ToMaskedString(response->error())) +
                fmt::format("\n request={0},", request->GetFormattedInfo()) +
                "\n response=" + ProtoTexts::ToMaskedString(*response) + fmt::format("\n exception={0},", ""));
        } else {
            ShowServerErrorWindow(*request, *response);
        }
        ThrowException(std::make_exception_ptr(ServerErrorException(response->error())));
    }

    // Runs before the result is completed, so a woken caller already sees the effects of the
    // events. If it throws, the call fails and the answer is not delivered.
    ProcessProtoEvents(*request, *result.response);

    ::PResponse answer = *response;
    if (sendRequestResult) {
        // Stored before the completion, because completing may resume the caller at once and it
        // may look at the stored answer.
        sendRequestResult->pResponse = answer;
        sendRequestResult->completion.TrySetResult(answer);
    }
    co_return answer;
}

void GameServer::ShowServerErrorWindow(const IRequest& request, const ::PResponse& response)
{
    // For an error without an action both parts come back empty, and the window is shown without a
    // confirming callback.
    auto [yesCallback, yesText] = GetYesButton(response.error());
    const std::string message =
        fmt::format("Error: <color=red>'{0}'</color>\n\n", ProtoTexts::ToMaskedString(response.error())) +
        "<size=70%>" + fmt::format("Request: {0}\n", request.GetFormattedInfo()) +
        "Response: " + Utf16Text::Prefix(ProtoTexts::ToMaskedString(response), 220) + "...</size>";
    SimpleInfoWindow().Display("<color=red>Server Error</color>", message, true, std::move(yesText),
                               std::move(yesCallback), {}, {}, {}, nullptr, CommonElements::ButtonSubType::Default,
                               CommonElements::ButtonSubType::Default, true, {}, false);
}

std::pair<Game::SimpleInfoWindow::Callback, std::string> GameServer::GetYesButton(const PError& serverError) const
{
    switch (serverError.actiontype()) {
    case PErrorActionType_None:
        return {nullptr, std::string()};
    case PErrorActionType_RestartApp:
        return {[] { RestartGame(false); }, Translate("server_error_restart_app_btn")};
    default:
        // An action this switch does not handle is logged, and the error window still appears,
        // just without a confirming button.
        Log().LogError(
            fmt::format("unexpected serverError.ActionType={0}", ProtoTexts::EnumText(serverError.actiontype())));
        return {nullptr, std::string()};
    }
}

// Failures.

void GameServer::TryHandleException(const std::exception_ptr& exception, const IRequest& request,
                                    const ::PResponse* response, std::string_view exceptionType,
                                    std::function<void()> tryAgain)
{
    // With a null exception this returns normally; with any other it always ends by throwing.
    // Callers rely on that and put no return after the call.
    if (!exception) return;
    GlobalBlockingUI().ForceDeactivate();
    if (state == State::Initializing) {
        Engine::Debug::LogWarning("skip show error ui (because auth/init look in LoadingScreen)," +
                                  fmt::format("\n state={0},", StateName(state)) +
                                  fmt::format("\n request={0},", request.GetFormattedInfo()) +
                                  "\n response=" + (response ? ProtoTexts::ToMaskedString(*response) : std::string()) +
                                  "\n exceptionType=" + std::string(exceptionType) + "," +
                                  fmt::format("\n exception={0},", Engine::ExceptionMessage(exception)));
    } else {
        const FormattedErrorText texts =
            GetFormattedErrorText(exception, Protocol::CaseName(request.ProtoRequest(), "Data"), true);
        // Must come before the callback is moved into the window call below, since a moved-from
        // function can no longer tell whether a try-again was offered.
        std::string yesText = tryAgain ? GetTryAgainText() : std::string();
        SimpleInfoWindow().Display("<color=red>" + texts.Title + "</color>",
                                   texts.Message + " (" + std::string(exceptionType) + ")", true, std::move(yesText),
                                   std::move(tryAgain), {}, {}, {}, nullptr, CommonElements::ButtonSubType::Default,
                                   CommonElements::ButtonSubType::Default, true, {}, false);
    }
    Log().LogWarning(fmt::format("has {0}={1}", "exception", Engine::ExceptionMessage(exception)));
    ThrowException(exception);
}

GameServer::FormattedErrorText GameServer::GetFormattedErrorText(const std::exception_ptr& exception,
                                                                 std::string_view requestName,
                                                                 bool isDoubleNewLine) const
{
    FormattedErrorText texts;
    std::optional<std::int64_t> transportCode;
    bool isServerError = false;
    const std::string exceptionMessage = Engine::ExceptionMessage(exception);
    try {
        // Rethrown to sort by type: a server error supplies type and action, a performer failure
        // supplies its response code, and anything else keeps the defaults and gets the general
        // text.
        if (exception) std::rethrow_exception(exception);
    } catch (const ServerErrorException& e) {
        isServerError = true;
        texts.Type = e.Error.type();
        texts.ActionType = e.Error.actiontype();
    } catch (const RemoteRequestsPerformerException& e) {
        transportCode = e.ResponseCode;
    } catch (...) {
    }

    std::string_view titleKey = "server_error_title";
    std::string_view messageKey = "server_error_message";
    // A response code of 503 selects the technical-work texts; 404, or a failure without a code,
    // keeps the general ones.
    if (transportCode && *transportCode >= 500 && *transportCode <= 599) {
        titleKey = "server_error_technical_work_title";
        messageKey = "server_error_technical_work_message";
    } else if (isServerError && texts.Type == PErrorType_BadProtoVersion) {
        texts.Title = Translate("server_error_bad_proto_version_title");
        texts.Message = Translate("server_error_bad_proto_version_message");
        // Returns early, so this message carries neither the request name nor the exception text
        // added below.
        return texts;
    }
    texts.Title = Translate(titleKey);
    // For the request "auth" without the double line break, the translated message is followed by
    // one line break and "req: auth, ex: ...", with the exception text cut to 220.
    texts.Message = Translate(messageKey) + "\n" + (isDoubleNewLine ? "\n" : "") +
                    "<size=70%>req: " + std::string(requestName) + ", ex: " + Utf16Text::Prefix(exceptionMessage, 220) +
                    "</size>";
    return texts;
}

std::string GameServer::GetTryAgainText() const
{
    return Translate("server_error_try_again_btn");
}

std::string GameServer::Translate(std::string_view key) const
{
    const Translator* translator = Translator::TryGetSinglton();
    if (!translator) {
        Log().LogWarning("stop because null translator");
        return "!#" + std::string(key);
    }
    return translator->Translate(key, {}, false);
}

[[noreturn]] void GameServer::ThrowException(std::exception_ptr e)
{
    // Subscribers are told before the stack unwinds, and cancellations pass through here as well
    // as failures.
    throwingException.Raise(*this);
    std::rethrow_exception(std::move(e));
}

// Applying an answer.

void GameServer::ProcessProtoEvents(const IRequest& request, const Response& totalResponse)
{
    const ::PResponse& response = totalResponse.PResponse();
    // Only a local answer has extra data for its events; for a remote one the cast gives null and
    // each event is mapped with null local data.
    const auto* localResponse = dynamic_cast<const LocalResponse*>(&totalResponse);
    std::vector<std::unique_ptr<IProtoEvent>> events;
    events.reserve(static_cast<std::size_t>(response.protoevents_size()));
    try {
        // All events are mapped before the first is applied, so one that cannot be mapped leaves
        // the whole answer unapplied.
        for (int i = 0; i < response.protoevents_size(); ++i) {
            const PProtoEvent& envelope = response.protoevents(i);
            std::shared_ptr<const IProtoEventLocalData> localData;
            if (localResponse) localData = localResponse->LocalDataDict().TryGetValue(i, envelope);
            events.push_back(PProtoEventToIProtoEventMapper::Map(envelope, std::move(localData)));
        }
    } catch (...) {
        // Always throws here, so the applying loop is not reached after a mapping failure. No
        // try-again is passed because the request has already been answered.
        TryHandleException(std::current_exception(), request, &response, "map pevents", nullptr);
    }
    try {
        // Nothing is rolled back: if the third of five events throws, the first two stay applied
        // and the last two do not run.
        for (auto& event : events) event->Process();
    } catch (...) {
        TryHandleException(std::current_exception(), request, &response, "process pevents", nullptr);
    }
}

// Start-up.

Engine::Task<void> GameServer::Initialize(bool isLocalMode)
{
    auto self = shared_from_this();
    // Must precede reading the counter, because Clear advances it. From 4 this run gets 5; a
    // second Initialize makes it 6, and this run then finds 5 != 6 and stops.
    Clear();
    const std::uint64_t run = startUpRun;
    // Waits are where another run (or a clear) can take over; this one then leaves everything to it.
    auto replaced = [this, run] { return startUpRun != run; };
    // Set after Clear, which resets the state, and before the first request, because SendRequest
    // chooses the start-up path by it.
    state = State::Initializing;

    try {
        requestsPerformer = std::make_shared<Game::RequestsPerformer>(Url(), isLocalMode);
        SetProgress(0.0f, std::nullopt);
        SetProgress(0.3f, Translate("server_auth"));
        std::string userId;
        // The session sources are tried in order: a custom id, then log-in-as, which needs both a
        // user and an access word, then the authorize request. The first two send nothing here, so
        // only the third has a wait to check after.
        if (GameConfig::IsUseCustomSid()) {
            requestsPerformer->SetSid(GameConfig::CustomSid());
        } else if (DebugConfig::Singleton().LogInAs(userId) && !GameConfig::LogInAsAccessWord().empty()) {
            requestsPerformer->SetLogInAs(GameConfig::LogInAsAccessWord(), userId);
        } else {
            // An id filled in although the branch above was not taken is reported, and the
            // start-up goes on with the ordinary authorize request.
            if (!userId.empty()) Log().LogWarning("stop because this build has no access word for log-in-as");
            const MarketUserSource& marketUserSource = InstalledMarketUserSource();
            std::optional<PMarketUser> marketUser = marketUserSource ? marketUserSource() : std::nullopt;
            (void)co_await SendRequest(std::make_shared<AuthorizeRequest>(
                ApplicationExtension::DeviceUniqueIdentifier(), GameConfig::ProtoVersion(), std::move(marketUser),
                PMarket_GoolePlayService));
            if (replaced()) co_return;
        }
        SetProgress(0.4f, std::nullopt);
    } catch (...) {
        // A replaced run also drops its exception; recording it would put the newer run into the
        // error state.
        if (replaced()) co_return;
        AddError(GetFormattedErrorText(std::current_exception(), "auth", false));
        co_return;
    }

    try {
        SetProgress(0.7f, Translate("server_init"));
        (void)co_await SendRequest(std::make_shared<InitRequest>());
        if (replaced()) co_return;
        SetProgress(0.8f, std::nullopt);
        // The init answer's events have been applied by the time SendRequest returns, so the state
        // never says Initialized ahead of them. Requests sent from here on are tracked and report
        // failures in windows.
        state = State::Initialized;
    } catch (...) {
        if (replaced()) co_return;
        AddError(GetFormattedErrorText(std::current_exception(), "init", false));
        co_return;
    }

    SetProgress(0.99f, "game logic");
    SetProgress(1.0f, std::nullopt);
}

// Session and state.

void GameServer::SetSid(const std::string& value)
{
    // Needs a performer, from Initialize or SetRequestsPerformer, before a sid can be set.
    if (!requestsPerformer) throw InvalidOperationException("GameServer: no request performer to take the sid");
    requestsPerformer->SetSid(value);
}

std::string GameServer::Url() const
{
    // Initialize reads this when it builds the performer, so an address set later takes effect
    // with the next start-up.
    return serverUrl.empty() ? GameConfig::ServerURL() : serverUrl;
}

bool GameServer::IsLocalMode() const
{
    // Once a performer exists its own mode decides, even where it differs from the configured one.
    return requestsPerformer ? requestsPerformer->IsLocalMode() : GameConfig::IsLocalMode();
}

void GameServer::SetProgress(float value, std::optional<std::string> text)
{
    normalizedProgressRP.SetValue(value);
    // Without a text the previous one is erased, not kept.
    subTextRP.SetValue(text ? std::move(*text) : std::string());
}

void GameServer::Clear()
{
    // The counter moves first and the callers are released last: they may run inside that final
    // step and must find the state, errors and progress already reset. The performer is kept, so
    // they can send again.
    ++startUpRun;
    state = State::Unset;
    errors.clear();
    SetProgress(0.0f, std::nullopt);
    ReleaseWaitingCalls();
}

void GameServer::AddError(const FormattedErrorText& error)
{
    const std::string text = error.Title + "\n" + error.Message;
    state = State::Error;
    PError recorded;
    recorded.set_type(error.Type);
    recorded.set_actiontype(error.ActionType);
    recorded.set_text(text);
    errors.push_back(std::move(recorded));
    Log().LogWarning("added error, errStr=" + text);
}

std::size_t GameServer::WaitingCallsCount() const
{
    // Entries that ended stay in the list until the next SendRequest prunes them, so its size
    // would count too many.
    return static_cast<std::size_t>(std::count_if(waitingCalls.begin(), waitingCalls.end(), [](const auto& call) {
        auto held = call.lock();
        return held && !held->IsCompleted();
    }));
}

void GameServer::ReleaseWaitingCalls()
{
    // Released callers run inside this call and may send again.
    auto calls = std::exchange(waitingCalls, {});
    // Loops over the list taken out above. A released caller that sends again adds to the new,
    // empty list, so it neither disturbs this loop nor gets cancelled by it.
    for (auto& call : calls)
        if (auto held = call.lock()) held->completion.TrySetCanceled();
}

} // namespace Game
