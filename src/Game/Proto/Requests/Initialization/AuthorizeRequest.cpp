/*
 * Answers an authorization locally with one event, built from LocalSidPrefix followed by the
 * request's device id, so equal ids give equal results.
 */
#include "Game/Proto/Requests/Initialization/AuthorizeRequest.h"

#include "Game/Proto/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> AuthorizeRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(PProtoEventArgs(
        InitializationAuthorizedProtoEvent::Local_CreateProtoEvent(LocalSidPrefix + ProtoData().deviceid())));
}

} // namespace Game
