/*
 * Passes each request to one performer, chosen at construction, and surrounds the call with
 * numbering and logging. In local mode a second, remote performer may serve as a mirror, which
 * receives the request after the local answer. Setting a session on the main performer also gives
 * the mirror its own configured one, and the mirror stays silent until that has happened.
 */
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/RequestsPerformer/Implementation/LocalRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/ProtoLogger.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

RequestsPerformer::RequestsPerformer(std::string url, bool isLocalMode) : url(std::move(url))
{
    // The parameter of the same name has been moved from, so the body reads the member through
    // `this`.
    if (this->url.empty()) throw ArgumentNullException("url");
    if (!isLocalMode) {
        requestsPerformerImpl = std::make_shared<RemoteRequestsPerformer>(this->url);
        return;
    }
    requestsPerformerImpl = std::make_shared<LocalRequestsPerformer>();
    if (GameConfig::IsSendToRemoteWhenLocal())
        remoteRequestsPerformer_WhenLocal = std::make_shared<RemoteRequestsPerformer>(this->url);
    Engine::Debug::LogWarning(fmt::format("{0}={1}", "isLocalMode", ProtoTexts::BoolText(isLocalMode)));
    if (remoteRequestsPerformer_WhenLocal)
        Engine::Debug::LogWarning(
            fmt::format("created {0}={1}", "remoteRequestsPerformer_WhenLocal", "RemoteRequestsPerformer"));
}

RequestsPerformer::RequestsPerformer(std::string url, std::shared_ptr<IRequestsPerformer> implementation,
                                     std::shared_ptr<IRequestsPerformer> mirror)
    : url(std::move(url)), requestsPerformerImpl(std::move(implementation)),
      remoteRequestsPerformer_WhenLocal(std::move(mirror))
{
    if (this->url.empty()) throw ArgumentNullException("url");
    if (!requestsPerformerImpl) throw ArgumentNullException("implementation");
}

bool RequestsPerformer::IsLocalMode() const
{
    // The mode is derived from the type of the performer, not stored: a caller's own
    // implementation counts as remote unless it is a LocalRequestsPerformer.
    return dynamic_cast<const LocalRequestsPerformer*>(requestsPerformerImpl.get()) != nullptr;
}

Game::ProtoLogger& RequestsPerformer::ProtoLogger()
{
    return Game::ProtoLogger::Singleton();
}

void RequestsPerformer::SetSid(const std::string& sid)
{
    if (sid.empty()) throw ArgumentNullException("sid");
    requestsPerformerImpl->SetSid(sid);
    // The mirror comes second, so if the main performer throws on the session, the mirror is left
    // as it was.
    SetMirrorSid();
}

void RequestsPerformer::SetLogInAs(const std::string& accessWord, const std::string& userId)
{
    if (accessWord.empty()) throw ArgumentNullException("accessWord");
    if (userId.empty()) throw ArgumentNullException("userId");
    requestsPerformerImpl->SetLogInAs(accessWord, userId);
    SetMirrorSid();
}

void RequestsPerformer::SetMirrorSid()
{
    if (!remoteRequestsPerformer_WhenLocal) return;
    const std::string& mirrorSid = GameConfig::SidForSendToRemoteWhenLocal();
    // The example id of a new configuration belongs to no session: mirroring under it would only spend
    // requests on a server that refuses them.
    if (mirrorSid.empty() || mirrorSid == GameConfig::ExampleSid) {
        Engine::Debug::LogWarning("stop because no session id for the mirror: it sends nothing");
        return;
    }
    remoteRequestsPerformer_WhenLocal->SetSid(mirrorSid);
    mirrorHasSid = true;
}

bool RequestsPerformer::IsMirroring() const
{
    // The switch is read per attempt: turning it off stops the mirroring at once, and turning it
    // on has an effect only if a mirror was created and has its session.
    return remoteRequestsPerformer_WhenLocal && mirrorHasSid && GameConfig::IsSendToRemoteWhenLocal();
}

Engine::Task<RequestResult> RequestsPerformer::SendRequest(std::shared_ptr<IRequest> request)
{
    // Keeps this object alive until the coroutine ends, since the owner may let go of it during
    // the wait.
    auto self = shared_from_this();
    // Held for the whole attempt: a new start-up may replace the performer meanwhile.
    auto implementation = requestsPerformerImpl;
    // Decided before the wait, so a switch changed while the answer is pending does not affect
    // this attempt.
    auto mirror = IsMirroring() ? remoteRequestsPerformer_WhenLocal : nullptr;
    // Counting starts from -1, so the first attempt gets 0. The number is set before logging
    // because the log entries and the performers share this request object; a repeated request
    // gets a new number.
    requestId += 1;
    request->SetId(requestId);
    ProtoLogger().LogRequest(*request);
    RequestResult result = co_await implementation->SendRequest(request);
    // Not awaited: the caller gets the local answer without waiting for the server, and the
    // mirror's outcome never enters `result`.
    if (mirror) mirror->SendRequest(request).Forget();
    ProtoLogger().LogResponse(result.response.get(), result.exception, *request);
    co_return result;
}

} // namespace Game
