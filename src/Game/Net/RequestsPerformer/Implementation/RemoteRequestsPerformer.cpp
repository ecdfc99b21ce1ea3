/*
 * Sends a request envelope over HTTP PUT and parses the body into a response. SendRequest picks
 * the address, serialises the envelope and awaits SendWebRequest, which throws on transport errors
 * and unsuccessful statuses; exceptions raised along the way become a failed RequestResult. The
 * session set by SetSid or SetLogInAs is kept already encoded, and RequestUrl and MaskSession both
 * work on that form. Debug settings can inject errors before the send, after it, or for an empty
 * response.
 */
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"

#include <chrono>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Engine/Net/HttpClient.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/ExtraChecker.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageParse.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/UnixTimeUtils.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("PROTO");
    return logger;
}

// The local time as "yyyy/MM/dd H:mm:ss".
std::string LocalTimeText()
{
    using namespace std::chrono;
    // One reading serves both date and time, so the two cannot disagree around midnight. Hours are
    // not padded: five past nine prints as 9:05:00.
    const auto reading = DateTime::Now().ClockReading();
    const auto day = floor<days>(reading);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(reading - day)};
    return fmt::format("{:04}/{:02}/{:02} {}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

} // namespace

RemoteRequestsPerformer::RemoteRequestsPerformer(std::string url, std::chrono::milliseconds timeout)
    : url(std::move(url)), timeout(timeout)
{
    // Tests the member, because the parameter of the same name has been moved from.
    if (this->url.empty()) throw ArgumentNullException("url");
    if (timeout.count() <= 0) throw ArgumentOutOfRangeException("timeout", "The time-out must be positive");
}

void RemoteRequestsPerformer::SetSid(const std::string& sid)
{
    if (sid.empty()) throw ArgumentNullException("sid");
    sidQuery = Engine::PercentEncode(sid);
}

void RemoteRequestsPerformer::SetLogInAs(const std::string& accessWord, const std::string& userId)
{
    if (accessWord.empty()) throw ArgumentNullException("accessWord");
    if (userId.empty()) throw ArgumentNullException("userId");
    // The parts are encoded separately so that the & and = between them stay literal; passing the
    // joined text to SetSid would encode those too.
    sidQuery = Engine::PercentEncode(accessWord) + "&uid=" + Engine::PercentEncode(userId);
}

std::string RemoteRequestsPerformer::RequestUrl(const PRequest& envelope) const
{
    // Authorization goes out without the session; other cases get it appended.
    if (envelope.Data_case() == PRequest::kAuthorizeRequest) return url + std::string(GameConfig::Auth);
    return url + std::string(GameConfig::Proto) + sidQuery;
}

std::string RemoteRequestsPerformer::MaskSession(std::string text) const
{
    // An empty search text matches at any position, and the loop below would never end.
    if (sidQuery.empty()) return text;
    const std::string masked = ExtraChecker::MaskSecret(sidQuery);
    // The search resumes behind the inserted mask, so a mask that contains the session text is not
    // replaced again.
    for (auto at = text.find(sidQuery); at != std::string::npos; at = text.find(sidQuery, at + masked.size()))
        text.replace(at, sidQuery.size(), masked);
    return text;
}

Engine::Task<RequestResult> RemoteRequestsPerformer::SendRequest(std::shared_ptr<IRequest> request)
{
    auto self = shared_from_this();
    try {
        // The reference stays valid across the await because the coroutine holds the request's
        // shared_ptr.
        const PRequest& envelope = request->ProtoRequest();
        std::string uri = RequestUrl(envelope);
        std::string bytes;
        if (!envelope.SerializeToString(&bytes))
            throw InvalidOperationException("The request does not write to its wire form");

        const Engine::HttpResponse answer = co_await SendWebRequest(std::move(uri), std::move(bytes));
        PResponse response = Protocol::ParseOrThrow<PResponse>(answer.body);

        if (DebugConfig::Singleton().IsSimulateWebErrorsOnEmptyResponse() && Protocol::Equals(response, PResponse())) {
            const std::string warning =
                fmt::format("simulate error for empty response, request='{0}'", ProtoTexts::ToMaskedString(envelope));
            Log().LogWarning(warning);
            // The response is altered in place, so the code below handles it like one that arrived
            // with an error.
            PError* error = response.mutable_error();
            error->set_type(PErrorType_Other);
            error->set_actiontype(PErrorActionType_RestartApp);
            error->set_text(warning);
        }
        // An error inside a response is logged but still returned as an answer; Failure is kept
        // for exceptions.
        if (PResponseUtils::HasError(response)) {
            Log().LogWarning(fmt::format("response has error, response='{0}' \n request='{1}'",
                                         ProtoTexts::ToMaskedString(response), ProtoTexts::ToMaskedString(envelope)));
        }
        co_return RequestResult::Answer(std::make_shared<const Response>(std::move(response)));
    } catch (...) {
        co_return RequestResult::Failure(std::current_exception());
    }
}

Engine::Task<Engine::HttpResponse> RemoteRequestsPerformer::SendWebRequest(std::string uri, std::string myData)
{
    auto self = shared_from_this();
    // Fails before anything is sent, whereas B below fails once the server may already have
    // handled the request.
    TrySimulateWebError(DebugConfig::Singleton().IsSimulateWebErrorsBeforeSend(), "A");
    // No header of our own: the body is raw bytes, and a form content type or "Expect: 100-continue" would only
    // stall or mislabel it.
    Engine::HttpResponse answer =
        co_await Engine::HttpClient::Main().Put(std::move(uri), std::move(myData), {}, timeout);
    TrySimulateWebError(DebugConfig::Singleton().IsSimulateWebErrorsAfterSend(), "B");
    // A redirect is not followed, and it is no answer of the game server either: taking its body for one would
    // report a request as done that no server has seen.
    if (answer.IsNetworkError() || answer.IsHttpError() || !answer.IsSuccessStatusCode()) {
        // A 302 with no transport text becomes "unexpected HTTP status 302 (302)". Transport text
        // is masked first, as the address carries the session.
        std::string error = answer.error.empty() ? fmt::format("unexpected HTTP status {0}", answer.responseCode)
                                                 : MaskSession(std::move(answer.error));
        throw RemoteRequestsPerformerException(fmt::format("{0} ({1})", error, answer.responseCode),
                                               answer.responseCode);
    }
    co_return answer;
}

void RemoteRequestsPerformer::TrySimulateWebError(bool isSimulate, std::string_view debugInfo)
{
    if (!isSimulate) return;
    const std::string text = "simulated error ('" + std::string(debugInfo) + "') (for test) (" + LocalTimeText() + ")";
    // Gives either code with about equal chance, so callers meet both a client and a server error
    // status.
    const std::int64_t code = Engine::Random::Value() > 0.5f ? 418 : 520;
    throw RemoteRequestsPerformerException(fmt::format("{0} ({1})", text, code), code);
}

} // namespace Game
