/*
 * Keeps a non-empty URL and sid, and answers each send with an already finished task, so the
 * caller finds the error inside the RequestResult and not as an exception thrown by the call.
 */
#include "Game/Proto/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"

#include "Game/Utils/Exceptions.h"

namespace Game {

RemoteRequestsPerformer::RemoteRequestsPerformer(std::string url) : url(std::move(url))
{
    // `this->` matters: the plain name is the parameter, which has already been moved from.
    if (this->url.empty()) throw ArgumentNullException("url");
}

void RemoteRequestsPerformer::SetSid(const std::string& value)
{
    if (value.empty()) throw ArgumentNullException("sid");
    sid = value;
}

Engine::Task<RequestResult> RemoteRequestsPerformer::SendRequest(std::shared_ptr<IRequest>)
{
    return Engine::Task<RequestResult>::FromResult(RequestResult::Failure(
        std::make_exception_ptr(RemoteRequestsPerformerException("no HTTP transport in this build (0)", 0))));
}

} // namespace Game
