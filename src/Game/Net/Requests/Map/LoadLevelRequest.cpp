#include "Game/Net/Requests/Map/LoadLevelRequest.h"

#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

// The local server keeps no record of the level.
std::shared_ptr<const LocalResponse> LoadLevelRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace Game
