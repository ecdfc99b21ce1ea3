/*
 * Answers a login locally with a session id made from the device id alone, so the same device gets
 * the same id each time.
 */
#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"

#include "Game/Net/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> AuthorizeRequest::HandleLocal(LocalAnswerContext&)
{
    // For device id "abc" the session id is "local_sid_abc".
    return PResponseUtils::Create(PProtoEventArgs(
        InitializationAuthorizedProtoEvent::Local_CreateProtoEvent(LocalSidPrefix + ProtoData().deviceid())));
}

} // namespace Game
