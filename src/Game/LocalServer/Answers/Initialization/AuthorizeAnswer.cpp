/*
 * Answers authorization with a single event whose session id is LocalSidPrefix followed by the
 * request's device id, so the same device gets the same id each time; the context is not read.
 */
#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"

#include "Game/Net/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Initialization/InitializationAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const AuthorizeRequest& request)
{
    return PResponseUtils::Create(PProtoEventArgs(InitializationAuthorizedProtoEvent::Local_CreateProtoEvent(
        AuthorizeRequest::LocalSidPrefix + request.ProtoData().deviceid())));
}

} // namespace Game
