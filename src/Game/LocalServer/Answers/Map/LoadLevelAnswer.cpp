#include "Game/Net/Requests/Map/LoadLevelRequest.h"

#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Map/MapAnswers.h"

namespace Game {

// The local server keeps no record of the level.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const LoadLevelRequest&)
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace Game
