#include "Game/Proto/Requests/Map/LoadLevelRequest.h"

#include "Game/Proto/Events/EmptyProtoEvent.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

// The local server keeps no record of the level.
std::shared_ptr<const LocalResponse> LoadLevelRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace Game
